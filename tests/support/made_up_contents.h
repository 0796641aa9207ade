// Atlas contents for pages written without a run, over a level map and a
// room file a test makes up: the built-in tile names, and pictures of the
// sizes the tests' sheets would give (8 x 8 level tiles of 16 x 8 pixels,
// 11 x 11 room tiles of 16 x 16).
#pragma once

#include <cstdint>

#include "dungeon/tile_names.h"
#include "vaultatlas/atlas_contents.h"

inline void make_up_contents(AtlasContents* contents, const std::uint8_t* map,
                             const std::uint8_t* room_file)
{
    contents->map = map;
    contents->room_file = room_file;
    contents->level_width = 128;
    contents->level_height = 64;
    contents->room_width = 176;
    contents->room_height = 176;
    load_built_in_names(&contents->names);
}
