/*
 * Compares the stair's tile with the tiles of the adjoining levels. The same-cell pass tries both
 * ways, and only if it finds nothing does the sideways pass run; both append in the order of ways,
 * so up precedes down.
 */
#include "world/towns/stairs.h"

namespace {

constexpr int up = 1;
constexpr int down = -1;
constexpr int ways[] = {up, down};

// The column a faced stair lands on, one aside, going up; going down is
// the other side.
struct AsideLanding {
    int tile;
    int dx_up;
};

constexpr AsideLanding aside_landings[] = {
    {197, -1},
    {199, +1},
};

int aside_dx(int tile, int way)
{
    for (const AsideLanding& aside : aside_landings)
        if (aside.tile == tile)
            return way == up ? aside.dx_up : -aside.dx_up;
    return 0;
}

bool on_map(int x)
{
    return x >= 0 && x < small_map_side;
}

}  // namespace

int stair_landings(const std::vector<SmallMapLevel>& all, const SmallMapLevels& levels, int level,
                   int x, int y, Landing landings[max_landings])
{
    auto level_at = [&](int z) -> const SmallMapLevel& {
        // Levels need not start at 0: with lowest_level -1, level 0 is all[1].
        return all[static_cast<std::size_t>(z - levels.lowest_level)];
    };
    const int tile = small_map_tile(level_at(level), x, y);
    int count = 0;
    for (int way : ways)
        if (has_level(levels, level + way) && small_map_tile(level_at(level + way), x, y) == tile)
            landings[count++] = {level + way, x, y, tile};
    if (count > 0)
        return count;
    for (int way : ways) {
        const int dx = aside_dx(tile, way);
        // Tile 199 at x 5 tries x 6 going up and x 4 going down. A shift of 0 marks a tile with no
        // sideways rule.
        if (dx != 0 && on_map(x + dx) && has_level(levels, level + way) &&
            small_map_tile(level_at(level + way), x + dx, y) == tile)
            landings[count++] = {level + way, x + dx, y, tile};
    }
    return count;
}
