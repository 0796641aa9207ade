// Whole runs of vaultplan and vaultcell against a hostile file system: an output
// folder or picture the program may not write (run as an unprivileged user,
// since permissions do not stop root), a picture that lands on a full
// device, inputs that are folders or empty files, and sheets whose header
// claims an enormous width or height. Each run gives its lines and failure
// status, nothing on standard error, and leaves the pictures written before
// the failure exactly as a good run writes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "fixtures/bmp_fixture.h"
#include "fixtures/file_bytes.h"
#include "fixtures/room_sample.h"
#include "tests/support/case_name.h"
#include "tests/support/failure_runs.h"
#include "tests/support/process.h"

namespace fs = std::filesystem;

namespace {

const std::string vaultplan = VAULTPLAN_PATH;
const std::string vaultcell = VAULTCELL_PATH;

struct Program {
    const std::string* path;
    std::vector<std::string> args;
    FileSet (*inputs)();
    int failure_status;
    std::vector<std::string> pictures;  // the first pictures of a run, in order
};

FileSet level_inputs()
{
    return {{"vaultplan.bmp", level_sheet_file(8, 2)}, {"DUNGEON.DAT", level_map_file()}};
}

// Pictures of 8 x 8 tiles of 24 x 24 pixels at 24 bits (over 100 KiB)
// outgrow the stream's buffer, so a full device fails a row write, not only
// the close.
FileSet large_level_inputs()
{
    return {{"vaultplan.bmp", level_sheet_file(24, 24)}, {"DUNGEON.DAT", level_map_file()}};
}

FileSet room_inputs()
{
    return {{"vaultcell.bmp", room_sheet_file(8, 2)},
            {"mask.bmp", room_mask_file(2)},
            {"DUNGEON.CBT", make_sample_room_file()}};
}

const std::vector<std::string> level_pictures = {"u5.Deceit.L1.bmp", "u5.Deceit.L2.bmp",
                                                 "u5.Deceit.L3.bmp", "u5.Deceit.L4.bmp",
                                                 "u5.Deceit.L5.bmp", "u5.Deceit.L6.bmp",
                                                 "u5.Deceit.L7.bmp", "u5.Deceit.L8.bmp",
                                                 "u5.Despise.L1.bmp", "u5.Despise.L2.bmp"};
const std::vector<std::string> room_pictures = {"u5.Deceit.R01.bmp", "u5.Deceit.R02.bmp",
                                                "u5.Deceit.R03.bmp", "u5.Deceit.R04.bmp"};

const Program plan{&vaultplan, {}, level_inputs, 1, level_pictures};
const Program large_plan{&vaultplan, {}, large_level_inputs, 1, level_pictures};
const Program cell{&vaultcell, {"vaultcell.bmp", "mask.bmp"}, room_inputs, 2, room_pictures};

ProgramResult run_quietly(const std::string& program, const Program& p, const TempFolder& folder,
                          bool unprivileged = false)
{
    ProgramResult result = run_program(program, p.args, folder.path(), {unprivileged, {}});
    EXPECT_EQ(result.errors, "");
    return result;
}

// The pictures of a good run, to compare what a failing run left with.
FileSet good_pictures(const Program& p)
{
    TempFolder folder;
    lay_out(folder, p.inputs());
    ProgramResult result = run_quietly(*p.path, p, folder);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    return pictures_with_bytes(folder.path());
}

enum class Obstacle {
    read_only_folder,   // the program may not create any file
    read_only_picture,  // the failing picture exists and may not be written
    full_device,        // the failing picture is a link to a full device
};

struct OutputCase {
    const char* label;
    const Program* program;
    Obstacle obstacle;
    std::size_t failing;  // index into the program's pictures
    const char* output;
};

void PrintTo(const OutputCase& c, std::ostream* out)
{
    *out << c.label;
}

class OutputFailure : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputFailure, StopsAndKeepsEarlierPictures)
{
    const OutputCase& c = GetParam();
    const Program& p = *c.program;
    const std::string failing = p.pictures[c.failing];
    const bool unprivileged = c.obstacle != Obstacle::full_device;
    ReachableProgram program(*p.path);
    TempFolder folder;
    lay_out(folder, p.inputs());
    const FileBytes old_bytes = {'o', 'l', 'd'};

