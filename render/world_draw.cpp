/*
 * Draws a whole world map by copying the sheet tile of each map byte into the picture.
 * mark_world_tiles belongs before it: it finds the tiles that must be ready on the sheet, as
 * draw_world_map copies them as they are.
 */
#include "render/world_draw.h"

#include <cstddef>
#include <cstring>

void mark_world_tiles(const WorldMap& map, bool used[game_tile_count])
{
    const std::uint8_t* tiles = map.tiles.get();
    for (int i = 0; i < world_map_bytes; ++i)
        used[tiles[i]] = true;
}

// One block copy per pixel row of a tile, as the level maps are drawn.
void draw_world_map(const WorldMap& map, const ConvertedSheet* sheet, int tile_width,
                    int tile_height, PixelBuffer* picture)
{
    const std::size_t width = static_cast<std::size_t>(tile_width);
    const std::size_t sheet_row = sheet_tile_columns * width;
    const std::size_t picture_row = world_side * width;
    for (int y = 0; y < world_side; ++y) {
        // With 16 x 16 pixel tiles a picture row is 256 * 16 = 4096 bytes, so the band of y = 2
        // starts at 2 * 16 * 4096 = 131072.
        std::uint8_t* band = picture + static_cast<std::size_t>(y) * tile_height * picture_row;
        for (int x = 0; x < world_side; ++x) {
            const std::uint8_t* source =
                sheet_tile_pixel(sheet, tile_at(map, x, y), 0, 0, tile_width, tile_height, 1);
            std::uint8_t* target = band + static_cast<std::size_t>(x) * width;
            for (int row = 0; row < tile_height; ++row) {
                std::memcpy(target, source, width);
                source += sheet_row;
                target += picture_row;
            }
        }
    }
}
