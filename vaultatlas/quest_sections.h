// What the quest needs, where the game's files put it: on a dungeon's page
// the word of power that opens it, behind the page's switch of hidden
// things; on the index the words of power, each with its dungeon, the
// Crown, the Sceptre and the sandalwood box where the people's files put
// them, and the shrines with their mantras.
#pragma once

#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/markup/html.h"

// The word's line of a dungeon's page, after the switch #reveal: the word
// is shown with the hidden things and stays in the page, so that a search
// finds it once shown. Nothing where DATA.OVL gives no word.
void add_power_word(HtmlPage* page, const AtlasContents& contents, int map_dungeon);

// The index's section "The quest in the game's files"; nothing where the
// atlas knows none of it.
void add_quest_section(HtmlPage* page, const AtlasContents& contents);
