/*
 * Cuts a place's levels out of a file of maps and finds the ladders and stairs on each.
 * read_place_levels copies the tiles of every level first and then looks for passages, because a
 * landing depends on the tiles of other levels. It does not check the file's length itself, so
 * check_small_map_file must have passed before.
 */
#include "world/towns/small_maps.h"

#include <cstring>
#include <iterator>

#include "world/towns/stairs.h"

namespace {

constexpr const char* floor_ordinals[] = {
    "first",  "second",  "third",  "fourth",     "fifth",      "sixth",     "seventh", "eighth",
    "ninth",  "tenth",   "eleventh", "twelfth",  "thirteenth", "fourteenth", "fifteenth",
};
constexpr int basement_level = -1;

bool is_stair(int tile)
{
    return tile >= first_stair_tile && tile <= last_stair_tile;
}

// A ladder's far end: the same spot one level up or down, if the place has
// that level.
void lead_ladder(const std::vector<SmallMapLevel>& all, const SmallMapLevels& levels,
                 Passage* passage)
{
    const int far = passage->level + (passage->kind == PassageKind::ladder_up ? 1 : -1);
    if (!has_level(levels, far))
        return;
    // The levels lie lowest first, so the distance from the lowest is the index: with a lowest
    // level of -1, level 0 is at index 1. The has_level test above keeps this in range.
    const SmallMapLevel& far_level = all[static_cast<std::size_t>(far - levels.lowest_level)];
    passage->landings[0] = {far, passage->x, passage->y,
                            small_map_tile(far_level, passage->x, passage->y)};
    passage->landing_count = 1;
}

std::vector<Passage> find_passages(const std::vector<SmallMapLevel>& all,
                                   const SmallMapLevels& levels, const SmallMapLevel& level)
{
    std::vector<Passage> passages;
    for (int y = 0; y < small_map_side; ++y)
        for (int x = 0; x < small_map_side; ++x) {
            const int tile = small_map_tile(level, x, y);
            if (tile != ladder_up_tile && tile != ladder_down_tile && !is_stair(tile))
                continue;
            // Zeroed so that landing_count stays 0 when lead_ladder returns early; such a ladder
            // is still listed, as one that leads nowhere.
            Passage passage{};
            passage.kind = tile == ladder_up_tile     ? PassageKind::ladder_up
                           : tile == ladder_down_tile ? PassageKind::ladder_down
                                                      : PassageKind::stair;
            passage.tile = tile;
            passage.x = x;
            passage.y = y;
            passage.level = level.level;
            if (passage.kind == PassageKind::stair)
                passage.landing_count =
                    stair_landings(all, levels, level.level, x, y, passage.landings);
            else
                lead_ladder(all, levels, &passage);
            passages.push_back(passage);
        }
    return passages;
}

}  // namespace

std::string level_name(int level)
{
    if (level == basement_level)
        return "basement";
    if (level == 0)
        return "ground floor";
    // Level 1 takes the first ordinal and level 15 the last; 16, or anything below the basement,
    // falls through to the plain number.
    if (level > 0 && level <= static_cast<int>(std::size(floor_ordinals)))
        return std::string(floor_ordinals[level - 1]) + " floor";
    return "level " + std::to_string(level);
}

bool check_small_map_file(std::size_t size, std::string* problem)
{
    if (size == static_cast<std::size_t>(small_map_file_bytes))
        return true;
    *problem = std::to_string(size) + " bytes, not the " + std::to_string(small_map_file_bytes) +
               " of " + std::to_string(small_file_maps) + " maps of 32 x 32 tiles";
    return false;
}

std::vector<SmallMapLevel> read_place_levels(const std::uint8_t* file,
                                             const SmallMapLevels& levels)
{
    std::vector<SmallMapLevel> all(static_cast<std::size_t>(levels.map_count));
    for (int i = 0; i < levels.map_count; ++i) {
        SmallMapLevel& level = all[static_cast<std::size_t>(i)];
        // With a lowest level of -1 and a first map of 4, i = 1 gives level 0 on map 5, whose
        // tiles start at byte 5,120.
        level.level = levels.lowest_level + i;
        level.map = levels.first_map + i;
        std::memcpy(level.tiles, file + static_cast<std::size_t>(level.map) * small_map_tiles,
                    small_map_tiles);
    }
    // A second pass on purpose: searching inside the loop above would read the tiles of higher
    // levels before they were copied.
    for (SmallMapLevel& level : all)
        level.passages = find_passages(all, levels, level);
    return all;
}

