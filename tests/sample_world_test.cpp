// The world of the sample set, as the sample_data tool writes it and the
// world model reads it from every port: each place on the tile of its kind,
// the dungeons' entrances above and below, open sea left out of BRIT.DAT,
// a shrine off the map, the Shrine of the Codex, signs in every way of
// writing, and the small maps with their people, days and talk.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixtures/file_bytes.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
#include "world/towns/towns.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The sample_data tool runs once per test process, on the first call; later calls get the same
// folder. The flag is set even after a failed run, so the failure is reported here once and the
// tool isn't run again. EXPECT is used because ASSERT can't return from a function that gives back
// a value.
const TempFolder& sample_folder()
{
    static TempFolder folder;
    static bool written = false;
    if (!written) {
        ProgramResult result = run_program(SAMPLE_DATA_PATH, {folder.path()}, folder.path());
        EXPECT_EQ(result.status, 0) << result.output;
        written = true;
    }
    return folder;
}

// Loads a fresh world from the shared folder for one port. A load that returns 0 but also leaves a
// message still fails, because the catcher, made before load_world runs, must come back empty.
std::unique_ptr<World> sample_world(Port port)
{
    InFolder here(sample_folder().path());
    auto world = std::make_unique<World>();
    MessageCatcher messages;
    EXPECT_EQ(load_world(port, nullptr, world.get()), 0);
    EXPECT_EQ(messages.take(), "");
    return world;
}

// Loaded on first use and kept for the rest of the run, const so that no test can change what the
// next one compares with.
const World& pc_world()
{
    static const std::unique_ptr<World> world = sample_world(Port::pc);
    return *world;
}

// Reads world_map_bytes tiles through both pointers without a null check, so a caller must know
// that both maps are loaded.
bool same_map(const WorldMap& a, const WorldMap& b)
{
    return std::equal(a.tiles.get(), a.tiles.get() + world_map_bytes, b.tiles.get());
}

// The pc port is in the list too, so its first pass loads the same files a second time and
// compares that with the kept pc world.
TEST(SampleWorld, ReadsWholeAndAlikeFromEveryPort)
{
    const World& pc = pc_world();
    for (Port port : {Port::pc, Port::pc98, Port::x68k}) {
        SCOPED_TRACE(static_cast<int>(port));
        const std::unique_ptr<World> world = sample_world(port);
        EXPECT_EQ(world->overlay_state, PartState::ready);
        EXPECT_EQ(world->surface_state, PartState::ready);
        EXPECT_EQ(world->underworld_state, PartState::ready);
        EXPECT_EQ(world->signs_state, PartState::ready);
        // ASSERT rather than EXPECT: same_map below would read through a null pointer if the test
        // went on.
        ASSERT_NE(world->surface.tiles, nullptr);
        ASSERT_NE(world->underworld.tiles, nullptr);
        EXPECT_TRUE(same_map(world->surface, pc.surface));
        EXPECT_TRUE(same_map(world->underworld, pc.underworld));
        for (int p = 0; p < place_count; ++p) {
            EXPECT_EQ(world->places[p].name, pc.places[p].name);
            EXPECT_EQ(world->places[p].kind, pc.places[p].kind);
        }
        // The sizes must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(world->signs.signs.size(), pc.signs.signs.size());
        for (std::size_t i = 0; i < pc.signs.signs.size(); ++i)
            EXPECT_EQ(world->signs.signs[i].text.raw, pc.signs.signs[i].text.raw);
    }
}

// Checks the file's length against the chunk index, then that each chunk marked as open sea still
// reads as deep water once the world model has filled it in.
TEST(SampleWorld, SurfaceLeavesItsOpenSeaOutOfTheFile)
{
    const World& world = pc_world();
    const std::size_t brit = read_file(sample_folder().file("BRIT.DAT")).size();
    const int land = named_chunk_count(world.overlay.chunk_index);
    // With land equal to world_chunks nothing would have been left out, and the loop below would
    // find no sea chunk to check.
    EXPECT_LT(land, world_chunks);
    EXPECT_GT(land, 0);
    EXPECT_EQ(brit, static_cast<std::size_t>(land) * chunk_bytes);
    int inland_sea = 0;
    for (int n = 0; n < world_chunks; ++n) {
        if (world.overlay.chunk_index[n] != open_sea_chunk)
            continue;
        const int cx = n % world_chunk_side;
        const int cy = n / world_chunk_side;
        // Adds 1 only for a sea chunk off the outer ring of the chunk grid. Chunk 0 is a corner
        // and adds 0; chunk world_chunk_side + 1 is at cx 1, cy 1 and adds 1.
        inland_sea += cx > 0 && cy > 0 && cx < world_chunk_side - 1 && cy < world_chunk_side - 1;
        // Chunk coordinates times chunk_side give the chunk's first tile. ASSERT stops at the
        // first wrong tile instead of reporting a whole chunk of them.
        for (int y = cy * chunk_side; y < (cy + 1) * chunk_side; ++y)
            for (int x = cx * chunk_side; x < (cx + 1) * chunk_side; ++x)
                ASSERT_EQ(tile_at(world.surface, x, y), deep_water_tile) << x << " " << y;
    }
    // Sea left out only along the map's edge would not be enough: at least one such chunk must lie
    // further in.
    EXPECT_GT(inland_sea, 0);
}

