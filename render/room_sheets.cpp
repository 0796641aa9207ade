#include "render/room_sheets.h"

#include <cstdint>
#include <utility>

#include "base/buffer.h"
#include "base/message.h"

namespace {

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
        target->reset(allocate_pixel_buffer(&size, header->width, header->height));
        result = *target == nullptr ? -2 : 0;
    }
    if (result == -2)
        print_out_of_memory();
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

// The room sheet is exactly 16 tiles wide; rows of tiles below the 32nd
// are allowed and never used.
bool room_sheet_fits(std::int64_t width, std::int64_t height, std::int64_t tile_width,
                     std::int64_t tile_height)
{
    return tile_width > 0 && tile_height > 0 && width == sheet_tile_columns * tile_width &&
           height >= room_sheet_tile_rows * tile_height;
}

int allocate_toned_sheet(RoomSheets* sheets)
{
    const BitmapHeader* header = &sheets->room_source.header;
    std::size_t size = 0;
    sheets->toned_sheet.reset(allocate_pixel_buffer(&size, header->width, header->height));
    if (sheets->toned_sheet == nullptr) {
        print_out_of_memory();
        return -1;
    }
    return 0;
}

// Converts the tile in each sheet and tones it: half-toned cells are then
// copied like any other.
void ready_tile(RoomSheets* sheets, const RoomStyle* style, int tile_width, int tile_height,
                int tile)
{
    const std::size_t width = static_cast<std::size_t>(tile_width);
    const std::size_t height = static_cast<std::size_t>(tile_height);
    const std::size_t sheet_width = sheet_tile_columns * width;
    const PictureArea area = {static_cast<std::size_t>(tile % sheet_tile_columns) * width,
                              static_cast<std::size_t>(tile / sheet_tile_columns) * height,
                              width, height};
    SheetSource* room = &sheets->room_source;
    convert_area(&room->conversion, sheet_as_read(room, sheets->room_sheet), sheet_width, area,
                 sheets->room_sheet.get());
    if (sheets->toned_sheet != nullptr)
        tone_area(style, sheets->room_sheet.get(), sheet_width, area, sheets->toned_sheet.get());
    SheetSource* mask = &sheets->mask_source;
    if (sheets->mask_sheet != nullptr)
        convert_area(&mask->conversion, sheet_as_read(mask, sheets->mask_sheet), sheet_width, area,
                     sheets->mask_sheet.get());
    sheets->tile_ready[tile] = true;
}

}  // namespace

int load_room_sheet(RoomSheets* sheets, const SheetInput& input, const RoomStyle* style,
                    bool tone_cells, int* tile_width, int* tile_height)
{
    SheetSource* source = &sheets->room_source;
    if (take_sheet(input, &source->header, &source->palette, &source->pixels) < 0)
        return -1;
    if (prepare_conversion(source, input.path, 8, style->palette, &sheets->room_sheet) < 0)
        return -1;
    const BitmapHeader* header = &source->header;
    if (*tile_width == 0) {
        *tile_width = header->width / sheet_tile_columns;
        *tile_height = header->height / room_sheet_tile_rows;
    }
    if (!room_sheet_fits(header->width, header->height, *tile_width, *tile_height)) {
        print_message("error: shape size\n");
        return -1;
    }
    return tone_cells ? allocate_toned_sheet(sheets) : 0;
}

int load_mask_sheet(RoomSheets* sheets, const SheetInput& input, int tile_width, int tile_height)
{
    if (!names_a_sheet(input))
        return 0;
    SheetSource* source = &sheets->mask_source;
    if (take_sheet(input, &source->header, &source->palette, &source->pixels) < 0)
        return -1;
    const BitmapHeader* header = &source->header;
    if (header->width != std::int64_t{sheet_tile_columns} * tile_width ||
        header->height != std::int64_t{room_sheet_tile_rows} * tile_height) {
        print_message("error: mask size\n");
        return -1;
    }
    return prepare_conversion(source, input.path, 1, mask_palette, &sheets->mask_sheet);
}

RoomTiles room_tiles(const RoomSheets& sheets)
{
    return {sheets.room_sheet.get(), sheets.toned_sheet.get(), sheets.mask_sheet.get()};
}

void ready_room_tiles(RoomSheets* sheets, const RoomStyle* style, const CombatRoom* room,
                      const RoomEntry* entry, const RoomDrawOptions* options)
{
    bool used[game_tile_count] = {};
    mark_room_tiles(room, entry, options, used);
    ready_sheet_tiles(sheets, style, options->tile_width, options->tile_height, used);
}

void ready_sheet_tiles(RoomSheets* sheets, const RoomStyle* style, int tile_width, int tile_height,
                       const bool used[game_tile_count])
{
    for (int tile = 0; tile < game_tile_count; ++tile)
        if (used[tile] && !sheets->tile_ready[tile])
            ready_tile(sheets, style, tile_width, tile_height, tile);
}
