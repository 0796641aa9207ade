// The levels a combat room is entered from, found in small made-up level
// maps: only the room's own entrance byte counts, on the dungeon's own levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dungeon/dungeons.h"
#include "dungeon/room_entrances.h"

namespace {

constexpr int deceit = 0;
constexpr int despise = 1;
constexpr int destard = 2;

struct EntranceMap {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(map_file_bytes, 0);

    // Level counts from 0, as the model's.
    void put(int dungeon, int level, int cell, int byte)
    {
        bytes[level_offset(dungeon, level) + cell] = static_cast<std::uint8_t>(byte);
    }
};

std::vector<int> levels_of(const EntranceLevels& found)
{
    return std::vector<int>(found.levels, found.levels + found.count);
}

TEST(EntranceLevels, ListsEachLevelWithAnEntranceOnceFromTheTop)
{
    EntranceMap map;
    map.put(destard, 6, 0, 0xF3);   // room 4, the level's first cell
    map.put(destard, 2, 63, 0xF3);  // and its last
    map.put(destard, 2, 10, 0xF3);  // twice on one level
    map.put(destard, 7, 5, 0xF3);   // the bottom level
    EXPECT_EQ(levels_of(entrance_levels(map.bytes.data(), destard, 4)),
              (std::vector<int>{2, 6, 7}));
}

TEST(EntranceLevels, OtherRoomsAndOtherDungeonsDoNotCount)
{
    EntranceMap map;
    map.put(destard, 1, 9, 0xF2);   // room 3
    map.put(destard, 1, 10, 0xF4);  // room 5
    map.put(destard, 3, 11, 0x33);  // a ladder with the same low nibble
    map.put(deceit, 0, 12, 0xF3);   // room 4 of the dungeons on either side
    map.put(despise, 7, 63, 0xF3);
    EXPECT_EQ(entrance_levels(map.bytes.data(), destard, 4).count, 0);
    EXPECT_EQ(levels_of(entrance_levels(map.bytes.data(), deceit, 4)), std::vector<int>{0});
    EXPECT_EQ(levels_of(entrance_levels(map.bytes.data(), destard, 3)), std::vector<int>{1});
}

TEST(EntranceLevels, FirstAndLastRoomsHaveTheirOwnBytes)
{
    EntranceMap map;
    map.put(deceit, 4, 0, 0xF0);
    map.put(deceit, 5, 0, 0xFF);
    EXPECT_EQ(levels_of(entrance_levels(map.bytes.data(), deceit, 1)), std::vector<int>{4});
    EXPECT_EQ(levels_of(entrance_levels(map.bytes.data(), deceit, 16)), std::vector<int>{5});
}

TEST(EntranceLevels, EveryLevelCanHoldOne)
{
    EntranceMap map;
    for (int level = 0; level < dungeon_levels; ++level)
        map.put(deceit, level, level * 9, 0xF7);
    EXPECT_EQ(levels_of(entrance_levels(map.bytes.data(), deceit, 8)),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