// The tiles of each kind, as the notes give them.
bool shows_kind(PlaceKind kind, int tile)
{
    // There is no default, so a compiler that warns about unhandled enumerators can point here
    // when a kind is added. Until it has a case, such a kind shows on no tile.
    switch (kind) {
    case PlaceKind::town: return tile == 20;
    case PlaceKind::village: return tile == 19;
    case PlaceKind::keep: return tile == 18 || tile == 21;
    case PlaceKind::lighthouse: return tile == 27;
    case PlaceKind::hut: return tile == 16;
    // A castle spreads over several tiles, so any one of the seven passes here; that all seven are
    // there is checked by the great castles' test.
    case PlaceKind::castle: return tile >= 57 && tile <= 63;
    case PlaceKind::cave: return tile == 22;
    case PlaceKind::mine: return tile == 23;
    case PlaceKind::dungeon: return tile == 24;
    }
    return false;
}

// Index in World::places of the one dungeon with no entrance on the surface, which the dungeon
// test therefore treats apart.
constexpr int doom = 39;

TEST(SampleWorld, PlacesOfEveryKindStandOnTheirTiles)
{
    const World& world = pc_world();
    std::set<PlaceKind> kinds;
    std::set<int> keep_tiles;
    for (int p = 0; p < place_count; ++p) {
        const Place& place = world.places[p];
        SCOPED_TRACE(place.name);
        kinds.insert(place.kind);
        // A place that lies only below has no tile of its kind on the surface, so its surface_tile
        // is not compared.
        if (place.on_surface) {
            EXPECT_TRUE(shows_kind(place.kind, place.surface_tile)) << place.surface_tile;
        }
        if (place.kind == PlaceKind::keep && place.on_surface)
            keep_tiles.insert(place.surface_tile);
    }
    // Nine is the number of cases in shows_kind: a kind that no place uses would otherwise go
    // unnoticed.
    EXPECT_EQ(kinds.size(), 9u);
    // shows_kind accepts either tile for a keep, so the set is needed to prove that both are in
    // use.
    EXPECT_EQ(keep_tiles, (std::set<int>{18, 21}));
    for (int p : {29, 30, 31})
        EXPECT_EQ(world.places[p].surface_tile, 21) << world.places[p].name;
}

TEST(SampleWorld, GreatCastlesCoverTheirSevenTilesAroundTheirSpots)
{
    const World& world = pc_world();
    // Indices of the two great castles in the places list.
    for (int p : {16, 17}) {
        std::set<int> tiles;
        // The block is three by three, nine cells for seven tile numbers. The set drops repeats,
        // so the two cells left over may hold anything, but each of 57 to 63 must turn up at least
        // once.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                tiles.insert(tile_at(world.surface, world.places[p].x + dx, world.places[p].y + dy));
        for (int tile = 57; tile <= 63; ++tile)
            EXPECT_EQ(tiles.count(tile), 1u) << world.places[p].name << " " << tile;
    }
}

// Nothing else on the surface looks like a place.
TEST(SampleWorld, PlaceTilesStandOnlyAtPlaces)
{
    const World& world = pc_world();
    int place_tiles = 0;
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x) {
            const int tile = tile_at(world.surface, x, y);
            // Tiles 57-63 are left out of this count, since one castle covers several cells and
            // would be counted more than once. Each of the other places is a single cell.
            place_tiles += tile == 16 || (tile >= 18 && tile <= 24) || tile == 27;
        }
    // Doom and Ararat are below, the great castles of 57-63.
    EXPECT_EQ(place_tiles, place_count - 2 - 2);
}

TEST(SampleWorld, AraratAloneOfTheSmallMapPlacesLiesBelow)
{
    const World& world = pc_world();
    constexpr int ararat = 24;
    // Stops before the dungeons, which may be on both levels at once and have a test of their own.
    for (int p = 0; p < first_dungeon_place; ++p) {
        const Place& place = world.places[p];
        SCOPED_TRACE(place.name);
        EXPECT_EQ(place.on_surface, p != ararat);
        EXPECT_EQ(place.in_underworld, p == ararat);
    }
    const Place& ararat_place = world.places[ararat];
    EXPECT_EQ(ararat_place.kind, PlaceKind::keep);
    // The surface tile recorded for it must be neither 18 nor 21, so no keep shows above; its keep
    // tile, 18, is looked for in the underworld at the same x and y.
    EXPECT_FALSE(shows_kind(PlaceKind::keep, ararat_place.surface_tile));
    EXPECT_EQ(tile_at(world.underworld, ararat_place.x, ararat_place.y), 18);
    EXPECT_EQ(place_home_level(ararat_place), WorldLevel::underworld);
}

