/*
 * Shrinks a palette picture by a vote in each block of pixels, so no colour is mixed and the
 * result stays on the same palette. The tile route copies one tile out of the sheet, shrinks it as
 * a picture of its own and puts the result in the small sheet. One count table serves every block
 * of a picture, so each block has to leave it all zero for the next.
 */
#include "render/shrunk_picture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int palette_entries = 256;
constexpr int largest_view_pixels = 4;

std::size_t at(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
}

// The most common colour of the block, counted in counts (all zero before
// and after).
std::uint8_t most_common(const PixelBuffer* large, int width, int x0, int x1, int y0, int y1,
                         std::uint32_t counts[palette_entries])
{
    std::uint8_t best = 0;
    std::uint32_t best_count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t colour = large[at(x, y, width)];
            const std::uint32_t count = ++counts[colour];
            // Equal counts go to the lower index whatever the pixel order: 7, 3, 3, 7 ends at two
            // each and gives 3.
            if (count > best_count || (count == best_count && colour < best)) {
                best = colour;
                best_count = count;
            }
        }
    // Clears only the entries this block raised, not all 256 for each small pixel.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            counts[large[at(x, y, width)]] = 0;
    return best;
}

}  // namespace

int view_pixels_a_tile(int tile_width, int tile_height)
{
    int pixels = largest_view_pixels;
    // A 3 x 8 tile is narrower than 4, so it gets 2.
    while (pixels > 1 && (tile_width < pixels || tile_height < pixels))
        pixels /= 2;
    return pixels;
}

void shrink_by_most_common(const PixelBuffer* large, int width, int height, PixelBuffer* small,
                           int small_width, int small_height)
{
    std::uint32_t counts[palette_entries] = {};
    for (int y = 0; y < small_height; ++y) {
        // A block ends where the next begins, so no row is skipped or counted twice: 10 rows
        // shrunk to 4 split at 0, 2, 5, 7 and 10. The product is taken in 64 bits before the
        // division.
        const int y0 = static_cast<int>(static_cast<std::int64_t>(y) * height / small_height);
        const int y1 = static_cast<int>(static_cast<std::int64_t>(y + 1) * height / small_height);
        for (int x = 0; x < small_width; ++x) {
            const int x0 = static_cast<int>(static_cast<std::int64_t>(x) * width / small_width);
            const int x1 =
                static_cast<int>(static_cast<std::int64_t>(x + 1) * width / small_width);
            small[at(x, y, small_width)] = most_common(large, width, x0, x1, y0, y1, counts);
        }
    }
}

void shrink_sheet_tiles(const ConvertedSheet* sheet, int tile_width, int tile_height,
                        const bool shown[game_tile_count], int pixels, ConvertedSheet* small)
{
    const int sheet_width = sheet_tile_columns * tile_width;
    const int small_width = sheet_tile_columns * pixels;
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(tile_width) *
                                   static_cast<std::size_t>(tile_height));
    std::vector<std::uint8_t> shrunk(static_cast<std::size_t>(pixels) *
                                     static_cast<std::size_t>(pixels));
    for (int t = 0; t < game_tile_count; ++t) {
        // The place of a tile not shown keeps what small held before.
        if (!shown[t])
            continue;
        const int left = t % sheet_tile_columns;
        const int top = t / sheet_tile_columns;
        // The shrinking takes the picture's width as its row stride, so the tile must first be
        // packed without its neighbours in the sheet.
        for (int y = 0; y < tile_height; ++y)
            for (int x = 0; x < tile_width; ++x)
                tile[at(x, y, tile_width)] =
                    sheet[at(left * tile_width + x, top * tile_height + y, sheet_width)];
        shrink_by_most_common(tile.data(), tile_width, tile_height, shrunk.data(), pixels, pixels);
        for (int y = 0; y < pixels; ++y)
            for (int x = 0; x < pixels; ++x)
                small[at(left * pixels + x, top * pixels + y, small_width)] =
                    shrunk[at(x, y, pixels)];
    }
}
