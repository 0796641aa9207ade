// The picture a world page's fitted and middle views show: the map at a
// few pixels a tile (render/shrunk_picture.h), made from the room sheet's
// tiles shrunk once each, so that no browser has to sample 4096 pixels
// down to a window's 600.
#pragma once

#include <cstdint>
#include <string>

#include "png/png_writers.h"
#include "vaultatlas/tile_map_rows.h"
#include "world/world.h"

// The pixels a side of the view picture for tiles of that size.
int world_view_side(int tile_width, int tile_height);

// Makes the level's view picture, view_side pixels a side, of its map's
// tiles (256 a side), whose tiles the sheet has made ready, and hands it to
// the writers for the picture folder: 0, or -1 after the line of exhausted
// memory or of a writer's failure.
int queue_world_view_picture(PngWriters* writers, const std::string& pictures, WorldLevel level,
                             const std::uint8_t* tiles, const TileMapSheet& sheet, int view_side);
