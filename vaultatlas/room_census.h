// What stands in a combat room, counted for people: each kind of monster
// and each item with how many, in the order they first appear in the room.
#pragma once

#include <string>

#include "dungeon/room_record.h"
#include "dungeon/tile_names.h"

struct FigureCount {
    int tile;   // an item's tile, or the first tile of a monster kind
    int count;
};

struct RoomCensus {
    FigureCount monsters[room_object_slots];
    int monster_kinds;
    FigureCount items[room_object_slots];  // items, corpses and other objects
    int item_kinds;
    int random_monsters;  // small monsters drawn when the room is entered
};

RoomCensus take_room_census(const RoomRecord& record);

// "3 orcs, 2 skeletons", with "a small monster drawn at random" (or "2 small
// monsters ...") last; empty when the room holds no monster.
std::string monster_list(const RoomCensus& census, const TileNames* names);
// "a chest, 2 keys"; empty when the room holds no item.
std::string item_list(const RoomCensus& census, const TileNames* names);
