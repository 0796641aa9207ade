// End to end: the built vaultplan in a folder of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "tests/support/case_name.h"
#include "tests/support/picture_file.h"
#include "tests/support/process.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The order is the order of the map data: dungeon d owns the 512 bytes from 512 * d, and
// expected_tile counts dungeons the same way, so Doom must stay at index 7.
constexpr int dungeon_names_count = 8;
const char* const dungeon_names[dungeon_names_count] = {
    "Deceit", "Despise", "Destard", "Wrong", "Covetous", "Shame", "Hythloth", "Doom"};

// Lists the 64 names dungeon by dungeon, levels 1 to 8 within each, so dungeon d and zero-based
// level l stand at d * 8 + l. Index 9 is therefore u5.Despise.L2.bmp, which
// PicturesBeforeAFailedOneStayIntact relies on.
std::vector<std::string> level_names()
{
    std::vector<std::string> names;
    for (const char* dungeon : dungeon_names)
        for (int level = 1; level <= 8; ++level)
            names.push_back(std::string("u5.") + dungeon + ".L" + std::to_string(level) + ".bmp");
    return names;
}

// A value that differs between tiles and between the pixels of a tile, so
// that a tile drawn in the wrong cell or shifted by a pixel shows.
unsigned pixel_signature(int tile, int c, int r, unsigned salt)
{
    // The multipliers are odd and the arithmetic wraps in unsigned. Taken alone, this line leaves
    // the lowest bit as the mere parity of tile, c, r and salt, so tiles 0 and 2 would look alike
    // on a 1-bit sheet.
    unsigned v = static_cast<unsigned>(tile) * 0x9E3779B1u ^ static_cast<unsigned>(c) * 0x85EBCA77u ^
                 static_cast<unsigned>(r) * 0xC2B2AE3Du ^ salt;
    // Folding the high bits down, multiplying and folding again lets the whole value reach the low
    // bits, which are all that make_sheet keeps at 1 and 4 bits.
    v ^= v >> 15;
    v *= 0x2C1B3C6Du;
    v ^= v >> 12;
    return v;
}

// A sheet as the test knows it. save_sheet writes it to disk and expect_levels later uses the same
// object as the reference for the drawn pictures.
struct Sheet {
    // The tile sizes are rounded down from width / 16 and height / 17, so they can be 0 for a
    // sheet that is meant to be refused.
    int width, height, bit_count, tile_width, tile_height;
    Bytes palette;  // 4 << bit_count bytes at 1, 4 and 8 bits
    Bytes pixels;   // PixelBuffer layout
};

// Rounds up to whole bytes: 1, 4 and 8 bits give 1, 16 gives 2, 24 gives 3 and 32 gives 4. Pixels
// under 8 bits thus take a byte each in memory, although the file packs them.
int bytes_per_pixel(int bit_count) { return (bit_count + 7) / 8; }

// Pixels of rows beyond the 17 tile rows get their own values too, so a
// sheet that is read from the wrong row shows.
Sheet make_sheet(int bit_count, int width, int height)
{
    // A height of 17 * 5 + 4 = 89 gives tiles 5 high and leaves 4 rows over; a width of 15 gives a
    // tile width of 0.
    Sheet sheet{width, height, bit_count, width / 16, height / 17, {}, {}};
    int bpp = bytes_per_pixel(bit_count);
    if (bit_count <= 8) {
        // Four bytes for each colour: 8 bytes at 1 bit, 64 at 4 bits and 1024 at 8 bits. Above 8
        // bits the palette stays empty, which save_sheet turns into a null pointer.
        sheet.palette.resize(4u << bit_count);
        // The fourth byte of a palette entry is filled too, and expect_levels compares whole
        // palettes, so that byte has to come through the program unchanged.
        for (std::size_t i = 0; i < sheet.palette.size(); ++i)
            sheet.palette[i] = static_cast<unsigned char>(pixel_signature(9999, int(i), 0, 7));
    }
    // The cast comes first so that the product is computed in size_t rather than int.
    sheet.pixels.resize(static_cast<std::size_t>(width) * height * bpp);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The check avoids a division by zero for sheets narrower than 16 or lower than 17
            // pixels; all their pixels count as tile 0.
            int tile = sheet.tile_height > 0 && sheet.tile_width > 0
                           ? (y / sheet.tile_height) * 16 + x / sheet.tile_width
                           : 0;
            // The position inside the tile, not on the sheet. The lower bound of 1 keeps the
            // remainder defined when a tile size is 0.
            unsigned v = pixel_signature(tile, x % std::max(sheet.tile_width, 1),
                                         y % std::max(sheet.tile_height, 1), 0);
            unsigned char* p = &sheet.pixels[(static_cast<std::size_t>(y) * width + x) * bpp];
            if (bit_count <= 8) {
                // The mask keeps the value inside the palette: 0 or 1 at 1 bit, 0 to 15 at 4 bits,
                // 0 to 255 at 8 bits.
                p[0] = static_cast<unsigned char>(v & ((1u << bit_count) - 1));
            } else {
                // Low byte first: v = 0x11223344 at 24 bits is stored as 44 33 22.
                for (int b = 0; b < bpp; ++b)
                    p[b] = static_cast<unsigned char>(v >> (8 * b));
                if (bit_count == 16)
                    p[1] &= 0x7F;  // bit 15 is not kept by every writer
            }
        }
    }
    return sheet;
}

