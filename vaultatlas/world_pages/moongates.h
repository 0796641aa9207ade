// The eight moongates of Britannia. The game keeps them in its program, not
// in its data files, so the atlas holds a table of its own, as guides give
// them; they stand on the surface, and any gate at midnight leads to the
// Shrine of Spirituality, the shrine the game keeps at (0, 0).
#pragma once

#include <string>

#include "world/world.h"

struct Moongate {
    const char* by;  // the town it stands by
    int x;
    int y;
};

constexpr int moongate_count = 8;
extern const Moongate moongates[moongate_count];

// "moongate-1" to "moongate-8", in the table's order.
std::string moongate_anchor(int gate);

// "Moongate by Moonglow: latitude ..., longitude ... (x 224, y 133). At
// midnight any gate leads to the Shrine of Spirituality, the shrine at (0,
// 0)."; the shrine's name is the one the world's shrine off the map goes
// by where DATA.OVL was read.
std::string moongate_label(const World& world, const Moongate& gate);

// The midnight rule alone, as a sentence.
std::string midnight_words(const World& world);
