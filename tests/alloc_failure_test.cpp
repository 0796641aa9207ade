// Exhausted memory at every allocation point: the library routines in this
// process (the injector makes the chosen allocation give null), and whole
// runs of the programs built with the injector, failing each allocation that
// a small run reaches in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "fixtures/bmp_fixture.h"
#include "fixtures/bmp_fixture.h"
#include "fixtures/file_bytes.h"
#include "fixtures/room_sample.h"
#include "fixtures/room_sample.h"
#include "gamedata/gamedata.h"
#include "tests/support/alloc_failure.h"
#include "tests/support/case_name.h"
#include "tests/support/failure_runs.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

// The adjacent literals join at compile time into the path of the program built with the injector.
// These are named objects because ProgramCase keeps a pointer to one of them.
const std::string vaultplan_failalloc = VAULTPLAN_PATH "_failalloc";
const std::string vaultcell_failalloc = VAULTCELL_PATH "_failalloc";

// The whole line that read_bitmap and convert_to_indexed print when memory runs out. The disk
// image reader words its own without "error: ", so its cases spell their output out.
const char* const memory_line = "error: memory exhaust!\n";

// Disarms the injector however a test ends.
struct InjectorGuard {
    // Zero disarms the injector. Without this, a test left early by an exception would stay armed
    // and could fail an allocation of a later test in the same process.
    ~InjectorGuard() { fail_allocation(0); }
};

// How the palette argument is passed: skipped hands read_bitmap a null argument, allocated the
// address of a null pointer for it to fill, and given the address of a pointer to the test's own
// array.
constexpr int palette_skipped = 0;
constexpr int palette_allocated = 1;
constexpr int palette_given = 2;

// The allocations read_bitmap makes, in order.
enum ReadPoint { pixels_point, palette_point, row_point };

// The order of points matters: entry n - 1 is what the run with failing allocation n must hit, and
// the size is the number of allocations expected of a run that succeeds.
struct ReadCase {
    const char* label;
    int bit_count;
    int palette_mode;
    bool pixels_given;
    std::vector<ReadPoint> points;
};

// GoogleTest finds this overload by the argument's type and prints the label for a failed case
// instead of the struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.label;
}

class ReadBitmapAllocation : public testing::TestWithParam<ReadCase> {};

// What read_bitmap stored before the failing allocation belongs to the
// caller: the pixels once they were allocated, the palette likewise.
TEST_P(ReadBitmapAllocation, EveryAllocationFailsCleanly)
{
    const ReadCase& c = GetParam();
    InjectorGuard guard;
    // An odd width makes BMP rows need padding: at 8 bits a row holds 5 bytes of pixels and takes
    // 8 in the file.
    const int width = 5, height = 3;
    const FileBytes file = build_bmp(width, height, c.bit_count, full_test_palette(c.bit_count),
                                     test_pixels(width, height, c.bit_count, 2));
    // Starting the product with a size_t keeps the multiplication out of int; the braces compile
    // because width is a constant known to fit.
    const std::size_t pixel_bytes = std::size_t{width} * height * bmp_pixel_bytes(c.bit_count);
    Palette given_palette[4 * 256];
    std::vector<PixelBuffer> given_pixels(pixel_bytes);

    // Pass 0 lets everything succeed and checks the number of allocations; passes 1 up to the size
    // fail one each. Three points make four passes.
    for (std::size_t n = 0; n <= c.points.size(); ++n) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        // Opened anew in each pass, since the read before it has moved or abandoned its stream
        // partway.
        StreamHandle stream = open_bytes(file);
        BitmapHeader header{};
        Palette* palette = c.palette_mode == palette_given ? given_palette : nullptr;
        PixelBuffer* pixels = c.pixels_given ? given_pixels.data() : nullptr;
        MessageCatcher messages;
        // Armed last, once the stream and the catcher are set up, so that the count covers the
        // call under test and not its preparation.
        fail_allocation(static_cast<long>(n));
        int result = read_bitmap(stream.get(), &header,
                                 c.palette_mode == palette_skipped ? nullptr : &palette, &pixels, 0);
        // Read before the injector is called again, so that the number is the one of this call.
        const long made = allocation_count();
        fail_allocation(0);
        const std::string output = messages.take();
        // The owners are made before the checks and free whatever the call allocated at the end of
        // the pass, also after a failed read. The test's own arrays are replaced by null here, as
        // they must not be freed.
        OwnedBuffer owned_palette(palette == given_palette ? nullptr : palette);
        OwnedBuffer owned_pixels(c.pixels_given ? nullptr : pixels);

        if (n == 0) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(output, "");
            EXPECT_EQ(made, static_cast<long>(c.points.size())) << "allocation points changed";
            continue;
        }
        // Pass 0 has already continued, so n - 1 is a valid index.
        const ReadPoint failed = c.points[n - 1];
        EXPECT_EQ(result, -2);
        EXPECT_EQ(output, memory_line);
        // Pixels come first, so the pointer is null only if that very allocation failed. In
        // bits8_palette_skipped, pass 1 leaves null and pass 2, the row, leaves the pixels.
        const bool pixels_made = c.pixels_given || failed != pixels_point;
        EXPECT_EQ(pixels != nullptr, pixels_made);
        if (c.palette_mode == palette_allocated) {
            // The palette comes after the pixels and before the row, so it exists only when the
            // row failed. Above 8 bits none is allocated, and the pointer stays null in both
            // failing passes of bits24.
            const bool palette_made = c.bit_count <= 8 && failed == row_point;
            EXPECT_EQ(palette != nullptr, palette_made);
        }
    }
}

