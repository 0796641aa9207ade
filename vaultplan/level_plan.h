// vaultplan/, on render/: the program vaultplan, its command line and run
// as a core library and a thin main.
//
// vaultplan: the level maps of the level map file drawn with the tiles of a
// level sheet, one BMP file per level in the sheet's own pixel format.
#pragma once

#include "dungeon/dungeons.h"
#include "gamedata/gamedata.h"

struct LevelSettings {
    Port port;
    const char* disk_image;  // null: the port's default image
    const char* level_sheet;
    const char* map_file;
};

// Reads the arguments (without the program name) into *settings. Returns 0
// when the run is to start, or the exit status (1) after printing the usage
// text, the version or a refusal.
int parse_level_arguments(int count, char* const* args, LevelSettings* settings);

// Writes the 64 level pictures; returns the exit status, 0 or 1.
int run_levels(const LevelSettings* settings);