TEST(SampleWorld, DungeonEntrancesMeetBelowAndDoomIsOnlyThere)
{
    const World& world = pc_world();
    std::set<std::pair<int, int>> spots;
    for (int p = first_dungeon_place; p < place_count; ++p) {
        const Place& place = world.places[p];
        SCOPED_TRACE(place.name);
        EXPECT_TRUE(place.in_underworld);
        // Dungeon numbers count from 0 at first_dungeon_place, in the order of the places list.
        EXPECT_EQ(place.map_dungeon, p - first_dungeon_place);
        spots.insert({place.x, place.y});
        const int below = tile_at(world.underworld, place.x, place.y);
        // An entrance may look like a cave, a mine or a dungeon, tiles 22 to 24 in shows_kind.
        // Apart from Doom, the same tile must also stand at that spot on the surface.
        EXPECT_TRUE(below >= 22 && below <= 24) << below;
        if (p != doom) {
            EXPECT_EQ(below, place.surface_tile);
        }
    }
    // The set merges equal coordinates, so two dungeons sharing an entrance would leave fewer than
    // eight.
    EXPECT_EQ(spots.size(), 8u);
    const Place& doom_place = world.places[doom];
    EXPECT_FALSE(doom_place.on_surface);
    EXPECT_EQ(doom_place.x, 128);
    EXPECT_EQ(doom_place.y, 128);
    // Looks at the surface map itself, not only at on_surface: no entrance tile may stand right
    // above Doom.
    const int above = tile_at(world.surface, 128, 128);
    EXPECT_FALSE(above >= 22 && above <= 24) << above;
}

TEST(SampleWorld, NamesTheFiveTheGameLeavesNamelessItself)
{
    const World& world = pc_world();
    std::set<int> nameless;
    int apostrophes = 0;
    for (int p = 0; p < place_count; ++p) {
        // An empty game_name marks a place the game's data does not name. Its name field is still
        // filled, as places 13 and 17 show below.
        if (world.places[p].game_name.empty())
            nameless.insert(p);
        apostrophes += world.places[p].game_name.find('\'') != std::string::npos;
    }
    EXPECT_EQ(nameless, (std::set<int>{13, 14, 15, 16, 17}));
    EXPECT_GE(apostrophes, 2);
    // game_name keeps the capitals of the data, while name is in mixed case with the letter after
    // an apostrophe left small.
    EXPECT_EQ(world.places[12].game_name, "IOLO'S HUT");
    EXPECT_EQ(world.places[12].name, "Iolo's Hut");
    EXPECT_EQ(world.places[29].name, "The Lycaeum");
    EXPECT_EQ(world.places[13].name, "Sutek's Hut");
    EXPECT_EQ(world.places[17].name, "Blackthorn's Palace");
}

TEST(SampleWorld, EntryMapsGiveTheGamesCountsOfMaps)
{
    const World& world = pc_world();
    // Indexed by place, so the order must follow World::places. The two fives are the great
    // castles at 16 and 17.
    const int counts[small_map_place_count] = {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 1,
                                               5, 5, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 3, 3, 3};
    for (int p = 0; p < small_map_place_count; ++p) {
        SmallMapLevels levels{};
        ASSERT_TRUE(small_map_levels(world.places, p, &levels)) << p;
        EXPECT_EQ(levels.map_count, counts[p]) << world.places[p].name;
    }
    // Two maps starting at level -1 give Yew levels -1 and 0. Serpent's Hold below has three maps
    // from -1, so its levels are -1, 0 and 1.
    SmallMapLevels yew{};
    ASSERT_TRUE(small_map_levels(world.places, 3, &yew));
    EXPECT_EQ(yew.lowest_level, -1);
    SmallMapLevels serpents_hold{};
    ASSERT_TRUE(small_map_levels(world.places, 31, &serpents_hold));
    EXPECT_EQ(serpents_hold.lowest_level, -1);
    EXPECT_EQ(serpents_hold.map_count, 3);
    // The overlay's sign is on Serpent's Hold's map 14, its level 0.
    EXPECT_EQ(world.places[31].entry_map, overlay_sign_map);
    EXPECT_TRUE(world.overlay.sign.runes);
    EXPECT_FALSE(world.overlay.sign.text.empty());
}

// The sample needs some empty words so that scripts can use them, which the scripts' test relies
// on, but fewer than ten so that the list stays mostly filled.
TEST(SampleWorld, CommonWordsHaveSomeEmpty)
{
    const World& world = pc_world();
    int empty = 0;
    for (const std::string& word : world.overlay.common_words)
        empty += word.empty();
    EXPECT_GT(empty, 0);
    EXPECT_LT(empty, 10);
}

