/*
 * Checks how long a row of pixels is in a BMP file, which headers are accepted, and how a header
 * is read from a stream. The header tests start from a consistent record or file, change a few
 * fields, then compare the return value, the exact text printed and the record afterwards. Some
 * entries of the check table break two things at once, which pins the order of the tests, since
 * the first failure decides the message. A result of 0 means consistent, a positive one counts the
 * warnings and -1 means refused.
 */
#include "bitmap/bitmap.h"
#include "fixtures/bmp_fixture.h"
#include "tests/support/message_catcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The -1 for an unsupported bit count cannot be mistaken for a length, since a computed length is
// a multiple of 4 even when it is negative or wrapped.
struct RowSizeCase {
    int bit_count;
    std::int32_t width;
    std::int32_t row_size;
};

// Worked out by hand: pixel bytes rounded up to a multiple of 4, none at 32 bits.
const RowSizeCase row_size_cases[] = {
    {1, 0, 0},     {1, 1, 4},     {1, 10, 4},    {1, 32, 4},   {1, 33, 8},
    {4, 3, 4},     {4, 8, 4},     {4, 9, 8},     {8, 1, 4},    {8, 4, 4},
    {8, 5, 8},     {16, 1, 4},    {16, 2, 4},    {16, 3, 8},   {24, 1, 4},
    {24, 4, 12},   {24, 5, 16},   {32, 1, 4},    {32, 3, 12},  {32, 0, 0},
    {0, 1, -1},    {2, 10, -1},   {64, 1, -1},   {30000, 1, -1},
    // Negative widths: the divisions truncate toward 0, the rounding goes
    // toward +infinity.
    {1, -127, -12},  // (-120 / 8 = -15) -> -12
    {8, -5, -4},
    {24, -1, 0},     // -3 -> 0
    {32, -2, -8},
    // Values that leave 32 bits wrap.
    {8, 2147483647, -2147483647 - 1},   // 2^31 -> -2^31
    {32, 1073741824, 0},                 // 2^32 -> 0
    {24, 2147483647, -2147483647 - 1},   // 6442450941 -> 6442450944 -> -2^31
};

// At 1 bit and width 33 the pixels need (33 + 7) / 8 = 5 bytes, which round up to 8; a 24-bit row
// of 5 pixels has 15 bytes and rounds up to 16.
TEST(BitmapRowSize, PadsToFourBytesAndWrapsIn32Bits)
{
    for (const RowSizeCase& c : row_size_cases) {
        EXPECT_EQ(bitmap_row_size(c.width, c.bit_count), c.row_size)
            << "bit count " << c.bit_count << ", width " << c.width;
    }
}

// A consistent header of 4 x 2 pixels at 8 bits: offset 0x436, data length 8,
// file length 0x43E.
BitmapHeader valid_header(std::int32_t width = 4, std::int32_t height = 2, std::uint16_t bit_count = 8)
{
    BitmapHeader header;
    // The return value is not looked at, so the bit count has to be a supported one: for others
    // the offset and the two lengths would stay uninitialised.
    init_bitmap_header(&header, width, height, bit_count);
    return header;
}

// One header to check, with everything check_bitmap_header() should leave behind. An entry carries
// a maker instead of a finished record, so its header is built only when its turn comes in the
// loop.
struct CheckCase {
    const char* name;
    std::function<BitmapHeader()> make;
    // 0 when nothing was wrong, 1 or 2 for the number of warnings printed, -1 for a refusal, even
    // if warnings came before it.
    int result;
    std::string output;
    // The check replaces a length of 0 by the computed one and keeps it even if a later test
    // refuses the header. A refusal before that step, such as a wrong offset, leaves the 0 in
    // place.
    std::uint32_t data_size_after;
};

// Whole lines with their newline, because the output is compared as one string. They are plain
// pointers, so text put in front of one has to be a std::string for + to work.
const char* const header_type_line =
    "error: check_bitmap_header() - not supported header type - support only Windows V3\n";
const char* const compression_line = "error: check_bitmap_header() - not support compression\n";
const char* const bit_count_line = "error: check_bitmap_header() - unknown bit count\n";
const char* const negative_line = "error: check_bitmap_header() - negative width or height\n";
const char* const too_large_line = "error: check_bitmap_header() - image too large\n";

// Returns a maker that builds a consistent header of the given size and then applies the change.
// The size arguments keep offset and lengths in step. A width or height set inside the change
// leaves the old lengths behind, so such entries set data_size and file_size too, unless the
// mismatch is what they test.
template <typename Change>
std::function<BitmapHeader()> changed(Change change, std::int32_t width = 4, std::int32_t height = 2,
                                      std::uint16_t bit_count = 8)
{
    // Captured by value: the maker runs after this call has returned, when references to the
    // parameters would dangle.
    return [=] {
        BitmapHeader header = valid_header(width, height, bit_count);
        change(header);
        return header;
    };
}

