// The pictures of the towns, dwellings, castles and keeps: every level whose
// map was read, drawn with the room sheet's tiles. The people's figures are
// cut from the room sheet's own picture, which the run writes for the
// bestiary.
#pragma once

#include <string>

#include "render/room_sheets.h"
#include "render/room_style.h"
#include "vaultatlas/atlas_contents.h"

struct TownSheet {
    RoomSheets* sheets;
    const RoomStyle* style;
    int tile_width;
    int tile_height;
};

// Writes the pictures into the folder and notes their size in *contents.
// With no map read, it writes and takes nothing. 0, or -1 after "error: memory
// exhaust!" or the lines of a file that could not be written.
int write_town_pictures(const Towns& towns, const TownSheet& sheet, const std::string& folder,
                        AtlasContents* contents);
