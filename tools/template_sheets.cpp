#include "tools/template_sheets.h"

#include <cstdio>

#include "bitmap/bitmap.h"
#include "dungeon/sheet_layout.h"
#include "fixtures/room_builder.h"
#include "render/pixel_font.h"
#include "tools/sample_files.h"

namespace {


// The cell area inside the grid lines of a terrain tile.
constexpr int cell_area = template_tile_size - 1;
constexpr int terrain_text_top = 2;
constexpr int level_text_top = (cell_area - glyph_height) / 2;

// The figure of an item or enemy tile: a box with cut corners in the lower
// half, the id inside it.
constexpr int figure_left = 1;
constexpr int figure_right = cell_area - 2;
constexpr int figure_top = template_tile_size / 2;
constexpr int figure_bottom = cell_area - 1;
constexpr int figure_text_top = figure_top + 1;

struct Rgb {
    std::uint8_t red, green, blue;
};

// Every colour is one of the 6 x 6 x 6 cube, so the room program's palette
// holds it exactly.
constexpr Rgb class_colours[] = {
    {0, 0, 0},        // black
    {255, 255, 255},  // white
    {102, 102, 102},  // grid
    {204, 204, 204},  // terrain
    {255, 204, 51},   // item
    {255, 102, 102},  // enemy
    {102, 204, 255},  // party
};

// Level map tile rows: a row is one kind of cell, the map byte's upper
// nibble, named as in the notes on the level file.
constexpr Rgb level_row_colours[level_sheet_tile_rows] = {
    {204, 204, 204},  // 0: passages
    {153, 204, 255},  // 1: ladders up
    {102, 153, 255},  // 2: ladders down
    {153, 153, 255},  // 3: ladders up and down
    {255, 204, 51},   // 4: chests
    {51, 204, 204},   // 5: fountains
    {255, 153, 51},   // 6: pits and traps
    {204, 204, 153},  // 7: open chests (only during play)
    {204, 153, 255},  // 8: fields
    {153, 204, 153},  // 9: unused
    {204, 255, 153},  // 10: cleared rooms (only during play)
    {153, 102, 51},   // 11: walls
    {204, 153, 102},  // 12: scenery walls
    {153, 153, 102},  // 13: secret doors
    {255, 204, 153},  // 14: doors
    {255, 102, 102},  // 15: room entrances
    {255, 255, 255},  // 16: tiles drawn in place of some map bytes
};

struct TileRange {
    int first, last;
};

constexpr TileRange party_tiles[] = {
    {279, 280}, {282, 282}, {304, 307},  // poses on some terrain
    {320, 335},                          // the four party figures
    {352, 359},                          // poses on some terrain
};

bool centred_number_pixel(int number, int column, int row, int left, int right, int top)
{
    int start = left + (right - left + 1 - number_width(number)) / 2;
    return number_pixel(number, column - start, row - top);
}

bool on_figure(int column, int row)
{
    if (column < figure_left || column > figure_right || row < figure_top || row > figure_bottom)
        return false;
    bool edge_column = column == figure_left || column == figure_right;
    bool edge_row = row == figure_top || row == figure_bottom;
    return !(edge_column && edge_row);
}

bool on_grid(int column, int row)
{
    return column == cell_area || row == cell_area;
}

std::uint8_t class_index(TileClass tile_class)
{
    switch (tile_class) {
    case class_item:
        return colour_item;
    case class_enemy:
        return colour_enemy;
    case class_party:
        return colour_party;
    case class_terrain:
        break;
    }
    return colour_terrain;
}

int write_sheet(const char* folder, const char* name, const SheetPicture& sheet)
{
    BitmapHeader header;
    init_bitmap_header(&header, sheet.width, sheet.height, static_cast<std::uint16_t>(sheet.bit_count));
    const std::uint8_t* palette = sheet.bit_count <= 8 ? sheet.palette.data() : nullptr;
    return write_sample_file(folder, name, [&](std::FILE* stream) {
        return write_bitmap(stream, &header, palette, sheet.pixels.data());
    });
}

}  // namespace

TileClass cell_tile_class(int tile)
{
    for (const TileRange& range : party_tiles)
        if (tile >= range.first && tile <= range.last)
            return class_party;
    if (tile >= first_figure_tile)
        return class_enemy;
    if (tile >= unit_tile_base)
        return class_item;
    return class_terrain;
}

std::vector<std::uint8_t> template_palette()
{
    std::vector<std::uint8_t> palette(256 * 4, 0);
    auto put = [&palette](int index, Rgb colour) {
        palette[4 * index + 0] = colour.blue;
        palette[4 * index + 1] = colour.green;
        palette[4 * index + 2] = colour.red;
    };
    int index = 0;
    for (Rgb colour : class_colours)
        put(index++, colour);
    for (Rgb colour : level_row_colours)
        put(index++, colour);
    return palette;
}

std::uint8_t level_template_pixel(int tile, int column, int row)
{
    if (on_grid(column, row))
        return colour_grid;
    if (centred_number_pixel(tile, column, row, 0, cell_area - 1, level_text_top))
        return colour_black;
    return static_cast<std::uint8_t>(colour_level_row + tile / 16);
}

std::uint8_t room_template_pixel(int tile, int column, int row)
{
    if (tile < unit_tile_base) {
        if (on_grid(column, row))
            return colour_grid;
        if (centred_number_pixel(tile, column, row, 0, cell_area - 1, terrain_text_top))
            return colour_black;
        return class_index(cell_tile_class(tile));
    }
    if (!on_figure(column, row))
        return colour_black;
    if (centred_number_pixel(tile, column, row, figure_left, figure_right, figure_text_top))
        return colour_black;
    return class_index(cell_tile_class(tile));
}

int room_mask_pixel(int tile, int column, int row)
{
    return tile >= unit_tile_base && on_figure(column, row) ? 0 : 1;
}

int write_template_sheets(const char* folder)
{
    const std::vector<std::uint8_t> palette = template_palette();
    SheetPicture level = make_tile_sheet(template_tile_size, template_tile_size,
                                         level_sheet_tile_rows, level_template_pixel, palette);
    SheetPicture room = expand_to_24_bits(make_tile_sheet(
        template_tile_size, template_tile_size, room_sheet_tile_rows, room_template_pixel, palette));
    SheetPicture mask = make_mask_sheet(template_tile_size, template_tile_size, room_mask_pixel);
    if (write_sheet(folder, level_sheet_file_name, level) != 0)
        return -1;
    if (write_sheet(folder, room_sheet_file_name, room) != 0)
        return -1;
    return write_sheet(folder, room_mask_file_name, mask);
}
