// The maps of the towns, dwellings, castles and keeps. Each of TOWNE.DAT,
// DWELLING.DAT, CASTLE.DAT and KEEP.DAT holds 16 maps of 32 x 32 bytes, map
// m at m * 1024, rows north to south, every byte a tile (0-255) of
// TILES.16: exactly 16,384 bytes. A place's maps are its levels, lowest
// first, by small_map_levels (world/places.h): level z is map entry + z.
// Walking off the edge of any level leaves the place, back to the surface
// at the place's own x and y.
//
// Ways between levels, found on every level:
// - a ladder up (tile 200) at (x, y) on level z leads to (x, y) on level
//   z + 1, and a ladder down (201) to (x, y) on level z - 1, whatever tile
//   stands there (a few tops of the game's ladders are another tile, a
//   grate); a ladder whose far level the place has not leads nowhere;
// - a stair (tiles 196 to 199) leads one level up or down. The notes tell
//   neither which of the four tiles goes which way nor where a stair lands,
//   so the model takes the way from the levels the place has around it: up
//   on its lowest level, down on its highest, up or down in between (the far
//   level then unknown), nowhere on a place of one level; the far spot is
//   never known.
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
enum class PassageWay { up, down, up_or_down, nowhere };

struct Passage {
    PassageKind kind;
    int tile;
    int x;
    int y;
    int level;
    PassageWay way;
    int far_level;       // with way up or down; else the passage's own level
    bool far_spot_known;  // ladders that lead somewhere: the same x and y
    int far_tile;        // the tile at the far spot when known; else -1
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

// A word for the way a passage leads: "up", "down", "up or down", "nowhere".
const char* passage_way_word(PassageWay way);
