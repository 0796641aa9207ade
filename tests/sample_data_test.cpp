// The sample set of the demo: what the sample_data tool writes, and both
// programs run on it with every port.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "base/byte_order.h"
#include "bitmap/bitmap.h"
#include "dungeon/catalogue.h"
#include "dungeon/room_record.h"
#include "dungeon/tile_names.h"
#include "fixtures/file_bytes.h"
#include "gamedata/gamedata.h"
#include "gamedata/tiles_file.h"
#include "tests/support/case_name.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/picture_file.h"
#include "tests/support/process.h"
#include "tools/sample_levels.h"
#include "tools/sample_rooms.h"
#include "tools/template_sheets.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Eight dungeons of eight levels of 64 cells, one byte a cell: 8 * 8 * 64 = 4096. level_cell()
// relies on this layout.
constexpr int level_map_bytes = 4096;
// 112 room records of 352 bytes make 39424. The plain vaultcell run below expects one picture for
// each record, so its count of 112 follows from this size.
constexpr int room_file_bytes = 39424;
constexpr int room_bytes = 352;
// The FDI image is the XDF image with this many bytes in front, so the same number serves as the
// disk offset for read_image_file() and as the size difference between the two images.
constexpr int fdi_header_bytes = 4096;
constexpr int level_dungeon_count = 8;
constexpr int levels_per_dungeon = 8;
constexpr int level_side = 8;
constexpr int room_side = 11;
constexpr int tile = template_tile_size;

// What the tool must write with the same bytes on a second run: the game files listed below, the
// two disk images, the three sheets and the tile file. A new output of the tool needs a line here
// to be compared.
const char* const sample_files[] = {
    "DUNGEON.DAT",   "DUNGEON.CBT",  "LOOK2.DAT",    "DATA.OVL",       "BRIT.DAT",
    "UNDER.DAT",     "SIGNS.DAT",    "TOWNE.DAT",    "TOWNE.NPC",      "TOWNE.TLK",
    "DWELLING.DAT",  "DWELLING.NPC", "DWELLING.TLK", "CASTLE.DAT",     "CASTLE.NPC",
    "CASTLE.TLK",    "KEEP.DAT",     "KEEP.NPC",     "KEEP.TLK",       "U5_Program.fdi",
    "u5-program.xdf", "vaultplan.bmp", "vaultcell.bmp", "vaultcell-mask.bmp", "TILES.16"};
const char* const game_files[] = {
    "DUNGEON.DAT",  "DUNGEON.CBT",  "LOOK2.DAT",    "DATA.OVL",   "BRIT.DAT",   "UNDER.DAT",
    "SIGNS.DAT",    "TOWNE.DAT",    "TOWNE.NPC",    "TOWNE.TLK",  "DWELLING.DAT",
    "DWELLING.NPC", "DWELLING.TLK", "CASTLE.DAT",   "CASTLE.NPC", "CASTLE.TLK",
    "KEEP.DAT",     "KEEP.NPC",     "KEEP.TLK"};

// One sample set per test program: the tool is run once and every test reads
// the same folder.
const TempFolder& sample_folder()
{
    // Both statics last until the program ends, so references handed out stay valid from test to
    // test. The flag is set even when the run fails: the failure is reported once, in whichever
    // test asks first, and the tool is not started again.
    static TempFolder folder;
    static bool written = false;
    if (!written) {
        ProgramResult result = run_program(SAMPLE_DATA_PATH, {folder.path()}, folder.path());
        // EXPECT and not ASSERT, because a fatal googletest check returns without a value and
        // cannot stand in a function that returns a reference.
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_EQ(result.output, "");
        written = true;
    }
    return folder;
}

Bytes sample_file(const std::string& name)
{
    return read_file(sample_folder().file(name));
}

// Channels from 0 to 255, held as int so that expected colours can be written as plain numbers.
// The defaulted comparison is what lets EXPECT_EQ compare two colours.
struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// Takes a picture whose rows lie end to end without padding: three bytes a pixel at 24 bits,
// otherwise one palette index a byte. With a width of 16, pixel (3, 2) is number 2 * 16 + 3 = 35,
// which starts at byte 105 of a 24-bit picture. The coordinates are not checked, so callers must
// stay inside the picture.
Rgb pixel_colour(const Picture& picture, int x, int y)
{
    std::size_t at = static_cast<std::size_t>(y) * picture.header.width + x;
    if (picture.header.bit_count == 24) {
        const unsigned char* p = &picture.pixels[at * 3];
        // Bitmap pixels are stored blue, green, red, so the bytes are turned round here; palette
        // entries have the same order, with a fourth byte that is left out.
        return {p[2], p[1], p[0]};
    }
    const unsigned char* entry = &picture.palette[4u * picture.pixels[at]];
    return {entry[2], entry[1], entry[0]};
}

// The pixels of one tile of a sheet of one-byte or three-byte pixels.
Bytes tile_pixels(const Picture& sheet, int id)
{
    // Sixteen tiles make a row of the sheet, so tile 135 starts at column 135 % 16 = 7 of tile row
    // 135 / 16 = 8. The tile's pixel rows are copied one after another, which gives equal byte
    // strings for equal tiles wherever they stand.
    int bytes = sheet.header.bit_count == 24 ? 3 : 1;
    Bytes out;
    for (int r = 0; r < tile; ++r) {
        std::size_t row = static_cast<std::size_t>(id / 16 * tile + r) * sheet.header.width;
        std::size_t at = (row + static_cast<std::size_t>(id % 16 * tile)) * bytes;
        out.insert(out.end(), sheet.pixels.begin() + static_cast<std::ptrdiff_t>(at),
                   sheet.pixels.begin() + static_cast<std::ptrdiff_t>(at + tile * bytes));
    }
    return out;
}

