// The sections of a dungeon's page below its maps: the legend of the cells
// its levels hold, and the index of its combat rooms.
#pragma once

#include <string>

#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/markup/html.h"

// Every kind of cell that occurs in the dungeon, in the order of its first
// byte: the sheet's tile for that byte, its words, and how many cells of it
// each level holds. Rows of hidden kinds have class "h".
void add_level_legend(HtmlPage* page, const AtlasContents& contents, int map_dungeon);

// The picture that shows a room best in a list: with its items and enemies
// where the atlas drew that, else the plain room; empty when it drew neither.
std::string room_thumbnail(const AtlasContents& contents, int room_dungeon, int room);

// The dungeon's 16 rooms, each with its picture, its monsters, the levels
// whose entrances lead into it, and a link to its page.
void add_room_index(HtmlPage* page, const AtlasContents& contents, int map_dungeon);
