/*
 * Draws a small map by copying tile after tile from the converted sheet into the canvas, both held
 * at one byte a pixel.
 */
#include "render/small_map_draw.h"

#include <cstddef>
#include <cstring>

#include "dungeon/sheet_layout.h"

// One block copy per pixel row of a tile; the tiles cover every pixel.
void draw_small_map(const ConvertedSheet* sheet, const SmallMapLevel& level, int tile_width,
                    int tile_height, PixelBuffer* canvas)
{
    const std::size_t width = static_cast<std::size_t>(tile_width);
    const std::size_t height = static_cast<std::size_t>(tile_height);
    const std::size_t sheet_row = sheet_tile_columns * width;
    const std::size_t canvas_row = small_map_side * width;
    for (std::size_t y = 0; y < small_map_side; ++y)
        for (std::size_t x = 0; x < small_map_side; ++x) {
            const std::size_t tile = level.tiles[y * small_map_side + x];
            // The division comes first and drops the remainder, giving the tile's row on the
            // sheet. With 16 x 16 pixel tiles, tile 35 is in row 2, column 3, so its first byte is
            // 2 * 16 * 256 + 3 * 16 = 8240.
            const std::uint8_t* source = sheet + tile / sheet_tile_columns * height * sheet_row +
                                         tile % sheet_tile_columns * width;
            std::uint8_t* target = canvas + y * height * canvas_row + x * width;
            for (std::size_t row = 0; row < height; ++row) {
                std::memcpy(target, source, width);
                source += sheet_row;
                target += canvas_row;
            }
        }
}
