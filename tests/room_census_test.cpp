// What a room holds, counted and put in words, from records the room
// builder makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/room_record.h"
#include "dungeon/tile_names.h"
#include "fixtures/room_builder.h"
#include "vaultatlas/room_census.h"

namespace {

using Record = std::vector<std::uint8_t>;

RoomCensus census_of(const Record& record)
{
    return take_room_census(read_room_record(record.data()));
}

TEST(RoomCensus, CountsMonstersByKindAndItemsByTileInOrderOfFirstSight)
{
    Record room(room_record_size, 0);
    set_unit(room.data(), 0, 0xC0, {1, 1});  // orc, first frame
    set_unit(room.data(), 1, 0xC4, {2, 1});  // skeleton
    set_unit(room.data(), 2, 0xC2, {3, 1});  // orc, another frame
    set_unit(room.data(), 3, 0x07, {4, 1});  // key
    set_unit(room.data(), 4, 0x01, {5, 1});  // chest
    set_unit(room.data(), 5, 0x07, {6, 1});  // key
    set_unit(room.data(), 6, 0xEC, {7, 1});  // a random small monster
    set_unit(room.data(), 7, 0xC1, {8, 1});  // orc
    TileNames names;
    load_built_in_names(&names);

    const RoomCensus census = census_of(room);
    ASSERT_EQ(census.monster_kinds, 2);
    EXPECT_EQ(census.monsters[0].tile, 448);
    EXPECT_EQ(census.monsters[0].count, 3);
    EXPECT_EQ(census.monsters[1].tile, 452);
    EXPECT_EQ(census.random_monsters, 1);
    EXPECT_EQ(monster_list(census, &names),
              "3 orcs, a skeleton, a small monster drawn at random");
    EXPECT_EQ(item_list(census, &names), "2 keys, a chest");
}

TEST(RoomCensus, AnEmptyRoomHasEmptyLists)
{
    Record room(room_record_size, 0);
    TileNames names;
    load_built_in_names(&names);
    const RoomCensus census = census_of(room);
    EXPECT_EQ(census.monster_kinds + census.item_kinds + census.random_monsters, 0);
    EXPECT_EQ(monster_list(census, &names), "");
    EXPECT_EQ(item_list(census, &names), "");
}

TEST(RoomCensus, SeveralRandomMonstersAreCountedInWords)
{
    Record room(room_record_size, 0);
    set_unit(room.data(), 0, 0xED, {1, 1});
    set_unit(room.data(), 9, 0xEF, {2, 2});
    TileNames names;
    load_built_in_names(&names);
    EXPECT_EQ(monster_list(census_of(room), &names),
              "2 small monsters drawn at random");
}

}  // namespace
