// The room of each record of the room file, against the record index of
// each room.
#include <gtest/gtest.h>

#include "dungeon/dungeons.h"
#include "dungeon/room_of_record.h"

namespace {

TEST(RoomOfRecord, UndoesTheRecordIndexOfEveryRoom)
{
    // Dungeons count from 0 but rooms from 1, so both loops keep to those ranges.
    for (int room_dungeon = 0; room_dungeon < room_dungeons; ++room_dungeon)
        for (int room = 1; room <= rooms_per_dungeon; ++room) {
            const RoomNumber found = room_of_record(room_record_index(room_dungeon, room));
            EXPECT_EQ(found.room_dungeon, room_dungeon) << room;
            EXPECT_EQ(found.room, room) << room_dungeon;
        }
}

// Fixed numbers catch an order that both conversions got wrong alike, which the round trip would
// miss. With 16 rooms to a dungeon, record 16 is room 1 of dungeon 1.
TEST(RoomOfRecord, TheFileStartsWithDeceitAndEndsWithDoom)
{
    const RoomNumber first = room_of_record(0);
    const RoomNumber seventeenth = room_of_record(16);
    const RoomNumber last = room_of_record(room_records - 1);
    EXPECT_EQ(first.room_dungeon, 0);
    EXPECT_EQ(first.room, 1);
    EXPECT_EQ(seventeenth.room_dungeon, 1);
    EXPECT_EQ(seventeenth.room, 1);
    EXPECT_EQ(last.room_dungeon, 6);
    EXPECT_EQ(last.room, 16);
}

}  // namespace