// The ASSERT macros return from this function only, so after a failure here the calling test still
// runs on.
void save_sheet(const Sheet& sheet, const std::string& path)
{
    BitmapHeader header;
    ASSERT_EQ(init_bitmap_header(&header, sheet.width, sheet.height,
                                 static_cast<std::uint16_t>(sheet.bit_count)),
              0);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The result is kept and checked only after fclose, so the file is closed even when writing
    // failed, and an error that shows up at the flush in fclose is caught as well.
    int result = write_bitmap(file, &header, sheet.palette.empty() ? nullptr : sheet.palette.data(),
                              sheet.pixels.data());
    ASSERT_EQ(std::fclose(file), 0);
    ASSERT_EQ(result, 0);
}

// Every byte value turns up; each dungeon holds 192 and 255 in its first
// level so that the substitutions always show.
Bytes make_map()
{
    // 8 dungeons of 8 levels of 8 x 8 cells, one byte a cell: 8 * 8 * 64 = 4096.
    Bytes map(4096);
    // As 37 is odd, each run of 256 offsets takes all 256 values once, and i / 256 shifts the run
    // by one: offset 1 holds 37 and offset 257 holds 38. A level read 256 bytes off therefore does
    // not match.
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<unsigned char>(i * 37 + i / 256);
    for (int d = 0; d < 8; ++d) {
        // Offset 0 is the top left cell of level 1, and offset 9 = 8 * 1 + 1 is the second cell of
        // its second row.
        map[512 * d + 0] = 192;
        map[512 * d + 9] = 255;
    }
    return map;
}

int expected_tile(int byte, int dungeon)
{
    // Indexed by dungeon: Deceit, Wrong and Covetous draw byte 192 with tile 256, Shame and
    // Hythloth with 257, and the other three with tile 192 itself.
    static const int tile_for_192[8] = {256, 192, 192, 256, 256, 257, 257, 192};
    // Only Doom replaces byte 255. Tile 271 = 16 * 16 + 15 is the last one of the seventeenth tile
    // row, the row that also holds 256 and 257.
    if (byte == 255 && dungeon == 7)
        return 271;
    if (byte == 192)
        return tile_for_192[dungeon];
    return byte;
}

// Checks every pixel of every cell of the 64 pictures against the sheet.
void expect_levels(const std::string& folder, const Sheet& sheet, const Bytes& map)
{
    std::vector<std::string> names = level_names();
    int bpp = bytes_per_pixel(sheet.bit_count);
    for (int d = 0; d < 8; ++d) {
        for (int level = 0; level < 8; ++level) {
            const std::string& name = names[d * 8 + level];
            // The three size checks that follow must stay ASSERTs: the pixel comparison computes
            // offsets from the sheet's tile size and would run past the picture's buffer if the
            // picture were smaller.
            Picture picture = read_picture(folder + "/" + name);
            ASSERT_EQ(picture.header.width, 8 * sheet.tile_width) << name;
            ASSERT_EQ(picture.header.height, 8 * sheet.tile_height) << name;
            ASSERT_EQ(picture.header.bit_count, sheet.bit_count) << name;
            EXPECT_EQ(picture.palette, sheet.palette) << name;
            // Differing pixel rows are counted and reported once for a picture, instead of one
            // failure for each row of 64 cells.
            int mismatches = 0;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    // The map offset of the cell. The last one, with d, level, y and x all 7, is
                    // 3584 + 448 + 56 + 7 = 4095.
                    int tile = expected_tile(map[512 * d + 64 * level + 8 * y + x], d);
                    for (int r = 0; r < sheet.tile_height; ++r) {
                        // Start of pixel row r of the tile on the sheet, 16 tiles to a row. With 5
                        // x 3 tiles on a sheet 80 wide, tile 257 starts at pixel (16 * 3) * 80 + 5
                        // = 3845; the factor bpp makes that a byte offset.
                        const unsigned char* want =
                            &sheet.pixels[((std::size_t(tile / 16) * sheet.tile_height + r) *
                                               sheet.width +
                                           (tile % 16) * sheet.tile_width) *
                                          bpp];
                        // The same row in the picture, which is 8 tiles wide, so the cell's own x
                        // and y take the place of the tile number.
                        const unsigned char* got =
                            &picture.pixels[((std::size_t(y) * sheet.tile_height + r) *
                                                 picture.header.width +
                                             x * sheet.tile_width) *
                                            bpp];
                        if (!std::equal(want, want + sheet.tile_width * bpp, got))
                            ++mismatches;
                    }
                }
            }
            EXPECT_EQ(mismatches, 0) << name;
        }
    }
}

