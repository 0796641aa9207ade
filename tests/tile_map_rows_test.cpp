// The world's maps and the towns' levels laid straight into packed rows give
// the rows, palette and depth that the same map drawn whole into a picture of
// a byte a pixel gives: for tiles whose rows fill whole bytes (copied packed)
// and tiles whose rows do not (packed row by row), at every depth.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "dungeon/sheet_layout.h"
#include "png/png_rows.h"
#include "render/room_style.h"
#include "render/tile_grid.h"
#include "tests/support/case_name.h"
#include "vaultatlas/tile_map_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct MapCase {
    const char* label;
    int tile_width;
    int tile_height;
    int colours;  // the indices the sheet's pixels take, from 0
    int side;
    int stored_depth;
};

void PrintTo(const MapCase& c, std::ostream* out)
{
    *out << c.label;
}

// Every tile made ready, its pixels indices that tell the tile and the place
// in it, among the first `colours` of the palette; tile 9 shows one index
// alone, and only the tiles a map shows count.
void fill_sheet(const MapCase& c, RoomSheets* sheets)
{
    const int sheet_width = sheet_tile_columns * c.tile_width;
    const std::size_t bytes =
        static_cast<std::size_t>(sheet_width) * room_sheet_tile_rows * c.tile_height;
    sheets->room_sheet.reset(allocate_buffer(bytes));
    for (int tile = 0; tile < game_tile_count; ++tile) {
        sheets->tile_ready[tile] = true;
        for (int row = 0; row < c.tile_height; ++row)
            for (int column = 0; column < c.tile_width; ++column) {
                const int x = tile % sheet_tile_columns * c.tile_width + column;
                const int y = tile / sheet_tile_columns * c.tile_height + row;
                const int value = tile == 9 ? c.colours - 1 : (tile * 7 + column * 3 + row * 5);
                sheets->room_sheet[static_cast<std::size_t>(y) * sheet_width + x] =
                    static_cast<std::uint8_t>(value % c.colours);
            }
    }
}

// Tiles 0 to 40 in a pattern, tile 9 in the last cell.
Bytes map_tiles(int side)
{
    Bytes tiles(static_cast<std::size_t>(side) * side);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i] = static_cast<std::uint8_t>((i * 13 + i / side) % 41);
    tiles.back() = 9;
    return tiles;
}

class TileMapRows : public testing::TestWithParam<MapCase> {};

TEST_P(TileMapRows, AreTheRowsOfTheMapDrawnWhole)
{
    const MapCase& c = GetParam();
    RoomStyle style;
    make_default_room_style(&style);
    RoomSheets sheets{};
    fill_sheet(c, &sheets);
    const Bytes tiles = map_tiles(c.side);
    const int width = c.side * c.tile_width;
    const int height = c.side * c.tile_height;
    Bytes canvas(static_cast<std::size_t>(width) * height);
    lay_tile_grid(tiles.data(), c.side, sheets.room_sheet.get(), c.tile_width, c.tile_height,
                  canvas.data());
    PngRows drawn;
    ASSERT_EQ(make_png_rows({width, height, 8, style.palette, canvas.data()}, &drawn), 0);

    PngRows laid;
    ASSERT_EQ(lay_tile_map_rows({&sheets, &style, c.tile_width, c.tile_height}, tiles.data(),
                                c.side, &laid),
              0);

    EXPECT_EQ(laid.depth, c.stored_depth);
    EXPECT_EQ(laid.depth, drawn.depth);
    EXPECT_TRUE(laid.indexed);
    EXPECT_EQ(laid.width, width);
    EXPECT_EQ(laid.height, height);
    ASSERT_EQ(laid.palette_count, drawn.palette_count);
    EXPECT_EQ(std::memcmp(laid.palette_rgb, drawn.palette_rgb, 3u * laid.palette_count), 0);
    ASSERT_EQ(laid.rows_bytes, drawn.rows_bytes);
    EXPECT_EQ(std::memcmp(laid.memory.get(), drawn.memory.get(), laid.rows_bytes), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TileMap, TileMapRows,
    testing::Values(MapCase{"whole_bytes_two_colours", 16, 16, 2, 32, 1},
                    MapCase{"whole_bytes_four_colours", 16, 16, 4, 32, 2},
                    MapCase{"whole_bytes_sixteen_colours", 16, 16, 16, 32, 4},
                    MapCase{"whole_bytes_many_colours", 16, 16, 150, 32, 8},
                    MapCase{"whole_bytes_world_side", 8, 4, 16, 256, 4},
                    MapCase{"part_bytes_two_colours", 3, 2, 2, 32, 1},
                    MapCase{"part_bytes_four_colours", 5, 3, 3, 32, 2},
                    MapCase{"part_bytes_sixteen_colours", 3, 5, 11, 32, 4},
                    MapCase{"odd_width_many_colours", 3, 2, 40, 32, 8}),
    CaseName());

}  // namespace
