/*
 * Turns a header, a palette and a pixel buffer into the bytes of a BMP file, either row by row
 * into a stream or into one block of memory. Both routes share the header encoder and the bit
 * packers, so their bytes agree. Buffer rows run from the top down and file rows from the bottom
 * up, so both walk the buffer from its last row. The stream route tests the header itself; the
 * memory route relies on bitmap_file_bytes having accepted it and on a block of at least that
 * size.
 */
#include "base/buffer.h"
#include "base/byte_order.h"
#include "base/message.h"
#include "bitmap/bitmap.h"
#include "bitmap/bmp_layout.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint8_t signature[2] = {'B', 'M'};

// fputc returns the byte as an unsigned char widened to int, so a written 0xFF gives 255 and is
// not mistaken for EOF.
bool put_byte(std::FILE* stream, std::uint8_t value) { return std::fputc(value, stream) != EOF; }

// Bit 7 holds the leftmost pixel; a partial group takes the high bits.
std::uint8_t packed_1bit(const PixelBuffer* row, std::int32_t x, std::int32_t width)
{
    std::uint8_t packed = 0;
    // The second bound keeps the last group inside the row: with width 10 and x = 8 only pixels 8
    // and 9 are read, and two set pixels give 0x80 | 0x40 = 0xC0. Any nonzero index counts as 1.
    for (std::int32_t bit = 0; bit < 8 && x + bit < width; ++bit) {
        if (row[x + bit] != 0)
            packed |= static_cast<std::uint8_t>(0x80 >> bit);
    }
    return packed;
}

// The left pixel of a pair takes the high nibble; only low nibbles count.
std::uint8_t packed_4bit(const PixelBuffer* row, std::int32_t x, std::int32_t width)
{
    // Indexes 3 and 5 give 0x35. The last pixel of an odd width leaves the low nibble 0.
    std::uint8_t packed = static_cast<std::uint8_t>((row[x] & 0x0F) << 4);
    if (x + 1 < width)
        packed |= row[x + 1] & 0x0F;
    return packed;
}

// Puts out width / 8 bytes rounded up, 2 for a width of 10. This has to equal
// bitmap_packed_row_bytes, from which write_row derives the padding.
bool write_packed_1bit(std::FILE* stream, const PixelBuffer* row, std::int32_t width)
{
    for (std::int32_t x = 0; x < width; x += 8) {
        if (!put_byte(stream, packed_1bit(row, x, width)))
            return false;
    }
    return true;
}

// Puts out width / 2 bytes rounded up, 3 for a width of 5, again the length write_row counts on.
bool write_packed_4bit(std::FILE* stream, const PixelBuffer* row, std::int32_t width)
{
    for (std::int32_t x = 0; x < width; x += 2) {
        if (!put_byte(stream, packed_4bit(row, x, width)))
            return false;
    }
    return true;
}

// One padded file row laid into memory, as write_row writes it: the zero
// bytes bring it to a multiple of 4.
void lay_out_row(std::uint8_t* out, const PixelBuffer* row, std::int32_t width, int bit_count)
{
    // Ends as the unpadded length of the row, which decides where the zero bytes start and how
    // many there are.
    std::size_t packed = 0;
    if (bit_count == 1) {
        for (std::int32_t x = 0; x < width; x += 8)
            out[packed++] = packed_1bit(row, x, width);
    } else if (bit_count == 4) {
        for (std::int32_t x = 0; x < width; x += 2)
            out[packed++] = packed_4bit(row, x, width);
    } else {
        packed = static_cast<std::size_t>(width) * static_cast<std::size_t>(bit_count / 8);
        std::memcpy(out, row, packed);
    }
    // The outer remainder matters for rows already at a multiple of 4: 8 packed bytes give 4 - 0 =
    // 4, then 0. Without it such a row would get 4 bytes too many and the last one would run past
    // the block. 5 packed bytes get 3.
    std::memset(out + packed, 0, (4 - packed % 4) % 4);
}

bool write_row(std::FILE* stream, const PixelBuffer* row, std::int32_t width, int bit_count)
{
    bool written;
    if (bit_count == 1) {
        written = write_packed_1bit(stream, row, width);
    } else if (bit_count == 4) {
        written = write_packed_4bit(stream, row, width);
    } else {
        std::size_t bytes = static_cast<std::size_t>(bitmap_packed_row_bytes(width, bit_count));
        written = std::fwrite(row, 1, bytes, stream) == bytes;
    }
    if (!written)
        return false;

    // 32-bit rows are always a multiple of 4 bytes, so padding never applies.
    std::int64_t padding = bitmap_padded_row_bytes(width, bit_count) -
                           bitmap_packed_row_bytes(width, bit_count);
    // A width of 5 at 24 bits has 15 pixel bytes in a row of 16, so one zero follows.
    for (std::int64_t i = 0; i < padding; ++i) {
        if (!put_byte(stream, 0))
            return false;
    }
    return true;
}

// With no palette given, the entries are zero, written one entry at a time.
int write_zero_palette(std::FILE* stream, int count)
{
    constexpr std::uint8_t zero_entry[4] = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        if (std::fwrite(zero_entry, 1, sizeof zero_entry, stream) != sizeof zero_entry)
            return -1;
    }
    return 0;
}

}  // namespace

