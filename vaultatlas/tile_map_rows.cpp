/*
 * Turns a square map of tile numbers into packed PNG rows without drawing the whole map first. The
 * tiles in use are marked and made ready on the room sheet, their pixels give the palette, and the
 * palette gives the depth of the rows. The depth then decides between two ways of laying: copying
 * tiles packed beforehand, or packing each pixel row of the map whole.
 */
#include "vaultatlas/tile_map_rows.h"

#include <cstddef>
#include <cstring>

#include "base/buffer.h"
#include "base/message.h"
#include "dungeon/sheet_layout.h"
#include "render/compose.h"
#include "render/tile_grid.h"

namespace {

constexpr int index_values = 256;

struct TileArea {
    const std::uint8_t* first;  // the tile's top left pixel on the sheet
    std::size_t sheet_row;      // the sheet's bytes a row
};

TileArea tile_area(const TileMapSheet& sheet, int tile)
{
    // The sheet holds a byte a pixel, with sheet_tile_columns tiles side by side, so a step of
    // sheet_row goes one pixel row down within the same tile.
    return {sheet_tile_pixel(sheet.sheets->room_sheet.get(), tile, 0, 0, sheet.tile_width,
                             sheet.tile_height, 1),
            static_cast<std::size_t>(sheet_tile_columns) * sheet.tile_width};
}

void mark_tile_colours(const TileMapSheet& sheet, const bool shown[game_tile_count],
                       bool used[index_values])
{
    // Reads the pixels on the sheet, so the shown tiles must have been made ready before. A colour
    // is marked once however many tiles use it.
    for (int tile = 0; tile < game_tile_count; ++tile) {
        if (!shown[tile])
            continue;
        const TileArea area = tile_area(sheet, tile);
        for (int row = 0; row < sheet.tile_height; ++row)
            for (int column = 0; column < sheet.tile_width; ++column)
                used[area.first[row * area.sheet_row + column]] = true;
    }
}

// Each shown tile's rows packed at the rows' depth, tile after tile, then
// copied into every place the tile stands.
int lay_packed_tiles(const TileMapSheet& sheet, const std::uint8_t* tiles, int side,
                     const bool shown[game_tile_count], const PngPalette& palette, PngRows* rows)
{
    const std::size_t tile_row_bytes = packed_row_bytes(sheet.tile_width, rows->depth);
    std::size_t size = 0;
    // Room is taken for every tile number, shown or not, so that a tile's place follows from its
    // number alone; the places of tiles not shown are never filled or read.
    OwnedBuffer packed(allocate_checked(&size, game_tile_count, sheet.tile_height,
                                        static_cast<std::int64_t>(tile_row_bytes)));
    if (packed == nullptr) {
        print_out_of_memory();
        return -1;
    }
    const std::size_t tile_bytes = tile_row_bytes * sheet.tile_height;
    for (int tile = 0; tile < game_tile_count; ++tile) {
        if (!shown[tile])
            continue;
        const TileArea area = tile_area(sheet, tile);
        for (int row = 0; row < sheet.tile_height; ++row)
            pack_indexed_row(palette, area.first + row * area.sheet_row, sheet.tile_width,
                             rows->depth, packed.get() + tile * tile_bytes + row * tile_row_bytes);
    }
    for (int y = 0; y < side; ++y)
        for (int row = 0; row < sheet.tile_height; ++row) {
            std::uint8_t* target = png_row(*rows, y * sheet.tile_height + row);
            const std::uint8_t* band_tiles = tiles + static_cast<std::size_t>(y) * side;
            // Points at this pixel row within tile 0; adding whole tiles reaches the same row of
            // another. With 8 bytes a row and 16 rows a tile has 128 bytes, so row 2 of tile 3
            // lies at 2 * 8 + 3 * 128 = 400.
            const std::uint8_t* tile_rows = packed.get() + row * tile_row_bytes;
            for (int x = 0; x < side; ++x, target += tile_row_bytes)
                std::memcpy(target, tile_rows + band_tiles[x] * tile_bytes, tile_row_bytes);
        }
    return 0;
}

// Where a tile's row does not fill whole bytes, each pixel row is laid at a
// byte a pixel first, then packed.
int lay_index_rows(const TileMapSheet& sheet, const std::uint8_t* tiles, int side,
                   const PngPalette& palette, PngRows* rows)
{
    // One line of side * tile_width pixels is enough, as it is packed before the next row
    // overwrites it.
    std::size_t size = 0;
    OwnedBuffer line(allocate_checked(&size, side, sheet.tile_width));
    if (line == nullptr) {
        print_out_of_memory();
        return -1;
    }
    for (int y = 0; y < side; ++y)
        for (int row = 0; row < sheet.tile_height; ++row) {
            for (int x = 0; x < side; ++x) {
                const TileArea area = tile_area(sheet, tiles[static_cast<std::size_t>(y) * side + x]);
                std::memcpy(line.get() + static_cast<std::size_t>(x) * sheet.tile_width,
                            area.first + row * area.sheet_row, sheet.tile_width);
            }
            pack_indexed_row(palette, line.get(), rows->width, rows->depth,
                             png_row(*rows, y * sheet.tile_height + row));
        }
    return 0;
}

}  // namespace

int lay_tile_map_rows(const TileMapSheet& sheet, const std::uint8_t* tiles, int side,
                      PngRows* rows)
{
    bool shown[game_tile_count] = {};
    mark_grid_tiles(tiles, side, shown);
    // Must come before the colours are marked, which are read from the sheet.
    ready_sheet_tiles(sheet.sheets, sheet.style, shown, sheet.tile_width, sheet.tile_height);
    bool used[index_values] = {};
    mark_tile_colours(sheet, shown, used);
    PngPalette palette;
    find_png_palette_of_indices(sheet.style->palette, 8, used, &palette);
    if (start_png_rows(side * sheet.tile_width, side * sheet.tile_height, palette, rows) < 0)
        return -1;
    // Whole tiles can be copied only if each begins on a byte. At depth 4 a tile 16 pixels wide
    // takes 64 bits, or 8 bytes; one 5 wide takes 20 bits, and its neighbour would begin in the
    // middle of a byte.
    if (sheet.tile_width * rows->depth % 8 == 0)
        return lay_packed_tiles(sheet, tiles, side, shown, palette, rows);
    return lay_index_rows(sheet, tiles, side, palette, rows);
}