// The order pinned here is header size, planes, compression, bit count, offset, data length, file
// length, and after those the sign and the true size of the picture. So height -2 with the data
// length left at 8 is reported as 0x8 != 0xFFFFFFF8, not as a negative height. The expected offset
// is 54 plus 4 bytes for each palette entry: 62 at 1 bit, 1078 = 0x436 at 8 bits, 54 at 24.
const CheckCase check_cases[] = {
    {"valid 8-bit", changed([](BitmapHeader&) {}), 0, "", 8},
    {"valid 1-bit", changed([](BitmapHeader&) {}, 10, 3, 1), 0, "", 12},
    {"valid 32-bit", changed([](BitmapHeader&) {}, 3, 2, 32), 0, "", 24},
    {"unchecked fields are ignored",
     changed([](BitmapHeader& h) {
         // The expected offset comes from the bit count alone, so even 99999 colours in an 8-bit
         // header change nothing.
         h.reserved1 = 1; h.reserved2 = 2; h.x_resolution = -3; h.y_resolution = 4;
         h.colours_used = 99999; h.colours_important = 7;
     }), 0, "", 8},

    {"header size 108", changed([](BitmapHeader& h) { h.header_size = 108; }), -1, header_type_line, 8},
    {"header size is tested before planes and compression",
     changed([](BitmapHeader& h) { h.header_size = 124; h.planes = 2; h.compression = 3; }),
     -1, header_type_line, 8},
    {"planes 2: no message", changed([](BitmapHeader& h) { h.planes = 2; }), -1, "", 8},
    {"planes 0 is tested before compression",
     changed([](BitmapHeader& h) { h.planes = 0; h.compression = 1; }), -1, "", 8},
    {"compression 3", changed([](BitmapHeader& h) { h.compression = 3; }), -1, compression_line, 8},
    {"compression is tested before the bit count",
     changed([](BitmapHeader& h) { h.compression = 1; h.bit_count = 2; }), -1, compression_line, 8},
    {"bit count 2", changed([](BitmapHeader& h) { h.bit_count = 2; }), -1, bit_count_line, 8},
    {"bit count 0 is tested before the offset",
     changed([](BitmapHeader& h) { h.bit_count = 0; h.data_offset = 5; }), -1, bit_count_line, 8},

    {"8-bit file with a 16-entry palette",
     changed([](BitmapHeader& h) { h.data_offset = 118; }), -1,
     "error: check_bitmap_header() - offset size 0x76 != 0x436\n", 8},
    {"offset is tested before the data length",
     changed([](BitmapHeader& h) { h.data_offset = 0x436 + 4; h.data_size = 0; }), -1,
     "error: check_bitmap_header() - offset size 0x43A != 0x436\n", 0},
    {"1-bit offset", changed([](BitmapHeader& h) { h.data_offset = 54; }, 8, 1, 1), -1,
     "error: check_bitmap_header() - offset size 0x36 != 0x3E\n", 4},
    {"24-bit offset with a palette", changed([](BitmapHeader& h) { h.data_offset = 1078; }, 1, 1, 24), -1,
     "error: check_bitmap_header() - offset size 0x436 != 0x36\n", 4},

    {"data length 0 is corrected",
     changed([](BitmapHeader& h) { h.data_size = 0; }), 1,
     "warning: check_bitmap_header() - data length is 0 ... corrected: 0x8\n", 8},
    {"data length 0 and a longer file: two warnings",
     changed([](BitmapHeader& h) { h.data_size = 0; h.file_size = 0x1000; }), 2,
     "warning: check_bitmap_header() - data length is 0 ... corrected: 0x8\n"
     "warning: check_bitmap_header() - file length 0x1000 > 0x43E\n", 8},
    {"data length 0 and a shorter file",
     changed([](BitmapHeader& h) { h.data_size = 0; h.file_size = 0x43D; }), -1,
     "warning: check_bitmap_header() - data length is 0 ... corrected: 0x8\n"
     "error: check_bitmap_header() - file length 0x43D < 0x43E\n", 8},
    {"data length differs",
     changed([](BitmapHeader& h) { h.data_size = 9; }), -1,
     "error: check_bitmap_header() - data length 0x9 != 0x8\n", 9},
    {"data length is tested before the file length",
     changed([](BitmapHeader& h) { h.data_size = 4; h.file_size = 1; }), -1,
     "error: check_bitmap_header() - data length 0x4 != 0x8\n", 4},
    {"upper-case hexadecimal without leading zeros",
     changed([](BitmapHeader& h) { h.data_size = 0xABCDEF; }, 1000, 1000, 24), -1,
     "error: check_bitmap_header() - data length 0xABCDEF != 0x2DC6C0\n", 0xABCDEF},
    {"file one byte longer",
     changed([](BitmapHeader& h) { h.file_size = 0x43F; }), 1,
     "warning: check_bitmap_header() - file length 0x43F > 0x43E\n", 8},
    {"file length compared unsigned",
     changed([](BitmapHeader& h) { h.file_size = 0xFFFFFFFF; }), 1,
     "warning: check_bitmap_header() - file length 0xFFFFFFFF > 0x43E\n", 8},
    {"file one byte shorter",
     changed([](BitmapHeader& h) { h.file_size = 0x43D; }), -1,
     "error: check_bitmap_header() - file length 0x43D < 0x43E\n", 8},

    // An empty picture has a data length of 0, which always counts as missing.
    {"width 0 goes through", changed([](BitmapHeader&) {}, 0, 5, 8), 1,
     "warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n", 0},
    {"height 0 goes through", changed([](BitmapHeader&) {}, 5, 0, 24), 1,
     "warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n", 0},
    // Width -4 at 8 bits: rows of -4 bytes, D = 0xFFFFFFF8, L wraps to 0x42E.
    {"negative width with matching lengths",
     changed([](BitmapHeader& h) { h.width = -4; h.data_size = 0xFFFFFFF8; h.file_size = 0x42E; }), -1,
     negative_line, 0xFFFFFFF8},
    {"negative height with matching lengths",
     changed([](BitmapHeader& h) { h.height = -2; h.data_size = 0xFFFFFFF8; h.file_size = 0x42E; }), -1,
     negative_line, 0xFFFFFFF8},
    {"negative height: the warnings print before the refusal",
     changed([](BitmapHeader& h) { h.height = -2; h.data_size = 0; h.file_size = 0x500; }), -1,
     std::string("warning: check_bitmap_header() - data length is 0 ... corrected: 0xFFFFFFF8\n"
                 "warning: check_bitmap_header() - file length 0x500 > 0x42E\n") + negative_line,
     0xFFFFFFF8},
    {"negative height fails the data length test first",
     changed([](BitmapHeader& h) { h.height = -2; }), -1,
     "error: check_bitmap_header() - data length 0x8 != 0xFFFFFFF8\n", 8},
    {"65536 x 65536: the lengths wrap to 0",
     changed([](BitmapHeader& h) { h.data_size = 0; h.file_size = 1078; }, 65536, 65536, 8), -1,
     std::string("warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n") + too_large_line, 0},
    {"65536 x 65536 with a longer file",
     changed([](BitmapHeader& h) { h.data_size = 0; h.file_size = 5000; }, 65536, 65536, 8), -1,
     std::string("warning: check_bitmap_header() - data length is 0 ... corrected: 0x0\n"
                 "warning: check_bitmap_header() - file length 0x1388 > 0x436\n") + too_large_line, 0},
    // 300000-byte rows x 20000 = 6000000000, stored wrapped as 0x65A0BC00.
    {"24-bit rows times height beyond 32 bits",
     changed([](BitmapHeader&) {}, 100000, 20000, 24), -1, too_large_line, 0x65A0BC00},
    // Rows of 2^17 bytes x 2^13 = 2^30 fit; 2^20 x 2^13 pixel bytes do not.
    {"1-bit pixel buffer beyond 32 bits",
     changed([](BitmapHeader&) {}, 1048576, 8192, 1), -1, too_large_line, 0x40000000},
    {"largest 8-bit picture that fits",
     changed([](BitmapHeader&) {}, 65536, 65535, 8), 0, "", 0xFFFF0000},
};

