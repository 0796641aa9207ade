// The eight shrines, in virtue order, and the Shrine of the Codex. A shrine
// stands on the surface as tile 25 at its x and y; one at (0, 0) is not on
// the map (in the game, the shrine of Spirituality). The Shrine of the Codex
// is wherever the surface shows tile 17: one spot in the game, but the
// surface may hold none or several.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/overlay_tables.h"
#include "world/world_map.h"

constexpr int shrine_tile = 25;
constexpr int codex_tile = 17;

struct Shrine {
    std::string virtue;       // as a reader expects it: "Honesty"; "Virtue 3" unread
    std::string mantra;       // "Ahm"; empty where none was read
    std::string game_virtue;  // as DATA.OVL has it: "Honesty" (or "HONESTY")
    std::string game_mantra;  // "Ahm"
    int x;
    int y;
    bool on_map;  // false at (0, 0)
};

// The shrines from the tables, in virtue order.
void read_shrines(const OverlayTables& tables, Shrine shrines[shrine_count]);

// Every spot of the surface that shows the Shrine of the Codex.
std::vector<MapSpot> find_codex(const WorldMap& surface);
