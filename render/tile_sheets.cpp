/*
 * Turns the unpacked tile file into three pictures: the plain tiles, the level map bytes with
 * their labels, and a mask. make_tile_sheets opens all three sheets, then lets each painter fill
 * its pixels; paint_tile_file_sheets puts the reading of the file in front of that. The painters
 * write palette indices, not colours, so a sheet's pixels only make sense with the palette
 * open_sheet copied into it. They allocate nothing and expect a buffer of the full sheet size.
 */
#include "render/tile_sheets.h"

#include <cstring>

#include "base/buffer.h"
#include "base/message.h"
#include "bitmap/bmp_layout.h"
#include "dungeon/dungeons.h"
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

// The order matters: paint_room_mask stores the result of a comparison, 0 or 1, straight as an
// index into these two entries.
const Palette mask_palette[2 * 4] = {
    0x00, 0x00, 0x00, 0,  // opaque
    0xFF, 0xFF, 0xFF, 0,  // transparent
};

namespace {

static_assert(game_tile_count * tile_file_tile_bytes == tile_file_bytes,
              "the tile file holds every game tile");

// A pixel is one byte, so a row of tiles takes sheet_tile_size * sheet_width bytes. On a sheet 16
// tiles wide, tile 35 starts two such rows down and three tiles in.
PixelBuffer* sheet_tile_top(PixelBuffer* sheet, int sheet_tile)
{
    return sheet + (sheet_tile / sheet_tile_columns) * sheet_tile_size * sheet_width +
           (sheet_tile % sheet_tile_columns) * sheet_tile_size;
}

void copy_tile(const std::uint8_t* tiles, int tile, PixelBuffer* sheet, int sheet_tile)
{
    PixelBuffer* target = sheet_tile_top(sheet, sheet_tile);
    for (int row = 0; row < sheet_tile_size; ++row)
        for (int column = 0; column < sheet_tile_size; ++column)
            target[row * sheet_width + column] = tile_file_pixel(tiles, tile, column, row);
}

// The label in the middle of the tile, on a paper box one pixel wider all
// round, cut at the tile's edges.
void print_label(const char* text, PixelBuffer* sheet, int sheet_tile)
{
    PixelBuffer* target = sheet_tile_top(sheet, sheet_tile);
    // A text wider than the tile makes left negative, and the column test below drops what sticks
    // out on either side. Rows have no such test, so glyph_height must be at least two pixels less
    // than the tile size.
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

void paint_level_tile(const std::uint8_t* tiles, const LevelTable* table, int byte,
                      PixelBuffer* sheet, int sheet_tile)
{
    // The label is printed over the copied tile, so the copy comes first; an empty label leaves
    // the picture bare.
    copy_tile(tiles, table->cells[byte].tile, sheet, sheet_tile);
    char text[level_label_text_bytes];
    level_label_text(table, byte, text);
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
    // allocate_checked also gives back the byte counts, and the palette's count sets the length of
    // the copy below, so the palette passed in must hold as many entries as the bit count has. If
    // one allocation fails, the other stays with the sheet.
    sheet->palette.reset(allocate_checked(&palette_bytes, 4, entries));
    sheet->pixels.reset(allocate_checked(&pixel_bytes, sheet_width, height));
    if (!sheet->palette || !sheet->pixels)
        return false;
    std::memcpy(sheet->palette.get(), palette, palette_bytes);
    return true;
}

}  // namespace

void paint_room_sheet(const std::uint8_t* tiles, PixelBuffer* sheet)
{
    for (int tile = 0; tile < game_tile_count; ++tile)
        copy_tile(tiles, tile, sheet, tile);
}

void paint_level_sheet(const std::uint8_t* tiles, const LevelTable* table, PixelBuffer* sheet)
{
    // Clears first, because open_sheet leaves the pixels unset and places that no byte is drawn at
    // would keep whatever was there.
    std::memset(sheet, 0, static_cast<std::size_t>(sheet_width) * level_sheet_height);
    for (int byte = 0; byte < level_table_bytes; ++byte)
        paint_level_tile(tiles, table, byte, sheet, byte);
    // The last row: the tiles some dungeons draw a byte with, each showing
    // what that byte means.
    for (int dungeon = 0; dungeon < map_dungeons; ++dungeon)
        for (int byte = 0; byte < level_table_bytes; ++byte)
            if (level_sheet_tile(byte, dungeon) != byte)
                paint_level_tile(tiles, table, byte, sheet, level_sheet_tile(byte, dungeon));
}

void paint_room_mask(const std::uint8_t* tiles, PixelBuffer* mask)
{
    // Zero is the opaque index, so this alone finishes the tiles below unit_tile_base; the loop
    // sets 1 on the black pixels of the rest.
    std::memset(mask, 0, static_cast<std::size_t>(sheet_width) * room_sheet_height);
    for (int tile = unit_tile_base; tile < game_tile_count; ++tile) {
        PixelBuffer* target = sheet_tile_top(mask, tile);
        for (int row = 0; row < sheet_tile_size; ++row)
            for (int column = 0; column < sheet_tile_size; ++column)
                target[row * sheet_width + column] = tile_file_pixel(tiles, tile, column, row) == 0;
    }
}

int paint_tile_file_sheets(const char* path, const LevelTable* table, TileSheets* sheets)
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

int make_tile_sheets(const std::uint8_t* tiles, const LevelTable* table, TileSheets* sheets)
{
    // Nothing is painted until all three are open. The first failure stops the chain, and buffers
    // already made stay owned by *sheets.
    if (!open_sheet(&sheets->room, room_sheet_height, sheet_bit_count, ega_palette) ||
        !open_sheet(&sheets->level, level_sheet_height, sheet_bit_count, ega_palette) ||
        !open_sheet(&sheets->mask, room_sheet_height, mask_bit_count, mask_palette)) {
        print_out_of_memory();
        return -1;
    }
    paint_room_sheet(tiles, sheets->room.pixels.get());
    paint_level_sheet(tiles, table, sheets->level.pixels.get());
    paint_room_mask(tiles, sheets->mask.pixels.get());
    return 0;
}
