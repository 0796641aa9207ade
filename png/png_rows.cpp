#include "png/png_rows.h"

#include <cstring>

#include <libdeflate.h>

#include "base/message.h"

namespace {

constexpr int rgb_bytes = 3;
constexpr int rgb_depth = 8;

// The stream's room: the worst case of a small picture, and half the rows of
// a large one. The atlas's pictures compress to a fifth of their rows and
// less; one that does not fit is stored instead (png/png_stream.h), so that
// two world maps of 8 MiB of rows each wait together in little more than
// 24 MiB.
constexpr std::size_t full_room_below = std::size_t{1} << 20;

std::size_t stream_room_for(std::size_t rows_bytes)
{
    if (rows_bytes < full_room_below)
        return libdeflate_zlib_compress_bound(nullptr, rows_bytes);
    return rows_bytes / 2;
}

// The rows' sizes at sample_bits a pixel, and in *total their bytes with the
// stream's room; false when they do not fit in a size.
bool size_rows(PngRows* rows, std::size_t sample_bits, std::size_t* total)
{
    std::size_t packed_bits = 0;
    if (!checked_size(&packed_bits, rows->width, static_cast<std::int64_t>(sample_bits)))
        return false;
    rows->row_bytes = (packed_bits + 7) / 8 + 1;
    if (!checked_size(&rows->rows_bytes, static_cast<std::int64_t>(rows->row_bytes),
                      rows->height))
        return false;
    rows->stream_room = stream_room_for(rows->rows_bytes);
    return !__builtin_add_overflow(rows->rows_bytes, rows->stream_room, total);
}

int allocate_rows(PngRows* rows, std::size_t sample_bits)
{
    std::size_t total = 0;
    if (size_rows(rows, sample_bits, &total))
        rows->memory.reset(allocate_buffer(total));
    if (rows->memory == nullptr) {
        print_out_of_memory();
        return -1;
    }
    for (int y = 0; y < rows->height; ++y)
        png_row(*rows, y)[-1] = png_row_filter;
    return 0;
}

void take_palette(const PngPalette& palette, PngRows* rows)
{
    rows->indexed = true;
    rows->palette_count = palette.count;
    rows->depth = png_palette_depth(palette);
    std::memcpy(rows->palette_rgb, palette.rgb, static_cast<std::size_t>(rgb_bytes) * palette.count);
}

void pack_rows(const PngPicture& picture, const PngPalette& palette, PngRows* rows)
{
    const int pixel_bytes = (picture.bit_count + 7) / 8;
    const std::size_t picture_row = static_cast<std::size_t>(picture.width) * pixel_bytes;
    const std::uint8_t* pixels = picture.pixels;
    for (int y = 0; y < picture.height; ++y, pixels += picture_row) {
        std::uint8_t* row = png_row(*rows, y);
        if (is_indexed_picture(picture.bit_count)) {
            pack_indexed_row(palette, pixels, picture.width, rows->depth, row);
        } else if (rows->indexed) {
            pack_direct_row(palette, pixels, picture.width, picture.bit_count, rows->depth, row);
        } else {
            for (int x = 0; x < picture.width; ++x)
                read_direct_colour(pixels + x * pixel_bytes, picture.bit_count,
                                   row + x * rgb_bytes);
        }
    }
}

}  // namespace

int start_png_rows(int width, int height, const PngPalette& palette, PngRows* rows)
{
    *rows = PngRows{};
    rows->width = width;
    rows->height = height;
    take_palette(palette, rows);
    return allocate_rows(rows, static_cast<std::size_t>(rows->depth));
}

int make_png_rows(const PngPicture& picture, PngRows* rows)
{
    PngPalette palette;
    find_png_palette(picture, &palette);
    *rows = PngRows{};
    rows->width = picture.width;
    rows->height = picture.height;
    std::size_t sample_bits = rgb_bytes * rgb_depth;
    if (palette.count > 0) {
        take_palette(palette, rows);
        sample_bits = static_cast<std::size_t>(rows->depth);
    } else {
        rows->depth = rgb_depth;
    }
    if (allocate_rows(rows, sample_bits) < 0)
        return -1;
    pack_rows(picture, palette, rows);
    return 0;
}
