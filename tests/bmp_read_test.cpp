/*
 * Tests reading a BMP file into a header, a palette and unpacked pixels, with the rows turned from
 * bottom-first in the file to top-first in memory. The files come from the fixture's encoder or
 * from write_bitmap(), some of them cut or patched, and many go through read_bytes(), which passes
 * empty pointers and takes over what read_bitmap() allocated. The tests pin the return values (0
 * read, -1 bad input, -2 out of memory, -3 no pixel pointer), the lines printed and the buffers
 * left after a failure, which the caller has to release.
 */
#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "fixtures/bmp_fixture.h"
#include "tests/support/message_catcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Follows any line that check_bitmap_header() has printed, so a refused header can leave two
// lines.
const char* const header_line = "error: read_bitmap() - can't read bitmap header\n";
const char* const palette_line = "error: read_bitmap() - can't read palette\n";
const char* const data_line = "error: read_bitmap() - can't read bitmap data\n";

// What one read leaves behind. The owners matter after failures too, because read_bitmap() keeps
// what it had already allocated.
struct ReadResult {
    int status;
    std::string output;
    BitmapHeader header;
    OwnedBuffer palette;
    OwnedBuffer pixels;
};

// Reads a whole file with both pointers empty, as the programs do; without
// want_palette the palette is skipped.
ReadResult read_bytes(const Bytes& bytes, bool want_palette = true)
{
    StreamHandle stream = open_bytes(bytes);
    ReadResult result{};
    Palette* palette = nullptr;
    PixelBuffer* pixels = nullptr;
    MessageCatcher messages;
    // A pointer to a null pointer asks for a new buffer, while a null argument means the palette
    // is not wanted. The final 0 says that the header is still to be read from the stream.
    result.status = read_bitmap(stream.get(), &result.header, want_palette ? &palette : nullptr, &pixels, 0);
    result.output = messages.take();
    result.palette.reset(palette);
    result.pixels.reset(pixels);
    return result;
}

// The buffer does not carry its length: the caller has to know that it is not null and that from +
// count lies inside it. An ASSERT on the status beforehand keeps a failed read from getting here.
Bytes buffer_bytes(const OwnedBuffer& buffer, std::size_t from, std::size_t count)
{
    return Bytes(buffer.get() + from, buffer.get() + from + count);
}

// Size of the unpacked pixels, with no padding between rows. The cast comes first so that the
// products are formed in std::size_t, where two 32-bit factors could overflow.
std::size_t pixel_bytes(std::int32_t width, std::int32_t height, int bit_count)
{
    return static_cast<std::size_t>(width) * height * bmp_pixel_bytes(bit_count);
}

// What a written pixel reads back as: 1-bit pictures keep only zero or not,
// 4-bit ones the low nibble.
Bytes normalised(const Bytes& pixels, int bit_count)
{
    Bytes result = pixels;
    // For instance 0x80 becomes 1 at 1 bit, and 0xF0 becomes 0 at 4 bits. From 8 bits up the bytes
    // are stored whole and stay as they are.
    for (std::uint8_t& p : result) {
        if (bit_count == 1)
            p = p != 0;
        else if (bit_count == 4)
            p &= 0x0F;
    }
    return result;
}

struct RoundTripCase {
    int bit_count;
    std::vector<std::int32_t> widths;
};

// The widths lie around the byte and padding limits. At 1 bit, 7, 8 and 9 end just before, at and
// after a byte, and 33 needs a fifth byte and so a second group of 4. At 24 bits, widths 1, 2, 3
// and 5 need 1, 2, 3 and 1 bytes of padding.
const RoundTripCase round_trip_cases[] = {
    {1, {1, 7, 8, 9, 10, 15, 33}},
    {4, {1, 2, 3, 5, 7, 9}},
    {8, {1, 3, 5, 6}},
    {16, {1, 2, 3}},
    {24, {1, 2, 3, 5}},
    {32, {1, 3}},
};

