// The level maps of the sample set: "DUNGEON.DAT", 8 dungeons of 8 levels of
// 8 x 8 cells, one byte per cell.
#pragma once

#include <cstdint>
#include <vector>

constexpr int sample_map_bytes = 4096;

// The made-up meaning of the sample's map bytes: one kind of cell per row of
// 16 tile ids, so the template sheet colours each kind alike.
namespace level_byte {
constexpr int corridor = 0x00;
constexpr int stairs_up = 0x10;
constexpr int stairs_down = 0x20;
constexpr int stairs_both = 0x30;
constexpr int chest = 0x40;
constexpr int fountain = 0x50;
constexpr int trap = 0x60;
constexpr int field = 0x80;
constexpr int wall = 0xB0;
constexpr int secret_door = 0xC0;    // 192, which some dungeons draw with another tile
constexpr int door = 0xE0;
constexpr int room_entrance = 0xF0;  // + room number - 1; 255 is room 16
}  // namespace level_byte

// Every level is a maze on the 8 x 8 torus (the maps wrap around) with one
// secret door, stairs that meet the stairs of the level below, the entrances
// of two of the dungeon's 16 combat rooms, and a few chests, fountains, traps
// and fields.
std::vector<std::uint8_t> make_sample_levels();
