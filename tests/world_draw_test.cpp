// The world's maps drawn whole from a converted room sheet: every tile of
// the map at its place, every pixel of it from the sheet's tile of the map
// byte, and only the tiles the map shows marked for conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/buffer.h"
#include "dungeon/sheet_layout.h"
#include "render/world_draw.h"

namespace {

constexpr int tile_width = 3;
constexpr int tile_height = 2;
constexpr int sheet_width = sheet_tile_columns * tile_width;
constexpr int picture_width = world_side * tile_width;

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

WorldMap map_of(int (*tile)(int x, int y))
{
    WorldMap map;
    std::size_t size = 0;
    map.tiles = OwnedBuffer(allocate_checked(&size, world_side, world_side));
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            map.tiles[static_cast<std::size_t>(y) * world_side + x] =
                static_cast<std::uint8_t>(tile(x, y));
    return map;
}

TEST(WorldDraw, LaysEveryTileOfTheMapAtItsPlace)
{
    const WorldMap map = map_of([](int x, int y) { return (x * 5 + y * 13) % 256; });
    const std::vector<std::uint8_t> sheet = numbered_sheet();
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(picture_width) * world_side *
                                      tile_height);
    draw_world_map(map, sheet.data(), tile_width, tile_height, picture.data());
    int wrong = 0;
    for (int y = 0; y < world_side * tile_height; ++y)
        for (int x = 0; x < picture_width; ++x) {
            const int tile = tile_at(map, x / tile_width, y / tile_height);
            wrong += picture[static_cast<std::size_t>(y) * picture_width + x] !=
                     sheet_value(tile, x % tile_width, y % tile_height);
        }
    EXPECT_EQ(wrong, 0);
}

TEST(WorldDraw, MarksOnlyTheTilesTheMapShows)
{
    const WorldMap map =
        map_of([](int x, int y) { return x == 255 && y == 255 ? 164 : 1 + x % 3; });
    bool used[game_tile_count] = {};
    mark_world_tiles(map, used);
    for (int tile = 0; tile < game_tile_count; ++tile)
        EXPECT_EQ(used[tile], tile == 1 || tile == 2 || tile == 3 || tile == 164) << tile;
}

}  // namespace
