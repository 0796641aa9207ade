// Names in the atlas: dungeons, towns, pages and pictures.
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

// The small-map places (0..31) by their built-in names, which every game
// has: "moonglow.html", "iolos-hut.html"; their levels' anchors and
// pictures by the levels' names: "ground-floor", "moonglow-ground-floor.png".
std::string place_page_name(int place);
std::string place_level_anchor(int level);
std::string small_map_picture_name(int place, int level);
extern const char* const people_page_name;
// The room sheet cut to its 16 x 32 tiles, which the towns' figures are cut
// from.
extern const char* const room_sheet_picture_name;
