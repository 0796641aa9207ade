// Whole vaultatlas runs: its pictures decoded and held against the BMPs that
// vaultplan and vaultcell write for the same inputs and options, its refused
// command lines, and how a run ends when an input or the output fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dungeon/figure_tiles.h"
#include "fixtures/bmp_fixture.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "fixtures/look_file.h"
#include "fixtures/room_builder.h"
#include "fixtures/room_sample.h"
#include "fixtures/world_files.h"
#include "tests/png_picture.h"
#include "tests/support/case_name.h"
#include "tests/support/failure_runs.h"
#include "tests/support/made_up_world.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/picture_file.h"
#include "tests/support/process.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/markup/html.h"
#include "world/towns/towns.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Args = std::vector<std::string>;

const std::string vaultatlas = VAULTATLAS_PATH;
const std::string vaultplan = VAULTPLAN_PATH;
const std::string vaultcell = VAULTCELL_PATH;

ProgramResult run_quietly(const std::string& program, const Args& args, const std::string& folder,
                          const std::string& errors = "")
{
    ProgramResult result = run_program(program, args, folder, {});
    EXPECT_EQ(result.errors, errors);
    return result;
}

// The line that ends a run which wrote the atlas into the folder, named
// as given on the command line, from the files the folder holds: their
// count and what their bytes add up to, in megabytes of a million bytes.
std::string written_line(const std::string& atlas, const std::string& as_given)
{
    int files = 0;
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(atlas))
        if (entry.is_regular_file()) {
            ++files;
            bytes += entry.file_size();
        }
    char size[32];
    std::snprintf(size, sizeof size, "%.1f", static_cast<double>(bytes) / 1e6);
    return "wrote " + std::to_string(files) + " files (" + size + " MB) into '" + as_given +
           "': open " + as_given + "/index.html\n";
}

// The one line of a run in a folder of the dungeons' files alone.
const std::string no_world_line =
    "vaultatlas: note: none of the world's files (DATA.OVL, BRIT.DAT, UNDER.DAT, SIGNS.DAT) is there: the "
    "atlas holds the dungeons alone\n";

// The line of a run whose folder holds DATA.OVL but none of the towns' files.
const std::string no_towns_line =
    "vaultatlas: note: none of the files of the towns, dwellings, castles and keeps (TOWNE, DWELLING, CASTLE "
    "and KEEP .DAT, .NPC and .TLK) is there: the atlas leaves out their maps and people\n";

ProgramResult run_dungeons_alone(const Args& args, const std::string& folder)
{
    ProgramResult result = run_program(vaultatlas, args, folder);
    EXPECT_EQ(result.errors, no_world_line);
    return result;
}

// The sample set of the demo and its atlas, read from the X68000 image,
// made once for every test of the program.
struct SampleAtlas {
    TempFolder root;
    std::string sample = root.file("sample");
    std::string atlas = root.file("atlas");

    Args data_args() const { return {"--x68k", "--disk", sample + "/u5-program.xdf"}; }

    SampleAtlas()
    {
        fs::create_directory(sample);
        EXPECT_EQ(run_quietly(SAMPLE_DATA_PATH, {sample}, sample).status, 0);
        Args args = data_args();
        args.insert(args.end(), {"--plan-sheet", sample + "/vaultplan.bmp", "--room-sheet",
                                 sample + "/vaultcell.bmp", "--mask",
                                 sample + "/vaultcell-mask.bmp", atlas});
        ProgramResult result = run_quietly(vaultatlas, args, root.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, written_line(atlas, atlas));
    }
};

const SampleAtlas& sample_atlas()
{
    static SampleAtlas atlas;
    return atlas;
}

// The world and the towns as the model reads them from the PC/AT files of
// a folder.
struct LoadedTowns {
    World world;
    Towns towns;
};

std::unique_ptr<LoadedTowns> load_towns_in(const std::string& folder)
{
    InFolder here(folder);
    MessageCatcher catcher;
    auto loaded = std::make_unique<LoadedTowns>();
    EXPECT_EQ(load_world(Port::pc, nullptr, &loaded->world), 0);
    EXPECT_EQ(load_towns(Port::pc, nullptr, loaded->world, &loaded->towns), 0);
    EXPECT_EQ(catcher.take(), "");
    return loaded;
}

// The picture of every level of every small-map place whose map is read.
std::set<std::string> town_picture_names(const Towns& towns)
{
    std::set<std::string> names;
    for (const TownPlace& place : towns.places)
        for (const SmallMapLevel& level : place.maps)
            names.insert(small_map_picture_name(place.place, level.level));
    return names;
}

