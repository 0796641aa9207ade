// The page of goods: every piece of equipment the game's files name, its
// list price and the shops that sell it, each a link to the shop on its
// place's page; then the taverns' meals and the inns' nights. Written with
// the places, where DATA.OVL was read.
#pragma once

#include <string>

#include "vaultatlas/atlas_contents.h"

extern const char* const goods_page_name;  // "goods.html"
extern const char goods_page_style[];
std::string goods_page(const AtlasContents& contents);
bool goods_page_written(const AtlasContents& contents);
