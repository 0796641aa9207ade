// Every setting of one vaultcell run, and the command line that makes it.
#pragma once

#include <cstdint>
#include <random>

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
    // What to draw. A tile size of 0 is taken from the room sheet; the
    // random draws are the run's.
    RoomDrawOptions draw;
    std::uint8_t switch_tile_colours[3][3];  // border, mesh, bg; each red, green, blue
    std::uint8_t change_tile_colours[3][3];
    int dungeon_mask;

    // File names compare by where they lie, so a test compares their text
    // and the rest whole.
    friend bool operator==(const RoomSettings&, const RoomSettings&) = default;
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