std::set<std::string> files_in(const std::string& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::uint8_t widen5(unsigned c)
{
    return static_cast<std::uint8_t>(c << 3 | c >> 2);
}

// What a viewer shows for the BMP's pixels, as 8-bit RGB triples: an indexed
// pixel's palette entry, a direct-colour pixel's own colour.
Bytes rgb_pixels(const Picture& bmp)
{
    if (bmp.header.bit_count <= 8) {
        Bytes rgb;
        for (std::uint8_t index : bmp.pixels) {
            const std::uint8_t* entry = &bmp.palette[4 * index];
            rgb.insert(rgb.end(), {entry[2], entry[1], entry[0]});
        }
        return rgb;
    }
    const int bytes = bmp.header.bit_count / 8;
    Bytes rgb;
    for (std::size_t i = 0; i + bytes <= bmp.pixels.size(); i += bytes) {
        const std::uint8_t* p = &bmp.pixels[i];
        if (bytes == 2) {
            const unsigned word = p[0] | p[1] << 8;
            rgb.insert(rgb.end(), {widen5(word >> 10 & 31), widen5(word >> 5 & 31),
                                   widen5(word & 31)});
        } else {
            rgb.insert(rgb.end(), {p[2], p[1], p[0]});
        }
    }
    return rgb;
}

// The PNG decodes to the BMP's picture: every pixel the same colour, from a
// palette wherever the BMP has one.
testing::AssertionResult same_picture(const std::string& png_path, const std::string& bmp_path)
{
    const PngFile png = read_png(png_path);
    const Picture bmp = read_picture(bmp_path);
    if (!png.read)
        return testing::AssertionFailure() << png_path << " does not decode";
    if (png.width != bmp.header.width || png.height != bmp.header.height)
        return testing::AssertionFailure() << png_path << " is " << png.width << " x "
                                           << png.height;
    if (bmp.header.bit_count <= 8 && png.colour_type != PNG_COLOR_TYPE_PALETTE)
        return testing::AssertionFailure() << png_path << " is not indexed";
    if (decoded_colours(png) != rgb_pixels(bmp))
        return testing::AssertionFailure() << png_path << " shows other colours than " << bmp_path;
    return testing::AssertionSuccess();
}

std::string png_name(const std::string& bmp_name, const std::string& tag)
{
    return bmp_name.substr(0, bmp_name.size() - 4) + tag + ".png";
}

struct ProgramRun {
    const char* label;
    const std::string* program;
    Args options;
    const char* tag;  // the atlas's addition to the program's picture name
};

const ProgramRun program_runs[] = {
    {"levels", &vaultplan, {}, ""},
    {"plain rooms", &vaultcell, {}, ""},
    {"occupied rooms", &vaultcell, {"--item", "--enemy"}, ".Occupied"},
    {"north entrances", &vaultcell, {"--item", "--enemy", "--north"}, ""},
    {"east entrances", &vaultcell, {"--item", "--enemy", "--east"}, ""},
    {"south entrances", &vaultcell, {"--item", "--enemy", "--south"}, ""},
    {"west entrances", &vaultcell, {"--item", "--enemy", "--west"}, ""},
    {"trick stages", &vaultcell, {"--trick", "--switch-tile-border", "--change-tile-mesh"}, ""},
};

// Of a strided share of the view's pixels, those whose colour is not one
// of the most common in the block of the full picture it stands for.
int blocks_off_their_most_common(const PngFile& full, const PngFile& view)
{
    auto colour = [](const PngFile& png, int x, int y) {
        const std::uint8_t index = png.pixels[static_cast<std::size_t>(y) * png.width + x];
        const std::uint8_t* rgb = &png.palette[3u * index];
        return (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
    };
    const int block = full.width / view.width;
    int off = 0;
    for (int y = 0; y < view.height; ++y)
        for (int x = y % 13; x < view.width; x += 13) {
            std::map<int, int> counts;
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    ++counts[colour(full, x * block + dx, y * block + dy)];
            int most = 0;
            for (const auto& [rgb, count] : counts)
                most = std::max(most, count);
            off += counts[colour(view, x, y)] != most;
        }
    return off;
}

// Every picture of the atlas is one that a program run writes, pixel for
// pixel, and every picture of those runs is in the atlas.
TEST(AtlasRun, PicturesMatchTheProgramsOnTheSampleSet)
{
    const SampleAtlas& s = sample_atlas();
    std::set<std::string> expected;
    for (const ProgramRun& run : program_runs) {
        SCOPED_TRACE(run.label);
        TempFolder folder;
        Args args = s.data_args();
        args.insert(args.end(), run.options.begin(), run.options.end());
        if (run.program == &vaultplan)
            args.push_back(s.sample + "/vaultplan.bmp");
        else
            args.insert(args.end(), {s.sample + "/vaultcell.bmp", s.sample + "/vaultcell-mask.bmp"});
        ASSERT_EQ(run_quietly(*run.program, args, folder.path()).status, 0);
        const std::set<std::string> pictures = pictures_in(folder.path());
        ASSERT_FALSE(pictures.empty());
        for (const std::string& bmp : pictures) {
            const std::string png = png_name(bmp, run.tag);
            EXPECT_TRUE(same_picture(s.atlas + "/pictures/" + png, folder.file(bmp)));
            expected.insert(png);
        }
    }
    // The level sheet for the legends' tiles: the sample's is 16 x 17 tiles.
    EXPECT_TRUE(same_picture(s.atlas + "/pictures/level-sheet.png", s.sample + "/vaultplan.bmp"));
    expected.insert("level-sheet.png");
    expected.insert("room-sheet.png");
    // The world's two maps, 256 x 256 tiles of the sample's 16-pixel room
    // sheet, on the rooms' palette (their pixels: WorldPicturesHold...).
    for (const char* world : {"britannia.png", "underworld.png"}) {
        const PngFile png = read_png(s.atlas + "/pictures/" + world);
        EXPECT_TRUE(png.read) << world;
        EXPECT_EQ(png.width, 4096) << world;
        EXPECT_EQ(png.height, 4096) << world;
        EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE) << world;
        expected.insert(world);
    }
    // Their views, 4 pixels a tile, each pixel a colour most common in the
    // 4 x 4 block of the map it stands for.
    for (const char* world : {"britannia", "underworld"}) {
        const PngFile full = read_png(s.atlas + "/pictures/" + world + ".png");
        const PngFile view = read_png(s.atlas + "/pictures/" + world + "-view.png");
        ASSERT_TRUE(full.read && view.read) << world;
        EXPECT_EQ(view.width, 1024) << world;
        EXPECT_EQ(view.height, 1024) << world;
        EXPECT_EQ(view.colour_type, PNG_COLOR_TYPE_PALETTE) << world;
        EXPECT_EQ(blocks_off_their_most_common(full, view), 0) << world;
        expected.insert(std::string(world) + "-view.png");
    }
    // The towns' levels, 32 x 32 tiles of the room sheet.
    const std::set<std::string> towns = town_picture_names(load_towns_in(s.sample)->towns);
    EXPECT_EQ(towns.size(), 64u);
    for (const std::string& name : towns) {
        const PngFile png = read_png(s.atlas + "/pictures/" + name);
        EXPECT_TRUE(png.read && png.width == 512 && png.height == 512) << name;
    }
    expected.insert(towns.begin(), towns.end());
    EXPECT_EQ(files_in(s.atlas + "/pictures"), expected);
}

// The pixels of one tile, as RGB triples row by row, of a decoded picture
// of tiles of the size.
Bytes tile_colours(const Bytes& rgb, int picture_width, int tile_size, int column, int row)
{
    Bytes tile;
    for (int y = 0; y < tile_size; ++y) {
        const std::size_t start =
            3 * ((static_cast<std::size_t>(row) * tile_size + y) * picture_width +
                 static_cast<std::size_t>(column) * tile_size);
        tile.insert(tile.end(), rgb.begin() + start, rgb.begin() + start + 3 * tile_size);
    }
    return tile;
}

// The bestiary's pictures come from the room sheet's picture: 16 x 32 tiles
// on the rooms' palette, each tile as the room pictures draw it. Made-up
// rooms hold every tile of the sample's room sheet: three of Deceit's the
// 256 terrain tiles, Destard's 16 every item and monster, drawn without a
// mask over the whole of its cell. Each of their cells shows its tile of the
// sheet's picture, but for the figures always drawn with another tile; and
// the picture does not depend on the rooms drawn.
TEST(AtlasRun, RoomSheetPictureShowsTheTilesTheRoomsDraw)
{
    constexpr int tile = 16;  // the sample's room sheet
    constexpr int cells = 11 * 11;
    constexpr int terrain_rooms = 3;
    constexpr int destard = 1;
    std::vector<std::uint8_t> rooms = make_room_file();
    for (int cell = 0; cell < terrain_rooms * cells; ++cell)
        set_terrain(room_record(rooms, 0, 1 + cell / cells), cell % cells % 11,
                    cell % cells / 11, cell % 256);
    for (int byte = 1; byte < 256; ++byte)
        set_unit(room_record(rooms, destard, 1 + byte / 16), byte % 16, byte,
                 {byte % 16 % 11, byte % 16 / 11});
    TempFolder folder;
    lay_out(folder, {{"vaultplan.bmp", level_sheet_file(8, 1)},
                     {"DUNGEON.DAT", level_map_file()},
                     {"vaultcell.bmp", read_file(sample_atlas().sample + "/vaultcell.bmp")},
                     {"DUNGEON.CBT", rooms}});
    ASSERT_EQ(run_dungeons_alone({}, folder.path()).status, 0);

    const PngFile sheet = read_png(folder.file("atlas/pictures/room-sheet.png"));
    ASSERT_TRUE(sheet.read);
    EXPECT_EQ(sheet.colour_type, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(sheet.width, 16 * tile);
    ASSERT_EQ(sheet.height, 32 * tile);
    const Bytes sheet_rgb = decoded_colours(sheet);
    std::set<Bytes> looks;
    auto check_cell = [&](const std::string& picture, int x, int y, int shown) {
        const PngFile room = read_png(folder.file("atlas/pictures/" + picture));
        ASSERT_TRUE(room.read) << picture;
        const Bytes drawn = tile_colours(decoded_colours(room), room.width, tile, x, y);
        EXPECT_EQ(drawn, tile_colours(sheet_rgb, sheet.width, tile, shown % 16, shown / 16))
            << picture << " (" << x << ", " << y << "), tile " << shown;
        looks.insert(drawn);
    };
    char name[40];
    for (int cell = 0; cell < terrain_rooms * cells; ++cell) {
        std::snprintf(name, sizeof name, "u5.Deceit.R%02d.png", 1 + cell / cells);
        check_cell(name, cell % cells % 11, cell % cells / 11, cell % 256);
    }
    for (int byte = 1; byte < 256; ++byte) {
        if (substitute_figure_tile(256 + byte) != 256 + byte)
            continue;
        std::snprintf(name, sizeof name, "u5.Destard.R%02d.Occupied.png", 1 + byte / 16);
        check_cell(name, byte % 16 % 11, byte % 16 / 11, 256 + byte);
    }
    EXPECT_GT(looks.size(), 500u) << "the sample's tiles all look different";
    // The sample's own rooms draw far fewer tiles, and the sheet is the same.
    EXPECT_EQ(read_file(folder.file("atlas/pictures/room-sheet.png")),
              read_file(sample_atlas().atlas + "/pictures/room-sheet.png"));
}

TEST(AtlasRun, WritesEveryPageAndTheStyleSheet)
{
    const SampleAtlas& s = sample_atlas();
    const std::set<std::string> files = files_in(s.atlas);
    // pictures, style, index, the world's two maps, dungeons, rooms, places,
    // people, keywords, goods
    EXPECT_EQ(files.size(), 1 + 1 + 1 + 2 + 8 + 7 * 16u + 32 + 1 + 1 + 1);
    for (const char* name : {"pictures", "style.css", "index.html", "britannia.html",
                             "underworld.html", "despise.html", "doom.html", "deceit-r01.html",
                             "destard-r16.html", "doom-r16.html", "moonglow.html",
                             "iolos-hut.html", "lord-britishs-castle.html", "serpents-hold.html",
                             "people.html", "keywords.html", "goods.html"})
        EXPECT_EQ(files.count(name), 1u) << name;
    EXPECT_EQ(files.count("despise-r01.html"), 0u);
}

// Level sheets of every bit count: the atlas's level maps are vaultplan's.
struct SheetCase {
    const char* label;
    int bit_count;
};

void PrintTo(const SheetCase& c, std::ostream* out)
{
    *out << c.label;
}

class LevelSheetFormats : public testing::TestWithParam<SheetCase> {};

TEST_P(LevelSheetFormats, LevelMapsMatchVaultplan)
{
    TempFolder folder;
    lay_out(folder, {{"vaultplan.bmp", level_sheet_file(GetParam().bit_count, 3)},
                     {"DUNGEON.DAT", level_map_file()},
                     {"vaultcell.bmp", room_sheet_file(24, 1)},
                     {"DUNGEON.CBT", make_sample_room_file()}});
    ASSERT_EQ(run_quietly(vaultplan, {}, folder.path()).status, 0);
    ProgramResult result = run_dungeons_alone({}, folder.path());
    ASSERT_EQ(result.status, 0) << result.output;
    const std::set<std::string> pictures = pictures_in(folder.path());
    ASSERT_EQ(pictures.size(), 64u);
    for (const std::string& bmp : pictures)
        EXPECT_TRUE(same_picture(folder.file("atlas/pictures/" + png_name(bmp, "")),
                                 folder.file(bmp)));
    EXPECT_TRUE(same_picture(folder.file("atlas/pictures/level-sheet.png"),
                             folder.file("vaultplan.bmp")));
}

// Rows below the 17th row of tiles draw nothing, and the sheet's picture
// leaves them out.
TEST(AtlasRun, LevelSheetPictureHoldsOnlyItsTiles)
{
    constexpr int tile = 3;
    constexpr int width = 16 * tile;
    constexpr int height = 17 * tile + 2;
    TempFolder folder;
    lay_out(folder, {{"vaultplan.bmp", build_bmp(width, height, 8, full_test_palette(8),
                                                 test_pixels(width, height, 8, 11))},
                     {"DUNGEON.DAT", level_map_file()},
                     {"vaultcell.bmp", room_sheet_file(8, 1)},
                     {"DUNGEON.CBT", make_sample_room_file()}});
    ProgramResult result = run_dungeons_alone({}, folder.path());
    ASSERT_EQ(result.status, 0) << result.output;
    const PngFile png = read_png(folder.file("atlas/pictures/level-sheet.png"));
    const Picture bmp = read_picture(folder.file("vaultplan.bmp"));
    ASSERT_TRUE(png.read);
    EXPECT_EQ(png.width, width);
    EXPECT_EQ(png.height, height - 2);
    const Bytes rgb = rgb_pixels(bmp);
    EXPECT_EQ(decoded_colours(png), Bytes(rgb.begin(), rgb.begin() + 3 * width * (height - 2)));
}

INSTANTIATE_TEST_SUITE_P(
    AtlasRun, LevelSheetFormats,
    testing::Values(SheetCase{"one_bit", 1}, SheetCase{"four_bits", 4},
                    SheetCase{"eight_bits", 8}, SheetCase{"sixteen_bits", 16},
                    SheetCase{"twenty_four_bits", 24}, SheetCase{"thirty_two_bits", 32}),
    CaseName());

FileBytes text_bytes(const std::string& text)
{
    return FileBytes(text.begin(), text.end());
}

FileBytes image_with_level_maps_only()
{
    Fat12Disk disk;
    disk.add_file("DUNGEON.DAT", level_map_file());
    return disk.disk();
}

// Small inputs for the runs that are to fail.
FileSet small_inputs()
{
    return {{"vaultplan.bmp", level_sheet_file(8, 1)},
            {"DUNGEON.DAT", level_map_file()},
            {"vaultcell.bmp", room_sheet_file(8, 1)},
            {"vaultcell-mask.bmp", room_mask_file(1)},
            {"DUNGEON.CBT", make_sample_room_file()}};
}

// The made-up world's four files added to a folder's inputs, but where
// the inputs hold a file of that name already.
FileSet with_world_files(FileSet inputs)
{
    const std::array<WorldBytes, 4> world = made_up_world_files::files();
    const char* const names[] = {"DATA.OVL", "BRIT.DAT", "UNDER.DAT", "SIGNS.DAT"};
    for (std::size_t i = 0; i < world.size(); ++i)
        inputs.insert({names[i], world[i]});
    return inputs;
}

struct CommandCase {
    const char* label;
    Args args;
    const char* missing;  // an input left out, or null
    int status;
    const char* output;   // the whole output, or its first line for the usage text
    FileSet added = {};   // inputs beside the small ones
};

void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.label;
}

class RefusedRun : public testing::TestWithParam<CommandCase> {};

// Nothing is written when the command line is refused or an input fails:
// every input is read before the atlas folder is made.
TEST_P(RefusedRun, SaysWhyAndWritesNothing)
{
    const CommandCase& c = GetParam();
    TempFolder folder;
    FileSet inputs = small_inputs();
    if (c.missing != nullptr)
        inputs.erase(c.missing);
    inputs.insert(c.added.begin(), c.added.end());
    lay_out(folder, inputs);
    ProgramResult result = run_program(vaultatlas, c.args, folder.path());
    EXPECT_EQ(result.status, c.status);
    // The usage text and the version are asked for: they go to standard
    // output and end with status 0, every refusal and failure to standard
    // error.
    const bool asked = c.status == 0;
    const std::string& printed = asked ? result.output : result.errors;
    EXPECT_EQ(asked ? result.errors : result.output, "");
    if (std::string(c.output).rfind("usage: ", 0) == 0)
        EXPECT_EQ(printed.substr(0, printed.find('\n') + 1), c.output);
    else
        EXPECT_EQ(printed, c.output);
    EXPECT_EQ(files_in(folder.path()).size(), inputs.size());
}

INSTANTIATE_TEST_SUITE_P(
    AtlasRun, RefusedRun,
    testing::Values(
        CommandCase{"help", {"--help"}, nullptr, 0, "usage: vaultatlas [options] [OUT-DIR]\n"},
        CommandCase{"short_help", {"out", "-h", "--bogus"}, nullptr, 0,
                    "usage: vaultatlas [options] [OUT-DIR]\n"},
        CommandCase{"version", {"--version"}, nullptr, 0, "vaultatlas version " VAULT_VERSION "\n"},
        CommandCase{"quiet_is_no_file", {"-q", "--quiet", "--mask"}, nullptr, 1,
                    "vaultatlas: no file name after '--mask' (try --help)\n"},
        CommandCase{"unknown_option", {"--item"}, nullptr, 1,
                    "vaultatlas: unknown option '--item' (try --help)\n"},
        CommandCase{"unknown_option_before_help", {"--bogus", "--help"}, nullptr, 1,
                    "vaultatlas: unknown option '--bogus' (try --help)\n"},
        CommandCase{"second_folder", {"one", "two"}, nullptr, 1,
                    "vaultatlas: unneeded parameter 'two' (try --help)\n"},
        // An empty folder would put the atlas at the root of the file system.
        CommandCase{"empty_folder", {""}, nullptr, 1,
                    "vaultatlas: no output folder (try --help)\n"},
        CommandCase{"plan_sheet_without_name", {"--plan-sheet"}, nullptr, 1,
                    "vaultatlas: no file name after '--plan-sheet' (try --help)\n"},
        CommandCase{"mask_without_name", {"out", "--mask"}, nullptr, 1,
                    "vaultatlas: no file name after '--mask' (try --help)\n"},
        CommandCase{"disk_without_image", {"--disk"}, nullptr, 1,
                    "vaultatlas: no disk image (try --help)\n"},
        CommandCase{"missing_plan_sheet", {}, "vaultplan.bmp", 2, "vaultatlas: error: read 'vaultplan.bmp': No such file or directory\n"},
        CommandCase{"missing_room_sheet", {}, "vaultcell.bmp", 2, "vaultatlas: error: read 'vaultcell.bmp': No such file or directory\n"},
        CommandCase{"missing_named_mask", {"--mask", "other-mask.bmp"}, nullptr, 2,
                    "vaultatlas: error: read 'other-mask.bmp': No such file or directory\n"},
        CommandCase{"named_sheet_missing", {"--room-sheet", "rooms.bmp"}, nullptr, 2,
                    "vaultatlas: error: read 'rooms.bmp': No such file or directory\n"},
        // With one sheet of its own in the folder, the run paints none.
        CommandCase{"room_sheet_missing_beside_a_tile_file", {}, "vaultcell.bmp", 2,
                    "vaultatlas: error: read 'vaultcell.bmp': No such file or directory\n",
                    {{"TILES.16", text_bytes("abc")}}},
        CommandCase{"missing_level_data", {}, "DUNGEON.DAT", 2,
                    "vaultatlas: error: read 'DUNGEON.DAT': No such file or directory\n"},
        CommandCase{"missing_room_data", {}, "DUNGEON.CBT", 2,
                    "vaultatlas: error: read 'DUNGEON.CBT': No such file or directory\n"},
        // The atlas names the room file as such, where vaultcell says map data.
        CommandCase{"short_room_data", {}, "DUNGEON.CBT", 2,
                    "vaultatlas: error: read MAP 'DUNGEON.CBT'\n"
                    "vaultatlas: error: read room file 'DUNGEON.CBT'\n",
                    {{"DUNGEON.CBT", FileBytes(100, 0)}}},
        CommandCase{"missing_room_data_on_the_image", {"--x68k", "--disk", "u5.xdf"}, nullptr, 2,
                    "vaultatlas: error: can't find 'DUNGEON.CBT'\nvaultatlas: error: read disk image 'u5.xdf/DUNGEON.CBT'\n"
                    "vaultatlas: error: read room file 'u5.xdf/DUNGEON.CBT'\n",
                    {{"u5.xdf", image_with_level_maps_only()}}},
        CommandCase{"jobs_without_number", {"--jobs"}, nullptr, 1,
                    "vaultatlas: no number after '--jobs' (try --help)\n"},
        CommandCase{"short_jobs_without_number", {"out", "-j"}, nullptr, 1,
                    "vaultatlas: no number after '-j' (try --help)\n"},
        CommandCase{"no_jobs", {"-j", "0"}, nullptr, 1,
                    "vaultatlas: '0' is not a number of jobs from 1 to 1024 (try --help)\n"},
        CommandCase{"jobs_past_the_most", {"--jobs=1025"}, nullptr, 1,
                    "vaultatlas: '1025' is not a number of jobs from 1 to 1024 (try --help)\n"},
        CommandCase{"jobs_not_a_number", {"-jfour"}, nullptr, 1,
                    "vaultatlas: 'four' is not a number of jobs from 1 to 1024 (try --help)\n"},
        CommandCase{"jobs_with_a_sign", {"--jobs", "+2"}, nullptr, 1,
                    "vaultatlas: '+2' is not a number of jobs from 1 to 1024 (try --help)\n"},
        CommandCase{"jobs_with_words_after", {"--jobs", "2x"}, nullptr, 1,
                    "vaultatlas: '2x' is not a number of jobs from 1 to 1024 (try --help)\n"},
        CommandCase{"jobs_empty_after_the_sign", {"--jobs="}, nullptr, 1,
                    "vaultatlas: '' is not a number of jobs from 1 to 1024 (try --help)\n"},
        CommandCase{"names_without_file", {"--names"}, nullptr, 1,
                    "vaultatlas: no file name after '--names' (try --help)\n"},
        CommandCase{"missing_names_file", {"--names", "names.txt"}, nullptr, 2,
                    "vaultatlas: error: read 'names.txt': No such file or directory\n"},
        CommandCase{"bad_names_line", {"--names", "names.txt"}, nullptr, 2,
                    "vaultatlas: error: names 'names.txt' line 2: no name after the tiles\n",
                    {{"names.txt", text_bytes("448 a red orc\n449\n")}}}),
    CaseName());

// What a folder holds when a newcomer first runs the atlas in it.
enum class Holding { nothing, disk_image, mask_only, tile_file, folded_tile_file };

struct FirstRunCase {
    const char* label;
    Holding holding;
    Args args;
    const char* errors;
};

void PrintTo(const FirstRunCase& c, std::ostream* out)
{
    *out << c.label;
}

FileSet folder_holding(Holding holding)
{
    switch (holding) {
    case Holding::nothing:
        return {};
    case Holding::disk_image: {
        Fat12Disk disk;
        disk.add_file("DUNGEON.DAT", level_map_file());
        disk.add_file("DUNGEON.CBT", make_sample_room_file());
        return {{"U5_Program.fdi", disk.fdi()}};
    }
    case Holding::mask_only:
        return {{"vaultcell-mask.bmp", room_mask_file(1)}};
    case Holding::tile_file:
        return {{"TILES.16", read_file(sample_atlas().sample + "/TILES.16")}};
    case Holding::folded_tile_file:
        return {{"tiles.16", read_file(sample_atlas().sample + "/TILES.16")}};
    }
    return {};
}

class FirstRun : public testing::TestWithParam<FirstRunCase> {};

// The first line says what is missing, before anything is read or written:
// without sheets and a tile file, that the folder is not a game folder; with
// the tile file, the game's level maps.
TEST_P(FirstRun, SaysWhatIsMissingAndWritesNothing)
{
    const FirstRunCase& c = GetParam();
    TempFolder folder;
    const FileSet inputs = folder_holding(c.holding);
    lay_out(folder, inputs);
    ProgramResult result = run_program(vaultatlas, c.args, folder.path());
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 2);
    std::set<std::string> names;
    for (const auto& [name, bytes] : inputs)
        names.insert(name);
    EXPECT_EQ(files_in(folder.path()), names);
}

