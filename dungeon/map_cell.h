// What a byte of the level map file means: its kind (the upper nibble) and
// what the lower nibble tells of it.
#pragma once

#include <string>

#include "dungeon/dungeons.h"

// Indexed by the upper nibble of the byte.
enum class CellKind {
    passage,         // 0x0_
    ladder_up,       // 0x1_
    ladder_down,     // 0x2_
    ladder_up_down,  // 0x3_
    chest,           // 0x4_
    fountain,        // 0x5_
    trap,            // 0x6_
    open_chest,      // 0x7_ only during play
    magic_field,     // 0x8_
    unused,          // 0x9_
    cleared_room,    // 0xA_ only during play
    wall,            // 0xB_
    scenery_wall,    // 0xC_ blocks like a wall
    secret_door,     // 0xD_
    door,            // 0xE_
    room_entrance,   // 0xF_
};

enum class FountainKind { cures_poison, heals, poisons, tastes_bad };
enum class TrapKind { open_pit, hidden_pit, bomb, unknown };
enum class FieldKind { sleep, poison, fire, electric, unknown };

// The first combat room entrance byte: 0xF0 + n leads into room n (0..15).
constexpr int first_entrance_byte = 0xF0;
constexpr int entrance_byte(int room) { return first_entrance_byte + room; }

// Each variant field means something for its kind only, and holds its first
// value (or -1, or null) for the others.
struct MapCell {
    int byte;
    CellKind kind;
    FountainKind fountain;      // fountain
    TrapKind trap;              // trap
    FieldKind field;            // magic_field
    Scenery scenery;            // scenery_wall: what the dungeon's show
    bool ceiling_hole;          // passage, ladders and traps: bit 0x08
    int room;                   // room_entrance: 0..15, else -1
    int chamber;                // wall: the low nibble, 1..15 for a name of its dungeon's list
    const char* chamber_name;   // wall: its name, null when it carries none
    bool hidden;                // looks like something else to a player
};

// The meaning of byte (0..255) in the map dungeon (0..7).
MapCell read_map_cell(int byte, int map_dungeon);

// The cell as a player sees it before searching: a secret door is a wall,
// a hidden pit or a bomb trap a passage, and a hole in the ceiling unseen.
MapCell seen_map_cell(const MapCell& cell, int map_dungeon);

// The notes' name for the kind of the byte, the same in every dungeon:
// "passage with a ceiling hole", "fountain that heals", "hidden pit trap",
// "wall with a chamber name", "unknown" for a variant the notes do not
// name. The level table names its lines by it.
std::string map_byte_kind(int byte);

// Kinds that a saved game's map holds and the game's own file never does.
bool only_during_play(CellKind kind);

// A short plain English phrase for people: "ladder down", "fountain: heals",
// "wall: THE PRISON WRONG", "passage, hole in the ceiling".
std::string map_cell_phrase(const MapCell& cell);
