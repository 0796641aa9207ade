// The combat rooms of the sample set: "DUNGEON.CBT", 7 dungeons of 16 rooms
// of 352 bytes.
#pragma once

#include <cstdint>
#include <vector>

// The made-up terrain of the sample rooms (tile ids of the room sheet).
namespace room_tile {
constexpr int floor = 1;
constexpr int moss = 2;
constexpr int rubble = 4;
constexpr int wall = 32;
constexpr int pillar = 33;
constexpr int water = 48;
constexpr int fire = 50;
constexpr int bed = 132;           // a figure on it is drawn lying down
constexpr int hidden_floor = 135;  // hidden cells: units on them are left out
constexpr int darkness = 255;      // unless asked for
}  // namespace room_tile

// Every room: walls around it, open in the middle of each side that the room
// catalogue lists as an entrance, with the party's start positions there; a
// pattern inside and a few cells of rubble or moss; two to six items and
// enemies; triggers whose switch tiles lie inside and whose change tiles open
// the walls or flood the floor (every trigger its trick stages name, else up
// to five, some rooms none); every third room has a hidden floor cell and a
// darkness cell with something on them.
std::vector<std::uint8_t> make_sample_rooms();