// A mistake made alike by writer and reader would cancel out here, so the byte layout itself is
// pinned by the tests with hand-packed rows.
TEST(BitmapRoundTrip, WrittenPicturesReadBackUnchanged)
{
    for (const RoundTripCase& c : round_trip_cases) {
        for (std::int32_t width : c.widths) {
            SCOPED_TRACE("bit count " + std::to_string(c.bit_count) + ", width " + std::to_string(width));
            const std::int32_t height = 3;
            // Any byte at every bit count, so that packing has to drop bits.
            std::size_t size = pixel_bytes(width, height, c.bit_count);
            Bytes pixels = test_pixels(static_cast<std::int32_t>(size), 1, 8, 77);
            Bytes palette = full_test_palette(c.bit_count);

            BitmapHeader written;
            ASSERT_EQ(init_bitmap_header(&written, width, height, static_cast<std::uint16_t>(c.bit_count)), 0);
            StreamHandle stream = open_scratch();
            ASSERT_EQ(write_bitmap(stream.get(), &written, palette.empty() ? nullptr : palette.data(),
                                   pixels.data()),
                      0);
            ReadResult read = read_bytes(stream_bytes(stream.get()));
            ASSERT_EQ(read.status, 0);
            EXPECT_EQ(read.output, "");
            // The record comes back byte for byte because its lengths agree, which leaves the
            // check nothing to correct.
            EXPECT_EQ(std::memcmp(&read.header, &written, sizeof written), 0);
            EXPECT_EQ(buffer_bytes(read.pixels, 0, pixels.size()), normalised(pixels, c.bit_count));
            if (palette.empty())
                EXPECT_EQ(read.palette, nullptr);
            else
                EXPECT_EQ(buffer_bytes(read.palette, 0, palette.size()), palette);
        }
    }
}

struct LayoutCase {
    const char* name;
    int bit_count;
    std::int32_t width;
    std::int32_t height;
};

// Odd widths leave unused bits and zero bytes; the filler puts ones there.
const LayoutCase layout_cases[] = {
    {"1 bit, width 10", 1, 10, 3},
    {"1 bit, width 3", 1, 3, 2},
    {"4 bits, width 3", 4, 3, 2},
    {"8 bits, width 5", 8, 5, 4},
    {"16 bits, width 1", 16, 1, 2},
    {"24 bits, width 1", 24, 1, 3},
    {"32 bits, width 2", 32, 2, 2},
};

// The rows are encoded with 0xFF in the padding and the unused bits, so a reader that let a spare
// bit or byte through would return different pixels. The 32-bit rows have no padding and are the
// plain case.
TEST(ReadBitmap, IgnoresPaddingAndUnusedBits)
{
    for (const LayoutCase& c : layout_cases) {
        SCOPED_TRACE(c.name);
        Bytes pixels = test_pixels(c.width, c.height, c.bit_count, 3);
        ReadResult read = read_bytes(build_bmp(c.width, c.height, c.bit_count, full_test_palette(c.bit_count),
                                               pixels, 0xFF));
        ASSERT_EQ(read.status, 0);
        EXPECT_EQ(buffer_bytes(read.pixels, 0, pixels.size()), pixels);
    }
}

