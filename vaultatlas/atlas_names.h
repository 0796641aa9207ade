// Names in the atlas: dungeons, the world, towns, pages, pictures and the
// ids that links lead to.
#pragma once

#include <string>

#include "dungeon/dungeons.h"
#include "world/world.h"

// Folder of the pictures inside the atlas, and its pages.
extern const char* const picture_folder;
extern const char* const style_sheet_name;
extern const char* const index_page_name;
std::string dungeon_page_name(int map_dungeon);
std::string room_page_name(int room_dungeon, int room);
std::string level_anchor(int level);
// "l4-3-5": the cell (x, y) of level 0..7 (level 4 counted from 1), on a
// dungeon's page.
std::string level_cell_anchor(int level, int x, int y);

// "britannia.html", "underworld.html"; their pictures "britannia.png",
// "underworld.png".
std::string world_page_name(WorldLevel level);
std::string world_picture_name(WorldLevel level);
// The picture of a world map made for its fitted and middle views, a few
// pixels a tile: "britannia-view.png", "underworld-view.png".
std::string world_view_picture_name(WorldLevel level);
// The id of a place (0..39) on the world pages and in the index's list of
// places: its built-in name in lower case, without apostrophes, words
// joined by '-' ("moonglow", "iolos-hut", "deceit"), the same whatever
// DATA.OVL calls it.
std::string place_anchor(int place);
// "shrine-1" to "shrine-8", in virtue order.
std::string shrine_anchor(int shrine);
// A mark of a kind ("codex", "sign") at its spot: "sign-22-30".
std::string spot_anchor(const char* kind, int x, int y);

// The name vaultplan gives the level's picture, ending in ".png".
std::string level_picture_name(int map_dungeon, int level);

// The small-map places (0..31) by their built-in names, which every game
// has: "moonglow.html", "iolos-hut.html"; their levels' anchors and
// pictures by the levels' names: "ground-floor", "moonglow-ground-floor.png".
std::string place_page_name(int place);
std::string place_level_anchor(int level);
std::string small_map_picture_name(int place, int level);
extern const char* const people_page_name;
extern const char* const keyword_page_name;
// The room sheet cut to its 16 x 32 tiles, which the towns' figures are cut
// from.
extern const char* const room_sheet_picture_name;