TEST(CheckBitmapHeader, TestsInOrderWithExactMessages)
{
    for (const CheckCase& c : check_cases) {
        SCOPED_TRACE(c.name);
        BitmapHeader header = c.make();
        MessageCatcher messages;
        int result = check_bitmap_header(&header);
        EXPECT_EQ(messages.take(), c.output);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(header.data_size, c.data_size_after);
    }
}

// A file length that is too long draws a warning but is not corrected, unlike a data length of 0:
// 0x2000 stays in the record instead of becoming 0x43E.
TEST(CheckBitmapHeader, LongerFileLeavesTheRecordAlone)
{
    BitmapHeader header = valid_header();
    header.file_size = 0x2000;
    BitmapHeader before = header;
    MessageCatcher messages;
    EXPECT_EQ(check_bitmap_header(&header), 1);
    // Comparing bytes also covers members added later, but it relies on the record having no
    // padding whose content could differ.
    EXPECT_EQ(std::memcmp(&header, &before, sizeof header), 0);
}

// The fields get distinctive values, so that a swapped or misplaced one shows. A 3 x 2 picture at
// 24 bits has 9 pixel bytes a row, padded to 12, so the data length is 24 = 0x18 and the file
// length 54 + 24 = 78 = 0x4E; with 10 added the header says 0x58.
TEST(ReadBitmapHeader, ParsesEveryFieldAndReturnsTheCheck)
{
    std::vector<std::uint8_t> bytes = build_bmp(3, 2, 24, {}, test_pixels(3, 2, 24, 5));
    patch_le32(bytes, bmp_field::file_size, static_cast<std::uint32_t>(bytes.size() + 10));
    patch_le16(bytes, bmp_field::reserved1, 0x1234);
    patch_le16(bytes, bmp_field::reserved2, 0x5678);
    // This 0 brings the second warning, and it is why the record ends up with the corrected 24
    // rather than with what the file says.
    patch_le32(bytes, bmp_field::data_size, 0);
    patch_le32(bytes, bmp_field::x_resolution, 0xFFFFFFFF);
    patch_le32(bytes, bmp_field::y_resolution, 2835);
    patch_le32(bytes, bmp_field::colours_used, 0x01020304);
    patch_le32(bytes, bmp_field::colours_important, 0x05060708);
    StreamHandle stream = open_bytes(bytes);
    BitmapHeader header;
    MessageCatcher messages;
    EXPECT_EQ(read_bitmap_header(stream.get(), &header), 2);
    EXPECT_EQ(messages.take(),
              "warning: check_bitmap_header() - data length is 0 ... corrected: 0x18\n"
              "warning: check_bitmap_header() - file length 0x58 > 0x4E\n");
    // The stream is left right behind the 54 header bytes, where the palette or the rows begin, so
    // that reading can carry on from there.
    EXPECT_EQ(std::ftell(stream.get()), 54);
    EXPECT_EQ(header.file_size, bytes.size() + 10);
    EXPECT_EQ(header.reserved1, 0x1234);
    EXPECT_EQ(header.reserved2, 0x5678);
    EXPECT_EQ(header.data_offset, 54u);
    EXPECT_EQ(header.header_size, 40u);
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.height, 2);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bit_count, 24);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.data_size, 24u);
    EXPECT_EQ(header.x_resolution, -1);
    EXPECT_EQ(header.y_resolution, 2835);
    EXPECT_EQ(header.colours_used, 0x01020304u);
    EXPECT_EQ(header.colours_important, 0x05060708u);
}

