#include "dungeon/dungeons.h"

#include <cstdio>

#include "dungeon/sheet_layout.h"

// The chamber names count per dungeon: wall 0xB1 carries the dungeon's first
// name, 0xB2 its second, and a wall beyond its list carries none. The other
// reading, one count through the names of the whole game, needs only this
// table and chamber_name_of (dungeon/map_cell.cpp) changed.
const Dungeon dungeons[map_dungeons] = {
    // name       room  192                    255               scenery
    {"Deceit",    0,    level_tile_skeleton,   255,              Scenery::skeleton,
     1, {"BOTTOMLESS PIT"}},
    {"Despise",   no_room_dungeon, 192,        255,              Scenery::stalactite,
     1, {"THE MAZE OF LOST SOULS"}},
    {"Destard",   1,    192,                   255,              Scenery::stalactite,
     0, {}},
    {"Wrong",     2,    level_tile_skeleton,   255,              Scenery::skeleton,
     1, {"THE PRISON WRONG"}},
    {"Covetous",  3,    level_tile_skeleton,   255,              Scenery::skeleton,
     4, {"THE CRYPT", "UPPER CRYPTS", "LOWER CRYPTS", "DEBTORS ALLY"}},
    {"Shame",     4,    level_tile_caved_in,   255,              Scenery::caved_in_passage,
     3, {"DEEP", "DEEPER", "DEEPEST"}},
    {"Hythloth",  5,    level_tile_caved_in,   255,              Scenery::caved_in_passage,
     1, {"MOTHER LODE MAZE"}},
    {"Doom",      6,    192,                   level_tile_doom_255, Scenery::stalactite,
     0, {}},
};

namespace {

constexpr int despise = 1;

}  // namespace

int room_dungeon_of(int map_dungeon)
{
    return dungeons[map_dungeon].room_dungeon;
}

int map_dungeon_of(int room_dungeon)
{
    return room_dungeon < despise ? room_dungeon : room_dungeon + 1;
}

int level_sheet_tile(int byte, int map_dungeon)
{
    if (byte == 255)
        return dungeons[map_dungeon].tile_for_255;
    if (byte == 192)
        return dungeons[map_dungeon].tile_for_192;
    return byte;
}

int level_offset(int map_dungeon, int level)
{
    return (map_dungeon * dungeon_levels + level) * level_bytes;
}

const std::uint8_t* level_cells_of(const std::uint8_t* map, int map_dungeon, int level)
{
    return map + level_offset(map_dungeon, level);
}

int room_record_index(int room_dungeon, int room)
{
    return room_dungeon * rooms_per_dungeon + room - 1;
}

int room_record_offset(int room_dungeon, int room)
{
    return room_record_index(room_dungeon, room) * combat_room_bytes;
}

void make_level_picture_name(char name[picture_name_bytes], int map_dungeon, int level)
{
    std::snprintf(name, picture_name_bytes, "u5.%s.L%d.bmp", dungeons[map_dungeon].name,
                  level + 1);
}
