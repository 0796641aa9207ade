// The people of a .NPC: each block read for its place, what each entry is
// by its type, what its dialogue number makes of it, and the files refused
// for a person off the map or on a level the place has not.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/town_files.h"
#include "tests/support/case_name.h"
#include "world/towns/figures.h"
#include "world/towns/people.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The towns' levels as the game has them: two levels each, Yew's from -1.
const SmallMapLevels town_levels[places_per_group] = {
    {0, 2, 0}, {2, 2, 0}, {4, 2, 0}, {6, 2, -1}, {8, 2, 0}, {10, 2, 0}, {12, 2, 0}, {14, 2, 0},
};
// The keeps': 2, 2, 1, 1, 1, 3, 3, 3, Serpent's Hold from -1.
const SmallMapLevels keep_levels[places_per_group] = {
    {0, 2, 0}, {2, 2, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {7, 3, 0}, {10, 3, 0}, {13, 3, -1},
};
// The number of the place in block 0 of the keeps' file. A reading of keeps passes it together
// with keep_levels, so that block 2 is checked and named as Farthing and block 7 as Serpent's
// Hold; block b is place first_place + b.
constexpr int first_keep = 24;

// One entry of a block. A stop is {x, y, level, behaviour}, and the three stops are places 0, 1
// and 2 of the schedule. There are four hours for them: the first three send the person to places
// 0, 1 and 2, the fourth back to place 1. The default hours mean work from 7:00, rest from 12:00,
// work again from 18:00 and bed from 21:00.
NpcEntry entry(int type, int dialogue, NpcStop bed, NpcStop work, NpcStop rest,
               std::array<int, 4> hours = {21, 7, 12, 18})
{
    return {type, dialogue, {bed, work, rest}, hours};
}

// What one call of read_people gives back. The status is 0 even when single people were left out,
// so a test that expects a clean reading has to look at the faults as well.
struct Read {
    int status;
    FileFaults faults;
    PeopleFile people;
};

// One flag a block. A block whose flag is false is skipped, with its people neither listed nor
// counted as faults.
constexpr bool every_level_known[places_per_group] = {true, true, true, true,
                                                      true, true, true, true};

// Reads a file held in memory, by default as the towns' file with the levels of all eight places
// known. The levels and first_place belong together: the first decides which floors exist, the
// second which names the messages use.
Read read(const Bytes& file, int first_place = 0, const SmallMapLevels* levels = town_levels,
          const bool* known = every_level_known)
{
    Read result{};
    result.status =
        read_people(file.data(), file.size(), first_place, levels, known, &result.people,
                    &result.faults);
    return result;
}

TEST(People, AreReadFromEachPlacesBlockWithTheirSchedules)
{
    // Blocks 0 and 7 are the ends of the file, and slots 1 and 31 the first and last that can hold
    // a person, so a wrong block size or entry offset shows here. The guard stands on 0 and 31,
    // the outermost squares of the 32 x 32 map, which must be accepted. Blocks left untouched hold
    // empty slots.
    std::array<NpcBlock, 8> blocks{};
    blocks[0][1] = entry(80, 1, {6, 6, 1, 3}, {10, 12, 0, 2}, {12, 14, 0, 1}, {21, 7, 12, 18});
    blocks[0][31] = entry(112, 255, {31, 0, 0, 0}, {0, 31, 1, 0}, {31, 31, 0, 0});
    blocks[3][5] = entry(108, 5, {6, 24, -1, 0}, {15, 20, 0, 0}, {16, 20, 0, 0}, {22, 5, 5, 17});
    blocks[7][2] = entry(144, 0, {1, 2, 1, 0}, {3, 4, 1, 0}, {5, 6, 0, 0});
    const Read r = read(build_people_file(blocks));
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(used_whole(r.faults)) << fault_words(r.faults);
    ASSERT_EQ(r.people.places[0].size(), 2u);
    const Resident& marta = r.people.places[0][0];
    EXPECT_EQ(marta.slot, 1);
    EXPECT_EQ(marta.type, 80);
    // The tile is the type plus 256: 80 + 256 = 336.
    EXPECT_EQ(marta.tile, 336);
    EXPECT_EQ(marta.figure, FigureClass::person);
    EXPECT_EQ(marta.kind, PersonKind::villager);
    EXPECT_EQ(marta.dialogue, 1);
    EXPECT_EQ(marta.role, TalkRole::script);
    EXPECT_EQ(marta.behaviour[0], 3);
    EXPECT_EQ(marta.behaviour[2], 1);
    EXPECT_EQ(marta.places[0].level, 1);
    EXPECT_EQ(marta.places[2].x, 12);
    EXPECT_EQ(marta.places[2].y, 14);
    // Hours 21, 7, 12, 18 give 7 to 12 at work, 12 to 18 at rest, 18 to 21 at work and 21 to 7 in
    // bed. Both times at work stay parts of their own because the rest lies between them.
    ASSERT_EQ(marta.day.parts.size(), 4u);
    EXPECT_EQ(marta.day.parts[0].level, 0);  // from 7:00, at work
    // Hour 23 lies in the part that starts at 21:00 and runs past midnight to 7:00. Her bed is the
    // only stop on level 1, so the level alone proves which part was found.
    EXPECT_EQ(marta.day.parts[part_at_hour(marta.day, 23)].level, 1);
    const Resident& guard = r.people.places[0][1];
    EXPECT_EQ(guard.slot, 31);
    EXPECT_EQ(guard.role, TalkRole::guard_stop);
    EXPECT_EQ(guard.places[1].y, 31);
    ASSERT_EQ(r.people.places[3].size(), 1u);
    const Resident& beggar = r.people.places[3][0];
    // The level is signed: Yew's basement must come back as -1 and not as a large positive number.
    EXPECT_EQ(beggar.places[0].level, -1);
    // From 5:00 entry 1 wins over entry 2 of the same hour, and entry 3
    // sends him to the same place: one part from 5:00 to 22:00.
    ASSERT_EQ(beggar.day.parts.size(), 2u);
    EXPECT_EQ(beggar.day.parts[0].from_hour, 5);
    EXPECT_EQ(beggar.day.parts[0].to_hour, 22);
    EXPECT_FALSE(beggar.day.regular);
    ASSERT_EQ(r.people.places[7].size(), 1u);
    EXPECT_EQ(r.people.places[7][0].figure, FigureClass::creature);
    // The blocks that were given no people must stay empty, so nobody has slipped into a
    // neighbouring place.
    for (int p : {1, 2, 4, 5, 6})
        EXPECT_TRUE(r.people.places[p].empty()) << p;
}

// Entry 0 is never a person, whatever it holds; empty slots hold anything,
// schedules and dialogue numbers among them.
TEST(People, LeaveOutEntryZeroAndEmptySlots)
{
    std::array<NpcBlock, 8> blocks{};
    blocks[2][0] = entry(80, 1, {99, 99, 9, 0}, {99, 99, 9, 0}, {99, 99, 9, 0});
    // Type 28 is not the empty type 0, so it is the slot number alone that keeps this entry out.
    // Were it read, its stops at (99, 99) on level 9 would show up as a fault.
    blocks[2][0].type = 28;
    // Type 0 marks an empty slot. Its stops lie off the map and on level -5, so checking the stops
    // before the type would report a fault here.
    blocks[2][4] = entry(0, 12, {200, 200, -5, 0}, {40, 3, 0, 0}, {1, 1, 1, 0});
    blocks[2][6] = entry(72, 0, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0});
    const Read r = read(build_people_file(blocks));
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(used_whole(r.faults)) << fault_words(r.faults);
    ASSERT_EQ(r.people.places[2].size(), 1u);
    // A resident keeps the slot number of the block, not the position in the list: the only one
    // listed is slot 6, at index 0.
    EXPECT_EQ(r.people.places[2][0].slot, 6);
}

