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

void release_sheet_as_read(RoomRun* run)
{
    release_buffer(run->sheet_palette);
    release_buffer(run->sheet_pixels);
    run->sheet_palette = nullptr;
    run->sheet_pixels = nullptr;
}

// Converts the sheet read last into *target and lets go of it as read.
int convert_sheet(RoomRun* run, const char* path, int target_bits, const Palette* target_palette,
                  ShapeSheet** target)
{
    const BitmapHeader* header = &run->sheet_header;
    int result = convert_to_indexed(header->width, header->height, header->bit_count,
                                    run->sheet_palette, run->sheet_pixels, target_bits,
                                    target_palette, target);
    release_sheet_as_read(run);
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
    if (checked_size(&size, header->width, header->height))
        run->toned_sheet = allocate_buffer(size);
    if (run->toned_sheet == nullptr) {
        print_message("error: memory exhaust!\n");
        return -1;
    }
    tone_sheet(run->shape_sheet, size, run->toned_sheet);
    return 0;
}

}  // namespace

void release_room_run(RoomRun* run)
{
    release_sheet_as_read(run);
    release_buffer(run->shape_sheet);
    release_buffer(run->toned_sheet);
    release_buffer(run->mask_sheet);
    release_buffer(run->canvas);
    run->picture_file.bytes.reset();
    run->shape_sheet = nullptr;
    run->toned_sheet = nullptr;
    run->mask_sheet = nullptr;
    run->canvas = nullptr;
}

int load_shape_sheet(RoomRun* run, RoomSettings* settings)
{
    const char* path = settings->shape_file;
    if (load_bitmap_file(path, &run->sheet_header, &run->sheet_palette, &run->sheet_pixels) < 0)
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
    if (load_bitmap_file(path, &run->sheet_header, &run->sheet_palette, &run->sheet_pixels) < 0)
        return -1;
    const BitmapHeader* header = &run->sheet_header;
    if (header->width != std::int64_t{sheet_tile_columns} * settings->tile_width ||
        header->height != std::int64_t{shape_sheet_tile_rows} * settings->tile_height) {
        print_message("error: mask size\n");
        return -1;
    }
    return convert_sheet(run, path, 1, mask_palette, &run->mask_sheet);
}
