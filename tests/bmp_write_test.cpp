/*
 * Tests the writing side: storing integers low byte first, filling a header from width, height and
 * bit count, and producing the BMP file through a stream or laid out in memory. Most headers come
 * from init_bitmap_header() and go with a palette and top-first pixels to write_bitmap(), which
 * emits header, palette and padded rows, bottom row first. The bytes are compared with rows packed
 * by hand and with the fixture's encoder, and the layout in memory with the written file. Other
 * tests cover refused arguments, which print nothing, and a full device, where a line names the
 * step that could not write.
 */
#include "base/byte_order.h"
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

// Writes a whole file into a temporary stream and returns its bytes along
// with what was printed.
struct WriteResult {
    int status;
    std::string output;
    Bytes bytes;
};

// The stream starts out empty, so empty bytes in the result show that a refusal came before any
// writing.
WriteResult write_to_bytes(const BitmapHeader& header, const Palette* palette, const PixelBuffer* pixels)
{
    StreamHandle stream = open_scratch();
    MessageCatcher messages;
    int status = write_bitmap(stream.get(), &header, palette, pixels);
    std::string output = messages.take();
    return {status, output, stream_bytes(stream.get())};
}

// from + count must not go past the end, as the iterators are not checked; where a file could be
// too short, its size is ASSERTed first.
Bytes slice(const Bytes& bytes, std::size_t from, std::size_t count)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// A put returns the position after what it wrote and a get can store the position after what it
// read, so calls chain without offsets. The two zero bytes at the end of the block show that
// nothing is written past the sixth.
TEST(ByteOrder, StoresAndLoadsLeastSignificantByteFirst)
{
    std::uint8_t block[8] = {};
    std::uint8_t* after32 = put_le32(block, 0x12345678u);
    std::uint8_t* after16 = put_le16(after32, 0xABCDu);
    EXPECT_EQ(after32, block + 4);
    EXPECT_EQ(after16, block + 6);
    const Bytes expected = {0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB, 0x00, 0x00};
    EXPECT_EQ(Bytes(block, block + 8), expected);

    const std::uint8_t* next = nullptr;
    EXPECT_EQ(get_le32(block, &next), 0x12345678u);
    EXPECT_EQ(next, block + 4);
    // The same variable is the source and the place for the new position, which works because its
    // old value has already been passed.
    EXPECT_EQ(get_le16(next, &next), 0xABCDu);
    EXPECT_EQ(next, block + 6);

    // Bytes with the top bit set: sign extension while they are put together would spoil the
    // higher ones. A null second argument means that the new position is not wanted.
    const std::uint8_t high[4] = {0xFF, 0xFE, 0xFD, 0xFC};
    EXPECT_EQ(get_le32(high, nullptr), 0xFCFDFEFFu);
    EXPECT_EQ(get_le16(high, nullptr), 0xFEFFu);
}

struct InitCase {
    std::uint16_t bit_count;
    std::int32_t width;
    std::int32_t height;
    // 54 header bytes plus 4 for each palette entry: 2 entries at 1 bit give 62, 16 at 4 bits give
    // 118, 256 at 8 bits give 1078. From 16 bits up there is no palette.
    std::uint32_t data_offset;
    std::uint32_t data_size;
};

// data_size is worked out by hand from the padded row lengths.
const InitCase init_cases[] = {
    {1, 10, 3, 62, 4 * 3},
    {1, 33, 2, 62, 8 * 2},
    {4, 3, 2, 118, 4 * 2},
    {4, 9, 1, 118, 8},
    {8, 1, 1, 1078, 4},
    {8, 5, 2, 1078, 8 * 2},
    {16, 1, 5, 54, 4 * 5},
    {16, 3, 1, 54, 8},
    {24, 1, 2, 54, 4 * 2},
    {24, 5, 3, 54, 16 * 3},
    {32, 3, 2, 54, 12 * 2},
    {8, 0, 7, 1078, 0},
    {8, 65536, 65536, 1078, 0},  // 2^32 wraps to 0
};

