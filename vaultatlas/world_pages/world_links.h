// Which parts of the world an atlas holds, and the links between its pages
// and the marks of the world pages: a place's page and its spot, where a
// dungeon's ladders out of it lead, and the line of a dungeon's page that
// says where its entrance is.
#pragma once

#include <string>

#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/markup/html.h"
#include "world/world.h"

// The places and shrines are known (DATA.OVL was read).
bool places_known(const AtlasContents& contents);
// The level's map has its picture and its page.
bool world_page_written(const AtlasContents& contents, WorldLevel level);

// A town, dwelling, castle or keep (place 0..31) has its page where
// DATA.OVL and any of its group's files (maps, people, words) were read; the
// people index is written beside the first such page.
bool town_page_written(const AtlasContents& contents, int place);
bool people_page_written(const AtlasContents& contents);
// The keyword page is written where some group's people and words were
// both read.
bool keyword_page_written(const AtlasContents& contents);

// The page of a place: a dungeon's, or a town's where it is written; empty
// otherwise.
std::string place_page_link(const AtlasContents& contents, int place);

// "britannia.html#moonglow": the place's mark on the level's page; empty
// when the page is not written or the place has no spot there.
std::string place_mark_link(const AtlasContents& contents, int place, WorldLevel level);

// The world level a map dungeon's ladder leads out to: up out of level 1 to
// its entrance, down from level 8 to its spot in the underworld.
enum class LadderOut { up, down };

// The link to the dungeon's mark where the ladder leads out, or empty where
// the atlas shows no such spot (without the world's files, or down from
// Doom).
std::string ladder_out_link(const AtlasContents& contents, int map_dungeon, LadderOut way);

// The place (32..39) of a map dungeon (0..7).
constexpr int dungeon_place(int map_dungeon)
{
    return first_dungeon_place + map_dungeon;
}

// "Entrance: latitude ..., in Britannia." near a dungeon's title, where
// DATA.OVL was read, with links to the dungeon's marks on the world pages.
void add_dungeon_entrance(HtmlPage* page, const AtlasContents& contents, int map_dungeon);