struct FigureCase {
    int type;
    FigureClass figure;
    PersonKind kind;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as the case type.
void PrintTo(const FigureCase& c, std::ostream* out)
{
    *out << "type_" << c.type;
}

class Figures : public testing::TestWithParam<FigureCase> {};

TEST_P(Figures, SortEachTypeByTheNotesListOfTiles)
{
    // The sorting functions take tiles, while the cases give types as a .NPC stores them; the base
    // turns one into the other.
    const int tile = GetParam().type + figure_tile_base;
    EXPECT_EQ(figure_class(tile), GetParam().figure);
    EXPECT_EQ(person_kind(tile), GetParam().kind);
}

using C = FigureClass;
using K = PersonKind;

// The cases sit on both sides of the borders: 63 and 64 between things and people, 127 and 128
// between people and creatures, and 180 to 183 and 232 to 235 as things among the creatures.
// Prisoners span eight types, 96 to 103. A type that is a person but of no known kind is `unused`,
// while `not_a_person` goes with things and creatures.
INSTANTIATE_TEST_SUITE_P(
    Types, Figures,
    testing::Values(
        // Things below the figures: items, a horse, a corpse.
        FigureCase{0, C::thing, K::not_a_person}, FigureCase{1, C::thing, K::not_a_person},
        FigureCase{30, C::thing, K::not_a_person}, FigureCase{63, C::thing, K::not_a_person},
        // The notes' kinds by type, and their animation frames.
        FigureCase{64, C::person, K::wizard}, FigureCase{67, C::person, K::wizard},
        FigureCase{68, C::person, K::bard}, FigureCase{72, C::person, K::fighter},
        FigureCase{76, C::person, K::avatar}, FigureCase{80, C::person, K::villager},
        FigureCase{84, C::person, K::merchant}, FigureCase{88, C::person, K::jester},
        FigureCase{92, C::person, K::bard_playing}, FigureCase{96, C::person, K::prisoner},
        FigureCase{103, C::person, K::prisoner}, FigureCase{104, C::person, K::child},
        FigureCase{108, C::person, K::beggar}, FigureCase{112, C::person, K::guard},
        FigureCase{116, C::person, K::unused}, FigureCase{120, C::person, K::blackthorn},
        FigureCase{127, C::person, K::unused},
        // Creatures, and the one-tile artefacts and fields among them.
        FigureCase{128, C::creature, K::not_a_person}, FigureCase{144, C::creature, K::not_a_person},
        FigureCase{148, C::creature, K::not_a_person}, FigureCase{179, C::creature, K::not_a_person},
        FigureCase{180, C::thing, K::not_a_person}, FigureCase{181, C::thing, K::not_a_person},
        FigureCase{183, C::thing, K::not_a_person}, FigureCase{184, C::creature, K::not_a_person},
        FigureCase{216, C::creature, K::not_a_person}, FigureCase{231, C::creature, K::not_a_person},
        FigureCase{232, C::thing, K::not_a_person}, FigureCase{235, C::thing, K::not_a_person},
        FigureCase{236, C::creature, K::not_a_person}, FigureCase{252, C::creature, K::not_a_person},
        FigureCase{255, C::creature, K::not_a_person}),
    CaseName());

TEST(Figures, OutsideTheFigureTilesAreThings)
{
    // The figures' tiles are 256 to 511, so 255 and 512 are the nearest misses on either side. A
    // negative tile must also get an answer.
    for (int tile : {-1, 0, 255, 512, 1000}) {
        EXPECT_EQ(figure_class(tile), FigureClass::thing) << tile;
        EXPECT_EQ(person_kind(tile), PersonKind::not_a_person) << tile;
    }
    EXPECT_STREQ(person_kind_word(PersonKind::bard_playing), "bard playing");
    EXPECT_STREQ(person_kind_word(PersonKind::blackthorn), "Blackthorn");
    EXPECT_STREQ(figure_class_word(FigureClass::creature), "creature");
}

// One dialogue number, the role it gives and the words that describe that role.
struct RoleCase {
    int dialogue;
    TalkRole role;
    const char* words;
};

void PrintTo(const RoleCase& c, std::ostream* out)
{
    *out << "dialogue_" << c.dialogue;
}

class TalkRoles : public testing::TestWithParam<RoleCase> {};

TEST_P(TalkRoles, FollowTheDialogueNumber)
{
    EXPECT_EQ(talk_role(GetParam().dialogue), GetParam().role);
    EXPECT_STREQ(talk_role_words(GetParam().role), GetParam().words);
}

// The numbers fall into ranges, tested at their edges: 0 is silence, 1 to 128 a script, 129 to 136
// one trade each, 137 to 254 unknown, and 255 the guard who stops the party.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TalkRoles,
    testing::Values(RoleCase{0, TalkRole::silent, "says nothing"},
                    RoleCase{1, TalkRole::script, "talks"}, RoleCase{128, TalkRole::script, "talks"},
                    RoleCase{129, TalkRole::weapons, "sells weapons and armour"},
                    RoleCase{130, TalkRole::tavern, "keeps a tavern"},
                    RoleCase{131, TalkRole::horses, "sells horses"},
                    RoleCase{132, TalkRole::ships, "sells ships"},
                    RoleCase{133, TalkRole::magic, "sells reagents and magic"},
                    RoleCase{134, TalkRole::guild, "is a guild master"},
                    RoleCase{135, TalkRole::healer, "is a healer"},
                    RoleCase{136, TalkRole::inn, "is an innkeeper"},
                    RoleCase{137, TalkRole::unknown, "has dialogue of an unknown kind"},
                    RoleCase{254, TalkRole::unknown, "has dialogue of an unknown kind"},
                    RoleCase{255, TalkRole::guard_stop, "stops the party"}),
    CaseName());

