// Numbered template tile sheets: every cell shows its tile id in the pixel
// font on a background that tells the kind of tile, so a user can see which
// of the game's tiles belongs in which cell, and the demo pictures show which
// tile each cell of a map or room was drawn with.
#pragma once

#include <cstdint>
#include <vector>

constexpr int template_tile_size = 16;

// Palette indices of the template sheets.
enum TemplateColour {
    colour_black = 0,  // digits, and the empty part of item and enemy tiles
    colour_white = 1,
    colour_grid = 2,   // right and bottom edge of terrain tiles
    colour_terrain = 3,
    colour_item = 4,
    colour_enemy = 5,
    colour_party = 6,
    colour_level_row = 7,  // 17 entries: one per tile row of the level sheet
};

enum TileClass { class_terrain, class_item, class_enemy, class_party };

// The kind of a vaultcell tile id 0..511. Party figures are the four party
// tiles with their frames and the tiles a figure turns into on some terrain.
TileClass cell_tile_class(int tile);

// 256 palette entries of four bytes (blue, green, red, 0); unused ones black.
std::vector<std::uint8_t> template_palette();

// Palette index of pixel (column, row) of a tile of the level sheet
// (tile ids 0..271): its tile row's colour, the id in the middle.
std::uint8_t level_template_pixel(int tile, int column, int row);

// Palette index of pixel (column, row) of a tile of the room sheet (tile ids
// 0..511). Terrain tiles show the id near the top; item and enemy tiles hold
// a figure with the id in the lower half, so that over a masked terrain tile
// both ids stay readable.
std::uint8_t room_template_pixel(int tile, int column, int row);

// 0 (black, opaque) on the figure of an item or enemy tile, 1 (white,
// transparent) elsewhere. The terrain rows of the mask are never used.
int room_mask_pixel(int tile, int column, int row);

// Writes vaultplan.bmp (8 bits, 16 x 17 tiles), vaultcell.bmp (24 bits,
// 16 x 32 tiles) and vaultcell-mask.bmp (1 bit) into the folder. 0 or -1.
int write_template_sheets(const char* folder);
