// What one vaultcell run holds from its start to its end, and the loading
// of its two tile sheets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/buffer.h"
#include "vaultcell/compose.h"
#include "vaultcell/settings.h"

// The record owns every buffer it holds, so each one is freed on every way
// out of the run. Files are opened and closed by the library's whole-file
// routines, so none stays open between steps.
struct RoomRun {
    BitmapHeader sheet_header;  // the sheet read last
    OwnedBuffer sheet_palette;  // a sheet as read, until its conversion
    OwnedBuffer sheet_pixels;
    OwnedBuffer shape_sheet;    // indices of output_palette
    OwnedBuffer toned_sheet;    // the shape sheet half-toned; null when no cell is
    OwnedBuffer mask_sheet;     // 0 opaque, 1 transparent; null without a mask
    PictureFile picture_file;   // a picture's file, its rows drawn into
    std::uint8_t rooms[room_file_bytes];
    char file_name[picture_name_bytes];
};

// Reads and converts the shape sheet, fixes the tile size in *settings
// (taken from the sheet when the command line gave none) and makes the toned
// sheet when the settings tone cells. 0 or -1.
int load_shape_sheet(RoomRun* run, RoomSettings* settings);
// Reads, checks and converts the mask sheet, when one is named. 0 or -1.
int load_mask_sheet(RoomRun* run, const RoomSettings* settings);