    switch (c.obstacle) {
    case Obstacle::read_only_folder:
        open_folder(folder.path(), false);
        break;
    case Obstacle::read_only_picture:
        open_folder(folder.path(), true);
        write_file(folder.file(failing), old_bytes);
        fs::permissions(folder.file(failing),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        break;
    case Obstacle::full_device:
        if (!fs::exists("/dev/full"))
            GTEST_SKIP() << "no full device";
        fs::create_symlink("/dev/full", folder.file(failing));
        break;
    }

    ProgramResult result = run_quietly(program.path(), p, folder, unprivileged);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.status, p.failure_status);

    FileSet left = pictures_with_bytes(folder.path());
    if (c.obstacle == Obstacle::read_only_picture) {
        EXPECT_EQ(left[failing], old_bytes) << "the protected picture was changed";
        left.erase(failing);
    }
    const FileSet good = good_pictures(p);
    FileSet expected;
    for (std::size_t i = 0; i < c.failing; ++i)
        expected[p.pictures[i]] = good.at(p.pictures[i]);
    EXPECT_EQ(left, expected);
}

INSTANTIATE_TEST_SUITE_P(
    RunFailure, OutputFailure,
    testing::Values(
        OutputCase{"vaultplan_read_only_folder", &plan, Obstacle::read_only_folder, 0,
                   "error: open 'u5.Deceit.L1.bmp'\n"},
        OutputCase{"vaultplan_read_only_tenth_picture", &plan, Obstacle::read_only_picture, 9,
                   "error: open 'u5.Despise.L2.bmp'\n"},
        OutputCase{"vaultplan_read_only_first_picture", &plan, Obstacle::read_only_picture, 0,
                   "error: open 'u5.Deceit.L1.bmp'\n"},
        OutputCase{"vaultplan_small_picture_on_full_device", &plan, Obstacle::full_device, 4,
                   "error: write 'u5.Deceit.L5.bmp'\n"},
        OutputCase{"vaultplan_large_picture_on_full_device", &large_plan, Obstacle::full_device, 9,
                   "error: write_bitmap() - can't write bitmap data\n"
                   "error: write 'u5.Despise.L2.bmp'\n"},
        OutputCase{"vaultcell_read_only_folder", &cell, Obstacle::read_only_folder, 0,
                   "error: open 'u5.Deceit.R01.bmp'\n"},
        OutputCase{"vaultcell_read_only_third_picture", &cell, Obstacle::read_only_picture, 2,
                   "error: open 'u5.Deceit.R03.bmp'\n"},
        OutputCase{"vaultcell_small_picture_on_full_device", &cell, Obstacle::full_device, 3,
                   "error: write 'u5.Deceit.R04.bmp'\n"}),
    CaseName());

// The unprivileged runs above only mean something if the user they run as
// is stopped by permissions: a run in a read-only folder writes nothing even
// where a privileged one would.
TEST(RunFailure, UnprivilegedRunsRespectPermissions)
{
    ReachableProgram program(vaultplan);
    TempFolder folder;
    lay_out(folder, level_inputs());
    open_folder(folder.path(), false);
    ProgramResult result = run_program(program.path(), {}, folder.path(), {true, {}});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(pictures_in(folder.path()).empty());
    if (running_as_root()) {
        ProgramResult privileged = run_program(program.path(), {}, folder.path());
        EXPECT_EQ(privileged.status, 0) << "root is not stopped by permissions";
    }
}

// What the disk image reader says about a folder depends on the file system:
// some cannot seek to a folder's end, others give a position that is no file
// length, which the reader cannot read.
std::string folder_image_line(const std::string& folder, const std::string& name)
{
    int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool seeks = descriptor >= 0 && lseek(descriptor, 0, SEEK_END) >= 0;
    if (descriptor >= 0)
        close(descriptor);
    return seeks ? "read error '" + name + "'\n" : "seek error '" + name + "' (SEEK_END)\n";
}

enum class Replacement { folder, empty_file };

struct InputCase {
    const char* label;
    const Program* program;
    std::vector<std::string> args;  // instead of the program's own
    std::string input;              // the input that is replaced
    Replacement replacement;
    std::string output;             // "%image" stands for the disk image's line
};

void PrintTo(const InputCase& c, std::ostream* out)
{
    *out << c.label;
}

class BadInput : public testing::TestWithParam<InputCase> {};

