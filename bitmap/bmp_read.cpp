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

void unpack_1bit(const std::uint8_t* packed, PixelBuffer* row, std::int32_t width)
{
    for (std::int32_t x = 0; x < width; ++x)
        row[x] = (packed[x / 8] & (0x80 >> (x % 8))) != 0 ? 1 : 0;
}

void unpack_4bit(const std::uint8_t* packed, PixelBuffer* row, std::int32_t width)
{
    for (std::int32_t x = 0; x < width; ++x) {
        std::uint8_t byte = packed[x / 2];
        row[x] = x % 2 == 0 ? static_cast<std::uint8_t>(byte >> 4) : byte & 0x0F;
    }
}

void unpack_row(const std::uint8_t* file_row, PixelBuffer* row, std::int32_t width, int bit_count)
{
    if (bit_count == 1)
        unpack_1bit(file_row, row, width);
    else if (bit_count == 4)
        unpack_4bit(file_row, row, width);
    else
        std::memcpy(row, file_row, static_cast<std::size_t>(bitmap_packed_row_bytes(width, bit_count)));
}

int allocate_pixels(const BitmapHeader* header, PixelBuffer** pixels_out)
{
    if (*pixels_out)
        return 0;
    std::size_t size = 0;
    *pixels_out = allocate_pixel_buffer(&size, header->width, header->height,
                                        bitmap_bytes_per_pixel(header->bit_count));
    if (!*pixels_out) {
        print_out_of_memory();
        return -2;
    }
    return 0;
}

// Without a place for the palette its bytes are read and dropped: a stream
// that cannot seek (a pipe) or not past its end (one in memory) would
// otherwise stay put and hand the palette over as pixel rows. A file that
// ends in the palette shows up as short pixel data.
int read_palette_part(std::FILE* stream, int bit_count, Palette** palette_out)
{
    int entries = bitmap_palette_entries(bit_count);
    if (entries == 0)
        return 0;
    if (!palette_out) {
        std::uint8_t skipped[4 * 256];
        [[maybe_unused]] std::size_t dropped =
            std::fread(skipped, 1, 4 * static_cast<std::size_t>(entries), stream);
        return 0;
    }
    if (!*palette_out) {
        std::size_t size = 0;
        *palette_out = allocate_checked(&size, 4, entries);
        if (!*palette_out) {
            print_out_of_memory();
            return -2;
        }
    }
    if (read_palette(stream, *palette_out, entries) != 0) {
        print_message("error: read_bitmap() - can't read palette\n");
        return -1;
    }
    return 0;
}

// The file holds the bottom row first, so its rows fill the buffer upward.
int read_rows(std::FILE* stream, const BitmapHeader* header, PixelBuffer* pixels)
{
    const std::int32_t width = header->width;
    const int bit_count = header->bit_count;
    // No rows, or rows of no bytes, hold nothing to read: a header 0 pixels
    // wide would otherwise cost one read call for each of up to 2^31 rows, and
    // one 0 rows high a row buffer of up to 2 GiB. The row length is taken in
    // full, not as its 32-bit wrap, which a picture of one huge row needs.
    const std::int64_t padded_row = bitmap_padded_row_bytes(width, bit_count);
    if (header->height <= 0 || padded_row == 0)
        return 0;
    std::size_t row_bytes = 0;
    OwnedBuffer file_row(allocate_checked(&row_bytes, padded_row, 1));
    if (!file_row) {
        print_out_of_memory();
        return -2;
    }

    std::size_t row_stride =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(bitmap_bytes_per_pixel(bit_count));
    // A row of whole bytes and no padding is its buffer row as it stands, so
    // it is read in place rather than through the row buffer.
    const bool in_place = bit_count >= 8 && row_bytes == row_stride;
    for (std::int32_t r = header->height - 1; r >= 0; --r) {
        PixelBuffer* row = pixels + static_cast<std::size_t>(r) * row_stride;
        if (std::fread(in_place ? row : file_row.get(), 1, row_bytes, stream) != row_bytes) {
            print_message("error: read_bitmap() - can't read bitmap data\n");
            return -1;
        }
        if (!in_place)
            unpack_row(file_row.get(), row, width, bit_count);
    }
    return 0;
}

}  // namespace

int read_bitmap_header(std::FILE* stream, BitmapHeader* header)
{
    std::uint8_t block[bitmap_header_bytes];
    if (std::fread(block, 1, sizeof block, stream) != sizeof block)
        return -1;
    if (block[0] != signature[0] || block[1] != signature[1])
        return -1;

    const std::uint8_t* cursor = block + 2;
    header->file_size = get_le32(cursor, &cursor);
    header->reserved1 = get_le16(cursor, &cursor);
    header->reserved2 = get_le16(cursor, &cursor);
    header->data_offset = get_le32(cursor, &cursor);
    header->header_size = get_le32(cursor, &cursor);
    header->width = static_cast<std::int32_t>(get_le32(cursor, &cursor));
    header->height = static_cast<std::int32_t>(get_le32(cursor, &cursor));
    header->planes = get_le16(cursor, &cursor);
    header->bit_count = get_le16(cursor, &cursor);
    header->compression = get_le32(cursor, &cursor);
    header->data_size = get_le32(cursor, &cursor);
    header->x_resolution = static_cast<std::int32_t>(get_le32(cursor, &cursor));
    header->y_resolution = static_cast<std::int32_t>(get_le32(cursor, &cursor));
    header->colours_used = get_le32(cursor, &cursor);
    header->colours_important = get_le32(cursor, nullptr);
    return check_bitmap_header(header);
}

int read_palette(std::FILE* stream, Palette* palette, int count)
{
    if (count < 0 || count > 256)
        return -1;
    std::uint8_t entries[4 * 256];
    std::size_t bytes = 4 * static_cast<std::size_t>(count);
    if (std::fread(entries, 1, bytes, stream) != bytes)
        return -1;
    std::memcpy(palette, entries, bytes);
    return 0;
}

int read_bitmap(std::FILE* stream, BitmapHeader* header, Palette** palette_out,
                PixelBuffer** pixels_out, int header_read)
{
    if (!pixels_out)
        return -3;
    if (header_read == 0 && read_bitmap_header(stream, header) < 0) {
        print_message("error: read_bitmap() - can't read bitmap header\n");
        return -1;
    }
    int status = allocate_pixels(header, pixels_out);
    if (status == 0)
        status = read_palette_part(stream, header->bit_count, palette_out);
    if (status == 0)
        status = read_rows(stream, header, *pixels_out);
    return status;
}
