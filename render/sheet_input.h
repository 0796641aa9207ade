// Where a tile sheet comes from: a BMP file the user made, or a sheet
// painted in memory from the game's own tile file, so that a run in a game
// folder needs no sheet file.
#pragma once

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "render/tile_sheets.h"

struct SheetInput {
    const char* path;       // read from here unless painted; names the sheet in messages
    PaintedSheet* painted;  // null: read path; else its buffers are taken over
};

constexpr SheetInput sheet_file(const char* path) { return {path, nullptr}; }

// Whether the input names any sheet (a mask may be left out).
constexpr bool names_a_sheet(const SheetInput& input)
{
    return input.path != nullptr || input.painted != nullptr;
}

// The sheet's header, palette and pixels, rows top down, as the reader gives
// a picture file. 0, or -1 after the reader's lines; what is stored belongs
// to the caller, after a failure too.
int take_sheet(const SheetInput& input, BitmapHeader* header, OwnedBuffer* palette,
               OwnedBuffer* pixels);
