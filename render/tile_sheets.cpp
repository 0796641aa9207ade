#include "render/tile_sheets.h"

#include <cstring>

#include "base/buffer.h"
#include "base/message.h"
#include "bitmap/bmp_layout.h"
#include "gamedata/tiles_file.h"
#include "render/pixel_font.h"

const Palette ega_palette[16 * 4] = {
    0x00, 0x00, 0x00, 0,  // 0 black
    0xAA, 0x00, 0x00, 0,  // 1 blue
    0x00, 0xAA, 0x00, 0,  // 2 green
    0xAA, 0xAA, 0x00, 0,  // 3 cyan
    0x00, 0x00, 0xAA, 0,  // 4 red
    0xAA, 0x00, 0xAA, 0,  // 5 magenta
    0x00, 0x55, 0xAA, 0,  // 6 brown
    0xAA, 0xAA, 0xAA, 0,  // 7 light grey
    0x55, 0x55, 0x55, 0,  // 8 dark grey
    0xFF, 0x55, 0x55, 0,  // 9 light blue
    0x55, 0xFF, 0x55, 0,  // 10 light green
    0xFF, 0xFF, 0x55, 0,  // 11 light cyan
    0x55, 0x55, 0xFF, 0,  // 12 light red
    0xFF, 0x55, 0xFF, 0,  // 13 light magenta
    0x55, 0xFF, 0xFF, 0,  // 14 yellow
    0xFF, 0xFF, 0xFF, 0,  // 15 white
};

const Palette mask_palette[2 * 4] = {
    0x00, 0x00, 0x00, 0,  // opaque
    0xFF, 0xFF, 0xFF, 0,  // transparent
};

namespace {

// Sheet tiles of the level map sheet's last row that stand in for a map
// byte in some dungeons draw what that byte means. The scenery wall 192 shows
// a skeleton in the first three dungeons below, a cave-in in Shame and
// Hythloth and a stalactite elsewhere (tile 192 itself).
struct StandIn {
    int sheet_tile;
    int byte;
};
constexpr StandIn plan_stand_ins[] = {
    {256, 192},  // Deceit, Wrong and Covetous
    {257, 192},  // Shame and Hythloth
    {271, 255},  // Doom
};

std::uint8_t tile_pixel(const std::uint8_t* tiles, int tile, int column, int row)
{
    std::uint8_t pair = tiles[tile * tile_file_tile_bytes + row * (tile_file_tile_size / 2) +
                              column / 2];
    return column % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

PixelBuffer* sheet_cell(PixelBuffer* sheet, int sheet_tile)
{
    return sheet + (sheet_tile / sheet_tile_columns) * sheet_tile_size * sheet_width +
           (sheet_tile % sheet_tile_columns) * sheet_tile_size;
}

void copy_tile(const std::uint8_t* tiles, int tile, PixelBuffer* sheet, int sheet_tile)
{
    PixelBuffer* target = sheet_cell(sheet, sheet_tile);
    for (int row = 0; row < sheet_tile_size; ++row)
        for (int column = 0; column < sheet_tile_size; ++column)
            target[row * sheet_width + column] = tile_pixel(tiles, tile, column, row);
}

// The label in the middle of the tile, on a paper box one pixel wider all
// round, cut at the tile's edges.
void print_label(const char* text, PixelBuffer* sheet, int sheet_tile)
{
    PixelBuffer* target = sheet_cell(sheet, sheet_tile);
    int left = (sheet_tile_size - text_width(text)) / 2;
    int top = (sheet_tile_size - glyph_height) / 2;
    for (int row = top - 1; row <= top + glyph_height; ++row) {
        for (int column = left - 1; column <= left + text_width(text); ++column) {
            if (column < 0 || column >= sheet_tile_size)
                continue;
            bool ink = text_pixel(text, column - left, row - top);
            target[row * sheet_width + column] = ink ? label_ink : label_paper;
        }
    }
}

void paint_plan_tile(const std::uint8_t* tiles, const PlanTable* table, int byte,
                     PixelBuffer* sheet, int sheet_tile)
{
    copy_tile(tiles, table->cells[byte].tile, sheet, sheet_tile);
    char text[plan_label_text_bytes];
    plan_label_text(table, byte, text);
    if (text[0] != '\0')
        print_label(text, sheet, sheet_tile);
}

// The header, a copy of the palette and room for the pixels; false when
// memory is exhausted.
bool open_sheet(PaintedSheet* sheet, std::int32_t height, std::uint16_t bit_count,
                const Palette* palette)
{
    init_bitmap_header(&sheet->header, sheet_width, height, bit_count);
    const int entries = bitmap_palette_entries(bit_count);
    std::size_t palette_bytes = 0;
    std::size_t pixel_bytes = 0;
    sheet->palette.reset(allocate_checked(&palette_bytes, 4, entries));
    sheet->pixels.reset(allocate_checked(&pixel_bytes, sheet_width, height));
    if (!sheet->palette || !sheet->pixels)
        return false;
    std::memcpy(sheet->palette.get(), palette, palette_bytes);
    return true;
}

}  // namespace

void paint_cell_sheet(const std::uint8_t* tiles, PixelBuffer* sheet)
{
    for (int tile = 0; tile < tile_file_tiles; ++tile)
        copy_tile(tiles, tile, sheet, tile);
}

void paint_plan_sheet(const std::uint8_t* tiles, const PlanTable* table, PixelBuffer* sheet)
{
    std::memset(sheet, 0, static_cast<std::size_t>(sheet_width) * plan_sheet_height);
    for (int byte = 0; byte < plan_table_bytes; ++byte)
        paint_plan_tile(tiles, table, byte, sheet, byte);
    for (const StandIn& stand_in : plan_stand_ins)
        paint_plan_tile(tiles, table, stand_in.byte, sheet, stand_in.sheet_tile);
}

void paint_cell_mask(const std::uint8_t* tiles, PixelBuffer* mask)
{
    std::memset(mask, 0, static_cast<std::size_t>(sheet_width) * cell_sheet_height);
    for (int tile = object_tile_base; tile < tile_file_tiles; ++tile) {
        PixelBuffer* target = sheet_cell(mask, tile);
        for (int row = 0; row < sheet_tile_size; ++row)
            for (int column = 0; column < sheet_tile_size; ++column)
                target[row * sheet_width + column] = tile_pixel(tiles, tile, column, row) == 0;
    }
}

int paint_tile_file_sheets(const char* path, const PlanTable* table, TileSheets* sheets)
{
    OwnedBuffer tiles(allocate_buffer(tile_file_bytes));
    if (!tiles) {
        print_out_of_memory();
        return -1;
    }
    if (read_tile_file(path, tiles.get()) < 0)
        return -1;
    return make_tile_sheets(tiles.get(), table, sheets);
}

int make_tile_sheets(const std::uint8_t* tiles, const PlanTable* table, TileSheets* sheets)
{
    if (!open_sheet(&sheets->cell, cell_sheet_height, sheet_bit_count, ega_palette) ||
        !open_sheet(&sheets->plan, plan_sheet_height, sheet_bit_count, ega_palette) ||
        !open_sheet(&sheets->mask, cell_sheet_height, mask_bit_count, mask_palette)) {
        print_out_of_memory();
        return -1;
    }
    paint_cell_sheet(tiles, sheets->cell.pixels.get());
    paint_plan_sheet(tiles, table, sheets->plan.pixels.get());
    paint_cell_mask(tiles, sheets->mask.pixels.get());
    return 0;
}
