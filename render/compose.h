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
#include "render/room_options.h"
#include "render/room_style.h"

// A tile sheet converted to one byte per pixel, 16 tiles wide.
using ShapeSheet = PixelBuffer;

// The enemies a random draw of 0..5 picks.
extern const int random_enemy_tiles[6];

// Address of pixel (column, row) of the tile, or null when the sheet is
// absent or the tile negative.
const std::uint8_t* tile_pixel(const ShapeSheet* sheet, int tile, int column, int row,
                               int tile_width, int tile_height, int bytes_per_pixel);

// Whether a drawing with these options draws a picture for the entry of the
// room: trick stages only in trick mode, and an entrance only into a room
// that has it.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room,
                    const RoomDrawOptions* options);

// Whether the options draw any cell half-toned: hidden cells showing their
// figures, or the plain cells of a half-toned trick run.
bool rooms_tone_cells(const RoomDrawOptions* options);

// The area of the toned sheet from the same area of the sheet, every pixel
// but those of value 0 through the style's half-tone table: half-toned cells
// are copied from it, not looked up pixel by pixel. Both sheets are
// sheet_width pixels wide.
void tone_area(const RoomStyle* style, const ShapeSheet* sheet, std::size_t sheet_width,
               const PictureArea& area, ShapeSheet* toned);

// The tiles compose_room lays on a cell, layer by layer; -1 where a layer
// shows nothing.
struct RoomCellTiles {
    int terrain;
    int item;
    int enemy;  // a monster or a member of the party
};

// The tiles of every cell of the room, [y][x], as compose_room resolves them.
void resolve_room_tiles(const CombatRoom* room, const RoomEntry* entry,
                        const RoomDrawOptions* options,
                        RoomCellTiles tiles[room_cells][room_cells]);

// Sets used[tile] for every tile of the sheets that compose_room reads to
// draw the room with these options: the layers of each cell.
void mark_room_tiles(const CombatRoom* room, const RoomEntry* entry,
                     const RoomDrawOptions* options, bool used[room_sheet_tiles]);

// The sheets a room is drawn from, in the style's palette. The toned sheet,
// tone_area of the shape sheet, may be null when rooms_tone_cells is false;
// the mask (0 opaque, 1 transparent) is null without one.
struct RoomTiles {
    const ShapeSheet* shape;
    const ShapeSheet* toned;
    const ShapeSheet* mask;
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
