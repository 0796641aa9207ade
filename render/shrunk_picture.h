// A picture on a palette made small for a view of its size, so that the
// browser need not sample a large one down: each pixel of the small picture
// is the colour most common in the block of the large one it stands for (a
// tile of one colour keeps it, a tile's main colour wins over its details),
// the lowest palette index among equally common ones. Pixels are bytes,
// rows top to bottom.
#pragma once

#include "bitmap/bitmap.h"
#include "dungeon/sheet_layout.h"
#include "render/compose.h"

// Pixels a tile of a world map's view takes: 4, or 2 or 1 for tiles
// smaller than that, so that every small pixel stands for a whole block of
// the tile's.
int view_pixels_a_tile(int tile_width, int tile_height);

// Fills small, small_width x small_height, from large, width x height; the
// small picture's sides are at most the large one's. Block x covers the
// large columns from x * width / small_width up to (x + 1) * width /
// small_width, and so for the rows.
void shrink_by_most_common(const PixelBuffer* large, int width, int height, PixelBuffer* small,
                           int small_width, int small_height);

// Each tile marked in shown of the sheet (16 tiles a row, tile_width x
// tile_height pixels each) shrunk so into its place on the small sheet of
// the same layout, pixels x pixels a tile. Laid into a grid, the small
// sheet's tiles give the map shrunk whole, block for block, as the blocks
// of a tile's pixels never cross into the next tile's.
void shrink_sheet_tiles(const ConvertedSheet* sheet, int tile_width, int tile_height,
                        const bool shown[game_tile_count], int pixels, ConvertedSheet* small);