// A header that is cut short or lacks the BM signature gives the same -1 as one that fails the
// check, but prints nothing.
TEST(ReadBitmapHeader, RefusesShortOrUnsignedHeadersSilently)
{
    std::vector<std::uint8_t> good = build_bmp(1, 1, 8, full_test_palette(8), {0});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Each copy has just one of the two letters changed, so comparing only the other letter would
    // let it pass.
    std::vector<std::uint8_t> wrong_signature = good;
    wrong_signature[1] = 'A';
    std::vector<std::uint8_t> lower_case = good;
    lower_case[0] = 'b';
    const Case cases[] = {
        {"empty", {}},
        {"53 bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 53)},
        {"BA", wrong_signature},
        {"bM", lower_case},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamHandle stream = open_bytes(c.bytes);
        BitmapHeader header{};
        MessageCatcher messages;
        EXPECT_EQ(read_bitmap_header(stream.get(), &header), -1);
        EXPECT_EQ(messages.take(), "");
    }
}

// The fields are stored in the record before they are checked, so a caller can still look at what
// was refused.
TEST(ReadBitmapHeader, KeepsTheRecordFilledWhenTheCheckFails)
{
    std::vector<std::uint8_t> bytes = build_bmp(2, 2, 4, full_test_palette(4), test_pixels(2, 2, 4, 1));
    patch_le32(bytes, bmp_field::compression, 2);
    StreamHandle stream = open_bytes(bytes);
    BitmapHeader header{};
    MessageCatcher messages;
    EXPECT_EQ(read_bitmap_header(stream.get(), &header), -1);
    EXPECT_EQ(messages.take(), compression_line);
    EXPECT_EQ(header.compression, 2u);
    EXPECT_EQ(header.bit_count, 4);
    EXPECT_EQ(header.data_offset, 118u);
    EXPECT_EQ(header.width, 2);
}

}  // namespace
