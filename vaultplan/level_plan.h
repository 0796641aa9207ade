// vaultplan: the level maps of "DUNGEON.DAT" drawn with the tiles of a shape
// sheet, one BMP file per level in the sheet's own pixel format.
#pragma once

#include <cstdint>

#include "gamedata/gamedata.h"

constexpr int map_file_bytes = 4096;  // 8 dungeons x 8 levels x 8 x 8 cells
constexpr int map_dungeons = 8;
constexpr int dungeon_levels = 8;
constexpr int level_cells = 8;        // a level is 8 x 8 cells
constexpr int plan_tile_columns = 16;
constexpr int plan_tile_rows = 17;    // tile ids 0..271

struct LevelSettings {
    Port port;
    const char* disk_image;  // null: the port's default image
    const char* shape_file;
    const char* map_file;
};

struct DungeonMapEntry {
    std::int32_t map_offset;
    const char* name_format;  // takes the level number 1..8
    std::int32_t tile_for_192;
};

extern const DungeonMapEntry dungeon_table[map_dungeons];

// Reads the arguments (without the program name) into *settings. Returns 0
// when the run is to start, or the exit status (1) after printing the usage
// text, the version or a refusal.
int parse_level_arguments(int count, char* const* args, LevelSettings* settings);

// Writes the 64 level pictures; returns the exit status, 0 or 1.
int run_levels(const LevelSettings* settings);