TEST(InitBitmapHeader, FillsEveryFieldByBitCount)
{
    for (const InitCase& c : init_cases) {
        SCOPED_TRACE("bit count " + std::to_string(c.bit_count) + ", width " + std::to_string(c.width));
        BitmapHeader header;
        // Filled with 0x5A so that a field left unset shows; zeroed memory would hide a missing 0.
        std::memset(&header, 0x5A, sizeof header);
        ASSERT_EQ(init_bitmap_header(&header, c.width, c.height, c.bit_count), 0);
        EXPECT_EQ(header.data_offset, c.data_offset);
        EXPECT_EQ(header.data_size, c.data_size);
        // For 65536 x 65536 this is just 1078, because the data length has wrapped. The call still
        // returns 0, so its result says nothing about whether the picture is of a usable size.
        EXPECT_EQ(header.file_size, c.data_offset + c.data_size);
        EXPECT_EQ(header.reserved1, 0);
        EXPECT_EQ(header.reserved2, 0);
        EXPECT_EQ(header.header_size, 40u);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        EXPECT_EQ(header.planes, 1);
        EXPECT_EQ(header.bit_count, c.bit_count);
        EXPECT_EQ(header.compression, 0u);
        EXPECT_EQ(header.x_resolution, 0);
        EXPECT_EQ(header.y_resolution, 0);
        EXPECT_EQ(header.colours_used, 0u);
        EXPECT_EQ(header.colours_important, 0u);
    }
}

// The call returns -1 but has filled the plain fields by then. Only data_offset, data_size and
// file_size, which depend on the bit count, are left as they were.
TEST(InitBitmapHeader, UnsupportedBitCountKeepsTheSizesAndWritesNothing)
{
    for (std::uint16_t bit_count : {0, 2, 15, 64}) {
        SCOPED_TRACE(bit_count);
        BitmapHeader header;
        std::memset(&header, 0, sizeof header);
        // Marks that must survive the call, while the wrong header_size and planes below must be
        // replaced.
        header.data_offset = 111;
        header.data_size = 222;
        header.file_size = 333;
        header.header_size = 7;
        header.planes = 9;
        EXPECT_EQ(init_bitmap_header(&header, 4, 3, bit_count), -1);
        EXPECT_EQ(header.data_offset, 111u);
        EXPECT_EQ(header.data_size, 222u);
        EXPECT_EQ(header.file_size, 333u);
        EXPECT_EQ(header.header_size, 40u);
        EXPECT_EQ(header.planes, 1);
        EXPECT_EQ(header.bit_count, bit_count);
        EXPECT_EQ(header.width, 4);

        const std::uint8_t pixels[12] = {};
        // write_bitmap() tests the bit count itself, so a caller that overlooks the -1 above still
        // gets no file.
        WriteResult result = write_to_bytes(header, nullptr, pixels);
        EXPECT_EQ(result.status, -1);
        EXPECT_EQ(result.output, "");
        EXPECT_TRUE(result.bytes.empty());
    }
}

// The refusal has to come before the header goes out, or the stream would be left with the start
// of a file. It is silent, as for an unsupported bit count.
TEST(WriteBitmap, NegativeSizeIsRefusedBeforeWriting)
{
    for (auto [width, height] : {std::pair{-1, 2}, std::pair{2, -1}}) {
        BitmapHeader header;
        init_bitmap_header(&header, width, height, 8);
        const std::uint8_t pixels[4] = {};
        WriteResult result = write_to_bytes(header, nullptr, pixels);
        EXPECT_EQ(result.status, -1);
        EXPECT_EQ(result.output, "");
        EXPECT_TRUE(result.bytes.empty());
    }
}

