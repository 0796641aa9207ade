/*
 * Fills in the header of a new picture and checks one read from a file, both against lengths
 * computed from width, height and bit count. The check compares the stored lengths with sums that
 * wrap at 32 bits, so a match proves little for huge or negative dimensions; a last test on sign
 * and full 64-bit size settles those. Callers that go on to allocate or unpack pixels depend on
 * that last test.
 */
#include "base/message.h"
#include "bitmap/bitmap.h"
#include "bitmap/bmp_layout.h"

#include <cstdint>
#include <cstdio>

namespace {

struct HeaderLayout {
    std::uint16_t bit_count;
    // The 54 header bytes plus 4 for each palette entry: 54 + 4 * 2 = 62 at 1 bit, 54 + 4 * 256 =
    // 1078 at 8 bits. check_bitmap_header computes the same sum, so a differing table value would
    // produce headers it refuses.
    std::uint32_t data_offset;
};

// Where the pixel data starts when the full palette follows the header.
constexpr HeaderLayout header_layouts[] = {
    {1, 62},
    {4, 118},
    {8, 1078},
    {16, 54},
    {24, 54},
    {32, 54},
};

constexpr std::uint64_t largest_32bit_size = 0xFFFFFFFFu;

// A picture 3 wide and 2 high at 24 bits has rows of 9 bytes padded to 12, so 24 bytes. Both
// callers have settled that the bit count is supported, so the -1 of bitmap_row_size does not
// enter the product.
std::uint32_t expected_data_size(std::int32_t width, std::int32_t height, int bit_count)
{
    return bitmap_wrap32(std::int64_t{bitmap_row_size(width, bit_count)} * height);
}

// The unpacking loops and the allocations rely on sizes that fit in 32 bits,
// which the wrapped lengths of the earlier tests cannot show.
bool image_fits(const BitmapHeader* header)
{
    std::uint64_t width = static_cast<std::uint64_t>(header->width);
    std::uint64_t height = static_cast<std::uint64_t>(header->height);
    std::uint64_t row_bytes =
        static_cast<std::uint64_t>(bitmap_padded_row_bytes(header->width, header->bit_count));
    std::uint64_t pixel_bytes = static_cast<std::uint64_t>(bitmap_bytes_per_pixel(header->bit_count));
    // Neither product can overflow 64 bits, as both factors come from 31-bit dimensions and at
    // most 4 bytes a pixel. Both tests are needed: 100000 by 100000 at 1 bit takes 1.25e9 bytes in
    // the file but 1e10 in the buffer, at one byte per pixel.
    return row_bytes * height <= largest_32bit_size &&
           width * height * pixel_bytes <= largest_32bit_size;
}

int check_dimensions(const BitmapHeader* header)
{
    // Must come before image_fits, whose unsigned casts would turn a negative value into a huge
    // one. Zero passes.
    if (header->width < 0 || header->height < 0) {
        print_message("error: check_bitmap_header() - negative width or height\n");
        return -1;
    }
    if (!image_fits(header)) {
        print_message("error: check_bitmap_header() - image too large\n");
        return -1;
    }
    return 0;
}

}  // namespace

std::int32_t bitmap_row_size(std::int32_t width, int bit_count)
{
    if (!bitmap_bit_count_supported(bit_count))
        return -1;
    // A width of 2^30 at 32 bits needs 2^32 bytes and comes out as 0.
    return static_cast<std::int32_t>(bitmap_wrap32(bitmap_padded_row_bytes(width, bit_count)));
}

// On an unsupported bit count it returns -1 with data_offset, data_size and file_size left unset.
// Width and height are not tested here.
int init_bitmap_header(BitmapHeader* header, std::int32_t width, std::int32_t height,
                       std::uint16_t bit_count)
{
    header->reserved1 = 0;
    header->reserved2 = 0;
    header->header_size = bitmap_info_header_bytes;
    header->width = width;
    header->height = height;
    header->planes = 1;
    header->bit_count = bit_count;
    header->compression = 0;
    header->x_resolution = 0;
    header->y_resolution = 0;
    header->colours_used = 0;
    header->colours_important = 0;

    for (const HeaderLayout& layout : header_layouts) {
        if (layout.bit_count != bit_count)
            continue;
        header->data_offset = layout.data_offset;
        header->data_size = expected_data_size(width, height, bit_count);
        header->file_size = header->data_size + header->data_offset;
        return 0;
    }
    return -1;
}

int check_bitmap_header(BitmapHeader* header)
{
    if (header->header_size != bitmap_info_header_bytes) {
        print_message("error: check_bitmap_header() - not supported header type - support only "
                    "Windows V3\n");
        return -1;
    }
    if (header->planes != 1)
        return -1;
    if (header->compression != 0) {
        print_message("error: check_bitmap_header() - not support compression\n");
        return -1;
    }
    if (!bitmap_bit_count_supported(header->bit_count)) {
        print_message("error: check_bitmap_header() - unknown bit count\n");
        return -1;
    }

    std::uint32_t palette_bytes = 4u * bitmap_palette_entries(header->bit_count);
    std::uint32_t offset = bitmap_header_bytes + palette_bytes;
    std::uint32_t data_size = expected_data_size(header->width, header->height, header->bit_count);
    std::uint32_t file_size = data_size + offset;

    if (header->data_offset != offset) {
        print_message("error: check_bitmap_header() - offset size 0x%X != 0x%X\n",
                    static_cast<unsigned>(header->data_offset), static_cast<unsigned>(offset));
        return -1;
    }
    int warnings = 0;
    // An empty picture also lands here: its computed length is 0 too, so it counts as a warning
    // and passes.
    if (header->data_size == 0) {
        header->data_size = data_size;
        print_message("warning: check_bitmap_header() - data length is 0 ... corrected: 0x%X\n",
                    static_cast<unsigned>(data_size));
        ++warnings;
    }
    if (header->data_size != data_size) {
        print_message("error: check_bitmap_header() - data length 0x%X != 0x%X\n",
                    static_cast<unsigned>(header->data_size), static_cast<unsigned>(data_size));
        return -1;
    }
    // A longer file is tolerated because the reader takes its lengths from the dimensions, not
    // from file_size.
    if (header->file_size > file_size) {
        print_message("warning: check_bitmap_header() - file length 0x%X > 0x%X\n",
                    static_cast<unsigned>(header->file_size), static_cast<unsigned>(file_size));
        ++warnings;
    } else if (header->file_size < file_size) {
        print_message("error: check_bitmap_header() - file length 0x%X < 0x%X\n",
                    static_cast<unsigned>(header->file_size), static_cast<unsigned>(file_size));
        return -1;
    }
    if (check_dimensions(header) != 0)
        return -1;
    return warnings;
}
