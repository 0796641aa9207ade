// The signs of a small-map place, each with its level: those of SIGNS.DAT
// whose place is the place's (its number + 1; their z is the level), in the
// file's order, then for Serpent's Hold the one sign DATA.OVL keeps (on its
// file's map 14, at (15, 19): the level of map 14). A sign may stand on a
// level the place has not; a page leaves it out.
#pragma once

#include <vector>

#include "world/sign_text.h"
#include "world/world.h"

struct PlaceSign {
    int level;
    int x;
    int y;
    bool in_overlay;  // the sign DATA.OVL keeps; else one of SIGNS.DAT
    SignText text;
};

// The signs of small-map place 0..31 from the parts of the world that are
// ready: none of SIGNS.DAT's without it, none of DATA.OVL's without it.
std::vector<PlaceSign> place_signs(const World& world, int place);