// A buffer that the caller gives, or a palette that the format lacks, drops its point from the
// list: bits8_everything_given is left with the row alone, and bits24 has no palette point
// although it asks for one.
INSTANTIATE_TEST_SUITE_P(
    AllocationFailure, ReadBitmapAllocation,
    testing::Values(
        ReadCase{"bits1_palette_allocated", 1, palette_allocated, false,
                 {pixels_point, palette_point, row_point}},
        ReadCase{"bits4_palette_allocated", 4, palette_allocated, false,
                 {pixels_point, palette_point, row_point}},
        ReadCase{"bits8_palette_allocated", 8, palette_allocated, false,
                 {pixels_point, palette_point, row_point}},
        ReadCase{"bits8_palette_skipped", 8, palette_skipped, false, {pixels_point, row_point}},
        ReadCase{"bits8_palette_given", 8, palette_given, false, {pixels_point, row_point}},
        ReadCase{"bits8_everything_given", 8, palette_given, true, {row_point}},
        ReadCase{"bits24", 24, palette_allocated, false, {pixels_point, row_point}},
        ReadCase{"bits32_pixels_given", 32, palette_skipped, true, {row_point}}),
    CaseName());

// The bit counts decide the number of allocations, and with it the number of passes: one that
// succeeds and one for each allocation.
struct ConvertCase {
    const char* label;
    int source_bits;
    int target_bits;
    long allocations;  // the target, then the search lists of a direct-colour source
};

void PrintTo(const ConvertCase& c, std::ostream* out)
{
    *out << c.label;
}

class ConvertAllocation : public testing::TestWithParam<ConvertCase> {};