ProgramResult run_vaultplan(const TempFolder& folder, const std::vector<std::string>& args)
{
    // The test's folder goes along with the call, so bare names such as tiles.bmp and DUNGEON.DAT
    // mean the files placed there.
    return run_program(VAULTPLAN_PATH, args, folder.path());
}

struct BitCountCase {
    int bit_count;
    int width;
    int height;
};

// GoogleTest finds PrintTo by the argument's namespace and uses it to show the parameter; without
// it the struct would be shown as raw bytes.
void PrintTo(const BitCountCase& c, std::ostream* out)
{
    *out << "bits" << c.bit_count;
}

// The fixture adds nothing of its own. GoogleTest ties the parameter type to the class, so each
// kind of case needs a separate one.
class VaultplanBitCounts : public testing::TestWithParam<BitCountCase> {};

TEST_P(VaultplanBitCounts, DrawsEveryLevelFromThePlainMapFile)
{
    const BitCountCase& c = GetParam();
    TempFolder folder;
    Sheet sheet = make_sheet(c.bit_count, c.width, c.height);
    save_sheet(sheet, folder.file("vaultplan.bmp"));
    Bytes map = make_map();
    write_file(folder.file("DUNGEON.DAT"), map);

    // Without arguments the program has to find both inputs by their default names, vaultplan.bmp
    // and DUNGEON.DAT.
    ProgramResult result = run_vaultplan(folder, {});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, "");
    expect_levels(folder.path(), sheet, map);

    // expect_levels looks only for the names it knows; the count catches pictures written under
    // other names.
    EXPECT_EQ(pictures_in(folder.path()).size(), 64u);
}

// Odd tile widths exercise the row padding and the packing of 1- and 4-bit
// rows; a sheet taller than 17 tile rows keeps its extra rows unused.
INSTANTIATE_TEST_SUITE_P(Sheets, VaultplanBitCounts,
                         testing::Values(BitCountCase{1, 16 * 5, 17 * 3},
                                         BitCountCase{4, 16 * 3, 17 * 4},
                                         BitCountCase{8, 16 * 7, 17 * 5 + 4},
                                         BitCountCase{16, 16 * 3, 17 * 3},
                                         BitCountCase{24, 16 * 5, 17 * 2},
                                         BitCountCase{32, 16 * 2, 17 * 3 + 16}),
                         CaseName());

TEST(Vaultplan, LevelPicturesHaveTheSizeOfEightTiles)
{
    TempFolder folder;
    // 280 / 17 is 16 with 8 rows left over, so the tiles are 16 x 16 and a level picture is 8 * 16
    // = 128 pixels each way.
    Sheet sheet = make_sheet(8, 256, 280);
    save_sheet(sheet, folder.file("tiles.bmp"));
    write_file(folder.file("DUNGEON.DAT"), make_map());

    ProgramResult result = run_vaultplan(folder, {"tiles.bmp"});
    ASSERT_EQ(result.status, 0) << result.output;
    Picture picture = read_picture(folder.file("u5.Doom.L8.bmp"));
    EXPECT_EQ(picture.header.width, 128);
    EXPECT_EQ(picture.header.height, 128);
    // 14 bytes of file header, 40 of info header and 256 * 4 of palette make 1078. A row of 128
    // bytes is already a multiple of 4 and needs no padding.
    EXPECT_EQ(picture.header.data_offset, 1078u);
    EXPECT_EQ(picture.header.file_size, 1078u + 128 * 128);
}

