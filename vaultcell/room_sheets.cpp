#include "bitmap/message.h"
#include "vaultcell/room_sheets.h"

#include <cstdint>
#include <cstdio>

#include "bitmap/bitmap_file.h"
#include "bitmap/buffer.h"
#include "vaultcell/colour_tables.h"

namespace {

// The mask is reduced to black (opaque) and white (transparent).
constexpr Palette mask_palette[2 * 4] = {
    0,   0,   0,   0,  // black
    255, 255, 255, 0,  // white
};

// Reads a sheet into the record, as it stands in the file. 0 or -1.
int read_sheet(RoomRun* run, const char* path)
{
    Palette* palette = nullptr;
    PixelBuffer* pixels = nullptr;
    int result = load_bitmap_file(path, &run->sheet_header, &palette, &pixels);
    run->sheet_palette.reset(palette);
    run->sheet_pixels.reset(pixels);
    return result < 0 ? -1 : 0;
}

// Converts the sheet read last into *target and lets go of it as read.
int convert_sheet(RoomRun* run, const char* path, int target_bits, const Palette* target_palette,
                  OwnedBuffer* target)
{
    const BitmapHeader* header = &run->sheet_header;
    ShapeSheet* converted = nullptr;
    int result = convert_to_indexed(header->width, header->height, header->bit_count,
                                    run->sheet_palette.get(), run->sheet_pixels.get(), target_bits,
                                    target_palette, &converted);
    target->reset(converted);
    run->sheet_palette.reset();
    run->sheet_pixels.reset();
    if (result < 0) {
        print_message("error: convert bit count '%s'\n", path);
        return -1;
    }
    return 0;
}

// The shape sheet is exactly 16 tiles wide; rows of tiles below the 32nd
// are allowed and never used.
bool shape_sheet_fits(std::int64_t width, std::int64_t height, std::int64_t tile_width,
                      std::int64_t tile_height)
{
    return tile_width > 0 && tile_height > 0 && width == sheet_tile_columns * tile_width &&
           height >= shape_sheet_tile_rows * tile_height;
}

// Made once per run from the converted sheet: half-toned cells are then
// copied like any other.
int make_toned_sheet(RoomRun* run)
{
    const BitmapHeader* header = &run->sheet_header;
    std::size_t size = 0;
    run->toned_sheet.reset(allocate_checked(&size, header->width, header->height));
    if (run->toned_sheet == nullptr) {
        print_message("error: memory exhaust!\n");
        return -1;
    }
    tone_sheet(run->shape_sheet.get(), size, run->toned_sheet.get());
    return 0;
}

}  // namespace

int load_shape_sheet(RoomRun* run, RoomSettings* settings)
{
    const char* path = settings->shape_file;
    if (read_sheet(run, path) < 0)
        return -1;
    if (convert_sheet(run, path, 8, output_palette, &run->shape_sheet) < 0)
        return -1;
    const BitmapHeader* header = &run->sheet_header;
    if (settings->tile_width == 0) {
        settings->tile_width = header->width / sheet_tile_columns;
        settings->tile_height = header->height / shape_sheet_tile_rows;
    }
    if (!shape_sheet_fits(header->width, header->height, settings->tile_width,
                          settings->tile_height)) {
        print_message("error: shape size\n");
        return -1;
    }
    return rooms_tone_cells(settings) ? make_toned_sheet(run) : 0;
}

int load_mask_sheet(RoomRun* run, const RoomSettings* settings)
{
    const char* path = settings->mask_file;
    if (path == nullptr)
        return 0;
    if (read_sheet(run, path) < 0)
        return -1;
    const BitmapHeader* header = &run->sheet_header;
    if (header->width != std::int64_t{sheet_tile_columns} * settings->tile_width ||
        header->height != std::int64_t{shape_sheet_tile_rows} * settings->tile_height) {
        print_message("error: mask size\n");
        return -1;
    }
    return convert_sheet(run, path, 1, mask_palette, &run->mask_sheet);
}
