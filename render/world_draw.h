// The two big maps of the world drawn whole: 256 x 256 tiles of the room
// sheet (the game's tiles in their own order), each map byte its tile, on
// the rooms' palette. The picture holds the map's tiles and nothing else.
#pragma once

#include "bitmap/bitmap.h"
#include "dungeon/sheet_layout.h"
#include "render/compose.h"
#include "world/world_map.h"

// Marks in used each tile the map shows (every tile below 256).
void mark_world_tiles(const WorldMap& map, bool used[game_tile_count]);

// Fills the picture, world_side * tile_width pixels wide and world_side *
// tile_height high at a byte a pixel, with the tiles of the converted room
// sheet: the tile at (x, y) of the map covers the pixels from (x *
// tile_width, y * tile_height). Only the tiles the map shows are read.
void draw_world_map(const WorldMap& map, const ConvertedSheet* sheet, int tile_width,
                    int tile_height, PixelBuffer* picture);
