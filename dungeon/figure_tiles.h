// The game's rules for the tiles of the figures that stand in a combat
// room: the small monster drawn at random, the monsters always drawn with
// another of their tiles, the mimic's other look, and the poses figures take
// on some terrain.
#pragma once

#include "dungeon/room_record.h"
#include "dungeon/sheet_layout.h"

// The tiles a random small monster (first_random_monster_tile and the three
// after it) is drawn as, one picked when the room is entered.
constexpr int random_monster_pick_count = 6;
extern const int random_monster_picks[random_monster_pick_count];

// Whether a figure's tile is a random small monster's.
constexpr bool is_random_monster_tile(int tile)
{
    return tile >= first_random_monster_tile && tile <= last_random_monster_tile;
}

// The tile a monster's tile is always drawn with: most are drawn with their
// own, a few with another of their kind's tiles.
int substitute_figure_tile(int tile);

// A mimic may be drawn showing what it is.
constexpr int mimic_tile = 424;
constexpr int mimic_shown_tile = 425;

// Whether the figure takes poses: the party's and some monsters'.
bool takes_poses(int tile);

// The tile of a figure that takes poses standing on the terrain: the pose
// the terrain gives it, or its own tile.
int posed_figure_tile(int tile, int terrain);
