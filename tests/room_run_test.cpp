// Whole vaultcell runs in a folder of their own: which pictures come out,
// under which names, what they show, and how a run ends when something fails.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buffer.h"
#include "base/byte_order.h"
#include "bitmap/bitmap.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "fixtures/room_builder.h"
#include "fixtures/room_sample.h"
#include "render/room_style.h"
#include "tests/support/case_name.h"
#include "tests/support/picture_file.h"
#include "tests/support/process.h"
#include "vaultcell/settings.h"

namespace {

// Every run goes through run_in, which starts this program with a temporary folder, so relative
// names in the tests such as "vaultcell.bmp" or "mine.xdf" mean files laid out in that folder.
const std::string vaultcell = VAULTCELL_PATH;

// The position is the dungeon number used all through the tests: a record of the room file belongs
// to dungeon record / 16, so Deceit has records 0 to 15 and Doom 96 to 111. The spelling goes
// straight into the picture names.
const char* const dungeon_names[7] = {"Deceit", "Destard", "Wrong",   "Covetous",
                                      "Shame",  "Hythloth", "Doom"};

using Bytes = std::vector<std::uint8_t>;
using Names = std::set<std::string>;

// Every run is checked for silence on standard error.
ProgramResult run_in(const TempFolder& folder, const std::vector<std::string>& args)
{
    ProgramResult result = run_program(vaultcell, args, folder.path());
    // An EXPECT rather than an ASSERT, because a fatal assertion returns without a value and this
    // function has to hand the result back.
    EXPECT_EQ(result.errors, "");
    return result;
}

// Rooms count from 1 here, while records count from 0. The middle part brings its own leading dot
// and stands between room number and extension: picture_name(0, 4, ".Trick-1") gives
// "u5.Deceit.R04.Trick-1.bmp".
std::string picture_name(int dungeon, int room, const std::string& middle = "")
{
    char name[256];
    // Room numbers take at least two digits, so room 4 reads R04 and the names of one dungeon sort
    // in room order.
    std::snprintf(name, sizeof name, "u5.%s.R%02d%s.bmp", dungeon_names[dungeon], room,
                  middle.c_str());
    return name;
}

// Builds the names for whole dungeons, 16 for each number given: {0, 6} gives 32. As a set it
// compares with a folder listing whatever the order, and a dungeon given twice would add nothing.
Names plain_names(std::initializer_list<int> dungeons)
{
    Names names;
    for (int dungeon : dungeons)
        for (int room = 1; room <= 16; ++room)
            names.insert(picture_name(dungeon, room));
    return names;
}

// The palette of every room picture; a sheet drawn on it comes through the
// conversion with its indices unchanged.
Bytes picture_palette()
{
    // The style is local, so its palette is copied out: 4 bytes for each of the
    // output_palette_entries entries.
    RoomStyle style;
    make_default_room_style(&style);
    return Bytes(style.palette, style.palette + 4 * output_palette_entries);
}

// A sheet is 16 tiles wide, and 32 rows give the 512 tiles of the default. With 4 x 4 tiles that
// makes 64 x 128 pixels. More rows only serve tests that cut the sheet afterwards.
SheetPicture identity_sheet(int tile_width, int tile_height, int tile_rows = 32)
{
    return make_tile_sheet(tile_width, tile_height, tile_rows, sheet_pixel_value,
                           picture_palette());
}

// Cuts the sheet to its first height rows.
SheetPicture cut_rows(SheetPicture sheet, int height)
{
    // The sheet came in by value, so the caller's copy keeps its height. The pixel buffer has to
    // shrink along with the height, or the two would disagree when the sheet is written.
    sheet.height = height;
    // Rows are stored from the top down, so shortening the buffer drops the lowest ones. A pixel
    // takes 3 bytes at 24 bits and 1 otherwise.
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * height *
                        (sheet.bit_count == 24 ? 3 : 1));
    return sheet;
}

void write_sheet(const TempFolder& folder, const std::string& name, const SheetPicture& sheet)
{
    write_file(folder.file(name), sheet_bmp_bytes(sheet));
}

// Rooms whose every terrain cell is known from the record number, for tests that then add just the
// triggers, party positions or units they need.
Bytes sample_rooms_with_terrain_only()
{
    Bytes rooms = make_room_file();
    // 112 records are 7 dungeons of 16 rooms. room_record wants the room counted from 1, so record
    // 39 becomes dungeon 2, room 8.
    for (int record = 0; record < 112; ++record) {
        std::uint8_t* room = room_record(rooms, record / 16, record % 16 + 1);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                set_terrain(room, x, y, sample_terrain(record, x, y));
    }
    return rooms;
}

// An 8-bit picture read back, as every room picture is written.
bool load_picture(const std::string& path, Picture* picture)
{
    *picture = read_picture(path);
    // Other bit counts are refused because the pixel checks below take one byte for one pixel, and
    // an empty pixel buffer counts as a failed read.
    return !picture->pixels.empty() && picture->header.bit_count == 8;
}

// Whether cell (x, y) of the picture holds the sheet's tile pixel for pixel.
testing::AssertionResult cell_shows(const Picture& picture, const SheetPicture& sheet,
                                    int tile_width, int tile_height, int x, int y, int tile)
{
    // The tile size must be the one the picture was drawn with, since all offsets are computed
    // from it and not from the picture.
    for (int r = 0; r < tile_height; ++r)
        for (int c = 0; c < tile_width; ++c) {
            // Offset of the pixel in the picture: with 4 x 4 tiles the picture is 44 wide, so cell
            // (3, 1) starts at 4 * 44 + 12 = 188.
            std::size_t at = static_cast<std::size_t>(y * tile_height + r) * picture.header.width +
                             x * tile_width + c;
            // The sheet holds 16 tiles in a row. Tile 332 is in tile row 20, column 12, so with 4
            // x 4 tiles on a 64 pixel wide sheet it starts at 80 * 64 + 48 = 5168.
            std::size_t from =
                static_cast<std::size_t>((tile / 16) * tile_height + r) * sheet.width +
                (tile % 16) * tile_width + c;
            // Palette indices are compared, not colours, which works because the sheet is drawn on
            // the picture's own palette. The int{} in the message makes the bytes print as numbers
            // instead of characters.
            if (picture.pixels[at] != sheet.pixels[from])
                return testing::AssertionFailure()
                       << "cell (" << x << ", " << y << ") pixel (" << c << ", " << r
                       << ") is " << int{picture.pixels[at]} << ", tile " << tile << " has "
                       << int{sheet.pixels[from]};
        }
    return testing::AssertionSuccess();
}

