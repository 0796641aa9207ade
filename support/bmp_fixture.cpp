/*
 * Builds BMP files as byte vectors and moves such bytes into and out of temporary streams.
 * build_bmp sizes the whole file, then put_header, the palette copy and pack_row each overwrite
 * their part of it. The patch functions change single fields afterwards, which is how a good file
 * is made into a broken one, and open_bytes turns the result into a stream to read. For written
 * files the path runs the other way: open_scratch, then stream_bytes and the peek functions.
 */
#include "support/bmp_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "bitmap/bitmap.h"

namespace {

// A 14-byte file header and the 40-byte info header whose size put_header stores.
constexpr std::size_t header_bytes = 54;

void put_header(std::vector<std::uint8_t>& bytes, std::int32_t width, std::int32_t height,
                int bit_count, std::uint64_t palette_bytes, std::uint64_t data_bytes)
{
    // Sums are made in 64 bits and cut to 32 only when stored. The fields not set below stay 0
    // from the fill, which for compression means plain rows. The vector must already hold at least
    // 54 bytes.
    std::uint64_t offset = header_bytes + palette_bytes;
    std::fill(bytes.begin(), bytes.begin() + header_bytes, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    patch_le32(bytes, bmp_field::file_size, static_cast<std::uint32_t>(offset + data_bytes));
    patch_le32(bytes, bmp_field::data_offset, static_cast<std::uint32_t>(offset));
    patch_le32(bytes, bmp_field::header_size, 40);
    patch_le32(bytes, bmp_field::width, static_cast<std::uint32_t>(width));
    patch_le32(bytes, bmp_field::height, static_cast<std::uint32_t>(height));
    patch_le16(bytes, bmp_field::planes, 1);
    patch_le16(bytes, bmp_field::bit_count, static_cast<std::uint16_t>(bit_count));
    patch_le32(bytes, bmp_field::data_size, static_cast<std::uint32_t>(data_bytes));
}

// The row already holds the filler, which stays in the bits no pixel covers.
void pack_row(const std::uint8_t* pixels, std::int32_t width, int bit_count, std::uint8_t* row)
{
    if (bit_count == 1) {
        // The leftmost pixel is the highest bit: x = 10 goes to byte 1 under the mask 0x80 >> 2 =
        // 0x20. Changing one bit at a time keeps the filler in the bits past the last pixel.
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
            row[x / 8] = static_cast<std::uint8_t>(pixels[x] != 0 ? row[x / 8] | mask : row[x / 8] & ~mask);
        }
    } else if (bit_count == 4) {
        // Even pixels take the high nibble. With width 3 and filler 0xFF, a last pixel of 5 leaves
        // the byte 0x5F.
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint8_t& byte = row[x / 2];
            if (x % 2 == 0)
                byte = static_cast<std::uint8_t>((pixels[x] & 0x0F) << 4 | (byte & 0x0F));
            else
                byte = static_cast<std::uint8_t>((byte & 0xF0) | (pixels[x] & 0x0F));
        }
    } else {
        std::size_t count = static_cast<std::size_t>(width) * bmp_pixel_bytes(bit_count);
        for (std::size_t i = 0; i < count; ++i)
            row[i] = pixels[i];
    }
}

}  // namespace

std::int64_t bmp_row_bytes(std::int64_t width, int bit_count)
{
    // Rounds the bits up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, so (72 + 31) / 32
    // * 4 = 12 bytes, three of them padding.
    return (width * bit_count + 31) / 32 * 4;
}

int bmp_palette_entries(int bit_count) { return bit_count <= 8 ? 1 << bit_count : 0; }

// Packed pixels of 1 and 4 bits still take a whole byte each in memory, so this differs from their
// size in the file.
int bmp_pixel_bytes(int bit_count) { return bit_count <= 8 ? 1 : bit_count / 8; }

std::vector<std::uint8_t> build_bmp(std::int32_t width, std::int32_t height, int bit_count,
                                    const std::vector<std::uint8_t>& palette,
                                    const std::vector<std::uint8_t>& pixels, std::uint8_t filler)
{
    // Tested before the casts to std::size_t, which would turn a negative size into a huge one.
    if (width < 0 || height < 0)
        throw std::invalid_argument("build_bmp: negative size (patch the header instead)");
    std::size_t row_bytes = static_cast<std::size_t>(bmp_row_bytes(width, bit_count));
    std::size_t pixel_row = static_cast<std::size_t>(width) * bmp_pixel_bytes(bit_count);
    // pack_row reads through a bare pointer, so this check is what keeps it inside pixels.
    if (pixels.size() != pixel_row * height)
        throw std::invalid_argument("build_bmp: pixel buffer does not match the size");

    std::size_t offset = header_bytes + palette.size();
    // The filler goes everywhere first; what the header, palette and pixels do not overwrite, such
    // as row padding, keeps it.
    std::vector<std::uint8_t> bytes(offset + row_bytes * height, filler);
    put_header(bytes, width, height, bit_count, palette.size(), row_bytes * height);
    for (std::size_t i = header_bytes; i < offset; ++i)
        bytes[i] = palette[i - header_bytes];
    for (std::int32_t r = 0; r < height; ++r) {
        // The file holds the bottom row first: with height 3, row 0 of pixels goes to file row 2.
        std::size_t file_row = offset + static_cast<std::size_t>(height - 1 - r) * row_bytes;
        pack_row(pixels.data() + r * pixel_row, width, bit_count, bytes.data() + file_row);
    }
    return bytes;
}

