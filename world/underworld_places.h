// Which towns, dwellings, castles and keeps lie in the underworld. Each
// map draws a place with a tile of its group (world/places.h); a small-map
// place lies below when its spot on the surface shows no such tile and the
// same spot of the underworld does: in the game the keep Ararat alone,
// forest on the surface and the keep tile below. Its kind is then the one
// the underworld's tile shows, its mark is on the underworld's map and
// walking off its edges leaves it there. Without either map every place
// stays where the table puts it, on the surface.
#pragma once

#include "world/places.h"
#include "world/world_map.h"

// Whether the small-map place lies below by the rule above, given the tile
// at its spot on each map.
bool lies_below(PlaceGroup group, int surface_tile, int underworld_tile);

// Moves the small-map places that lie below to the underworld, with the
// surface's tiles already read into the places (read_places).
void place_underworld_settlements(const WorldMap& underworld, Place places[place_count]);
