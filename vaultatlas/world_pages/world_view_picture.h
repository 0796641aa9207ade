// The picture a world page's fitted and middle views show: the map at a
// few pixels a tile, made from its full picture by render/shrunk_picture.h,
// so that no browser has to sample 4096 pixels down to a window's 600.
#pragma once

#include <string>

#include "vaultatlas/png_file.h"
#include "world/world.h"

// The pixels a side of the view picture for tiles of that size.
int world_view_side(int tile_width, int tile_height);

// Writes the level's view picture, view_side pixels a side, into the
// picture folder from the full picture, made in view (view_side squared
// bytes): 0, or -1 after the lines of save_png_file.
int save_world_view_picture(const std::string& pictures, WorldLevel level,
                            const PngPicture& full, int view_side, PixelBuffer* view);
