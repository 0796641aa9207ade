// The small maps: the levels of every place by the notes' layouts, each
// level's map, the ladders and stairs between levels, and the names of the
// levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/town_files.h"
#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "world/overlay_tables.h"
#include "world/places.h"
#include "world/towns/small_maps.h"

namespace {

// Every tile of map m is m, but the tiles the test puts.
SmallMapSet numbered_maps()
{
    // With 16 maps the number fits a byte, and any tile read back tells which map of the file it
    // came from.
    SmallMapSet maps{};
    for (std::size_t m = 0; m < maps.size(); ++m)
        maps[m].fill(static_cast<std::uint8_t>(m));
    return maps;
}

// The places of the made-up overlay, whose entry maps give the game's
// layouts.
void made_up_places(Place places[place_count])
{
    const TownBytes file = build_overlay(made_up_overlay_contents());
    auto tables = std::make_unique<OverlayTables>();
    FileFaults faults;
    // A fatal assertion needs a function that returns void, so the places come back through the
    // parameter.
    ASSERT_EQ(read_overlay_tables(file.data(), file.size(), tables.get(), &faults), 0);
    read_places(*tables, nullptr, places);
}

// The number of maps is also the number of levels expected. The printed name of the place becomes
// the test's name.
struct LayoutCase {
    int place;
    int lowest_level;
    std::vector<int> maps;  // lowest first
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << built_in_place_name(c.place);
}

class PlaceLevels : public testing::TestWithParam<LayoutCase> {};

TEST_P(PlaceLevels, AreTheMapsFromEntryLessBasementsOneALevel)
{
    Place places[place_count];
    made_up_places(places);
    SmallMapLevels levels{};
    // Turns the entry map into the run of maps to read; the reading below relies on it having
    // succeeded.
    ASSERT_TRUE(small_map_levels(places, GetParam().place, &levels));
    const TownBytes file = build_small_map_file(numbered_maps());
    const std::vector<SmallMapLevel> read = read_place_levels(file.data(), levels);
    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(read.size(), GetParam().maps.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Levels come lowest first, so the index is offset by the lowest level. Place 3 starts at
        // -1 with maps 6 and 7: i = 0 is level -1 on map 6, i = 1 is level 0 on map 7, and its
        // entry map must therefore be 7.
        const int level = GetParam().lowest_level + static_cast<int>(i);
        EXPECT_EQ(read[i].level, level);
        EXPECT_EQ(read[i].map, GetParam().maps[i]);
        EXPECT_EQ(read[i].map, places[GetParam().place].entry_map + level);
        // The first and the last tile of the map together show that the level was cut from the
        // file at the right offset.
        EXPECT_EQ(small_map_tile(read[i], 0, 0), GetParam().maps[i]);
        EXPECT_EQ(small_map_tile(read[i], 31, 31), GetParam().maps[i]);
        // The maps hold only tiles 0 to 15, none of which is a ladder or a stair.
        EXPECT_TRUE(read[i].passages.empty());
    }
}

// The notes' layouts: towns of 2 (Yew a basement and its ground floor),
// lighthouses of 3, huts of 1, the great castles 5 from -1 and the other
// castles 1, keeps of 2, 2, 1, 1, 1, 3, 3, 3 (Serpent's Hold from -1).
INSTANTIATE_TEST_SUITE_P(
    Layouts, PlaceLevels,
    testing::Values(LayoutCase{0, 0, {0, 1}}, LayoutCase{2, 0, {4, 5}}, LayoutCase{3, -1, {6, 7}},
                    LayoutCase{7, 0, {14, 15}}, LayoutCase{8, 0, {0, 1, 2}},
                    LayoutCase{11, 0, {9, 10, 11}}, LayoutCase{12, 0, {12}}, LayoutCase{15, 0, {15}},
                    LayoutCase{16, -1, {0, 1, 2, 3, 4}}, LayoutCase{17, -1, {5, 6, 7, 8, 9}},
                    LayoutCase{18, 0, {10}}, LayoutCase{23, 0, {15}}, LayoutCase{24, 0, {0, 1}},
                    LayoutCase{25, 0, {2, 3}}, LayoutCase{26, 0, {4}}, LayoutCase{28, 0, {6}},
                    LayoutCase{29, 0, {7, 8, 9}}, LayoutCase{30, 0, {10, 11, 12}},
                    LayoutCase{31, -1, {13, 14, 15}}),
    CaseName());

// 16 maps of 32 x 32 one-byte tiles make 16384 bytes. The wrong sizes include a single map, one
// byte either side of the right length, and twice the length, so a longer file is refused as well
// as a short one.
TEST(SmallMapFiles, AreExactly16MapsLong)
{
    std::string problem;
    EXPECT_TRUE(check_small_map_file(16384, &problem));
    EXPECT_EQ(problem, "");
    for (std::size_t size : {0, 1024, 16383, 16385, 32768}) {
        EXPECT_FALSE(check_small_map_file(size, &problem));
        EXPECT_EQ(problem, std::to_string(size) + " bytes, not the 16384 of 16 maps of 32 x 32 tiles");
    }
}

struct Put {
    // The map's number in the file, not the level: three_levels puts level 0 on map 4, so map 5 is
    // level 1.
    int map;
    int x;
    int y;
    std::uint8_t tile;
};

// Three levels 0 to 2 on maps 4 to 6, with the tiles given.
std::vector<SmallMapLevel> three_levels(const std::vector<Put>& puts)
{
    // Tile 68 is no passage, so the passages found come from the given tiles alone.
    SmallMapSet maps{};
    for (SmallMap& map : maps)
        map.fill(68);
    for (const Put& put : puts)
        put_tile(maps[static_cast<std::size_t>(put.map)], put.x, put.y, put.tile);
    const TownBytes file = build_small_map_file(maps);
    // First map 4, three levels, lowest level 0.
    return read_place_levels(file.data(), SmallMapLevels{4, 3, 0});
}

// "tile (x,y,level)" then each landing " -> (x,y,level) tile", or " nowhere".
std::string passage_text(const Passage& p)
{
    std::string text = std::to_string(p.tile) + " (" + std::to_string(p.x) + "," +
                       std::to_string(p.y) + "," + std::to_string(p.level) + ")";
    if (p.landing_count == 0)
        return text + " nowhere";
    // Landings are written in the order they are stored, so comparing the text also checks that
    // the one above comes before the one below.
    for (int i = 0; i < p.landing_count; ++i) {
        const Landing& landing = p.landings[i];
        text += " -> (" + std::to_string(landing.x) + "," + std::to_string(landing.y) + "," +
                std::to_string(landing.level) + ") " + std::to_string(landing.tile);
    }
    return text;
}

// Keeps the order of the levels and of the passages within each, so the expected lists check that
// order too.
std::vector<std::string> passages_of(const std::vector<SmallMapLevel>& levels)
{
    std::vector<std::string> texts;
    for (const SmallMapLevel& level : levels)
        for (const Passage& passage : level.passages)
            texts.push_back(passage_text(passage));
    return texts;
}

TEST(Passages, LaddersLeadToTheSameSpotOneLevelUpOrDown)
{
    // A ladder lands on whatever tile the other level has at its spot. The grate 170 is a landing
    // for the 200 below it but no passage itself, so these eight tiles give seven passages.
    const std::vector<SmallMapLevel> levels = three_levels({
        {4, 5, 6, 200}, {5, 5, 6, 201},   // a ladder from the ground floor up
        {5, 9, 1, 200}, {6, 9, 1, 170},   // its top a grate
        {6, 0, 31, 200},                  // up from the top floor: nowhere
        {4, 31, 0, 201},                  // down from the lowest: nowhere
        {6, 2, 2, 201}, {5, 2, 2, 200},   // down from the top
    });
    // Row by row on each level.
    const std::vector<std::string> expected = {
        "201 (31,0,0) nowhere",           "200 (5,6,0) -> (5,6,1) 201",
        "200 (9,1,1) -> (9,1,2) 170",     "200 (2,2,1) -> (2,2,2) 201",
        "201 (5,6,1) -> (5,6,0) 200",     "201 (2,2,2) -> (2,2,1) 200",
        "200 (0,31,2) nowhere",
    };
    EXPECT_EQ(passages_of(levels), expected);
    // The first passage of level 1 is the 200 at (9,1), as row 1 comes before the others. The
    // first of level 0 is the 201 at (31,0), which leads nowhere and still has its kind.
    EXPECT_EQ(levels[1].passages[0].kind, PassageKind::ladder_up);
    EXPECT_EQ(levels[0].passages[0].kind, PassageKind::ladder_down);
}

// The stair rule on three levels 0 to 2, each case one stair and what the
// levels around it hold.
struct StairCase {
    const char* label;
    // The test looks up the passage at the first entry; the other entries are what the levels
    // around it hold.
    std::vector<Put> puts;  // the stair first
    const char* leads;
};

void PrintTo(const StairCase& c, std::ostream* out)
{
    *out << c.label;
}

class StairRule : public testing::TestWithParam<StairCase> {};

TEST_P(StairRule, LandsWhereTheLevelsAroundHoldTheSameStair)
{
    const StairCase& c = GetParam();
    const std::vector<SmallMapLevel> levels = three_levels(c.puts);
    const Put& stair = c.puts.front();
    // Undoes the numbering of three_levels, where map 4 is level 0.
    const SmallMapLevel& level = levels[static_cast<std::size_t>(stair.map - 4)];
    // Found by its spot rather than by its index, so a case may put other passages on the same
    // level. The pointer looks into levels, which must stay alive and unchanged while it is used.
    const Passage* found = nullptr;
    for (const Passage& passage : level.passages)
        if (passage.x == stair.x && passage.y == stair.y)
            found = &passage;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->kind, PassageKind::stair);
    EXPECT_EQ(passage_text(*found), c.leads);
}