// The file consists of 54 header bytes, 1024 of palette and one row whose single pixel byte is
// padded to 4, together 1082.
TEST(WriteBitmap, OnePixelEightBitFileByteForByte)
{
    BitmapHeader header;
    ASSERT_EQ(init_bitmap_header(&header, 1, 1, 8), 0);
    Bytes palette = full_test_palette(8);
    const std::uint8_t pixel = 0xC3;
    WriteResult result = write_to_bytes(header, palette.data(), &pixel);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    ASSERT_EQ(result.bytes.size(), 1082u);

    // Numbers are stored low byte first: 1082 = 0x43A becomes 3A 04 00 00. The last 16 bytes are
    // the two resolutions and the two colour counts.
    const Bytes expected_header = {
        'B',  'M',                 // signature
        0x3A, 0x04, 0x00, 0x00,    // file_size 1082
        0x00, 0x00, 0x00, 0x00,    // reserved
        0x36, 0x04, 0x00, 0x00,    // data_offset 1078
        0x28, 0x00, 0x00, 0x00,    // header_size 40
        0x01, 0x00, 0x00, 0x00,    // width
        0x01, 0x00, 0x00, 0x00,    // height
        0x01, 0x00, 0x08, 0x00,    // planes, bit_count
        0x00, 0x00, 0x00, 0x00,    // compression
        0x04, 0x00, 0x00, 0x00,    // data_size 4
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    EXPECT_EQ(slice(result.bytes, 0, 54), expected_header);
    EXPECT_EQ(slice(result.bytes, 54, 1024), palette);
    EXPECT_EQ(slice(result.bytes, 1078, 4), (Bytes{0xC3, 0x00, 0x00, 0x00}));
}

// write_bitmap_header() neither checks nor corrects what it is given, so even a record that
// describes no possible picture goes out field by field.
TEST(WriteBitmapHeader, WritesEveryFieldUnchanged)
{
    // The values differ from field to field and byte to byte, so a swap or a wrong byte order
    // shows. The list follows the order of the members and must change with it.
    BitmapHeader header = {0x11223344u, 0x5566, 0x7788, 0x99AABBCCu, 0xDDEEFF01u,
                           -2,          -3,     0x0203, 0x0405,      0x06070809u,
                           0x0A0B0C0Du, -4,     -5,     0x0E0F1011u, 0x12131415u};
    StreamHandle stream = open_scratch();
    ASSERT_EQ(write_bitmap_header(stream.get(), &header), 0);
    const Bytes bytes = stream_bytes(stream.get());
    ASSERT_EQ(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(peek_le32(bytes, bmp_field::file_size), 0x11223344u);
    EXPECT_EQ(peek_le16(bytes, bmp_field::reserved1), 0x5566);
    EXPECT_EQ(peek_le16(bytes, bmp_field::reserved2), 0x7788);
    EXPECT_EQ(peek_le32(bytes, bmp_field::data_offset), 0x99AABBCCu);
    EXPECT_EQ(peek_le32(bytes, bmp_field::header_size), 0xDDEEFF01u);
    // Negative values go out in two's complement: -2 becomes 0xFFFFFFFE.
    EXPECT_EQ(peek_le32(bytes, bmp_field::width), 0xFFFFFFFEu);
    EXPECT_EQ(peek_le32(bytes, bmp_field::height), 0xFFFFFFFDu);
    EXPECT_EQ(peek_le16(bytes, bmp_field::planes), 0x0203);
    EXPECT_EQ(peek_le16(bytes, bmp_field::bit_count), 0x0405);
    EXPECT_EQ(peek_le32(bytes, bmp_field::compression), 0x06070809u);
    EXPECT_EQ(peek_le32(bytes, bmp_field::data_size), 0x0A0B0C0Du);
    EXPECT_EQ(peek_le32(bytes, bmp_field::x_resolution), 0xFFFFFFFCu);
    EXPECT_EQ(peek_le32(bytes, bmp_field::y_resolution), 0xFFFFFFFBu);
    EXPECT_EQ(peek_le32(bytes, bmp_field::colours_used), 0x0E0F1011u);
    EXPECT_EQ(peek_le32(bytes, bmp_field::colours_important), 0x12131415u);
}

// The count is in entries of 4 bytes, so 3 entries write 12 bytes, with nothing added to reach the
// size that a bit count would call for. A refused count writes nothing.
TEST(WritePalette, CountOutsideZeroTo256IsRefused)
{
    Bytes palette = full_test_palette(8);
    for (int count : {-1, 257}) {
        StreamHandle stream = open_scratch();
        EXPECT_EQ(write_palette(stream.get(), palette.data(), count), -1);
        EXPECT_TRUE(stream_bytes(stream.get()).empty());
    }
    StreamHandle stream = open_scratch();
    EXPECT_EQ(write_palette(stream.get(), palette.data(), 3), 0);
    EXPECT_EQ(stream_bytes(stream.get()), slice(palette, 0, 12));
}

struct RowCase {
    const char* name;
    std::uint16_t bit_count;
    std::int32_t width;
    std::int32_t height;
    Bytes pixels;      // PixelBuffer, top row first
    Bytes file_rows;   // what follows the palette, bottom row first
};

// Expected rows are packed by hand from the pixel values.
const RowCase row_cases[] = {
    {"1 bit, width 10: non-zero bytes count as 1, last two pixels in bits 7 and 6",
     1, 10, 2,
     {1, 0, 5, 0xFF, 0, 0, 0, 2,   1, 0x80,
      0, 0, 0, 0,    0, 0, 0, 0,   0, 1},
     {0x00, 0x40, 0x00, 0x00,
      0xB1, 0xC0, 0x00, 0x00}},
    {"1 bit, width 8: one full byte", 1, 8, 1, {0, 1, 1, 1, 1, 1, 1, 0}, {0x7E, 0, 0, 0}},
    {"4 bits, width 3: only low nibbles count",
     4, 3, 2,
     {0x1A, 0x2B, 0x3C,
      0x05, 0xF0, 0x0F},
     {0x50, 0xF0, 0x00, 0x00,
      0xAB, 0xC0, 0x00, 0x00}},
    {"8 bits, width 5", 8, 5, 2,
     {1, 2, 3, 4, 5,
      6, 7, 8, 9, 10},
     {6, 7, 8, 9, 10, 0, 0, 0,
      1, 2, 3, 4, 5, 0, 0, 0}},
    {"16 bits, width 1: 2 pixel bytes, 2 zero bytes", 16, 1, 1, {0x34, 0x12}, {0x34, 0x12, 0, 0}},
    {"24 bits, width 1: 3 pixel bytes, 1 zero byte", 24, 1, 1, {1, 2, 3}, {1, 2, 3, 0}},
    {"24 bits, width 4: no padding", 24, 4, 1,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"32 bits, width 1: 4 pixel bytes, no zero bytes", 32, 1, 2,
     {1, 2, 3, 4,
      5, 6, 7, 8},
     {5, 6, 7, 8,
      1, 2, 3, 4}},
};

// In the first entry the top row 1, 0, 5, 0xFF, 0, 0, 0, 2 packs to 1011 0001 = 0xB1, and 1, 0x80
// to 0xC0 with the six unused bits left 0. In the bottom row only the tenth pixel is set, which is
// bit 6 of the second byte, 0x40. Two zero bytes then bring each row from 2 to 4.
TEST(WriteBitmap, PacksAndPadsRowsBottomRowFirst)
{
    for (const RowCase& c : row_cases) {
        SCOPED_TRACE(c.name);
        BitmapHeader header;
        ASSERT_EQ(init_bitmap_header(&header, c.width, c.height, c.bit_count), 0);
        Bytes palette = full_test_palette(c.bit_count);
        WriteResult result = write_to_bytes(header, palette.empty() ? nullptr : palette.data(),
                                            c.pixels.data());
        ASSERT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "");
        // The file must be as long as its own header says, which also keeps the slices below
        // inside it.
        ASSERT_EQ(result.bytes.size(), header.file_size);
        EXPECT_EQ(peek_le32(result.bytes, bmp_field::data_offset), header.data_offset);
        // From 16 bits up the palette is empty, and two empty vectors are compared.
        EXPECT_EQ(slice(result.bytes, 54, palette.size()), palette);
        EXPECT_EQ(slice(result.bytes, header.data_offset, header.data_size), c.file_rows);
    }
}

// Leaving out the palette does not shorten the file: zero entries take its place, because
// data_offset counts on them.
TEST(WriteBitmap, WithoutPaletteWritesZeroEntries)
{
    for (std::uint16_t bit_count : {1, 4, 8}) {
        SCOPED_TRACE(bit_count);
        BitmapHeader header;
        ASSERT_EQ(init_bitmap_header(&header, 2, 1, bit_count), 0);
        const std::uint8_t pixels[2] = {1, 0};
        WriteResult result = write_to_bytes(header, nullptr, pixels);
        ASSERT_EQ(result.status, 0);
        ASSERT_EQ(result.bytes.size(), header.file_size);
        // 2^bit_count entries of 4 bytes: 8, 64 and 1024.
        std::size_t palette_bytes = 4u << bit_count;
        EXPECT_EQ(header.data_offset, 54 + palette_bytes);
        EXPECT_EQ(slice(result.bytes, 54, palette_bytes), Bytes(palette_bytes, 0));
    }
}

// A palette passed at 24 bits must not reach the file, or the pixels would no longer start at
// offset 54. Three pixel bytes and one zero byte make 54 + 4 = 58.
TEST(WriteBitmap, WideColourIgnoresThePalette)
{
    BitmapHeader header;
    ASSERT_EQ(init_bitmap_header(&header, 1, 1, 24), 0);
    Bytes palette = full_test_palette(8);
    const std::uint8_t pixel[3] = {9, 8, 7};
    WriteResult result = write_to_bytes(header, palette.data(), pixel);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.bytes.size(), 58u);
    EXPECT_EQ(slice(result.bytes, 54, 4), (Bytes{9, 8, 7, 0}));
}