// Every cell of the picture shows the sample terrain of the record.
testing::AssertionResult shows_room(const Picture& picture, const SheetPicture& sheet,
                                    int tile_width, int tile_height, int record)
{
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) {
            // Stops at the first cell that differs, and the record is added to that cell's message
            // so that a failure names the room as well.
            testing::AssertionResult cell =
                cell_shows(picture, sheet, tile_width, tile_height, x, y,
                           sample_terrain(record, x, y));
            if (!cell)
                return cell << " (record " << record << ")";
        }
    return testing::AssertionSuccess();
}

// With no arguments at all the run takes "vaultcell.bmp" and "DUNGEON.CBT" from its folder and
// draws all 112 rooms without marks, party or stages.
TEST(RoomRun, DefaultRunWritesEveryPlainRoom)
{
    TempFolder folder;
    SheetPicture sheet = identity_sheet(16, 16);
    write_sheet(folder, "vaultcell.bmp", sheet);
    write_file(folder.file("DUNGEON.CBT"), make_sample_room_file());

    ProgramResult result = run_in(folder, {});
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    // Equality of the sets catches a picture too many as well as one missing.
    EXPECT_EQ(pictures_in(folder.path()), plain_names({0, 1, 2, 3, 4, 5, 6}));

    // First, last, and a room that trick mode shows by its stages.
    for (int record : {0, 39, 111}) {
        // These are Deceit room 1, Wrong room 8 and Doom room 16.
        SCOPED_TRACE(record);
        Picture picture;
        // Fatal on failure, because the checks that follow index into the pixels and an unread
        // picture has none.
        ASSERT_TRUE(load_picture(folder.file(picture_name(record / 16, record % 16 + 1)),
                                 &picture));
        // A room is 11 cells each way, so 16 pixel tiles give 11 * 16 = 176.
        EXPECT_EQ(picture.header.width, 176);
        EXPECT_EQ(picture.header.height, 176);
        EXPECT_EQ(picture.palette, picture_palette());
        EXPECT_TRUE(shows_room(picture, sheet, 16, 16, record));
    }
}

// One sheet, one command line and the tile size the run has to arrive at. The sheet is drawn with
// one tile size but may be read with another, so both are kept.
struct TileSizeCase {
    const char* label;
    int sheet_tile_width;    // the sheet's own tiles
    int sheet_tile_height;
    // The test draws 40 tile rows and keeps this many pixel rows, so the height need not be a
    // multiple of the tile height. It must not exceed 40 times sheet_tile_height.
    int sheet_height;        // pixel rows kept
    std::vector<std::string> args;
    int tile_width;          // as the run must take them
    int tile_height;
};

// GoogleTest finds this overload through the argument type and prints the label where it would
// otherwise dump the bytes of the struct.
void PrintTo(const TileSizeCase& c, std::ostream* out)
{
    *out << c.label;
}

class TileSize : public testing::TestWithParam<TileSizeCase> {};

TEST_P(TileSize, PicturesFollowTheTileSize)
{
    const TileSizeCase& c = GetParam();
    TempFolder folder;
    // Forty tile rows instead of 32 leave real pixels beyond the used part for the taller cases:
    // 40 * 18 = 720 rows before the cut to 600.
    SheetPicture sheet =
        cut_rows(identity_sheet(c.sheet_tile_width, c.sheet_tile_height, 40), c.sheet_height);
    write_sheet(folder, "vaultcell.bmp", sheet);
    write_file(folder.file("DUNGEON.CBT"), sample_rooms_with_terrain_only());

    std::vector<std::string> args = c.args;
    // One dungeon is enough here, and it limits the run to 16 pictures.
    args.push_back("--hythloth");
    ProgramResult result = run_in(folder, args);
    EXPECT_EQ(result.output, "");
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(pictures_in(folder.path()), plain_names({5}));

    Picture picture;
    // Room 7 of dungeon 5 is record 5 * 16 + 6 = 86, the number passed to shows_room further down.
    ASSERT_TRUE(load_picture(folder.file(picture_name(5, 7)), &picture));
    EXPECT_EQ(picture.header.width, 11 * c.tile_width);
    EXPECT_EQ(picture.header.height, 11 * c.tile_height);
    // The sheet is read with the expected tile size, not the one it was drawn with. In the 8 x 4
    // case tile 16 is therefore the lower half of the first 8 x 8 tile.
    EXPECT_TRUE(shows_room(picture, sheet, c.tile_width, c.tile_height, 5 * 16 + 6));
}

// Without --shape-size the tile width is the sheet width / 16 and the height is the sheet height /
// 32, rounded down: 600 / 32 gives 18 and leaves 24 rows unused. The same 600 rows with
// "--shape-size 16 16" must give 16, so a given size wins over the derived one.
INSTANTIATE_TEST_SUITE_P(
    RoomRun, TileSize,
    testing::Values(
        TileSizeCase{"derived_square", 16, 16, 512, {}, 16, 16},
        TileSizeCase{"derived_from_whole_height", 16, 18, 600, {}, 16, 18},
        TileSizeCase{"given_on_a_taller_sheet", 16, 16, 600, {"--shape-size", "16", "16"}, 16, 16},
        TileSizeCase{"derived_narrow", 6, 11, 352, {}, 6, 11},
        TileSizeCase{"given_smaller_than_the_sheet", 8, 8, 256, {"--shape-size", "8", "4"}, 8, 4},
        TileSizeCase{"one_pixel", 1, 1, 32, {}, 1, 1}),
    CaseName());

