/*
 * Draws a square byte map by copying pixel rows out of the converted sheet. The tiles marked by
 * mark_grid_tiles must be converted before lay_tile_grid runs, as it copies whatever the sheet
 * holds and does not check.
 */
#include "render/tile_grid.h"

#include <cstddef>
#include <cstring>

void mark_grid_tiles(const std::uint8_t* tiles, int side, bool used[game_tile_count])
{
    const std::size_t count = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
    for (std::size_t i = 0; i < count; ++i)
        used[tiles[i]] = true;
}

// One block copy per pixel row of a tile, as the level maps are drawn.
void lay_tile_grid(const std::uint8_t* tiles, int side, const ConvertedSheet* sheet,
                   int tile_width, int tile_height, PixelBuffer* picture)
{
    const std::size_t width = static_cast<std::size_t>(tile_width);
    const std::size_t sheet_row = sheet_tile_columns * width;
    const std::size_t picture_row = static_cast<std::size_t>(side) * width;
    for (int y = 0; y < side; ++y) {
        std::uint8_t* band = picture + static_cast<std::size_t>(y) * tile_height * picture_row;
        for (int x = 0; x < side; ++x) {
            const int tile = tiles[static_cast<std::size_t>(y) * side + x];
            const std::uint8_t* source =
                sheet_tile_pixel(sheet, tile, 0, 0, tile_width, tile_height, 1);
            std::uint8_t* target = band + static_cast<std::size_t>(x) * width;
            // Source and target step by different strides, a row of the 16-tile sheet and a row of
            // the whole picture: for 16-pixel tiles and a side of 32, 256 and 512 bytes.
            for (int row = 0; row < tile_height; ++row) {
                std::memcpy(target, source, width);
                source += sheet_row;
                target += picture_row;
            }
        }
    }
}