// Compares whole files, header included, at widths that the hand-packed rows leave out. It is only
// worth something as long as build_bmp() does its own packing and does not call write_bitmap().
TEST(WriteBitmap, MatchesAnIndependentEncoderAtEveryBitCount)
{
    for (int bit_count : {1, 4, 8, 16, 24, 32}) {
        for (std::int32_t width : {1, 2, 3, 5, 7, 9, 13, 17}) {
            SCOPED_TRACE("bit count " + std::to_string(bit_count) + ", width " + std::to_string(width));
            const std::int32_t height = 3;
            Bytes pixels = test_pixels(width, height, bit_count, static_cast<std::uint32_t>(width));
            Bytes palette = full_test_palette(bit_count);
            BitmapHeader header;
            ASSERT_EQ(init_bitmap_header(&header, width, height, static_cast<std::uint16_t>(bit_count)), 0);
            WriteResult result = write_to_bytes(header, palette.empty() ? nullptr : palette.data(),
                                                pixels.data());
            ASSERT_EQ(result.status, 0);
            EXPECT_EQ(result.bytes, build_bmp(width, height, bit_count, palette, pixels));
        }
    }
}

// The file laid out in memory is the file write_bitmap writes, with and
// without a palette and at widths that need every amount of padding.
TEST(LayOutBitmap, MatchesTheWrittenFileAtEveryBitCount)
{
    for (int bit_count : {1, 4, 8, 16, 24, 32}) {
        for (std::int32_t width : {0, 1, 2, 3, 5, 7, 9, 13, 17}) {
            for (bool with_palette : {true, false}) {
                SCOPED_TRACE("bit count " + std::to_string(bit_count) + ", width " +
                             std::to_string(width) + (with_palette ? "" : ", no palette"));
                const std::int32_t height = 3;
                Bytes pixels = test_pixels(width, height, bit_count, static_cast<std::uint32_t>(width));
                // At width 0 the picture has no pixels; the extra byte keeps the vector from being
                // empty, so data() still points at something. It is not part of the picture and
                // must not turn up in the file.
                pixels.push_back(0);
                Bytes palette = full_test_palette(bit_count);
                // Null both when no palette is asked for and from 16 bits up, where there is none
                // to give.
                const Palette* given = with_palette && !palette.empty() ? palette.data() : nullptr;
                BitmapHeader header;
                ASSERT_EQ(init_bitmap_header(&header, width, height, static_cast<std::uint16_t>(bit_count)), 0);
                WriteResult written = write_to_bytes(header, given, pixels.data());
                ASSERT_EQ(written.status, 0);

                std::size_t size = 0;
                // lay_out_bitmap() gets a bare pointer without a length, so the caller has to ask
                // for the size first and provide that many bytes.
                ASSERT_TRUE(bitmap_file_bytes(&size, &header));
                ASSERT_EQ(size, written.bytes.size());
                // Poisoned, so that a byte left unwritten shows.
                Bytes laid(size, 0xA5);
                lay_out_bitmap(laid.data(), &header, given, pixels.data());
                EXPECT_EQ(laid, written.bytes);
            }
        }
    }
}