// A failure after the target was made leaves it to the caller, as every
// failure of convert_to_indexed does.
TEST_P(ConvertAllocation, EveryAllocationFailsCleanly)
{
    const ConvertCase& c = GetParam();
    InjectorGuard guard;
    const int width = 4, height = 3;
    const FileBytes source_palette = full_test_palette(c.source_bits);
    const FileBytes target_palette = full_test_palette(c.target_bits);
    const FileBytes pixels = test_pixels(width, height, c.source_bits, 5);

    for (long n = 0; n <= c.allocations; ++n) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        // Null at the start of each pass, so that a pointer found afterwards can only come from
        // this call.
        PixelBuffer* target = nullptr;
        MessageCatcher messages;
        fail_allocation(n);
        // An empty palette is passed as null explicitly, because data() of an empty vector need
        // not be null.
        int result = convert_to_indexed(width, height, c.source_bits,
                                        source_palette.empty() ? nullptr : source_palette.data(),
                                        pixels.data(), c.target_bits,
                                        target_palette.empty() ? nullptr : target_palette.data(),
                                        &target);
        const long made = allocation_count();
        fail_allocation(0);
        const std::string output = messages.take();
        OwnedBuffer owned(target);
        if (n == 0) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(made, c.allocations);
            EXPECT_NE(target, nullptr);
        } else {
            EXPECT_EQ(result, -2);
            EXPECT_EQ(output, memory_line);
            // The target is the first allocation: pass 1 leaves it null, and pass 2, which only
            // direct_to_indexed reaches, fails in the search lists with the target already made.
            EXPECT_EQ(target != nullptr, n > 1);
        }
    }
}

// The search lists need an indexed target as well: 24 to 8 bits makes two allocations, while 16 to
// 24 bits makes only the target.
INSTANTIATE_TEST_SUITE_P(AllocationFailure, ConvertAllocation,
                         testing::Values(ConvertCase{"indexed_to_indexed", 8, 8, 1},
                                         ConvertCase{"direct_to_indexed", 24, 8, 2},
                                         ConvertCase{"indexed_to_1bit", 4, 1, 1},
                                         ConvertCase{"direct_to_direct", 16, 24, 1}),
                         CaseName());

// The disk image reader allocates the image, then the decoded FAT; a failed
// open clears the record whichever failed.
struct ImageCase {
    const char* label;
    bool fdi_header;
    // Chooses between the whole read of a file, which adds a line of its own after a failure, and
    // the opening step alone.
    bool through_read_image_file;
    std::vector<std::string> outputs;  // per failing allocation; %s is the image path
};

void PrintTo(const ImageCase& c, std::ostream* out)
{
    *out << c.label;
}

std::string with_path(std::string text, const std::string& path)
{
    // Replaces each %s, as some outputs name the image twice. The search restarts at the front
    // after a replacement, so the path itself must not contain %s.
    for (std::string::size_type at; (at = text.find("%s")) != std::string::npos;)
        text.replace(at, 2, path);
    return text;
}

class DiskImageAllocation : public testing::TestWithParam<ImageCase> {};

TEST_P(DiskImageAllocation, EveryAllocationFailsCleanly)
{
    const ImageCase& c = GetParam();
    InjectorGuard guard;
    TempFolder folder;
    const FileBytes contents = level_map_file();
    const std::string path = folder.file("disk.img");
    write_file(path, disk_image_with("DUNGEON.DAT", contents, c.fdi_header));
    // The FAT begins its count behind the header of an FDI image; 4096 is the 00001000 that the
    // expected messages show in hexadecimal.
    const int disk_offset = c.fdi_header ? 4096 : 0;

    for (std::size_t n = 0; n <= c.outputs.size(); ++n) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        // Fresh and zeroed in each pass, so the comparison with the contents cannot succeed on
        // bytes from an earlier pass.
        FileBytes buffer(contents.size());
        DiskImage image{};
        MessageCatcher messages;
        fail_allocation(static_cast<long>(n));
        int result = 0;
        if (c.through_read_image_file) {
            result = read_image_file(path.c_str(), "DUNGEON.DAT", buffer.data(),
                                     static_cast<int>(buffer.size()), disk_offset);
        } else {
            result = open_disk_image(&image, path.c_str(), disk_offset);
        }
        const long made = allocation_count();
        fail_allocation(0);
        const std::string output = messages.take();

        if (n == 0) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(output, "");
            EXPECT_EQ(made, static_cast<long>(c.outputs.size())) << "allocation points changed";
            if (c.through_read_image_file) {
                EXPECT_EQ(buffer, contents);
            }
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(output, with_path(c.outputs[n - 1], path));
            // These four checks bear on open_disk_image. In the read_image_file case the record is
            // not passed to the call and still holds its initial zeros.
            EXPECT_EQ(image.image_bytes.get(), nullptr);
            EXPECT_EQ(image.fat.get(), nullptr);
            EXPECT_EQ(image.image_size, 0);
            EXPECT_EQ(image.disk_offset, 0);
        }
    }
}