TEST(SampleWorld, ShrinesStandOnTheirTilesButOneAndTheCodexOnItsOwn)
{
    const World& world = pc_world();
    int off_map = 0;
    for (const Shrine& shrine : world.shrines) {
        // A shrine off the map has both coordinates at 0. It is skipped before the tile check,
        // because (0, 0) is then no real spot.
        if (!shrine.on_map) {
            ++off_map;
            EXPECT_EQ(shrine.x, 0);
            EXPECT_EQ(shrine.y, 0);
            continue;
        }
        EXPECT_EQ(tile_at(world.surface, shrine.x, shrine.y), shrine_tile) << shrine.virtue;
        EXPECT_FALSE(shrine.mantra.empty());
    }
    EXPECT_EQ(off_map, 1);
    // Searching the whole surface also finds a shrine tile that belongs to no shrine, which the
    // loop over the shrines can't see.
    EXPECT_EQ(find_tile_spots(world.surface, shrine_tile).size(), 7u);
    EXPECT_EQ(find_codex(world.surface).size(), 1u);
}

// Searches the raw coded bytes, not the decoded text. The parameter is a char so that a byte such
// as 0x8A compares with the string's own chars whether char is signed or not.
bool has_byte(const Sign& sign, char byte)
{
    return sign.text.raw.find(byte) != std::string::npos;
}

TEST(SampleWorld, SignsTakeEveryWayOfWriting)
{
    const World& world = pc_world();
    int surface = 0;
    int underworld = 0;
    int small_maps = 0;
    int plain_breaks = 0;
    int blank_halves = 0;
    std::string rune_bytes;
    for (const Sign& sign : world.signs.signs) {
        if (sign.place == world_sign_place && sign.z == surface_level) {
            ++surface;
            EXPECT_EQ(tile_at(world.surface, sign.x, sign.y), signpost_tile) << sign.text.text;
        }
        if (sign.place == world_sign_place && sign.z == underworld_level) {
            ++underworld;
            EXPECT_EQ(tile_at(world.underworld, sign.x, sign.y), signpost_tile) << sign.text.text;
        }
        // Signs outside the world maps are only counted here; their levels are checked by the
        // towns' sign test.
        small_maps += sign.place != world_sign_place;
        blank_halves += sign.text.blank_half;
        // The raw bytes of the rune signs are gathered in one string, so the checks after the loop
        // ask only that a byte occurs in some rune sign, not in a particular one. The break byte
        // 0x8A is counted in plain signs alone.
        if (sign.text.runes)
            rune_bytes += sign.text.raw;
        else
            plain_breaks += has_byte(sign, '\x8A');
        // A sign without text is allowed only when it is marked blank_half, and exactly one sign
        // in the sample is.
        EXPECT_TRUE(sign.text.blank_half || !sign.text.text.empty());
    }
    EXPECT_GT(surface, 0);
    EXPECT_GT(underworld, 0);
    EXPECT_GT(small_maps, 0);
    EXPECT_GT(plain_breaks, 0);
    EXPECT_EQ(blank_halves, 1);
    for (char rune : std::string("[]^\\_@"))
        EXPECT_NE(rune_bytes.find(rune), std::string::npos) << rune;
    EXPECT_NE(rune_bytes.find("gg"), std::string::npos);
    for (char frame : std::string("abcdefghijklmn&'()*+,-./0189:;"))
        EXPECT_NE(rune_bytes.find(frame), std::string::npos) << frame;
    EXPECT_EQ(read_file(sample_folder().file("SIGNS.DAT")).back(), 0);
}

// The world passed in should come from the same port, as both callers arrange. Besides the return
// code and the messages, the maps, people and talk of each group must be used whole, and
// fault_words names what was wrong if they are not.
std::unique_ptr<Towns> sample_towns(Port port, const World& world)
{
    InFolder here(sample_folder().path());
    auto towns = std::make_unique<Towns>();
    MessageCatcher messages;
    EXPECT_EQ(load_towns(port, nullptr, world, towns.get()), 0);
    EXPECT_EQ(messages.take(), "");
    for (const TownGroup& group : towns->groups) {
        EXPECT_TRUE(used_whole(group.maps_faults)) << fault_words(group.maps_faults);
        EXPECT_TRUE(used_whole(group.people_faults)) << fault_words(group.people_faults);
        EXPECT_TRUE(used_whole(group.talk_faults)) << fault_words(group.talk_faults);
    }
    return towns;
}

// Calls pc_world while building its own static, so the world is loaded first whichever test runs
// first.
const Towns& pc_towns()
{
    static const std::unique_ptr<Towns> towns = sample_towns(Port::pc, pc_world());
    return *towns;
}

TEST(SampleTowns, ReadWholeAndAlikeFromEveryPort)
{
    const Towns& pc = pc_towns();
    for (Port port : {Port::pc, Port::pc98, Port::x68k}) {
        SCOPED_TRACE(static_cast<int>(port));
        const std::unique_ptr<World> world = sample_world(port);
        const std::unique_ptr<Towns> towns = sample_towns(port, *world);
        for (const TownGroup& group : towns->groups) {
            EXPECT_EQ(group.maps_state, PartState::ready);
            EXPECT_EQ(group.people_state, PartState::ready);
            EXPECT_EQ(group.talk_state, PartState::ready);
        }
        for (int p = 0; p < small_map_place_count; ++p) {
            const TownPlace& place = towns->places[p];
            // Stops on a difference in the number of maps, since the loop indexes both lists. The
            // people get the same guard below.
            ASSERT_EQ(place.maps.size(), pc.places[p].maps.size()) << p;
            for (std::size_t i = 0; i < place.maps.size(); ++i)
                EXPECT_TRUE(std::equal(std::begin(place.maps[i].tiles), std::end(place.maps[i].tiles),
                                       std::begin(pc.places[p].maps[i].tiles)));
            ASSERT_EQ(place.people.size(), pc.places[p].people.size()) << p;
            // People are compared by the name in their script only, which shows they come in the
            // same order from each port.
            for (std::size_t i = 0; i < place.people.size(); ++i)
                EXPECT_EQ(place.people[i].script.name, pc.places[p].people[i].script.name);
            EXPECT_EQ(place.signs.size(), pc.places[p].signs.size());
        }
    }
}

