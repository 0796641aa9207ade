// The picture of one level of a town, dwelling, castle or keep: its 32 x 32
// map bytes, each the room sheet's tile of that number (0..255, the tiles of
// TILES.16 in their own order), on the room palette. Nothing else is drawn:
// people, marks and words are laid over the picture by its page.
#pragma once

#include "bitmap/bitmap.h"
#include "render/compose.h"
#include "world/small_maps.h"

// Lays the level's tiles into the canvas, 32 tiles of tile_width x
// tile_height pixels a side, one byte a pixel, rows top down. The sheet is
// the converted room sheet, 16 tiles wide, with every tile the level shows
// made ready.
void draw_small_map(const ConvertedSheet* sheet, const SmallMapLevel& level, int tile_width,
                    int tile_height, PixelBuffer* canvas);