// The size query is where a bad header is turned away. The call to lay_out_bitmap() gives no
// result to test, so it should follow only after bitmap_file_bytes() has returned true.
TEST(LayOutBitmap, RefusesWhatWriteBitmapRefuses)
{
    BitmapHeader header;
    ASSERT_EQ(init_bitmap_header(&header, 4, 4, 8), 0);
    std::size_t size = 0;
    BitmapHeader negative = header;
    negative.width = -1;
    EXPECT_FALSE(bitmap_file_bytes(&size, &negative));
    BitmapHeader unsupported = header;
    unsupported.bit_count = 12;
    EXPECT_FALSE(bitmap_file_bytes(&size, &unsupported));
}

struct FullDeviceCase {
    const char* name;
    std::uint16_t bit_count;
    std::int32_t width;
    std::int32_t height;
    // When false, a null palette is passed: zero entries are written up to 8 bits and nothing
    // above.
    bool with_palette;
    std::size_t buffer_size;   // 0: unbuffered
    const char* message;
};

// The buffer sizes put the failure in a chosen step: a buffer larger than
// header and palette lets those two through and makes a row write fail.
// Buffers stay at 128 bytes or more, below which the stream writes large
// blocks straight through.
const FullDeviceCase full_device_cases[] = {
    {"header, unbuffered", 8, 4, 4, true, 0, "error: write_bitmap() - can't write bitmap header\n"},
    {"palette", 8, 4, 4, true, 128, "error: write_bitmap() - can't write palette\n"},
    {"zero palette", 8, 4, 4, false, 128, "error: write_bitmap() - can't write palette\n"},
    {"8-bit rows", 8, 40, 40, true, 1100, "error: write_bitmap() - can't write bitmap data\n"},
    {"1-bit packed bytes", 1, 40, 40, true, 128, "error: write_bitmap() - can't write bitmap data\n"},
    {"4-bit packed bytes", 4, 40, 40, false, 128, "error: write_bitmap() - can't write bitmap data\n"},
    {"16-bit rows", 16, 40, 40, false, 128, "error: write_bitmap() - can't write bitmap data\n"},
    // 54 + 19 rows of 4 bytes + 3 pixel bytes fill 133 bytes: the next zero byte fails.
    {"24-bit zero byte", 24, 1, 40, false, 133, "error: write_bitmap() - can't write bitmap data\n"},
    {"32-bit rows", 32, 40, 40, false, 128, "error: write_bitmap() - can't write bitmap data\n"},
};

