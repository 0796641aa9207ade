// The shops' tables of DATA.OVL and the words of power, read from made-up
// overlays: each table at the offsets of the notes, the places counted from
// 1, the 0 that ends a kind's list, a shop with a keeper's name and none of
// its own, goods lists ended by 0xFF or by their bytes, the never-sold good;
// entries that cannot be read left out alone with the rest kept; then the
// keepers found among a place's people by their dialogue number, where they
// work, the shop whose place lacks its keeper, and the things of the quest
// found by their tiles' names.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "tests/support/overlay_read.h"
#include "world/overlay_tables.h"
#include "world/towns/quest_things.h"
#include "world/towns/shops.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Shops of four kinds, the weapons' list going on past the 0 that ends it,
// the inns' filling all 16 slots.
OverlayContents shop_contents()
{
    // The values sit at the edges of what the tables can hold: the first and last places, a full
    // list, an empty one, and the largest numbers the tests read back.
    OverlayContents contents = made_up_overlay_contents();
    // Places are stored from 1 and read from 0, so 1 becomes 0 and the 40 below becomes 39, the
    // last place.
    contents.shops[0][0] = {"Tin Blades", "Ada", 1};
    contents.shops[0][1] = {"Dr. Rook's Arms", "Rook", 40};
    // Place 0 ends the kind's list, so the shop in the next slot must not be read, though its own
    // entries are sound.
    contents.shops[0][2] = {"", "", 0};
    contents.shops[0][3] = {"Past The End", "Nobody", 5};
    contents.shops[1][0] = {"The Wet Mug", "Bram", 17};
    contents.shops[2][0] = {"", "Kell", 2};
    for (std::size_t j = 0; j < 16; ++j)  // a list that fills its 16 slots
        contents.shops[7][j] = {"Inn " + std::to_string(j + 1), "Host", 32};
    // Gives each good a price of its own, so a table read one entry off would show: entry 0 costs
    // 1 and entry 6 costs 61.
    for (std::size_t n = 0; n < 48; ++n) {
        contents.equipment_names[n] = "good " + std::to_string(n);
        contents.equipment_prices[n] = static_cast<std::uint16_t>(10 * n + 1);
    }
    contents.equipment_prices[5] = 0;
    // Above 32767, so it would come out negative if the two bytes were read as a signed number.
    contents.equipment_prices[47] = 60000;
    contents.equipment_names[6] = "";
    // Out of order and with the last good, 47: the list must be kept as stored, not sorted. Good 5
    // stays in it although its price is 0.
    contents.shop_goods[0] = {0, 47, 5};
    // Eight goods fill the list's eight bytes, leaving no room for the 0xFF that ends a shorter
    // list. Reading must stop by count and not run on into the next list.
    contents.shop_goods[1] = {1, 2, 3, 4, 5, 6, 7, 8};
    contents.shop_goods[8] = {};
    contents.meal_prices[0] = 3;
    // 513 is 0x0201, so both bytes of the price matter and swapping them would give 258.
    contents.meal_prices[8] = 513;
    contents.inn_nights[0] = 20;
    contents.inn_rooms[0] = 5;
    // 255 is the largest price one byte holds. The same byte ends a goods list, but here it must
    // be read as a price.
    contents.inn_nights[5] = 255;
    contents.inn_rooms[5] = 1;
    for (std::size_t d = 0; d < 8; ++d)
        contents.power_words[d] = "WORD" + std::to_string(d);
    return contents;
}

Bytes shop_overlay()
{
    return build_overlay(shop_contents());
}

// Finds a shop by its kind and its slot in that kind's list, counted from 0, or gives null, which
// the tests also use to show that a slot was not read. The pointer leads into the tables and lasts
// no longer than they do.
const TableShop* find_shop(const ShopTables& tables, ShopKind kind, int order)
{
    for (const TableShop& shop : tables.shops)
        if (shop.kind == kind && shop.order == order)
            return &shop;
    return nullptr;
}

