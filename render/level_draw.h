// The level sheet and the drawing of one level picture from it, shared by
// every program that draws level maps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "render/sheet_input.h"

// The level sheet with the sizes of its tiles.
struct LevelSheet {
    BitmapHeader header;
    OwnedBuffer palette;
    OwnedBuffer pixels;
    int tile_width;
    int tile_height;
    int bytes_per_pixel;
};

// Reads (or takes) and checks the sheet. 0, or -1 after the reader's or the
// check's lines.
int load_level_sheet(const SheetInput& input, LevelSheet* sheet);

// A buffer for one level picture in the sheet's pixel format, or null after
// "error: memory exhaust!".
OwnedBuffer allocate_level_picture(const LevelSheet& sheet, std::size_t* picture_bytes);

// Fills the picture with level (0..7) of dungeon (0..7) of the map file.
void draw_level(const LevelSheet& sheet, const std::uint8_t* map, int dungeon, int level,
                PixelBuffer* picture);

// draw_level into rows anywhere: top is the picture's top row and step the
// distance in bytes from one row to the one below it (negative for rows kept
// bottom-up, as in a picture file).
void draw_level_rows(const LevelSheet& sheet, const std::uint8_t* map, int dungeon, int level,
                     std::uint8_t* top, std::ptrdiff_t step);