const char* const no_game_here =
    "vaultatlas: error: neither the sheets 'vaultplan.bmp' and 'vaultcell.bmp' nor the game's 'TILES.16' "
    "are here: run vaultatlas in the game folder, or name the sheets with --plan-sheet and "
    "--room-sheet\n";
const char* const no_level_maps =
    "vaultatlas: error: read 'DUNGEON.DAT': No such file or directory\n";

INSTANTIATE_TEST_SUITE_P(
    AtlasRun, FirstRun,
    testing::Values(FirstRunCase{"empty_folder", Holding::nothing, {}, no_game_here},
                    FirstRunCase{"empty_folder_out_dir", Holding::nothing, {"out"}, no_game_here},
                    FirstRunCase{"only_a_disk_image", Holding::disk_image, {"--pc98"},
                                 no_game_here},
                    FirstRunCase{"a_mask_is_no_sheet", Holding::mask_only, {}, no_game_here},
                    FirstRunCase{"a_named_mask_is_no_sheet", Holding::nothing,
                                 {"--mask", "m.bmp"}, no_game_here},
                    FirstRunCase{"only_the_tile_file", Holding::tile_file, {}, no_level_maps},
                    FirstRunCase{"only_the_tile_file_in_lower_case", Holding::folded_tile_file,
                                 {}, no_level_maps}),
    CaseName());

