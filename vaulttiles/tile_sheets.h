// vaulttiles: the tile sheets of both programs, made from the game's own
// tile file: vaultcell.bmp (the 512 tiles in the file's order),
// vaultplan.bmp (a tile for each level map byte) and, on request, the mask
// sheet vaultcell-mask.bmp.
#pragma once

#include <cstdint>

#include "bitmap/bitmap.h"
#include "vaulttiles/plan_table.h"

constexpr int sheet_columns = 16;
constexpr int cell_sheet_rows = 32;
constexpr int plan_sheet_rows = 17;
constexpr int sheet_tile_size = 16;
constexpr int sheet_width = sheet_columns * sheet_tile_size;
constexpr int cell_sheet_height = cell_sheet_rows * sheet_tile_size;
constexpr int plan_sheet_height = plan_sheet_rows * sheet_tile_size;
constexpr int first_object_tile = 256;

// Palette indices that labels are printed with.
constexpr std::uint8_t label_ink = 0;     // black
constexpr std::uint8_t label_paper = 15;  // white

// The 16 EGA colours, four bytes each (blue, green, red, 0).
extern const Palette ega_palette[16 * 4];
// Black and white for the mask.
extern const Palette mask_palette[2 * 4];

// Each takes the unpacked tile file (tile_file_bytes) and fills a picture of
// one byte per pixel, rows top down, sheet_width pixels wide.
void paint_cell_sheet(const std::uint8_t* tiles, PixelBuffer* sheet);
void paint_plan_sheet(const std::uint8_t* tiles, const PlanTable* table, PixelBuffer* sheet);
// White (1, transparent) on the black pixels of item and enemy tiles, black
// (0, opaque) on all other pixels and on the whole terrain rows.
void paint_cell_mask(const std::uint8_t* tiles, PixelBuffer* mask);

struct SheetFile {
    const char* name;
    std::int32_t height;
    std::uint16_t bit_count;
    const Palette* palette;
    const PixelBuffer* pixels;
};

// The most sheets one run writes: the room sheet, the level map sheet and
// the mask.
constexpr int max_sheet_files = 3;

// Writes each of the count sheets (sheet_width wide, count at most
// max_sheet_files) into the folder (null: the current one) under its
// temporary name, then, once every one is written, renames each over its own
// name, so that a sheet is only ever replaced by a whole new file. On failure
// the temporary files are removed. 0, or -1 after "error: open '%s'" or
// "error: write '%s'" with the sheet's path.
int save_sheets(const char* folder, const SheetFile* sheets, int count);

struct TilesSettings {
    const char* tiles_file;  // null: "TILES.16", else "tiles.16"
    const char* out_folder;  // null: the current folder; made when missing
    const char* table_file;  // null: the built-in table
    bool mask;
    bool print_table;
};

// Reads the arguments (without the program name) into *settings. 0 when the
// run is to start, or the exit status (1) after printing the usage text, the
// version or a refusal.
int parse_tiles_arguments(int count, char* const* args, TilesSettings* settings);

// The exit status: 0 done, 2 failed.
int run_tiles(const TilesSettings* settings);