// Going up, 199 lands one cell east and 197 one cell west; going down, the sides swap. A landing
// must hold the same tile as the stair. The cell aside counts only when neither level around has
// the stair at the same cell: the 197 at (10,3,1) finds one above, so the 197 at (11,3,0), which
// would otherwise be its landing below, is left out. From x = 31 the cell east would be 32, off
// the map, so that stair leads nowhere.
INSTANTIATE_TEST_SUITE_P(
    Stairs, StairRule,
    testing::Values(
        StairCase{"same cell above", {{4, 6, 6, 196}, {5, 6, 6, 196}}, "196 (6,6,0) -> (6,6,1) 196"},
        StairCase{"same cell below", {{6, 6, 6, 198}, {5, 6, 6, 198}}, "198 (6,6,2) -> (6,6,1) 198"},
        StairCase{"another stair tile at the cell is no landing",
                  {{4, 6, 6, 196}, {5, 6, 6, 197}}, "196 (6,6,0) nowhere"},
        StairCase{"both levels", {{5, 9, 9, 197}, {6, 9, 9, 197}, {4, 9, 9, 197}},
                  "197 (9,9,1) -> (9,9,2) 197 -> (9,9,0) 197"},
        StairCase{"199 up lands east", {{4, 10, 3, 199}, {5, 11, 3, 199}},
                  "199 (10,3,0) -> (11,3,1) 199"},
        StairCase{"197 up lands west", {{4, 10, 3, 197}, {5, 9, 3, 197}},
                  "197 (10,3,0) -> (9,3,1) 197"},
        StairCase{"199 down lands west", {{6, 10, 3, 199}, {5, 9, 3, 199}},
                  "199 (10,3,2) -> (9,3,1) 199"},
        StairCase{"197 down lands east", {{6, 10, 3, 197}, {5, 11, 3, 197}},
                  "197 (10,3,2) -> (11,3,1) 197"},
        StairCase{"aside on the wrong side is no landing", {{4, 10, 3, 199}, {5, 9, 3, 199}},
                  "199 (10,3,0) nowhere"},
        StairCase{"aside both ways from the middle",
                  {{5, 10, 3, 199}, {6, 11, 3, 199}, {4, 9, 3, 199}},
                  "199 (10,3,1) -> (11,3,2) 199 -> (9,3,0) 199"},
        StairCase{"the same cell wins over aside", {{5, 10, 3, 197}, {6, 10, 3, 197}, {4, 11, 3, 197}},
                  "197 (10,3,1) -> (10,3,2) 197"},
        StairCase{"196 has no cell aside", {{4, 10, 3, 196}, {5, 11, 3, 196}, {5, 9, 3, 196}},
                  "196 (10,3,0) nowhere"},
        StairCase{"aside off the map's edge", {{4, 31, 3, 199}, {5, 30, 3, 199}},
                  "199 (31,3,0) nowhere"},
        StairCase{"none on a level around", {{5, 4, 4, 198}}, "198 (4,4,1) nowhere"}),
    CaseName());

