// The level maps of the sample set: "DUNGEON.DAT", 8 dungeons of 8 levels of
// 8 x 8 cells, one byte per cell.
#pragma once

#include <cstdint>
#include <vector>

constexpr int sample_map_bytes = 4096;

// The map bytes the sample uses, named as the notes on the level file name
// them: the upper nibble is the kind of cell, so each kind fills one row of
// 16 tile ids and the template sheet colours it alike.
namespace level_byte {
constexpr int passage = 0x00;
constexpr int ceiling_hole = 0x08;  // bit of passages, ladders and pits
constexpr int ladder_up = 0x10;
constexpr int ladder_down = 0x20;
constexpr int ladder_up_down = 0x30;
constexpr int chest = 0x40;          // + lock or trap kind
constexpr int fountain_cures_poison = 0x50;
constexpr int fountain_heals = 0x51;
constexpr int fountain_poisons = 0x52;
constexpr int fountain_tastes_bad = 0x53;  // and every fountain byte above
constexpr int open_pit = 0x60;
constexpr int hidden_pit = 0x61;
constexpr int bomb_trap = 0x62;
constexpr int open_chest = 0x70;     // only during play
constexpr int sleep_field = 0x80;
constexpr int poison_field = 0x81;
constexpr int fire_field = 0x82;
constexpr int electric_field = 0x83;
constexpr int unused = 0x90;
constexpr int cleared_room = 0xA0;   // only during play
constexpr int wall = 0xB0;
constexpr int named_wall = 0xB1;     // to 0xBF: a wall with a chamber name
constexpr int scenery_wall = 0xC0;   // 192, which some dungeons draw with another tile
constexpr int secret_door = 0xD0;
constexpr int door = 0xE0;
constexpr int room_entrance = 0xF0;  // + room number - 1; 255 is room 16
}  // namespace level_byte

// The one room of the sample that no map cell leads into: a room of the room
// file (not Despise's, which has none), so the atlas shows a room page that
// no level links to.
constexpr int sample_unreached_dungeon = 3;  // Wrong
constexpr int sample_unreached_room = 11;    // 1 to 16

// Every level is a maze on the 8 x 8 torus (the maps wrap around) with one
// secret door, ladders that meet the ladders of the level below, the
// entrances of two of the dungeon's 16 combat rooms, a chest, a fountain, a
// field, a named and a scenery wall, and above level 8 a pit whose cell on
// the level below has a hole in the ceiling. Across each dungeon's levels
// the fountains, fields, pits and holes take every kind the notes name; a
// few levels hold a bomb trap or a byte of a kind that the game's file does
// not hold (open chest, unused, cleared room).
std::vector<std::uint8_t> make_sample_levels();
