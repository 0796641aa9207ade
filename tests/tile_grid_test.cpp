// Square maps of tile numbers drawn whole from a converted room sheet, at
// the world's side of 256 and the towns' of 32: every tile of the map at its
// place, every pixel of it from the sheet's tile of the map byte, and only
// the tiles the map shows marked for conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dungeon/sheet_layout.h"
#include "render/tile_grid.h"
#include "world/towns/small_maps.h"
#include "world/world_map.h"

namespace {

constexpr int tile_width = 3;
constexpr int tile_height = 2;
constexpr int sheet_width = sheet_tile_columns * tile_width;

// A converted sheet whose every pixel tells its tile and its place in it.
std::uint8_t sheet_value(int tile, int column, int row)
{
    return static_cast<std::uint8_t>(tile * 7 + column * 3 + row * 11);
}

std::vector<std::uint8_t> numbered_sheet()
{
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(sheet_width) * room_sheet_tile_rows *
                                    tile_height);
    for (int tile = 0; tile < game_tile_count; ++tile)
        for (int row = 0; row < tile_height; ++row)
            for (int column = 0; column < tile_width; ++column) {
                const int x = tile % sheet_tile_columns * tile_width + column;
                const int y = tile / sheet_tile_columns * tile_height + row;
                sheet[static_cast<std::size_t>(y) * sheet_width + x] =
                    sheet_value(tile, column, row);
            }
    return sheet;
}

std::vector<std::uint8_t> grid_of(int side, int (*tile)(int x, int y))
{
    std::vector<std::uint8_t> tiles(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            tiles[static_cast<std::size_t>(y) * side + x] = static_cast<std::uint8_t>(tile(x, y));
    return tiles;
}

class TileGrid : public testing::TestWithParam<int> {};

TEST_P(TileGrid, LaysEveryTileOfTheMapAtItsPlace)
{
    const int side = GetParam();
    const std::vector<std::uint8_t> tiles = grid_of(side, [](int x, int y) {
        return (x * 5 + y * 13) % 256;
    });
    const std::vector<std::uint8_t> sheet = numbered_sheet();
    const int picture_width = side * tile_width;
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(picture_width) * side *
                                      tile_height);
    lay_tile_grid(tiles.data(), side, sheet.data(), tile_width, tile_height, picture.data());
    int wrong = 0;
    for (int y = 0; y < side * tile_height; ++y)
        for (int x = 0; x < picture_width; ++x) {
            const int tile = tiles[static_cast<std::size_t>(y / tile_height) * side +
                                   x / tile_width];
            wrong += picture[static_cast<std::size_t>(y) * picture_width + x] !=
                     sheet_value(tile, x % tile_width, y % tile_height);
        }
    EXPECT_EQ(wrong, 0);
}

TEST_P(TileGrid, MarksOnlyTheTilesTheMapShows)
{
    const int side = GetParam();
    std::vector<std::uint8_t> tiles = grid_of(side, [](int x, int) { return 1 + x % 3; });
    tiles.back() = 164;  // the last cell counts too
    bool used[game_tile_count] = {};
    mark_grid_tiles(tiles.data(), side, used);
    for (int tile = 0; tile < game_tile_count; ++tile)
        EXPECT_EQ(used[tile], tile == 1 || tile == 2 || tile == 3 || tile == 164) << tile;
}

INSTANTIATE_TEST_SUITE_P(Sides, TileGrid, testing::Values(world_side, small_map_side),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == world_side ? "world" : "town";
                         });

}  // namespace
