// Names in the atlas: dungeons, pages and pictures.
#pragma once

#include <string>

#include "vaultcell/catalogue.h"
#include "vaultplan/level_plan.h"

// The eight dungeons of the level map file, in file order.
extern const char* const dungeon_names[map_dungeons];

// The room file's index (0..6) of a dungeon of the level map file, or
// no_room_dungeon for Despise, whose rooms the room file does not hold.
constexpr int no_room_dungeon = -1;
int room_dungeon_of(int map_dungeon);
int map_dungeon_of(int room_dungeon);

// Folder of the pictures inside the atlas, and its pages.
extern const char* const picture_folder;
extern const char* const style_sheet_name;
extern const char* const index_page_name;
std::string dungeon_page_name(int map_dungeon);
std::string room_page_name(int room_dungeon, int room);
std::string level_anchor(int level);

// The name vaultplan gives the level's picture, ending in ".png".
std::string level_picture_name(int map_dungeon, int level);