TEST(ShopTables, ReadEveryKindsListUpToItsZeroWithPlacesCountedFromOne)
{
    const OverlayRead read = read_overlay(shop_overlay());
    ASSERT_EQ(read.status, 0);
    EXPECT_TRUE(used_whole(read.faults)) << fault_words(read.faults);
    const ShopTables& tables = read.tables->shops;
    // Two weapons shops, a tavern and a stable, then 16 inns. The test stops here on another
    // count, because the checks below index into the list.
    ASSERT_EQ(tables.shops.size(), 4u + 16u);
    struct Expected {
        ShopKind kind;
        int order;
        int place;
        const char* name;
        const char* keeper;
    };
    // The shops come out kind by kind and by slot within a kind. The stored places 1, 40, 17 and 2
    // are expected one lower.
    const Expected expected[] = {
        {ShopKind::weapons, 0, 0, "Tin Blades", "Ada"},
        {ShopKind::weapons, 1, 39, "Dr. Rook's Arms", "Rook"},
        {ShopKind::tavern, 0, 16, "The Wet Mug", "Bram"},
        {ShopKind::horses, 0, 1, "", "Kell"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TableShop& shop = tables.shops[i];
        EXPECT_EQ(shop.kind, expected[i].kind) << i;
        EXPECT_EQ(shop.order, expected[i].order) << i;
        EXPECT_EQ(shop.place, expected[i].place) << i;
        EXPECT_EQ(shop.name, expected[i].name) << i;
        EXPECT_EQ(shop.keeper, expected[i].keeper) << i;
    }
    for (int j = 0; j < 16; ++j) {
        // The inns follow the four shops above, so inn j is at 4 + j, and the stored place 32 is
        // read as 31.
        const TableShop& inn = tables.shops[4 + static_cast<std::size_t>(j)];
        EXPECT_EQ(inn.kind, ShopKind::inn) << j;
        EXPECT_EQ(inn.order, j);
        EXPECT_EQ(inn.place, 31);
        EXPECT_EQ(inn.name, "Inn " + std::to_string(j + 1));
    }
    // Slot 3 holds "Past The End", behind the 0 in slot 2. The shipyards have no entries, so their
    // list ends at once.
    EXPECT_EQ(find_shop(tables, ShopKind::weapons, 3), nullptr);
    EXPECT_EQ(find_shop(tables, ShopKind::ships, 0), nullptr);
}

TEST(ShopTables, ReadGoodsPricesMealsAndInnsInTheirShopsOrder)
{
    const OverlayRead read = read_overlay(shop_overlay());
    const ShopTables& tables = read.tables->shops;
    EXPECT_EQ(tables.equipment[0].name, "good 0");
    EXPECT_EQ(tables.equipment[0].price, 1);
    EXPECT_EQ(tables.equipment[5].price, 0);  // never sold
    // An empty name leaves the price in place: 10 * 6 + 1 is 61.
    EXPECT_EQ(tables.equipment[6].name, "");
    EXPECT_EQ(tables.equipment[6].price, 61);
    EXPECT_EQ(tables.equipment[47].name, "good 47");
    EXPECT_EQ(tables.equipment[47].price, 60000);
    EXPECT_EQ(tables.goods[0], (std::vector<int>{0, 47, 5}));
    EXPECT_EQ(tables.goods[1], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(tables.goods[8].empty());
    EXPECT_EQ(tables.meal_prices[0], 3);
    EXPECT_EQ(tables.meal_prices[8], 513);
    EXPECT_EQ(tables.inn_nights[0], 20);
    EXPECT_EQ(tables.inn_rooms[0], 5);
    EXPECT_EQ(tables.inn_nights[5], 255);
    EXPECT_EQ(tables.inn_rooms[5], 1);
    for (int d = 0; d < power_word_count; ++d)
        EXPECT_EQ(read.tables->power_words[d], "WORD" + std::to_string(d)) << d;
    // Each shop finds its entries by its place in its kind's list.
    const TableShop* tavern = find_shop(tables, ShopKind::tavern, 0);
    ASSERT_NE(tavern, nullptr);
    // Meals are indexed by the tavern's slot among the taverns. A tavern has no goods list, which
    // no_goods_list marks.
    EXPECT_EQ(meal_of(*tavern), 0);
    EXPECT_EQ(goods_list_of(*tavern), no_goods_list);
    EXPECT_EQ(goods_list_of(*find_shop(tables, ShopKind::weapons, 1)), 1);
    EXPECT_EQ(inn_of(*find_shop(tables, ShopKind::inn, 5)), 5);
    // The overlay lists 16 inns, but the prices and rooms cover six, slots 0 to 5. Slot 6 is
    // therefore a real shop without such an entry, marked by the same value as a missing goods
    // list.
    EXPECT_EQ(inn_of(*find_shop(tables, ShopKind::inn, 6)), no_goods_list);  // past the 6
}

// The bytes at the offsets of the notes, written here by hand, not by the
// fixture's builder, so that both sides' offsets are checked.
TEST(ShopTables, LieAtTheOffsetsOfTheNotes)
{
    Bytes file = build_overlay(made_up_overlay_contents());
    const std::size_t name_at = 0x7000;
    const char name[] = "Hand Made";
    // The size of the array takes in the closing NUL, which the reader needs to find the end of
    // the name.
    std::memcpy(file.data() + name_at, name, sizeof name);
    // Stored offsets count from 0x10 bytes into the file, so the name at 0x7000 is stored as
    // 0x6FF0, the low byte first.
    const unsigned offset = name_at - 0x10;
    const int kind = 6;  // the healers
    const int slot = 2;
    // The tables of names and of keepers have the same layout: 16 slots of two bytes, so 32 bytes
    // a kind. For kind 6 and slot 2 the name's entry is at 0x21DA + 192 + 4, which is 0x229E.
    for (int table : {0x21DA, 0x22DA}) {
        file[static_cast<std::size_t>(table + 32 * kind + 2 * slot)] = offset & 0xFF;
        file[static_cast<std::size_t>(table + 32 * kind + 2 * slot + 1)] = offset >> 8;
    }
    // Places take one byte each, 16 to a kind. Slots 0 and 1 must be filled as well, since a 0
    // there would end the list before slot 2.
    for (int j = 0; j <= slot; ++j)
        file[static_cast<std::size_t>(0x23DA + 16 * kind + j)] = 9;
    file[0x1806 + 2 * 7] = offset & 0xFF;
    file[0x1806 + 2 * 7 + 1] = offset >> 8;
    file[0x3A92 + 2 * 7] = 0x34;
    file[0x3A92 + 2 * 7 + 1] = 0x12;
    // Each goods list takes eight bytes, so list 4 begins 32 bytes in. The 0xFF after the 7 ends
    // it.
    file[0x3AF2 + 8 * 4] = 7;
    file[0x3AF2 + 8 * 4 + 1] = 0xFF;
    // Meal prices take two bytes with the low one first, so 0x01 and 0x02 make 0x0201; the inns'
    // nights and rooms below take one byte each.
    file[0x4C46 + 2 * 3] = 0x01;
    file[0x4C46 + 2 * 3 + 1] = 0x02;
    file[0x4D8E + 4] = 77;
    file[0x4DD4 + 4] = 8;
    file[0x4512 + 2 * 7] = offset & 0xFF;
    file[0x4512 + 2 * 7 + 1] = offset >> 8;
    const OverlayRead read = read_overlay(file);
    ASSERT_EQ(read.status, 0);
    const ShopTables& tables = read.tables->shops;
    const TableShop* healer = find_shop(tables, ShopKind::healer, slot);
    ASSERT_NE(healer, nullptr);
    EXPECT_EQ(healer->name, "Hand Made");
    EXPECT_EQ(healer->keeper, "Hand Made");
    // The stored 9 is read as 8, counted from 0.
    EXPECT_EQ(healer->place, 8);
    // Slot 0 was given a place but no name here, and it must still be a shop.
    EXPECT_EQ(find_shop(tables, ShopKind::healer, 0)->name, "");
    EXPECT_EQ(tables.equipment[7].name, "Hand Made");
    EXPECT_EQ(tables.equipment[7].price, 0x1234);
    EXPECT_EQ(tables.goods[4], std::vector<int>{7});
    EXPECT_EQ(tables.meal_prices[3], 0x0201);
    EXPECT_EQ(tables.inn_nights[4], 77);
    EXPECT_EQ(tables.inn_rooms[4], 8);
    EXPECT_EQ(read.tables->power_words[7], "Hand Made");
}

// A patched game's names hold any bytes: the printable ones are shown.
TEST(ShopTables, ShowThePrintableBytesOfAnyName)
{
    OverlayContents contents = shop_contents();
    // The literal is split because a hex escape takes in every hex digit after it: \xC3 would
    // otherwise swallow the d and e of "des".
    contents.shops[0][0].name = "Tin\x07 Bla\xC3" "des";
    // The tilde is the last printable ASCII character, so it must stay, while 0x01 and 0xFF on
    // either side are dropped.
    contents.equipment_names[0] = "\x01~good~\xFF";
    const OverlayRead read = read_overlay(build_overlay(contents));
    // Dropping unprintable bytes does not count as a fault of the file.
    EXPECT_TRUE(used_whole(read.faults));
    EXPECT_EQ(read.tables->shops.shops[0].name, "Tin Blades");
    EXPECT_EQ(read.tables->shops.equipment[0].name, "~good~");
}

// One damaged entry: spoil changes the bytes of a sound overlay, check looks at what remains of
// that entry and its neighbours, and left_out is the exact fault expected. Both functions are
// plain pointers, so the lambdas given for them cannot capture anything.
struct EntryCase {
    const char* label;
    void (*spoil)(Bytes& file);
    void (*check)(const OverlayTables& tables);
    const char* left_out;
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.label;
}

// Changes a single byte, for the tables of places and goods, whose entries are one byte wide.
void set_at(Bytes& file, int at, std::uint8_t value)
{
    file[static_cast<std::size_t>(at)] = value;
}

// Each case damages exactly one entry, because the test expects a single fault. A bad name is
// emptied and its shop or good stays; a bad place drops the whole shop; a bad good is skipped and
// the goods after it are kept, so 0, 48, 5 is read as 0, 5.
const EntryCase entry_cases[] = {
    {"shop name past the end",
     [](Bytes& f) { set_table_offset(f, overlay_at::shop_names, 0, 0xC000); },
     [](const OverlayTables& t) {
         ASSERT_EQ(t.shops.shops.size(), 20u);
         EXPECT_EQ(t.shops.shops[0].name, "");
         EXPECT_EQ(t.shops.shops[0].keeper, "Ada");
         EXPECT_EQ(t.shops.shops[0].place, 0);
     },
     "the name of weapons and armour shop 1 (offset 0xC000) lies past the end of the file"},
    {"keeper without a NUL",
     [](Bytes& f) {
         // Entry 16 is slot 0 of the second kind, the tavern. The file is 48464 bytes long, so the
         // offset 48446, or 0xBD3E, leads to its last two bytes. The letters written there leave
         // no NUL before the end.
         set_table_offset(f, overlay_at::shop_keepers, 16, 48464 - 0x10 - 2);
         f[f.size() - 2] = 'A';
         f[f.size() - 1] = 'B';
     },
     [](const OverlayTables& t) {
         // The tavern comes third, after the two weapons shops.
         const TableShop& tavern = t.shops.shops[2];
         EXPECT_EQ(tavern.kind, ShopKind::tavern);
         EXPECT_EQ(tavern.name, "The Wet Mug");
         EXPECT_EQ(tavern.keeper, "");
     },
     "the keeper of tavern 1 (offset 0xBD3E) has no NUL before the end of the file"},
    {"place past the 40",
     [](Bytes& f) { set_at(f, overlay_at::shop_places + 1, 41); },
     [](const OverlayTables& t) {
         // One of the 20 shops is gone, and the tavern moves up to index 1. The bad place must not
         // end the list in the way a 0 does.
         ASSERT_EQ(t.shops.shops.size(), 19u);
         EXPECT_EQ(t.shops.shops[0].name, "Tin Blades");
         EXPECT_EQ(t.shops.shops[1].name, "The Wet Mug");
     },
     "weapons and armour shop 2 stands in place 41, none of the 40"},
    {"equipment name past the end",
     [](Bytes& f) { set_table_offset(f, overlay_at::equipment_names, 47, 0xFFFF); },
     [](const OverlayTables& t) {
         // The price lies in another table, so the loss of the name must not touch it.
         EXPECT_EQ(t.shops.equipment[47].name, "");
         EXPECT_EQ(t.shops.equipment[47].price, 60000);
         EXPECT_EQ(t.shops.equipment[46].name, "good 46");
     },
     "the name of equipment 47 (offset 0xFFFF) lies past the end of the file"},
    {"good past the 48",
     [](Bytes& f) { set_at(f, overlay_at::shop_goods + 1, 48); },
     [](const OverlayTables& t) { EXPECT_EQ(t.shops.goods[0], (std::vector<int>{0, 5})); },
     "the goods of weapons and armour shop 1 name equipment 48, none of the 48"},
    {"word of power past the end",
     [](Bytes& f) { set_table_offset(f, overlay_at::power_words, 3, 0xBD40); },
     [](const OverlayTables& t) {
         // 0xBD40 plus the 0x10 the offsets count from is 48464, the file's length, so this is the
         // first offset past the end. The message counts dungeons from 1 and calls index 3 dungeon
         // 4.
         EXPECT_EQ(t.power_words[3], "");
         EXPECT_EQ(t.power_words[4], "WORD4");
     },
     "the word of power of dungeon 4 (offset 0xBD40) lies past the end of the file"},
};

class ShopEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(ShopEntries, ThatCannotBeReadAreLeftOutAlone)
{
    Bytes file = shop_overlay();
    GetParam().spoil(file);
    const OverlayRead read = read_overlay(file);
    // A bad entry does not fail the read as a whole; it is counted, and the first fault is kept in
    // words.
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.faults.left_out, 1);
    EXPECT_EQ(read.faults.first, GetParam().left_out);
    GetParam().check(*read.tables);
    // These come from other tables, or from the far end of the same one, and show that reading
    // went on past the damaged entry.
    EXPECT_EQ(read.tables->shops.shops.back().name, "Inn 16");
    EXPECT_EQ(read.tables->shops.equipment[1].name, "good 1");
    EXPECT_EQ(read.tables->place_names[4], "PLACE E");
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopEntries, testing::ValuesIn(entry_cases), CaseName());

// A person of the made-up place: their dialogue number, type and the three
// places of their schedule, the second of which is where they work.
TownPerson person(int slot, int type, int dialogue, SchedulePlace work)
{
    // Starts from zeros. The tile must be set before the figure, which is worked out from it, and
    // the role follows from the dialogue number. The first and last stops are fixed at (1, 1) and
    // (2, 2), so taking the wrong stop as the place of work would show.
    TownPerson made{};
    made.resident.slot = slot;
    made.resident.type = type;
    made.resident.tile = type + figure_tile_base;
    made.resident.figure = figure_class(made.resident.tile);
    made.resident.dialogue = dialogue;
    made.resident.role = talk_role(dialogue);
    made.resident.places[0] = {1, 1, 0};
    made.resident.places[1] = work;
    made.resident.places[2] = {2, 2, 0};
    return made;
}

// Place 0 with five people in slot order. The tavern keeper stands before the weapons keepers,
// which lets the test tell an order by kind from one by slot.
TownPlace shop_place()
{
    TownPlace place{};
    place.place = 0;
    place.people = {
        person(1, 84, 130, {5, 6, 0}),   // a tavern keeper the tables do not list
        person(2, 84, 129, {7, 8, 1}),   // keeps Tin Blades
        person(3, 80, 1, {9, 9, 0}),     // talks
        person(4, 72, 129, {10, 11, 0}), // keeps the second weapons shop here
        person(5, 72, 131, {12, 3, 0}),  // a stable keeper, the tables' stable elsewhere
    };
    return place;
}

TEST(Shops, AreKeptByThePlacesPeopleOfTheirKindsDialogueInSlotOrder)
{
    OverlayContents contents = shop_contents();
    contents.shops[0][1] = {"Second Blades", "Ida", 1};
    // Fills the slot whose 0 ended the list, so the weapons' list now runs on to "Past The End".
    // That shop is in place 5 of the tables, index 4, and so must not turn up among this place's
    // shops.
    contents.shops[0][2] = {"Third Blades", "Ivo", 1};
    const OverlayRead read = read_overlay(build_overlay(contents));
    const TownPlace place = shop_place();
    const std::vector<PlaceShop> shops = place_shops(read.tables->shops, place);
    // Three weapons shops from the tables, then the tavern and the stable, known here by their
    // keepers alone.
    ASSERT_EQ(shops.size(), 5u);
    EXPECT_EQ(shops[0].kind, ShopKind::weapons);
    ASSERT_NE(shops[0].shop, nullptr);
    EXPECT_EQ(shops[0].shop->name, "Tin Blades");
    ASSERT_NE(shops[0].keeper, nullptr);
    // Slots 2 and 4 both have dialogue 129. They are paired with the listed shops in order, the
    // first keeper with the first shop.
    EXPECT_EQ(shops[0].keeper->resident.slot, 2);
    // The place of work is the second stop of the schedule, here (7, 8) on level 1.
    const SchedulePlace& work = keeper_work_place(*shops[0].keeper);
    EXPECT_EQ(work.x, 7);
    EXPECT_EQ(work.y, 8);
    EXPECT_EQ(work.level, 1);
    EXPECT_EQ(shops[1].shop->name, "Second Blades");
    EXPECT_EQ(shops[1].keeper->resident.slot, 4);
    // The third weapons shop's keeper is not among the place's people.
    EXPECT_EQ(shops[2].shop->name, "Third Blades");
    EXPECT_EQ(shops[2].keeper, nullptr);
    // The tavern keeper keeps a tavern the tables do not list.
    EXPECT_EQ(shops[3].kind, ShopKind::tavern);
    EXPECT_EQ(shops[3].shop, nullptr);
    EXPECT_EQ(shops[3].keeper->resident.slot, 1);
    // The tables' stable is in another place: this one's keeper has none listed.
    EXPECT_EQ(shops[4].kind, ShopKind::horses);
    EXPECT_EQ(shops[4].shop, nullptr);
    EXPECT_EQ(shops[4].keeper->resident.slot, 5);
    // Each keeper finds their own shop; somebody who talks keeps none.
    EXPECT_EQ(shop_kept_by(read.tables->shops, place, place.people[3]).shop, shops[1].shop);
    // A null keeper says that this person keeps no shop. The tavern keeper below differs: the shop
    // is null because the tables list none, but the keeper is set.
    EXPECT_EQ(shop_kept_by(read.tables->shops, place, place.people[2]).keeper, nullptr);
    EXPECT_EQ(shop_kept_by(read.tables->shops, place, place.people[0]).shop, nullptr);
    // The keeper is the very person in the place's list, not a copy, so the result holds only
    // while that list lives and is not changed.
    EXPECT_EQ(shop_kept_by(read.tables->shops, place, place.people[0]).keeper,
              &place.people[0]);
}

TEST(Shops, OfAPlaceWithoutItsPeopleHaveNoKeepers)
{
    const OverlayRead read = read_overlay(shop_overlay());
    TownPlace place{};
    place.place = 0;
    // With nobody there, the shops still come from the tables, each without a keeper.
    const std::vector<PlaceShop> shops = place_shops(read.tables->shops, place);
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0].shop->name, "Tin Blades");
    EXPECT_EQ(shops[0].keeper, nullptr);
    TownPlace stable{};
    // Index 1 is the tables' place 2, where Kell's stable stands.
    stable.place = 1;
    ASSERT_EQ(place_shops(read.tables->shops, stable).size(), 1u);
    EXPECT_EQ(place_shops(read.tables->shops, stable)[0].kind, ShopKind::horses);
}

