// The pictures of the towns, dwellings, castles and keeps: every level whose
// map was read, drawn with the room sheet's tiles. The people's figures are
// cut from the room sheet's own picture, which the run writes for the
// bestiary.
#pragma once

#include <string>

#include "png/png_writers.h"
#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/tile_map_rows.h"

// Hands the pictures to the writers, for the folder, and notes their size in
// *contents. With no map read, it writes and takes nothing. 0, or -1 after
// "error: memory exhaust!" or the lines of a file that could not be written.
int write_town_pictures(const Towns& towns, const TileMapSheet& sheet, const std::string& folder,
                        PngWriters* writers, AtlasContents* contents);
