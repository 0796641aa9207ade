/*
 * Checks the dungeon tables, the file offsets, the picture names, the sheet layout and the two
 * decoders, one for map bytes and one for room records. Expected values stand in constant arrays,
 * and loops compare them with what read_map_cell, map_cell_phrase and read_room_record return.
 * Room tests build a file in memory with make_room_file, fill one record through the set_ helpers,
 * then decode it. Two numberings run through the code: eight map dungeons, and seven room dungeons
 * that skip Despise. The tests share constants alone, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/catalogue.h"
#include "dungeon/dungeons.h"
#include "dungeon/map_cell.h"
#include "dungeon/room_record.h"
#include "dungeon/sheet_layout.h"
#include "fixtures/room_builder.h"

namespace {

// Map dungeon numbers, in the order of dungeon_cases and of the dungeons table, which the tests
// index with them. They are not room dungeon numbers: from Destard on, the room number is one
// less.
constexpr int deceit = 0;
constexpr int despise = 1;
constexpr int destard = 2;
constexpr int wrong = 3;
constexpr int covetous = 4;
constexpr int shame = 5;
constexpr int hythloth = 6;
constexpr int doom = 7;

// One line per dungeon, from the notes.
struct DungeonCase {
    const char* name;
    // Number used for room records and the room catalogue, or no_room_dungeon where the dungeon
    // has no rooms.
    int room_dungeon;
    int tile_for_192;
    int tile_for_255;
    Scenery scenery;
    // Names in the order the lower nibble of a wall byte counts them, starting from 1. Empty where
    // the dungeon has none.
    std::vector<std::string> chamber_names;
};

const DungeonCase dungeon_cases[map_dungeons] = {
    {"Deceit", 0, 256, 255, Scenery::skeleton, {"BOTTOMLESS PIT"}},
    {"Despise", no_room_dungeon, 192, 255, Scenery::stalactite, {"THE MAZE OF LOST SOULS"}},
    {"Destard", 1, 192, 255, Scenery::stalactite, {}},
    {"Wrong", 2, 256, 255, Scenery::skeleton, {"THE PRISON WRONG"}},
    {"Covetous", 3, 256, 255, Scenery::skeleton,
     {"THE CRYPT", "UPPER CRYPTS", "LOWER CRYPTS", "DEBTORS ALLY"}},
    {"Shame", 4, 257, 255, Scenery::caved_in_passage, {"DEEP", "DEEPER", "DEEPEST"}},
    {"Hythloth", 5, 257, 255, Scenery::caved_in_passage, {"MOTHER LODE MAZE"}},
    {"Doom", 6, 192, 271, Scenery::stalactite, {}},
};

TEST(Dungeons, TableFollowsTheNotes)
{
    for (int d = 0; d < map_dungeons; ++d) {
        const DungeonCase& expected = dungeon_cases[d];
        const Dungeon& dungeon = dungeons[d];
        SCOPED_TRACE(expected.name);
        EXPECT_STREQ(dungeon.name, expected.name);
        EXPECT_EQ(dungeon.room_dungeon, expected.room_dungeon);
        EXPECT_EQ(dungeon.tile_for_192, expected.tile_for_192);
        EXPECT_EQ(dungeon.tile_for_255, expected.tile_for_255);
        EXPECT_EQ(dungeon.scenery, expected.scenery);
        // Must stop the test on a mismatch: the loop below runs to the table's own count, and a
        // larger count would index past the end of the expected vector.
        ASSERT_EQ(dungeon.chamber_name_count, static_cast<int>(expected.chamber_names.size()));
        for (int n = 0; n < dungeon.chamber_name_count; ++n)
            EXPECT_EQ(dungeon.chamber_names[n], expected.chamber_names[n]);
    }
}

TEST(Dungeons, ConvertsBetweenMapAndRoomDungeonsBothWays)
{
    // Despise takes no room number, so the later dungeons move down by one: Destard is map dungeon
    // 2 but room dungeon 1, and Doom is 7 but 6.
    const int expected_room[map_dungeons] = {0, no_room_dungeon, 1, 2, 3, 4, 5, 6};
    for (int d = 0; d < map_dungeons; ++d) {
        EXPECT_EQ(room_dungeon_of(d), expected_room[d]) << d;
        // The way back exists just for dungeons with rooms, so no_room_dungeon must not be passed
        // to map_dungeon_of.
        if (expected_room[d] != no_room_dungeon) {
            EXPECT_EQ(map_dungeon_of(expected_room[d]), d) << d;
        }
    }
}

TEST(Dungeons, PlacesLevelsAndRoomsInTheirFiles)
{
    // A level takes 64 bytes and a dungeon 8 levels, so 8 * 8 * 64 = 4096. Rooms take 7 * 16
    // records of 352 bytes, which gives 39424.
    EXPECT_EQ(map_file_bytes, 4096);
    EXPECT_EQ(room_file_bytes, 39424);
    EXPECT_EQ(level_offset(deceit, 0), 0);
    EXPECT_EQ(level_offset(deceit, 1), 64);
    EXPECT_EQ(level_offset(despise, 0), 512);
    EXPECT_EQ(level_offset(doom, 7), 4096 - 64);
    std::vector<std::uint8_t> map(map_file_bytes);
    // Shame is map dungeon 5, so its levels start at 5 * 512 = 2560, and level index 3 adds 192.
    // The result points into the caller's buffer, so it is valid just as long as that buffer.
    EXPECT_EQ(level_cells_of(map.data(), shame, 3), map.data() + 2560 + 3 * 64);
    // Rooms count from 1 here while room dungeons count from 0: dungeon 6, room 16 gives 6 * 16 +
    // 15 = 111, the last of 112 records.
    EXPECT_EQ(room_record_index(0, 1), 0);
    EXPECT_EQ(room_record_index(6, 16), 111);
    EXPECT_EQ(room_record_offset(2, 5), (32 + 4) * 352);
}

TEST(Dungeons, NamesPicturesAsThePrograms)
{
    char name[picture_name_bytes];
    // The level argument counts from 0 but the name counts from 1, so level 0 becomes L1 and level
    // 7 becomes L8.
    make_level_picture_name(name, deceit, 0);
    EXPECT_STREQ(name, "u5.Deceit.L1.bmp");
    make_level_picture_name(name, doom, 7);
    EXPECT_STREQ(name, "u5.Doom.L8.bmp");
    const RoomEntry* stage = nullptr;
    // There is no break, so the last matching entry wins. The name expected below needs that entry
    // to be stage 4, which ties this test to the order of the catalogue.
    for (const RoomEntry& entry : room_catalogue)
        if (entry.dungeon == 0 && entry.room == 4 && entry.suffix != nullptr)
            stage = &entry;
    ASSERT_NE(stage, nullptr);
    make_room_picture_name(name, stage, EntryDirection::west, true);
    EXPECT_STREQ(name, "u5.Deceit.R04.West.Trick-4.bmp");
    // Catalogue entries can be reached by record index: room dungeon 1, room 12 is 16 + 11 = 27.
    // The name says Destard, map dungeon 2, so the room number has been converted on the way.
    // Direction none and a false last argument leave out both optional parts of the name.
    make_room_picture_name(name, &room_catalogue[room_record_index(1, 12)], EntryDirection::none,
                           false);
    EXPECT_STREQ(name, "u5.Destard.R12.bmp");
}

TEST(Dungeons, TrickStagesAreNumberedByTheirSuffix)
{
    int stages = 0;
    for (const RoomEntry& entry : room_catalogue) {
        if (entry.suffix == nullptr) {
            EXPECT_EQ(trick_stage_number(&entry), 0);
            continue;
        }
        ++stages;
        // Skips the leading dash; read whole, "-12" would parse as minus 12 instead of 12.
        EXPECT_EQ(trick_stage_number(&entry), std::stoi(entry.suffix + 1)) << entry.suffix;
    }
    // The catalogue holds one entry without a suffix per room record, and the remaining entries
    // are trick stages. Adding a stage keeps this true, but one inserted before index 130 moves
    // the entry checked below.
    EXPECT_EQ(stages, room_catalogue_size - room_records);
    EXPECT_EQ(trick_stage_number(&room_catalogue[130]), 12);  // "-12"
}

TEST(SheetLayout, BothSheetsAreSixteenTilesWide)
{
    EXPECT_EQ(level_sheet_tiles, 272);
    EXPECT_EQ(game_tile_count, 512);
    // Integer division gives the row of a tile, so this holds the Doom replacement tile to the
    // last row of the level sheet.
    EXPECT_EQ(level_tile_doom_255 / sheet_tile_columns, level_sheet_tile_rows - 1);
    // First tile of the last party figure, since the figures follow one another in steps of
    // tiles_per_figure.
    EXPECT_EQ(first_party_tile + (party_figures - 1) * tiles_per_figure, 332);
    EXPECT_EQ(last_item_tile + 1, first_figure_tile);
}

// The kind of every upper nibble, with a byte of each.
struct KindCase {
    int byte;
    CellKind kind;
    const char* phrase;
};

const KindCase kind_cases[] = {
    {0x00, CellKind::passage, "passage"},
    {0x10, CellKind::ladder_up, "ladder up"},
    {0x20, CellKind::ladder_down, "ladder down"},
    {0x30, CellKind::ladder_up_down, "ladder up and down"},
    {0x43, CellKind::chest, "chest"},
    {0x51, CellKind::fountain, "fountain: heals"},
    {0x60, CellKind::trap, "open pit"},
    {0x70, CellKind::open_chest, "open chest"},
    {0x80, CellKind::magic_field, "sleep field"},
    {0x9F, CellKind::unused, "unused"},
    {0xA0, CellKind::cleared_room, "cleared room"},
    {0xB0, CellKind::wall, "wall"},
    {0xC0, CellKind::scenery_wall, "scenery: a caved-in passage"},
    {0xD0, CellKind::secret_door, "secret door"},
    {0xE0, CellKind::door, "door"},
    {0xF0, CellKind::room_entrance, "combat room entrance"},
};

TEST(MapCell, EveryUpperNibbleHasItsKind)
{
    for (const KindCase& c : kind_cases) {
        // The dungeon matters for the scenery phrase: 0xC0 reads as a caved-in passage in Shame
        // but as a skeleton in Deceit.
        const MapCell cell = read_map_cell(c.byte, shame);
        EXPECT_EQ(cell.kind, c.kind) << c.byte;
        EXPECT_EQ(cell.byte, c.byte);
        EXPECT_EQ(map_cell_phrase(cell), c.phrase) << c.byte;
    }
}

// The lower nibble of the kinds whose variants it picks.
struct VariantCase {
    int byte;
    const char* phrase;
    // True also when just the ceiling hole is hidden and the thing in the cell is in plain view,
    // as with 0x68, an open pit under a hole.
    bool hidden;
    bool ceiling_hole;
};

// Bit 0x08 means a ceiling hole for upper nibbles 0 to 3 and 6, and is taken off before the
// variant is read: 0x6A is 8 + 2, a bomb under a hole. Elsewhere it stays part of the variant, so
// 0x58 is a fountain that tastes bad, not one that cures poison, and 0x88 is an unknown field, not
// a sleep field.
const VariantCase variant_cases[] = {
    {0x00, "passage", false, false},
    {0x08, "passage, hole in the ceiling", true, true},
    {0x0F, "passage, hole in the ceiling", true, true},
    {0x07, "passage", false, false},
    {0x18, "ladder up, hole in the ceiling", true, true},
    {0x28, "ladder down, hole in the ceiling", true, true},
    {0x3A, "ladder up and down, hole in the ceiling", true, true},
    {0x48, "chest", false, false},
    {0x50, "fountain: cures poison", false, false},
    {0x51, "fountain: heals", false, false},
    {0x52, "fountain: poisons", false, false},
    {0x53, "fountain: tastes bad", false, false},
    {0x58, "fountain: tastes bad", false, false},
    {0x60, "open pit", false, false},
    {0x61, "hidden pit trap", true, false},
    {0x62, "bomb trap", true, false},
    {0x63, "unknown trap", false, false},
    {0x68, "open pit, hole in the ceiling", true, true},
    {0x69, "hidden pit trap, hole in the ceiling", true, true},
    {0x6A, "bomb trap, hole in the ceiling", true, true},
    {0x80, "sleep field", false, false},
    {0x81, "poison field", false, false},
    {0x82, "fire field", false, false},
    {0x83, "electric field", false, false},
    {0x84, "unknown field", false, false},
    {0x88, "unknown field", false, false},
    {0xB8, "wall", false, false},
    {0xDF, "secret door", true, false},
    {0xE8, "door", false, false},
};

TEST(MapCell, LowerNibblePicksTheVariantAndTheCeilingHole)
{
    for (const VariantCase& c : variant_cases) {
        const MapCell cell = read_map_cell(c.byte, deceit);
        EXPECT_EQ(map_cell_phrase(cell), c.phrase) << std::hex << c.byte;
        EXPECT_EQ(cell.hidden, c.hidden) << std::hex << c.byte;
        EXPECT_EQ(cell.ceiling_hole, c.ceiling_hole) << std::hex << c.byte;
    }
}

TEST(MapCell, VariantFieldsNameTheVariant)
{
    EXPECT_EQ(read_map_cell(0x52, deceit).fountain, FountainKind::poisons);
    EXPECT_EQ(read_map_cell(0x6A, deceit).trap, TrapKind::bomb);
    EXPECT_EQ(read_map_cell(0x61, deceit).trap, TrapKind::hidden_pit);
    EXPECT_EQ(read_map_cell(0x83, deceit).field, FieldKind::electric);
    // Room 0 is a real room, so cells that are not entrances carry -1 instead.
    EXPECT_EQ(read_map_cell(0x00, deceit).room, -1);
    EXPECT_EQ(read_map_cell(0xB1, deceit).room, -1);
}

TEST(MapCell, EntrancesLeadIntoRoomsZeroToFifteen)
{
    // Cells number rooms 0 to 15, whereas room_record_index counts them from 1 to 16. The two
    // ranges differ by one and can't be mixed without converting.
    for (int room = 0; room < rooms_per_dungeon; ++room) {
        const MapCell cell = read_map_cell(entrance_byte(room), wrong);
        EXPECT_EQ(cell.kind, CellKind::room_entrance);
        EXPECT_EQ(cell.room, room);
        EXPECT_FALSE(cell.hidden);
    }
    EXPECT_EQ(entrance_byte(0), 0xF0);
    EXPECT_EQ(entrance_byte(15), 0xFF);
}

struct ChamberCase {
    int map_dungeon;
    int byte;
    const char* name;  // null: the wall carries none
};

// Lower nibble n picks the dungeon's name n - 1: 0xB4 in Covetous gives its fourth name. Nibble 0
// and nibbles beyond the count, such as 0xB5 there or 0xB2 in Deceit, leave a plain wall with a
// null name.
const ChamberCase chamber_cases[] = {
    {deceit, 0xB1, "BOTTOMLESS PIT"},
    {deceit, 0xB2, nullptr},
    {despise, 0xB1, "THE MAZE OF LOST SOULS"},
    {destard, 0xB1, nullptr},
    {wrong, 0xB1, "THE PRISON WRONG"},
    {covetous, 0xB1, "THE CRYPT"},
    {covetous, 0xB2, "UPPER CRYPTS"},
    {covetous, 0xB3, "LOWER CRYPTS"},
    {covetous, 0xB4, "DEBTORS ALLY"},
    {covetous, 0xB5, nullptr},
    {shame, 0xB1, "DEEP"},
    {shame, 0xB2, "DEEPER"},
    {shame, 0xB3, "DEEPEST"},
    {shame, 0xBF, nullptr},
    {hythloth, 0xB1, "MOTHER LODE MAZE"},
    {doom, 0xB1, nullptr},
    {covetous, 0xB0, nullptr},
};

TEST(MapCell, InscribedWallsCountThroughTheirDungeonsNames)
{
    for (const ChamberCase& c : chamber_cases) {
        const MapCell cell = read_map_cell(c.byte, c.map_dungeon);
        SCOPED_TRACE(std::string(dungeons[c.map_dungeon].name) + " " + std::to_string(c.byte));
        EXPECT_EQ(cell.kind, CellKind::wall);
        if (c.name == nullptr) {
            EXPECT_EQ(cell.chamber_name, nullptr);
            EXPECT_EQ(map_cell_phrase(cell), "wall");
        } else {
            EXPECT_STREQ(cell.chamber_name, c.name);
            EXPECT_EQ(map_cell_phrase(cell), std::string("wall: ") + c.name);
        }
    }
}

TEST(MapCell, SceneryShowsWhatItsDungeonHas)
{
    const char* const expected[map_dungeons] = {
        "scenery: the skeleton of an adventurer", "scenery: a dripping stalactite",
        "scenery: a dripping stalactite",         "scenery: the skeleton of an adventurer",
        "scenery: the skeleton of an adventurer", "scenery: a caved-in passage",
        "scenery: a caved-in passage",            "scenery: a dripping stalactite",
    };
    for (int d = 0; d < map_dungeons; ++d)
        for (int byte : {0xC0, 0xC7, 0xCF})
            EXPECT_EQ(map_cell_phrase(read_map_cell(byte, d)), expected[d]) << d << " " << byte;
}

TEST(MapCell, OnlyHiddenThingsAreHidden)
{
    int hidden = 0;
    for (int byte = 0; byte < 256; ++byte)
        hidden += read_map_cell(byte, deceit).hidden ? 1 : 0;
    // Holes: 8 per passage and ladder nibble, 8 on traps; hidden pits and
    // bombs without the hole (61, 62); every secret door.
    EXPECT_EQ(hidden, 4 * 8 + 8 + 2 + 16);
}

// What a player takes each hidden thing for, and that nothing else changes.
struct SeenCase {
    int byte;
    // Byte of the cell as the player sees it. It changes when the thing itself is hidden, not when
    // just the hole above it is.
    int seen_byte;
    const char* seen_phrase;
};

// A secret door becomes 0xB0 whatever its lower nibble. Keeping the nibble would turn 0xD1 into
// 0xB1, which in Wrong is an inscribed wall and would give the door away.
const SeenCase seen_cases[] = {
    {0xD0, 0xB0, "wall"},
    {0xDF, 0xB0, "wall"},
    {0x61, 0x00, "passage"},
    {0x62, 0x00, "passage"},
    {0x69, 0x00, "passage"},  // the hole above a hidden pit goes unseen with it
    {0x6A, 0x00, "passage"},
    {0x08, 0x08, "passage"},  // the hole alone goes unseen
    {0x1C, 0x1C, "ladder up"},
    {0x68, 0x68, "open pit"},
    {0x60, 0x60, "open pit"},
    {0xB1, 0xB1, "wall: THE PRISON WRONG"},
    {0xF3, 0xF3, "combat room entrance"},
};

TEST(MapCell, PlayersSeeHiddenThingsAsWhatTheyHideAmong)
{
    for (const SeenCase& c : seen_cases) {
        const MapCell seen = seen_map_cell(read_map_cell(c.byte, wrong), wrong);
        EXPECT_EQ(seen.byte, c.seen_byte) << std::hex << c.byte;
        EXPECT_EQ(map_cell_phrase(seen), c.seen_phrase) << std::hex << c.byte;
        EXPECT_FALSE(seen.hidden) << std::hex << c.byte;
        // For 0x08 the seen byte is still 0x08 and just the flag is cleared. Decoding seen.byte
        // again would bring the hole back, so use the returned cell, not its byte.
        EXPECT_FALSE(seen.ceiling_hole) << std::hex << c.byte;
    }
}

// The notes' names of the kinds, which the level table prints: one per
// variant, the ceiling hole added, the same in every dungeon.
TEST(MapCell, KindNamesFollowTheReadingInEveryDungeon)
{
    EXPECT_EQ(map_byte_kind(0x00), "passage");
    EXPECT_EQ(map_byte_kind(0x3F), "ladder up and down with a ceiling hole");
    EXPECT_EQ(map_byte_kind(0x51), "fountain that heals");
    EXPECT_EQ(map_byte_kind(0x69), "hidden pit trap with a ceiling hole");
    // Without the hole bit this is trap variant 3, which has no name, and the hole isn't mentioned
    // for it either.
    EXPECT_EQ(map_byte_kind(0x6B), "unknown");
    EXPECT_EQ(map_byte_kind(0x7F), "open chest (only during play)");
    EXPECT_EQ(map_byte_kind(0x81), "poison field");
    EXPECT_EQ(map_byte_kind(0x88), "unknown");
    EXPECT_EQ(map_byte_kind(0xB4), "wall with a chamber name");
    for (int dungeon = 0; dungeon < map_dungeons; ++dungeon)
        for (int byte = 0; byte < 256; ++byte) {
            const MapCell cell = read_map_cell(byte, dungeon);
            if (cell.kind == CellKind::wall) {
                // The chamber number is the raw nibble, kept even where the dungeon has no name
                // for it.
                EXPECT_EQ(cell.chamber, byte & 0x0F);
            }
            // The check runs one way. The kind is found from the byte without a dungeon, so 0xB4
            // counts as a wall with a chamber name although Deceit has no fourth name.
            if (cell.chamber_name != nullptr) {
                EXPECT_EQ(map_byte_kind(byte), "wall with a chamber name");
            }
        }
}

// A room record with every kind of unit, triggers and entrances.
struct UnitCase {
    int byte;
    UnitKind kind;
    int tile;
    int monster_kind;
};

// A nonzero byte maps to tile 256 + byte, so 0x01 gives 257 and 0xFF gives 511; zero is an empty
// slot with tile -1. From 0x40 on, four bytes share a monster kind, (byte - 0x40) / 4: 0xEB gives
// 171 / 4 = 42. Random monsters, 0xEC to 0xEF, take kind 43 in the middle of that range, so a test
// for monsters by a single lower bound would include them.
const UnitCase unit_cases[room_unit_slots] = {
    {0x00, UnitKind::empty, -1, -1},
    {0x01, UnitKind::item, 257, -1},
    {0x0F, UnitKind::item, 271, -1},
    {0x1E, UnitKind::corpse, 286, -1},
    {0x1F, UnitKind::corpse, 287, -1},
    {0x3C, UnitKind::doom_marker, 316, -1},
    {0x10, UnitKind::other_item, 272, -1},
    {0x3F, UnitKind::other_item, 319, -1},
    {0x40, UnitKind::monster, 320, 0},
    {0x43, UnitKind::monster, 323, 0},
    {0x44, UnitKind::monster, 324, 1},
    {0xEB, UnitKind::monster, 491, 42},
    {0xEC, UnitKind::random_monster, 492, 43},
    {0xEF, UnitKind::random_monster, 495, 43},
    {0xF0, UnitKind::monster, 496, 44},
    {0xFF, UnitKind::monster, 511, 47},
};

TEST(RoomRecord, ReadsEveryKindOfUnit)
{
    std::vector<std::uint8_t> file = make_room_file();
    std::uint8_t* bytes = room_record(file, 3, 7);
    // x rises while y falls, so swapped coordinates show up in each slot but 5, where both are 5.
    // The remainder keeps them within 0 to 10.
    for (int j = 0; j < room_unit_slots; ++j)
        set_unit(bytes, j, unit_cases[j].byte, {j % 11, 10 - j % 11});
    const RoomRecord record = read_room_record(bytes);
    for (int j = 0; j < room_unit_slots; ++j) {
        const UnitCase& c = unit_cases[j];
        const RoomUnit& unit = record.units[j];
        EXPECT_EQ(unit.byte, c.byte) << j;
        EXPECT_EQ(unit.kind, c.kind) << j;
        EXPECT_EQ(unit.tile, c.tile) << j;
        EXPECT_EQ(unit.monster_kind, c.monster_kind) << j;
        EXPECT_EQ(unit.place.x, j % 11) << j;
        EXPECT_EQ(unit.place.y, 10 - j % 11) << j;
    }
}

TEST(RoomRecord, ReadsTerrainHiddenCellsTriggersAndEntrances)
{
    std::vector<std::uint8_t> file = make_room_file();
    std::uint8_t* bytes = room_record(file, 0, 1);
    fill_terrain(bytes, 1);
    // Helpers take x before y, but the decoded grid is indexed by row first: x 10, y 0 is read
    // back as terrain[0][10].
    set_terrain(bytes, 10, 0, 135);
    set_terrain(bytes, 0, 10, 255);
    // Tile 134 sits just below 135, the lowest tile marked hidden here, and pins that boundary.
    set_terrain(bytes, 5, 6, 134);
    set_trigger(bytes, 2, 77, {3, 4}, {5, 6}, {7, 8});
    // A tile of 0 marks the trigger as absent, though its cells are still decoded. Check present
    // before using them.
    set_trigger(bytes, 7, 0, {1, 1}, {2, 2}, {3, 3});
    set_party_start(bytes, EntryDirection::east,
                    {{{10, 5}, {9, 5}, {10, 4}, {10, 6}, {9, 4}, {9, 6}}});
    set_party_start(bytes, EntryDirection::north,
                    {{{5, 0}, {4, 0}, {6, 0}, {5, 1}, {4, 1}, {6, 1}}});

    const RoomRecord record = read_room_record(bytes);
    EXPECT_EQ(record.terrain[0][10], 135);
    EXPECT_EQ(record.terrain[10][0], 255);
    EXPECT_EQ(record.terrain[6][5], 134);
    int hidden = 0;
    for (const auto& row : record.hidden)
        for (bool cell : row)
            hidden += cell ? 1 : 0;
    // Counts over the whole grid, so that neither the fill tile 1 nor 134 may be marked hidden.
    EXPECT_EQ(hidden, 2);
    EXPECT_TRUE(record.hidden[0][10]);
    EXPECT_TRUE(record.hidden[10][0]);

    for (int k = 0; k < room_trigger_slots; ++k)
        EXPECT_EQ(record.triggers[k].present, k == 2) << k;
    const RoomTrigger& trigger = record.triggers[2];
    EXPECT_EQ(trigger.tile, 77);
    EXPECT_EQ(trigger.plate.x, 3);
    EXPECT_EQ(trigger.plate.y, 4);
    EXPECT_EQ(trigger.changed[0].x, 5);
    EXPECT_EQ(trigger.changed[0].y, 6);
    EXPECT_EQ(trigger.changed[1].x, 7);
    EXPECT_EQ(trigger.changed[1].y, 8);
    EXPECT_EQ(record.triggers[7].plate.x, 1) << "an absent trigger keeps its stored cells";

    // The direction's enum value is the row index, and each row holds six places in stored order.
    // EntryDirection::none has a row of its own, checked below with the directions that were left
    // unset.
    const RoomPlace* east = record.party[static_cast<int>(EntryDirection::east)];
    EXPECT_EQ(east[0].x, 10);
    EXPECT_EQ(east[5].y, 6);
    const RoomPlace* north = record.party[static_cast<int>(EntryDirection::north)];
    EXPECT_EQ(north[3].x, 5);
    EXPECT_EQ(north[3].y, 1);
    for (EntryDirection direction : {EntryDirection::none, EntryDirection::south,
                                     EntryDirection::west})
        for (const RoomPlace& place : record.party[static_cast<int>(direction)]) {
            EXPECT_EQ(place.x, 0);
            EXPECT_EQ(place.y, 0);
        }
}

TEST(RoomRecord, KeepsCoordinatesOutsideTheRoomAsStored)
{
    std::vector<std::uint8_t> file = make_room_file();
    std::uint8_t* bytes = room_record(file, 6, 16);
    set_unit(bytes, 4, 0x50, {11, 255});
    // Coordinates are stored as single unsigned bytes, so -1 comes back as 255 and 300 as 300 -
    // 256 = 44. Nothing is clamped or rejected, which means code that indexes terrain with a
    // decoded place must check its range first.
    set_trigger(bytes, 0, 9, {200, 11}, {-1, 300}, {10, 10});
    const RoomRecord record = read_room_record(bytes);
    EXPECT_EQ(record.units[4].place.x, 11);
    EXPECT_EQ(record.units[4].place.y, 255);
    EXPECT_EQ(record.triggers[0].plate.x, 200);
    EXPECT_EQ(record.triggers[0].changed[0].x, 255);
    EXPECT_EQ(record.triggers[0].changed[0].y, 300 & 0xFF);
}

TEST(RoomRecord, AnyBytesGiveARecord)
{
    std::array<std::uint8_t, combat_room_bytes> bytes;
    for (int fill : {0x00, 0xFF, 0x87})
        for (int seed = 0; seed < 3; ++seed) {
            for (int i = 0; i < combat_room_bytes; ++i)
                bytes[i] = static_cast<std::uint8_t>(fill ^ (i * (seed + 1)));
            const RoomRecord record = read_room_record(bytes.data());
            for (const RoomUnit& unit : record.units) {
                EXPECT_EQ(unit.kind, unit_kind_of(unit.byte));
                EXPECT_GE(unit.monster_kind, -1);
                // The highest byte, 0xFF, gives (255 - 64) / 4 = 47, so 48 is the first kind out
                // of range; -1 stands for units that are not monsters.
                EXPECT_LT(unit.monster_kind, 48);
            }
        }
}

}  // namespace