struct OutFolderCase {
    const char* label;
    Args args;
    const char* file;        // the file in the way, in the run's folder
    const char* folder;      // the folder the line names
    const char* in_the_way;  // the part of it that the line names
    bool with_inputs = true;
};

void PrintTo(const OutFolderCase& c, std::ostream* out)
{
    *out << c.label;
}

class OutFolderInTheWay : public testing::TestWithParam<OutFolderCase> {};

// An output folder that is a file, or lies in one, is refused before
// anything is read, and the file stays as it was.
TEST_P(OutFolderInTheWay, IsRefusedBeforeAnythingIsRead)
{
    const OutFolderCase& c = GetParam();
    TempFolder folder;
    FileSet inputs = c.with_inputs ? small_inputs() : FileSet{};
    fs::create_directories(fs::path(folder.file(c.file)).parent_path());
    inputs[c.file] = text_bytes("a file in the way");
    lay_out(folder, inputs);
    const ProgramResult result = run_program(vaultatlas, c.args, folder.path());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, std::string("vaultatlas: error: create folder '") + c.folder + "': '" +
                                 c.in_the_way + "' is not a folder\n");
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(read_file(folder.file(name)), bytes) << name;
}

INSTANTIATE_TEST_SUITE_P(
    AtlasRun, OutFolderInTheWay,
    testing::Values(
        OutFolderCase{"atlas_is_a_file", {}, "atlas", "atlas/pictures", "atlas"},
        // Before the line that says the folder is no game folder.
        OutFolderCase{"atlas_is_a_file_in_an_empty_folder", {}, "atlas", "atlas/pictures",
                      "atlas", false},
        OutFolderCase{"out_dir_is_a_file", {"out/"}, "out", "out//pictures", "out"},
        OutFolderCase{"out_dir_under_a_game_file", {"DUNGEON.DAT/atlas"}, "DUNGEON.DAT",
                      "DUNGEON.DAT/atlas/pictures", "DUNGEON.DAT"},
        OutFolderCase{"pictures_is_a_file", {"made"}, "made/pictures", "made/pictures",
                      "made/pictures"}),
    CaseName());

// The level sheet with its field of the pixels' length at 0, which the
// reader corrects with a warning.
FileBytes sheet_warned_of()
{
    FileBytes sheet = level_sheet_file(8, 1);
    std::fill(sheet.begin() + 34, sheet.begin() + 38, 0);
    return sheet;
}

struct QuietCase {
    const char* label;
    Args args;
    FileSet inputs;
    int status;
    const char* errors;
};

void PrintTo(const QuietCase& c, std::ostream* out)
{
    *out << c.label;
}

class QuietRun : public testing::TestWithParam<QuietCase> {};

// A quiet run prints no closing line and no notes; its warnings and errors
// still show.
TEST_P(QuietRun, KeepsOnlyWarningsAndErrors)
{
    const QuietCase& c = GetParam();
    TempFolder folder;
    lay_out(folder, c.inputs);
    const ProgramResult result = run_program(vaultatlas, c.args, folder.path());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(file_exists(folder.file("atlas/index.html")), c.status == 0);
}

INSTANTIATE_TEST_SUITE_P(
    AtlasRun, QuietRun,
    testing::Values(
        QuietCase{"notes_left_out", {"-q"}, small_inputs(), 0, ""},
        QuietCase{"long_option", {"--quiet"}, with_world_files(small_inputs()), 0, ""},
        QuietCase{"warning_shown",
                  {"-q"},
                  [] {
                      FileSet inputs = small_inputs();
                      inputs["vaultplan.bmp"] = sheet_warned_of();
                      return inputs;
                  }(),
                  0,
                  "vaultatlas: warning: check_bitmap_header() - data length is 0 ... corrected: "
                  "0x110\n"},
        QuietCase{"error_shown", {"--quiet", "--plan-sheet", "p.bmp"}, small_inputs(), 2,
                  "vaultatlas: error: read 'p.bmp': No such file or directory\n"}),
    CaseName());

// A mask is optional: without the default file the rooms are drawn unmasked.
TEST(AtlasRun, RunsWithoutTheDefaultMask)
{
    TempFolder folder;
    FileSet inputs = small_inputs();
    inputs.erase("vaultcell-mask.bmp");
    lay_out(folder, inputs);
    ProgramResult result = run_dungeons_alone({"out"}, folder.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, written_line(folder.file("out"), "out"));
    EXPECT_TRUE(file_exists(folder.file("out/index.html")));
}

struct WorldPartCase {
    const char* label;
    std::vector<std::string> absent;  // world files left out
    std::string errors;
    bool surface;  // Britannia's page and picture written
    bool underworld;
};

void PrintTo(const WorldPartCase& c, std::ostream* out)
{
    *out << c.label;
}

class WorldParts : public testing::TestWithParam<WorldPartCase> {};

// An absent world file leaves its part out, in one line, and the rest of
// the atlas is written; a folder without any has one line, not four.
TEST_P(WorldParts, LeaveOutWhatIsAbsentInALineEach)
{
    const WorldPartCase& c = GetParam();
    FileSet inputs = with_world_files(small_inputs());
    for (const std::string& name : c.absent)
        inputs.erase(name);
    TempFolder folder;
    lay_out(folder, inputs);
    const ProgramResult result = run_program(vaultatlas, {}, folder.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, written_line(folder.file("atlas"), "atlas"));
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(file_exists(folder.file("atlas/britannia.html")), c.surface);
    EXPECT_EQ(file_exists(folder.file("atlas/pictures/britannia.png")), c.surface);
    EXPECT_EQ(file_exists(folder.file("atlas/underworld.html")), c.underworld);
    EXPECT_EQ(file_exists(folder.file("atlas/pictures/underworld.png")), c.underworld);
    // and the goods page, written with DATA.OVL
    const bool overlay = std::find(c.absent.begin(), c.absent.end(), "DATA.OVL") == c.absent.end();
    EXPECT_EQ(files_in(folder.file("atlas")).size(), 1 + 1 + 1 + 8 + 7 * 16u + c.surface +
                                                         c.underworld + overlay);
}

