// vaulttiles/, on render/: the program vaulttiles, its command line and
// run as a core library and a thin main.
//
// vaulttiles: the tile sheets of the other programs, made from the game's
// own tile file: the room sheet vaultcell.bmp (the 512 tiles in the file's
// order), the level sheet vaultplan.bmp (a tile for each level map byte)
// and, on request, the mask sheet vaultcell-mask.bmp.
#pragma once

#include "render/tile_sheets.h"

struct SheetFile {
    const char* name;
    const PaintedSheet* picture;
};

// The most sheets one run writes: the room sheet, the level sheet and the
// mask.
constexpr int max_sheet_files = 3;

// Writes each of the count sheets (count at most max_sheet_files) into the folder (null: the current one) under its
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
    bool quiet;  // no closing line
};

// Reads the arguments (without the program name) into *settings. True when
// the run is to start; else false with *status the exit status: 0 after the
// usage text or the version, 1 after a refusal.
bool parse_tiles_arguments(int count, char* const* args, TilesSettings* settings, int* status);

// Refuses an output folder that is a file, or lies in one, before anything
// is read; ends a good run with one line on standard output that names the
// sheets and the folder, "wrote vaultcell.bmp and vaultplan.bmp into '.'",
// but for a quiet one. The exit status: 0 done, 2 failed.
int run_tiles(const TilesSettings* settings);
