#include "tools/sample_towns.h"

#include <vector>

#include "tools/sample_scripts.h"
#include "tools/sample_world.h"

namespace {

// The sample's tile file shows each tile's number, so any terrain tiles do;
// these stand for what a reader would expect.
namespace tile {
constexpr std::uint8_t grass = 5;
constexpr std::uint8_t rock = 8;
constexpr std::uint8_t floor = 68;
constexpr std::uint8_t wall = 79;
constexpr std::uint8_t grate = 170;
constexpr std::uint8_t bed = 171;
constexpr std::uint8_t door = 184;
// The passages add 0 to 3 to this for the four stair tiles.
constexpr std::uint8_t stair_first = 196;  // to 199
constexpr std::uint8_t ladder_up = 200;
constexpr std::uint8_t ladder_down = 201;
}  // namespace tile

// The building of every level: walls round (3, 3) to (28, 28).
constexpr int building_first = 3;
constexpr int building_last = 28;
constexpr int door_x = 15;

// Types of the .NPC (the tile less 256).
namespace type {
constexpr int chest = 1;
constexpr int horse = 20;
constexpr int corpse = 30;
constexpr int wizard = 64;
constexpr int bard = 68;
constexpr int fighter = 72;
constexpr int villager = 80;
constexpr int merchant = 84;
constexpr int jester = 88;
constexpr int bard_playing = 92;
constexpr int prisoner = 96;
constexpr int child = 104;
constexpr int beggar = 108;
constexpr int guard = 112;
constexpr int blackthorn = 120;
constexpr int sandalwood_box = 14;
constexpr int rat = 144;
constexpr int bat = 148;
constexpr int crown = 181;
constexpr int sceptre = 182;  // no multiple of 4, as a few things of the game
constexpr int odd_thing = 27;
constexpr int gargoyle = 184;
constexpr int daemon = 216;
constexpr int shadowlord = 252;
}  // namespace type
// An exclusive bound: 127 is the last type counted as a person, and 256 + 127 = 383.
constexpr int last_person_type = 128;  // the people's figures end at tile 383

namespace talk {
// Numbers from 129 up stand in a person's dialogue field in place of a script number, so no script
// in town_scripts may use them.
constexpr int weapons = 129;
constexpr int tavern = 130;
constexpr int horses = 131;
constexpr int ships = 132;
constexpr int magic = 133;
constexpr int guild = 134;
constexpr int healer = 135;
constexpr int inn = 136;
constexpr int guard_stop = 255;
}  // namespace talk

// Where a person is at their three places: asleep, at work, at rest.
struct Spot {
    int x;
    int y;
    // The level relative to the entry map: 0 is the entry level, -1 the basement, 1 and up the
    // floors above.
    int z;
};

// One row of a place's people. dialogue is 0 for creatures and things, a number from talk for a
// service or a guard, and otherwise the number of a script in the town_scripts group of the same
// file.
struct SamplePerson {
    int type;
    int dialogue;
    Spot bed;
    Spot work;
    Spot rest;
    std::array<int, 4> hours;
};

constexpr std::array<int, 4> usual_day = {21, 7, 12, 18};
constexpr std::array<int, 4> late_day = {1, 10, 15, 20};
// The morning comes after the afternoon and the evening shares its hour.
constexpr std::array<int, 4> odd_day = {22, 14, 6, 14};
// Awake at midnight: the first place in the daytime, the last change late.
constexpr std::array<int, 4> daytime_day = {5, 15, 20, 23};

// One end of a ladder or stair. Nothing adds the other end, so a passage between two levels needs
// an entry on each, as with the ladder up at (24, 8, 0) and the ladder down at (24, 8, 1).
struct Passage {
    int x;
    int y;
    int z;
    std::uint8_t tile;
};

struct SampleTownPlace {
    // place / 8 picks the file and place % 8 the place within it: 17 is the second place of
    // CASTLE.
    int place;  // 0..31
    std::vector<SamplePerson> people;
    std::vector<Passage> passages;
};

// The places with anybody or any passage in them; the others are plain
// buildings with nobody in them.
std::vector<SampleTownPlace> town_places()
{
    return {
        {0,  // Moonglow: the shops of the road, a day across both floors
         {
             {type::villager, 1, {6, 6, 1}, {10, 12, 0}, {12, 14, 0}, usual_day},
             {type::merchant, talk::weapons, {20, 6, 1}, {18, 20, 0}, {18, 21, 0}, usual_day},
             {type::villager, talk::tavern, {10, 21, 0}, {22, 6, 1}, {11, 20, 0}, daytime_day},
             {type::fighter, talk::horses, {6, 8, 0}, {24, 24, 0}, {25, 24, 0}, usual_day},
             {type::merchant, talk::ships, {8, 8, 0}, {5, 26, 0}, {6, 26, 0}, usual_day},
             {type::guard, talk::guard_stop, {14, 26, 0}, {16, 27, 0}, {14, 27, 0}, usual_day},
             {type::child, 2, {10, 6, 1}, {14, 16, 0}, {16, 16, 1}, odd_day},
             {type::rat, 6, {26, 26, 0}, {25, 26, 0}, {26, 25, 0}, usual_day},
             {type::chest, 0, {26, 5, 1}, {26, 5, 1}, {26, 5, 1}, usual_day},
         },
         {{24, 8, 0, tile::ladder_up}, {24, 8, 1, tile::ladder_down},
          {8, 24, 0, tile::stair_first}, {8, 24, 1, tile::stair_first}}},
        {1,  // Britain
         {
             {type::wizard, talk::magic, {6, 6, 1}, {8, 12, 0}, {9, 12, 0}, usual_day},
             {type::fighter, talk::guild, {8, 6, 1}, {20, 12, 0}, {21, 12, 0}, usual_day},
             {type::bard, 3, {10, 6, 1}, {15, 18, 0}, {17, 18, 0}, late_day},
             {type::jester, 4, {12, 6, 1}, {16, 10, 1}, {15, 20, 0}, usual_day},
             {type::merchant, talk::weapons, {14, 6, 1}, {24, 18, 0}, {24, 19, 0}, usual_day},
         },
         {{12, 14, 0, tile::stair_first + 2}, {12, 14, 1, tile::stair_first + 2}}},
        {3,  // Yew: a cellar, its ladders, one topped by a grate
         {
             {type::beggar, 5, {6, 24, -1}, {15, 20, 0}, {16, 20, 0}, usual_day},
             {type::bat, 0, {20, 20, -1}, {21, 20, -1}, {22, 20, -1}, usual_day},
             {type::corpse, 0, {24, 24, -1}, {24, 24, -1}, {24, 24, -1}, usual_day},
         },
         {{4, 24, -1, tile::ladder_up}, {4, 24, 0, tile::ladder_down},
          {10, 24, -1, tile::ladder_up}, {10, 24, 0, tile::grate}}},
        {8,  // Fogsbane: a keeper from the lamp room down to the door
         {
             {type::villager, 1, {16, 10, 2}, {16, 16, 1}, {16, 22, 0}, usual_day},
         },
         {{14, 14, 0, tile::ladder_up}, {14, 14, 1, tile::ladder_down},
          {18, 14, 1, tile::ladder_up}, {18, 14, 2, tile::ladder_down},
          // one stair on the middle floor that fits the floors above and below
          {10, 10, 0, tile::stair_first + 1}, {10, 10, 1, tile::stair_first + 1},
          {10, 10, 2, tile::stair_first + 1}}},
        {12,  // Iolo's hut
         {
             {type::bard_playing, 2, {6, 6, 0}, {15, 15, 0}, {16, 15, 0}, late_day},
             {type::horse, 3, {24, 20, 0}, {24, 21, 0}, {24, 20, 0}, usual_day},
         },
         {}},
        {16,  // Lord British's castle, five floors from the cellar
         {
             {type::villager, talk::healer, {6, 6, 1}, {8, 16, 0}, {9, 16, 0}, usual_day},
             {type::merchant, talk::inn, {8, 6, 1}, {20, 16, 1}, {21, 16, 1}, usual_day},
             {type::guard, talk::guard_stop, {5, 26, 0}, {14, 27, 0}, {14, 26, 0}, usual_day},
             {type::guard, talk::guard_stop, {26, 26, 0}, {16, 27, 0}, {16, 26, 0}, daytime_day},
             {type::jester, 1, {10, 6, 2}, {15, 12, 2}, {15, 12, 3}, usual_day},
             {type::prisoner, 2, {6, 20, -1}, {6, 21, -1}, {7, 21, -1}, usual_day},
             {type::prisoner, 2, {8, 20, -1}, {8, 21, -1}, {9, 21, -1}, usual_day},
             {type::crown, 0, {15, 8, 3}, {15, 8, 3}, {15, 8, 3}, usual_day},
         },
         {{20, 20, -1, tile::ladder_up}, {20, 20, 0, tile::ladder_down},
          {24, 6, 0, tile::stair_first}, {24, 6, 1, tile::stair_first},
          {24, 10, 1, tile::stair_first + 2}, {24, 10, 2, tile::stair_first + 2},
          // a stair that no level around holds: no rule places it
          {24, 14, 3, tile::stair_first + 2}}},
        {17,  // Blackthorn's palace
         {
             {type::blackthorn, 3, {15, 6, 3}, {15, 10, 3}, {15, 12, 2}, usual_day},
             {type::daemon, 4, {10, 10, -1}, {11, 10, -1}, {12, 10, -1}, usual_day},
             {type::gargoyle, 0, {20, 20, 0}, {21, 20, 0}, {22, 20, 0}, usual_day},
             {type::shadowlord, 0, {8, 8, 1}, {9, 8, 1}, {10, 8, 1}, usual_day},
             {type::sceptre, 0, {16, 6, 3}, {16, 6, 3}, {16, 6, 3}, usual_day},
             {type::odd_thing, 0, {18, 18, 0}, {18, 18, 0}, {18, 18, 0}, usual_day},
         },
         {{20, 24, -1, tile::ladder_up}, {20, 24, 0, tile::ladder_down},
          {20, 8, 0, tile::ladder_up}, {20, 8, 1, tile::ladder_down},
          {22, 8, 1, tile::ladder_up}, {22, 8, 2, tile::ladder_down},
          {24, 8, 2, tile::ladder_up}, {24, 8, 3, tile::ladder_down}}},
        {29,  // the Lycaeum
         {
             {type::wizard, 2, {6, 6, 2}, {12, 12, 1}, {13, 12, 0}, usual_day},
         },
         {{20, 20, 0, tile::stair_first}, {20, 20, 1, tile::stair_first},
          {22, 20, 1, tile::stair_first + 3}, {22, 20, 2, tile::stair_first + 3}}},
        {24,  // Ararat, below: faced stairs that land one cell aside
         {
             {type::fighter, 0, {6, 6, 0}, {12, 12, 1}, {13, 12, 0}, odd_day},
         },
         {{10, 10, 0, tile::stair_first + 3}, {11, 10, 1, tile::stair_first + 3},
          {10, 20, 0, tile::stair_first + 3}, {11, 20, 1, tile::stair_first + 3},
          {20, 10, 0, tile::stair_first + 1}, {19, 10, 1, tile::stair_first + 1},
          {20, 20, 0, tile::stair_first + 1}, {19, 20, 1, tile::stair_first + 1}}},
        {30,  // Empath Abbey: the sandalwood box on its top floor
         {
             {type::sandalwood_box, 0, {12, 12, 2}, {12, 12, 2}, {12, 12, 2}, usual_day},
         },
         {}},
        {31,  // Serpent's Hold: a fighter from the cellar to the upper hall, a tavern and
              // an inn, and a healer whom the shops' tables do not name
         {
             {type::fighter, 1, {6, 6, 1}, {10, 20, -1}, {15, 18, 0}, usual_day},
             {type::guard, talk::guard_stop, {26, 6, 0}, {15, 27, 0}, {16, 27, 0}, late_day},
             {type::wizard, 3, {8, 6, 1}, {20, 12, 1}, {21, 12, 1}, usual_day},
             {type::villager, talk::tavern, {10, 6, 1}, {8, 22, 0}, {9, 22, 0}, late_day},
             {type::merchant, talk::inn, {12, 6, 1}, {24, 14, 1}, {25, 14, 1}, usual_day},
             {type::villager, talk::healer, {14, 6, 1}, {8, 12, -1}, {9, 12, -1}, usual_day},
         },
         {{20, 8, -1, tile::ladder_up}, {20, 8, 0, tile::ladder_down},
          {22, 8, 0, tile::ladder_up}, {22, 8, 1, tile::ladder_down}}},
    };
}

// The places that have a basement, as the notes name them.
bool has_basement(int place)
{
    // These are the places with a level -1 in town_places. Adding one here takes the map before
    // its entry map away from the place before it, so the entry maps must leave room for it.
    return place == 3 || place == 16 || place == 17 || place == 31;
}

// The level of each map of a file in its place.
struct FileLevels {
    // first_map holds the lowest map of each of the eight places, basement included; level_of_map
    // holds the level that each of the 16 maps shows.
    int first_map[8];
    int level_of_map[16];
};

// Splits the 16 maps of a file among its places. Yew has entry map 7 and a basement, so it starts
// at map 6, and maps 6 and 7 become levels -1 and 0. Serpent's Hold has entry map 14 and takes
// maps 13 to 15 as levels -1, 0 and 1.
FileLevels file_levels(int group)
{
    const std::array<std::uint8_t, 32> entry = sample_entry_maps();
    FileLevels levels{};
    for (int i = 0; i < 8; ++i) {
        const int place = group * 8 + i;
        // has_basement counts as 1 when true, which moves the start one map down.
        levels.first_map[i] = entry[static_cast<std::size_t>(place)] - has_basement(place);
    }
    for (int i = 0; i < 8; ++i) {
        // A place runs up to the first map of the next one, so the next one's basement is not
        // counted as its top floor; the last place runs to the end of the file.
        const int end = i == 7 ? 16 : levels.first_map[i + 1];
        const int entry_map = entry[static_cast<std::size_t>(group * 8 + i)];
        for (int map = levels.first_map[i]; map < end; ++map)
            levels.level_of_map[map] = map - entry_map;
    }
    return levels;
}

// Draws the building that all places share: walls on the edge, floor inside, and grass around it
// on level 0 or rock on the others.
SmallMap plain_level(int level)
{
    SmallMap map{};
    map.fill(level == 0 ? tile::grass : tile::rock);
    for (int y = building_first; y <= building_last; ++y)
        for (int x = building_first; x <= building_last; ++x) {
            const bool edge = x == building_first || x == building_last || y == building_first ||
                              y == building_last;
            put_tile(map, x, y, edge ? tile::wall : tile::floor);
        }
    // Only the entry level has a door. It replaces a wall tile, so it has to come after the loop.
    if (level == 0)
        put_tile(map, door_x, building_last, tile::door);
    return map;
}

NpcStop stop(const Spot& spot)
{
    return {spot.x, spot.y, spot.z, 0};
}

// A map for each level, beds where people sleep, then the passages.
void draw_place(const SampleTownPlace& place, int entry_map, SmallMapSet* maps)
{
    auto map_of = [&](int z) -> SmallMap& {
        // The sum is taken as int before the cast, so z = -1 works for a place whose entry map is
        // 1 or more: Yew's basement is 7 - 1 = map 6.
        return maps->at(static_cast<std::size_t>(entry_map + z));
    };
    // Only types 64 to 127 get a bed; a chest, a horse, a rat or a daemon leaves the floor as it
    // is. Passages are drawn last and would replace a bed on the same cell.
    for (const SamplePerson& person : place.people)
        if (person.type >= type::wizard && person.type < last_person_type)
            put_tile(map_of(person.bed.z), person.bed.x, person.bed.y, tile::bed);
    for (const Passage& passage : place.passages)
        put_tile(map_of(passage.z), passage.x, passage.y, passage.tile);
}

// Tiles the game's LOOK2.DAT leaves unnamed, standing on a few maps: a
// telescope, a grave and a tombstone, a fountain, a signpost, the sign
// board under Moonglow's two-tile sign, and a tile nobody has a word for.
struct PlacedTile {
    int place;
    Spot spot;
    std::uint8_t tile;
};

constexpr PlacedTile unnamed_tiles[] = {
    {0, {5, 5, 1}, 89},   {0, {20, 10, 0}, 137}, {0, {21, 10, 0}, 138}, {0, {16, 12, 0}, 216},
    {0, {17, 12, 0}, 217}, {0, {10, 5, 0}, 248}, {0, {11, 5, 0}, 248},  {0, {7, 27, 0}, 192},
    {8, {16, 5, 2}, 160}, {0, {8, 27, 0}, 250},  // and a name that leads in to the time
};

// Slots that hold what the game's own files hold besides people: a type
// byte in slot 0, which is never a person, and empty slots (type 0) with a
// schedule and a dialogue number, which are still empty.
struct OddSlot {
    int place;
    int slot;
    NpcEntry entry;
};

const OddSlot odd_slots[] = {
    {0, 0, {28, 0, {NpcStop{1, 1, 0, 0}, NpcStop{1, 1, 0, 0}, NpcStop{1, 1, 0, 0}}, {0, 0, 0, 0}}},
    {16, 0, {41, 0, {NpcStop{2, 2, 0, 0}, NpcStop{2, 2, 0, 0}, NpcStop{2, 2, 0, 0}}, {0, 0, 0, 0}}},
    {17, 29, {0, 12, {NpcStop{5, 5, 0, 0}, NpcStop{6, 5, 0, 0}, NpcStop{7, 5, 0, 0}}, {20, 8, 12, 16}}},
    {17, 30, {0, 12, {NpcStop{5, 6, 0, 0}, NpcStop{6, 6, 0, 0}, NpcStop{7, 6, 0, 0}}, {20, 8, 12, 16}}},
};

SampleTownFile make_file(int group, const std::vector<SampleTownPlace>& places)
{
    static constexpr const char* stems[] = {"TOWNE", "DWELLING", "CASTLE", "KEEP"};
    const FileLevels levels = file_levels(group);
    const std::array<std::uint8_t, 32> entry = sample_entry_maps();
    SmallMapSet maps{};
    for (int map = 0; map < 16; ++map)
        maps[static_cast<std::size_t>(map)] = plain_level(levels.level_of_map[map]);
    std::array<NpcBlock, 8> blocks{};
    for (const SampleTownPlace& place : places) {
        if (place.place / 8 != group)
            continue;
        const int in_file = place.place % 8;
        draw_place(place, entry[static_cast<std::size_t>(place.place)], &maps);
        NpcBlock& block = blocks[static_cast<std::size_t>(in_file)];
        for (std::size_t i = 0; i < place.people.size(); ++i) {
            const SamplePerson& person = place.people[i];
            block.at(i + 1) = {person.type, person.dialogue,
                               {stop(person.bed), stop(person.work), stop(person.rest)},
                               person.hours};
        }
    }
    for (const PlacedTile& placed : unnamed_tiles)
        if (placed.place / 8 == group)
            put_tile(maps.at(static_cast<std::size_t>(entry[static_cast<std::size_t>(placed.place)] +
                                                      placed.spot.z)),
                     placed.spot.x, placed.spot.y, placed.tile);
    for (const OddSlot& odd : odd_slots)
        if (odd.place / 8 == group)
            blocks[static_cast<std::size_t>(odd.place % 8)].at(static_cast<std::size_t>(odd.slot)) =
                odd.entry;
    return {stems[group], build_small_map_file(maps), build_people_file(blocks),
            make_sample_talk(group)};
}

}  // namespace

// The files come out in group order: TOWNE, DWELLING, CASTLE, KEEP.
std::array<SampleTownFile, 4> make_sample_towns()
{
    const std::vector<SampleTownPlace> places = town_places();
    return {make_file(0, places), make_file(1, places), make_file(2, places),
            make_file(3, places)};
}
