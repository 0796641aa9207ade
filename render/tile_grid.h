// A square map of tile numbers drawn whole with the room sheet's tiles (the
// game's tiles in their own order), each byte its tile, on the rooms'
// palette: the world's two maps, 256 tiles a side, and the levels of the
// towns, 32 a side. The picture holds the map's tiles and nothing else;
// marks, people and words are laid over it by its page.
#pragma once

#include <cstdint>

#include "bitmap/bitmap.h"
#include "dungeon/sheet_layout.h"
#include "render/compose.h"
#include "render/room_sheets.h"
#include "render/room_style.h"

// Marks in used each tile the side x side map shows.
void mark_grid_tiles(const std::uint8_t* tiles, int side, bool used[game_tile_count]);

// Fills the picture, side * tile_width pixels wide and side * tile_height
// high at a byte a pixel, with the tiles of the converted room sheet: the
// tile of tiles[y * side + x] covers the pixels from (x * tile_width, y *
// tile_height). Only the tiles the map shows are read.
void lay_tile_grid(const std::uint8_t* tiles, int side, const ConvertedSheet* sheet,
                   int tile_width, int tile_height, PixelBuffer* picture);
