#include "bitmap/message.h"
#include "render/room_sheets.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "bitmap/bitmap_file.h"
#include "bitmap/buffer.h"
#include "render/room_style.h"

namespace {

// The mask is reduced to black (opaque) and white (transparent).
constexpr Palette mask_palette[2 * 4] = {
    0,   0,   0,   0,  // black
    255, 255, 255, 0,  // white
};

int read_sheet(SheetSource* source, const char* path)
{
    Palette* palette = nullptr;
    PixelBuffer* pixels = nullptr;
    int result = load_bitmap_file(path, &source->header, &palette, &pixels);
    source->palette.reset(palette);
    source->pixels.reset(pixels);
    return result < 0 ? -1 : 0;
}

// An indexed sheet is converted where it lies, each pixel replaced by its
// converted value, so the sheet as read becomes the converted sheet tile by
// tile and takes no second buffer; a direct-colour sheet is converted into
// one. 0, or -1 after the messages of a failed conversion.
int prepare_conversion(SheetSource* source, const char* path, int target_bits,
                       const Palette* target_palette, OwnedBuffer* target)
{
    const BitmapHeader* header = &source->header;
    int result = make_colour_conversion(&source->conversion, header->bit_count,
                                        source->palette.get(), target_bits, target_palette);
    if (result == 0 && source->conversion.source.bytes == 1) {
        *target = std::move(source->pixels);
    } else if (result == 0) {
        std::size_t size = 0;
        target->reset(allocate_checked(&size, header->width, header->height));
        result = *target == nullptr ? -2 : 0;
    }
    if (result == -2)
        print_message("error: memory exhaust!\n");
    if (result < 0) {
        print_message("error: convert bit count '%s'\n", path);
        return -1;
    }
    return 0;
}

// The pixels a tile is converted from: the sheet as read, or the converted
// sheet itself where the conversion is made in place.
const PixelBuffer* sheet_as_read(const SheetSource* source, const OwnedBuffer& converted)
{
    return source->pixels != nullptr ? source->pixels.get() : converted.get();
}

// The shape sheet is exactly 16 tiles wide; rows of tiles below the 32nd
// are allowed and never used.
bool shape_sheet_fits(std::int64_t width, std::int64_t height, std::int64_t tile_width,
                      std::int64_t tile_height)
{
    return tile_width > 0 && tile_height > 0 && width == sheet_tile_columns * tile_width &&
           height >= room_sheet_tile_rows * tile_height;
}

int allocate_toned_sheet(RoomRun* run)
{
    const BitmapHeader* header = &run->shape_source.header;
    std::size_t size = 0;
    run->toned_sheet.reset(allocate_checked(&size, header->width, header->height));
    if (run->toned_sheet == nullptr) {
        print_message("error: memory exhaust!\n");
        return -1;
    }
    return 0;
}

// Converts the tile in each sheet and tones it: half-toned cells are then
// copied like any other.
void ready_tile(RoomRun* run, const RoomSettings* settings, int tile)
{
    const std::size_t width = static_cast<std::size_t>(settings->tile_width);
    const std::size_t height = static_cast<std::size_t>(settings->tile_height);
    const std::size_t sheet_width = sheet_tile_columns * width;
    const PictureArea area = {static_cast<std::size_t>(tile % sheet_tile_columns) * width,
                              static_cast<std::size_t>(tile / sheet_tile_columns) * height,
                              width, height};
    SheetSource* shape = &run->shape_source;
    convert_area(&shape->conversion, sheet_as_read(shape, run->shape_sheet), sheet_width, area,
                 run->shape_sheet.get());
    if (run->toned_sheet != nullptr)
        tone_area(run->shape_sheet.get(), sheet_width, area, run->toned_sheet.get());
    SheetSource* mask = &run->mask_source;
    if (run->mask_sheet != nullptr)
        convert_area(&mask->conversion, sheet_as_read(mask, run->mask_sheet), sheet_width, area,
                     run->mask_sheet.get());
    run->tile_ready[tile] = true;
}

}  // namespace

int load_shape_sheet(RoomRun* run, RoomSettings* settings)
{
    const char* path = settings->shape_file;
    SheetSource* source = &run->shape_source;
    if (read_sheet(source, path) < 0)
        return -1;
    if (prepare_conversion(source, path, 8, output_palette, &run->shape_sheet) < 0)
        return -1;
    const BitmapHeader* header = &source->header;
    if (settings->tile_width == 0) {
        settings->tile_width = header->width / sheet_tile_columns;
        settings->tile_height = header->height / room_sheet_tile_rows;
    }
    if (!shape_sheet_fits(header->width, header->height, settings->tile_width,
                          settings->tile_height)) {
        print_message("error: shape size\n");
        return -1;
    }
    return rooms_tone_cells(settings) ? allocate_toned_sheet(run) : 0;
}

int load_mask_sheet(RoomRun* run, const RoomSettings* settings)
{
    const char* path = settings->mask_file;
    if (path == nullptr)
        return 0;
    SheetSource* source = &run->mask_source;
    if (read_sheet(source, path) < 0)
        return -1;
    const BitmapHeader* header = &source->header;
    if (header->width != std::int64_t{sheet_tile_columns} * settings->tile_width ||
        header->height != std::int64_t{room_sheet_tile_rows} * settings->tile_height) {
        print_message("error: mask size\n");
        return -1;
    }
    return prepare_conversion(source, path, 1, mask_palette, &run->mask_sheet);
}

void ready_room_tiles(RoomRun* run, const CombatRoom* room, const RoomEntry* entry,
                      const RoomSettings* settings)
{
    bool used[room_sheet_tiles] = {};
    mark_room_tiles(room, entry, settings, used);
    for (int tile = 0; tile < room_sheet_tiles; ++tile)
        if (used[tile] && !run->tile_ready[tile])
            ready_tile(run, settings, tile);
}
