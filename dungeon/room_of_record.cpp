/*
 * Splits a record number: 17 gives room dungeon 1, room 2.
 */
#include "dungeon/room_of_record.h"

#include "dungeon/dungeons.h"

RoomNumber room_of_record(int record)
{
    return {record / rooms_per_dungeon, record % rooms_per_dungeon + 1};
}
