// The game's tiles and the layouts of the two tile sheets that draw them:
// tile n lies in tile row n / 16 and tile column n % 16 of either.
#pragma once

// The game's tiles: 0..255 terrain, a room cell's byte itself; then the unit
// tiles, a unit's stored byte plus 256: items to 319, then the figures.
constexpr int game_tile_count = 512;
constexpr int unit_tile_base = 256;
constexpr int last_item_tile = 319;
constexpr int first_figure_tile = 320;
constexpr int tiles_per_figure = 4;  // a monster kind's animation frames
// The party's four figures: 320, 324, 328 and 332.
constexpr int first_party_tile = 320;
constexpr int party_figures = 4;
// Terrain that hides what stands on it.
constexpr int hidden_terrain_a = 135;
constexpr int hidden_terrain_b = 255;

constexpr int sheet_tile_columns = 16;

// The room sheet: the game's tiles in their own order.
constexpr int room_sheet_tile_rows = game_tile_count / sheet_tile_columns;  // 32

// The level sheet: tiles 0..255 draw the map byte of that value; the 17th
// row holds the tiles some dungeons draw in place of a byte.
constexpr int level_sheet_tile_rows = 17;
constexpr int level_sheet_tiles = sheet_tile_columns * level_sheet_tile_rows;  // 0..271
constexpr int level_tile_skeleton = 256;  // byte 192 in Deceit, Wrong and Covetous
constexpr int level_tile_caved_in = 257;  // byte 192 in Shame and Hythloth
constexpr int level_tile_doom_255 = 271;  // byte 255 in Doom

// The sheets' files where a program is given none: vaulttiles writes them,
// vaultplan, vaultcell and vaultatlas read them.
constexpr const char* level_sheet_file_name = "vaultplan.bmp";
constexpr const char* room_sheet_file_name = "vaultcell.bmp";
constexpr const char* room_mask_file_name = "vaultcell-mask.bmp";
