// The pages of the atlas as HTML text: plain HTML5 with one shared style
// sheet and no script, so they work straight from the disk. Each kind of
// page keeps its rules of the style sheet beside its writer.
#pragma once

#include <string>

#include "vaultatlas/atlas_contents.h"
#include "world/world.h"

extern const char index_page_style[];
std::string index_page(const AtlasContents& contents);

extern const char dungeon_page_style[];
// The eight level maps of the dungeon, every room entrance cell a link, and
// links to the rooms that no cell leads into.
std::string dungeon_page(const AtlasContents& contents, int map_dungeon);

extern const char room_page_style[];
std::string room_page(const AtlasContents& contents, int room_dungeon, int room);

extern const char world_page_style[];
// The whole map of Britannia or the underworld, fitted to the window or at
// full size, with a mark on every place, shrine and sign. For a level whose
// map was read (vaultatlas/world_pages/world_links.h: world_page_written).
std::string world_page(const AtlasContents& contents, WorldLevel level);

extern const char town_page_style[];
// A town, dwelling, castle or keep (place 0..31): its levels from the lowest
// up with every cell named, its people's figures at a time of day, its
// ladders and stairs, signs, shops and services, people, creatures and
// things.
std::string town_page(const AtlasContents& contents, int place);

extern const char people_page_style[];
// Everybody of the towns with a name, and the keepers of shops and services.
std::string people_page(const AtlasContents& contents);

extern const char keyword_page_style[];
// Every keyword of the people's scripts, by the four letters the game
// compares, with who answers it, each a link to their words.
std::string keyword_page(const AtlasContents& contents);
