/*
 * Moves a place below, by rewriting its kind and level flags, where tile_shows_group accepts the
 * underworld's tile but not the surface's.
 */
#include "world/underworld_places.h"

bool lies_below(PlaceGroup group, int surface_tile, int underworld_tile)
{
    PlaceKind kind{};
    return group != PlaceGroup::dungeon && !tile_shows_group(group, surface_tile, &kind) &&
           tile_shows_group(group, underworld_tile, &kind);
}

void place_underworld_settlements(const WorldMap& underworld, Place places[place_count])
{
    for (int p = 0; p < first_dungeon_place; ++p) {
        Place& place = places[p];
        if (place.surface_tile < 0)
            continue;
        const int below = tile_at(underworld, place.x, place.y);
        if (!lies_below(place.group, place.surface_tile, below))
            continue;
        // lies_below discards the kind it finds, so the tile is asked again to store it.
        tile_shows_group(place.group, below, &place.kind);
        place.on_surface = false;
        place.in_underworld = true;
    }
}