std::vector<std::uint8_t> build_bmp_header(std::int32_t width, std::int32_t height, int bit_count)
{
    std::vector<std::uint8_t> bytes(header_bytes, 0);
    std::uint64_t data_bytes = static_cast<std::uint64_t>(bmp_row_bytes(width, bit_count)) *
                               static_cast<std::uint64_t>(height);
    // The offset counts a palette that is not in the returned bytes: at 8 bits it is 54 + 4 * 256
    // = 1078. A size of 40000 x 40000 at 24 bits has 4800000000 data bytes, stored as 505032704.
    put_header(bytes, width, height, bit_count, 4u * bmp_palette_entries(bit_count), data_bytes);
    return bytes;
}

std::vector<std::uint8_t> full_test_palette(int bit_count)
{
    int entries = bmp_palette_entries(bit_count);
    std::vector<std::uint8_t> palette(4 * static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        // The first byte is the index itself, which makes the entries distinct. The third wraps at
        // 256: entry 7 gives 7 * 37 + 11 = 270, stored as 14.
        palette[4 * i] = static_cast<std::uint8_t>(i);
        palette[4 * i + 1] = static_cast<std::uint8_t>(255 - i);
        palette[4 * i + 2] = static_cast<std::uint8_t>(i * 37 + 11);
        palette[4 * i + 3] = static_cast<std::uint8_t>(i ^ 0xA5);
    }
    return palette;
}

std::vector<std::uint8_t> test_pixels(std::int32_t width, std::int32_t height, int bit_count,
                                      std::uint32_t seed)
{
    std::size_t count = static_cast<std::size_t>(width) * height * bmp_pixel_bytes(bit_count);
    std::uint32_t mask = bit_count <= 8 ? (1u << bit_count) - 1 : 0xFF;
    std::vector<std::uint8_t> pixels(count);
    std::uint32_t state = seed * 2654435761u + 12345u;
    for (std::size_t i = 0; i < count; ++i) {
        // The same arguments give the same pixels, as unsigned arithmetic wraps in a defined way.
        // Bits from 16 up are used because the lowest bit of such a sequence merely alternates,
        // which would turn a 1-bit picture into regular stripes.
        state = state * 1103515245u + 12345u;
        pixels[i] = static_cast<std::uint8_t>((state >> 16) & mask);
    }
    return pixels;
}

namespace {

// A field that does not lie wholly inside the bytes is a broken fixture.
void check_field(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t size)
{
    // The offset is tested first so that the subtraction can't wrap. In 54 bytes a 4-byte field
    // fits at 50 but not at 52, where two bytes are left.
    if (offset > bytes.size() || size > bytes.size() - offset)
        throw std::out_of_range("field past the end of the bytes");
}

}  // namespace

void patch_le32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    check_field(bytes, offset, 4);
    put_le32(bytes.data() + offset, value);
}

void patch_le16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value)
{
    check_field(bytes, offset, 2);
    put_le16(bytes.data() + offset, value);
}

std::uint32_t peek_le32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    check_field(bytes, offset, 4);
    return get_le32(bytes.data() + offset);
}

std::uint16_t peek_le16(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    check_field(bytes, offset, 2);
    return get_le16(bytes.data() + offset);
}

StreamHandle open_bytes(const std::vector<std::uint8_t>& bytes)
{
    StreamHandle stream = open_scratch();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size())
        throw std::runtime_error("open_bytes: can't fill the temporary file");
    // Besides going back to the start, this is the repositioning that C requires between writing a
    // stream and reading it.
    std::rewind(stream.get());
    return stream;
}

StreamHandle open_scratch()
{
    // The file is opened for both writing and reading and goes away when the handle closes it.
    StreamHandle stream(std::tmpfile());
    if (!stream)
        throw std::runtime_error("open_scratch: can't make a temporary file");
    return stream;
}

std::vector<std::uint8_t> stream_bytes(std::FILE* stream)
{
    // Pushes out what is still buffered from writing before the stream is read back.
    std::fflush(stream);
    std::rewind(stream);
    std::vector<std::uint8_t> bytes;
    // An int, not a byte, so that a data byte of 0xFF is not taken for EOF.
    int c;
    while ((c = std::fgetc(stream)) != EOF)
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}