// A command line that ends the run by itself; output is the whole of standard output, not just its
// start.
struct RefusalCase {
    const char* label;
    std::vector<std::string> args;
    const char* output;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.label;
}

class VaultplanCommandLine : public testing::TestWithParam<RefusalCase> {};

TEST_P(VaultplanCommandLine, RefusesBeforeTouchingAnyFile)
{
    const RefusalCase& c = GetParam();
    TempFolder folder;
    // The folder is empty, so a program that opened the sheet or the map before judging its
    // arguments would report a missing file and fail the exact comparison below.
    ProgramResult result = run_vaultplan(folder, c.args);
    // Status 1 holds for --help and --version as well as for the errors.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.errors, "");
}

// Compared byte for byte, so a change to the program's usage text has to be made here too.
const char* const usage_text =
    "usage: vaultplan [options] [SHAPES-FILE]\n"
    "option: --pc|--pc98|--x68k      specify port of Ultima\n"
    "                                    --pc    PC/AT (default)\n"
    "                                    --pc98  PC-9801\n"
    "                                    --x68k  X68000\n"
    "        --disk DISK-IMG         read dungeon map from specified image\n"
    "                                default image filename is\n"
    "                                    U5_Program.fdi (PC-9801)\n"
    "                                    u5-program.xdf (X68000)\n"
    "        --help                  print usage\n"
    "\n"
    "read shape data from 'vaultplan.bmp' if not specified\n";

// The arguments are judged from left to right and the first one that ends the run decides: --help
// before --bogus prints the usage, the other way round the unknown option. After --disk the next
// word is taken as the image name whatever it looks like, so in the last case --help is the image,
// x the sheet and y one too many.
INSTANTIATE_TEST_SUITE_P(
    Arguments, VaultplanCommandLine,
    testing::Values(
        RefusalCase{"help", {"--help"}, usage_text},
        RefusalCase{"help_ends_the_walk", {"--help", "--bogus"}, usage_text},
        RefusalCase{"version", {"--version"},
                    "vaultplan - Ultima V dungeon map bitmap creator version " VAULT_VERSION "\n"},
        RefusalCase{"unknown_before_help", {"--bogus", "--help"}, "unknown option '--bogus'\n"},
        RefusalCase{"lone_dash", {"-"}, "unknown option '-'\n"},
        RefusalCase{"one_dash_form", {"-pc98"}, "unknown option '-pc98'\n"},
        RefusalCase{"other_case", {"--Help"}, "unknown option '--Help'\n"},
        RefusalCase{"disk_without_image", {"--pc98", "--disk"}, "no disk image\n"},
        RefusalCase{"second_file_name", {"a.bmp", "b.bmp"}, "unneeded parameter 'b.bmp'\n"},
        RefusalCase{"disk_takes_a_dash_value", {"--disk", "--help", "x", "y"},
                    "unneeded parameter 'y'\n"}),
    CaseName());

struct SheetFailureCase {
    const char* label;
    int bit_count;
    int width;
    int height;
    const char* output;
};

void PrintTo(const SheetFailureCase& c, std::ostream* out)
{
    *out << c.label;
}

class VaultplanSheetGeometry : public testing::TestWithParam<SheetFailureCase> {};

TEST_P(VaultplanSheetGeometry, RefusesASheetThatIsNotSixteenTilesWide)
{
    const SheetFailureCase& c = GetParam();
    TempFolder folder;
    save_sheet(make_sheet(c.bit_count, c.width, c.height), folder.file("vaultplan.bmp"));
    write_file(folder.file("DUNGEON.DAT"), make_map());
    ProgramResult result = run_vaultplan(folder, {});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, c.output);
    // This is the first picture a run writes, so its absence shows that the sheet was refused
    // before drawing began.
    EXPECT_FALSE(file_exists(folder.file("u5.Deceit.L1.bmp")));
}

// 260 leaves 4 columns over after 16 tiles of 16. A width of 15 or a height of 16 gives tiles of
// size 0, since 15 / 16 and 16 / 17 both round down to 0.
INSTANTIATE_TEST_SUITE_P(
    Sheets, VaultplanSheetGeometry,
    testing::Values(
        SheetFailureCase{"width_260", 8, 260, 272, "error: shape bitmap size\n"},
        SheetFailureCase{"narrow", 8, 15, 272, "error: illegal shape bitmap is too small\n"},
        SheetFailureCase{"low", 24, 256, 16, "error: illegal shape bitmap is too small\n"},
        SheetFailureCase{"empty", 8, 0, 0,
                         "warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n"
                         "error: illegal shape bitmap is too small\n"}),
    CaseName());

