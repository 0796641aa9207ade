// Every setting of one vaultcell run, and the command line that makes it.
#pragma once

#include <cstdint>
#include <random>

#include "dungeon/entry_direction.h"
#include "gamedata/gamedata.h"
#include "render/room_options.h"

// Index of a colour in switch_tile_colours and change_tile_colours.
constexpr int colour_border = 0;
constexpr int colour_mesh = 1;
constexpr int colour_bg = 2;

struct RoomSettings {
    Port port;
    const char* disk_image;   // null: the port's default image
    const char* room_file;
    const char* room_sheet;
    const char* mask_file;    // null: no mask sheet
    int tile_width;           // 0: taken from the shape sheet
    int tile_height;
    bool draw_items;
    bool show_hidden_items;
    bool hide_item_under_enemy;
    EnemyMode enemy_mode;
    bool show_hidden_enemies;
    bool hide_enemy_on_change_tile;
    bool mimic;
    bool change_pose;
    TrickMode trick_mode;
    bool half_tone;
    int switch_tile_marks;
    int change_tile_marks;
    std::uint8_t switch_tile_colours[3][3];  // border, mesh, bg; each red, green, blue
    std::uint8_t change_tile_colours[3][3];
    EntryDirection entry_direction;
    int party_order[room_party_slots];  // 0..3, or -1 for an empty slot
    int dungeon_mask;
};

// The generator behind "--srand" and the run's random draws. Its sequence is
// fixed by the language standard, so a seed gives the same pictures anywhere,
// and every 32-bit seed starts it in a state of its own.
using RoomRandom = std::mt19937;

// Reads the arguments (without the program name) into *settings, seeding
// *random at every "--srand". Returns 0 when the run is to start, or the exit
// status (1) after printing the usage text, the version or a refusal.
int parse_room_arguments(int count, char* const* args, RoomSettings* settings,
                         RoomRandom* random);
