// The shops and the quest of the sample's DATA.OVL, made up: shops of every
// kind in Moonglow, Britain, Lord British's castle and Serpent's Hold, kept
// by the people the sample's towns put there (tools/sample_towns.cpp); a
// stable whose keeper has a name and the shop none; a weapons shop in
// Jhelom, where nobody keeps it; 48 goods with list prices, some over 255,
// one never sold and one without a name; the goods of each weapons shop,
// one list that fills its 8 bytes; the taverns' meals, the inns' nights and
// rooms; and a word of power for each dungeon.
#pragma once

#include "fixtures/world_files.h"

void add_sample_shops(OverlayContents* contents);
