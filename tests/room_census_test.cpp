// What a room holds, counted and put in words, from records the room
// builder makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/room_record.h"
#include "dungeon/tile_names.h"
#include "fixtures/room_builder.h"
#include "support/case_name.h"
#include "vaultatlas/dungeon_pages/room_census.h"

namespace {

using Record = std::vector<std::uint8_t>;

// Every test goes through here: the record is decoded first and the census taken from the decoded
// room. Only a bare pointer is passed on, without a length, so the vector must be a full
// room_record_size bytes long.
RoomCensus census_of(const Record& record)
{
    return take_room_census(read_room_record(record.data()));
}

TEST(RoomCensus, CountsMonstersByKindAndItemsByTileInOrderOfFirstSight)
{
    Record room(room_record_size, 0);
    set_unit(room.data(), 0, 0xC0, {1, 1});  // orc, first frame
    set_unit(room.data(), 1, 0xC4, {2, 1});  // skeleton
    // A figure's tile is its byte plus 256, and an orc's four frames share one kind. So 0xC0, 0xC2
    // and 0xC1 all count under tile 448, while 0xC4 starts a new kind at 452.
    set_unit(room.data(), 2, 0xC2, {3, 1});  // orc, another frame
    set_unit(room.data(), 3, 0x07, {4, 1});  // key
    set_unit(room.data(), 4, 0x01, {5, 1});  // chest
    set_unit(room.data(), 5, 0x07, {6, 1});  // key
    set_unit(room.data(), 6, 0xEC, {7, 1});  // a random small monster
    set_unit(room.data(), 7, 0xC1, {8, 1});  // orc
    TileNames names;
    load_built_in_names(&names);

    const RoomCensus census = census_of(room);
    // An assertion that ends the test, because the lines below index monsters[0] and monsters[1].
    ASSERT_EQ(census.monster_kinds, 2);
    EXPECT_EQ(census.monsters[0].tile, 448);
    EXPECT_EQ(census.monsters[0].count, 3);
    EXPECT_EQ(census.monsters[1].tile, 452);
    EXPECT_EQ(census.random_monsters, 1);
    // The random monster in slot 6 comes before the last orc in slot 7, yet its words close the
    // list: it has a counter of its own and is no kind.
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
    // Slots 1 to 8 stay zero, so the count must step over empty slots and not stop at the first
    // one.
    set_unit(room.data(), 9, 0xEF, {2, 2});
    TileNames names;
    load_built_in_names(&names);
    EXPECT_EQ(monster_list(census_of(room), &names),
              "2 small monsters drawn at random");
}

// Rooms with every one of their 16 unit slots filled: a real room holds up
// to 16 of one monster, and the counts and their words must reach that far.
struct FullRoomCase {
    const char* label;
    int bytes[4];    // slot j holds bytes[j % 4]
    // In the skeleton row, slot 15 would hold bytes[3], 0xC2; 0xC4 replaces it, leaving fifteen
    // orcs.
    int last_byte;   // slot 15 holds this instead, when not 0
    int kinds;       // of monsters and of items together
    // Monsters go before items here: the spider row has a chest in slot 0 but expects 12, the
    // spiders. It is not checked when kinds is 0.
    int first_count;
    const char* monsters;
    const char* items;
};

void PrintTo(const FullRoomCase& c, std::ostream* out)
{
    *out << c.label;
}

const FullRoomCase full_rooms[] = {
    {"sixteen orcs", {0xC0, 0xC0, 0xC0, 0xC0}, 0, 1, 16, "16 orcs", ""},
    {"sixteen orcs in all four frames", {0xC0, 0xC1, 0xC2, 0xC3}, 0, 1, 16, "16 orcs", ""},
    {"fifteen orcs and a skeleton last", {0xC3, 0xC0, 0xC1, 0xC2}, 0xC4, 2, 15,
     "15 orcs, a skeleton", ""},
    {"sixteen keys", {0x07, 0x07, 0x07, 0x07}, 0, 1, 16, "", "16 keys"},
    {"sixteen boxes", {0x0E, 0x0E, 0x0E, 0x0E}, 0, 1, 16, "", "16 sandalwood boxes"},
    {"sixteen of a name that is not counted", {0x0F, 0x0F, 0x0F, 0x0F}, 0, 1, 16, "",
     "16 \u00d7 food"},
    {"twelve spiders on four chests", {0x01, 0x98, 0x98, 0x98}, 0, 2, 12, "12 giant spiders",
     "4 chests"},
    {"sixteen drawn at random", {0xEC, 0xED, 0xEE, 0xEF}, 0, 0, 0,
     "16 small monsters drawn at random", ""},
};

class FullRooms : public testing::TestWithParam<FullRoomCase> {};

TEST_P(FullRooms, CountEveryFigureAndSayHowMany)
{
    const FullRoomCase& c = GetParam();
    Record room(room_record_size, 0);
    for (int j = 0; j < 16; ++j) {
        const int byte = j == 15 && c.last_byte != 0 ? c.last_byte : c.bytes[j % 4];
        // Fills rows of 11 cells, so no two figures share a cell: slot 10 lands on (10, 0), slot
        // 11 on (0, 1).
        set_unit(room.data(), j, byte, {j % 11, j / 11});
    }
    TileNames names;
    load_built_in_names(&names);

    const RoomCensus census = census_of(room);
    // Random monsters, monster kinds and item kinds must together account for all 16 slots, so a
    // figure dropped or counted twice shows up here.
    int counted = census.random_monsters;
    for (int i = 0; i < census.monster_kinds; ++i)
        counted += census.monsters[i].count;
    for (int i = 0; i < census.item_kinds; ++i)
        counted += census.items[i].count;
    EXPECT_EQ(counted, 16);
    EXPECT_EQ(census.monster_kinds + census.item_kinds, c.kinds);
    // A room of random monsters alone has no kinds, hence no first entry to compare.
    if (c.kinds > 0) {
        const FigureCount& first =
            census.monster_kinds > 0 ? census.monsters[0] : census.items[0];
        EXPECT_EQ(first.count, c.first_count);
    }
    EXPECT_EQ(monster_list(census, &names), c.monsters);
    EXPECT_EQ(item_list(census, &names), c.items);
}

// Each row of full_rooms becomes a test of its own, so a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Cases, FullRooms, testing::ValuesIn(full_rooms), CaseName());

}  // namespace
