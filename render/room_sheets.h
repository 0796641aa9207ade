// What one vaultcell run holds from its start to its end, and the loading
// of its two tile sheets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/buffer.h"
#include "bitmap/colour_conversion.h"
#include "render/compose.h"
#include "vaultcell/settings.h"

// A sheet as read, kept with its conversion onto the run's palette: a run
// draws a few of the sheet's tiles, and converts each one when a picture
// first needs it.
struct SheetSource {
    BitmapHeader header;
    OwnedBuffer palette;
    OwnedBuffer pixels;  // handed to the converted sheet when converted in place
    ColourConversion conversion;
};

// The record owns every buffer it holds, so each one is freed on every way
// out of the run. Files are opened and closed by the library's whole-file
// routines, so none stays open between steps.
struct RoomRun {
    SheetSource shape_source;
    SheetSource mask_source;
    OwnedBuffer shape_sheet;    // indices of output_palette, in the tiles made ready
    OwnedBuffer toned_sheet;    // the shape sheet half-toned; null when no cell is
    OwnedBuffer mask_sheet;     // 0 opaque, 1 transparent; null without a mask
    bool tile_ready[room_sheet_tiles];
    PictureFile picture_file;   // a picture's file, its rows drawn into
    std::uint8_t rooms[room_file_bytes];
    char file_name[picture_name_bytes];
};

// Reads the shape sheet and sets up its conversion, fixes the tile size in
// *settings (taken from the sheet when the command line gave none) and
// makes room for the toned sheet when the settings tone cells. 0 or -1.
int load_shape_sheet(RoomRun* run, RoomSettings* settings);
// Reads and checks the mask sheet, when one is named, and sets up its
// conversion. 0 or -1.
int load_mask_sheet(RoomRun* run, const RoomSettings* settings);

// Converts (and tones) the tiles that compose_room reads for the room with
// these settings, those not made ready before.
void ready_room_tiles(RoomRun* run, const CombatRoom* room, const RoomEntry* entry,
                      const RoomSettings* settings);
