// Where a stair of a small map lands. Tiles 196 to 199 are one staircase
// drawn facing four ways: the tile says nothing of up or down, so the
// levels around it do. A stair at (x, y) on level z leads to the level
// above or below (z + 1, z - 1) that holds the same tile at the same
// (x, y), and lands there; one that fits both levels leads to either. Where
// neither does, it leads to a level that holds the same tile one cell
// aside, as the faced stairs of the game's keep of Ararat do: going up, 199
// lands at x + 1 and 197 at x - 1, and going down the reverse. The notes
// give no such cell for 196 and 198. A stair that neither rule resolves
// leads nowhere the model can tell.
#pragma once

#include <vector>

#include "world/places.h"
#include "world/towns/small_maps.h"

// The landings of the stair at (x, y) on the level, the one above first:
// their count, 0 to 2.
int stair_landings(const std::vector<SmallMapLevel>& all, const SmallMapLevels& levels, int level,
                   int x, int y, Landing landings[max_landings]);
