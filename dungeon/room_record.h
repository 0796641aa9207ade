// A combat room record of the room file: its field offsets, read in place by
// the drawing, and the plain record read from its bytes. 11 rows of 32 bytes,
// the first 11 bytes of row y being the terrain of cells (0, y) to (10, y) and
// the other 21 bytes of each row holding the per-room arrays below. Every
// byte is unsigned; a stored coordinate outside 0..10 matches no cell.
#pragma once

#include <cstdint>

#include "dungeon/dungeons.h"
#include "dungeon/entry_direction.h"
#include "dungeon/sheet_layout.h"

// A combat room is its 352 raw bytes; the fields are read at fixed offsets.
using CombatRoom = std::uint8_t;

constexpr int room_row_bytes = 32;
constexpr int room_trigger_slots = 8;
constexpr int room_unit_slots = 16;
constexpr int room_party_slots = 6;

//                                     offset   bytes
constexpr int room_trigger_tile = 11;   //  8     tile put on the change tiles; 0 = no trigger
constexpr int room_party_x_east = 43;   //  6
constexpr int room_party_y_east = 49;   //  6
constexpr int room_party_x_west = 75;   //  6
constexpr int room_party_y_west = 81;   //  6
constexpr int room_party_x_south = 107; //  6
constexpr int room_party_y_south = 113; //  6
constexpr int room_party_x_north = 139; //  6
constexpr int room_party_y_north = 145; //  6
constexpr int room_unit_tile = 171;   // 16     0 = none, 1..63 item, 64..255 enemy (+ 256)
constexpr int room_unit_x = 203;      // 16
constexpr int room_unit_y = 235;      // 16
constexpr int room_trigger_x = 267;     //  8     switch tile
constexpr int room_trigger_y = 275;     //  8
constexpr int room_target1_x = 299;     //  8     first change tile
constexpr int room_target1_y = 307;     //  8
constexpr int room_target2_x = 331;     //  8     second change tile
constexpr int room_target2_y = 339;     //  8

static_assert(room_party_y_east == room_party_x_east + room_party_slots &&
              room_party_y_west == room_party_x_west + room_party_slots &&
              room_party_y_south == room_party_x_south + room_party_slots &&
              room_party_y_north == room_party_x_north + room_party_slots);

// Start of the party x block of an entry direction, indexed by
// EntryDirection (none has no block); the y block follows it directly.
constexpr int room_party_x_block[entry_direction_count] = {
    -1, room_party_x_north, room_party_x_east, room_party_x_south, room_party_x_west};

constexpr int terrain_offset(int x, int y) { return room_row_bytes * y + x; }
constexpr int party_x_offset(EntryDirection direction)
{
    return room_party_x_block[static_cast<int>(direction)];
}
constexpr int party_y_offset(EntryDirection direction)
{
    return party_x_offset(direction) + room_party_slots;
}

inline int terrain(const std::uint8_t* room, int x, int y)
{
    return room[terrain_offset(x, y)];
}

// Trigger k exists when it has a tile to put on its change tiles; a number
// outside the eight slots names none.
inline bool trigger_exists(const std::uint8_t* room, int k)
{
    return k >= 0 && k < room_trigger_slots && room[room_trigger_tile + k] != 0;
}

inline bool room_has_trigger(const std::uint8_t* room)
{
    for (int k = 0; k < room_trigger_slots; ++k)
        if (trigger_exists(room, k))
            return true;
    return false;
}

inline const std::uint8_t* party_x(const std::uint8_t* room, EntryDirection direction)
{
    return room + party_x_offset(direction);
}

inline const std::uint8_t* party_y(const std::uint8_t* room, EntryDirection direction)
{
    return room + party_y_offset(direction);
}

inline bool is_hidden_terrain(int tile)
{
    return tile == hidden_terrain_a || tile == hidden_terrain_b;
}

// The units that stand for a small monster drawn when the room is entered,
// and the tiles they are stored with.
constexpr int first_random_monster_byte = 0xEC;
constexpr int last_random_monster_byte = 0xEF;
constexpr int first_random_monster_tile = first_random_monster_byte + unit_tile_base;  // 492
constexpr int last_random_monster_tile = last_random_monster_byte + unit_tile_base;    // 495

// What a unit slot holds, by its stored byte.
enum class UnitKind {
    empty,           // 0x00
    item,            // 0x01..0x0F: chest, gold, potion, ... food
    corpse,          // 0x1E corpse, 0x1F blood
    doom_marker,     // 0x3C: the final room of Doom
    other_item,      // the other bytes below 0x40
    monster,         // 0x40 and up
    random_monster,  // 0xEC..0xEF: a small monster drawn when the room is entered
};

struct RoomPlace {
    std::uint8_t x;
    std::uint8_t y;
};

struct RoomUnit {
    std::uint8_t byte;
    RoomPlace place;
    UnitKind kind;
    int tile;          // byte + 256, -1 when empty
    int monster_kind;  // (tile - 320) / 4 for monsters (random ones too), else -1
};

struct RoomTrigger {
    bool present;       // the trigger has a tile (not 0)
    std::uint8_t tile;  // put on the changed cells
    RoomPlace plate;    // hidden: stepping on it fires the trigger
    RoomPlace changed[2];
};

struct RoomRecord {
    std::uint8_t terrain[room_cells][room_cells];  // [y][x]
    bool hidden[room_cells][room_cells];           // [y][x]: terrain 135 or 255
    RoomUnit units[room_unit_slots];
    // Indexed by EntryDirection; none has no places and stays zero.
    RoomPlace party[entry_direction_count][room_party_slots];
    RoomTrigger triggers[room_trigger_slots];
};

UnitKind unit_kind_of(int byte);

// Reads the 352 bytes of a record; any bytes give a valid record.
RoomRecord read_room_record(const CombatRoom* room);
