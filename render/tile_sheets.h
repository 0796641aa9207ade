// The tile sheets, painted from the game's own tile file: the room sheet
// (the game's tiles in the file's order), the level sheet (a tile for each
// level map byte, by a level table) and the mask sheet that goes with the
// room sheet.
#pragma once

#include <cstdint>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "dungeon/sheet_layout.h"
#include "gamedata/tiles_file.h"
#include "render/level_table.h"

// The painted sheets keep the tile file's own tile size.
constexpr int sheet_tile_size = tile_file_tile_size;
constexpr int sheet_width = sheet_tile_columns * sheet_tile_size;
constexpr int room_sheet_height = room_sheet_tile_rows * sheet_tile_size;
constexpr int level_sheet_height = level_sheet_tile_rows * sheet_tile_size;
constexpr int sheet_bit_count = 4;
constexpr int mask_bit_count = 1;

// Palette indices that labels are printed with.
constexpr std::uint8_t label_ink = 0;     // black
constexpr std::uint8_t label_paper = 15;  // white

// The 16 EGA colours, four bytes each (blue, green, red, 0).
extern const Palette ega_palette[16 * 4];
// Black (opaque) and white (transparent): the mask a sheet is painted with
// and the one the room drawing reduces any mask to.
extern const Palette mask_palette[2 * 4];

// Each takes the unpacked tile file (tile_file_bytes) and fills a picture of
// one byte per pixel, rows top down, sheet_width pixels wide.
void paint_room_sheet(const std::uint8_t* tiles, PixelBuffer* sheet);
void paint_level_sheet(const std::uint8_t* tiles, const LevelTable* table, PixelBuffer* sheet);
// White (1, transparent) on the black pixels of item and enemy tiles, black
// (0, opaque) on all other pixels and on the whole terrain rows.
void paint_room_mask(const std::uint8_t* tiles, PixelBuffer* mask);

// A sheet as the library's reader gives a picture file: the header its file
// has, the whole palette (four bytes an entry) and one byte per pixel, rows
// top down. A sheet made here and the same sheet written and read back are
// alike in every field and byte.
struct PaintedSheet {
    BitmapHeader header;
    OwnedBuffer palette;
    OwnedBuffer pixels;
};

struct TileSheets {
    PaintedSheet room;   // 4 bits, EGA colours
    PaintedSheet level;  // 4 bits, EGA colours
    PaintedSheet mask;  // 1 bit, black opaque and white transparent
};

// Paints all three sheets from the unpacked tile file (tile_file_bytes) and
// the table, so that a caller needs no sheet file. 0, or -1 after
// "error: memory exhaust!" (what was made is freed with *sheets).
int make_tile_sheets(const std::uint8_t* tiles, const LevelTable* table, TileSheets* sheets);

// Reads the tile file at path and paints the three sheets from it. 0, or -1
// after the lines of read_tile_file or make_tile_sheets.
int paint_tile_file_sheets(const char* path, const LevelTable* table, TileSheets* sheets);