// With a buffer of 128 bytes the 54 of the header are held back and the 1024 of an 8-bit palette
// force the first real write. With 1100 bytes, header and palette take 1078 and the first row of
// 40 no longer fits, so the message is about the data.
TEST(WriteBitmap, FullDeviceFailsAtTheStepThatCannotWrite)
{
    for (const FullDeviceCase& c : full_device_cases) {
        SCOPED_TRACE(c.name);
        // On Linux this device opens normally, and a write that reaches it fails for lack of
        // space. The failure therefore shows only when the stream passes its buffer on.
        std::FILE* stream = std::fopen("/dev/full", "wb");
        ASSERT_NE(stream, nullptr);
        // The stream uses this memory until fclose(), so it has to outlive that call.
        std::vector<char> buffer(c.buffer_size);
        // setvbuf() must come before any other operation on the opened stream. Without buffering,
        // the header write itself reaches the device and fails.
        ASSERT_EQ(std::setvbuf(stream, c.buffer_size ? buffer.data() : nullptr,
                               c.buffer_size ? _IOFBF : _IONBF, c.buffer_size),
                  0);
        BitmapHeader header;
        ASSERT_EQ(init_bitmap_header(&header, c.width, c.height, c.bit_count), 0);
        Bytes pixels = test_pixels(c.width, c.height, c.bit_count, 1);
        Bytes palette = full_test_palette(c.bit_count);

        MessageCatcher messages;
        int status = write_bitmap(stream, &header, c.with_palette ? palette.data() : nullptr, pixels.data());
        std::string output = messages.take();
        // The result is not looked at, since bytes still in the buffer cannot be written to this
        // device either.
        std::fclose(stream);
        EXPECT_EQ(status, -1);
        EXPECT_EQ(output, c.message);
    }
}

// With the stream's own buffer a small picture fits entirely and the full
// device shows only when the caller closes; a large one fails during the rows.
TEST(WriteBitmap, FullDeviceWithNormalBuffering)
{
    BitmapHeader header;
    const std::uint8_t pixel = 7;
    ASSERT_EQ(init_bitmap_header(&header, 1, 1, 8), 0);
    std::FILE* stream = std::fopen("/dev/full", "wb");
    ASSERT_NE(stream, nullptr);
    MessageCatcher small_messages;
    // A 0 only means that the stream took the bytes. A caller has to look at the result of
    // fclose() as well to know that the file was really written.
    EXPECT_EQ(write_bitmap(stream, &header, nullptr, &pixel), 0);
    EXPECT_NE(std::fclose(stream), 0);
    EXPECT_EQ(small_messages.take(), "");

    // 300 rows of 300 bytes make 90000, more than a usual stream buffer holds, while the 1078
    // bytes of header and palette still fit. That is why the message names the data.
    const std::int32_t side = 300;
    ASSERT_EQ(init_bitmap_header(&header, side, side, 8), 0);
    Bytes pixels = test_pixels(side, side, 8, 2);
    stream = std::fopen("/dev/full", "wb");
    ASSERT_NE(stream, nullptr);
    MessageCatcher large_messages;
    EXPECT_EQ(write_bitmap(stream, &header, nullptr, pixels.data()), -1);
    EXPECT_EQ(large_messages.take(), "error: write_bitmap() - can't write bitmap data\n");
    std::fclose(stream);
}

}  // namespace