// The lines of the script at an offset of a .TLK, raw: as many as there are
// before the next script or the end of the file.
std::vector<Bytes> raw_lines(const Bytes& file, std::size_t offset, std::size_t end)
{
    // Starts with one open line, and each zero byte closes it and opens another. The bytes A 0 B 0
    // give A, B and an empty line, which the pop at the end removes. Bytes after the last zero are
    // dropped the same way, as an unfinished line.
    std::vector<Bytes> lines(1);
    for (std::size_t at = offset; at < end; ++at)
        if (file[at] == 0)
            lines.emplace_back();
        else
            lines.back().push_back(file[at]);
    lines.pop_back();
    return lines;
}

// Every script of a .TLK as raw lines, the scripts in the file's order.
std::vector<std::vector<Bytes>> raw_scripts(const Bytes& file)
{
    // Low byte first: bytes 2 and 1 make 2 | 1 << 8, which is 258. The shift binds tighter than
    // the or. The file must hold at least these two bytes and the table they announce.
    const std::size_t count = file[0] | file[1] << 8;
    std::vector<std::size_t> offsets;
    // Entries are four bytes long from byte 2 on, and the offset is the second half of each: bytes
    // 4 and 5 for entry 0, bytes 8 and 9 for entry 1. The first half is not needed here.
    for (std::size_t i = 0; i < count; ++i)
        offsets.push_back(file[4 + 4 * i] | file[5 + 4 * i] << 8);
    // A script ends where the next one in the file begins, so the offsets must be in rising order
    // first. Offsets 30 and 10 give the ranges 10 to 30 and 30 to the end of the file.
    std::sort(offsets.begin(), offsets.end());
    std::vector<std::vector<Bytes>> scripts;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        scripts.push_back(raw_lines(file, offsets[i], i + 1 < offsets.size() ? offsets[i + 1] : file.size()));
    return scripts;
}

// Both bounds are included. The bytes are unsigned, so values from 0x80 up compare as written.
bool has_byte_in(const Bytes& line, int first, int last)
{
    return std::any_of(line.begin(), line.end(), [&](unsigned char b) { return b >= first && b <= last; });
}

// A short line that goes on past the byte that ends it.
bool goes_on_past(const Bytes& line, bool (*ends)(unsigned char))
{
    // False both when no byte ends the line and when the ending byte is the last one. With 0xA2 as
    // the end, "hi" 0xA2 is false and "hi" 0xA2 "x" is true. Lambdas without captures convert to
    // the plain function pointer taken here.
    const auto end = std::find_if(line.begin(), line.end(), ends);
    return end != line.end() && end + 1 != line.end();
}

TEST(SampleTowns, ScriptsUseWordsQuotesCommandsAndEmptyWordsLater)
{
    const World& world = pc_world();
    int worded_names = 0;
    int quote_ends = 0;
    int command_ends = 0;
    int empty_words_later = 0;
    for (const char* stem : {"TOWNE", "DWELLING", "CASTLE", "KEEP"}) {
        const Bytes file = read_file(sample_folder().file(std::string(stem) + ".TLK"));
        for (const std::vector<Bytes>& lines : raw_scripts(file)) {
            ASSERT_GE(lines.size(), 5u) << stem;
            worded_names += has_byte_in(lines[0], 0x01, 0x80);
            quote_ends += goes_on_past(lines[1], [](unsigned char b) { return b == 0xA2; });
            // Counts 0x81 to 0x9F and 0xFB to 0xFF as commands. The range between, 0xA0 to 0xFA,
            // is not one, so the quote byte 0xA2 is never taken for a command.
            command_ends += goes_on_past(lines[1], [](unsigned char b) {
                return b >= 0x81 && (b < 0xA0 || b > 0xFA);
            });
            // The byte itself is the index into common_words. The range test comes first in the
            // condition, so a byte above 0x80 never reaches the lookup.
            for (std::size_t i = 4; i < lines.size(); ++i)
                for (unsigned char b : lines[i])
                    empty_words_later += b >= 1 && b <= 0x80 && world.overlay.common_words[b].empty();
        }
    }
    EXPECT_GT(worded_names, 0);
    EXPECT_GT(quote_ends, 0);
    EXPECT_GT(command_ends, 0);
    EXPECT_GT(empty_words_later, 0);
}

