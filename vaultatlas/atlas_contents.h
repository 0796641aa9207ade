// What the atlas holds once its pictures are written: the level map file,
// for every combat room the pictures drawn of it, and the world and the
// towns as read, with the size of their maps' pictures. The pages are made
// from it.
#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/catalogue.h"
#include "dungeon/dungeons.h"
#include "dungeon/tile_names.h"
#include "vaultatlas/dungeon_pages/room_views.h"
#include "vaultatlas/file_notes.h"
#include "world/towns/towns.h"
#include "world/world.h"

struct RoomPicture {
    int view;   // index into room_views
    int entry;  // index into room_catalogue
};

// The plain room, the occupied room, up to four entrances and the trick
// pictures of the room with the most stages (12) fit with room to spare.
constexpr int max_room_pictures = 24;

struct RoomPictures {
    RoomPicture list[max_room_pictures];
    int count;
};

struct AtlasContents {
    const std::uint8_t* map;        // the whole level map file
    const std::uint8_t* room_file;  // the whole room file
    RoomPictures rooms[room_records];  // by room record
    int level_width;  // pixels of every level picture
    int level_height;
    const char* level_sheet;  // the level sheet's picture, 16 x 17 tiles; null: none written
    int room_width;   // pixels of every room picture
    int room_height;
    const char* room_sheet;  // the room sheet's picture, 16 x 32 tiles; null: none written
    TileNames names;  // the game's words for the tiles, or ours
    // The world's parts as read; null for an atlas of the dungeons alone.
    // Each world map whose part is ready has its picture, world_width x
    // world_height pixels, and its page.
    const World* world;
    int world_width;
    int world_height;
    int world_view_side;  // pixels a side of its view picture, a few a tile
    const Towns* towns;
    // What became of the files beyond the dungeons', for the index and the
    // places' pages.
    std::vector<FileNote> file_notes;
    int small_map_width;  // pixels of every town level's picture: 32 room sheet tiles a side
    int small_map_height;
};