// The second run is given a folder that does not exist yet, so the test also covers the tool
// making its own output folder. Files are compared inside EXPECT_TRUE, which keeps a mismatch from
// printing whole binary files; the file's name is enough to find it.
TEST(SampleDataTool, WritesTheSameBytesOnEveryRun)
{
    TempFolder second;
    std::string folder = second.file("made/");
    ProgramResult result = run_program(SAMPLE_DATA_PATH, {second.file("made")}, second.path());
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
    for (const char* name : sample_files) {
        Bytes first = sample_file(name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_TRUE(first == read_file(folder + name)) << name;
    }
}

// One command line that the tool must turn down, with the exact text it prints. An "@" in the
// message is replaced like the one in the arguments, since the temporary folder's path is known
// only at run time.
struct RefusalCase {
    const char* label;
    std::vector<std::string> args;  // "@" stands for the test's folder
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.label;
}

class SampleDataRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(SampleDataRefusals, PrintsOneLineAndWritesNothing)
{
    TempFolder folder;
    // A plain file where the path needs a folder: "plain/sub" can then be created by nobody,
    // whatever the user's permissions, so the case also works for root.
    write_file(folder.file("plain"), Bytes{1});
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "@" ? folder.file("plain/sub") : arg);
    std::string message = GetParam().message;
    // One "@" at most is replaced, so a message may name the folder once.
    std::size_t at = message.find('@');
    if (at != std::string::npos)
        message.replace(at, 1, folder.file("plain/sub"));

    ProgramResult result = run_program(SAMPLE_DATA_PATH, args, folder.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, message);
    EXPECT_EQ(result.errors, "");
    EXPECT_FALSE(file_exists(folder.file("DUNGEON.DAT")));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, SampleDataRefusals,
    testing::Values(RefusalCase{"NoFolder", {}, "usage: sample_data FOLDER\n"},
                    RefusalCase{"TwoFolders", {"a", "b"}, "usage: sample_data FOLDER\n"},
                    RefusalCase{"AnOption", {"--help"}, "usage: sample_data FOLDER\n"},
                    RefusalCase{"FolderUnderAFile", {"@"}, "error: make folder '@'\n"}),
    CaseName());

TEST(SampleDataFiles, HaveTheSizesTheProgramsRead)
{
    EXPECT_EQ(sample_file("DUNGEON.DAT").size(), static_cast<std::size_t>(level_map_bytes));
    EXPECT_EQ(sample_file("DUNGEON.CBT").size(), static_cast<std::size_t>(room_file_bytes));
    EXPECT_EQ(sample_file("DATA.OVL").size(), 48464u);
    EXPECT_EQ(sample_file("UNDER.DAT").size(), 65536u);
    for (const char* stem : {"TOWNE", "DWELLING", "CASTLE", "KEEP"}) {
        EXPECT_EQ(sample_file(std::string(stem) + ".DAT").size(), 16384u) << stem;
        EXPECT_EQ(sample_file(std::string(stem) + ".NPC").size(), 4608u) << stem;
        EXPECT_GT(sample_file(std::string(stem) + ".TLK").size(), 2u) << stem;
    }
    // The two images are tied together by size here; what they hold is read back file by file in
    // SampleDiskImages.
    Bytes xdf = sample_file("u5-program.xdf");
    Bytes fdi = sample_file("U5_Program.fdi");
    EXPECT_EQ(xdf.size() % 1024, 0u);
    EXPECT_EQ(fdi.size(), xdf.size() + fdi_header_bytes);
}

// Every tile shows its id, so no two are alike; item and enemy tiles stand
// on black, which a mask made from them leaves transparent.
TEST(SampleDataFiles, TileFileUnpacksToTilesThatDifferAndFiguresOnBlack)
{
    // The buffer takes the whole unpacked file, tile after tile, so tile id starts at id *
    // tile_file_tile_bytes. The return code is an ASSERT because the checks below would otherwise
    // judge a buffer of zeros.
    Bytes tiles(tile_file_bytes);
    std::string path = sample_folder().file("TILES.16");
    ASSERT_EQ(read_tile_file(path.c_str(), tiles.data()), 0);
    // Identical tiles collapse into one entry of the set, so its size equals the tile count only
    // if all tiles differ.
    std::set<Bytes> distinct;
    for (int id = 0; id < game_tile_count; ++id) {
        auto first = tiles.begin() + static_cast<std::ptrdiff_t>(id) * tile_file_tile_bytes;
        distinct.insert(Bytes(first, first + tile_file_tile_bytes));
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(game_tile_count));
    for (int id = 256; id < game_tile_count; ++id) {
        const std::size_t top_left = static_cast<std::size_t>(id) * tile_file_tile_bytes;
        // The first byte of a tile holds its top left pixel in the high four bits, and colour 0 is
        // black. This samples a single corner pixel of the tile, not its whole surround.
        EXPECT_EQ(tiles[top_left] >> 4, 0) << "tile " << id;
    }
}

// An image and the byte at which its disk begins: 0 for the bare XDF image, 4096 for the FDI image
// with its header.
struct ImageCase {
    const char* image;
    int disk_offset;
};

void PrintTo(const ImageCase& c, std::ostream* out)
{
    *out << (c.disk_offset == 0 ? "Xdf" : "Fdi");
}

class SampleDiskImages : public testing::TestWithParam<ImageCase> {};