TEST(SampleTowns, PeopleTakeEveryRoleKindAndAScriptEach)
{
    const Towns& towns = pc_towns();
    std::set<TalkRole> roles;
    std::set<FigureClass> classes;
    std::set<int> groups_with_people;
    std::set<int> night_tiles;
    int crossing_levels = 0;
    int in_basements = 0;
    int empty_places = 0;
    int odd_days = 0;
    int empty_jobs = 0;
    int talking_things = 0;
    for (int p = 0; p < small_map_place_count; ++p) {
        const TownPlace& place = towns.places[p];
        empty_places += place.people.empty();
        for (const TownPerson& person : place.people) {
            const Resident& resident = person.resident;
            SCOPED_TRACE(std::to_string(p) + " slot " + std::to_string(resident.slot));
            groups_with_people.insert(p / places_per_group);
            roles.insert(resident.role);
            classes.insert(resident.figure);
            odd_days += !resident.day.regular;
            std::set<int> levels;
            for (const DayPart& part : resident.day.parts)
                levels.insert(part.level);
            // The set holds each level of the day once, so more than one means the person changes
            // level.
            crossing_levels += levels.size() > 1;
            // A set is sorted, so its first element is the lowest level. The day must have at
            // least one part for this; schedule_day gives one even when no hour of the schedule
            // ever comes.
            in_basements += *levels.begin() < 0;
            EXPECT_EQ(person.has_script, resident.role == TalkRole::script);
            if (person.has_script) {
                EXPECT_FALSE(person.script.name.empty());
                EXPECT_FALSE(person.script.description.empty());
                empty_jobs += person.script.job.empty();
                talking_things += resident.figure != FigureClass::person;
            }
            // Place 0 of the schedule is taken as where the person spends the night.
            const SchedulePlace& bed = resident.places[0];
            // Maps are stored from the lowest level up, so the level is turned into an index: with
            // lowest_level -1, level 0 is map 1.
            const SmallMapLevel& level =
                place.maps[static_cast<std::size_t>(bed.level - place.levels.lowest_level)];
            if (resident.figure == FigureClass::person)
                night_tiles.insert(small_map_tile(level, bed.x, bed.y));
        }
    }
    // The roles are reached through talk_role, so each of these dialogue numbers must have someone
    // in the sample with the role it stands for.
    for (int dialogue : {1, 129, 130, 131, 132, 133, 134, 135, 136, 255})
        EXPECT_EQ(roles.count(talk_role(dialogue)), 1u) << dialogue;
    EXPECT_EQ(roles.count(TalkRole::silent), 1u);
    EXPECT_EQ(classes.size(), 3u);
    EXPECT_EQ(groups_with_people.size(), 4u);
    EXPECT_GT(crossing_levels, 0);
    EXPECT_GT(in_basements, 0);
    EXPECT_GT(empty_places, 0);
    EXPECT_GT(odd_days, 0);
    EXPECT_EQ(empty_jobs, 1);
    EXPECT_EQ(talking_things, 3);  // a rat, a horse and a daemon
    // The tiles at the beds of persons alone are gathered, not those of animals or things, and
    // must all be the same.
    EXPECT_EQ(night_tiles.size(), 1u);  // everybody sleeps in a bed
}

// Everything the scripts of the sample say, taken apart: what kinds of
// item, fault and label they hold, and how their labels are reached.
struct ScriptCensus {
    std::set<TalkItemKind> items;
    std::set<int> given;        // item bytes of 0x86
    std::set<int> karma_tests;  // values of 0xFE
    std::set<int> unknown;      // bytes the coding leaves undefined
    std::set<TalkGroupFault> faults;
    std::set<std::string> keywords;
    std::set<TalkItemKind> reaching;  // the kinds of item that lead to a label
    int questions = 0;
    int statements = 0;
    int unreachable_replies = 0;
    int label_gaps = 0;  // scripts whose labels skip a number
    int empty_greetings = 0;
    int empty_jobs = 0;
    int fixed_commands[talk_fixed_lines] = {};

    // Called for fixed lines, label texts, replies and group answers alike, so the sets cover
    // items wherever they stand in a script.
    void line(const TalkLine& line)
    {
        for (const TalkItem& item : line.items) {
            items.insert(item.kind);
            if (item.kind == TalkItemKind::gives_item)
                given.insert(item.number);
            if (item.kind == TalkItemKind::karma_test)
                karma_tests.insert(item.karma);
            if (item.kind == TalkItemKind::unknown)
                unknown.insert(item.number);
            const bool leads = item.kind == TalkItemKind::jump ||
                               item.kind == TalkItemKind::if_knows_name ||
                               item.kind == TalkItemKind::karma_test;
            // An item with number 0 is not counted as leading to a label.
            if (leads && item.number != 0)
                reaching.insert(item.kind);
        }
    }

    // Used both for a script's own groups and for those under its labels, so their faults and
    // keywords land in the same sets.
    void groups(const std::vector<TalkGroup>& groups)
    {
        for (const TalkGroup& group : groups) {
            faults.insert(group.fault);
            keywords.insert(group.keywords.begin(), group.keywords.end());
            line(group.answer);
        }
    }