TEST(Passages, LeadNowhereInAPlaceOfOneLevel)
{
    // Maps left at zero hold no passages, so only the three tiles put on map 9 are listed.
    SmallMapSet maps{};
    put_tile(maps[9], 3, 4, 197);
    put_tile(maps[9], 5, 4, 200);
    put_tile(maps[9], 7, 4, 201);
    const TownBytes file = build_small_map_file(maps);
    // One level on map 9: with nothing above or below, the stair and both ladders are still
    // listed, but without landings.
    const std::vector<SmallMapLevel> levels = read_place_levels(file.data(), SmallMapLevels{9, 1, 0});
    ASSERT_EQ(levels.size(), 1u);
    const std::vector<std::string> expected = {"197 (3,4,0) nowhere", "200 (5,4,0) nowhere",
                                               "201 (7,4,0) nowhere"};
    EXPECT_EQ(passages_of(levels), expected);
}

TEST(Passages, FromABasementReachTheGroundFloor)
{
    // With the lowest level at -1, map 13 is the basement, 14 the ground floor and 15 the first
    // floor. Passages join levels by these numbers, so going up from -1 gives 0. Map 15 stays
    // empty, so the stair on the ground floor lands only below.
    SmallMapSet maps{};
    put_tile(maps[13], 20, 8, 200);
    put_tile(maps[14], 20, 8, 201);
    put_tile(maps[14], 1, 1, 196);
    put_tile(maps[13], 1, 1, 196);
    const TownBytes file = build_small_map_file(maps);
    const std::vector<SmallMapLevel> levels =
        read_place_levels(file.data(), SmallMapLevels{13, 3, -1});
    const std::vector<std::string> expected = {
        "196 (1,1,-1) -> (1,1,0) 196", "200 (20,8,-1) -> (20,8,0) 201",
        "196 (1,1,0) -> (1,1,-1) 196", "201 (20,8,0) -> (20,8,-1) 200"};
    EXPECT_EQ(passages_of(levels), expected);
}

struct LevelNameCase {
    int level;
    const char* name;
};

// CaseName turns a minus sign into a separator, so "level -1" and "level 1" would both become
// level_1. The word "below" keeps the test names distinct, as gtest requires.
void PrintTo(const LevelNameCase& c, std::ostream* out)
{
    *out << (c.level < 0 ? "below " : "level ") << std::abs(c.level);
}

class LevelNames : public testing::TestWithParam<LevelNameCase> {};

TEST_P(LevelNames, CountFloorsFromTheGround)
{
    EXPECT_EQ(level_name(GetParam().level), GetParam().name);
}

// The cases mark where words give way to numbers: 15 is still spelled out and 16 is not, and below
// the ground only -1 has a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelNames,
    testing::Values(LevelNameCase{-1, "basement"}, LevelNameCase{0, "ground floor"},
                    LevelNameCase{1, "first floor"}, LevelNameCase{2, "second floor"},
                    LevelNameCase{3, "third floor"}, LevelNameCase{4, "fourth floor"},
                    LevelNameCase{15, "fifteenth floor"}, LevelNameCase{16, "level 16"},
                    LevelNameCase{-2, "level -2"}),
    CaseName());

}  // namespace