// One entry that cannot stand, the block it goes into, and the levels and first place to read the
// file with. The message is the reason alone, without the file's name.
struct LeftOutCase {
    const char* label;
    int block;
    NpcEntry entry;
    const SmallMapLevels* levels;
    int first_place;
    const char* message;
};

void PrintTo(const LeftOutCase& c, std::ostream* out)
{
    *out << c.label;
}

// The levels in the messages follow from the table: the last number is the lowest level and the
// middle one the count. Yew's {6, 2, -1} gives -1 to 0, Serpent's Hold's {13, 3, -1} gives -1 to
// 1, and Farthing's {4, 1, 0} only level 0. Places of the schedule count from 0. The last case
// shows that a thing is held to the map's edges just as a person is.
const LeftOutCase left_out_cases[] = {
    {"x off the map at night", 0, entry(80, 1, {32, 5, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}),
     town_levels, 0,
     "slot 1 of Moonglow (type 80) stands at (32, 5) at place 0 of its schedule, off the 32 x 32 "
     "map"},
    {"y off the map in the afternoon", 6, entry(144, 0, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 255, 0, 0}),
     town_levels, 0,
     "slot 1 of Skara Brae (type 144) stands at (0, 255) at place 2 of its schedule, off the 32 x "
     "32 map"},
    {"above the top floor", 1, entry(64, 0, {1, 1, 2, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}), town_levels,
     0, "slot 1 of Britain (type 64) stands on level 2 at place 0 of its schedule, which Britain "
        "has not (levels 0 to 1)"},
    {"in a basement the town has not", 0, entry(64, 0, {1, 1, 0, 0}, {1, 1, -1, 0}, {1, 1, 0, 0}),
     town_levels, 0,
     "slot 1 of Moonglow (type 64) stands on level -1 at place 1 of its schedule, which Moonglow "
     "has not (levels 0 to 1)"},
    {"below Yew's basement", 3, entry(108, 0, {1, 1, -2, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}),
     town_levels, 0,
     "slot 1 of Yew (type 108) stands on level -2 at place 0 of its schedule, which Yew has not "
     "(levels -1 to 0)"},
    {"upstairs in a keep of one level", 2, entry(72, 0, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 0, 0}),
     keep_levels, first_keep,
     "slot 1 of Farthing (type 72) stands on level 1 at place 1 of its schedule, which Farthing "
     "has not (only level 0)"},
    {"above Serpent's Hold", 7, entry(72, 0, {1, 1, 2, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}), keep_levels,
     first_keep,
     "slot 1 of Serpent's Hold (type 72) stands on level 2 at place 0 of its schedule, which "
     "Serpent's Hold has not (levels -1 to 1)"},
    {"a thing off the map", 4, entry(1, 0, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 40, 0, 0}), town_levels,
     0,
     "slot 1 of Minoc (type 1) stands at (1, 40) at place 2 of its schedule, off the 32 x 32 map"},
};