    void script(const TalkScript& script)
    {
        for (int i = 0; i < talk_fixed_lines; ++i) {
            line(script.fixed[i]);
            // Counts items other than text separately for each fixed line, so the test can ask for
            // a command in every one of them.
            for (const TalkItem& item : script.fixed[i].items)
                fixed_commands[i] += item.kind != TalkItemKind::text;
        }
        empty_greetings += script.greeting.empty();
        // Judged by the words spoken_words returns, not by whether the line holds items.
        empty_jobs += spoken_words(fixed_line(script, TalkFixed::job)).empty();
        groups(script.groups);
        // Labels should run 1, 2, 3 and on. With 1, 2, 4 the gap is seen at 4 and the count goes
        // on from 5. The flag stays set, so a script adds at most one to label_gaps however many
        // numbers it skips.
        int expected = 1;
        bool gap = false;
        for (const TalkLabel& label : script.labels) {
            gap = gap || label.number != expected;
            expected = label.number + 1;
            line(label.text);
            line(label.reply);
            groups(label.groups);
            questions += label.kind == TalkLabelKind::question;
            statements += label.kind == TalkLabelKind::statement;
            unreachable_replies += label.reply_unreachable;
        }
        label_gaps += gap;
    }
};

TEST(SampleTowns, ScriptsHoldEveryRuleOfTheNotes)
{
    const Towns& towns = pc_towns();
    ScriptCensus census;
    int unended = 0;
    for (int g = 0; g < small_map_groups; ++g) {
        const std::string stem = small_map_file_stem(static_cast<PlaceGroup>(g));
        const Bytes file = read_file(sample_folder().file(stem + ".TLK"));
        for (const TalkScript& script : towns.groups[g].talk.scripts) {
            census.script(script);
            unended += file.at(static_cast<std::size_t>(script.offset + script.extent - 4)) != 0;
        }
    }
    // Walks the enumerators by value, which needs unknown to stay the last one; a kind added after
    // it would not be checked. The fault loop below depends on cut_by_or in the same way.
    for (int kind = 0; kind <= static_cast<int>(TalkItemKind::unknown); ++kind)
        EXPECT_EQ(census.items.count(static_cast<TalkItemKind>(kind)), 1u) << kind;
    for (int fault = 0; fault <= static_cast<int>(TalkGroupFault::cut_by_or); ++fault) {
        const TalkGroupFault kind = static_cast<TalkGroupFault>(fault);
        // no_answer is the one fault the sample must not contain; the others must each occur.
        EXPECT_EQ(census.faults.count(kind), kind == TalkGroupFault::no_answer ? 0u : 1u) << fault;
    }
    const std::set<int> empty_codes = {0x08, 0x1C, 0x32, 0x41, 0x43, 0x46, 0x48, 0x49, 0x4A, 0x4B};
    // An exact match: the items given are these ten codes and no others. The karma tests use the
    // same ten and one value more.
    EXPECT_EQ(census.given, empty_codes);
    EXPECT_EQ(census.karma_tests.size(), 11u);  // the ten, and one other
    // std::includes needs both ranges sorted, which sets are.
    EXPECT_TRUE(std::includes(census.karma_tests.begin(), census.karma_tests.end(),
                              empty_codes.begin(), empty_codes.end()));
    EXPECT_EQ(census.unknown, (std::set<int>{0x9B, 0x9C, 0x9D, 0x9E, 0xFB, 0xFC, 0xFD}));
    // Three is all that line() can put in: jump, if_knows_name and karma_test. Each must lead to a
    // label somewhere.
    EXPECT_EQ(census.reaching.size(), 3u);
    EXPECT_GT(census.questions, 0);
    EXPECT_GT(census.statements, 0);
    EXPECT_EQ(census.unreachable_replies, 1);
    EXPECT_GT(census.label_gaps, 0);
    EXPECT_GT(census.empty_greetings, 0);
    EXPECT_GT(census.empty_jobs, 0);
    for (int count : census.fixed_commands)
        EXPECT_GT(count, 0);
    EXPECT_GT(unended, 0);
    // Keywords are compared as stored, capitals included, so "shar" and "Shards" are separate
    // entries.
    for (const char* keyword : {"y", "an ylem", "shar", "Shards", "3rd"})
        EXPECT_EQ(census.keywords.count(keyword), 1u) << keyword;
    // Two prisoners of Lord British's castle share one script.
    int prisoners = 0;
    for (const TownPerson& person : towns.places[16].people)
        prisoners += person.has_script && person.resident.dialogue == 2;
    EXPECT_EQ(prisoners, 2);
}

// How a stair lands: at the same cell of one level, aside, on both levels
// or nowhere.
enum class StairLanding { same_cell, aside, both, none };

