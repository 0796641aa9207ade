// render/, on dungeon/ and bitmap/: the drawing shared by the programs:
// level maps, combat rooms (this header), tile sheets painted from the tile
// file and the level table they are painted by.
//
// The drawing of a combat room into a canvas from the tile sheets, with the
// options of what to show and the style of the run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/colour_conversion.h"
#include "dungeon/catalogue.h"
#include "dungeon/room_record.h"
#include "dungeon/sheet_layout.h"
#include "render/room_cells.h"
#include "render/room_options.h"
#include "render/room_style.h"

// A tile sheet converted to one byte per pixel, 16 tiles wide.
using ConvertedSheet = PixelBuffer;

// Address of pixel (column, row) of the tile, or null when the sheet is
// absent or the tile negative.
const std::uint8_t* sheet_tile_pixel(const ConvertedSheet* sheet, int tile, int column, int row,
                                     int tile_width, int tile_height, int bytes_per_pixel);

// Whether the options draw any cell half-toned: hidden cells showing their
// figures, or the plain cells of a half-toned trick run.
bool rooms_tone_cells(const RoomDrawOptions* options);

// The area of the toned sheet from the same area of the sheet, every pixel
// but those of value 0 through the style's half-tone table: half-toned cells
// are copied from it, not looked up pixel by pixel. Both sheets are
// sheet_width pixels wide.
void tone_area(const RoomStyle* style, const ConvertedSheet* sheet, std::size_t sheet_width,
               const PictureArea& area, ConvertedSheet* toned);

// The sheets a room is drawn from, in the style's palette. The toned sheet,
// tone_area of the room sheet, may be null when rooms_tone_cells is false;
// the mask (0 opaque, 1 transparent) is null without one.
struct RoomTiles {
    const ConvertedSheet* sheet;
    const ConvertedSheet* toned;
    const ConvertedSheet* mask;
};

// Draws the room for the entry into every pixel of the canvas (11 x 11 tiles
// of options->tile_width x options->tile_height, one byte per pixel).
void compose_room(const CombatRoom* room, const RoomEntry* entry, const RoomDrawOptions* options,
                  const RoomStyle* style, const RoomTiles& tiles, PixelBuffer* canvas);

// compose_room into rows anywhere: top is the picture's top row and step the
// distance in bytes from one row to the one below it (negative for rows kept
// bottom-up, as in a picture file).
void compose_room_rows(const CombatRoom* room, const RoomEntry* entry,
                       const RoomDrawOptions* options, const RoomStyle* style,
                       const RoomTiles& tiles, std::uint8_t* top, std::ptrdiff_t step);
