// End to end: the built vaulttiles on tile files made by the test encoder,
// the sheets it writes read back and checked against the tiles they came
// from, vaultplan and vaultcell run on those sheets, and every way a run can fail,
// which must leave any sheet already there as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "bitmap/bitmap_file.h"
#include "fixtures/file_bytes.h"
#include "fixtures/lzw_encoder.h"
#include "fixtures/room_sample.h"
#include "gamedata/tiles_file.h"
#include "render/pixel_font.h"
#include "render/level_table.h"
#include "render/tile_sheets.h"
#include "tests/support/case_name.h"
#include "tests/support/failure_runs.h"
#include "tests/support/picture_file.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const std::string vaulttiles = VAULTTILES_PATH;
constexpr int tile = 16;
// Sheets are 16 tiles wide, so the low four bits of a tile's number give its column and the rest
// its row.
constexpr int sheet_width = 16 * tile;

// The EGA colours as RGB, indices 0 to 15.
constexpr std::uint32_t ega_colours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Random pixels: every tile differs from the others, and about one pixel in
// 16 is black, so the mask has both kinds of pixel in nearly every tile.
Bytes random_tiles(unsigned seed)
{
    // The seed fixes the tiles, so a failure comes back the same on the next run. Each test has
    // its own seed.
    std::mt19937 random(seed);
    Bytes tiles(tile_file_bytes);
    for (std::uint8_t& pair : tiles)
        pair = static_cast<std::uint8_t>(random());
    return tiles;
}

// Builds what TILES.16 holds: the unpacked length followed by the LZW data. The length is the one
// the program insists on; another one is refused, as the WrongLength case shows.
Bytes tile_file(const Bytes& tiles)
{
    LzwEncodeOptions options;
    // Makes the encoder start its dictionary afresh along the way, so the program's decoder has to
    // follow resets as well as plain codes.
    options.reset_every = 2500;
    return tile_file_image(tile_file_bytes, encode_lzw(tiles, options).bytes);
}