// The landing count is looked at first, since landings[0] means nothing when there is none. After
// that only x decides: a stair at x 5 landing at x 5 is same_cell, at x 6 aside.
StairLanding stair_landing(const Passage& stair)
{
    if (stair.landing_count == 0)
        return StairLanding::none;
    if (stair.landing_count == 2)
        return StairLanding::both;
    return stair.landings[0].x == stair.x ? StairLanding::same_cell : StairLanding::aside;
}

TEST(SampleTowns, LevelsJoinByLaddersAndStairsAndOneLadderTopIsAGrate)
{
    const Towns& towns = pc_towns();
    int joined_ladders = 0;
    int other_tops = 0;
    // Indexing the map creates a missing entry as 0, so the checks at the end also work for a
    // landing that never occurred.
    std::map<StairLanding, int> stairs;
    for (const TownPlace& place : towns.places)
        for (const SmallMapLevel& level : place.maps)
            for (const Passage& passage : level.passages) {
                if (passage.kind == PassageKind::stair) {
                    ++stairs[stair_landing(passage)];
                    if (place.place == 24) {
                        EXPECT_EQ(stair_landing(passage), StairLanding::aside);
                    }
                    continue;
                }
                // From here on the passages are ladders. Each must have exactly one landing before
                // landings[0] is read.
                ASSERT_EQ(passage.landing_count, 1) << place.place;
                const int far_tile = passage.landings[0].tile;
                // A ladder up should arrive at tile 201 and one down at 200, so the two ends match
                // each other.
                const int other_end =
                    passage.kind == PassageKind::ladder_up ? 201 : 200;
                joined_ladders += far_tile == other_end;
                other_tops += far_tile != other_end;
                // Only a ladder going up may arrive at some other tile. With other_tops at exactly
                // 1, that is the single grate.
                EXPECT_TRUE(passage.kind == PassageKind::ladder_up || far_tile == other_end);
            }
    EXPECT_GT(joined_ladders, 0);
    EXPECT_EQ(other_tops, 1);
    EXPECT_EQ(stairs[StairLanding::aside], 8);  // Ararat's
    EXPECT_EQ(stairs[StairLanding::both], 1);
    EXPECT_EQ(stairs[StairLanding::none], 1);
    EXPECT_GT(stairs[StairLanding::same_cell], 0);
}

TEST(SampleTowns, DaysWrapPastMidnightRepeatHoursAndBeginInTheDaytime)
{
    const Towns& towns = pc_towns();
    int wrapping = 0;
    int repeated = 0;
    int out_of_order = 0;
    int daytime_first = 0;
    for (const TownPlace& place : towns.places)
        for (const TownPerson& person : place.people) {
            const ScheduleDay& day = person.resident.day;
            std::set<int> hours(std::begin(day.hours), std::end(day.hours));
            // Equal hours collapse in the set: 21, 9, 9, 18 leaves three and counts as repeated.
            repeated += hours.size() < 4;
            // Hours passed since the first entry, with 24 added so that the remainder can't be
            // negative. For 21, 7, 12, 18 the later entries give 10, 15, 21, in order; for 22, 6,
            // 18, 12 they give 8, 20, 14, so the last is out of order.
            auto after_first = [&day](int k) { return (day.hours[k] - day.hours[0] + 24) % 24; };
            // Starts at 2 because the first entry is 0 hours after itself and nothing can come
            // before it.
            for (int k = 2; k < 4; ++k)
                out_of_order += after_first(k) < after_first(k - 1);
            // The last part wraps when it ends at an earlier hour than it starts, as 21 to 7 does.
            // The size test must come first, since back() needs a part to read.
            wrapping += day.parts.size() > 1 && day.parts.back().to_hour < day.parts.back().from_hour;
            // Counts first entries from 5:00 up to but not including 18:00, and only for people
            // who move during the day.
            daytime_first += day.hours[0] >= 5 && day.hours[0] < 18 && day.parts.size() > 1;
        }
    EXPECT_GT(wrapping, 0);
    EXPECT_GT(repeated, 0);
    EXPECT_GT(out_of_order, 0);
    EXPECT_GT(daytime_first, 0);
}

TEST(SampleTowns, SignsStandOnLevelsTheirPlacesHave)
{
    const Towns& towns = pc_towns();
    int runes = 0;
    int plain = 0;
    int in_overlay = 0;
    for (const TownPlace& place : towns.places)
        for (const PlaceSign& sign : place.signs) {
            EXPECT_GE(sign.level, place.levels.lowest_level) << place.place;
            // Levels run from lowest_level up to but not including lowest_level + map_count: three
            // maps from -1 allow -1, 0 and 1.
            EXPECT_LT(sign.level, place.levels.lowest_level + place.levels.map_count) << place.place;
            runes += sign.text.runes;
            // A sign with a blank half is counted neither as runes nor as plain unless it is
            // marked as runes.
            plain += !sign.text.runes && !sign.text.blank_half;
            in_overlay += sign.in_overlay;
        }
    EXPECT_GT(runes, 1);
    EXPECT_GT(plain, 1);
    // Exactly one sign may be marked as coming from the overlay, so it is neither lost nor added
    // to a second place.
    EXPECT_EQ(in_overlay, 1);
}

}  // namespace