// The first pixel sits in the highest bits of a byte. 0xB1 is 1011 0001, and the top two bits of
// 0xC0 give pixels 9 and 10. In the second case only the top bit of 0x7F is a pixel, a 0, and the
// ones after it are ignored. At 4 bits 0xAB, 0xC7 gives 0x0A, 0x0B, 0x0C and drops the 7.
TEST(ReadBitmap, UnpacksHandPackedRows)
{
    struct Case {
        int bit_count;
        std::int32_t width;
        Bytes file_row;   // the one row, padding included
        Bytes pixels;
    };
    const Case cases[] = {
        {1, 10, {0xB1, 0xC0, 0x00, 0x00}, {1, 0, 1, 1, 0, 0, 0, 1, 1, 1}},
        {1, 9, {0x01, 0x7F, 0xFF, 0xFF}, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {4, 3, {0xAB, 0xC7, 0x00, 0x00}, {0x0A, 0x0B, 0x0C}},
        {4, 4, {0x0F, 0xF0, 0x55, 0x55}, {0x00, 0x0F, 0x0F, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bit count " + std::to_string(c.bit_count) + ", width " + std::to_string(c.width));
        Bytes bytes = build_bmp(c.width, 1, c.bit_count, full_test_palette(c.bit_count),
                                Bytes(static_cast<std::size_t>(c.width), 0));
        std::size_t offset = peek_le32(bytes, bmp_field::data_offset);
        // The file must end right after its single row; a hand-packed row of another length would
        // run past the end or leave old bytes behind.
        ASSERT_EQ(bytes.size(), offset + c.file_row.size());
        std::copy(c.file_row.begin(), c.file_row.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        ReadResult read = read_bytes(bytes);
        ASSERT_EQ(read.status, 0);
        EXPECT_EQ(buffer_bytes(read.pixels, 0, c.pixels.size()), c.pixels);
    }
}

// A palette that is not wanted still has to be passed over, 8, 64 or 1024 bytes at 1, 4 and 8
// bits, or its bytes would be taken for pixel rows.
TEST(ReadBitmap, WithoutAPalettePointerSkipsThePalette)
{
    for (int bit_count : {1, 4, 8}) {
        SCOPED_TRACE(bit_count);
        Bytes pixels = test_pixels(5, 4, bit_count, 9);
        Bytes bytes = build_bmp(5, 4, bit_count, full_test_palette(bit_count), pixels);
        ReadResult read = read_bytes(bytes, false);
        ASSERT_EQ(read.status, 0);
        EXPECT_EQ(read.output, "");
        EXPECT_EQ(buffer_bytes(read.pixels, 0, pixels.size()), pixels);
    }
}

// Pointers that are not null on entry are filled in place and stay unchanged, so the caller keeps
// its own storage.
TEST(ReadBitmap, FillsTheCallersOwnStorage)
{
    Bytes pixels = test_pixels(6, 3, 4, 4);
    Bytes palette = full_test_palette(4);
    StreamHandle stream = open_bytes(build_bmp(6, 3, 4, palette, pixels));
    Bytes palette_storage(palette.size(), 0xEE);
    // One guard byte at the end. The bottom row comes first in the file but lies last in the
    // buffer, so unpacking all 8 nibbles of its 4 bytes instead of 6 pixels would overwrite the
    // guard.
    Bytes pixel_storage(pixels.size() + 1, 0xEE);
    Palette* palette_pointer = palette_storage.data();
    PixelBuffer* pixel_pointer = pixel_storage.data();
    BitmapHeader header;
    ASSERT_EQ(read_bitmap(stream.get(), &header, &palette_pointer, &pixel_pointer, 0), 0);
    EXPECT_EQ(palette_pointer, palette_storage.data());
    EXPECT_EQ(pixel_pointer, pixel_storage.data());
    EXPECT_EQ(palette_storage, palette);
    EXPECT_EQ(Bytes(pixel_storage.begin(), pixel_storage.end() - 1), pixels);
    EXPECT_EQ(pixel_storage.back(), 0xEE);
}

// The palette pointer stays null although its address was passed, so a caller must be ready for
// that even after a status of 0.
TEST(ReadBitmap, WideColourLeavesThePalettePointerEmpty)
{
    Bytes pixels = test_pixels(2, 2, 24, 1);
    ReadResult read = read_bytes(build_bmp(2, 2, 24, {}, pixels));
    ASSERT_EQ(read.status, 0);
    EXPECT_EQ(read.palette, nullptr);
    EXPECT_EQ(buffer_bytes(read.pixels, 0, pixels.size()), pixels);
}

// The final 1 makes read_bitmap() use the record it is given and go on with the palette, so the
// stream must still stand right behind the header.
TEST(ReadBitmap, AfterTheCallerReadTheHeader)
{
    Bytes pixels = test_pixels(7, 2, 8, 6);
    Bytes palette = full_test_palette(8);
    StreamHandle stream = open_bytes(build_bmp(7, 2, 8, palette, pixels));
    BitmapHeader header;
    ASSERT_EQ(read_bitmap_header(stream.get(), &header), 0);
    Palette* palette_pointer = nullptr;
    PixelBuffer* pixel_pointer = nullptr;
    int status = read_bitmap(stream.get(), &header, &palette_pointer, &pixel_pointer, 1);
    // The owners take the pointers before the ASSERT, which returns from the test on failure and
    // would leave the buffers unreleased.
    OwnedBuffer palette_owner(palette_pointer);
    OwnedBuffer pixel_owner(pixel_pointer);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(buffer_bytes(palette_owner, 0, palette.size()), palette);
    EXPECT_EQ(buffer_bytes(pixel_owner, 0, pixels.size()), pixels);
}

// The missing pointer is noticed before the stream or the record is touched: the position stays 0
// and the zeroed header stays zero.
TEST(ReadBitmap, NoPixelPointerReadsAndPrintsNothing)
{
    StreamHandle stream = open_bytes(build_bmp(2, 2, 8, full_test_palette(8), Bytes(4, 1)));
    BitmapHeader header{};
    Palette* palette = nullptr;
    MessageCatcher messages;
    EXPECT_EQ(read_bitmap(stream.get(), &header, &palette, nullptr, 0), -3);
    EXPECT_EQ(messages.take(), "");
    EXPECT_EQ(std::ftell(stream.get()), 0);
    EXPECT_EQ(palette, nullptr);
    EXPECT_EQ(header.header_size, 0u);
}

// read_bitmap_header() returns the number of warnings, but read_bitmap() returns 0 for them, so
// only the printed lines tell. The record holds the corrected data length afterwards.
TEST(ReadBitmap, WarningsDoNotStopTheRead)
{
    struct Case {
        const char* name;
        std::uint32_t file_size_extra;
        int bit_count;
        std::string output;
    };
    // 3 x 2 at 8 bits: data length 8, file length 0x43E; at 16 bits: 16 and 0x46.
    const Case cases[] = {
        {"data length 0", 0, 8, "warning: check_bitmap_header() - data length is 0 ... corrected: 0x8\n"},
        {"data length 0 and a longer file", 0x10, 8,
         "warning: check_bitmap_header() - data length is 0 ... corrected: 0x8\n"
         "warning: check_bitmap_header() - file length 0x44E > 0x43E\n"},
        {"16 bits, data length 0", 0, 16,
         "warning: check_bitmap_header() - data length is 0 ... corrected: 0x10\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes pixels = test_pixels(3, 2, c.bit_count, 2);
        Bytes bytes = build_bmp(3, 2, c.bit_count, full_test_palette(c.bit_count), pixels);
        patch_le32(bytes, bmp_field::data_size, 0);
        patch_le32(bytes, bmp_field::file_size, static_cast<std::uint32_t>(bytes.size() + c.file_size_extra));
        ReadResult read = read_bytes(bytes);
        EXPECT_EQ(read.status, 0);
        EXPECT_EQ(read.output, c.output);
        EXPECT_EQ(read.header.data_size, bmp_row_bytes(3, c.bit_count) * 2);
        EXPECT_EQ(buffer_bytes(read.pixels, 0, pixels.size()), pixels);
    }
}

// No pixels means a data length of 0, which is warned about and still read with status 0. The
// buffer is not null even then, so a null pointer keeps meaning that nothing was allocated.
TEST(ReadBitmap, EmptyPicturesAreReadWithANonNullBuffer)
{
    for (auto [width, height] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{0, 0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        ReadResult read = read_bytes(build_bmp(width, height, 24, {}, {}));
        EXPECT_EQ(read.status, 0);
        EXPECT_EQ(read.output, "warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n");
        EXPECT_NE(read.pixels, nullptr);
    }
}

struct FailureCase {
    const char* name;
    Bytes bytes;
    std::string output;
    bool pixels_allocated;
    bool palette_allocated;
};

Bytes eight_bit_file() { return build_bmp(5, 4, 8, full_test_palette(8), test_pixels(5, 4, 8, 8)); }

// Works on its own copy, so one source file can serve several cases. A length beyond the end would
// add zero bytes instead of cutting.
Bytes cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

Bytes patched32(Bytes bytes, std::size_t offset, std::uint32_t value)
{
    patch_le32(bytes, offset, value);
    return bytes;
}

Bytes patched16(Bytes bytes, std::size_t offset, std::uint16_t value)
{
    patch_le16(bytes, offset, value);
    return bytes;
}

std::vector<FailureCase> failure_cases()
{
    const Bytes file = eight_bit_file();  // 54 + 1024 + 4 rows of 8 bytes
    // 0x4142 is stored low byte first and makes the file start with BA. Planes 2 is refused
    // without a line from the check, which leaves only the header line. Once the header is
    // accepted, both buffers are allocated before the palette is read, so even a file of 54 bytes
    // ends with both present; at 24 bits there is only the pixel buffer.
    return {
        {"empty file", {}, header_line, false, false},
        {"header of 53 bytes", cut(file, 53), header_line, false, false},
        {"no BM", patched16(file, bmp_field::signature, 0x4142), header_line, false, false},
        {"planes 2", patched16(file, bmp_field::planes, 2), header_line, false, false},
        {"header size 124", patched32(file, bmp_field::header_size, 124),
         std::string("error: check_bitmap_header() - not supported header type - support only Windows V3\n") +
             header_line,
         false, false},
        {"bit count 2", patched16(file, bmp_field::bit_count, 2),
         std::string("error: check_bitmap_header() - unknown bit count\n") + header_line, false, false},
        {"file ends after the header", cut(file, 54), palette_line, true, true},
        {"file ends inside the palette", cut(file, 54 + 1023), palette_line, true, true},
        {"file ends after the palette", cut(file, 1078), data_line, true, true},
        {"file ends inside the last row", cut(file, file.size() - 1), data_line, true, true},
        {"24 bits, no rows", cut(build_bmp(2, 2, 24, {}, Bytes(12, 0)), 54), data_line, true, false},
    };
}

// The status is -1 whether or not anything was allocated, so a caller has to go by the pointers to
// know what to release.
TEST(ReadBitmap, FailuresPrintTheirLinesAndKeepWhatWasAllocated)
{
    for (const FailureCase& c : failure_cases()) {
        SCOPED_TRACE(c.name);
        ReadResult read = read_bytes(c.bytes);
        EXPECT_EQ(read.status, -1);
        EXPECT_EQ(read.output, c.output);
        EXPECT_EQ(read.pixels != nullptr, c.pixels_allocated);
        EXPECT_EQ(read.palette != nullptr, c.palette_allocated);
    }
}

// 65536 x 65536 at 8 bits: every length wraps to 0 in 32 bits, so the
// ordered tests pass on a header whose pixels would need 4 GiB.
TEST(ReadBitmap, WrappingSizesAreRefusedBeforeAnyAllocation)
{
    Bytes bytes = build_bmp_header(65536, 65536, 8);
    // With these two fields set to the wrapped values, the data length only draws its warning and
    // the file length matches 1078 + 0, so the test of the true size alone refuses the header.
    patch_le32(bytes, bmp_field::data_size, 0);
    patch_le32(bytes, bmp_field::file_size, 1078);
    bytes.resize(1078 + 64, 0);
    StreamHandle stream = open_bytes(bytes);
    BitmapHeader header;
    Palette* palette = nullptr;
    PixelBuffer* pixels = nullptr;
    MessageCatcher messages;
    EXPECT_EQ(read_bitmap(stream.get(), &header, &palette, &pixels, 0), -1);
    EXPECT_EQ(messages.take(),
              std::string("warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n"
                          "error: check_bitmap_header() - image too large\n") +
                  header_line);
    EXPECT_EQ(pixels, nullptr);
    EXPECT_EQ(palette, nullptr);
    EXPECT_EQ(std::ftell(stream.get()), 54);
    EXPECT_EQ(header.width, 65536);
    EXPECT_EQ(header.data_size, 0u);
}

// A picture 0 pixels wide has rows of no bytes, however many, and one 0 rows
// high has no rows, however wide: the read is over at once, instead of a read
// call for each of 2^31 - 1 rows or a row buffer of 2 GiB.
TEST(ReadBitmap, EmptyPicturesOfAnyOtherSizeAreReadAtOnce)
{
    struct Case {
        std::int32_t width, height;
        int bit_count;
    };
    // At 8 bits a width of 0x7FFFFFFF wraps the row length to -2^31, but times 0 rows the data
    // length is still 0.
    for (const Case& c : {Case{0, 0x7FFFFFFF, 24}, Case{0x7FFFFFFF, 0, 8}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Bytes bytes = build_bmp_header(c.width, c.height, c.bit_count);
        // Adds a zeroed palette, 1024 bytes at 8 bits and none at 24. No row bytes follow, so
        // trying to read some would fail.
        bytes.resize(bytes.size() + 4 * bmp_palette_entries(c.bit_count), 0);
        StreamHandle stream = open_bytes(bytes);
        BitmapHeader header;
        Palette* palette = nullptr;
        PixelBuffer* pixels = nullptr;
        MessageCatcher messages;
        EXPECT_EQ(read_bitmap(stream.get(), &header, &palette, &pixels, 0), 0);
        EXPECT_EQ(messages.take(),
                  "warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n");
        EXPECT_NE(pixels, nullptr);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        release_buffer(palette);
        release_buffer(pixels);
    }
}

TEST(ReadBitmap, ShortDataFillsTheBottomRows)
{
    const std::int32_t width = 5;
    const std::int32_t height = 6;
    Bytes pixels = test_pixels(width, height, 8, 12);
    Bytes file = build_bmp(width, height, 8, full_test_palette(8), pixels);
    // Two whole rows of 8 bytes and part of a third.
    ReadResult read = read_bytes(cut(file, 1078 + 2 * 8 + 3));
    EXPECT_EQ(read.status, -1);
    EXPECT_EQ(read.output, data_line);
    ASSERT_NE(read.pixels, nullptr);
    // The first two rows in the file are rows 4 and 5 counted from 0 at the top, which start at
    // byte 4 * 5 = 20. The partly read row above them is not compared.
    std::size_t bottom = static_cast<std::size_t>(height - 2) * width;
    EXPECT_EQ(buffer_bytes(read.pixels, bottom, 2 * width), Bytes(pixels.begin() + bottom, pixels.end()));
}

TEST(ReadBitmap, ExhaustedMemoryIsReported)
{
    // A header that the caller claims to have checked, whose pixels cannot be had.
    BitmapHeader header;
    // The pixels would take (2^31 - 1)^2 * 4 = 2^64 - 2^34 + 4 bytes, which just fits into 64 bits
    // but into no memory.
    init_bitmap_header(&header, 2147483647, 2147483647, 32);
    StreamHandle stream = open_bytes({});
    PixelBuffer* pixels = nullptr;
    MessageCatcher messages;
    // The 1 skips the header check, which refuses sizes beyond 32 bits. The result is -2 although
    // the stream is empty, so the allocation is tried before any row is read.
    EXPECT_EQ(read_bitmap(stream.get(), &header, nullptr, &pixels, 1), -2);
    EXPECT_EQ(messages.take(), "error: memory exhaust!\n");
    EXPECT_EQ(pixels, nullptr);
}

}  // namespace