INSTANTIATE_TEST_SUITE_P(
    AtlasRun, WorldParts,
    testing::Values(
        WorldPartCase{"every world file", {}, no_towns_line, true, true},
        WorldPartCase{"no BRIT.DAT", {"BRIT.DAT"},
                      "vaultatlas: note: no 'BRIT.DAT': the atlas leaves out Britannia\n" + no_towns_line,
                      false, true},
        WorldPartCase{"no DATA.OVL", {"DATA.OVL"},
                      "vaultatlas: note: no 'DATA.OVL': the atlas leaves out the places, their maps and "
                      "people, the shrines and Britannia, whose chunks its table names\n",
                      false, true},
        WorldPartCase{"no UNDER.DAT and no SIGNS.DAT", {"UNDER.DAT", "SIGNS.DAT"},
                      "vaultatlas: note: no 'UNDER.DAT': the atlas leaves out the underworld\n"
                      "vaultatlas: note: no 'SIGNS.DAT': the atlas leaves out the words of the signs\n" +
                          no_towns_line,
                      true, false},
        WorldPartCase{"only SIGNS.DAT", {"DATA.OVL", "BRIT.DAT", "UNDER.DAT"},
                      "vaultatlas: note: no 'DATA.OVL': the atlas leaves out the places, their maps and "
                      "people, and the shrines\n"
                      "vaultatlas: note: no 'BRIT.DAT': the atlas leaves out Britannia\n"
                      "vaultatlas: note: no 'UNDER.DAT': the atlas leaves out the underworld\n",
                      false, false},
        WorldPartCase{"no world file", {"DATA.OVL", "BRIT.DAT", "UNDER.DAT", "SIGNS.DAT"},
                      no_world_line, false, false}),
    CaseName());

// On a disk image the world's files are read from the image, and a line
// names the image's file that is absent.
TEST(AtlasRun, DrawsTheWorldOfADiskImage)
{
    const FileSet inputs = with_world_files(small_inputs());
    Fat12Disk disk;
    for (const char* name : {"DUNGEON.DAT", "DUNGEON.CBT", "DATA.OVL", "BRIT.DAT", "UNDER.DAT"})
        disk.add_file(name, inputs.at(name));
    TempFolder folder;
    lay_out(folder, {{"U5_Program.fdi", disk.fdi()},
                     {"vaultplan.bmp", inputs.at("vaultplan.bmp")},
                     {"vaultcell.bmp", inputs.at("vaultcell.bmp")}});
    const ProgramResult result = run_program(vaultatlas, {"--pc98"}, folder.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors,
              "vaultatlas: note: no 'U5_Program.fdi/SIGNS.DAT': the atlas leaves out the words of the "
              "signs\n" + no_towns_line);
    for (const char* name : {"britannia.html", "underworld.html", "pictures/britannia.png",
                             "pictures/underworld.png"})
        EXPECT_TRUE(file_exists(folder.file(std::string("atlas/") + name))) << name;
    const Bytes index = read_file(folder.file("atlas/index.html"));
    EXPECT_NE(std::string(index.begin(), index.end()).find("id=\"moonglow\""), std::string::npos);
}

// The town files of the sample, each of TOWNE, DWELLING, CASTLE and KEEP.
const char* const town_file_names[] = {
    "TOWNE.DAT", "TOWNE.NPC", "TOWNE.TLK", "DWELLING.DAT", "DWELLING.NPC", "DWELLING.TLK",
    "CASTLE.DAT", "CASTLE.NPC", "CASTLE.TLK", "KEEP.DAT", "KEEP.NPC", "KEEP.TLK",
};

// A game folder: the dungeons, the tiles, the world and the towns.
FileSet game_folder_inputs(const FileBytes& tile_file)
{
    const std::string& sample = sample_atlas().sample;
    FileSet inputs = {{"DUNGEON.DAT", read_file(sample + "/DUNGEON.DAT")},
                      {"DUNGEON.CBT", read_file(sample + "/DUNGEON.CBT")},
                      {"TILES.16", tile_file},
                      {"DATA.OVL", read_file(sample + "/DATA.OVL")},
                      {"BRIT.DAT", read_file(sample + "/BRIT.DAT")},
                      {"UNDER.DAT", read_file(sample + "/UNDER.DAT")},
                      {"SIGNS.DAT", read_file(sample + "/SIGNS.DAT")}};
    for (const char* name : town_file_names)
        inputs[name] = read_file(sample + "/" + name);
    return inputs;
}

std::set<std::string> names_of(const FileSet& files)
{
    std::set<std::string> names;
    for (const auto& [name, bytes] : files)
        names.insert(name);
    return names;
}

bool same_file_trees(const std::string& a, const std::string& b)
{
    std::set<std::string> names_a;
    std::set<std::string> names_b;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(a))
        names_a.insert(fs::relative(entry.path(), a).string());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(b))
        names_b.insert(fs::relative(entry.path(), b).string());
    if (names_a != names_b)
        return false;
    for (const std::string& name : names_a)
        if (fs::is_regular_file(a + "/" + name) &&
            read_file(a + "/" + name) != read_file(b + "/" + name))
            return false;
    return !names_a.empty();
}

// In a game folder with the tile file and no sheets, the run paints the
// sheets in memory: its atlas is the one drawn from the sheets vaulttiles
// writes, and nothing but the atlas lands beside the game.
TEST(AtlasRun, PaintsItsSheetsFromTheTileFileOfAGameFolder)
{
    const FileBytes tile_file = read_file(sample_atlas().sample + "/TILES.16");
    TempFolder painted;
    const FileSet inputs = game_folder_inputs(tile_file);
    lay_out(painted, inputs);
    ProgramResult result = run_quietly(vaultatlas, {}, painted.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, written_line(painted.file("atlas"), "atlas"));
    std::set<std::string> beside = names_of(inputs);
    beside.insert("atlas");
    EXPECT_EQ(files_in(painted.path()), beside);

    TempFolder from_files;
    lay_out(from_files, game_folder_inputs(tile_file));
    EXPECT_EQ(run_quietly(VAULTTILES_PATH, {"--mask"}, from_files.path()).status, 0);
    EXPECT_EQ(run_quietly(vaultatlas, {}, from_files.path()).status, 0);
    EXPECT_TRUE(same_file_trees(painted.file("atlas"), from_files.file("atlas")));
}

// A world whose every tile tells where it is: the surface's tiles count up
// along each row and down each column at other steps, but for its last
// chunk, open sea; the underworld's likewise.
int surface_tile(int x, int y)
{
    return x >= 240 && y >= 240 ? 1 : (x * 7 + y * 3) % 256;
}

int underworld_tile(int x, int y)
{
    return (x + y * 5) % 256;
}

FileSet counting_world()
{
    WorldTiles surface(256 * 256);
    WorldTiles underworld(256 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            surface[static_cast<std::size_t>(y * 256 + x)] =
                static_cast<std::uint8_t>(surface_tile(x, y));
            underworld[static_cast<std::size_t>(y * 256 + x)] =
                static_cast<std::uint8_t>(underworld_tile(x, y));
        }
    std::array<bool, 256> open_sea{};
    open_sea[255] = true;
    const SurfaceFiles cut = build_surface_files(surface, open_sea);
    OverlayContents contents = made_up_overlay_contents();
    contents.chunk_index = cut.chunk_index;
    return {{"DATA.OVL", build_overlay(contents)},
            {"BRIT.DAT", cut.brit},
            {"UNDER.DAT", build_underworld_file(underworld)}};
}

// How many pixels of the world picture are not those of the sheet's tile of
// the map byte (the 16-pixel tiles of the room sheet as the colours show).
std::size_t pixels_off_their_tiles(const PngFile& png, const Picture& sheet,
                                   int (*tile_of)(int x, int y))
{
    constexpr int tile = 16;
    const Bytes colours = decoded_colours(png);
    const Bytes sheet_colours = rgb_pixels(sheet);
    if (png.width != 256 * tile || png.height != 256 * tile || colours.empty())
        return colours.size() + 1;
    std::size_t off = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            const int t = tile_of(x / tile, y / tile);
            const std::size_t sheet_pixel =
                static_cast<std::size_t>((t / 16 * tile + y % tile) * sheet.header.width +
                                         t % 16 * tile + x % tile);
            const std::size_t pixel = static_cast<std::size_t>(y) * png.width + x;
            off += !std::equal(&colours[3 * pixel], &colours[3 * pixel + 3],
                               &sheet_colours[3 * sheet_pixel]);
        }
    return off;
}

// In a game folder the room sheet is painted from TILES.16 in the sixteen
// colours, which the rooms' palette holds: each world picture shows, tile by
// tile, the sheet's tile of the map byte, open sea as deep water.
TEST(AtlasRun, WorldPicturesHoldTheTilesOfTheirMaps)
{
    const FileBytes tile_file = read_file(sample_atlas().sample + "/TILES.16");
    TempFolder game;
    FileSet inputs = game_folder_inputs(tile_file);
    for (const char* name : town_file_names)
        inputs.erase(name);
    inputs.erase("SIGNS.DAT");
    for (const auto& [name, bytes] : counting_world())
        inputs[name] = bytes;
    lay_out(game, inputs);
    const ProgramResult result = run_program(vaultatlas, {}, game.path());
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors,
              "vaultatlas: note: no 'SIGNS.DAT': the atlas leaves out the words of the signs\n" + no_towns_line);

    TempFolder sheets;
    lay_out(sheets, {{"TILES.16", tile_file}});
    ASSERT_EQ(run_quietly(VAULTTILES_PATH, {}, sheets.path()).status, 0);
    const Picture sheet = read_picture(sheets.file("vaultcell.bmp"));
    const PngFile surface = read_png(game.file("atlas/pictures/britannia.png"));
    EXPECT_EQ(surface.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(pixels_off_their_tiles(surface, sheet, surface_tile), 0u);
    const PngFile below = read_png(game.file("atlas/pictures/underworld.png"));
    EXPECT_EQ(pixels_off_their_tiles(below, sheet, underworld_tile), 0u);
}