// Inputs that are missing or damaged while the command line itself is acceptable.
struct RunFailureCase {
    const char* label;
    std::vector<std::string> args;
    // False does not mean that no sheet is there: the test then writes five bytes that start like
    // a bitmap and end inside the header.
    bool with_sheet;
    int map_bytes;  // -1: no map file
    const char* output;
};

void PrintTo(const RunFailureCase& c, std::ostream* out)
{
    *out << c.label;
}

class VaultplanRunFailures : public testing::TestWithParam<RunFailureCase> {};

TEST_P(VaultplanRunFailures, NamesWhatFailedAndWritesNothing)
{
    const RunFailureCase& c = GetParam();
    TempFolder folder;
    if (c.with_sheet)
        save_sheet(make_sheet(8, 32, 34), folder.file("vaultplan.bmp"));
    else
        write_file(folder.file("vaultplan.bmp"), Bytes{'B', 'M', 1, 2, 3});
    // The parentheses matter: Bytes(n, 1) is n bytes of value 1, while braces would give a vector
    // of two elements.
    if (c.map_bytes >= 0)
        write_file(folder.file("DUNGEON.DAT"), Bytes(c.map_bytes, 1));
    ProgramResult result = run_vaultplan(folder, c.args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.errors, "");
    EXPECT_FALSE(file_exists(folder.file("u5.Deceit.L1.bmp")));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, VaultplanRunFailures,
    testing::Values(
        RunFailureCase{"sheet_missing", {"none.bmp"}, true, 4096, "error: open 'none.bmp'\n"},
        RunFailureCase{"sheet_not_a_bitmap", {}, false, 4096,
                       "error: read_bitmap() - can't read bitmap header\n"
                       "error: read 'vaultplan.bmp'\n"},
        RunFailureCase{"map_missing", {}, true, -1,
                       "error: open 'DUNGEON.DAT'\n"
                       "error: read map data 'DUNGEON.DAT'\n"},
        RunFailureCase{"map_short", {}, true, 4095,
                       "error: read MAP 'DUNGEON.DAT'\n"
                       "error: read map data 'DUNGEON.DAT'\n"},
        RunFailureCase{"pc98_image_missing", {"--pc98"}, true, 4096,
                       "open error 'U5_Program.fdi'\n"
                       "error: read disk image 'U5_Program.fdi'\n"
                       "error: read map data 'U5_Program.fdi/DUNGEON.DAT'\n"},
        RunFailureCase{"x68k_image_missing", {"--x68k"}, true, 4096,
                       "open error 'u5-program.xdf'\n"
                       "error: read disk image 'u5-program.xdf'\n"
                       "error: read map data 'u5-program.xdf/DUNGEON.DAT'\n"},
        RunFailureCase{"named_image_missing", {"--disk", "my.fdi", "--pc98"}, true, 4096,
                       "open error 'my.fdi'\n"
                       "error: read disk image 'my.fdi'\n"
                       "error: read map data 'my.fdi/DUNGEON.DAT'\n"},
        RunFailureCase{"pc_forgets_the_image", {"--disk", "my.fdi", "--pc", "--x68k"}, true, 4096,
                       "open error 'u5-program.xdf'\n"
                       "error: read disk image 'u5-program.xdf'\n"
                       "error: read map data 'u5-program.xdf/DUNGEON.DAT'\n"}),
    CaseName());

// Each case puts a different map into each place it could be read from, so
// that reading the wrong one shows.
struct PortCase {
    const char* label;
    std::vector<std::string> args;
    // Must be spelled like one of the test's sources; otherwise no map is picked as the wanted
    // one.
    const char* source;  // the file whose map must be drawn
};

void PrintTo(const PortCase& c, std::ostream* out)
{
    *out << c.label;
}

class VaultplanPorts : public testing::TestWithParam<PortCase> {};