TEST(Shops, KindsHaveTheirDialogueNumbersAndNouns)
{
    // The dialogue numbers run from 129 in the order of the kinds, so the healers, kind 6, have
    // 135 and the inns, kind 7, have 136.
    const struct {
        TalkRole role;
        int dialogue;
        const char* noun;
    } kinds[] = {
        {TalkRole::weapons, 129, "weapons and armour shop"},
        {TalkRole::tavern, 130, "tavern"},
        {TalkRole::horses, 131, "stable"},
        {TalkRole::ships, 132, "shipyard"},
        {TalkRole::magic, 133, "reagent shop"},
        {TalkRole::guild, 134, "guild"},
        {TalkRole::healer, 135, "house of healing"},
        {TalkRole::inn, 136, "inn"},
    };
    for (const auto& k : kinds) {
        ShopKind kind{};
        ASSERT_TRUE(shop_kind_of(k.role, &kind)) << k.dialogue;
        EXPECT_EQ(shop_dialogue(kind), k.dialogue);
        EXPECT_STREQ(shop_kind_noun(kind), k.noun);
    }
    // Somebody who is silent, talks from a script, or stops people as a guard has no kind of shop,
    // and the function reports that by returning false.
    for (TalkRole role : {TalkRole::silent, TalkRole::script, TalkRole::guard_stop,
                          TalkRole::unknown}) {
        ShopKind kind{};
        EXPECT_FALSE(shop_kind_of(role, &kind));
    }
}