class PeopleLeftOut : public testing::TestWithParam<LeftOutCase> {};

TEST_P(PeopleLeftOut, AloneWhereTheyCannotStand)
{
    const LeftOutCase& c = GetParam();
    std::array<NpcBlock, 8> blocks{};
    // Good entries surround the bad one: slot 2 of block 0, and slot 3 after the bad slot 1 in the
    // case's own block. They show that reading goes on after a fault, both in that block and in
    // the others.
    blocks[0][2] = entry(80, 1, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0});
    blocks[static_cast<std::size_t>(c.block)][1] = c.entry;
    blocks[static_cast<std::size_t>(c.block)][3] = entry(84, 129, {2, 2, 0, 0}, {3, 3, 0, 0},
                                                          {4, 4, 0, 0});
    const Read r = read(build_people_file(blocks), c.first_place, c.levels);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.faults.left_out, 1);
    EXPECT_EQ(r.faults.first, c.message);
    const std::vector<Resident>& place = r.people.places[static_cast<std::size_t>(c.block)];
    // When the case is in block 0, slots 2 and 3 both remain there; in another block only slot 3
    // does.
    ASSERT_EQ(place.size(), c.block == 0 ? 2u : 1u);
    EXPECT_EQ(place.back().slot, 3);
    EXPECT_EQ(r.people.places[0].front().slot, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, PeopleLeftOut, testing::ValuesIn(left_out_cases), CaseName());

