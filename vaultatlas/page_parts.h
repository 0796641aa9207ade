// The pieces every page of the atlas is made of: the page's head, the way
// back to the other pages, pictures, and places on a picture's grid.
#pragma once

#include <string>

#include "vaultatlas/html.h"

// The style sheet: the rules every page shares, then those of the level and
// the room pages, each kept beside the page that uses them.
extern const char* const shared_page_style;
extern const char* const dungeon_page_style;
extern const char* const room_page_style;

void begin_atlas_page(HtmlPage* page, const std::string& title);

// Links to the index and, for map_dungeon 0..7, to that dungeon's page.
constexpr int no_dungeon_link = -1;
void add_navigation(HtmlPage* page, int map_dungeon);

// A picture of the atlas's picture folder at its own size in pixels.
void add_picture(HtmlPage* page, const std::string& name, const std::string& alt, int width,
                 int height);

// "Deceit, room 4".
std::string room_title(int room_dungeon, int room);

// The place of cell (x, y), each 0 to cells - 1, of a grid of cells x cells
// (at most 11), in percent of the picture, as a style: "left: 25%; top: 62.5%".
std::string cell_place(int x, int y, int cells);
