// The two big maps of the game: Britannia on the surface ("BRIT.DAT") and
// the underworld ("UNDER.DAT"). Each is 256 x 256 tiles of the room sheet
// (TILES.16 tiles 0-255), x to the east and y to the south, cut into 16 x 16
// chunks of 16 x 16 tiles, tiles row by row inside a chunk.
//
// BRIT.DAT holds only the chunks that DATA.OVL's chunk table names, chunk k
// at k * 256; a table entry of open_sea_chunk is open sea, every tile deep
// water (so BRIT.DAT holds at most 255 chunks). UNDER.DAT holds all 256
// chunks in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/buffer.h"
#include "gamedata/file_faults.h"
#include "gamedata/gamedata.h"

constexpr int world_side = 256;       // tiles a side
constexpr int chunk_side = 16;        // tiles a side of a chunk
constexpr int world_chunk_side = world_side / chunk_side;  // 16 chunks a side
constexpr int world_chunks = world_chunk_side * world_chunk_side;  // 256
constexpr int chunk_bytes = chunk_side * chunk_side;  // 256
constexpr int world_map_bytes = world_side * world_side;  // 65536
constexpr int underworld_file_bytes = world_chunks * chunk_bytes;  // 65536

constexpr std::uint8_t open_sea_chunk = 0xFF;
constexpr int deep_water_tile = 1;

extern const char* const surface_file_name;     // "BRIT.DAT"
extern const char* const underworld_file_name;  // "UNDER.DAT"

// One whole map, row by row from the north-west corner: the tile at (x, y)
// is tiles[y * 256 + x].
struct WorldMap {
    OwnedBuffer tiles;
};

struct MapSpot {
    int x;
    int y;
    bool operator==(const MapSpot&) const = default;
};

// The chunk (0..255) that holds (x, y), each 0..255.
constexpr int chunk_of(int x, int y)
{
    return y / chunk_side * world_chunk_side + x / chunk_side;
}

inline int tile_at(const WorldMap& map, int x, int y)
{
    return map.tiles[static_cast<std::size_t>(y) * world_side + static_cast<std::size_t>(x)];
}

// Every spot of the map that shows the tile, row by row from the north.
std::vector<MapSpot> find_tile_spots(const WorldMap& map, int tile);

// The chunks of BRIT.DAT that a chunk table names: its entries other than
// open_sea_chunk.
int named_chunk_count(const std::uint8_t chunk_index[world_chunks]);

// The surface from BRIT.DAT's bytes and the 256 entries of DATA.OVL's chunk
// table, in any order and as often as they like: 0; file_unreadable when
// the file is no whole number of chunks or lacks a chunk the table names
// (the reason in *faults); or -1 after the line of exhausted memory.
int build_surface(const std::uint8_t chunk_index[world_chunks], const std::uint8_t* bytes,
                  std::size_t size, WorldMap* surface, FileFaults* faults);

// The underworld from UNDER.DAT's bytes, exactly 65,536 of them: 0,
// file_unreadable, or -1 as build_surface.
int build_underworld(const std::uint8_t* bytes, std::size_t size, WorldMap* underworld,
                     FileFaults* faults);