// What the game's own files hold is content, never a fault: types that are
// no multiple of 4, hours out of order or past 23, a person whose hour
// never comes.
TEST(People, TakeTheOdditiesOfTheGamesFiles)
{
    std::array<NpcBlock, 8> blocks{};
    blocks[1][1] = entry(14, 0, {1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}, {22, 14, 6, 14});
    // None of these four hours ever comes, yet the day still needs one part, so that looking up an
    // hour always finds a place.
    blocks[1][2] = entry(181, 0, {4, 4, 1, 0}, {5, 5, 1, 0}, {6, 6, 1, 0}, {30, 40, 24, 255});
    blocks[1][3] = entry(27, 48, {7, 7, 0, 0}, {7, 7, 0, 0}, {7, 7, 0, 0}, {0, 0, 0, 0});
    const Read r = read(build_people_file(blocks));
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(used_whole(r.faults)) << fault_words(r.faults);
    ASSERT_EQ(r.people.places[1].size(), 3u);
    EXPECT_EQ(r.people.places[1][0].type, 14);
    EXPECT_EQ(r.people.places[1][1].tile, 181 + 256);
    EXPECT_EQ(r.people.places[1][1].day.parts.size(), 1u);
    // The reader is given no scripts to compare with, so a dialogue number is kept as it stands.
    EXPECT_EQ(r.people.places[1][2].dialogue, 48);
}

// A person off the map whose hour never comes still cannot stand; and the
// people of a place whose levels are not known are not read at all.
TEST(People, OffTheMapWithAnHourPast23CostsOnlyThatPerson)
{
    std::array<NpcBlock, 8> blocks{};
    // Only place 1 is off the map, and all four hours are 30: the stops are checked whether or not
    // the schedule ever leads to them.
    blocks[4][1] = entry(80, 1, {1, 1, 0, 0}, {50, 1, 0, 0}, {1, 1, 0, 0}, {30, 30, 30, 30});
    blocks[4][2] = entry(80, 2, {1, 1, 0, 0}, {2, 1, 0, 0}, {1, 1, 0, 0});
    // This entry would fail on both its x and its level. Since town_levels does have a row for
    // block 5, it is the false flag alone that skips it and keeps left_out at 1.
    blocks[5][1] = entry(80, 3, {99, 1, 9, 0}, {2, 1, 0, 0}, {1, 1, 0, 0});
    bool known[places_per_group] = {true, true, true, true, true, false, true, true};
    const Read r = read(build_people_file(blocks), 0, town_levels, known);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.faults.left_out, 1);
    EXPECT_EQ(r.faults.first,
              "slot 1 of Minoc (type 80) stands at (50, 1) at place 1 of its schedule, off the 32 "
              "x 32 map");
    ASSERT_EQ(r.people.places[4].size(), 1u);
    EXPECT_EQ(r.people.places[4][0].slot, 2);
    EXPECT_TRUE(r.people.places[5].empty());
}

TEST(People, OfAnotherLengthCannotBeReadAtAll)
{
    const Bytes whole = build_people_file({});
    // No bytes, one too few, one too many, and a single whole block: 4608 = 8 x 576 is the only
    // length taken, so even a file that ends neatly after a block is refused.
    for (std::size_t size : {std::size_t{0}, whole.size() - 1, whole.size() + 1, std::size_t{576}}) {
        Bytes file(size, 0);
        const Read r = read(file);
        EXPECT_EQ(r.status, file_unreadable) << size;
        // A refused file gives its reason in `unreadable`, whereas people left out one by one are
        // told in `first` and `left_out`.
        EXPECT_EQ(r.faults.unreadable,
                  std::to_string(size) + " bytes, not the 4608 of 8 places' blocks of 576");
    }
    // The same empty blocks at the right length are read without complaint, so the refusals above
    // come from the length and not from the lack of people.
    EXPECT_EQ(read(whole).status, 0);
}

}  // namespace