// Pixel (column, row) of a game tile: 8 bytes a row, left pixel high.
int tile_pixel(const Bytes& tiles, int tile_id, int column, int row)
{
    // A tile is 16 rows of 8 bytes, 128 in all. Column 5 of row 2 in tile 1 is in byte 128 + 16 +
    // 2 = 146, and as 5 is odd, in its low half.
    std::uint8_t pair = tiles[static_cast<std::size_t>(tile_id) * 128 + row * 8 + column / 2];
    return column % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

int sheet_pixel(const Picture& sheet, int sheet_tile, int column, int row)
{
    // The number of columns comes from the picture, so the same helper reads the 16-tile sheets
    // and the 8-cell level maps. In a sheet tile 17 starts at (16, 16), in a level map at (16,
    // 32). The pixels are one byte each, top row first, whatever the file's bit count.
    int columns = sheet.header.width / tile;
    int x = sheet_tile % columns * tile + column;
    int y = sheet_tile / columns * tile + row;
    return sheet.pixels[static_cast<std::size_t>(y) * sheet.header.width + x];
}

// The first pixel where tile sheet_tile of the picture (a sheet or a level
// map, tiles counted row by row) differs from game tile, or "" if none.
std::string tile_difference(const Picture& sheet, int sheet_tile, const Bytes& tiles, int game_tile)
{
    // Compares colour indices, not colours. That proves the right colours just as long as the
    // palette holds the EGA colours in order, which the sheet tests check on their own.
    for (int row = 0; row < tile; ++row)
        for (int column = 0; column < tile; ++column)
            if (sheet_pixel(sheet, sheet_tile, column, row) !=
                tile_pixel(tiles, game_tile, column, row))
                return "sheet tile " + std::to_string(sheet_tile) + " pixel " +
                       std::to_string(column) + "," + std::to_string(row);
    return "";
}

std::uint32_t palette_colour(const Picture& picture, int index)
{
    // A bitmap's palette entry is four bytes: blue, green, red and one unused. They are turned
    // round here to match the 0xRRGGBB of ega_colours.
    const std::uint8_t* entry = &picture.palette[4 * static_cast<std::size_t>(index)];
    return static_cast<std::uint32_t>(entry[2]) << 16 | entry[1] << 8 | entry[0];
}

// A folder holding TILES.16 made from the tiles.
struct TilesFolder {
    // The tiles are kept unpacked beside the folder so that tests can compare a sheet with its
    // source. Folder and tiles are both made before the constructor's body writes the file.
    // Another name can be given to test how the input is found.
    TempFolder folder;
    Bytes tiles;

    explicit TilesFolder(unsigned seed, const char* name = "TILES.16") : tiles(random_tiles(seed))
    {
        write_file(folder.file(name), tile_file(tiles));
    }
};

// The run's current folder is the test's folder, so TILES.16, relative arguments and default
// output names all land there, and messages show short names without the folder.
ProgramResult run_tiles(const TempFolder& folder, const std::vector<std::string>& args)
{
    return run_program(vaulttiles, args, folder.path());
}

// A failed run says what failed on standard error, and nothing else.
void expect_diagnostics(const ProgramResult& result, const std::string& lines)
{
    // Compares the whole text, so one line too many fails as well. With empty lines it checks that
    // a run was silent on both streams.
    EXPECT_EQ(result.errors, lines);
    EXPECT_EQ(result.output, "");
}

// Every file in the folder with its bytes.
std::map<std::string, Bytes> folder_files(const std::string& folder)
{
    // Folders are skipped, and so is a link whose target is no regular file. Tests that care about
    // those have to check for them separately.
    std::map<std::string, Bytes> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = read_file(entry.path().string());
    return files;
}

TEST(VaulttilesSheets, RoomSheetHoldsEveryTileInTheFilesOrderInEgaColours)
{
    TilesFolder input(1);
    ProgramResult result = run_tiles(input.folder, {});
    ASSERT_EQ(result.status, 0) << result.errors;
    // The closing line names the folder even when it is the current one, and leaves the mask out
    // when none was asked for.
    EXPECT_EQ(result.output, "wrote vaultcell.bmp and vaultplan.bmp into '.'\n");
    EXPECT_EQ(result.errors, "");
    Picture sheet = read_picture(input.folder.file("vaultcell.bmp"));
    ASSERT_EQ(sheet.header.width, sheet_width);
    // 512 tiles at 16 a row make 32 rows.
    ASSERT_EQ(sheet.header.height, 32 * tile);
    ASSERT_EQ(sheet.header.bit_count, 4);
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(palette_colour(sheet, index), ega_colours[index]) << "entry " << index;
    // A tile's place in the sheet is its number in the file, so one id serves for both.
    for (int id = 0; id < game_tile_count; ++id)
        EXPECT_EQ(tile_difference(sheet, id, input.tiles, id), "");
    EXPECT_FALSE(file_exists(input.folder.file("vaultcell-mask.bmp")));
}

TEST(VaulttilesSheets, MaskMakesTheBlackOfItemsAndEnemiesTransparent)
{
    TilesFolder input(2);
    ASSERT_EQ(run_tiles(input.folder, {"--mask"}).status, 0);
    Picture mask = read_picture(input.folder.file("vaultcell-mask.bmp"));
    ASSERT_EQ(mask.header.width, sheet_width);
    ASSERT_EQ(mask.header.height, 32 * tile);
    ASSERT_EQ(mask.header.bit_count, 1);
    EXPECT_EQ(palette_colour(mask, 0), 0x000000u);
    EXPECT_EQ(palette_colour(mask, 1), 0xFFFFFFu);
    int transparent = 0;
    for (int id = 0; id < game_tile_count; ++id) {
        for (int row = 0; row < tile; ++row) {
            for (int column = 0; column < tile; ++column) {
                // Bit 1, white, means transparent. Tiles 0 to 255 are terrain and stay opaque even
                // where they are black; from 256 on each black pixel lets the ground show through.
                int expected = id >= 256 && tile_pixel(input.tiles, id, column, row) == 0;
                ASSERT_EQ(sheet_pixel(mask, id, column, row), expected)
                    << "tile " << id << " pixel " << column << "," << row;
                transparent += expected;
            }
        }
    }
    // Guards the loop above: if the made tiles had no black pixel from tile 256 on, a mask of
    // nothing but zeros would pass.
    EXPECT_GT(transparent, 0);
}

// A sheet tile whose table cell has a label shows the tile outside
// the label's box and only ink and paper inside it, the ink where the font
// sets its pixels.
void expect_labelled(const Picture& sheet, int sheet_tile, const Bytes& tiles, int game_tile,
                     const char* text)
{
    // The text is centred both ways in the 16 x 16 tile, with halves rounded down. The drawing
    // code must round the same way, or each label would be off by a pixel.
    int left = (tile - text_width(text)) / 2;
    int top = (tile - glyph_height) / 2;
    for (int row = 0; row < tile; ++row) {
        for (int column = 0; column < tile; ++column) {
            // The box is the text's area plus one pixel of paper on every side, hence the -1 at
            // the left and top and the <= at the right and bottom.
            bool in_box = column >= left - 1 && column <= left + text_width(text) &&
                          row >= top - 1 && row <= top + glyph_height;
            // Ink is colour 0 and paper 15. On the margin the text coordinates are -1 or one past
            // the end, where text_pixel has to answer that nothing is set.
            int expected = !in_box ? tile_pixel(tiles, game_tile, column, row)
                           : text_pixel(text, column - left, row - top) ? 0
                                                                        : 15;
            // A failed assertion leaves this helper alone; the calling test goes on with its next
            // tile. This gives one message a tile instead of up to 256.
            ASSERT_EQ(sheet_pixel(sheet, sheet_tile, column, row), expected)
                << "tile " << sheet_tile << " pixel " << column << "," << row;
        }
    }
}

TEST(VaulttilesSheets, LevelMapSheetDrawsEachByteByTheBuiltInTable)
{
    TilesFolder input(3);
    ASSERT_EQ(run_tiles(input.folder, {}).status, 0);
    Picture sheet = read_picture(input.folder.file("vaultplan.bmp"));
    ASSERT_EQ(sheet.header.width, sheet_width);
    // 256 level bytes fill 16 rows, and the 17th holds the extra tiles checked in the next test.
    ASSERT_EQ(sheet.header.height, 17 * tile);
    ASSERT_EQ(sheet.header.bit_count, 4);
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(palette_colour(sheet, index), ega_colours[index]) << "entry " << index;

    LevelTable table{};
    load_built_in_table(&table);
    // Sheet tile and level byte are the same number. The table gives the game tile to draw and
    // perhaps a label, and an empty label text means the tile must be drawn bare.
    for (int byte = 0; byte < 256; ++byte) {
        char text[level_label_text_bytes];
        level_label_text(&table, byte, text);
        if (text[0] == '\0')
            EXPECT_EQ(tile_difference(sheet, byte, input.tiles, table.cells[byte].tile), "");
        else
            expect_labelled(sheet, byte, input.tiles, table.cells[byte].tile, text);
    }
    // Fan notes: walls 79, doors 184, the four fields 488 to 491.
    EXPECT_EQ(tile_difference(sheet, 0xB5, input.tiles, 79), "");
    // The loop above takes its expectations from the same table as the program, so a wrong entry
    // would agree with itself. The numbers written out here and below pin the table down.
    EXPECT_EQ(tile_difference(sheet, 0xE0, input.tiles, 184), "");
    EXPECT_EQ(tile_difference(sheet, 0x83, input.tiles, 491), "");
    expect_labelled(sheet, 0xFF, input.tiles, 68, "R16");
    // The notes' reading: 0x80 is the sleep field (tile 489), 0x81 poison.
    EXPECT_EQ(tile_difference(sheet, 0x80, input.tiles, 489), "");
    EXPECT_EQ(tile_difference(sheet, 0x81, input.tiles, 488), "");
    // Hidden things are marked over the tile they would share.
    expect_labelled(sheet, 0xD0, input.tiles, 78, "SD");
    expect_labelled(sheet, 0x61, input.tiles, 140, "T");
    expect_labelled(sheet, 0x6A, input.tiles, 140, "BH");
    expect_labelled(sheet, 0x18, input.tiles, 200, "H");
}

TEST(VaulttilesSheets, LevelMapSheetsLastRowStandsInForBytes192And255)
{
    TilesFolder input(4);
    ASSERT_EQ(run_tiles(input.folder, {}).status, 0);
    Picture sheet = read_picture(input.folder.file("vaultplan.bmp"));
    ASSERT_EQ(sheet.header.height, 17 * tile);
    // Compares two tiles within the sheet, label included, so the test needs no knowledge of what
    // the table says about bytes 192 and 255.
    auto same_tiles = [&sheet](int a, int b) {
        for (int row = 0; row < tile; ++row)
            for (int column = 0; column < tile; ++column)
                if (sheet_pixel(sheet, a, column, row) != sheet_pixel(sheet, b, column, row))
                    return false;
        return true;
    };
    // The last row is tiles 256 to 271. Its first two repeat byte 192 and its last repeats byte
    // 255, so that row can be picked for those bytes in place of their usual tiles.
    EXPECT_TRUE(same_tiles(256, 192));
    EXPECT_TRUE(same_tiles(257, 192));
    EXPECT_TRUE(same_tiles(271, 255));
    // The 13 tiles between them must be plain colour 0. A random tile drawn there by mistake would
    // show at once.
    for (int unused = 258; unused <= 270; ++unused)
        for (int row = 0; row < tile; ++row)
            for (int column = 0; column < tile; ++column)
                ASSERT_EQ(sheet_pixel(sheet, unused, column, row), 0) << "tile " << unused;
}

// What differs between two pictures, field by field and byte by byte, or ""
// when they are alike.
std::string picture_difference(const BitmapHeader& made, const std::uint8_t* made_palette,
                               const std::uint8_t* made_pixels, const BitmapHeader& read,
                               const std::uint8_t* read_palette, const std::uint8_t* read_pixels)
{
    // Both values are widened to 64 bits, so signed and unsigned header fields can share one table
    // without changing value.
    struct Field {
        const char* name;
        std::int64_t made, read;
    };
    const Field fields[] = {
        {"file_size", made.file_size, read.file_size},
        {"reserved1", made.reserved1, read.reserved1},
        {"reserved2", made.reserved2, read.reserved2},
        {"data_offset", made.data_offset, read.data_offset},
        {"header_size", made.header_size, read.header_size},
        {"width", made.width, read.width},
        {"height", made.height, read.height},
        {"planes", made.planes, read.planes},
        {"bit_count", made.bit_count, read.bit_count},
        {"compression", made.compression, read.compression},
        {"data_size", made.data_size, read.data_size},
        {"x_resolution", made.x_resolution, read.x_resolution},
        {"y_resolution", made.y_resolution, read.y_resolution},
        {"colours_used", made.colours_used, read.colours_used},
        {"colours_important", made.colours_important, read.colours_important},
    };
    // The header has to be compared first: the lengths used for the palette and the pixels below
    // are right for both pictures only once their bit counts and sizes are known to agree.
    for (const Field& field : fields)
        if (field.made != field.read)
            return std::string(field.name) + " " + std::to_string(field.made) + " != " +
                   std::to_string(field.read);
    // Four bytes for each of the 2 to the power of bit_count colours: 64 bytes for a 4-bit sheet,
    // 8 for the 1-bit mask.
    const std::size_t palette_bytes = 4u << read.bit_count;
    if (!std::equal(made_palette, made_palette + palette_bytes, read_palette))
        return "palette";
    // Pixels are held one byte each in memory, also for the mask, so the count is simply width
    // times height with no padding to rows.
    const std::size_t pixels = static_cast<std::size_t>(read.width) * read.height;
    const auto [made_at, read_at] = std::mismatch(made_pixels, made_pixels + pixels, read_pixels);
    // The offset reported counts pixels row by row from the top left; dividing it by the width
    // gives the row.
    if (made_at != made_pixels + pixels)
        return "pixel " + std::to_string(made_at - made_pixels);
    return "";
}

struct SheetInMemoryCase {
    const char* label;
    const char* table;  // a table file's text; null: the built-in table
};

void PrintTo(const SheetInMemoryCase& c, std::ostream* os) { *os << c.label; }

class VaulttilesInMemory : public testing::TestWithParam<SheetInMemoryCase> {};

// The library's sheets made in memory are, header, palette and pixels, what
// the programs read from the files vaulttiles writes with the same table.
TEST_P(VaulttilesInMemory, SheetsEqualTheWrittenFilesReadBack)
{
    TilesFolder input(20);
    LevelTable table{};
    std::vector<std::string> args = {"--mask"};
    // The table the test holds and the one the program uses must be the same. For the built-in one
    // no argument is needed; any other goes through a file that both of them read.
    if (GetParam().table == nullptr) {
        load_built_in_table(&table);
    } else {
        const std::string text = GetParam().table;
        write_file(input.folder.file("t.txt"), Bytes(text.begin(), text.end()));
        ASSERT_EQ(read_level_table(input.folder.file("t.txt").c_str(), &table), 0);
        // The bare name is enough, since the program runs inside the folder, while the test's own
        // call needs the full path.
        args.insert(args.end(), {"--table", "t.txt"});
    }
    ASSERT_EQ(run_tiles(input.folder, args).status, 0);
    TileSheets sheets;
    // Takes the unpacked tiles, not TILES.16, so reading and unpacking the tile file is the
    // program's part of the comparison.
    ASSERT_EQ(make_tile_sheets(input.tiles.data(), &table, &sheets), 0);
    const std::pair<const char*, const PaintedSheet*> made[] = {
        {"vaultcell.bmp", &sheets.room},
        {"vaultplan.bmp", &sheets.level},
        {"vaultcell-mask.bmp", &sheets.mask},
    };
    for (const auto& [name, picture] : made) {
        BitmapHeader header{};
        Palette* palette = nullptr;
        PixelBuffer* pixels = nullptr;
        // On success the loader hands over two buffers that the caller must release.
        const int loaded = load_bitmap_file(input.folder.file(name).c_str(), &header, &palette,
                                            &pixels);
        // The owners take the buffers before the assertion below, which would return from the test
        // and leak them otherwise.
        OwnedBuffer owned_palette(palette);
        OwnedBuffer owned_pixels(pixels);
        ASSERT_EQ(loaded, 0) << name;
        EXPECT_EQ(picture_difference(picture->header, picture->palette.get(),
                                     picture->pixels.get(), header, palette, pixels),
                  "")
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, VaulttilesInMemory,
    testing::Values(SheetInMemoryCase{"BuiltIn", nullptr},
                    SheetInMemoryCase{"FromAFile", "0-255 300 ?\n0xC0 7 R*\n0xFF 511 SD\n"}),
    CaseName());

TEST(VaulttilesTable, PrintedTableGivesTheSameSheetAndAnotherTableAnotherOne)
{
    TilesFolder input(5);
    // The table goes to standard output in the same form that --table reads, so it can be saved,
    // edited and given back.
    ProgramResult printed = run_tiles(input.folder, {"--print-table"});
    ASSERT_EQ(printed.status, 0);
    // Printing the table is all such a run does, even with a usable tile file in the folder.
    EXPECT_FALSE(file_exists(input.folder.file("vaultplan.bmp")));
    write_file(input.folder.file("t.txt"), Bytes(printed.output.begin(), printed.output.end()));
    // Reads "0-255 511": one line for all bytes, with no label and no newline at its end, both of
    // which must be accepted.
    write_file(input.folder.file("walls.txt"), Bytes{'0', '-', '2', '5', '5', ' ', '5', '1', '1'});

    // Naming the current folder is the same as giving no --out, so the next run writes over this
    // sheet. The bytes are read before that happens.
    ASSERT_EQ(run_tiles(input.folder, {"--out", "."}).status, 0);
    const Bytes built_in = read_file(input.folder.file("vaultplan.bmp"));
    ASSERT_EQ(run_tiles(input.folder, {"--table", "t.txt"}).status, 0);
    EXPECT_EQ(read_file(input.folder.file("vaultplan.bmp")), built_in);

    ASSERT_EQ(run_tiles(input.folder, {"--table", "walls.txt"}).status, 0);
    Picture sheet = read_picture(input.folder.file("vaultplan.bmp"));
    // Samples both ends of the byte range and the last row: tiles 256 and 271 must follow the
    // given table too, not the built-in one.
    for (int sheet_tile : {0, 0x30, 0xC0, 0xFF, 256, 271})
        EXPECT_EQ(tile_difference(sheet, sheet_tile, input.tiles, 511), "");
}

TEST(VaulttilesTable, ThatIsRefusedStopsTheRunBeforeAnySheet)
{
    TilesFolder input(6);
    // The x stands where the tile number belongs. The message gives the table's name, its line and
    // the range allowed.
    write_file(input.folder.file("t.txt"), Bytes{'0', '-', '2', '5', '5', ' ', 'x', '\n'});
    ProgramResult result = run_tiles(input.folder, {"--table", "t.txt"});
    EXPECT_EQ(result.status, 2);
    expect_diagnostics(result, "vaulttiles: error: table 't.txt' line 1: tile is not a number from 0 to 511\n");
    // Neither sheet may exist, not even vaultcell.bmp, which does not depend on the table.
    EXPECT_FALSE(file_exists(input.folder.file("vaultplan.bmp")));
    EXPECT_FALSE(file_exists(input.folder.file("vaultcell.bmp")));
}

TEST(VaulttilesInput, TakesTheLowerCaseNameAndANamedFile)
{
    // With no file argument the program also finds the name in lower case.
    TilesFolder lower(7, "tiles.16");
    ASSERT_EQ(run_tiles(lower.folder, {}).status, 0);
    EXPECT_EQ(tile_difference(read_picture(lower.folder.file("vaultcell.bmp")), 300, lower.tiles,
                              300),
              "");

    // This folder has no TILES.16 under either spelling, so a run that ignored its argument would
    // fail.
    TilesFolder named(8, "my.tiles");
    ASSERT_EQ(run_tiles(named.folder, {"my.tiles"}).status, 0);
    EXPECT_EQ(tile_difference(read_picture(named.folder.file("vaultcell.bmp")), 511, named.tiles,
                              511),
              "");
}

struct FailedRunCase {
    const char* label;
    Bytes file;  // TILES.16; empty: none
    const char* output;
};

void PrintTo(const FailedRunCase& c, std::ostream* os) { *os << c.label; }

class VaulttilesInputFailure : public testing::TestWithParam<FailedRunCase> {};

TEST_P(VaulttilesInputFailure, WritesNoSheet)
{
    TempFolder folder;
    // The Missing case has no contents, and no file is written for it. An existing file of no
    // bytes is thus not among the cases.
    if (!GetParam().file.empty())
        write_file(folder.file("TILES.16"), GetParam().file);
    ProgramResult result = run_tiles(folder, {"--mask"});
    EXPECT_EQ(result.status, 2);
    expect_diagnostics(result, GetParam().output);
    std::map<std::string, Bytes> files = folder_files(folder.path());
    // Whatever is left after taking out the input was made by the failed run, be it a sheet or a
    // temporary file.
    files.erase("TILES.16");
    // The name is read only when the check fails, as gtest evaluates the message just then. With
    // an empty map there would be no first element to read.
    EXPECT_TRUE(files.empty()) << files.begin()->first;
}

INSTANTIATE_TEST_SUITE_P(
    Files, VaulttilesInputFailure,
    testing::Values(
        FailedRunCase{"Missing", {}, "vaulttiles: error: read 'TILES.16': No such file or directory\n"},
        FailedRunCase{"CutShort",
                      [] {
                          // Takes 200 bytes off the packed data and leaves the stated length as it
                          // was, so the decoder runs out before it has all the tiles. Two lines
                          // are expected: the decoder's reason first, then the file it concerns.
                          Bytes file = tile_file(random_tiles(9));
                          file.resize(file.size() - 200);
                          return file;
                      }(),
                      "vaulttiles: error: tile data ends before 0x10000 bytes\nvaulttiles: error: read 'TILES.16'\n"},
        FailedRunCase{"WrongLength", tile_file_image(512, pack_lzw_codes({{0, 9}})),
                      "vaulttiles: error: tile data length is not 0x10000\nvaulttiles: error: read 'TILES.16'\n"}),
    CaseName());

// One command line that ends before any work is done. Status 0 goes with text that was asked for,
// 1 with a command line that cannot be used; the tests of failed runs expect 2.
struct ArgumentCase {
    const char* label;
    std::vector<std::string> args;
    int status;
    const char* text;  // the start of what is printed
    bool data;         // asked for, so on standard output; else on standard error
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.label; }

class VaulttilesArguments : public testing::TestWithParam<ArgumentCase> {};

TEST_P(VaulttilesArguments, EndTheRunWithOneMessage)
{
    TilesFolder input(10);
    ProgramResult result = run_tiles(input.folder, GetParam().args);
    EXPECT_EQ(result.status, GetParam().status);
    // Help and version text belong on standard output so they can be piped, refusals on standard
    // error. The other stream must be empty each time.
    const std::string& printed = GetParam().data ? result.output : result.errors;
    const std::string& other = GetParam().data ? result.errors : result.output;
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // output begins with the text. The rest of the help may change freely.
    EXPECT_EQ(printed.rfind(GetParam().text, 0), 0u) << printed;
    EXPECT_EQ(other, "");
    // The folder holds a good tile file, so the sheet is missing because the run stopped, not for
    // want of input.
    EXPECT_FALSE(file_exists(input.folder.file("vaultcell.bmp")));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, VaulttilesArguments,
    testing::Values(
        ArgumentCase{"Help", {"--help"}, 0, "usage: vaulttiles [options] [TILES-FILE]\n", true},
        ArgumentCase{"ShortHelp", {"--mask", "-h"}, 0, "usage: vaulttiles [options] [TILES-FILE]\n",
                     true},
        ArgumentCase{"Version", {"--version"}, 0, "vaulttiles version " VAULT_VERSION "\n", true},
        ArgumentCase{"QuietBeforeARefusal", {"-q", "--quiet", "--masks"}, 1,
                     "vaulttiles: unknown option '--masks' (try --help)\n", false},
        ArgumentCase{"UnknownOption", {"--masks"}, 1,
                     "vaulttiles: unknown option '--masks' (try --help)\n", false},
        ArgumentCase{"TwoFiles", {"a", "b"}, 1,
                     "vaulttiles: unneeded parameter 'b' (try --help)\n", false},
        ArgumentCase{"OutWithoutFolder", {"--out"}, 1,
                     "vaulttiles: no output folder (try --help)\n", false},
        ArgumentCase{"TableWithoutFile", {"--table"}, 1,
                     "vaulttiles: no table file (try --help)\n", false},
        // An empty folder would be the root of the file system.
        ArgumentCase{"OutWithAnEmptyFolder", {"--mask", "--out", ""}, 1,
                     "vaulttiles: no output folder (try --help)\n", false},
        ArgumentCase{"HelpAfterAFile", {"TILES.16", "--help"}, 0, "usage: vaulttiles", true}),
    CaseName());

TEST(VaulttilesOutput, GoesIntoTheOutFolderOnly)
{
    TilesFolder input(11);
    fs::create_directory(input.folder.file("sheets"));
    ASSERT_EQ(run_tiles(input.folder, {"--mask", "--out", "sheets"}).status, 0);
    // The one file is TILES.16. The sheets folder is not counted, since folder_files lists regular
    // files alone.
    EXPECT_EQ(folder_files(input.folder.path()).size(), 1u);
    std::map<std::string, Bytes> files = folder_files(input.folder.file("sheets"));
    EXPECT_EQ(files.size(), 3u);
    // A size of 3 together with three names found means exactly these three and no temporary file
    // beside them.
    EXPECT_EQ(files.count("vaultcell.bmp") + files.count("vaultplan.bmp") +
                  files.count("vaultcell-mask.bmp"),
              3u);
}

TEST(VaulttilesOutput, MakesTheOutFolderWithItsParents)
{
    TilesFolder input(18);
    // Neither made nor made/sheets exists yet, so both levels have to be created.
    ProgramResult result = run_tiles(input.folder, {"--mask", "--out", "made/sheets"});
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.output,
              "wrote vaultcell.bmp, vaultplan.bmp and vaultcell-mask.bmp into 'made/sheets'\n");
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(folder_files(input.folder.path()).size(), 1u);
    std::map<std::string, Bytes> files = folder_files(input.folder.file("made/sheets"));
    EXPECT_EQ(files.size(), 3u);
    // One tile from the middle of the first rows is enough to show that the file written there is
    // a real sheet of this input.
    EXPECT_EQ(tile_difference(read_picture(input.folder.file("made/sheets/vaultcell.bmp")), 99,
                              input.tiles, 99),
              "");
}

// The folder is made only once the sheets are ready: a run that fails before
// leaves no folder behind.
TEST(VaulttilesOutput, RunThatFailsMakesNoOutFolder)
{
    TempFolder folder;
    ProgramResult result = run_tiles(folder, {"--out", "made/sheets"});
    EXPECT_EQ(result.status, 2);
    expect_diagnostics(result, "vaulttiles: error: read 'TILES.16': No such file or directory\n");
    // Looks for the parent, as creating made and stopping there would also leave something behind.
    EXPECT_FALSE(fs::exists(folder.file("made")));
}

// An output folder that cannot be had. The reason names the part of the path that is in the way,
// which for "TILES.16/sheets/" is TILES.16 and not the folder asked for.
struct OutFolderCase {
    const char* label;
    const char* out;
    bool read_only_folder;  // the run's folder may not be written
    const char* reason;     // after the line's folder
};

void PrintTo(const OutFolderCase& c, std::ostream* os) { *os << c.label; }

class VaulttilesOutFolder : public testing::TestWithParam<OutFolderCase> {};

TEST_P(VaulttilesOutFolder, ThatCannotBeMadeEndsTheRunWithOneLine)
{
    const OutFolderCase& c = GetParam();
    ReachableProgram program(vaulttiles);
    TilesFolder input(19);
    // Read before the run, so that the comparison at the end also catches damage to the input,
    // which is itself what stands in the way in two of the cases.
    const Bytes tile_bytes = read_file(input.folder.file("TILES.16"));
    // Comes after the tile file is in place: once the folder is closed for writing, the test could
    // not put it there.
    open_folder(input.folder.path(), !c.read_only_folder);
    ProgramResult result =
        run_program(program.path(), {"--out", c.out}, input.folder.path(), {true, {}});
    EXPECT_EQ(result.status, 2);
    expect_diagnostics(result,
                       std::string("vaulttiles: error: create folder '") + c.out + "': " + c.reason +
                           "\n");
    std::map<std::string, Bytes> expected = {{"TILES.16", tile_bytes}};
    EXPECT_EQ(folder_files(input.folder.path()), expected);
    // Counts every entry, folders too, which the map of files above would not show. A half-made
    // made folder would give 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(input.folder.path()), fs::directory_iterator()),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Output, VaulttilesOutFolder,
    testing::Values(OutFolderCase{"named_like_a_file", "TILES.16", false,
                                  "'TILES.16' is not a folder"},
                    OutFolderCase{"under_a_file", "TILES.16/sheets/", false,
                                  "'TILES.16' is not a folder"},
                    OutFolderCase{"in_a_read_only_folder", "made/sheets", true,
                                  "Permission denied"}),
    CaseName());

// Before the tile file is read: here there is none, and the line is the
// folder's alone.
TEST(VaulttilesOutput, OutFolderThatIsAFileIsRefusedBeforeTheTileFileIsRead)
{
    TempFolder folder;
    const Bytes in_the_way = {'a', ' ', 'f', 'i', 'l', 'e'};
    write_file(folder.file("sheets"), in_the_way);
    ProgramResult result = run_tiles(folder, {"--mask", "--out", "sheets"});
    EXPECT_EQ(result.status, 2);
    expect_diagnostics(result,
                       "vaulttiles: error: create folder 'sheets': 'sheets' is not a folder\n");
    // The file in the way must keep its bytes and get no company.
    std::map<std::string, Bytes> expected = {{"sheets", in_the_way}};
    EXPECT_EQ(folder_files(folder.path()), expected);
}

// A quiet run with or without its input. Both spellings of the option are tried, before and after
// another one.
struct QuietCase {
    const char* label;
    std::vector<std::string> args;
    bool tile_file;
    int status;
    const char* errors;
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.label; }

class VaulttilesQuiet : public testing::TestWithParam<QuietCase> {};

// A quiet run writes its sheets without the closing line; errors still show.
TEST_P(VaulttilesQuiet, PrintsOnlyWhatWentWrong)
{
    const QuietCase& c = GetParam();
    TilesFolder input(21);
    if (!c.tile_file)
        fs::remove(input.folder.file("TILES.16"));
    ProgramResult result = run_tiles(input.folder, c.args);
    EXPECT_EQ(result.status, c.status);
    // For the runs that succeed the expected text is empty, so this checks that they print nothing
    // at all.
    expect_diagnostics(result, c.errors);
    // Being quiet must not change the work: the mask is there exactly when the run succeeded.
    EXPECT_EQ(file_exists(input.folder.file("vaultcell-mask.bmp")), c.status == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Output, VaulttilesQuiet,
    testing::Values(QuietCase{"short", {"-q", "--mask"}, true, 0, ""},
                    QuietCase{"long", {"--mask", "--quiet"}, true, 0, ""},
                    QuietCase{"error_shown", {"--mask", "-q"}, false, 2,
                              "vaulttiles: error: read 'TILES.16': No such file or directory\n"}),
    CaseName());

// Three bytes that are no bitmap, so a sheet that was replaced, or just begun, cannot be mistaken
// for the old one.
const Bytes old_sheet = {'o', 'l', 'd'};

TEST(VaulttilesOutput, ReadOnlyFolderKeepsTheOldSheets)
{
    ReachableProgram program(vaulttiles);
    TilesFolder input(12);
    const std::string out = input.folder.file("out");
    fs::create_directory(out);
    write_file(out + "/vaultcell.bmp", old_sheet);
    write_file(out + "/vaultplan.bmp", old_sheet);
    // Both folders are closed only after the old sheets are in place. Closing the outer one as
    // well does not matter to the message, as out already exists.
    open_folder(input.folder.path(), false);
    open_folder(out, false);
    ProgramResult result =
        run_program(program.path(), {"--out", "out"}, input.folder.path(), {true, {}});
    EXPECT_EQ(result.status, 2);
    // One line for the first sheet: the run stops there and does not go on to report vaultplan.bmp
    // too.
    expect_diagnostics(result, "vaulttiles: error: write 'out/vaultcell.bmp': Permission denied\n");
    std::map<std::string, Bytes> expected = {{"vaultcell.bmp", old_sheet},
                                             {"vaultplan.bmp", old_sheet}};
    EXPECT_EQ(folder_files(out), expected);
    // Entries cannot be removed from a folder without write permission, so out is opened again
    // before the temporary folder is cleared away. The checks above do not return early, so this
    // line is reached even when one fails.
    open_folder(out, true);
}

// In a game folder that may not be written, the first sheet's line says so.
TEST(VaulttilesOutput, ReadOnlyGameFolderSaysWhyNoSheetIsWritten)
{
    ReachableProgram program(vaulttiles);
    TilesFolder input(22);
    open_folder(input.folder.path(), false);
    // To root a folder looks writable whatever its mode says, so the answer counts for other users
    // alone. If such a user can still write here, the failure this test waits for cannot happen.
    if (!running_as_root() && access(input.folder.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "the folder is writable anyway";
    ProgramResult result =
        run_program(program.path(), {"--mask"}, input.folder.path(), {true, {}});
    EXPECT_EQ(result.status, 2);
    expect_diagnostics(result, "vaulttiles: error: write 'vaultcell.bmp': Permission denied\n");
    // Just TILES.16 is left: no sheet and no temporary file.
    EXPECT_EQ(folder_files(input.folder.path()).size(), 1u);
}

TEST(VaulttilesOutput, SheetThatCannotBeReplacedLeavesTheOthersAndNoTemporaryFile)
{
    TilesFolder input(13);
    // A folder under the sheet's name lets the temporary file be written in full and makes the
    // rename fail, so this tests the last step and not the writing.
    fs::create_directory(input.folder.file("vaultcell.bmp"));
    write_file(input.folder.file("vaultplan.bmp"), old_sheet);
    ProgramResult result = run_tiles(input.folder, {"--mask"});
    EXPECT_EQ(result.status, 2);
    expect_diagnostics(result, "vaulttiles: error: write 'vaultcell.bmp': Is a directory\n");
    std::map<std::string, Bytes> files = folder_files(input.folder.path());
    files.erase("TILES.16");
    // The first rename failed, so the second was not tried and the old vaultplan.bmp stands. A
    // leftover .tmp file of any of the three sheets would show up as an extra entry.
    std::map<std::string, Bytes> expected = {{"vaultplan.bmp", old_sheet}};
    EXPECT_EQ(files, expected);
    EXPECT_TRUE(fs::is_directory(input.folder.file("vaultcell.bmp")));
}

TEST(VaulttilesOutput, LaterSheetThatCannotBeReplacedLeavesEarlierOnesWhole)
{
    TilesFolder input(14);
    write_file(input.folder.file("vaultcell.bmp"), old_sheet);
    // Now the second rename fails, after the first has been done.
    fs::create_directory(input.folder.file("vaultplan.bmp"));
    ProgramResult result = run_tiles(input.folder, {});
    EXPECT_EQ(result.status, 2);
    expect_diagnostics(result, "vaulttiles: error: write 'vaultplan.bmp': Is a directory\n");
    std::map<std::string, Bytes> files = folder_files(input.folder.path());
    // TILES.16 and vaultcell.bmp; the folder named vaultplan.bmp is not counted.
    EXPECT_EQ(files.size(), 2u) << "a temporary file is left";
    // The first sheet is the new one and complete. Sheets already renamed are not taken back, so
    // after such a failure the folder can hold a new sheet beside an old one.
    EXPECT_EQ(tile_difference(read_picture(input.folder.file("vaultcell.bmp")), 42, input.tiles,
                              42),
              "");
}

struct FullDeviceCase {
    const char* label;
    const char* sheet;  // whose temporary file is a link to the full device
};

void PrintTo(const FullDeviceCase& c, std::ostream* os) { *os << c.label; }

class VaulttilesFullDevice : public testing::TestWithParam<FullDeviceCase> {};

// Every sheet is written before any is renamed: when one cannot be written,
// the sheets written before it are not put in place either.
TEST_P(VaulttilesFullDevice, KeepsEveryOldSheetAndNoTemporaryFile)
{
    // The device is a Linux one: opening it works and each write to it fails for lack of space.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no full device";
    TilesFolder input(17);
    const std::string out = input.folder.file("out");
    fs::create_directory(out);
    std::map<std::string, Bytes> expected;
    // All three old sheets are there from the start, so the test sees both those written before
    // the failing one and those that come after it.
    for (const char* name : {"vaultcell.bmp", "vaultplan.bmp", "vaultcell-mask.bmp"}) {
        write_file(out + "/" + name, old_sheet);
        expected[name] = old_sheet;
    }
    // Relies on the program writing to the sheet's name plus ".tmp" and on its opening a file
    // already there, which takes it through the link to the device. If the temporary name changes,
    // this has to change with it, or the run will simply succeed.
    const std::string failing = out + "/" + GetParam().sheet + ".tmp";
    fs::create_symlink("/dev/full", failing);

    ProgramResult result = run_tiles(input.folder, {"--mask", "--out", "out"});
    EXPECT_EQ(result.status, 2);
    // The bitmap writer reports first, then the program adds the sheet's name and the system's
    // reason. The name is that of the sheet, not of its temporary file.
    expect_diagnostics(result, std::string("vaulttiles: error: write_bitmap() - can't write bitmap data\n"
                                         "vaulttiles: error: write 'out/") +
                                 GetParam().sheet + "': No space left on device\n");
    EXPECT_EQ(folder_files(out), expected);
    // Asks about the link itself. A plain exists would follow it to the device and be true even
    // after the link is gone from view in folder_files, which skips it as no regular file.
    EXPECT_FALSE(fs::exists(fs::symlink_status(failing)));
}

INSTANTIATE_TEST_SUITE_P(
    Output, VaulttilesFullDevice,
    testing::Values(FullDeviceCase{"room_sheet", "vaultcell.bmp"},
                    FullDeviceCase{"level_map_sheet", "vaultplan.bmp"},
                    FullDeviceCase{"mask_sheet", "vaultcell-mask.bmp"}),
    CaseName());

TEST(VaulttilesSheets, VaultplanDrawsTheLevelsWithTheSheet)
{
    TilesFolder input(15);
    ASSERT_EQ(run_tiles(input.folder, {}).status, 0);
    // Byte i % 256 at offset i: Deceit's level 4 holds the bytes 192 to 255.
    Bytes map(4096);
    // The cast wraps at 256, and with 64 bytes a level the pattern repeats every four levels:
    // level 1 holds 0 to 63, level 4 holds 192 to 255.
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<std::uint8_t>(i);
    write_file(input.folder.file("DUNGEON.DAT"), map);
    // Run with no arguments in the same folder, so it has to find both DUNGEON.DAT and the sheet
    // just written by their default names.
    ProgramResult result = run_program(VAULTPLAN_PATH, {}, input.folder.path());
    ASSERT_EQ(result.status, 0) << result.errors;
    Picture level = read_picture(input.folder.file("u5.Deceit.L4.bmp"));
    ASSERT_EQ(level.header.width, 8 * tile);
    ASSERT_EQ(level.header.bit_count, 4);
    // Cell 0 is byte 192, drawn in Deceit with sheet tile 256: a scenery wall.
    EXPECT_EQ(tile_difference(level, 0, input.tiles, 77), "");
    // On level 1, cell 3 is byte 3, a passage, and cell 3 of the second row
    // byte 11, a passage with a ceiling hole, marked H.
    Picture first = read_picture(input.folder.file("u5.Deceit.L1.bmp"));
    EXPECT_EQ(tile_difference(first, 3, input.tiles, 68), "");
    // Level maps are 8 cells wide, so 8 + 3 is the fourth cell of the second row. The label must
    // come through from the sheet together with its tile.
    expect_labelled(first, 8 + 3, input.tiles, 68, "H");
}

TEST(VaulttilesSheets, VaultcellDrawsTheRoomsWithTheSheetAndMask)
{
    TilesFolder input(16);
    ASSERT_EQ(run_tiles(input.folder, {"--mask"}).status, 0);
    write_file(input.folder.file("DUNGEON.CBT"), make_sample_room_file());
    // The sheet and its mask are passed by name, with items and enemies switched on, so the mask
    // is really used in this run.
    ProgramResult result = run_program(
        VAULTCELL_PATH, {"--item", "--enemy", "vaultcell.bmp", "vaultcell-mask.bmp"},
        input.folder.path());
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, "");
    Picture room = read_picture(input.folder.file("u5.Deceit.R01.bmp"));
    ASSERT_EQ(room.header.width, 11 * tile);
    // Rooms have 8 bits a pixel and a palette of their own, so a room's pixel values cannot be
    // compared with the tile's indices directly.
    ASSERT_EQ(room.header.bit_count, 8);
    // The top left cell holds terrain only; each pixel is the room palette's
    // entry nearest to the tile's EGA colour.
    int terrain = sample_terrain(0, 0, 0);
    for (int row = 0; row < tile; ++row) {
        for (int column = 0; column < tile; ++column) {
            // Goes from the tile's index to its EGA colour, and below from that colour to the
            // closest of the room's 256 entries. Terrain is drawn without the mask, so its black
            // pixels are checked like the others.
            std::uint32_t colour = ega_colours[tile_pixel(input.tiles, terrain, column, row)];
            int nearest = nearest_colour(colour >> 16, colour >> 8 & 0xFF, colour & 0xFF,
                                         room.palette.data(), 256);
            std::size_t at = static_cast<std::size_t>(row) * room.header.width + column;
            ASSERT_EQ(room.pixels[at], nearest) << "pixel " << column << "," << row;
        }
    }
}

}  // namespace
