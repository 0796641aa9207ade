#include "world/towns/figures.h"

#include <iterator>

namespace {

using C = FigureClass;

struct ClassRange {
    int first_tile;
    int last_tile;
    FigureClass figure;
};

// The notes' list of item and monster tiles, range by range.
constexpr ClassRange class_ranges[] = {
    {256, 319, C::thing},     // items: chest, gold, ... food; corpse, blood
    {320, 383, C::person},    // wizard ... guard, (unused), Blackthorn, (unused)
    {384, 435, C::creature},  // sea horse, squid, sea serpent, shark, giant rat, bat,
                              // giant spider, ghost, slime, gremlin, mimic, reaper, gazer
    {436, 439, C::thing},     // the Shard, Crown, Sceptre, Amulet
    {440, 487, C::creature},  // gargoyle, insect swarm, orc, skeleton, python, ettin,
                              // headless, wisp, daemon, dragon, sand trap, troll
    {488, 491, C::thing},     // poison, sleep, fire, electric field
    {492, 511, C::creature},  // whirlpool, mongbat, corpser, rot worm, shadow lord
};

using K = PersonKind;

constexpr int first_person_tile = 320;
constexpr int last_person_tile = 383;
constexpr int person_kind_tiles = 4;

// Tiles 320 to 383, four a kind, in the notes' order (type 64, 68, ...).
constexpr PersonKind person_kinds[] = {
    K::wizard,   K::bard,     K::fighter, K::avatar,              // 320 (type 64) to 335
    K::villager, K::merchant, K::jester,  K::bard_playing,        // 336 (type 80) to 351
    K::prisoner, K::prisoner, K::child,   K::beggar,              // 352 (type 96) to 367
    K::guard,    K::unused,   K::blackthorn, K::unused,           // 368 (type 112) to 383
};
static_assert(std::size(person_kinds) * person_kind_tiles ==
              last_person_tile - first_person_tile + 1);

constexpr const char* person_kind_words[] = {
    "wizard",   "bard",   "fighter", "Avatar", "villager", "merchant",   "jester", "bard playing",
    "prisoner", "child",  "beggar",  "guard",  "figure",   "Blackthorn", "",
};
static_assert(std::size(person_kind_words) == static_cast<std::size_t>(K::not_a_person) + 1);

}  // namespace

FigureClass figure_class(int tile)
{
    for (const ClassRange& range : class_ranges)
        if (tile >= range.first_tile && tile <= range.last_tile)
            return range.figure;
    return C::thing;
}

PersonKind person_kind(int tile)
{
    if (tile < first_person_tile || tile > last_person_tile)
        return K::not_a_person;
    return person_kinds[(tile - first_person_tile) / person_kind_tiles];
}

const char* figure_class_word(FigureClass figure)
{
    switch (figure) {
    case C::person: return "person";
    case C::creature: return "creature";
    case C::thing: return "thing";
    }
    return "thing";
}

const char* person_kind_word(PersonKind kind)
{
    return person_kind_words[static_cast<int>(kind)];
}