// When the second allocation fails, the memory message has no line break of its own and runs
// straight into the FAT message.
INSTANTIATE_TEST_SUITE_P(
    AllocationFailure, DiskImageAllocation,
    testing::Values(
        ImageCase{"open_fdi", true, false,
                  {"memory exhaust!\n", "memory exhaust!can't get fat '%s' offset=00001000\n"}},
        ImageCase{"open_xdf", false, false,
                  {"memory exhaust!\n", "memory exhaust!can't get fat '%s' offset=00000000\n"}},
        ImageCase{"read_fdi", true, true,
                  {"memory exhaust!\n"
                   "error: read disk image '%s'\n",
                   "memory exhaust!can't get fat '%s' offset=00001000\n"
                   "error: read disk image '%s'\n"}}),
    CaseName());

// Whole runs: each allocation point of a small run fails in turn. Every
// failure gives the lines of the step that failed and of its callers, the
// program's failure status, nothing on standard error (a sanitizer build
// would report leaks there) and no picture.
struct ProgramCase {
    const char* label;
    const std::string* program;
    std::vector<std::string> args;
    // A function instead of a ready set, so that the input files are built when the test runs and
    // not while the table of cases is set up.
    FileSet (*inputs)();
    int failure_status;
    // Holds the complete standard output of each failing run; the size doubles as the expected
    // number of allocations.
    std::vector<std::string> outputs;  // per allocation point, in the order of the run
};

void PrintTo(const ProgramCase& c, std::ostream* out)
{
    *out << c.label;
}

FileSet plan_8bit_pc()
{
    return {{"vaultplan.bmp", level_sheet_file(8, 1)}, {"DUNGEON.DAT", level_map_file()}};
}

// The sheet has a name of its own because this case passes it on the command line; the level map
// lies inside the image instead of beside it.
FileSet plan_24bit_fdi()
{
    return {{"tiles.bmp", level_sheet_file(24, 1)},
            {"U5_Program.fdi", disk_image_with("DUNGEON.DAT", level_map_file(), true)}};
}

FileSet cell_8bit_mask_fdi()
{
    return {{"vaultcell.bmp", room_sheet_file(8, 1)},
            {"mask.bmp", room_mask_file(1)},
            {"U5_Program.fdi", disk_image_with("DUNGEON.CBT", make_sample_room_file(), true)}};
}

FileSet cell_24bit_xdf()
{
    return {{"vaultcell.bmp", room_sheet_file(24, 2)},
            {"u5-program.xdf", disk_image_with("DUNGEON.CBT", make_sample_room_file(), false)}};
}

// The lines come from the inside out: first the allocation that failed, then the caller that names
// the file it was reading.
const std::string read_plan_sheet = "error: memory exhaust!\nerror: read 'vaultplan.bmp'\n";
const std::string read_tiles = "error: memory exhaust!\nerror: read 'tiles.bmp'\n";
const std::string read_shape = "error: memory exhaust!\nerror: read 'vaultcell.bmp'\n";
const std::string read_mask = "error: memory exhaust!\nerror: read 'mask.bmp'\n";

// Builds the three lines of a failed image read: the allocation, the image, then the file within
// it. The offset is used only with at_fat, so the other calls pass an empty one.
std::string image_lines(const std::string& image, const std::string& file, bool at_fat,
                        const char* offset)
{
    std::string first = at_fat ? "memory exhaust!can't get fat '" + image + "' offset=" + offset + "\n"
                               : std::string("memory exhaust!\n");
    return first + "error: read disk image '" + image + "'\n" + "error: read map data '" + image +
           "/" + file + "'\n";
}

