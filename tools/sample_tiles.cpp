/*
 * Paints made-up tiles one pixel at a time and packs them into a compressed tile file.
 * sample_tile_pixel sends ids below unit_tile_base to the terrain painter and the others to the
 * unit painter, and both print the id through centred_number_pixel. make_sample_tiles walks this
 * over the whole set, and make_sample_tile_file compresses the result.
 */
#include "tools/sample_tiles.h"

#include "dungeon/sheet_layout.h"
#include "fixtures/lzw_encoder.h"
#include "gamedata/tiles_file.h"
#include "render/pixel_font.h"

namespace {

constexpr int tile_size = tile_file_tile_size;

// EGA palette indices.
constexpr int black = 0;
constexpr int dark_blue = 1;
constexpr int dark_grey = 8;
constexpr int yellow = 14;
constexpr int light_red = 12;

// One light colour per terrain tile row, so black digits stay readable.
constexpr int terrain_row_colours[16] = {7, 11, 9, 3, 14, 10, 13, 7, 12, 11, 10, 6, 13, 14, 9, 12};

constexpr int text_top = (tile_size - 1 - glyph_height) / 2;
constexpr int box_left = 1;
constexpr int box_right = tile_size - 2;
constexpr int box_top = tile_size / 2 - 2;
constexpr int box_bottom = tile_size - 2;

// Tells whether a pixel belongs to the digits of number, centred between columns left and right,
// both included. An odd remainder goes to the right: 14 columns and a number 11 wide give start =
// left + 1.
bool centred_number_pixel(int number, int column, int row, int left, int right, int top)
{
    int start = left + (right - left + 1 - number_width(number)) / 2;
    return number_pixel(number, column - start, row - top);
}

int terrain_pixel(int tile, int column, int row)
{
    if (column == tile_size - 1 || row == tile_size - 1)
        return dark_grey;
    if (centred_number_pixel(tile, column, row, 0, tile_size - 2, text_top))
        return black;
    // The table has 16 entries, so tile must stay below 256; tile 35 takes entry 2, colour 9.
    return terrain_row_colours[tile / 16];
}

int unit_pixel(int tile, int column, int row)
{
    if (column < box_left || column > box_right || row < box_top || row > box_bottom)
        return black;
    if (centred_number_pixel(tile, column, row, box_left, box_right, box_top + 1))
        return dark_blue;
    return tile < first_figure_tile ? yellow : light_red;
}

}  // namespace

int sample_tile_pixel(int tile, int column, int row)
{
    return tile < unit_tile_base ? terrain_pixel(tile, column, row)
                                    : unit_pixel(tile, column, row);
}

std::vector<std::uint8_t> make_sample_tiles()
{
    std::vector<std::uint8_t> tiles;
    tiles.reserve(tile_file_bytes);
    // Two pixels make a byte, so tile_size must be even; colours 7 and 8 give 0x78.
    for (int tile = 0; tile < game_tile_count; ++tile)
        for (int row = 0; row < tile_size; ++row)
            for (int column = 0; column < tile_size; column += 2)
                tiles.push_back(static_cast<std::uint8_t>(
                    sample_tile_pixel(tile, column, row) << 4 |
                    sample_tile_pixel(tile, column + 1, row)));
    return tiles;
}

std::vector<std::uint8_t> make_sample_tile_file()
{
    LzwEncodeOptions options;
    options.reset_when_full = true;
    return tile_file_image(tile_file_bytes, encode_lzw(make_sample_tiles(), options).bytes);
}
