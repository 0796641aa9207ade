// The labels of the world pages' marks and the lines of the index's lists:
// each thing's name and kind, then its position as the game's sextant gives
// it and as x and y, so that a guide writer finds it either way.
#pragma once

#include <string>

#include "world/world.h"

// "latitude I'H\", longitude O'I\" (x 232, y 135)".
std::string position_words(int x, int y);

// "Moonglow, town: latitude I'H\", longitude O'I\" (x 232, y 135)"; a
// place that is only in the underworld says so ("Doom, dungeon, only in
// the underworld: ...").
std::string place_label(const Place& place);

// The underworld's spot of a dungeon whose ladder down from level 8 comes
// out there: "Deceit: its ladder down from level 8 comes out here: ...".
std::string dungeon_below_label(const Place& dungeon);

// "Shrine of Honesty, mantra Ahm: latitude ..."; a shrine at (0, 0) says
// "..., mantra Ahm: not on the map (at x 0, y 0)".
std::string shrine_label(const Shrine& shrine);

// "Shrine of the Codex: latitude ...".
std::string codex_label(MapSpot spot);

// A sign of the world map at the spot: its words with its lines apart by
// " / ", a rune sign's transliterated and said to be runes; "signpost"
// where the map shows one there, else "sign". text is null where SIGNS.DAT
// holds no sign there; signs_read says whether SIGNS.DAT was read at all.
// "Signpost in runes, \"THE LONG ROAD\": latitude ...".
std::string sign_label(MapSpot spot, bool signpost, const SignText* text, bool signs_read);
