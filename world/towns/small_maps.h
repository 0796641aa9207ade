// The maps of the towns, dwellings, castles and keeps. Each of TOWNE.DAT,
// DWELLING.DAT, CASTLE.DAT and KEEP.DAT holds 16 maps of 32 x 32 bytes, map
// m at m * 1024, rows north to south, every byte a tile (0-255) of
// TILES.16: exactly 16,384 bytes. A place's maps are its levels, lowest
// first, by small_map_levels (world/places.h): level z is map entry + z.
// Walking off the edge of any level leaves the place, back to the map it
// lies on (world/underworld_places.h) at the place's own x and y.
//
// Ways between levels, found on every level:
// - a ladder up (tile 200) at (x, y) on level z leads to (x, y) on level
//   z + 1, and a ladder down (201) to (x, y) on level z - 1, whatever tile
//   stands there (a few tops of the game's ladders are another tile, a
//   grate); a ladder whose far level the place has not leads nowhere;
// - a stair (tiles 196 to 199) leads up or down where the levels around it
//   hold the same stair (world/towns/stairs.h): it lands on one level, on both,
//   or, where no level fits, nowhere the model can tell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/places.h"
#include "world/signs.h"

constexpr int small_map_tiles = small_map_side * small_map_side;         // 1024
constexpr int small_map_file_bytes = small_file_maps * small_map_tiles;  // 16,384

constexpr int ladder_up_tile = 200;
constexpr int ladder_down_tile = 201;
constexpr int first_stair_tile = 196;
constexpr int last_stair_tile = 199;

enum class PassageKind { ladder_up, ladder_down, stair };

// The cell a passage leads to.
struct Landing {
    int level;
    int x;
    int y;
    int tile;  // the tile that stands there
};

// A stair that fits the levels above and below leads to both.
constexpr int max_landings = 2;

struct Passage {
    PassageKind kind;
    int tile;
    int x;
    int y;
    int level;
    int landing_count;  // 0: it leads nowhere the model can tell
    Landing landings[max_landings];  // the one above first
};

struct SmallMapLevel {
    int level;  // -1 basement, 0 the ground floor (the map entered), 1 ...
    int map;    // 0..15 in its file
    std::uint8_t tiles[small_map_tiles];  // tiles[y * 32 + x]
    std::vector<Passage> passages;        // row by row from the north
};

inline int small_map_tile(const SmallMapLevel& level, int x, int y)
{
    return level.tiles[static_cast<std::size_t>(y) * small_map_side + static_cast<std::size_t>(x)];
}

// "basement" (-1), "ground floor" (0), "first floor" (1), "second floor",
// "third floor", on to "fifteenth floor"; "level N" for any other level.
std::string level_name(int level);

// Checks a .DAT held in memory: exactly 16,384 bytes. true, or false with
// what is wrong in *problem.
bool check_small_map_file(std::size_t size, std::string* problem);

// The levels of a place from its checked file's bytes, lowest first, with
// their passages.
std::vector<SmallMapLevel> read_place_levels(const std::uint8_t* file,
                                             const SmallMapLevels& levels);
