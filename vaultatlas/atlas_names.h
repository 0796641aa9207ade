// Names in the atlas: dungeons, pages and pictures.
#pragma once

#include <string>

#include "dungeon/dungeons.h"

// Folder of the pictures inside the atlas, and its pages.
extern const char* const picture_folder;
extern const char* const style_sheet_name;
extern const char* const index_page_name;
std::string dungeon_page_name(int map_dungeon);
std::string room_page_name(int room_dungeon, int room);
std::string level_anchor(int level);

// The name vaultplan gives the level's picture, ending in ".png".
std::string level_picture_name(int map_dungeon, int level);
