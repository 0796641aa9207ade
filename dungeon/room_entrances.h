// Where a dungeon's combat rooms are entered from: the levels of the level
// map whose cells hold an entrance into a room.
#pragma once

#include <cstdint>

#include "dungeon/dungeons.h"

struct EntranceLevels {
    int levels[dungeon_levels];  // 0..7, from the top level down
    int count;
};

// The levels of the map dungeon with at least one cell that leads into room
// 1..16 of its room dungeon, read from the whole level map file.
EntranceLevels entrance_levels(const std::uint8_t* map, int map_dungeon, int room);
