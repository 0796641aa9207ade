// The pages of the atlas as HTML text: plain HTML5 with one shared style
// sheet and no script, so they work straight from the disk.
#pragma once

#include <string>

#include "vaultatlas/atlas_contents.h"

std::string style_sheet_text();
std::string index_page(const AtlasContents& contents);
// The eight level maps of the dungeon, every room entrance cell a link, and
// links to the rooms that no cell leads into.
std::string dungeon_page(const AtlasContents& contents, int map_dungeon);
std::string room_page(const AtlasContents& contents, int room_dungeon, int room);
