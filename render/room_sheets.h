// The two tile sheets of the room drawing as read, and their tiles converted
// onto the style's palette when a picture first needs them.
#pragma once

#include <cstdint>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "bitmap/colour_conversion.h"
#include "dungeon/sheet_layout.h"
#include "render/compose.h"
#include "render/sheet_input.h"

// A sheet as read, kept with its conversion onto the palette: a run draws a
// few of the sheet's tiles, and converts each one when a picture first needs
// it.
struct SheetSource {
    BitmapHeader header;
    OwnedBuffer palette;
    OwnedBuffer pixels;  // handed to the converted sheet when converted in place
    ColourConversion conversion;
};

// The record owns every buffer it holds, so each one is freed on every way
// out of the run.
struct RoomSheets {
    SheetSource room_source;
    SheetSource mask_source;
    OwnedBuffer room_sheet;    // indices of the style's palette, in the tiles made ready
    OwnedBuffer toned_sheet;    // the room sheet half-toned; null when no cell is
    OwnedBuffer mask_sheet;     // 0 opaque, 1 transparent; null without a mask
    bool tile_ready[game_tile_count];
};

// Reads (or takes) the room sheet and sets up its conversion onto the
// style's palette, fixes the tile size (taken from the sheet when
// *tile_width is 0) and makes room for the toned sheet when tone_cells.
// 0 or -1.
int load_room_sheet(RoomSheets* sheets, const SheetInput& input, const RoomStyle* style,
                    bool tone_cells, int* tile_width, int* tile_height);
// Reads (or takes) and checks the mask sheet, when the input names one, and
// sets up its conversion. 0 or -1.
int load_mask_sheet(RoomSheets* sheets, const SheetInput& input, int tile_width, int tile_height);

// The sheets as compose_room reads them.
RoomTiles room_tiles(const RoomSheets& sheets);

// Converts (and tones) the tiles that compose_room reads for the room with
// these options, those not made ready before.
void ready_room_tiles(RoomSheets* sheets, const RoomStyle* style, const CombatRoom* room,
                      const RoomEntry* entry, const RoomDrawOptions* options);
// The same for every tile of the sheet, for a picture of the whole sheet.
void ready_every_room_tile(RoomSheets* sheets, const RoomStyle* style,
                           const RoomDrawOptions* options);

// The same for every tile marked in used, for pictures other than rooms
// drawn from the room sheet (the world's maps, a town's levels).
void ready_sheet_tiles(RoomSheets* sheets, const RoomStyle* style,
                       const bool used[game_tile_count], int tile_width, int tile_height);
