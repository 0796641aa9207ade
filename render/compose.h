// One combat room record of "DUNGEON.CBT" and the drawing of a room into the
// canvas from the tile sheets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/colour_conversion.h"
#include "dungeon/catalogue.h"
#include "dungeon/room_record.h"
#include "dungeon/sheet_layout.h"
#include "vaultcell/settings.h"

// A tile sheet converted to one byte per pixel, 16 tiles wide.
using ShapeSheet = PixelBuffer;

// Four values 0..5 drawn once per run; read by compose_room.
extern int random_draws[4];
extern const int random_enemy_tiles[6];

// Address of pixel (column, row) of the tile, or null when the sheet is
// absent or the tile negative.
const std::uint8_t* tile_pixel(const ShapeSheet* sheet, int tile, int column, int row,
                               int tile_width, int tile_height, int bytes_per_pixel);

// Whether the settings draw any cell half-toned: hidden cells showing their
// figures, or the plain cells of a half-toned trick run.
bool rooms_tone_cells(const RoomSettings* settings);

// The area of the toned sheet from the same area of the sheet, every pixel
// but those of value 0 through half_tone_table: half-toned cells are copied
// from it, not looked up pixel by pixel. Both sheets are sheet_width pixels
// wide.
void tone_area(const ShapeSheet* sheet, std::size_t sheet_width, const PictureArea& area,
               ShapeSheet* toned);

// Sets used[tile] for every tile of the sheets that compose_room reads to
// draw the room with these settings: the layers of each cell.
void mark_room_tiles(const CombatRoom* room, const RoomEntry* entry, const RoomSettings* settings,
                     bool used[room_sheet_tiles]);

// Draws the room for the entry into every pixel of the canvas (11 x 11 tiles
// of settings->tile_width x settings->tile_height, one byte per pixel). The
// toned sheet, tone_area of the shape sheet, may be null when
// rooms_tone_cells is false.
void compose_room(const CombatRoom* room, const RoomEntry* entry, const RoomSettings* settings,
                  const ShapeSheet* shape_sheet, const ShapeSheet* toned_sheet,
                  const ShapeSheet* mask_sheet, PixelBuffer* canvas);

// compose_room into rows anywhere: top is the picture's top row and step the
// distance in bytes from one row to the one below it (negative for rows kept
// bottom-up, as in a picture file).
void compose_room_rows(const CombatRoom* room, const RoomEntry* entry,
                       const RoomSettings* settings, const ShapeSheet* shape_sheet,
                       const ShapeSheet* toned_sheet, const ShapeSheet* mask_sheet,
                       std::uint8_t* top, std::ptrdiff_t step);