TEST_P(SampleDiskImages, HoldEveryGameFileExactly)
{
    for (const char* name : game_files) {
        Bytes plain = sample_file(name);
        // Filled with 0xAA so that bytes the reader leaves untouched show up as a difference,
        // where a buffer of zeros could hide them in a file that holds zeros itself.
        Bytes read(plain.size(), 0xAA);
        // A new catcher for each file, so that a message is reported against the file whose
        // reading caused it.
        MessageCatcher messages;
        int result = read_image_file(sample_folder().file(GetParam().image).c_str(), name, read.data(),
                                     static_cast<int>(read.size()), GetParam().disk_offset);
        EXPECT_EQ(messages.take(), "") << name;
        EXPECT_EQ(result, 0) << name;
        EXPECT_TRUE(read == plain) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ports, SampleDiskImages,
                         testing::Values(ImageCase{"U5_Program.fdi", fdi_header_bytes},
                                         ImageCase{"u5-program.xdf", 0}),
                         CaseName());

// The names of the sample, read as the programs read them, from each port.
TEST(SampleNames, AreOurOwnWordsAndTheSameFromEveryPort)
{
    // The names that stand in where a name file gives none; the checks after the loop tell the two
    // sources apart by comparing with these.
    TileNames built_in{};
    load_built_in_names(&built_in);
    std::vector<std::string> first;
    for (const Port port : {Port::pc, Port::pc98, Port::x68k}) {
        SCOPED_TRACE(static_cast<int>(port));
        // load_game_names() is given a port and no path, so the files must be found from the
        // current folder; this has to come before the call.
        InFolder here(sample_folder().path());
        TileNames names{};
        MessageCatcher messages;
        FileFaults faults;
        ASSERT_EQ(load_game_names(port, nullptr, &names, &faults), 0);
        // A load can succeed and still have noted faults in a file, so a return of 0 is not
        // enough: the sample must also be used whole and cause no message.
        EXPECT_TRUE(used_whole(faults)) << fault_words(faults);
        EXPECT_EQ(messages.take(), "");
        std::vector<std::string> read(std::begin(names.text), std::end(names.text));
        // The first port sets the reference and is then compared with itself; the real comparisons
        // are those of the second and third port.
        if (first.empty())
            first = read;
        EXPECT_EQ(read, first);
    }
    // Fatal, since the lines below index up to 511 without a check of their own.
    ASSERT_EQ(first.size(), 512u);
    // "x" and "*" keep our names, the trailing space is gone, and the four
    // frames of a kind share one string.
    EXPECT_EQ(first[0], built_in.text[0]);
    EXPECT_EQ(first[255], built_in.text[255]);
    EXPECT_EQ(first[256], "a sample of nothing");
    // Tiles 17 and 31 share a name while 15 and 16 do not, which tests a run of tiles under one
    // string and the place where such a run begins. Tiles 448 to 452 do the same for a group of
    // four frames and its end.
    EXPECT_EQ(first[17], first[31]);
    EXPECT_NE(first[15], first[16]);
    EXPECT_EQ(first[448], first[451]);
    EXPECT_NE(first[448], first[452]);
    // The tiles the game's own file leaves unnamed keep our words too; every
    // other tile has a sample name, one ending in a colon without its lead-in.
    const std::set<int> unnamed = {89,  137, 138, 160, 164, 192, 193, 194, 195, 204, 205,
                                   206, 207, 208, 209, 210, 211, 216, 217, 218, 219, 248,
                                   274, 275, 276, 277, 278, 284, 285, 372, 373, 374, 375,
                                   380, 381, 382, 383};
    // The loop variable hides the constant tile, the template tile size, inside this loop. Tile 0
    // is left out because it was checked above. So are 255, which keeps the built-in name without
    // being in the set and would fail the second branch, and 256, whose exact text was compared.
    for (int tile = 1; tile < 512; ++tile) {
        if (tile == 255 || tile == 256)
            continue;
        if (unnamed.count(tile) != 0) {
            EXPECT_EQ(first[static_cast<std::size_t>(tile)], built_in.text[tile]) << tile;
        } else {
            EXPECT_NE(first[static_cast<std::size_t>(tile)], built_in.text[tile]) << tile;
        }
    }
    EXPECT_EQ(first[250], "a sample clock");
}

// Dungeon, level, x and y all count from 0. Dungeon 1, level 2, cell (3, 4) is byte 512 + 128 + 32
// + 3 = 675. Nothing is range-checked: a level of -1 would read the dungeon before, or run off the
// front of the map in dungeon 0.
int level_cell(const Bytes& map, int dungeon, int level, int x, int y)
{
    return map[static_cast<std::size_t>(512 * dungeon + 64 * level + 8 * y + x)];
}

// The high four bits give the kind and the low four a variant, so 0x60, 0x61 and 0x6A all give
// 0x60. Where the variant matters, as between a pit and a bomb trap, the whole byte has to be
// compared instead.
int kind_of(int byte)
{
    return byte & 0xF0;
}

bool is_ladder(int byte, bool down)
{
    // A ladder that goes both ways answers yes to either question, so in the maze test one such
    // cell counts as the level's ladder up and as its ladder down.
    int kind = kind_of(byte);
    return kind == level_byte::ladder_up_down ||
           kind == (down ? level_byte::ladder_down : level_byte::ladder_up);
}

// Walls of every kind block; a secret door opens when found.
bool blocks_the_way(int byte)
{
    return kind_of(byte) == level_byte::wall || kind_of(byte) == level_byte::scenery_wall;
}

// A byte whose bit 0x08 opens the ceiling: passages, ladders and pits.
bool has_ceiling_hole(int byte)
{
    // The kind is tested first because bit 0x08 means something else in other kinds: 0x48 is a
    // chest like 0x40, not a cell with a hole above it.
    int kind = kind_of(byte);
    bool takes_hole = kind <= level_byte::ladder_up_down || kind == level_byte::open_pit;
    return takes_hole && (byte & level_byte::ceiling_hole) != 0;
}

bool is_pit(int byte)
{
    // The hole bit is removed before comparing, as a pit may itself lie under another pit. 0x69
    // becomes 0x61, a hidden pit; 0x6A becomes 0x62, a bomb trap, which drops nobody and is not
    // counted.
    int plain = byte & ~level_byte::ceiling_hole;
    return plain == level_byte::open_pit || plain == level_byte::hidden_pit;
}

// Cells that do not block, counted from the first one over the wrapping map.
int reachable_cells(const Bytes& map, int dungeon, int level)
{
    // A breadth-first flood fill from one open cell. If the result equals the number of open
    // cells, the level is in one piece; a level of walls alone gives 0.
    std::array<bool, 64> seen{};
    std::deque<int> queue;
    // The empty-queue condition ends the search at the first open cell. Starting from more than
    // one would join separate parts of a level and hide the break the caller is looking for.
    for (int i = 0; i < 64 && queue.empty(); ++i)
        if (!blocks_the_way(level_cell(map, dungeon, level, i % 8, i / 8))) {
            queue.push_back(i);
            seen[static_cast<std::size_t>(i)] = true;
        }
    int count = 0;
    while (!queue.empty()) {
        int at = queue.front();
        queue.pop_front();
        ++count;
        int x = at % 8, y = at / 8;
        // The neighbours to the right, left, below and above. Adding 7 and taking the remainder by
        // 8 steps back by one without going negative, so x = 0 has x = 7 as its left neighbour.
        const int next[4] = {y * 8 + (x + 1) % 8, y * 8 + (x + 7) % 8, (y + 1) % 8 * 8 + x,
                             (y + 7) % 8 * 8 + x};
        for (int n : next)
            if (!seen[static_cast<std::size_t>(n)] &&
                !blocks_the_way(level_cell(map, dungeon, level, n % 8, n / 8))) {
                // Marked when queued and not when taken out, so a cell with several open
                // neighbours enters the queue once and is counted once.
                seen[static_cast<std::size_t>(n)] = true;
                queue.push_back(n);
            }
    }
    return count;
}

TEST(SampleLevels, EveryLevelIsOneMazeWithLaddersThatMeet)
{
    Bytes map = sample_file("DUNGEON.DAT");
    for (int d = 0; d < level_dungeon_count; ++d) {
        for (int l = 0; l < levels_per_dungeon; ++l) {
            SCOPED_TRACE("dungeon " + std::to_string(d) + " level " + std::to_string(l + 1));
            int open = 0, walls = 0, secret = 0, up = 0, down = 0;
            for (int i = 0; i < 64; ++i) {
                int byte = level_cell(map, d, l, i % 8, i / 8);
                // The tests give true or false, which add up as 1 or 0. Secret doors do not block,
                // so they are counted as open and the maze may depend on them to hold together.
                walls += blocks_the_way(byte);
                open += !blocks_the_way(byte);
                secret += kind_of(byte) == level_byte::secret_door;
                up += is_ladder(byte, false);
                down += is_ladder(byte, true);
                // A ladder down lands on a ladder up, and a ladder up below
                // level 1 climbs to a ladder down.
                if (l + 1 < levels_per_dungeon && is_ladder(byte, true)) {
                    EXPECT_TRUE(is_ladder(level_cell(map, d, l + 1, i % 8, i / 8), false))
                        << "ladder down at cell " << i << " leads nowhere";
                }
                if (l > 0 && is_ladder(byte, false)) {
                    EXPECT_TRUE(is_ladder(level_cell(map, d, l - 1, i % 8, i / 8), true))
                        << "ladder up at cell " << i << " leads nowhere";
                }
            }
            EXPECT_GT(walls, 0);
            // A flood fill that reaches fewer cells than were counted open means that part of the
            // level is cut off.
            EXPECT_EQ(reachable_cells(map, d, l), open);
            EXPECT_EQ(secret, 1);
            EXPECT_EQ(up, 1);
            // Levels 1 to 7 need one way down and level 8 none, while all eight need a ladder up.
            // The one on level 1 has no level above to meet, so the loop leaves it out of the
            // landing check.
            EXPECT_EQ(down, l + 1 < levels_per_dungeon ? 1 : 0);
        }
    }
}

// A hole in the ceiling is where a pit of the level above drops the party,
// so none lies on level 1 and each lies under a pit.
TEST(SampleLevels, EveryCeilingHoleLiesUnderAPitOfTheLevelAbove)
{
    Bytes map = sample_file("DUNGEON.DAT");
    int holes = 0;
    for (int d = 0; d < level_dungeon_count; ++d)
        for (int l = 0; l < levels_per_dungeon; ++l)
            for (int i = 0; i < 64; ++i) {
                if (!has_ceiling_hole(level_cell(map, d, l, i % 8, i / 8)))
                    continue;
                ++holes;
                // Fatal, because the next check reads level l - 1, which for level 1 would be a
                // cell of another dungeon or lie before the start of the map.
                ASSERT_GT(l, 0) << "dungeon " << d << " cell " << i;
                EXPECT_TRUE(is_pit(level_cell(map, d, l - 1, i % 8, i / 8)))
                    << "dungeon " << d << " level " << l + 1 << " cell " << i;
            }
    // Without this the test would pass on maps that have no ceiling holes. The rule runs one way:
    // a pit with no hole beneath it is not looked at.
    EXPECT_GT(holes, 0);
}

// An inclusive range of cell bytes; one byte of the map inside it is enough to satisfy the case.
struct ByteKindCase {
    const char* kind;  // the notes' name
    int first;
    int last;
};

void PrintTo(const ByteKindCase& c, std::ostream* out)
{
    // googletest allows only letters, digits and underscores in test names, so "ladder up" is
    // printed as "ladder_up". The cast is needed because isalnum() is undefined for negative char
    // values.
    for (const char* at = c.kind; *at != '\0'; ++at)
        *out << (std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_');
}

// Every kind of cell that the notes on the level file name, so that the
// sample's maps show each one and a sheet's table is tried on each.
const ByteKindCase byte_kinds[] = {
    {"passage", 0x00, 0x07},
    {"passage with a ceiling hole", 0x08, 0x0F},
    {"ladder up", 0x10, 0x10},
    {"ladder down", 0x20, 0x20},
    {"ladder up and down", 0x30, 0x30},
    {"chest", 0x40, 0x4F},
    {"fountain that cures poison", 0x50, 0x50},
    {"fountain that heals", 0x51, 0x51},
    {"fountain that poisons", 0x52, 0x52},
    {"fountain that tastes bad", 0x53, 0x5F},
    {"open pit", 0x60, 0x60},
    {"hidden pit trap", 0x61, 0x61},
    {"bomb trap", 0x62, 0x62},
    {"open pit with a ceiling hole", 0x68, 0x68},
    {"hidden pit trap with a ceiling hole", 0x69, 0x69},
    {"bomb trap with a ceiling hole", 0x6A, 0x6A},
    {"open chest", 0x70, 0x7F},
    {"sleep field", 0x80, 0x80},
    {"poison field", 0x81, 0x81},
    {"fire field", 0x82, 0x82},
    {"electric field", 0x83, 0x83},
    {"unused", 0x90, 0x9F},
    {"cleared room", 0xA0, 0xAF},
    {"wall", 0xB0, 0xB0},
    {"wall with a chamber name", 0xB1, 0xBF},
    {"scenery wall", 0xC0, 0xC0},
    {"secret door", 0xD0, 0xD0},
    {"door", 0xE0, 0xE0},
    {"combat room entrance", 0xF0, 0xFF},
};

class SampleByteKinds : public testing::TestWithParam<ByteKindCase> {};

TEST_P(SampleByteKinds, AppearOnTheMaps)
{
    Bytes map = sample_file("DUNGEON.DAT");
    const ByteKindCase& c = GetParam();
    EXPECT_TRUE(std::any_of(map.begin(), map.end(),
                            [&c](int byte) { return byte >= c.first && byte <= c.last; }));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SampleByteKinds, testing::ValuesIn(byte_kinds), CaseName());

// Byte 192 (a scenery wall) is drawn with a tile of the sheet's last row in
// five dungeons, and byte 255 with one in Doom: the sample shows both.
TEST(SampleLevels, EveryDungeonHoldsByte192AndDoomByte255)
{
    Bytes map = sample_file("DUNGEON.DAT");
    for (int d = 0; d < level_dungeon_count; ++d) {
        auto first = map.begin() + 512 * d;
        EXPECT_NE(std::find(first, first + 512, 0xC0), first + 512) << "dungeon " << d;
    }
    // Doom is dungeon 7, the last, so the search covers bytes 3584 to 4095.
    auto doom = map.begin() + 512 * 7;
    EXPECT_NE(std::find(doom, doom + 512, 0xFF), doom + 512);
}

// Several cells may lead into one room, and a room may have none: the
// sample keeps one room of the room file that no map cell leads into.
TEST(SampleLevels, EveryDungeonLeadsToItsSixteenRoomsButOne)
{
    Bytes map = sample_file("DUNGEON.DAT");
    // The unreached room must belong to a dungeon that has records in the room file, or no room of
    // that file would be left without a cell leading to it.
    ASSERT_NE(sample_unreached_dungeon, 1) << "Despise has no rooms in the room file";
    for (int d = 0; d < level_dungeon_count; ++d) {
        std::set<int> rooms;
        for (int i = 0; i < 512; ++i) {
            int byte = map[static_cast<std::size_t>(512 * d + i)];
            // Entrance bytes run from 0xF0 for room 1 to 0xFF for room 16. The set takes in all
            // eight levels of the dungeon and drops repeats, since several cells may share a room.
            if (byte >= level_byte::room_entrance)
                rooms.insert(byte - level_byte::room_entrance + 1);
        }
        const bool unreached = d == sample_unreached_dungeon;
        EXPECT_EQ(rooms.size(), unreached ? 15u : 16u) << "dungeon " << d;
        EXPECT_EQ(rooms.count(sample_unreached_room), unreached ? 0u : 1u) << "dungeon " << d;
    }
}

// index counts records through the whole file, 16 to a dungeon, and offset is a byte within the
// 352 of that record. Room 1 of the second dungeon is index 16 and starts at byte 5632.
int room_byte(const Bytes& rooms, int index, int offset)
{
    return rooms[static_cast<std::size_t>(index * room_bytes + offset)];
}

bool has_start(const Bytes& rooms, int index, EntryDirection direction)
{
    // The first party slot decides: (0, 0) there means that the room has no start on that side. A
    // start at (0, 5) still counts, as one coordinate is enough.
    return room_byte(rooms, index, party_x_offset(direction)) != 0 ||
           room_byte(rooms, index, party_y_offset(direction)) != 0;
}

bool blocks(int terrain_tile)
{
    return terrain_tile == room_tile::wall || terrain_tile == room_tile::pillar;
}

TEST(SampleRooms, EveryDungeonHasEachEntranceTriggersHiddenCellsItemsAndEnemies)
{
    Bytes rooms = sample_file("DUNGEON.CBT");
    for (int d = 0; d < room_dungeons; ++d) {
        SCOPED_TRACE("dungeon " + std::to_string(d));
        // Indexed by the value of the direction, so those values must stay below 5.
        std::array<int, 5> entrances{};
        int triggers = 0, items = 0, enemies = 0, hidden_135 = 0, hidden_255 = 0, rooms_without = 0;
        for (int index = 16 * d; index < 16 * d + 16; ++index) {
            for (EntryDirection direction : entrance_directions)
                entrances[static_cast<std::size_t>(direction)] += has_start(rooms, index, direction);
            int room_triggers = 0;
            for (int k = 0; k < room_trigger_slots; ++k)
                room_triggers += room_byte(rooms, index, room_trigger_tile + k) != 0;
            triggers += room_triggers;
            rooms_without += room_triggers == 0;
            for (int j = 0; j < room_unit_slots; ++j) {
                // Object byte 0 is an empty slot, 1 to 63 an item, and 64 or more an enemy.
                int object = room_byte(rooms, index, room_unit_tile + j);
                items += object >= 1 && object < 64;
                enemies += object >= 64;
            }
            for (int y = 0; y < room_side; ++y)
                for (int x = 0; x < room_side; ++x) {
                    int terrain_tile = room_byte(rooms, index, terrain_offset(x, y));
                    hidden_135 += terrain_tile == room_tile::hidden_floor;
                    hidden_255 += terrain_tile == room_tile::darkness;
                }
        }
        for (EntryDirection direction : entrance_directions)
            EXPECT_GT(entrances[static_cast<std::size_t>(direction)], 0)
                << "direction " << direction_suffix(direction);
        EXPECT_GT(triggers, 0);
        EXPECT_LT(rooms_without, 16);
        EXPECT_GT(items, 0);
        EXPECT_GT(enemies, 0);
        EXPECT_GT(hidden_135, 0);
        EXPECT_GT(hidden_255, 0);
    }
}

bool inside(int x, int y)
{
    return x >= 0 && x < room_side && y >= 0 && y < room_side;
}

// Whatever the rooms hold stands in the room and where it can stand: the
// party and the objects off the walls, switch tiles inside, change tiles
// apart from their switch.
TEST(SampleRooms, EverythingStandsInsideTheRoomAndOffTheWalls)
{
    Bytes rooms = sample_file("DUNGEON.CBT");
    for (int index = 0; index < room_dungeons * 16; ++index) {
        SCOPED_TRACE("room record " + std::to_string(index));
        auto terrain_at = [&](int x, int y) { return room_byte(rooms, index, terrain_offset(x, y)); };
        for (EntryDirection direction : entrance_directions) {
            if (!has_start(rooms, index, direction))
                continue;
            for (int m = 0; m < room_party_slots; ++m) {
                int x = room_byte(rooms, index, party_x_offset(direction) + m);
                int y = room_byte(rooms, index, party_y_offset(direction) + m);
                // Fatal, so that terrain_at() is not asked for a cell outside the room, which
                // would read some other byte of the file and judge the wrong thing.
                ASSERT_TRUE(inside(x, y));
                const char* side = direction_suffix(direction);
                EXPECT_FALSE(blocks(terrain_at(x, y))) << "direction " << side << " slot " << m;
                // The corner (0, 0) is ruled out because has_start() reads it as no start; a party
                // placed there would look absent.
                EXPECT_FALSE(x == 0 && y == 0) << "direction " << side << " slot " << m;
            }
        }
        for (int j = 0; j < room_unit_slots; ++j) {
            if (room_byte(rooms, index, room_unit_tile + j) == 0)
                continue;
            int x = room_byte(rooms, index, room_unit_x + j);
            int y = room_byte(rooms, index, room_unit_y + j);
            ASSERT_TRUE(inside(x, y)) << "object " << j;
            EXPECT_FALSE(blocks(terrain_at(x, y))) << "object " << j;
        }
        for (int k = 0; k < room_trigger_slots; ++k) {
            if (room_byte(rooms, index, room_trigger_tile + k) == 0)
                continue;
            int sx = room_byte(rooms, index, room_trigger_x + k);
            int sy = room_byte(rooms, index, room_trigger_y + k);
            // Stricter than inside(): a switch must keep off the outer ring of cells, so its
            // coordinates run from 1 to 9.
            EXPECT_TRUE(sx > 0 && sx < room_side - 1 && sy > 0 && sy < room_side - 1) << "trigger " << k;
            EXPECT_FALSE(blocks(terrain_at(sx, sy))) << "trigger " << k;
            for (int offset : {room_target1_x, room_target2_x}) {
                int cx = room_byte(rooms, index, offset + k);
                // The x values of a target fill one byte per trigger slot and its y values follow
                // directly, so the y of slot k lies room_trigger_slots bytes after its x.
                int cy = room_byte(rooms, index, offset + room_trigger_slots + k);
                EXPECT_TRUE(inside(cx, cy)) << "trigger " << k;
                EXPECT_FALSE(cx == sx && cy == sy) << "trigger " << k;
            }
        }
    }
}

// A room that the catalogue lets the party enter from a side holds a start
// position there, and no other, so that a run with an entry direction draws
// every room the catalogue offers for it.
TEST(SampleRooms, PartyStartsAtExactlyTheEntrancesOfTheCatalogue)
{
    Bytes rooms = sample_file("DUNGEON.CBT");
    for (int index = 0; index < room_dungeons * 16; ++index) {
        const RoomEntry& entry = room_catalogue[index];
        // The catalogue must begin with one entry per record in file order, with rooms counted
        // from 1: dungeon 0, room 16 gives 15. If that order broke, the comparison below would
        // pair a room with another room's entrances.
        ASSERT_EQ(entry.dungeon * 16 + entry.room - 1, index);
        for (EntryDirection direction : entrance_directions)
            EXPECT_EQ(has_start(rooms, index, direction),
                      (entry.entry_directions & entrance_bit(direction)) != 0)
                << "room record " << index << " direction " << direction_suffix(direction);
    }
}

// Every trick stage has its active triggers in the room, so that each stage
// picture marks something.
TEST(SampleRooms, TrickStagesFindTheirTriggers)
{
    Bytes rooms = sample_file("DUNGEON.CBT");
    for (const RoomEntry& entry : room_catalogue) {
        if (!is_trick_stage(&entry))
            continue;
        // Stages of one room share its record, so the index comes from the entry's dungeon and
        // room and not from its place in the catalogue.
        int index = entry.dungeon * 16 + entry.room - 1;
        for (int k = 0; k < room_trigger_slots; ++k) {
            // Bit k stands for trigger k + 1. A mask of 5 therefore requires triggers 1 and 3 to
            // be filled and says nothing about the others.
            if ((entry.trigger_mask >> k & 1) != 0) {
                EXPECT_NE(room_byte(rooms, index, room_trigger_tile + k), 0)
                    << "room record " << index << " stage " << entry.suffix << " trigger " << k + 1;
            }
        }
    }
}

TEST(SampleRooms, NoTwoRoomsAreAlike)
{
    Bytes rooms = sample_file("DUNGEON.CBT");
    std::set<Bytes> records;
    // Steps by whole records and copies room_bytes at each, which needs a file size that is a
    // multiple of 352; SampleDataFiles checks that size.
    for (std::size_t at = 0; at < rooms.size(); at += room_bytes)
        records.insert(Bytes(rooms.begin() + static_cast<std::ptrdiff_t>(at),
                             rooms.begin() + static_cast<std::ptrdiff_t>(at + room_bytes)));
    EXPECT_EQ(records.size(), rooms.size() / room_bytes);
}

struct SheetCase {
    const char* name;
    int tile_rows;
    int bit_count;
};

void PrintTo(const SheetCase& c, std::ostream* out)
{
    *out << c.tile_rows << "Rows" << c.bit_count << "Bits";
}

class TemplateSheets : public testing::TestWithParam<SheetCase> {};

TEST_P(TemplateSheets, HaveTheProgramsGeometryAndNoTwoTilesAlike)
{
    Picture sheet = read_picture(sample_folder().file(GetParam().name));
    EXPECT_EQ(sheet.header.width, 16 * tile);
    EXPECT_EQ(sheet.header.height, GetParam().tile_rows * tile);
    EXPECT_EQ(sheet.header.bit_count, GetParam().bit_count);
    if (GetParam().bit_count == 1)
        return;  // the mask: its tiles repeat on purpose
    std::set<Bytes> tiles;
    // The level sheet has 17 * 16 = 272 tiles and the room sheet 32 * 16 = 512. For the 8-bit
    // sheet the bytes compared are palette indexes, for the 24-bit one colours.
    for (int id = 0; id < 16 * GetParam().tile_rows; ++id)
        tiles.insert(tile_pixels(sheet, id));
    EXPECT_EQ(tiles.size(), static_cast<std::size_t>(16 * GetParam().tile_rows));
}

INSTANTIATE_TEST_SUITE_P(Sheets, TemplateSheets,
                         testing::Values(SheetCase{"vaultplan.bmp", 17, 8},
                                         SheetCase{"vaultcell.bmp", 32, 24},
                                         SheetCase{"vaultcell-mask.bmp", 32, 1}),
                         CaseName());

struct ClassCase {
    int tile;
    Rgb colour;
};

void PrintTo(const ClassCase& c, std::ostream* out)
{
    *out << "Tile" << c.tile;
}

// The colours the tool's room sheet must show for each class of tile; a change to the tool's
// palette has to be matched here.
constexpr Rgb terrain_colour{204, 204, 204};
constexpr Rgb item_colour{255, 204, 51};
constexpr Rgb enemy_colour{255, 102, 102};
constexpr Rgb party_colour{102, 204, 255};

class TemplateClassColours : public testing::TestWithParam<ClassCase> {};

// Pixel (1, 10) of a tile lies off the digits: on the background of a
// terrain tile and on the figure of an item or enemy tile.
TEST_P(TemplateClassColours, ColourTheTileByItsKind)
{
    Picture sheet = read_picture(sample_folder().file("vaultcell.bmp"));
    int id = GetParam().tile;
    // Tile 304 lies in column 304 % 16 = 0 of tile row 304 / 16 = 19, so its sample is pixel (1,
    // 19 * tile + 10).
    EXPECT_EQ(pixel_colour(sheet, id % 16 * tile + 1, id / 16 * tile + 10), GetParam().colour)
        << "tile " << id;
}

// The cases sit on the borders between classes: 255 is terrain and 256 an item, 319 an item and
// 320 a party tile. Tile 304 is a party tile amid the items, and 336 an enemy between party tiles
// 332 and 352.
INSTANTIATE_TEST_SUITE_P(Kinds, TemplateClassColours,
                         testing::Values(ClassCase{0, terrain_colour}, ClassCase{135, terrain_colour},
                                         ClassCase{255, terrain_colour}, ClassCase{256, item_colour},
                                         ClassCase{319, item_colour}, ClassCase{304, party_colour},
                                         ClassCase{320, party_colour}, ClassCase{332, party_colour},
                                         ClassCase{352, party_colour}, ClassCase{336, enemy_colour},
                                         ClassCase{424, enemy_colour}, ClassCase{511, enemy_colour}),
                         CaseName());

TEST(TemplateSheets, LevelMapSheetGivesEachTileRowItsOwnColour)
{
    Picture sheet = read_picture(sample_folder().file("vaultplan.bmp"));
    // Holds arrays because a set needs an ordering, which Rgb does not define; std::array compares
    // element by element.
    std::set<std::array<int, 3>> row_colours;
    for (int row = 0; row < 17; ++row) {
        // The first tile of the row gives the colour that the other fifteen must share. Pixel (1,
        // 1) is used in each of them.
        Rgb first = pixel_colour(sheet, 1, row * tile + 1);
        row_colours.insert({first.red, first.green, first.blue});
        for (int column = 1; column < 16; ++column)
            EXPECT_EQ(pixel_colour(sheet, column * tile + 1, row * tile + 1), first)
                << "tile " << row * 16 + column;
    }
    EXPECT_EQ(row_colours.size(), 17u);
}

// The mask hides exactly the empty part of every item and enemy tile: what
// the sheet paints there is opaque, and only black pixels are transparent.
TEST(TemplateSheets, MaskIsOpaqueOnTheFigureAndTransparentAroundIt)
{
    Picture sheet = read_picture(sample_folder().file("vaultcell.bmp"));
    Picture mask = read_picture(sample_folder().file("vaultcell-mask.bmp"));
    constexpr Rgb black{0, 0, 0};
    for (int id = 256; id < 512; ++id) {
        int opaque = 0, transparent = 0;
        for (int r = 0; r < tile; ++r)
            for (int c = 0; c < tile; ++c) {
                int x = id % 16 * tile + c, y = id / 16 * tile + r;
                // A mask pixel of 0 is opaque and any other value transparent. The picture keeps
                // one byte a pixel even for this one-bit file, so the index is in pixels.
                bool is_opaque = mask.pixels[static_cast<std::size_t>(y) * mask.header.width + x] == 0;
                opaque += is_opaque;
                transparent += !is_opaque;
                // Black inside the figure is only the digits, in its lower half.
                if (!is_opaque) {
                    // Both sides of the mask are tested: a transparent pixel must be black on the
                    // sheet, and an opaque black one must lie where the digits are, or the figure
                    // would have a gap that the mask does not know of.
                    EXPECT_EQ(pixel_colour(sheet, x, y), black) << "tile " << id;
                } else if (pixel_colour(sheet, x, y) == black) {
                    EXPECT_TRUE(r > tile / 2 && c > 1) << "tile " << id << " has a hole";
                }
            }
        // Rules out a mask that is all one value for a tile, which could otherwise pass the pixel
        // checks for a blank tile.
        EXPECT_GT(opaque, 0) << "tile " << id;
        EXPECT_GT(transparent, 0) << "tile " << id;
    }
}

// A null input means that the port reads the program's own plain file, DUNGEON.DAT or DUNGEON.CBT,
// which the caller of run_every_port() names.
struct PortRun {
    const char* option;
    const char* input;  // the file the port reads, copied into the run's folder
};

// The PC port comes first and so becomes the reference: the other two are compared with the
// pictures it gives. expect_same_pictures_on_every_port() uses the same order to name the port
// that differs.
const PortRun port_runs[] = {{"--pc", nullptr}, {"--pc98", "U5_Program.fdi"}, {"--x68k", "u5-program.xdf"}};

// Runs the program once per port, each in a folder of its own that holds
// only what that port reads, and gives the pictures of each run.
std::vector<std::vector<Bytes>> run_every_port(const char* program, const char* plain_file,
                                               std::vector<std::string> args,
                                               std::vector<std::string>* names)
{
    std::vector<std::vector<Bytes>> pictures;
    for (const PortRun& port : port_runs) {
        SCOPED_TRACE(port.option);
        TempFolder folder;
        const char* input = port.input != nullptr ? port.input : plain_file;
        // Nothing but the input is put in the folder, so a port that read another port's file
        // would fail to find it. The sheets stay in the sample folder, and callers must pass their
        // full paths in args.
        write_file(folder.file(input), sample_file(input));
        std::vector<std::string> port_args = {port.option};
        port_args.insert(port_args.end(), args.begin(), args.end());
        ProgramResult result = run_program(program, port_args, folder.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "");
        // The set sorts the names, so picture i of one port belongs to picture i of the next
        // whatever order the files were found in.
        const std::set<std::string> listed = pictures_in(folder.path());
        const std::vector<std::string> written(listed.begin(), listed.end());
        if (pictures.empty())
            *names = written;
        // Also run for the first port, where it compares the list with itself; for the others it
        // demands the same file names before any bytes are compared.
        EXPECT_EQ(written, *names);
        std::vector<Bytes> run;
        for (const std::string& name : written)
            run.push_back(read_file(folder.file(name)));
        pictures.push_back(run);
    }
    return pictures;
}

struct Geometry {
    std::uint32_t width, height, bit_count;
};

// Reads the fields straight from the file: width at byte 18, height at 22 and bits per pixel at
// 28. The first 54 bytes are the 14-byte file header and the 40-byte information header, so the
// size check must come before the reads.
void expect_geometry(const Bytes& picture, Geometry expected, const std::string& name)
{
    ASSERT_GE(picture.size(), 54u) << name;
    EXPECT_EQ(get_le32(&picture[18]), expected.width) << name;
    EXPECT_EQ(get_le32(&picture[22]), expected.height) << name;
    EXPECT_EQ(get_le16(&picture[28]), expected.bit_count) << name;
}

void expect_same_pictures_on_every_port(const std::vector<std::vector<Bytes>>& pictures,
                                        const std::vector<std::string>& names)
{
    ASSERT_EQ(pictures.size(), 3u);
    for (std::size_t port = 1; port < pictures.size(); ++port) {
        // A fatal check here leaves this helper only and the calling test goes on, but it does
        // keep the loop below from indexing past a shorter run.
        ASSERT_EQ(pictures[port].size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_TRUE(pictures[port][i] == pictures[0][i]) << port_runs[port].option << " " << names[i];
    }
}

TEST(SampleRuns, VaultplanDrawsTheSameLevelsFromEveryPort)
{
    std::vector<std::string> names;
    auto pictures = run_every_port(VAULTPLAN_PATH, "DUNGEON.DAT",
                                   {sample_folder().file("vaultplan.bmp")}, &names);
    ASSERT_EQ(names.size(), 64u);
    expect_same_pictures_on_every_port(pictures, names);
    std::set<Bytes> distinct(pictures[0].begin(), pictures[0].end());
    // All 64 pictures must differ, so a program that drew one level over and over would fail even
    // if the ports agreed.
    EXPECT_EQ(distinct.size(), 64u);
    for (std::size_t i = 0; i < names.size(); ++i)
        expect_geometry(pictures[0][i], {8 * tile, 8 * tile, 8}, names[i]);
}

// One set of vaultcell options. name_part must occur in every picture name, which shows that the
// options took effect; a count of 0 asks for at least one picture without fixing how many.
struct RoomRunCase {
    const char* label;
    std::vector<std::string> options;
    const char* name_part;  // in every picture's name
    std::size_t pictures;   // 0: some
};

void PrintTo(const RoomRunCase& c, std::ostream* out)
{
    *out << c.label;
}

class SampleRoomRuns : public testing::TestWithParam<RoomRunCase> {};

TEST_P(SampleRoomRuns, VaultcellDrawsTheSameRoomsFromEveryPort)
{
    std::vector<std::string> args = GetParam().options;
    // The sheet comes before the mask, after the options; run_every_port() puts the port option in
    // front of them all.
    args.push_back(sample_folder().file("vaultcell.bmp"));
    args.push_back(sample_folder().file("vaultcell-mask.bmp"));
    std::vector<std::string> names;
    auto pictures = run_every_port(VAULTCELL_PATH, "DUNGEON.CBT", args, &names);
    if (GetParam().pictures != 0) {
        EXPECT_EQ(names.size(), GetParam().pictures);
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_NE(name.find(GetParam().name_part), std::string::npos) << name;
    expect_same_pictures_on_every_port(pictures, names);
    std::set<Bytes> distinct(pictures[0].begin(), pictures[0].end());
    EXPECT_EQ(distinct.size(), names.size());
    // A room is 11 by 11 tiles, and the pictures have 8 bits a pixel although the room sheet they
    // are drawn from has 24.
    for (std::size_t i = 0; i < names.size(); ++i)
        expect_geometry(pictures[0][i], {11 * tile, 11 * tile, 8}, names[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SampleRoomRuns,
    testing::Values(RoomRunCase{"Plain", {}, ".R", 112},
                    RoomRunCase{"ItemsEnemiesWest", {"--item", "--enemy", "--west"}, ".West", 0},
                    RoomRunCase{"TrickMarks",
                                {"--trick", "--switch-tile-border", "--change-tile-mesh", "--half-tone"},
                                ".Trick",
                                0}),
    CaseName());

}  // namespace
