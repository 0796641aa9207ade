// The combat room a record of the room file holds, for walks over the whole
// file: the inverse of room_record_index.
#pragma once

struct RoomNumber {
    int room_dungeon;  // 0..6
    int room;          // 1..16
};

// The room of record 0..111.
RoomNumber room_of_record(int record);