TEST_P(BadInput, FailsWithItsLinesAndNoPicture)
{
    const InputCase& c = GetParam();
    const Program& p = *c.program;
    FileSet inputs = p.inputs();
    inputs.erase("DUNGEON.DAT");
    inputs.erase("DUNGEON.CBT");
    const std::string game_file = p.path == &vaultplan ? "DUNGEON.DAT" : "DUNGEON.CBT";
    const FileBytes game_bytes = p.path == &vaultplan ? level_map_file() : make_sample_room_file();
    inputs[game_file] = game_bytes;
    inputs["U5_Program.fdi"] = disk_image_with(game_file, game_bytes, true);
    inputs.erase(c.input);

    TempFolder folder;
    lay_out(folder, inputs);
    if (c.replacement == Replacement::folder)
        fs::create_directory(folder.file(c.input));
    else
        write_file(folder.file(c.input), {});

    std::string expected = c.output;
    const std::string marker = "%image";
    if (std::string::size_type at = expected.find(marker); at != std::string::npos)
        expected.replace(at, marker.size(), folder_image_line(folder.file(c.input), c.input));

    ProgramResult result = run_program(*p.path, c.args, folder.path());
    EXPECT_EQ(result.output, expected);
    EXPECT_EQ(result.status, p.failure_status);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(pictures_in(folder.path()).empty());
}

const std::string plan_sheet_header =
    "error: read_bitmap() - can't read bitmap header\nerror: read 'vaultplan.bmp'\n";
const std::string plan_image_lines =
    "error: read disk image 'U5_Program.fdi'\nerror: read map data 'U5_Program.fdi/DUNGEON.DAT'\n";
const std::string cell_image_lines =
    "error: read disk image 'U5_Program.fdi'\nerror: read map data 'U5_Program.fdi/DUNGEON.CBT'\n";

INSTANTIATE_TEST_SUITE_P(
    RunFailure, BadInput,
    testing::Values(
        InputCase{"vaultplan_sheet_folder", &plan, {}, "vaultplan.bmp", Replacement::folder,
                  plan_sheet_header},
        InputCase{"vaultplan_sheet_empty", &plan, {}, "vaultplan.bmp", Replacement::empty_file,
                  plan_sheet_header},
        InputCase{"vaultplan_map_folder", &plan, {}, "DUNGEON.DAT", Replacement::folder,
                  "error: read MAP 'DUNGEON.DAT'\nerror: read map data 'DUNGEON.DAT'\n"},
        InputCase{"vaultplan_map_empty", &plan, {}, "DUNGEON.DAT", Replacement::empty_file,
                  "error: read MAP 'DUNGEON.DAT'\nerror: read map data 'DUNGEON.DAT'\n"},
        InputCase{"vaultplan_image_folder", &plan, {"--pc98"}, "U5_Program.fdi",
                  Replacement::folder, "%image" + plan_image_lines},
        InputCase{"vaultplan_image_empty", &plan, {"--pc98"}, "U5_Program.fdi",
                  Replacement::empty_file, "read error 'U5_Program.fdi'\n" + plan_image_lines},
        InputCase{"vaultcell_shape_folder", &cell, {}, "vaultcell.bmp", Replacement::folder,
                  "error: read_bitmap() - can't read bitmap header\nerror: read 'vaultcell.bmp'\n"},
        InputCase{"vaultcell_mask_empty", &cell, {"vaultcell.bmp", "mask.bmp"}, "mask.bmp",
                  Replacement::empty_file,
                  "error: read_bitmap() - can't read bitmap header\nerror: read 'mask.bmp'\n"},
        InputCase{"vaultcell_mask_folder", &cell, {"vaultcell.bmp", "mask.bmp"}, "mask.bmp",
                  Replacement::folder,
                  "error: read_bitmap() - can't read bitmap header\nerror: read 'mask.bmp'\n"},
        InputCase{"vaultcell_rooms_folder", &cell, {}, "DUNGEON.CBT", Replacement::folder,
                  "error: read MAP 'DUNGEON.CBT'\nerror: read map data 'DUNGEON.CBT'\n"},
        InputCase{"vaultcell_rooms_empty", &cell, {}, "DUNGEON.CBT", Replacement::empty_file,
                  "error: read MAP 'DUNGEON.CBT'\nerror: read map data 'DUNGEON.CBT'\n"},
        InputCase{"vaultcell_image_folder", &cell, {"--pc98"}, "U5_Program.fdi",
                  Replacement::folder, "%image" + cell_image_lines},
        InputCase{"vaultcell_image_empty", &cell, {"--pc98"}, "U5_Program.fdi",
                  Replacement::empty_file, "read error 'U5_Program.fdi'\n" + cell_image_lines}),
    CaseName());

