// What stands in a combat room, counted for people: each kind of monster
// and each item with how many, in the order they first appear in the room.
#pragma once

#include <cstdint>
#include <string>

#include "dungeon/room_record.h"
#include "dungeon/tile_names.h"

struct FigureCount {
    int tile;   // an item's tile, or the first tile of a monster kind
    int count;
};

struct RoomCensus {
    FigureCount monsters[room_unit_slots];
    int monster_kinds;
    FigureCount items[room_unit_slots];  // items, corpses and other objects
    int item_kinds;
    int random_monsters;  // small monsters drawn when the room is entered
};

// The record of room 1..16 of a room dungeon, read from the whole room file.
RoomRecord room_record_of(const std::uint8_t* room_file, int room_dungeon, int room);

RoomCensus take_room_census(const RoomRecord& record);

// What the room's words call a unit of 0xEC to 0xEF, whatever its tile's name.
extern const char* const random_monster_name;  // "a small monster drawn at random"

// "3 orcs, 2 skeletons", with "a small monster drawn at random" (or "2 small
// monsters ...") last; empty when the room holds no monster.
std::string monster_list(const RoomCensus& census, const TileNames* names);
// "a chest, 2 keys"; empty when the room holds no item.
std::string item_list(const RoomCensus& census, const TileNames* names);
