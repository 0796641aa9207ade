/*
 * Scans the cells of each level in turn for one entrance byte, leaving a level at its first match.
 */
#include "dungeon/room_entrances.h"

#include "dungeon/map_cell.h"

namespace {

bool holds_entrance(const std::uint8_t* cells, int room)
{
    for (int i = 0; i < level_bytes; ++i)
        if (cells[i] == entrance_byte(room - 1))
            return true;
    return false;
}

}  // namespace

EntranceLevels entrance_levels(const std::uint8_t* map, int map_dungeon, int room)
{
    EntranceLevels found = {};
    for (int level = 0; level < dungeon_levels; ++level)
        if (holds_entrance(level_cells_of(map, map_dungeon, level), room))
            found.levels[found.count++] = level;
    return found;
}