// A sheet whose header claims an enormous picture, followed by nothing or by
// its palette only: refused by the header check when its sizes pass 32 bits,
// else refused when its bytes run out; never a crash.
struct EnormousCase {
    const char* label;
    std::int32_t width;
    std::int32_t height;
    int bit_count;
    bool with_palette;
    const char* reader_lines;
};

void PrintTo(const EnormousCase& c, std::ostream* out)
{
    *out << c.label;
}

class EnormousSheet : public testing::TestWithParam<EnormousCase> {};

TEST_P(EnormousSheet, IsRefusedByBothPrograms)
{
    const EnormousCase& c = GetParam();
    FileBytes sheet = build_bmp_header(c.width, c.height, c.bit_count);
    if (c.with_palette) {
        const FileBytes palette = full_test_palette(c.bit_count);
        sheet.insert(sheet.end(), palette.begin(), palette.end());
    }
    struct Run {
        const Program* program;
        const char* sheet_name;
    };
    for (const Run& run : {Run{&plan, "vaultplan.bmp"}, Run{&cell, "vaultcell.bmp"}}) {
        SCOPED_TRACE(run.sheet_name);
        FileSet inputs = run.program->inputs();
        inputs[run.sheet_name] = sheet;
        TempFolder folder;
        lay_out(folder, inputs);
        ProgramResult result = run_program(*run.program->path, {run.sheet_name}, folder.path());
        EXPECT_EQ(result.output, std::string(c.reader_lines) + "error: read_bitmap() - can't read bitmap header\n"
                                                                 "error: read '" +
                                     run.sheet_name + "'\n");
        EXPECT_EQ(result.status, run.program->failure_status);
        EXPECT_EQ(result.errors, "");
        EXPECT_TRUE(pictures_in(folder.path()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    RunFailure, EnormousSheet,
    testing::Values(
        EnormousCase{"widest_24bit_row", 0x7FFFFFFF, 1, 24, false,
                     "error: check_bitmap_header() - image too large\n"},
        EnormousCase{"tallest_8bit_column", 1, 0x7FFFFFFF, 8, true,
                     "error: check_bitmap_header() - image too large\n"},
        EnormousCase{"rows_beyond_32_bits", 0x10000, 0x10000, 32, false,
                     "warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n"
                     "error: check_bitmap_header() - image too large\n"},
        EnormousCase{"negative_height", 16, -0x7FFFFFFF, 8, true,
                     "error: check_bitmap_header() - negative width or height\n"}),
    CaseName());

// Sizes that fit in 32 bits are taken at their word: the reader allocates
// the picture, then finds its bytes missing.
struct LargeCase {
    const char* label;
    std::int32_t width;
    std::int32_t height;
    int bit_count;
    const char* reader_line;
};

void PrintTo(const LargeCase& c, std::ostream* out)
{
    *out << c.label;
}

class LargeSheet : public testing::TestWithParam<LargeCase> {};

TEST_P(LargeSheet, RunsOutOfBytes)
{
    const LargeCase& c = GetParam();
    FileBytes sheet = build_bmp_header(c.width, c.height, c.bit_count);
    const FileBytes palette = full_test_palette(c.bit_count);
    sheet.insert(sheet.end(), palette.begin(), palette.end());
    FileSet inputs = plan.inputs();
    inputs["vaultplan.bmp"] = sheet;
    TempFolder folder;
    lay_out(folder, inputs);
    ProgramResult result = run_program(vaultplan, {}, folder.path());
    EXPECT_EQ(result.output, std::string(c.reader_line) + "error: read 'vaultplan.bmp'\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(pictures_in(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    RunFailure, LargeSheet,
    testing::Values(LargeCase{"four_gigabytes_8bit", 0xFFFF, 0xFFFF, 8,
                              "error: read_bitmap() - can't read bitmap data\n"},
                    LargeCase{"widest_1bit_row", 0x7FFFFFFF, 1, 1,
                              "error: read_bitmap() - can't read bitmap data\n"}),
    CaseName());

}  // namespace
