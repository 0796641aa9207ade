/*
 * Builds the two maps as flat buffers of 256 x 256 tiles and searches them for a tile. Both
 * builders check the file before they allocate, then copy it chunk by chunk with place_chunk,
 * which checks nothing itself. The surface finds each chunk's bytes through the chunk table, while
 * the underworld takes them in file order.
 */
#include "world/world_map.h"

#include <cstring>
#include <string>

#include "base/message.h"

const char* const surface_file_name = "BRIT.DAT";
const char* const underworld_file_name = "UNDER.DAT";

namespace {

// A map of its own size, every tile deep water; false after the line of
// exhausted memory.
bool allocate_map(WorldMap* map)
{
    std::size_t size = 0;
    map->tiles = OwnedBuffer(allocate_checked(&size, world_side, world_side));
    if (map->tiles == nullptr) {
        print_out_of_memory();
        return false;
    }
    // This fill is what draws the open sea: build_surface skips those chunks and leaves their
    // tiles as they are here.
    std::memset(map->tiles.get(), deep_water_tile, size);
    return true;
}

// Puts the 256 tiles of a chunk, row by row, in their place on the map.
void place_chunk(WorldMap* map, int chunk, const std::uint8_t* tiles)
{
    // Chunk 35 is 2 * 16 + 3, column 3 of row 2, so its first tile goes to x 48, y 32.
    const int left = chunk % world_chunk_side * chunk_side;
    const int top = chunk / world_chunk_side * chunk_side;
    for (int row = 0; row < chunk_side; ++row)
        std::memcpy(map->tiles.get() + static_cast<std::size_t>(top + row) * world_side + left,
                    tiles + row * chunk_side, chunk_side);
}

}  // namespace

std::vector<MapSpot> find_tile_spots(const WorldMap& map, int tile)
{
    std::vector<MapSpot> spots;
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            if (tile_at(map, x, y) == tile)
                spots.push_back({x, y});
    return spots;
}

int named_chunk_count(const std::uint8_t chunk_index[world_chunks])
{
    int count = 0;
    // Entries are counted, not different chunks: two that name the same chunk count twice.
    for (int chunk = 0; chunk < world_chunks; ++chunk)
        count += chunk_index[chunk] != open_sea_chunk;
    return count;
}

int build_surface(const std::uint8_t chunk_index[world_chunks], const std::uint8_t* bytes,
                  std::size_t size, WorldMap* surface, FileFaults* faults)
{
    *surface = WorldMap{};
    const std::size_t file_chunks = size / chunk_bytes;
    if (size % chunk_bytes != 0)
        faults->unreadable = std::to_string(size) + " bytes, no whole number of chunks of " +
                             std::to_string(chunk_bytes);
    // The reason must be empty on entry, or the file is refused. A wrong size skips this loop, and
    // the first missing chunk ends it: a file of 3 chunks holds 0 to 2, so an entry of 3 is
    // refused.
    for (int chunk = 0; chunk < world_chunks && faults->unreadable.empty(); ++chunk)
        if (chunk_index[chunk] != open_sea_chunk && chunk_index[chunk] >= file_chunks)
            faults->unreadable = "holds no chunk " + std::to_string(chunk_index[chunk]) +
                                 " (its " + std::to_string(file_chunks) +
                                 " chunks count from 0), which DATA.OVL's chunk table names";
    if (!faults->unreadable.empty())
        return file_unreadable;
    if (!allocate_map(surface))
        return -1;
    for (int chunk = 0; chunk < world_chunks; ++chunk)
        if (chunk_index[chunk] != open_sea_chunk)
            place_chunk(surface, chunk, bytes + static_cast<std::size_t>(chunk_index[chunk]) * chunk_bytes);
    return 0;
}

int build_underworld(const std::uint8_t* bytes, std::size_t size, WorldMap* underworld,
                     FileFaults* faults)
{
    *underworld = WorldMap{};
    // The exact size bounds the copying below: the last chunk starts at 65280 and ends at 65536.
    if (size != static_cast<std::size_t>(underworld_file_bytes)) {
        faults->unreadable = std::to_string(size) + " bytes, not the " +
                             std::to_string(underworld_file_bytes) + " of the 256 chunks of the whole map";
        return file_unreadable;
    }
    if (!allocate_map(underworld))
        return -1;
    for (int chunk = 0; chunk < world_chunks; ++chunk)
        place_chunk(underworld, chunk, bytes + chunk * chunk_bytes);
    return 0;
}