TEST_P(VaultplanPorts, ReadsTheMapFromThePortsSource)
{
    const PortCase& c = GetParam();
    TempFolder folder;
    Sheet sheet = make_sheet(24, 32, 34);
    save_sheet(sheet, folder.file("vaultplan.bmp"));

    const char* const sources[] = {"DUNGEON.DAT", "U5_Program.fdi", "u5-program.xdf", "my.fdi",
                                   "my.xdf"};
    Bytes wanted;
    for (std::uint32_t i = 0; i < std::size(sources); ++i) {
        // The seeds 1 to 5 give the five sources different maps.
        Bytes map = pattern_bytes(4096, i + 1);
        std::string name = sources[i];
        if (name == c.source)
            wanted = map;
        if (name == "DUNGEON.DAT") {
            write_file(folder.file(name), map);
            continue;
        }
        Fat12Disk disk;
        // Another file goes onto the image first, so the map is not simply the first file on it.
        disk.add_file("README.TXT", pattern_bytes(3000, 99));
        disk.add_file("dungeon.dat", map);
        // The size check keeps size() - 4 from wrapping below zero; the comparison then picks the
        // image form by the file's ending.
        bool fdi = name.size() > 4 && name.compare(name.size() - 4, 4, ".fdi") == 0;
        write_file(folder.file(name), fdi ? disk.fdi() : disk.disk());
    }
    // Stops the test when a case names an unknown source, because expect_levels would index into
    // an empty map.
    ASSERT_FALSE(wanted.empty());

    ProgramResult result = run_vaultplan(folder, c.args);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
    expect_levels(folder.path(), sheet, wanted);
}

// --disk may stand before or after the port option. Without a port the default is PC, which reads
// the plain file even when an image is named.
INSTANTIATE_TEST_SUITE_P(
    Sources, VaultplanPorts,
    testing::Values(PortCase{"pc", {}, "DUNGEON.DAT"},
                    PortCase{"pc98", {"--pc98"}, "U5_Program.fdi"},
                    PortCase{"x68k", {"--x68k"}, "u5-program.xdf"},
                    PortCase{"named_fdi", {"--disk", "my.fdi", "--pc98"}, "my.fdi"},
                    PortCase{"named_xdf", {"--x68k", "--disk", "my.xdf"}, "my.xdf"},
                    PortCase{"pc_forgets_image", {"--disk", "my.fdi", "--pc", "--pc98"},
                             "U5_Program.fdi"},
                    PortCase{"later_port_wins", {"--x68k", "--pc98"}, "U5_Program.fdi"},
                    PortCase{"image_ignored_for_pc", {"--disk", "my.fdi"}, "DUNGEON.DAT"}),
    CaseName());

// A failure in the middle of the walk leaves the pictures before it as a
// good run wrote them.
TEST(Vaultplan, PicturesBeforeAFailedOneStayIntact)
{
    TempFolder good, failing;
    Sheet sheet = make_sheet(8, 48, 51);
    Bytes map = make_map();
    for (const TempFolder* folder : {&good, &failing}) {
        save_sheet(sheet, folder->file("vaultplan.bmp"));
        write_file(folder->file("DUNGEON.DAT"), map);
    }
    // A folder under the picture's name makes opening it for writing fail, whatever the user's
    // rights.
    std::filesystem::create_directory(failing.file("u5.Despise.L2.bmp"));

    ASSERT_EQ(run_vaultplan(good, {}).status, 0);
    ProgramResult result = run_vaultplan(failing, {});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "error: open 'u5.Despise.L2.bmp'\n");
    std::vector<std::string> names = level_names();
    // Index 9 is the folder itself and is left out: the nine pictures before it must equal those
    // of the good run, and none after it may exist.
    for (int i = 0; i < 64; ++i) {
        if (i < 9) {
            EXPECT_EQ(read_file(failing.file(names[i])), read_file(good.file(names[i])))
                << names[i];
        } else if (i > 9) {
            EXPECT_FALSE(file_exists(failing.file(names[i]))) << names[i];
        }
    }
}

// On a full disk the picture cannot be complete: the run must say so and
// fail instead of leaving a truncated file behind a success.
TEST(Vaultplan, FullDiskIsAFailure)
{
    // /dev/full is a Linux device on which writes fail for lack of space; systems without it skip
    // the test.
    if (!file_exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    TempFolder folder;
    save_sheet(make_sheet(8, 32, 34), folder.file("vaultplan.bmp"));
    write_file(folder.file("DUNGEON.DAT"), make_map());
    // Opening through the link succeeds and only writing fails. The picture is small, 1078 + 16 *
    // 16 = 1334 bytes, so with buffered output the error may not appear before the flush or close.
    std::filesystem::create_symlink("/dev/full", folder.file("u5.Deceit.L1.bmp"));
    ProgramResult result = run_vaultplan(folder, {});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "error: write 'u5.Deceit.L1.bmp'\n");
    // The run stops at the first picture it cannot write.
    EXPECT_FALSE(file_exists(folder.file("u5.Deceit.L2.bmp")));
}

}  // namespace