TEST(AtlasRun, ABrokenTileFileStopsThePaintingRunBeforeAnyWrite)
{
    TempFolder folder;
    const FileSet inputs = game_folder_inputs(text_bytes("abc"));
    lay_out(folder, inputs);
    ProgramResult result = run_program(vaultatlas, {}, folder.path());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.errors,
              "vaultatlas: error: tile data is shorter than its header\nvaultatlas: error: read 'TILES.16'\n");
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(files_in(folder.path()), names_of(inputs));
}

// The small inputs with the sample's DATA.OVL, signs and town files.
FileSet town_inputs()
{
    const std::string& sample = sample_atlas().sample;
    FileSet inputs = small_inputs();
    for (const char* name : {"DATA.OVL", "BRIT.DAT", "UNDER.DAT", "SIGNS.DAT"})
        inputs[name] = read_file(sample + "/" + name);
    for (const char* name : town_file_names)
        inputs[name] = read_file(sample + "/" + name);
    return inputs;
}

FileBytes cut_to(const FileBytes& bytes, std::size_t size)
{
    return FileBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

// DATA.OVL with Britain entered on map 0 too, which leaves Moonglow no maps.
FileBytes overlay_without_moonglows_maps()
{
    FileBytes overlay = read_file(sample_atlas().sample + "/DATA.OVL");
    overlay.at(0x1E2A + 1) = 0;
    return overlay;
}

struct TownFileCase {
    const char* label;
    std::vector<const char*> removed;
    FileSet replaced;
    int status;
    const char* errors;
    const char* noted_page = nullptr;    // a page that says every note
    const char* unnoted_page = nullptr;  // a page of another group, which says none
    // the world's, the places', the people's, the keywords' and the goods'
    std::size_t pages = 2 + 32 + 1 + 1 + 1;
};

std::string text_of(const std::string& path)
{
    const Bytes bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

// The text as a page holds it, escaped.
std::string html_text(const std::string& text)
{
    HtmlPage page;
    add_text(&page, text);
    return page.text;
}

// The notes and warnings a run printed, as its pages say them:
// "vaultatlas: note: x..." is "X...", and a warning's words are the same.
std::vector<std::string> printed_notes(const std::string& errors)
{
    std::vector<std::string> notes;
    for (const std::string start : {"vaultatlas: note: ", "vaultatlas: warning: "})
        for (std::size_t at = errors.find(start); at != std::string::npos;
             at = errors.find(start, at + 1)) {
            const std::size_t begin = at + start.size();
            std::string note = errors.substr(begin, errors.find('\n', begin) - begin);
            if (start == std::string("vaultatlas: note: "))
                note[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
            notes.push_back(html_text(note));
        }
    return notes;
}

void PrintTo(const TownFileCase& c, std::ostream* out)
{
    *out << c.label;
}

class TownFiles : public testing::TestWithParam<TownFileCase> {};

// An absent file leaves its part out after one line (one for all of them
// where the folder holds none); a file that cannot be read does so too,
// with a warning, and the run ends with status 3; the index says every
// line, and the pages of the places concerned too.
TEST_P(TownFiles, LeaveOutWhatIsAbsentOrCannotBeRead)
{
    const TownFileCase& c = GetParam();
    FileSet inputs = town_inputs();
    for (const char* name : c.removed)
        inputs.erase(name);
    for (const auto& [name, bytes] : c.replaced)
        inputs[name] = bytes;
    TempFolder folder;
    lay_out(folder, inputs);
    ProgramResult result = run_program(vaultatlas, {}, folder.path(), {});
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.errors, c.errors);
    // The closing line, with what a partial atlas left out after it.
    const std::string line = written_line(folder.file("atlas"), "atlas");
    EXPECT_EQ(result.output.substr(0, line.size() - 1), line.substr(0, line.size() - 1));
    EXPECT_EQ(result.output.find("; left out: ") != std::string::npos, c.status == 3);
    EXPECT_EQ(files_in(folder.file("atlas")).size(), 1 + 1 + 1 + 8 + 7 * 16u + c.pages);
    const std::string index = text_of(folder.file("atlas/index.html"));
    for (const std::string& note : printed_notes(result.errors)) {
        EXPECT_NE(index.find(note), std::string::npos) << note;
        if (c.noted_page != nullptr) {
            EXPECT_NE(text_of(folder.file("atlas/") + c.noted_page).find(note), std::string::npos)
                << note;
        }
        if (c.unnoted_page != nullptr) {
            EXPECT_EQ(text_of(folder.file("atlas/") + c.unnoted_page).find(note),
                      std::string::npos)
                << note;
        }
    }
}

const FileBytes& sample_file(const char* name)
{
    static std::map<std::string, FileBytes> files;
    FileBytes& bytes = files[name];
    if (bytes.empty())
        bytes = read_file(sample_atlas().sample + "/" + name);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    AtlasRun, TownFiles,
    testing::Values(
        TownFileCase{"every_file", {}, {}, 0, ""},
        TownFileCase{"towns_people_absent", {"TOWNE.NPC"}, {}, 0,
                     "vaultatlas: note: no 'TOWNE.NPC': the atlas leaves out the towns' people\n",
                     "moonglow.html", "ararat.html"},
        TownFileCase{"two_parts_absent", {"CASTLE.DAT", "KEEP.TLK"}, {}, 0,
                     "vaultatlas: note: no 'CASTLE.DAT': the atlas leaves out the castles' maps\n"
                     "vaultatlas: note: no 'KEEP.TLK': the atlas leaves out the keeps' people's names and "
                     "words\n",
                     nullptr, "moonglow.html"},
        // No place has a page of its own, and the index says why.
        TownFileCase{"no_town_file",
                     {"TOWNE.DAT", "TOWNE.NPC", "TOWNE.TLK", "DWELLING.DAT", "DWELLING.NPC",
                      "DWELLING.TLK", "CASTLE.DAT", "CASTLE.NPC", "CASTLE.TLK", "KEEP.DAT",
                      "KEEP.NPC", "KEEP.TLK"},
                     {}, 0,
                     "vaultatlas: note: none of the files of the towns, dwellings, castles and keeps (TOWNE, "
                     "DWELLING, CASTLE and KEEP .DAT, .NPC and .TLK) is there: the atlas leaves "
                     "out their maps and people\n",
                     nullptr, nullptr, 2 + 1},
        // The world's line says what DATA.OVL leaves out, the towns among it.
        TownFileCase{"no_overlay", {"DATA.OVL"}, {}, 0,
                     "vaultatlas: note: no 'DATA.OVL': the atlas leaves out the places, their maps and people, "
                     "the shrines and Britannia, whose chunks its table names\n",
                     nullptr, nullptr, 1},
        TownFileCase{"no_signs", {"SIGNS.DAT"}, {}, 0,
                     "vaultatlas: note: no 'SIGNS.DAT': the atlas leaves out the words of the signs\n",
                     "serpents-hold.html"},
        TownFileCase{"short_people", {}, {{"TOWNE.NPC", cut_to(sample_file("TOWNE.NPC"), 100)}},
                     3,
                     "vaultatlas: warning: 'TOWNE.NPC': 100 bytes, not the 4608 of 8 places' "
                     "blocks of 576: the atlas leaves out the towns' people\n",
                     "moonglow.html", "ararat.html"},
        TownFileCase{"short_talk", {}, {{"KEEP.TLK", FileBytes{'x'}}}, 3,
                     "vaultatlas: warning: 'KEEP.TLK': 1 bytes, too short for its count of "
                     "scripts: the atlas leaves out the keeps' people's names and words\n",
                     "ararat.html", "moonglow.html"},
        // A script that does not reach its end is left out alone.
        TownFileCase{"talk_cut_short", {}, {{"KEEP.TLK", cut_to(sample_file("KEEP.TLK"), 360)}},
                     3,
                     "vaultatlas: warning: 'KEEP.TLK': 1 of its records cannot stand and is "
                     "left out: script 3 (at 0x0128) runs past the end of the file without "
                     "reaching 0x90 0x9F 0xC0\n",
                     nullptr, "moonglow.html"},
        TownFileCase{"short_maps", {}, {{"CASTLE.DAT", cut_to(sample_file("CASTLE.DAT"), 1000)}},
                     3,
                     "vaultatlas: warning: 'CASTLE.DAT': 1000 bytes, not the 16384 of 16 maps of "
                     "32 x 32 tiles: the atlas leaves out the castles' maps\n",
                     "cove.html", "moonglow.html"},
        // Moonglow alone loses its maps and people, and with them its page.
        TownFileCase{"entry_maps_against_the_rule", {},
                     {{"DATA.OVL", overlay_without_moonglows_maps()}}, 3,
                     "vaultatlas: warning: 'DATA.OVL': 1 of its records cannot stand and is left "
                     "out: entry map 0 gives Moonglow no maps of TOWNE.DAT (a place's maps run "
                     "from its entry less its basements up to the next place's lowest, within the "
                     "file's 16)\n",
                     nullptr, "britain.html"}),
    CaseName());

// Each cell of a town's level picture is the room sheet's tile of its map
// byte, pixel for pixel, in the game folder whose sheets are painted from
// TILES.16 as vaulttiles paints them; the room sheet's picture is that
// sheet.
TEST(AtlasRun, TownLevelsShowTheRoomSheetTileOfEachMapByte)
{
    TempFolder folder;
    lay_out(folder, game_folder_inputs(read_file(sample_atlas().sample + "/TILES.16")));
    ASSERT_EQ(run_quietly(vaultatlas, {}, folder.path()).status, 0);
    ASSERT_EQ(run_quietly(VAULTTILES_PATH, {"--mask"}, folder.path()).status, 0);
    EXPECT_TRUE(same_picture(folder.file("atlas/pictures/room-sheet.png"),
                             folder.file("vaultcell.bmp")));
    const Picture sheet = read_picture(folder.file("vaultcell.bmp"));
    const Bytes sheet_rgb = rgb_pixels(sheet);
    const std::size_t tile = static_cast<std::size_t>(sheet.header.width / 16);
    const std::size_t sheet_row = 3 * 16 * tile;
    const std::size_t map_row = 3 * 32 * tile;
    const auto loaded = load_towns_in(folder.path());
    int levels = 0;
    for (const TownPlace& place : loaded->towns.places)
        for (const SmallMapLevel& level : place.maps) {
            const std::string name = small_map_picture_name(place.place, level.level);
            const PngFile png = read_png(folder.file("atlas/pictures/" + name));
            ASSERT_TRUE(png.read) << name;
            ASSERT_EQ(png.width, static_cast<int>(32 * tile)) << name;
            const Bytes rgb = decoded_colours(png);
            int wrong_cells = 0;
            for (std::size_t y = 0; y < 32; ++y)
                for (std::size_t x = 0; x < 32; ++x) {
                    const std::size_t byte = small_map_tile(level, static_cast<int>(x),
                                                            static_cast<int>(y));
                    for (std::size_t row = 0; row < tile; ++row) {
                        const auto cell = rgb.begin() + static_cast<std::ptrdiff_t>(
                                                            (y * tile + row) * map_row +
                                                            x * 3 * tile);
                        const auto drawn = sheet_rgb.begin() + static_cast<std::ptrdiff_t>(
                                                                   (byte / 16 * tile + row) *
                                                                       sheet_row +
                                                                   byte % 16 * 3 * tile);
                        if (!std::equal(cell, cell + static_cast<std::ptrdiff_t>(3 * tile),
                                        drawn)) {
                            ++wrong_cells;
                            break;
                        }
                    }
                }
            EXPECT_EQ(wrong_cells, 0) << name;
            ++levels;
        }
    EXPECT_EQ(levels, 64);
}

// The game's names and a names file over them are read without a word.
TEST(AtlasRun, RunsWithTheGameNamesAndANamesFile)
{
    TempFolder folder;
    FileSet inputs = small_inputs();
    std::vector<int> string_of_tile(look_tiles, 0);
    string_of_tile[448] = 1;
    inputs["LOOK2.DAT"] = build_look_file({"a stone", "an orc "}, string_of_tile);
    inputs["names.txt"] = text_bytes("# ours\n0-15 a floor\n");
    lay_out(folder, inputs);
    ProgramResult result = run_dungeons_alone({"--names", "names.txt"}, folder.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, written_line(folder.file("atlas"), "atlas"));
    EXPECT_TRUE(file_exists(folder.file("atlas/index.html")));
}

// A second run replaces the atlas's own files and leaves no temporary file.
TEST(AtlasRun, ReplacesItsOwnFiles)
{
    TempFolder folder;
    lay_out(folder, small_inputs());
    ASSERT_EQ(run_dungeons_alone({}, folder.path()).status, 0);
    const Bytes index = read_file(folder.file("atlas/index.html"));
    const Bytes picture = read_file(folder.file("atlas/pictures/u5.Doom.R16.png"));
    write_file(folder.file("atlas/index.html"), {'o', 'l', 'd'});
    write_file(folder.file("atlas/pictures/u5.Doom.R16.png"), {'o', 'l', 'd'});

    ASSERT_EQ(run_dungeons_alone({}, folder.path()).status, 0);
    EXPECT_EQ(read_file(folder.file("atlas/index.html")), index);
    EXPECT_EQ(read_file(folder.file("atlas/pictures/u5.Doom.R16.png")), picture);
    for (const char* sub : {"atlas", "atlas/pictures"})
        for (const std::string& name : files_in(folder.file(sub)))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// Every file of a run with its towns, world and dungeons, and every line it
// prints, come out the same with one job and with many.
TEST(AtlasRun, WritesTheSameFilesWithOneJobOrMany)
{
    const FileSet inputs = town_inputs();
    TempFolder one;
    lay_out(one, inputs);
    const ProgramResult alone = run_program(vaultatlas, {"--jobs", "1"}, one.path());
    ASSERT_EQ(alone.status, 0) << alone.errors;
    const std::set<std::string> pictures = files_in(one.file("atlas/pictures"));
    const std::set<std::string> pages = files_in(one.file("atlas"));
    for (const Args& jobs : {Args{"-j", "2"}, Args{"--jobs=7"}, Args{}}) {
        SCOPED_TRACE(jobs.empty() ? "default jobs" : jobs.back());
        TempFolder many;
        lay_out(many, inputs);
        const ProgramResult result = run_program(vaultatlas, jobs, many.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.errors, alone.errors);
        EXPECT_EQ(files_in(many.file("atlas/pictures")), pictures);
        EXPECT_EQ(files_in(many.file("atlas")), pages);
        int different = 0;
        for (const std::string& name : pictures)
            different += read_file(many.file("atlas/pictures/" + name)) !=
                         read_file(one.file("atlas/pictures/" + name));
        for (const std::string& name : pages)
            if (name != "pictures")
                different += read_file(many.file("atlas/" + name)) != read_file(one.file("atlas/" + name));
        EXPECT_EQ(different, 0);
    }
}

enum class Obstacle {
    read_only_folder,    // the atlas folder cannot be made
    read_only_pictures,  // the picture folder exists and may not be written
    full_device,         // a file's temporary file is a link to a full device
};

struct OutputCase {
    const char* label;
    Obstacle obstacle;
    const char* failing;  // the file that cannot be written, in the atlas folder
    const char* output;   // after the note of a run without the world
    bool with_world = false;  // the world's files beside the small inputs
};

void PrintTo(const OutputCase& c, std::ostream* out)
{
    *out << c.label;
}

class OutputFailure : public testing::TestWithParam<OutputCase> {};

// The run stops with status 2 at the first file it cannot write, with its
// writer threads or without, printing that file's line alone, and the good
// file from an earlier run stays in place of the one that failed.
TEST_P(OutputFailure, StopsAndKeepsTheOldFile)
{
    const OutputCase& c = GetParam();
    ReachableProgram program(vaultatlas);
    if (c.obstacle == Obstacle::full_device && !fs::exists("/dev/full"))
        GTEST_SKIP() << "no full device";
    for (const Args& jobs : {Args{}, Args{"--jobs", "1"}, Args{"-j3"}}) {
        SCOPED_TRACE(jobs.empty() ? "default jobs" : jobs.back());
        TempFolder folder;
        lay_out(folder, c.with_world ? with_world_files(small_inputs()) : small_inputs());
        const std::string failing = folder.file(std::string("atlas/") + c.failing);
        const Bytes old_bytes = {'o', 'l', 'd'};
        const bool unprivileged = c.obstacle != Obstacle::full_device;
        if (c.obstacle != Obstacle::read_only_folder) {
            fs::create_directories(folder.file("atlas/pictures"));
            write_file(failing, old_bytes);
        }
        switch (c.obstacle) {
        case Obstacle::read_only_folder:
            open_folder(folder.path(), false);
            break;
        case Obstacle::read_only_pictures:
            open_folder(folder.path(), true);
            open_folder(folder.file("atlas"), true);
            open_folder(folder.file("atlas/pictures"), false);
            break;
        case Obstacle::full_device:
            fs::create_symlink("/dev/full", failing + ".tmp");
            break;
        }

        ProgramResult result = run_program(program.path(), jobs, folder.path(), {unprivileged, {}});
        EXPECT_EQ(result.errors, (c.with_world ? no_towns_line : no_world_line) + c.output);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.status, 2);
        if (c.obstacle == Obstacle::read_only_folder) {
            EXPECT_FALSE(fs::exists(folder.file("atlas")));
            continue;
        }
        EXPECT_EQ(read_file(failing), old_bytes);
        EXPECT_FALSE(fs::exists(fs::symlink_status(failing + ".tmp")));
        // The index waits for every picture: a run that stops leaves none.
        if (std::string(c.failing) != "index.html") {
            EXPECT_FALSE(fs::exists(folder.file("atlas/index.html")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AtlasRun, OutputFailure,
    testing::Values(
        OutputCase{"read_only_folder", Obstacle::read_only_folder, "",
                   "vaultatlas: error: create folder 'atlas/pictures': Permission denied\n"},
        OutputCase{"read_only_pictures", Obstacle::read_only_pictures, "pictures/u5.Deceit.L1.png",
                   "vaultatlas: error: write 'atlas/pictures/u5.Deceit.L1.png': Permission denied\n"},
        OutputCase{"level_picture_on_full_device", Obstacle::full_device,
                   "pictures/u5.Shame.L3.png", "vaultatlas: error: write 'atlas/pictures/u5.Shame.L3.png': No space left on device\n"},
        OutputCase{"room_picture_on_full_device", Obstacle::full_device,
                   "pictures/u5.Wrong.R08.Trick-2.png",
                   "vaultatlas: error: write 'atlas/pictures/u5.Wrong.R08.Trick-2.png': No space left on device\n"},
        OutputCase{"page_on_full_device", Obstacle::full_device, "index.html",
                   "vaultatlas: error: write 'atlas/index.html': No space left on device\n"},
        OutputCase{"world_picture_on_full_device", Obstacle::full_device,
                   "pictures/underworld.png", "vaultatlas: error: write 'atlas/pictures/underworld.png': No space left on device\n",
                   true},
        OutputCase{"world_page_on_full_device", Obstacle::full_device, "britannia.html",
                   "vaultatlas: error: write 'atlas/britannia.html': No space left on device\n", true}),
    CaseName());

// The index is the last page written: a run that stops at another page
// leaves no index that links to pages never written.
TEST(AtlasRun, APageThatFailsLeavesNoIndex)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no full device";
    TempFolder folder;
    lay_out(folder, small_inputs());
    fs::create_directories(folder.file("atlas"));
    fs::create_symlink("/dev/full", folder.file("atlas/doom-r16.html.tmp"));

    ProgramResult result = run_program(vaultatlas, {}, folder.path());
    EXPECT_EQ(result.errors, no_world_line + "vaultatlas: error: write 'atlas/doom-r16.html': No space left on device\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(fs::exists(folder.file("atlas/deceit.html")));
    EXPECT_TRUE(fs::exists(folder.file("atlas/doom-r15.html")));
    EXPECT_FALSE(fs::exists(folder.file("atlas/index.html")));
}

// How many checked allocations a run in a folder of the inputs makes.
long allocations_of_a_run(const std::string& program, const FileSet& inputs)
{
    TempFolder report;
    TempFolder folder;
    lay_out(folder, inputs);
    ProgramResult counted = run_program(program, {}, folder.path(),
                                        {false, {"VAULT_ALLOCATION_COUNT=" + report.file("n")}});
    EXPECT_EQ(counted.status, 0) << counted.errors;
    const Bytes count_text = read_file(report.file("n"));
    return std::stol(std::string(count_text.begin(), count_text.end()));
}

// A run in the folder, laid out with the inputs, whose allocation n fails.
ProgramResult run_failing_allocation(const std::string& program, const FileSet& inputs, long n,
                                     const TempFolder& folder,
                                     const std::vector<std::string>& arguments = {})
{
    lay_out(folder, inputs);
    return run_program(program, arguments, folder.path(),
                       {false, {"VAULT_FAIL_ALLOCATION=" + std::to_string(n)}});
}

// The pictures of a whole run in a folder of the inputs.
std::set<std::string> files_in_atlas_of(const FileSet& inputs)
{
    TempFolder folder;
    lay_out(folder, inputs);
    const ProgramResult result = run_program(VAULTATLAS_PATH, {}, folder.path());
    EXPECT_EQ(result.status, 0) << result.errors;
    return files_in(folder.file("atlas/pictures"));
}

// The checked allocations of the pictures that fail in turn: the first and
// the last, and every few between, so that each kind of picture has its
// turn while the test stays quick.
std::vector<long> sampled_points(long first, long last)
{
    constexpr long step = 61;
    std::vector<long> points;
    for (long n = first; n < last; n += step)
        points.push_back(n);
    points.push_back(last);
    return points;
}

// A run with writer threads (the default) and one without.
const std::vector<std::string> job_settings[] = {{}, {"--jobs", "1"}};

// Each checked allocation of a run fails in turn: the inputs' allocations
// stop the run before the atlas folder is made; the rows of a picture, one
// allocation each, stop it with the pictures before it written, as the
// writer threads finish what they were handed, and no temporary file left.
// Nothing reaches standard error, where a sanitizer build would report a
// leak.
TEST(AtlasRun, EveryAllocationFailsCleanly)
{
    const std::string program = VAULTATLAS_PATH "_failalloc";
    FileSet inputs = small_inputs();
    inputs["vaultplan.bmp"] = level_sheet_file(24, 1);
    const std::string memory = "vaultatlas: error: memory exhaust!\n";
    const std::string read_plan = memory + "vaultatlas: error: read 'vaultplan.bmp'\n";
    const std::string read_shape = memory + "vaultatlas: error: read 'vaultcell.bmp'\n";
    const std::string read_mask = memory + "vaultatlas: error: read 'vaultcell-mask.bmp'\n";
    const std::vector<std::string> input_outputs = {
        read_plan,  read_plan,  memory,
        read_shape, read_shape, read_shape,
        read_mask,  read_mask,  read_mask,
        memory};
    const long input_points = static_cast<long>(input_outputs.size());
    // The level maps, the level sheet, the rooms' pictures and the room sheet.
    const long pictures = static_cast<long>(files_in_atlas_of(inputs).size());

    ASSERT_EQ(allocations_of_a_run(program, inputs), input_points + pictures)
        << "allocation points changed";

    for (long n = 1; n <= input_points; ++n) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        TempFolder folder;
        const ProgramResult result = run_failing_allocation(program, inputs, n, folder);
        EXPECT_EQ(result.errors, input_outputs[static_cast<std::size_t>(n) - 1]);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_FALSE(fs::exists(folder.file("atlas")));
    }
    for (const std::vector<std::string>& jobs : job_settings)
        for (long n : sampled_points(input_points + 1, input_points + pictures)) {
            SCOPED_TRACE("failing allocation " + std::to_string(n) + " with " +
                         std::to_string(jobs.size()) + " job arguments");
            TempFolder folder;
            const ProgramResult result = run_failing_allocation(program, inputs, n, folder, jobs);
            EXPECT_EQ(result.errors, no_world_line + memory);
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.output, "");
            const std::set<std::string> written = files_in(folder.file("atlas/pictures"));
            EXPECT_EQ(written.size(), static_cast<std::size_t>(n - input_points - 1));
            for (const std::string& name : written)
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        }
}

// The world's allocations come after the dungeons' inputs: its four files
// read whole and its two maps, each failing in turn in one line before
// anything is written; then, first of all the pictures, each map's packed
// tiles and rows, and its view's shrunk tiles and rows, which stop the run
// with the pictures handed over before it written.
TEST(AtlasRun, EveryAllocationOfTheWorldFailsCleanly)
{
    const std::string program = VAULTATLAS_PATH "_failalloc";
    const FileSet alone = small_inputs();
    const FileSet inputs = with_world_files(alone);
    const long dungeon_points = allocations_of_a_run(program, alone);
    const long dungeon_pictures = static_cast<long>(files_in_atlas_of(alone).size());
    const long input_points = dungeon_points - dungeon_pictures;
    const long world_points = allocations_of_a_run(program, inputs) - dungeon_points;
    constexpr long world_reads = 4 + 2;
    constexpr long map_points = 4;
    ASSERT_EQ(world_points, world_reads + 2 * map_points) << "allocation points changed";
    // The pictures in place after a failure at each point of the maps.
    const std::vector<std::set<std::string>> written_before = {
        {},
        {},
        {"britannia.png"},
        {"britannia.png"},
        {"britannia.png", "britannia-view.png"},
        {"britannia.png", "britannia-view.png"},
        {"britannia.png", "britannia-view.png", "underworld.png"},
        {"britannia.png", "britannia-view.png", "underworld.png"},
    };
    for (long n = input_points + 1; n <= input_points + world_points; ++n) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        TempFolder folder;
        const ProgramResult result = run_failing_allocation(program, inputs, n, folder);
        const long map_point = n - input_points - world_reads;
        const std::string memory = "vaultatlas: error: memory exhaust!\n";
        EXPECT_EQ(result.errors, map_point <= 0 ? memory : no_towns_line + memory);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "");
        if (map_point <= 0) {
            EXPECT_FALSE(fs::exists(folder.file("atlas")));
            continue;
        }
        EXPECT_EQ(files_in(folder.file("atlas/pictures")),
                  written_before.at(static_cast<std::size_t>(map_point - 1)));
    }
}

// Past the dungeons' and the world's inputs, each allocation of the towns
// fails in turn: a town file read stops the run before the atlas folder is
// made; the packed tiles or the rows of a town's level stop it with the
// dungeons' pictures written and no temporary file left.
TEST(AtlasRun, EveryAllocationOfTheTownsFailsCleanly)
{
    const std::string program = VAULTATLAS_PATH "_failalloc";
    const FileSet world_inputs = with_world_files(small_inputs());
    const long world_points = allocations_of_a_run(program, world_inputs);
    const long pictures_before = static_cast<long>(files_in_atlas_of(world_inputs).size());
    const long read_points = world_points - pictures_before - 2 * 2;
    const FileSet inputs = town_inputs();
    const long points = allocations_of_a_run(program, inputs);
    constexpr long town_files = 12;
    const long town_levels = static_cast<long>(files_in_atlas_of(inputs).size()) -
                             pictures_before;
    // The twelve town files, and each level's packed tiles and rows.
    ASSERT_EQ(points, world_points + town_files + 2 * town_levels) << "allocation points changed";
    for (long n = read_points + 1; n <= read_points + town_files; ++n) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        TempFolder folder;
        const ProgramResult result = run_failing_allocation(program, inputs, n, folder);
        EXPECT_EQ(result.errors, "vaultatlas: error: memory exhaust!\n");
        EXPECT_EQ(result.status, 2);
        EXPECT_FALSE(fs::exists(folder.file("atlas")));
    }
    for (long n : {points - 2 * town_levels + 1, points - 2 * town_levels + 2, points}) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        TempFolder folder;
        const ProgramResult result = run_failing_allocation(program, inputs, n, folder);
        EXPECT_EQ(result.errors, "vaultatlas: error: memory exhaust!\n");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "");
        const std::set<std::string> written = files_in(folder.file("atlas/pictures"));
        EXPECT_TRUE(written.count("u5.Doom.R16.png"));
        EXPECT_EQ(written.count("moonglow-ground-floor.png"), n == points ? 1u : 0u);
        EXPECT_EQ(written.size(),
                  static_cast<std::size_t>(pictures_before + (n - points + 2 * town_levels - 1) / 2));
        for (const std::string& name : written)
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

}  // namespace
