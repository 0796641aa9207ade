// Input files cut short at every byte: a small valid BMP of each bit count,
// a small valid disk image of each port and a plain game file, read by the
// library routines in this process; then whole program runs on the cut
// points that matter (every boundary of header, palette and rows; of boot
// sector, FAT, root directory and clusters) and a few in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "fixtures/bmp_fixture.h"
#include "fixtures/bmp_fixture.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "fixtures/room_sample.h"
#include "fixtures/room_sample.h"
#include "gamedata/gamedata.h"
#include "tests/support/case_name.h"
#include "tests/support/failure_runs.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

// The build gives the paths of the programs as macros. Runs keep pointers to these two strings,
// which live as long as the process.
const std::string vaultplan = VAULTPLAN_PATH;
const std::string vaultcell = VAULTCELL_PATH;

// The 14 bytes of a BMP's file header and the 40 of its info header.
constexpr std::size_t header_bytes = 54;
// Also the size of a cluster on these disks, so cluster counts are lengths divided by it.
constexpr std::size_t sector = 1024;
constexpr std::size_t root_directory_end = 11 * sector;  // boot sector, FATs, root directory

// The first length bytes as a copy. length must not be more than the size, as the end iterator
// would then lie past the vector's.
FileBytes cut(const FileBytes& bytes, std::size_t length)
{
    return FileBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

// Each length of a file from the longest down to 0: the file is written once
// and then only shortened, which is far cheaper than writing every cut anew.
template <typename Check>
void for_each_cut(const std::string& path, const FileBytes& bytes, Check check)
{
    write_file(path, bytes);
    // Starts one above the size because the test lowers length before the body runs: 3 bytes give
    // 3, 2, 1, 0. A plain length >= 0 would hold for ever on an unsigned type. The first check
    // therefore sees the whole file, and check must not change the file's length itself.
    for (std::size_t length = bytes.size() + 1; length-- > 0;) {
        std::filesystem::resize_file(path, length);
        check(length);
    }
}

// A picture file and where its parts lie.
struct BmpLayout {
    std::size_t palette_end;  // 54 + palette bytes
    // Length of a row in the file, with the padding to a multiple of 4 bytes.
    std::size_t row_bytes;
    std::size_t size;
};

// Works out where a picture's parts end, with 4 bytes for each palette entry. A 5 x 3 picture of 8
// bits has its palette end at 54 + 4 * 256 = 1078, rows of 8 bytes and a size of 1078 + 3 * 8 =
// 1102. The tests check the size against the real file before they trust the boundaries.
BmpLayout layout_of(int width, int height, int bit_count)
{
    BmpLayout layout;
    layout.palette_end = header_bytes + 4 * static_cast<std::size_t>(bmp_palette_entries(bit_count));
    layout.row_bytes = static_cast<std::size_t>(bmp_row_bytes(width, bit_count));
    layout.size = layout.palette_end + layout.row_bytes * static_cast<std::size_t>(height);
    return layout;
}

// read_bitmap's lines for a file cut after length bytes.
std::string bmp_lines(const BmpLayout& layout, std::size_t length, bool palette_read)
{
    // The tests go in file order, so the first part that isn't whole names the error. Without a
    // palette, palette_end is 54 and the second test can't be met after this one.
    if (length < header_bytes)
        return "error: read_bitmap() - can't read bitmap header\n";
    // If the caller didn't ask for the palette, a cut inside it is noticed only when the rows are
    // read, and gives the data line below.
    if (length < layout.palette_end && palette_read)
        return "error: read_bitmap() - can't read palette\n";
    if (length < layout.size)
        return "error: read_bitmap() - can't read bitmap data\n";
    return "";
}

// The sample boundaries of a picture file: in and around the header, the
// palette and the first, middle and last rows.
std::vector<std::size_t> bmp_cut_points(const BmpLayout& layout)
{
    // The picture's height, got back from the sizes. With two rows or more every point below lies
    // short of the whole size, so every run made with them has to fail.
    const std::size_t rows = (layout.size - layout.palette_end) / layout.row_bytes;
    std::vector<std::size_t> points = {0, 1, header_bytes - 1, header_bytes, header_bytes + 1};
    if (layout.palette_end > header_bytes) {
        points.push_back(layout.palette_end - 1);
        points.push_back(layout.palette_end);
    }
    // Two cuts for each row: one byte before its end and exactly at it. For 17 rows these are rows
    // 1, 8 and 16. Points may come twice in small pictures, which only repeats a run.
    for (std::size_t row : {std::size_t{1}, rows / 2, rows - 1}) {
        points.push_back(layout.palette_end + row * layout.row_bytes - 1);
        points.push_back(layout.palette_end + row * layout.row_bytes);
    }
    points.push_back(layout.size - 1);
    return points;
}

// The pictures used are tiny because each is read at every length, twice. Their widths leave
// padding at the end of a row in all but the 32-bit one: 10 pixels of 1 bit take 2 bytes of 4, and
// 5 of 8 bits take 5 of 8.
struct BmpFormat {
    const char* label;
    int width;
    int height;
    int bit_count;
};

void PrintTo(const BmpFormat& c, std::ostream* out)
{
    *out << c.label;
}

class TruncatedBmp : public testing::TestWithParam<BmpFormat> {};

// Every cut fails with the line of the part it falls in; the rows that were
// whole fill the bottom of the picture, as the file holds the bottom row first.
TEST_P(TruncatedBmp, EveryCutFailsWithThePartItFallsIn)
{
    const BmpFormat& f = GetParam();
    const FileBytes pixels = test_pixels(f.width, f.height, f.bit_count, 9);
    const FileBytes file =
        build_bmp(f.width, f.height, f.bit_count, full_test_palette(f.bit_count), pixels);
    const BmpLayout layout = layout_of(f.width, f.height, f.bit_count);
    // If layout and file disagreed, every expectation below would be about the wrong byte.
    ASSERT_EQ(file.size(), layout.size);
    // Bytes of a row in memory, kept apart from layout.row_bytes, which measures the file.
    const std::size_t stride = pixels.size() / static_cast<std::size_t>(f.height);

    for (bool palette_read : {true, false}) {
        // The last length is the whole file, so the loop also proves that the uncut picture reads
        // with no line and status 0.
        for (std::size_t length = 0; length <= file.size(); ++length) {
            SCOPED_TRACE("cut at " + std::to_string(length) + (palette_read ? "" : ", palette skipped"));
            StreamHandle stream = open_bytes(cut(file, length));
            BitmapHeader header{};
            Palette* palette = nullptr;
            PixelBuffer* read_pixels = nullptr;
            // Stands around the read alone, so that the output compared holds only read_bitmap's
            // lines.
            MessageCatcher messages;
            int result = read_bitmap(stream.get(), &header, palette_read ? &palette : nullptr,
                                     &read_pixels, 0);
            const std::string output = messages.take();
            // Both results are taken over at once, before any check or the continue below, so they
            // are released on every pass, failed reads included. The palette stays null when it
            // wasn't asked for.
            OwnedBuffer owned_palette(palette);
            OwnedBuffer owned_pixels(read_pixels);

            const std::string expected = bmp_lines(layout, length, palette_read);
            EXPECT_EQ(output, expected);
            EXPECT_EQ(result, expected.empty() ? 0 : -1);
            // A cut before the rows leaves no pixels to compare, and length - palette_end would
            // wrap round. The null test covers a read that handed back no buffer.
            if (length < layout.palette_end || read_pixels == nullptr)
                continue;
            // Division drops the row that was cut. In the 5 x 3 picture of 8 bits, length 1095
            // leaves 17 bytes of rows, which is 17 / 8 = 2 whole ones.
            const std::size_t whole_rows =
                std::min<std::size_t>((length - layout.palette_end) / layout.row_bytes, f.height);
            // The file's first rows are the last ones in memory, so with 2 of 3 rows whole the
            // comparison starts at row 1 and runs to the end. The rows above it are left
            // unchecked.
            const std::size_t first = (static_cast<std::size_t>(f.height) - whole_rows) * stride;
            EXPECT_TRUE(std::equal(pixels.begin() + static_cast<std::ptrdiff_t>(first), pixels.end(),
                                   read_pixels + first))
                << whole_rows << " whole rows";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Truncation, TruncatedBmp,
                         testing::Values(BmpFormat{"bits1", 10, 3, 1}, BmpFormat{"bits4", 3, 4, 4},
                                         BmpFormat{"bits8", 5, 3, 8}, BmpFormat{"bits16", 3, 3, 16},
                                         BmpFormat{"bits24", 1, 4, 24}, BmpFormat{"bits32", 2, 3, 32}),
                         CaseName());

// A disk of 15 sectors whose one file fills clusters 2 to 5.
constexpr std::size_t disk_file_bytes = 4 * sector;

// Puts the image's name in for every %s. The search starts from the beginning each time, so the
// name itself must not contain %s or the loop would not end.
std::string with_image(std::string text, const std::string& image)
{
    for (std::string::size_type at; (at = text.find("%s")) != std::string::npos;)
        text.replace(at, 2, image);
    return text;
}

// read_image_file's lines for an image cut after length bytes, and the
// number of the file's clusters that are copied before the cut stops it.
struct ImageCutOutcome {
    // With %s where the image's name belongs, as one test passes a full path and the program runs
    // a bare name.
    std::string lines;
    std::size_t whole_clusters;
};

// Works out how a read of an image cut to length ends, testing the parts in the order they lie on
// the disk. full is the uncut size, and disk_offset the bytes before the boot sector, 4096 or 0.
ImageCutOutcome image_cut_outcome(std::size_t length, std::size_t disk_offset, std::size_t full,
                                  const char* file_name)
{
    // A std::string, so that the + below joins text and not pointers to literals.
    const std::string name = file_name;
    if (length == 0)
        return {"read error '%s'\nerror: read disk image '%s'\n", 0};
    // Fewer sectors than none after the offset: no FAT table can be made.
    if (length + sector <= disk_offset)
        return {"memory exhaust!can't get fat '%s' offset=00001000\nerror: read disk image '%s'\n", 0};
    // With the FDI header, 3072 bytes still give the FAT line above, while 3073 up to the end of
    // the root directory give this one. The test above adds a sector to length instead of taking
    // one from disk_offset, which would wrap round when the offset is 0.
    if (length < disk_offset + root_directory_end)
        return {"image too short '%s'\nerror: read disk image '%s'\n", 0};
    // The cut lies in the file's clusters. On a bare disk cut at 13400 bytes, 13400 - 11264 = 2136
    // bytes remain, so 2136 / 1024 = 2 clusters are whole and the third is not.
    if (length < full)
        return {"fat error '" + name + "'\nerror: read disk image '%s/" + name + "'\n",
                (length - disk_offset - root_directory_end) / sector};
    // Nothing was cut. The 0 isn't used then, as the caller takes the file's full length when
    // there are no lines.
    return {"", 0};
}

struct ImageForm {
    const char* label;
    bool fdi_header;
};

void PrintTo(const ImageForm& c, std::ostream* out)
{
    *out << c.label;
}

class TruncatedDiskImage : public testing::TestWithParam<ImageForm> {};

TEST_P(TruncatedDiskImage, EveryCutFailsWithThePartItFallsIn)
{
    const ImageForm& form = GetParam();
    const FileBytes contents = pattern_bytes(disk_file_bytes, 4);
    const FileBytes image = disk_image_with("DUNGEON.DAT", contents, form.fdi_header);
    const std::size_t disk_offset = form.fdi_header ? 4096 : 0;
    // 15 sectors, 15360 bytes, with 4096 more for the header. The outcome is worked out from these
    // positions, so nothing after this would mean much if they were wrong.
    ASSERT_EQ(image.size(), disk_offset + root_directory_end + disk_file_bytes);
    TempFolder folder;
    const std::string path = folder.file("disk.img");

    for_each_cut(path, image, [&](std::size_t length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        // New and zeroed for each length. With a shared buffer, the bytes of a longer cut would
        // still be there and pass the comparison below.
        FileBytes buffer(disk_file_bytes);
        MessageCatcher messages;
        int result = read_image_file(path.c_str(), "DUNGEON.DAT", buffer.data(),
                                     static_cast<int>(buffer.size()), static_cast<int>(disk_offset));
        const std::string output = messages.take();

        const ImageCutOutcome expected = image_cut_outcome(length, disk_offset, image.size(), "DUNGEON.DAT");
        // The image was opened by its full path, so that is the name in the lines.
        EXPECT_EQ(output, with_image(expected.lines, path));
        EXPECT_EQ(result, expected.lines.empty() ? 0 : -1);
        // After a failure only the clusters before the cut are promised. What the buffer holds
        // beyond them isn't checked.
        const std::size_t copied = expected.lines.empty() ? disk_file_bytes : expected.whole_clusters * sector;
        EXPECT_TRUE(std::equal(contents.begin(), contents.begin() + static_cast<std::ptrdiff_t>(copied),
                               buffer.begin()));
    });
}

INSTANTIATE_TEST_SUITE_P(Truncation, TruncatedDiskImage,
                         testing::Values(ImageForm{"fdi", true}, ImageForm{"xdf", false}),
                         CaseName());

TEST(Truncation, PlainGameFileShorterThanItsLengthAtEveryByte)
{
    const FileBytes contents = level_map_file();
    TempFolder folder;
    const std::string path = folder.file("DUNGEON.DAT");
    for_each_cut(path, contents, [&](std::size_t length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        // Asks for the full length every time, so each shorter file must fail, the empty one with
        // the same line as the rest.
        FileBytes buffer(contents.size());
        MessageCatcher messages;
        int result = read_game_file(path.c_str(), buffer.data(), static_cast<int>(buffer.size()));
        const std::string output = messages.take();
        const bool whole = length == contents.size();
        EXPECT_EQ(output, whole ? "" : "error: read MAP '" + path + "'\n");
        EXPECT_EQ(result, whole ? 0 : -1);
    });
}

// The boundaries of a disk image with a file of the given length: the FDI
// header, boot sector, FAT, root directory and every cluster of the file.
std::vector<std::size_t> image_cut_points(std::size_t disk_offset, std::size_t file_bytes)
{
    std::vector<std::size_t> points = {0, 1};
    // Points inside the FDI header: 3072, 3073 and 4095. The first two lie on either side of the
    // change from the FAT line to the line for a short image.
    if (disk_offset > 0)
        points.insert(points.end(), {disk_offset - sector, disk_offset - sector + 1, disk_offset - 1});
    // Each boundary and one byte past it. Without a header the first pair is 0 and 1 again, which
    // only repeats two runs.
    for (std::size_t at : {std::size_t{0}, sector, 5 * sector, root_directory_end}) {
        points.push_back(disk_offset + at);
        points.push_back(disk_offset + at + 1);
    }
    points.push_back(disk_offset + root_directory_end - 1);
    // Cuts one byte before the end of each cluster but the last, so that the cluster is there
    // except for its final byte. The last one is added after the loop.
    for (std::size_t at = sector; at < file_bytes; at += sector)
        points.push_back(disk_offset + root_directory_end + at - 1);
    points.push_back(disk_offset + root_directory_end + file_bytes - 1);
    return points;
}

// One program run on inputs with one file cut short: the library's lines,
// then the program's, its failure status, nothing on standard error and no
// picture.
struct ProgramCut {
    // Points at one of the two path strings above and owns nothing.
    const std::string* program;
    std::vector<std::string> args;
    // The programs differ here: vaultplan ends with 1 when its input can't be read, vaultcell with
    // 2.
    int failure_status;
};

void expect_cut_run(const ProgramCut& run, const FileSet& inputs, const std::string& expected)
{
    // A folder of its own for each run, so a picture found afterwards can only come from this run.
    TempFolder folder;
    lay_out(folder, inputs);
    ProgramResult result = run_program(*run.program, run.args, folder.path());
    EXPECT_EQ(result.output, expected);
    EXPECT_EQ(result.status, run.failure_status);
    EXPECT_EQ(result.errors, "");
    // The input sheets lie in the same folder, so this relies on pictures_in not counting them.
    EXPECT_TRUE(pictures_in(folder.path()).empty());
}

struct SheetRun {
    const char* label;
    ProgramCut run;
    // A function and not the files themselves, so that they are made when the test runs.
    FileSet (*inputs)();
    std::string cut_file;
    // Must describe cut_file, not the other sheet of the run; the test checks it by size.
    BmpLayout layout;
};

void PrintTo(const SheetRun& c, std::ostream* out)
{
    *out << c.label;
}

// plan_run passes no arguments, so the sheet must have the name the program looks for by itself.
// Sheets of other names, such as tiles.bmp below, are given as an argument.
FileSet plan_inputs_8bit()
{
    return {{"vaultplan.bmp", level_sheet_file(8, 1)}, {"DUNGEON.DAT", level_map_file()}};
}

// The second argument doubles the sheet in both directions: 32 x 34 here against 16 x 17 above, as
// the layouts given to the runs show.
FileSet plan_inputs_1bit()
{
    return {{"tiles.bmp", level_sheet_file(1, 2)}, {"DUNGEON.DAT", level_map_file()}};
}

FileSet cell_inputs()
{
    return {{"vaultcell.bmp", room_sheet_file(8, 1)},
            {"mask.bmp", room_mask_file(1)},
            {"DUNGEON.CBT", make_sample_room_file()}};
}

FileSet cell_inputs_24bit()
{
    return {{"shapes.bmp", room_sheet_file(24, 1)}, {"DUNGEON.CBT", make_sample_room_file()}};
}

const ProgramCut plan_run{&vaultplan, {}, 1};
// The mask is the second argument. When it is the file being cut, the shape sheet is read whole
// first and must not add a line.
const ProgramCut cell_run{&vaultcell, {"vaultcell.bmp", "mask.bmp"}, 2};

class TruncatedSheetRun : public testing::TestWithParam<SheetRun> {};

TEST_P(TruncatedSheetRun, FailsAtEveryBoundaryWithoutPictures)
{
    const SheetRun& c = GetParam();
    const FileSet inputs = c.inputs();
    // Guards the layout typed in by hand for each run. at() throws if cut_file isn't among the
    // inputs, where [] would quietly add an empty file.
    ASSERT_EQ(inputs.at(c.cut_file).size(), c.layout.size);
    for (std::size_t length : bmp_cut_points(c.layout)) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        // A fresh copy for each length, with only the one file replaced, so the other inputs stay
        // whole.
        FileSet cut_inputs = inputs;
        cut_inputs[c.cut_file] = cut(inputs.at(c.cut_file), length);
        // The library's line comes first and the program's after it. The palette counts as read
        // because the programs ask for it.
        expect_cut_run(c.run, cut_inputs,
                       bmp_lines(c.layout, length, true) + "error: read '" + c.cut_file + "'\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Truncation, TruncatedSheetRun,
    testing::Values(
        SheetRun{"vaultplan_8bit_sheet", plan_run, plan_inputs_8bit, "vaultplan.bmp",
                 layout_of(16, 17, 8)},
        SheetRun{"vaultplan_1bit_sheet", ProgramCut{&vaultplan, {"tiles.bmp"}, 1}, plan_inputs_1bit,
                 "tiles.bmp", layout_of(32, 34, 1)},
        SheetRun{"vaultcell_shape_sheet", cell_run, cell_inputs, "vaultcell.bmp", layout_of(16, 32, 8)},
        SheetRun{"vaultcell_24bit_shape_sheet", ProgramCut{&vaultcell, {"shapes.bmp"}, 2},
                 cell_inputs_24bit, "shapes.bmp", layout_of(16, 32, 24)},
        SheetRun{"vaultcell_mask_sheet", cell_run, cell_inputs, "mask.bmp", layout_of(16, 32, 1)}),
    CaseName());

// A run that takes its game file from a disk image. The sheets are whole; only the image built
// from contents is cut.
struct ImageRun {
    const char* label;
    ProgramCut run;
    FileSet sheets;
    const char* image_name;
    const char* file_name;
    FileBytes contents;
    bool fdi_header;
};

void PrintTo(const ImageRun& c, std::ostream* out)
{
    *out << c.label;
}

class TruncatedImageRun : public testing::TestWithParam<ImageRun> {};

TEST_P(TruncatedImageRun, FailsAtEveryBoundaryWithoutPictures)
{
    const ImageRun& c = GetParam();
    const FileBytes image = disk_image_with(c.file_name, c.contents, c.fdi_header);
    const std::size_t disk_offset = c.fdi_header ? 4096 : 0;
    const std::string image_name = c.image_name;
    // A program is started for each point, so only the boundaries are tried here, while the
    // library test above goes through every byte.
    for (std::size_t length : image_cut_points(disk_offset, c.contents.size())) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        FileSet inputs = c.sheets;
        inputs[image_name] = cut(image, length);
        const std::string lines = image_cut_outcome(length, disk_offset, image.size(), c.file_name).lines;
        // The program runs inside the folder and is given no path, so the image's bare name stands
        // in its lines. On top of the library's lines comes the program's own, naming image and
        // file.
        expect_cut_run(c.run, inputs,
                       with_image(lines, image_name) + "error: read map data '" + image_name + "/" +
                           c.file_name + "'\n");
    }
}

// Both programs with both forms of image. Without --disk, the image must have the port's own name,
// U5_Program.fdi or u5-program.xdf; the mine.xdf run names another.
INSTANTIATE_TEST_SUITE_P(
    Truncation, TruncatedImageRun,
    testing::Values(
        ImageRun{"vaultplan_fdi", ProgramCut{&vaultplan, {"--pc98"}, 1},
                 {{"vaultplan.bmp", level_sheet_file(8, 1)}}, "U5_Program.fdi", "DUNGEON.DAT",
                 level_map_file(), true},
        ImageRun{"vaultplan_xdf", ProgramCut{&vaultplan, {"--x68k", "--disk", "mine.xdf"}, 1},
                 {{"vaultplan.bmp", level_sheet_file(24, 1)}}, "mine.xdf", "DUNGEON.DAT",
                 level_map_file(), false},
        ImageRun{"vaultcell_xdf", ProgramCut{&vaultcell, {"--x68k"}, 2},
                 {{"vaultcell.bmp", room_sheet_file(8, 1)}}, "u5-program.xdf", "DUNGEON.CBT",
                 make_sample_room_file(), false},
        ImageRun{"vaultcell_fdi", ProgramCut{&vaultcell, {"--pc98", "--item"}, 2},
                 {{"vaultcell.bmp", room_sheet_file(8, 1)}}, "U5_Program.fdi", "DUNGEON.CBT",
                 make_sample_room_file(), true}),
    CaseName());

struct PlainFileRun {
    const char* label;
    ProgramCut run;
    FileSet sheets;
    const char* file_name;
    FileBytes contents;
};

void PrintTo(const PlainFileRun& c, std::ostream* out)
{
    *out << c.label;
}

class TruncatedPlainFileRun : public testing::TestWithParam<PlainFileRun> {};

TEST_P(TruncatedPlainFileRun, FailsWithoutPictures)
{
    const PlainFileRun& c = GetParam();
    const std::string name = c.file_name;
    // Four lengths are enough here, as the plain read has one error line whatever the length, and
    // every length was tried in this process above.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, c.contents.size() / 2, c.contents.size() - 1}) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        FileSet inputs = c.sheets;
        inputs[name] = cut(c.contents, length);
        // Two lines: one from the library's read and one from the program that called it.
        expect_cut_run(c.run, inputs,
                       "error: read MAP '" + name + "'\nerror: read map data '" + name + "'\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Truncation, TruncatedPlainFileRun,
    testing::Values(PlainFileRun{"vaultplan", plan_run, {{"vaultplan.bmp", level_sheet_file(4, 1)}},
                                 "DUNGEON.DAT", level_map_file()},
                    PlainFileRun{"vaultcell", ProgramCut{&vaultcell, {}, 2},
                                 {{"vaultcell.bmp", room_sheet_file(8, 1)}}, "DUNGEON.CBT",
                                 make_sample_room_file()}),
    CaseName());

// The uncut inputs of every run above succeed, so each cut is what fails.
TEST(Truncation, UncutInputsRunThrough)
{
    struct Whole {
        ProgramCut run;
        FileSet inputs;
    };
    const Whole runs[] = {
        {plan_run, plan_inputs_8bit()},
        {ProgramCut{&vaultplan, {"tiles.bmp"}, 1}, plan_inputs_1bit()},
        {cell_run, cell_inputs()},
        {ProgramCut{&vaultcell, {"shapes.bmp"}, 2}, cell_inputs_24bit()},
        {ProgramCut{&vaultplan, {"--pc98"}, 1},
         {{"vaultplan.bmp", level_sheet_file(8, 1)},
          {"U5_Program.fdi", disk_image_with("DUNGEON.DAT", level_map_file(), true)}}},
        {ProgramCut{&vaultcell, {"--x68k"}, 2},
         {{"vaultcell.bmp", room_sheet_file(8, 1)},
          {"u5-program.xdf", disk_image_with("DUNGEON.CBT", make_sample_room_file(), false)}}},
    };
    // No output, status 0 and at least one picture are all asked for, as a run that did nothing
    // could pass the first two.
    for (const Whole& whole : runs) {
        TempFolder folder;
        lay_out(folder, whole.inputs);
        ProgramResult result = run_program(*whole.run.program, whole.run.args, folder.path());
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.status, 0);
        EXPECT_FALSE(pictures_in(folder.path()).empty());
    }
}

}  // namespace