// Triggers only in some rooms, so that trick mode skips the others.
Bytes trick_rooms()
{
    // The room pointers taken below point into this buffer, so it must not be resized while they
    // are in use.
    Bytes rooms = sample_rooms_with_terrain_only();
    std::uint8_t* deceit1 = room_record(rooms, 0, 1);
    std::uint8_t* deceit4 = room_record(rooms, 0, 4);
    std::uint8_t* deceit16 = room_record(rooms, 0, 16);
    std::uint8_t* doom16 = room_record(rooms, 6, 16);
    // The arguments are the slot counted from 0, the tile that appears, the cell of the switch and
    // the two cells that change to the tile.
    set_trigger(deceit1, 0, 90, {1, 1}, {2, 2}, {3, 3});
    // Fills all eight slots, each trigger in a column of its own and with a tile of its own (100
    // to 107), so that a stage picture shows exactly which triggers fired.
    for (int k = 0; k < 8; ++k)
        set_trigger(deceit4, k, 100 + k, {k + 1, 1}, {k + 1, 5}, {k + 1, 9});
    set_trigger(deceit16, 2, 91, {4, 4}, {5, 5}, {6, 6});
    set_trigger(doom16, 7, 92, {7, 7}, {8, 8}, {9, 9});  // only the last slot
    // Six party cells in row 2, columns 3 to 8. No switch or changed cell of the three Deceit
    // rooms lies there, so party figures and triggers do not cover each other.
    std::array<CellPosition, 6> row{{{3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}};
    for (std::uint8_t* room : {deceit1, deceit4, deceit16})
        set_party_start(room, EntryDirection::north, row);
    // Room 4 alone gets a western party as well, which is why the "west" case below expects
    // pictures of that room only.
    set_party_start(deceit4, EntryDirection::west, row);
    return rooms;
}

// The suffix is added to the middle part: ".Trick" and "-1" give "u5.Deceit.R04.Trick-1.bmp". The
// suffixes are written out by the caller because the number of digits differs between rooms.
Names stage_names(int dungeon, int room, const std::string& middle,
                  std::initializer_list<const char*> suffixes)
{
    Names names;
    for (const char* suffix : suffixes)
        names.insert(picture_name(dungeon, room, middle + suffix));
    return names;
}

// The union of the sets. A name present in two parts would count once, so parts are expected to be
// disjoint.
Names joined(std::initializer_list<Names> parts)
{
    Names all;
    for (const Names& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// A command line and the pictures its run leaves.
struct PicturesCase {
    const char* label;
    std::vector<std::string> args;
    // The complete set of pictures, so an empty set means that the run succeeds and writes none.
    Names pictures;
};

void PrintTo(const PicturesCase& c, std::ostream* out)
{
    *out << c.label;
}

class TrickRun : public testing::TestWithParam<PicturesCase> {};

// Only names are checked here; what the stages show is left to EachStageShowsItsOwnActiveTriggers.
TEST_P(TrickRun, WritesTheTriggeredRoomsAndStages)
{
    const PicturesCase& c = GetParam();
    TempFolder folder;
    write_sheet(folder, "vaultcell.bmp", identity_sheet(4, 4));
    write_file(folder.file("DUNGEON.CBT"), trick_rooms());

    ProgramResult result = run_in(folder, c.args);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(pictures_in(folder.path()), c.pictures);
}

// Eighteen pictures: one each for Deceit room 1 and Doom room 16, which have a single stage and so
// no number, four for Deceit room 4 and twelve for Deceit room 16. Numbers take two digits when a
// room has ten stages or more.
const Names all_trick_pictures = joined({
    {picture_name(0, 1, ".Trick"), picture_name(6, 16, ".Trick")},
    stage_names(0, 4, ".Trick", {"-1", "-2", "-3", "-4"}),
    stage_names(0, 16, ".Trick",
                {"-01", "-02", "-03", "-04", "-05", "-06", "-07", "-08", "-09", "-10", "-11", "-12"}),
});

// Mark options without --trick lead to the same pictures as --trick itself. With an entrance
// chosen, a stage keeps the number it has in the full run: room 4 gives only "-1" for west and
// only "-4" for north, and room 16 keeps two digits although six stages remain. Doom room 16 has
// no party and drops out of those runs.
INSTANTIATE_TEST_SUITE_P(
    RoomRun, TrickRun,
    testing::Values(
        PicturesCase{"trick", {"--trick"}, all_trick_pictures},
        PicturesCase{"marks_only", {"--switch-tile-border", "--change-tile-bg"},
                     all_trick_pictures},
        PicturesCase{"one_dungeon", {"--trick", "--doom"}, {picture_name(6, 16, ".Trick")}},
        PicturesCase{"nothing_qualifies", {"--trick", "--covetous", "--shame"}, {}},
        PicturesCase{"west", {"--trick", "--west"}, {picture_name(0, 4, ".West.Trick-1")}},
        PicturesCase{"north",
                     {"--north", "--trick"},
                     joined({{picture_name(0, 1, ".North.Trick"),
                              picture_name(0, 4, ".North.Trick-4")},
                             stage_names(0, 16, ".North.Trick",
                                         {"-01", "-02", "-03", "-04", "-05", "-06"})})}),
    CaseName());

// Uses Deceit room 4 of trick_rooms, whose eight triggers are spread over four stages.
TEST(RoomRun, EachStageShowsItsOwnActiveTriggers)
{
    TempFolder folder;
    SheetPicture sheet = identity_sheet(4, 4);
    write_sheet(folder, "vaultcell.bmp", sheet);
    write_file(folder.file("DUNGEON.CBT"), trick_rooms());
    ASSERT_EQ(run_in(folder, {"--trick", "--deceit"}).status, 0);

    // Deceit room 4: stage k + 1 fires triggers 2k + 1 and 2k + 2, whose
    // first change tiles lie at (2k + 1, 5) and (2k + 2, 5).
    const int record = 3;
    // Every stage is checked against all eight slots, so a stage that kept the changes of an
    // earlier one would fail too.
    for (int stage = 1; stage <= 4; ++stage) {
        SCOPED_TRACE(stage);
        Picture picture;
        ASSERT_TRUE(load_picture(
            folder.file(picture_name(0, 4, ".Trick-" + std::to_string(stage))), &picture));
        for (int k = 0; k < 8; ++k) {
            // Slots go in pairs: stage 2 has k = 2 and k = 3, so tiles 102 and 103 are expected at
            // (3, 5) and (4, 5) and plain terrain in the other six columns.
            bool active = k / 2 == stage - 1;
            int tile = active ? 100 + k : sample_terrain(record, k + 1, 5);
            EXPECT_TRUE(cell_shows(picture, sheet, 4, 4, k + 1, 5, tile)) << "trigger slot " << k;
        }
    }
}

// Colours asked for on the command line, and the palette entries that must show up in the picture
// for them.
struct MarkCase {
    const char* label;
    std::vector<std::string> colour_args;
    // The test compares these with raw pixel values, so they hold only as long as the entries of
    // the default room style keep their order.
    int switch_index;   // of the picture palette
    int change_index;
};

void PrintTo(const MarkCase& c, std::ostream* out)
{
    *out << c.label;
}

class MarkColour : public testing::TestWithParam<MarkCase> {};

// With 4-pixel tiles every pixel of a cell is on its border, so a bordered
// cell is filled with its mark colour.
TEST_P(MarkColour, BordersTakeTheChosenColours)
{
    const MarkCase& c = GetParam();
    TempFolder folder;
    write_sheet(folder, "vaultcell.bmp", identity_sheet(4, 4));
    write_file(folder.file("DUNGEON.CBT"), trick_rooms());
    // Neither option sets a colour and --trick is not given: the border options alone must bring
    // the ".Trick" picture, in default colours unless the case adds its own.
    std::vector<std::string> args = {"--deceit", "--switch-tile-border", "--change-tile-border"};
    args.insert(args.end(), c.colour_args.begin(), c.colour_args.end());
    ProgramResult result = run_in(folder, args);
    EXPECT_EQ(result.output, "");
    ASSERT_EQ(result.status, 0);

    // Deceit room 1: trigger 1 switches at (1, 1) and changes (2, 2) and (3, 3).
    Picture picture;
    ASSERT_TRUE(load_picture(folder.file(picture_name(0, 1, ".Trick")), &picture));
    // True only if all 16 pixels of the cell have the index. The picture is 11 * 4 = 44 pixels
    // wide, so cell (2, 2) starts at 8 * 44 + 8 = 360.
    auto cell_is = [&](int x, int y, int index) {
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col)
                if (picture.pixels[static_cast<std::size_t>(y * 4 + r) * 44 + x * 4 + col] != index)
                    return false;
        return true;
    };
    EXPECT_TRUE(cell_is(1, 1, c.switch_index));
    EXPECT_TRUE(cell_is(2, 2, c.change_index));
    EXPECT_TRUE(cell_is(3, 3, c.change_index));
}

// Between them the cases use both spellings of each colour option, with and without "border". The
// last one asks for greys by value and expects the nearest entries of the palette.
INSTANTIATE_TEST_SUITE_P(
    RoomRun, MarkColour,
    testing::Values(MarkCase{"default_yellow_and_magenta", {}, 35, 185},
                    MarkCase{"red_and_blue",
                             {"--switch-tile-border-color", "255", "0", "0",
                              "--change-tile-color", "0", "0", "255"},
                             5, 180},
                    MarkCase{"nearest_entries",
                             {"--switch-tile-color", "250", "250", "250",
                              "--change-tile-border-color", "90", "90", "90"},
                             215, 223}),
    CaseName());

// The numbers are rooms of Deceit counted from 1. Two of them must be drawn, and each of the other
// three fails one condition for being drawn, so that every condition is tested by itself.
struct DirectionCase {
    const char* option;
    EntryDirection direction;
    const char* middle;
    int drawn_first;    // rooms of Deceit whose entry_directions have the bit
    int drawn_second;
    int lacks_bit;      // party set, but the entrance is not the room's
    int at_origin;      // has the bit, party left at cell (0, 0)
    int other_block;    // has the bit, party set only for another entrance
    // The entrance whose party cells are filled in for other_block; it must differ from direction,
    // or that room would be drawn.
    EntryDirection other_direction;
};

// The pointer is moved past the two dashes, so "--north" prints as "north".
void PrintTo(const DirectionCase& c, std::ostream* out)
{
    *out << c.option + 2;
}

class PartyEntrance : public testing::TestWithParam<DirectionCase> {};

// A room is drawn for an entrance only if its entry bits include the entrance and its party has
// been placed for that same entrance.
TEST_P(PartyEntrance, DrawsRoomsEnteredThatWay)
{
    const DirectionCase& c = GetParam();
    Bytes rooms = sample_rooms_with_terrain_only();
    // One row starts at (3, 0), the other at (0, 7). A single zero coordinate must still count as
    // a placed party; only (0, 0) means that none was set.
    std::array<CellPosition, 6> along_top{{{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}};
    std::array<CellPosition, 6> along_left{{{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}};
    set_party_start(room_record(rooms, 0, c.drawn_first), c.direction, along_top);
    set_party_start(room_record(rooms, 0, c.drawn_second), c.direction, along_left);
    // Here the party is in place and only the entry bit is missing. The room at_origin is the
    // reverse and so gets no call: it has the bit, and its party cells stay as they were.
    set_party_start(room_record(rooms, 0, c.lacks_bit), c.direction, along_top);
    set_party_start(room_record(rooms, 0, c.other_block), c.other_direction, along_top);

    TempFolder folder;
    SheetPicture sheet = identity_sheet(4, 4);
    write_sheet(folder, "vaultcell.bmp", sheet);
    write_file(folder.file("DUNGEON.CBT"), rooms);

    ProgramResult result = run_in(folder, {c.option, "--deceit"});
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    // The extra parentheses keep the comma between the two names from splitting the macro's
    // arguments.
    EXPECT_EQ(pictures_in(folder.path()), (Names{picture_name(0, c.drawn_first, c.middle),
                                          picture_name(0, c.drawn_second, c.middle)}));

    // The default party order 0, 1, 2, ... puts figures 332 and 320 first.
    Picture picture;
    ASSERT_TRUE(load_picture(folder.file(picture_name(0, c.drawn_first, c.middle)), &picture));
    // The party stands in row 0 from column 3 on, so its first two figures are in cells (3, 0) and
    // (4, 0). The cell under the first one must still be terrain, which shows that the figure
    // covers no more than its own cell.
    EXPECT_TRUE(cell_shows(picture, sheet, 4, 4, 3, 0, 332));
    EXPECT_TRUE(cell_shows(picture, sheet, 4, 4, 4, 0, 320));
    EXPECT_TRUE(cell_shows(picture, sheet, 4, 4, 3, 1, sample_terrain(c.drawn_first - 1, 3, 1)));
}

// Entrance bits of Deceit's rooms 1 to 16: 1 N, 15, 5 NS, 15, 12 SW, 4 S,
// 5 NS, 6 ES, 11 NEW, 8 W, 4 S, 7 NES, 14 ESW, 7 NES, 11 NEW, 5 NS.
INSTANTIATE_TEST_SUITE_P(
    RoomRun, PartyEntrance,
    testing::Values(DirectionCase{"--north", EntryDirection::north, ".North", 1, 2, 5, 3, 7,
                                  EntryDirection::south},
                    DirectionCase{"--east", EntryDirection::east, ".East", 2, 8, 1, 12, 9,
                                  EntryDirection::north},
                    DirectionCase{"--south", EntryDirection::south, ".South", 3, 6, 1, 7, 11,
                                  EntryDirection::west},
                    DirectionCase{"--west", EntryDirection::west, ".West", 5, 10, 1, 9, 13,
                                  EntryDirection::east}),
    CaseName());

class DungeonChoice : public testing::TestWithParam<PicturesCase> {};

// Shares PicturesCase with TrickRun, but runs on the full sample rooms and expects all 16 rooms of
// each chosen dungeon.
TEST_P(DungeonChoice, DrawsTheChosenDungeonsOnly)
{
    const PicturesCase& c = GetParam();
    TempFolder folder;
    write_sheet(folder, "vaultcell.bmp", identity_sheet(2, 2));
    write_file(folder.file("DUNGEON.CBT"), make_sample_room_file());
    ProgramResult result = run_in(folder, c.args);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(pictures_in(folder.path()), c.pictures);
}

// Options add up in any order, and --destard and --dastard name the same dungeon, so giving both
// still yields its 16 pictures.
INSTANTIATE_TEST_SUITE_P(
    RoomRun, DungeonChoice,
    testing::Values(PicturesCase{"doom", {"--doom"}, plain_names({6})},
                    PicturesCase{"deceit_and_shame", {"--shame", "--deceit"}, plain_names({0, 4})},
                    PicturesCase{"both_destard_names", {"--destard", "--dastard"},
                                 plain_names({1})},
                    PicturesCase{"three", {"--wrong", "--covetous", "--hythloth"},
                                 plain_names({2, 3, 5})}),
    CaseName());

// A mask sheet at the given bit count: white (transparent) where c + r is even.
SheetPicture checker_mask(int tile_width, int tile_height, int bit_count)
{
    // The result doubles as palette index: 1 is white and lets the terrain through, 0 is black and
    // keeps the figure. Column and row count within the tile.
    auto transparent = [](int, int column, int row) { return (column + row) % 2 == 0 ? 1 : 0; };
    if (bit_count == 1)
        return make_mask_sheet(tile_width, tile_height, transparent);
    // An 8-bit palette of 256 entries, 4 bytes each, that starts out all black. Setting bytes 4 to
    // 6 makes entry 1 white, and its fourth byte stays 0.
    Bytes black_white(256 * 4, 0);
    for (int b = 0; b < 3; ++b)
        black_white[4 + b] = 255;
    SheetPicture mask = make_tile_sheet(
        tile_width, tile_height, 32,
        [&](int tile, int column, int row) {
            return static_cast<std::uint8_t>(transparent(tile, column, row));
        },
        black_white);
    // The 24-bit mask is expanded from the 8-bit one, so it has the same pattern with the colours
    // themselves in place of indices.
    return bit_count == 24 ? expand_to_24_bits(mask) : mask;
}

// The bit counts of the two sheets, which may differ from each other.
struct MaskCase {
    int sheet_bits;
    int mask_bits;
};

void PrintTo(const MaskCase& c, std::ostream* out)
{
    *out << "shape" << c.sheet_bits << "_mask" << c.mask_bits;
}

class MaskSheet : public testing::TestWithParam<MaskCase> {};

// One enemy on known terrain, drawn through a checkered mask, so that its cell must alternate
// between the two tiles pixel by pixel.
TEST_P(MaskSheet, WhiteMaskPixelsShowTheTerrain)
{
    const MaskCase& c = GetParam();
    const int enemy_tile = 336;
    Bytes rooms = sample_rooms_with_terrain_only();
    // A unit is stored as a byte counted from tile 256, so tile 336 is written as 80.
    set_unit(room_record(rooms, 0, 1), 0, enemy_tile - 256, {4, 4});

    TempFolder folder;
    SheetPicture sheet = identity_sheet(6, 6);
    // The 24-bit form holds the same colours, and the run must bring them back to the same
    // indices. That is why the pixels below are compared with the 8-bit sheet in both cases.
    write_sheet(folder, "vaultcell.bmp", c.sheet_bits == 24 ? expand_to_24_bits(sheet) : sheet);
    write_sheet(folder, "mask.bmp", checker_mask(6, 6, c.mask_bits));
    write_file(folder.file("DUNGEON.CBT"), rooms);

    // The first plain argument names the tile sheet and the second the mask.
    ProgramResult result = run_in(folder, {"--enemy", "--deceit", "vaultcell.bmp", "mask.bmp"});
    EXPECT_EQ(result.output, "");
    ASSERT_EQ(result.status, 0);

    Picture picture;
    ASSERT_TRUE(load_picture(folder.file(picture_name(0, 1)), &picture));
    const int terrain = sample_terrain(0, 4, 4);
    // Fatal, since 66 = 11 * 6 serves as the row length in the offsets below. Cell (4, 4) starts
    // at 24 * 66 + 24 = 1608.
    ASSERT_EQ(picture.header.width, 66);
    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 6; ++col) {
            // White mask pixels, where column + row is even, show the terrain, and the black ones
            // show the enemy.
            int tile = (col + r) % 2 == 0 ? terrain : enemy_tile;
            std::size_t at = static_cast<std::size_t>(4 * 6 + r) * 66 + 4 * 6 + col;
            std::size_t from = static_cast<std::size_t>((tile / 16) * 6 + r) * sheet.width +
                               (tile % 16) * 6 + col;
            EXPECT_EQ(picture.pixels[at], sheet.pixels[from]) << "pixel " << col << ", " << r;
        }
}

INSTANTIATE_TEST_SUITE_P(RoomRun, MaskSheet,
                         testing::Values(MaskCase{8, 1}, MaskCase{24, 1}, MaskCase{8, 24},
                                         MaskCase{24, 8}),
                         CaseName());

// The tiles the random picks choose from, as the run's draws index them.
constexpr int random_enemy_choices[6] = {400, 404, 408, 416, 444, 452};

class RandomPicks : public testing::TestWithParam<unsigned> {};

// Repeats the run's draws with the same generator and seed, so the expected tiles are exact. The
// whole run is done twice, to show that a seed fixes every byte of every picture.
TEST_P(RandomPicks, FourDrawsPerRunReplaceTheEnemies492To495)
{
    const unsigned seed = GetParam();
    Bytes rooms = sample_rooms_with_terrain_only();
    // The first and the last room drawn get the same four enemies, which shows whether the draws
    // are made once for the run or anew for each room.
    for (std::uint8_t* room : {room_record(rooms, 0, 1), room_record(rooms, 6, 16)})
        for (int j = 0; j < 4; ++j)
            set_unit(room, j, 492 - 256 + j, {j + 1, 1});
    SheetPicture sheet = identity_sheet(4, 4);

    std::vector<Names> listings;
    std::vector<Bytes> pictures;
    // Each run has a fresh folder, so the second listing cannot contain pictures left by the
    // first.
    for (int run = 0; run < 2; ++run) {
        TempFolder folder;
        write_sheet(folder, "vaultcell.bmp", sheet);
        write_file(folder.file("DUNGEON.CBT"), rooms);
        // No --enemy here: --srand by itself must bring the enemies into the pictures.
        ProgramResult result =
            run_in(folder, {"--srand", std::to_string(seed), "--deceit", "--doom"});
        EXPECT_EQ(result.output, "");
        ASSERT_EQ(result.status, 0);
        listings.push_back(pictures_in(folder.path()));
        // The listing is a sorted set, so the pictures of both runs are collected in the same
        // order and can be matched by position.
        for (const std::string& name : listings.back())
            pictures.push_back(read_file(folder.file(name)));

        RoomRandom random(seed);
        for (int record : {0, 111}) {
            Picture picture;
            ASSERT_TRUE(load_picture(folder.file(picture_name(record / 16, record % 16 + 1)),
                                     &picture));
            // Each record starts from a fresh copy of the seeded generator, so both rooms are held
            // to the same first four draws. Drawing on from one generator would expect different
            // enemies in the second room.
            RoomRandom draws = random;
            for (int j = 0; j < 4; ++j) {
                // Takes the low byte of the draw and divides by 43, which gives 0 to 5 because 255
                // / 43 is 5. A byte of 100 gives 2, and so tile 408.
                int draw = static_cast<int>(draws() & 0xFF) / 43;
                EXPECT_TRUE(cell_shows(picture, sheet, 4, 4, j + 1, 1, random_enemy_choices[draw]))
                    << "seed " << seed << " record " << record << " enemy " << 492 + j;
            }
        }
    }
    EXPECT_EQ(listings[0], plain_names({0, 6}));
    EXPECT_EQ(listings[0], listings[1]);
    // Two dungeons of 16 rooms, twice, make 64 pictures. The check is fatal because the loop below
    // reads pictures[32 + i].
    ASSERT_EQ(pictures.size(), 64u);
    for (std::size_t i = 0; i < 32; ++i)
        EXPECT_EQ(pictures[i], pictures[32 + i]) << "picture " << i;
}

// The first and last seeds are the ends of the 32-bit range, 0 and 2^32 - 1.
INSTANTIATE_TEST_SUITE_P(RoomRun, RandomPicks, testing::Values(0u, 1u, 12345u, 4294967295u));

// The counterpart of RandomPicks: the same four enemies with --enemy in place of --srand must
// appear as tiles 492 to 495 themselves.
TEST(RoomRun, WithoutRandomPicksTheEnemiesKeepTheirTiles)
{
    Bytes rooms = sample_rooms_with_terrain_only();
    for (int j = 0; j < 4; ++j)
        set_unit(room_record(rooms, 0, 1), j, 492 - 256 + j, {j + 1, 1});
    TempFolder folder;
    SheetPicture sheet = identity_sheet(4, 4);
    write_sheet(folder, "vaultcell.bmp", sheet);
    write_file(folder.file("DUNGEON.CBT"), rooms);
    ASSERT_EQ(run_in(folder, {"--enemy", "--deceit"}).status, 0);

    Picture picture;
    ASSERT_TRUE(load_picture(folder.file(picture_name(0, 1)), &picture));
    for (int j = 0; j < 4; ++j)
        EXPECT_TRUE(cell_shows(picture, sheet, 4, 4, j + 1, 1, 492 + j));
}

// Writes the low byte first whatever the byte order of the machine: 0x249A is stored as 9A 24 00
// 00. The four bytes must already exist.
void put_le32_at(Bytes* bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Two odd header fields in the sheet and a room file that is too long each bring a warning line,
// but the pictures must equal those of a run on clean input.
TEST(RoomRun, LibraryWarningsDoNotStopTheRun)
{
    SheetPicture sheet = identity_sheet(4, 4);  // 64 x 128 pixels: 0x2000 bytes behind 1078
    Bytes sheet_file = sheet_bmp_bytes(sheet);
    // The sheet file grows from 0x2436 to 0x249A bytes. The pixel data is untouched, the extra
    // bytes just follow it.
    sheet_file.resize(sheet_file.size() + 100, 0xEE);
    // Offset 2 of a BMP file holds the file length, which is set to the real, longer size. Offset
    // 34 holds the length of the pixel data, where 0 makes the reader compute 0x2000 itself.
    put_le32_at(&sheet_file, 2, static_cast<std::uint32_t>(sheet_file.size()));
    put_le32_at(&sheet_file, 34, 0);
    Bytes rooms = make_sample_room_file();
    Bytes longer_rooms = rooms;
    // 39424 + 1000 = 40424, the number in the expected message.
    longer_rooms.resize(rooms.size() + 1000, 0x55);

    TempFolder plain;
    write_sheet(plain, "vaultcell.bmp", sheet);
    write_file(plain.file("DUNGEON.CBT"), rooms);
    ASSERT_EQ(run_in(plain, {"--wrong"}).status, 0);

    TempFolder folder;
    write_file(folder.file("vaultcell.bmp"), sheet_file);
    Fat12Disk disk;
    disk.add_file("DUNGEON.CBT", longer_rooms);
    write_file(folder.file("u5-program.xdf"), disk.disk());
    ProgramResult result = run_in(folder, {"--x68k", "--wrong"});
    // The lines also fix the order of work: the sheet is read and checked before the rooms are
    // taken from the disk image.
    EXPECT_EQ(result.output,
              "warning: check_bitmap_header() - data length is 0 ... corrected: 0x2000\n"
              "warning: check_bitmap_header() - file length 0x249A > 0x2436\n"
              "file size mismatch 'DUNGEON.CBT' 40424 != 39424 ... ignored\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(pictures_in(folder.path()), plain_names({2}));
    for (const std::string& name : plain_names({2}))
        EXPECT_EQ(read_file(folder.file(name)), read_file(plain.file(name))) << name;
}

// How a disk image is named on the command line and in which form it is stored.
struct ImageCase {
    const char* label;
    std::vector<std::string> args;
    const char* image_name;
    // Chooses between the two forms Fat12Disk can produce, fdi() and disk(). In the cases the
    // first goes with --pc98 and the second with --x68k.
    bool fdi;
};

void PrintTo(const ImageCase& c, std::ostream* out)
{
    *out << c.label;
}

class DiskImageRun : public testing::TestWithParam<ImageCase> {};

// Compares a run on an image with a run on the same rooms as a plain file; the pictures must agree
// byte for byte.
TEST_P(DiskImageRun, ReadsTheRoomsOutOfTheImage)
{
    const ImageCase& c = GetParam();
    SheetPicture sheet = identity_sheet(4, 4);
    Bytes rooms = make_sample_room_file();

    TempFolder plain;
    write_sheet(plain, "vaultcell.bmp", sheet);
    write_file(plain.file("DUNGEON.CBT"), rooms);
    ASSERT_EQ(run_in(plain, {"--shame"}).status, 0);

    TempFolder folder;
    write_sheet(folder, "vaultcell.bmp", sheet);
    Fat12Disk disk;
    // With another file in the image besides the rooms, the run has to find the rooms by name.
    disk.add_file("README.TXT", pattern_bytes(3000, 7));
    disk.add_file("dungeon.cbt", rooms);
    write_file(folder.file(c.image_name), c.fdi ? disk.fdi() : disk.disk());
    // A plain room file beside the image must not be the one read.
    write_file(folder.file("DUNGEON.CBT"), make_room_file());

    std::vector<std::string> args = c.args;
    args.push_back("--shame");
    ProgramResult result = run_in(folder, args);
    EXPECT_EQ(result.output, "");
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(pictures_in(folder.path()), plain_names({4}));
    for (const std::string& name : plain_names({4}))
        EXPECT_EQ(read_file(folder.file(name)), read_file(plain.file(name))) << name;
}

// Each platform is tried with its default image name and with one given by --disk, and --disk may
// come before or after the platform option.
INSTANTIATE_TEST_SUITE_P(
    RoomRun, DiskImageRun,
    testing::Values(ImageCase{"pc98_default", {"--pc98"}, "U5_Program.fdi", true},
                    ImageCase{"x68k_default", {"--x68k"}, "u5-program.xdf", false},
                    ImageCase{"pc98_named", {"--disk", "mine.img", "--pc98"}, "mine.img", true},
                    ImageCase{"x68k_named", {"--x68k", "--disk", "mine.xdf"}, "mine.xdf", false}),
    CaseName());

// What a failure case puts into the folder besides the arguments.
struct Fixture {
    SheetPicture room_sheet;  // width 0: no room sheet
    SheetPicture mask;    // width 0: no mask sheet
    Bytes rooms;          // empty: no room file
    // Called by lay_out after the other files are written, so it can add files or overwrite one of
    // them. Left empty, it does nothing.
    std::function<void(const TempFolder&)> extra;
};

// Everything a successful run needs and no mask. The with_ and without_ functions below start from
// this and spoil one part, so that a failure can come from that part alone.
Fixture good_fixture(int tile_size = 4)
{
    return Fixture{identity_sheet(tile_size, tile_size), {}, make_sample_room_file(), {}};
}

void lay_out(const TempFolder& folder, const Fixture& fixture)
{
    if (fixture.room_sheet.width > 0)
        write_sheet(folder, "vaultcell.bmp", fixture.room_sheet);
    if (fixture.mask.width > 0)
        write_sheet(folder, "mask.bmp", fixture.mask);
    if (!fixture.rooms.empty())
        write_file(folder.file("DUNGEON.CBT"), fixture.rooms);
    // An empty std::function tests false; calling it would throw.
    if (fixture.extra)
        fixture.extra(folder);
}

// An input that must stop the run before its first picture.
struct FailureCase {
    const char* label;
    // A function rather than a finished Fixture, so that sheets and images are built when the test
    // runs and not when the table is set up.
    std::function<Fixture()> fixture;
    std::vector<std::string> args;
    // Everything the run prints to standard output, compared in full, so the order of the lines
    // counts too.
    const char* output;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.label;
}

class RunFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(RunFailure, PrintsItsLinesAndWritesNothing)
{
    const FailureCase& c = GetParam();
    TempFolder folder;
    lay_out(folder, c.fixture());
    ProgramResult result = run_in(folder, c.args);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.status, 2);
    // The folder also holds input files such as vaultcell.bmp, so this relies on pictures_in
    // listing room pictures only.
    EXPECT_EQ(pictures_in(folder.path()), Names{});
}

Fixture without_sheet()
{
    Fixture f = good_fixture();
    f.room_sheet = {};
    return f;
}

Fixture with_sheet_bytes(Bytes bytes)
{
    Fixture f = without_sheet();
    // The bytes are captured by value because the lambda is called after this function has
    // returned.
    f.extra = [bytes](const TempFolder& folder) { write_file(folder.file("vaultcell.bmp"), bytes); };
    return f;
}

Fixture with_sheet_pixels(int width, int height)
{
    Fixture f = good_fixture();
    // A one-tile sheet supplies a valid palette and bit count; size and pixels are then replaced,
    // so only the size can be at fault. Width and height may both be 0, which leaves no pixels at
    // all.
    f.room_sheet = make_tile_sheet(1, 1, 1, sheet_pixel_value, picture_palette());
    f.room_sheet.width = width;
    f.room_sheet.height = height;
    f.room_sheet.pixels.assign(static_cast<std::size_t>(width) * height, 7);
    return f;
}

Fixture with_mask(int width, int height)
{
    // Tiles of 8 pixels make the tile sheet 128 x 256, the size a mask must match. The cases miss
    // it by one row or one column.
    Fixture f = good_fixture(8);
    f.mask = make_mask_sheet(1, 1, [](int, int, int) { return 1; });
    f.mask.width = width;
    f.mask.height = height;
    f.mask.pixels.assign(static_cast<std::size_t>(width) * height, 1);
    return f;
}

// An empty vector leaves the room file out altogether, since lay_out writes it only when there are
// bytes.
Fixture with_rooms(Bytes rooms)
{
    Fixture f = good_fixture();
    f.rooms = std::move(rooms);
    return f;
}

Fixture with_image(const char* name, Bytes image)
{
    Fixture f = with_rooms({});
    // Only the pointer to the name is captured, so the name has to outlive the call, as the string
    // literals in the table do. The image is copied.
    f.extra = [name, image](const TempFolder& folder) { write_file(folder.file(name), image); };
    return f;
}

Bytes image_without_rooms()
{
    Fat12Disk disk;
    // The name differs from the room file's only in its extension, so a search that ignored the
    // extension would wrongly find it.
    disk.add_file("DUNGEON.DAT", pattern_bytes(4096, 3));
    return disk.disk();
}

Bytes image_with_short_rooms()
{
    Fat12Disk disk;
    // One byte less than the 39424 of a full room file, which is 112 records of 352 bytes. The
    // fdi() form fits the --pc98 option of its case.
    disk.add_file("DUNGEON.CBT", pattern_bytes(39423, 5));
    return disk.fdi();
}

// Works on its own copy and is meant for cutting; a size above the current one would add zero
// bytes.
Bytes cut_file(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

// Kept at namespace scope because the "shape_cut_short" case needs both its bytes and its size, to
// drop just the last byte.
const Bytes good_sheet_file = sheet_bmp_bytes(identity_sheet(4, 4));

// The sizes sit right at the limits. A width of 250 is no multiple of 16, while 15 and 31 leave
// less than one pixel per tile. A given width of 8 would fill only 128 of 256 columns, and a given
// height of 16 needs 32 * 16 = 512 rows where 511 exist. Several failures print more than one
// line, because the caller adds its own after the reader's.
INSTANTIATE_TEST_SUITE_P(
    RoomRun, RunFailure,
    testing::Values(
        FailureCase{"shape_missing", without_sheet, {}, "error: open 'vaultcell.bmp'\n"},
        FailureCase{"named_shape_missing", without_sheet, {"tiles.bmp"}, "error: open 'tiles.bmp'\n"},
        FailureCase{"shape_not_a_bitmap",
                    [] { return with_sheet_bytes({'h', 'e', 'l', 'l', 'o'}); },
                    {},
                    "error: read_bitmap() - can't read bitmap header\n"
                    "error: read 'vaultcell.bmp'\n"},
        FailureCase{"shape_cut_short",
                    [] { return with_sheet_bytes(cut_file(good_sheet_file, good_sheet_file.size() - 1)); },
                    {},
                    "error: read_bitmap() - can't read bitmap data\n"
                    "error: read 'vaultcell.bmp'\n"},
        FailureCase{"shape_250_wide", [] { return with_sheet_pixels(250, 512); }, {},
                    "error: shape size\n"},
        FailureCase{"shape_under_16_wide", [] { return with_sheet_pixels(15, 512); }, {},
                    "error: shape size\n"},
        FailureCase{"shape_under_32_high", [] { return with_sheet_pixels(256, 31); }, {},
                    "error: shape size\n"},
        FailureCase{"shape_empty",
                    [] { return with_sheet_bytes(sheet_bmp_bytes(with_sheet_pixels(0, 0).room_sheet)); },
                    {},
                    "warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n"
                    "error: shape size\n"},
        FailureCase{"given_width_does_not_fill_the_row", [] { return with_sheet_pixels(256, 512); },
                    {"--shape-size", "8", "16"}, "error: shape size\n"},
        FailureCase{"given_height_taller_than_the_sheet", [] { return with_sheet_pixels(256, 511); },
                    {"--shape-size", "16", "16"}, "error: shape size\n"},
        FailureCase{"mask_missing", [] { return good_fixture(8); }, {"vaultcell.bmp", "mask.bmp"},
                    "error: open 'mask.bmp'\n"},
        FailureCase{"mask_not_a_bitmap",
                    [] {
                        Fixture f = good_fixture(8);
                        f.extra = [](const TempFolder& folder) {
                            // The signature is right but the file ends after four bytes, so the
                            // header itself cannot be read in full.
                            write_file(folder.file("mask.bmp"), {'B', 'M', 0, 0});
                        };
                        return f;
                    },
                    {"vaultcell.bmp", "mask.bmp"},
                    "error: read_bitmap() - can't read bitmap header\n"
                    "error: read 'mask.bmp'\n"},
        FailureCase{"mask_one_row_more", [] { return with_mask(128, 257); },
                    {"vaultcell.bmp", "mask.bmp"}, "error: mask size\n"},
        FailureCase{"mask_one_row_less", [] { return with_mask(128, 255); },
                    {"vaultcell.bmp", "mask.bmp"}, "error: mask size\n"},
        FailureCase{"mask_one_column_more", [] { return with_mask(129, 256); },
                    {"vaultcell.bmp", "mask.bmp"}, "error: mask size\n"},
        FailureCase{"room_file_missing", [] { return with_rooms({}); }, {},
                    "error: open 'DUNGEON.CBT'\n"
                    "error: read map data 'DUNGEON.CBT'\n"},
        FailureCase{"room_file_short", [] { return with_rooms(cut_file(make_sample_room_file(), 39423)); },
                    {},
                    "error: read MAP 'DUNGEON.CBT'\n"
                    "error: read map data 'DUNGEON.CBT'\n"},
        FailureCase{"pc98_image_missing", [] { return with_rooms({}); }, {"--pc98"},
                    "open error 'U5_Program.fdi'\n"
                    "error: read disk image 'U5_Program.fdi'\n"
                    "error: read map data 'U5_Program.fdi/DUNGEON.CBT'\n"},
        FailureCase{"pc_ignores_a_named_image", [] { return with_image("mine.xdf", image_without_rooms()); },
                    {"--pc", "--disk", "mine.xdf"},
                    "error: open 'DUNGEON.CBT'\n"
                    "error: read map data 'DUNGEON.CBT'\n"},
        FailureCase{"image_without_rooms", [] { return with_image("mine.xdf", image_without_rooms()); },
                    {"--x68k", "--disk", "mine.xdf"},
                    "can't find 'DUNGEON.CBT'\n"
                    "error: read disk image 'mine.xdf/DUNGEON.CBT'\n"
                    "error: read map data 'mine.xdf/DUNGEON.CBT'\n"},
        FailureCase{"image_with_short_rooms",
                    [] { return with_image("U5_Program.fdi", image_with_short_rooms()); },
                    {"--pc98"},
                    "file size error 'DUNGEON.CBT' 39423 < 39424\n"
                    "error: read disk image 'U5_Program.fdi/DUNGEON.CBT'\n"
                    "error: read map data 'U5_Program.fdi/DUNGEON.CBT'\n"}),
    CaseName());

// Pictures written before a failure stay as a good run wrote them; the
// failing one and every later one are not there.
struct PictureFailureCase {
    const char* label;
    int tile_size;
    // Counted from 1. The rooms before it must be written and the run must end at this one, so 1
    // means that no picture is left.
    int failing_room;        // of Deceit
    bool full_device;        // else a folder stands in the picture's way
    const char* output;
};

void PrintTo(const PictureFailureCase& c, std::ostream* out)
{
    *out << c.label;
}

class PictureFailure : public testing::TestWithParam<PictureFailureCase> {};

// A first run without obstacles gives the reference pictures. The second run has the same input
// and one picture name blocked.
TEST_P(PictureFailure, StopsTheRunAndKeepsEarlierPictures)
{
    const PictureFailureCase& c = GetParam();
    Fixture fixture = good_fixture(c.tile_size);
    TempFolder good;
    lay_out(good, fixture);
    ASSERT_EQ(run_in(good, {"--deceit"}).status, 0);

    TempFolder folder;
    lay_out(folder, fixture);
    const std::string failing = picture_name(0, c.failing_room);
    // /dev/full can be opened for writing but refuses the data, so the failure comes after the
    // open. A folder under the picture's name makes the open itself fail.
    if (c.full_device)
        std::filesystem::create_symlink("/dev/full", folder.file(failing));
    else
        std::filesystem::create_directory(folder.file(failing));

    ProgramResult result = run_in(folder, {"--deceit"});
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.status, 2);
    Names earlier;
    for (int room = 1; room < c.failing_room; ++room)
        earlier.insert(picture_name(0, room));
    // Also shows that no later room was drawn, and that the blocking entry itself is not counted
    // as a picture.
    EXPECT_EQ(pictures_in(folder.path()), earlier);
    // The earlier pictures must be complete, not just present.
    for (const std::string& name : earlier)
        EXPECT_EQ(read_file(folder.file(name)), read_file(good.file(name))) << name;
}

// The message tells where the failure came: at the open, at a row write, which adds the line of
// write_bitmap(), or at the close, with the "write" line alone. With 1 pixel tiles a picture is
// just 11 x 11 pixels, so the last case too fails only at the close, after three good pictures.
INSTANTIATE_TEST_SUITE_P(
    RoomRun, PictureFailure,
    testing::Values(
        PictureFailureCase{"first_not_creatable", 16, 1, false, "error: open 'u5.Deceit.R01.bmp'\n"},
        PictureFailureCase{"third_not_creatable", 16, 3, false, "error: open 'u5.Deceit.R03.bmp'\n"},
        // 704 x 704 pixels outgrow any stream buffer: a row write fails.
        PictureFailureCase{"first_on_a_full_device", 64, 1, true,
                           "error: write_bitmap() - can't write bitmap data\n"
                           "error: write 'u5.Deceit.R01.bmp'\n"},
        // Smaller pictures may fit the buffer whole: then only the close fails.
        PictureFailureCase{"fails_at_close", 16, 1, true, "error: write 'u5.Deceit.R01.bmp'\n"},
        PictureFailureCase{"fourth_on_a_full_device", 1, 4, true,
                           "error: write 'u5.Deceit.R04.bmp'\n"}),
    CaseName());

}  // namespace
