// The sections of a town's page around and below its maps: the notes of
// files left out, where the place lies and what its edges lead to, its
// ladders and stairs, its signs, its people and its creatures and things
// (its shops: vaultatlas/town_pages/shop_sections.h).
#pragma once

#include <string>
#include <vector>

#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/markup/html.h"
#include "world/towns/towns.h"

// "l0-3-4": the cell (3, 4) of level 0, as the page's ids and links name it.
std::string town_cell_id(int level, int x, int y);

// "way-l0-3-4": the line of the list of ladders and stairs that says where
// the passage at that cell leads.
std::string passage_line_id(const Passage& passage);

// "who-3": the row of the person of slot 3 in the page's tables.
std::string person_row_id(const Resident& resident);

// Whether the page shows the level, so that a link to it lands.
bool shows_level(const TownPlace& place, int level);

void add_town_notes(HtmlPage* page, const std::vector<std::string>& notes);
// The notes of the files that concern every place, or some, for the pages
// of all the places' people.
void add_people_notes(HtmlPage* page, const AtlasContents& contents);

// The place's kind and its spot on the surface, with the sextant's words,
// and where walking off a map's edge leads.
void add_place_facts(HtmlPage* page, const AtlasContents& contents, int place);

void add_passage_list(HtmlPage* page, const TownPlace& place);
void add_sign_list(HtmlPage* page, const TownPlace& place);

// The people's table, then the creatures and things apart.
void add_people_tables(HtmlPage* page, const AtlasContents& contents, const TownPlace& place);

// The style that gives the figures inside an element their sheet, the room
// sheet's picture: empty where none was written.
std::string figure_sheet_style(const AtlasContents& contents);