class ProgramAllocation : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramAllocation, EveryAllocationOfARunFailsCleanly)
{
    const ProgramCase& c = GetParam();
    const FileSet inputs = c.inputs();
    TempFolder report;
    // Kept in a separate folder, so that the count file does not lie among the files of the run.
    const std::string count_file = report.file("count");

    TempFolder good;
    lay_out(good, inputs);
    // The run without a failure comes first; the environment variable names the file in which the
    // program leaves its number of allocations.
    ProgramResult counted =
        run_program(*c.program, c.args, good.path(), {false, {"VAULT_ALLOCATION_COUNT=" + count_file}});
    ASSERT_EQ(counted.status, 0) << counted.output << counted.errors;
    ASSERT_EQ(counted.errors, "");
    // Shows that a good run does write pictures; otherwise finding none after a failure would
    // prove nothing.
    ASSERT_FALSE(pictures_in(good.path()).empty());
    const FileBytes count_text = read_file(count_file);
    const long count = std::stol(std::string(count_text.begin(), count_text.end()));
    // Stops the test on a mismatch, because the loop below uses the count to index outputs.
    ASSERT_EQ(count, static_cast<long>(c.outputs.size())) << "allocation points changed";

    for (long n = 1; n <= count; ++n) {
        SCOPED_TRACE("failing allocation " + std::to_string(n));
        // A new folder for each failing run, so that a picture found there can only be its own.
        TempFolder folder;
        lay_out(folder, inputs);
        ProgramResult result = run_program(*c.program, c.args, folder.path(),
                                           {false, {"VAULT_FAIL_ALLOCATION=" + std::to_string(n)}});
        EXPECT_EQ(result.output, c.outputs[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(result.status, c.failure_status);
        EXPECT_EQ(result.errors, "");
        EXPECT_TRUE(pictures_in(folder.path()).empty());
    }
}

// The lists follow the order of each run. vaultcell_8bit_mask_fdi has nine points: pixels, palette
// and row for the shape sheet, the same for the mask, one reported by the bare memory line, then
// the image and its FAT. vaultcell_24bit_xdf has seven: a 24-bit sheet needs no palette, so two
// for reading, two for converting it to indexed colours, the bare line and the two of the image.
INSTANTIATE_TEST_SUITE_P(
    AllocationFailure, ProgramAllocation,
    testing::Values(
        ProgramCase{"vaultplan_8bit_plain_file", &vaultplan_failalloc, {}, plan_8bit_pc, 1,
                    {read_plan_sheet, read_plan_sheet, read_plan_sheet, memory_line}},
        ProgramCase{"vaultplan_24bit_fdi", &vaultplan_failalloc, {"--pc98", "tiles.bmp"},
                    plan_24bit_fdi, 1,
                    {read_tiles, read_tiles, memory_line,
                     image_lines("U5_Program.fdi", "DUNGEON.DAT", false, ""),
                     image_lines("U5_Program.fdi", "DUNGEON.DAT", true, "00001000")}},
        ProgramCase{"vaultcell_8bit_mask_fdi", &vaultcell_failalloc,
                    {"--pc98", "--item", "--enemy", "vaultcell.bmp", "mask.bmp"},
                    cell_8bit_mask_fdi, 2,
                    {read_shape, read_shape, read_shape, read_mask, read_mask, read_mask, memory_line,
                     image_lines("U5_Program.fdi", "DUNGEON.CBT", false, ""),
                     image_lines("U5_Program.fdi", "DUNGEON.CBT", true, "00001000")}},
        ProgramCase{"vaultcell_24bit_xdf", &vaultcell_failalloc, {"--x68k", "--west"},
                    cell_24bit_xdf, 2,
                    {read_shape, read_shape,
                     "error: memory exhaust!\nerror: convert bit count 'vaultcell.bmp'\n",
                     "error: memory exhaust!\nerror: convert bit count 'vaultcell.bmp'\n",
                     memory_line, image_lines("u5-program.xdf", "DUNGEON.CBT", false, ""),
                     image_lines("u5-program.xdf", "DUNGEON.CBT", true, "00000000")}}),
    CaseName());

}  // namespace