// Encodes field by field because the struct holds no signature and keeps its numbers in the
// machine's byte order. The order of the calls is the file layout: 2 signature bytes, 12 for the
// rest of the file header and 40 for the info header fill the 54 bytes of block.
void put_bitmap_header(std::uint8_t* block, const BitmapHeader* header)
{
    block[0] = signature[0];
    block[1] = signature[1];
    std::uint8_t* cursor = block + 2;
    cursor = put_le32(cursor, header->file_size);
    cursor = put_le16(cursor, header->reserved1);
    cursor = put_le16(cursor, header->reserved2);
    cursor = put_le32(cursor, header->data_offset);
    cursor = put_le32(cursor, header->header_size);
    cursor = put_le32(cursor, static_cast<std::uint32_t>(header->width));
    cursor = put_le32(cursor, static_cast<std::uint32_t>(header->height));
    cursor = put_le16(cursor, header->planes);
    cursor = put_le16(cursor, header->bit_count);
    cursor = put_le32(cursor, header->compression);
    cursor = put_le32(cursor, header->data_size);
    cursor = put_le32(cursor, static_cast<std::uint32_t>(header->x_resolution));
    cursor = put_le32(cursor, static_cast<std::uint32_t>(header->y_resolution));
    cursor = put_le32(cursor, header->colours_used);
    put_le32(cursor, header->colours_important);
}

int write_bitmap_header(std::FILE* stream, const BitmapHeader* header)
{
    std::uint8_t block[bitmap_header_bytes];
    put_bitmap_header(block, header);
    return std::fwrite(block, 1, sizeof block, stream) == sizeof block ? 0 : -1;
}

// A count of 0 writes nothing and succeeds.
int write_palette(std::FILE* stream, const Palette* palette, int count)
{
    if (count < 0 || count > 256)
        return -1;
    std::size_t bytes = 4 * static_cast<std::size_t>(count);
    return std::fwrite(palette, 1, bytes, stream) == bytes ? 0 : -1;
}

// The header goes out as given: its offset and lengths are not recomputed, so they must already
// match the picture, as init_bitmap_header leaves them. A failure partway leaves what was written
// so far in the stream.
int write_bitmap(std::FILE* stream, const BitmapHeader* header, const Palette* palette,
                 const PixelBuffer* pixels)
{
    const int bit_count = header->bit_count;
    const std::int32_t width = header->width;
    const std::int32_t height = header->height;
    // The row loop indexes the caller's buffer by width, so a negative one is
    // refused before anything is written, like an unsupported bit count.
    if (!bitmap_bit_count_supported(bit_count) || width < 0 || height < 0)
        return -1;

    if (write_bitmap_header(stream, header) != 0) {
        print_message("error: write_bitmap() - can't write bitmap header\n");
        return -1;
    }
    int entries = bitmap_palette_entries(bit_count);
    if (entries > 0) {
        int status = palette ? write_palette(stream, palette, entries)
                             : write_zero_palette(stream, entries);
        if (status != 0) {
            print_message("error: write_bitmap() - can't write palette\n");
            return -1;
        }
    }

    // The step between buffer rows, which have no padding, unlike the rows of the file.
    std::size_t row_stride =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(bitmap_bytes_per_pixel(bit_count));
    // The row offset is taken in size_t, as it can exceed 32-bit int in a large picture. A height
    // of 0 still yields a header and palette.
    for (std::int32_t r = height - 1; r >= 0; --r) {
        if (!write_row(stream, pixels + static_cast<std::size_t>(r) * row_stride, width, bit_count)) {
            print_message("error: write_bitmap() - can't write bitmap data\n");
            return -1;
        }
    }
    return 0;
}

// Stores *size only on success. A 10 by 10 picture at 8 bits has rows of 12 bytes, so 54 + 1024 +
// 120 = 1198.
bool bitmap_file_bytes(std::size_t* size, const BitmapHeader* header)
{
    const int bit_count = header->bit_count;
    if (!bitmap_bit_count_supported(bit_count) || header->width < 0 || header->height < 0)
        return false;
    std::size_t rows = 0;
    if (!checked_size(&rows, bitmap_padded_row_bytes(header->width, bit_count), header->height))
        return false;
    const std::size_t prefix =
        bitmap_header_bytes + 4 * static_cast<std::size_t>(bitmap_palette_entries(bit_count));
    // Compared by subtraction, as the sum itself could wrap and look small.
    if (rows > SIZE_MAX - prefix)
        return false;
    *size = prefix + rows;
    return true;
}

std::uint8_t* lay_out_bitmap_prefix(std::uint8_t* file, const BitmapHeader* header,
                                    const Palette* palette)
{
    put_bitmap_header(file, header);
    std::uint8_t* cursor = file + bitmap_header_bytes;
    const std::size_t palette_bytes =
        4 * static_cast<std::size_t>(bitmap_palette_entries(header->bit_count));
    // A null palette gives zero entries, as on the stream route. From 16 bits up the length is 0
    // and the rows begin right after the header.
    if (palette != nullptr)
        std::memcpy(cursor, palette, palette_bytes);
    else
        std::memset(cursor, 0, palette_bytes);
    return cursor + palette_bytes;
}

void lay_out_bitmap(std::uint8_t* file, const BitmapHeader* header, const Palette* palette,
                    const PixelBuffer* pixels)
{
    const int bit_count = header->bit_count;
    const std::int32_t width = header->width;
    std::uint8_t* cursor = lay_out_bitmap_prefix(file, header, palette);

    const std::size_t row_stride =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(bitmap_bytes_per_pixel(bit_count));
    const std::size_t file_row = static_cast<std::size_t>(bitmap_padded_row_bytes(width, bit_count));
    // The cursor climbs through the file by padded rows while r descends through the buffer by
    // unpadded ones. file_row must equal what lay_out_row fills, or gaps or overlaps would appear
    // between rows.
    for (std::int32_t r = header->height - 1; r >= 0; --r, cursor += file_row)
        lay_out_row(cursor, pixels + static_cast<std::size_t>(r) * row_stride, width, bit_count);
}