TEST(QuestThings, AreTheThingsWhoseTilesNameThemInAnyCase)
{
    TileNames names{};
    // The built-in names are loaded before the three below are set, so that these replace them.
    // The Crown and the sceptre keep their built-in names.
    load_built_in_names(&names);
    // The capitals test that the search ignores case. Tile 270 is that of type 14, slot 3 in place
    // 3.
    std::strcpy(names.text[270], "a Sandalwood Box");
    std::strcpy(names.text[336], "a man with a crown");  // a person: no thing
    std::strcpy(names.text[258], "a crowned rat");       // a thing: its name holds the word
    auto towns = std::make_unique<Towns>();
    for (int p = 0; p < small_map_place_count; ++p)
        towns->places[p].place = p;
    // Type 80 gives tile 336, named "a man with a crown". The name holds the word, but the tile is
    // a person's and must not be found.
    towns->places[3].people = {person(1, 181, 0, {4, 4, 0}), person(2, 80, 1, {5, 5, 0}),
                               person(3, 14, 0, {6, 6, 0})};
    towns->places[16].people = {person(7, 182, 0, {8, 8, 2}), person(8, 2, 0, {9, 9, 0})};
    const std::vector<FoundThing> found = find_quest_things(*towns, names);
    // Results are ordered by thing first and by place within a thing. Both crowns come before the
    // sceptre, and the box comes last although its place, 3, is before the sceptre's 16.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].thing, QuestThing::crown);  // "the Crown", tile 437
    EXPECT_EQ(found[0].place, 3);
    EXPECT_EQ(found[0].slot->resident.slot, 1);
    EXPECT_EQ(found[1].thing, QuestThing::crown);  // the crowned rat
    EXPECT_EQ(found[1].place, 16);
    EXPECT_EQ(found[1].slot->resident.slot, 8);
    EXPECT_EQ(found[2].thing, QuestThing::sceptre);
    EXPECT_EQ(found[2].slot->resident.slot, 7);
    EXPECT_EQ(found[3].thing, QuestThing::box);
    EXPECT_EQ(found[3].slot->resident.slot, 3);
}

}  // namespace
