/*
 * Gathers the parallel overlay tables into one record per shrine, and finds the Codex by scanning
 * the surface for its tile.
 */
#include "world/shrines.h"

#include "world/reader_case.h"

void read_shrines(const OverlayTables& tables, Shrine shrines[shrine_count])
{
    for (int s = 0; s < shrine_count; ++s) {
        Shrine& shrine = shrines[s];
        shrine = Shrine{};
        shrine.game_virtue = tables.virtues[s];
        shrine.game_mantra = tables.mantras[s];
        // A name that could not be read gives way to the shrine's number.
        const std::string number = std::to_string(s + 1);
        shrine.virtue =
            shrine.game_virtue.empty() ? "Virtue " + number : reader_case(shrine.game_virtue);
        shrine.mantra = reader_case(shrine.game_mantra);
        shrine.x = tables.shrine_x[s];
        shrine.y = tables.shrine_y[s];
        // One nonzero coordinate is enough: a shrine at (0, 5) is on the map, and just (0, 0) is
        // not.
        shrine.on_map = shrine.x != 0 || shrine.y != 0;
    }
}

std::vector<MapSpot> find_codex(const WorldMap& surface)
{
    return find_tile_spots(surface, codex_tile);
}
