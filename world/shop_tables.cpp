/*
 * Reads the shop tables out of a DATA.OVL in memory into ShopTables. read_shop_tables clears the
 * result, then has one helper each for the shops, the equipment, the goods lists and the prices.
 * Entries that can't stand are reported through leave_out and skipped, and reading goes on. A
 * shop's order, kept from its slot, later ties it to its goods, meal or inn.
 */
#include "world/shop_tables.h"

#include <iterator>

#include "base/byte_order.h"
#include "world/overlay_tables.h"

namespace {

// Indexed by ShopKind.
constexpr const char* kind_nouns[] = {
    "weapons and armour shop", "tavern", "stable", "shipyard",
    "reagent shop",            "guild",  "house of healing", "inn",
};
// Checks the count alone; the order must follow ShopKind by hand.
static_assert(std::size(kind_nouns) == shop_kind_count);

// Bundles what the helpers share. The size serves the name lookups, whose offsets come from the
// file; the fixed tables are read without a check, so the caller must have made sure of the whole
// file.
struct ShopBytes {
    const std::uint8_t* bytes;
    std::size_t size;
    FileFaults* faults;
};

// "tavern 2": a shop by its kind and its place in the kind's list.
std::string shop_words(ShopKind kind, int order)
{
    // Orders count from 0 but messages from 1: order 1 of the taverns is "tavern 2".
    return std::string(shop_kind_noun(kind)) + " " + std::to_string(order + 1);
}

// The slots of one kind up to the first whose place is 0.
void read_kind(const ShopBytes& file, ShopKind kind, std::vector<TableShop>* shops)
{
    const int k = static_cast<int>(kind);
    for (int j = 0; j < shop_slot_count; ++j) {
        const int place = file.bytes[overlay_shop_places + shop_slot_count * k + j];
        // Places are stored from 1, which frees 0 to end the list; later slots of the kind are not
        // looked at.
        if (place == 0)
            return;
        const std::string shop = shop_words(kind, j);
        // 40 is the last valid value and becomes place 39 below.
        if (place > place_count) {
            leave_out(file.faults, shop + " stands in place " + std::to_string(place) +
                                       ", none of the " + std::to_string(place_count));
            // Goes on with the next slot, and j still advances, so the shops after it keep their
            // own order and their own goods.
            continue;
        }
        // Names and keepers lie in tables laid out like the places, one run of slots per kind.
        const int entry = shop_slot_count * k + j;
        TableShop read{kind, j, place - 1, "", ""};
        read.name = overlay_table_string(file.bytes, file.size, overlay_shop_names, entry,
                                         "the name of " + shop, file.faults);
        read.keeper = overlay_table_string(file.bytes, file.size, overlay_shop_keepers, entry,
                                           "the keeper of " + shop, file.faults);
        shops->push_back(read);
    }
}

void read_equipment(const ShopBytes& file, ShopTables* tables)
{
    for (int n = 0; n < equipment_count; ++n) {
        Equipment& good = tables->equipment[n];
        good.name = overlay_table_string(file.bytes, file.size, overlay_equipment_names, n,
                                         "the name of equipment " + std::to_string(n),
                                         file.faults);
        // Prices are 16-bit little-endian, hence two bytes per entry.
        good.price = get_le16(file.bytes + overlay_equipment_prices + 2 * n);
    }
}

// A list runs to its 0xFF or to the end of its bytes.
void read_goods(const ShopBytes& file, ShopTables* tables)
{
    for (int list = 0; list < goods_list_count; ++list) {
        const std::uint8_t* at = file.bytes + overlay_shop_goods + goods_list_bytes * list;
        // The bound is tested before the byte is read, so a full list with no end mark stops at
        // its last byte.
        for (int i = 0; i < goods_list_bytes && at[i] != goods_list_end; ++i) {
            if (at[i] < equipment_count)
                tables->goods[list].push_back(at[i]);
            else
                leave_out(file.faults, "the goods of " + shop_words(ShopKind::weapons, list) +
                                           " name equipment " + std::to_string(at[i]) +
                                           ", none of the " + std::to_string(equipment_count));
        }
    }
}

void read_prices(const ShopBytes& file, ShopTables* tables)
{
    // Meal prices take two bytes each, while the inns' nights and rooms below take one.
    for (int t = 0; t < meal_price_count; ++t)
        tables->meal_prices[t] = get_le16(file.bytes + overlay_meal_prices + 2 * t);
    for (int i = 0; i < inn_count; ++i) {
        tables->inn_nights[i] = file.bytes[overlay_inn_nights + i];
        tables->inn_rooms[i] = file.bytes[overlay_inn_rooms + i];
    }
}

// The index of a shop of the kind in a table of `count` entries.
int table_index(const TableShop& shop, ShopKind kind, int count)
{
    // The -1 of no_goods_list serves meals and inns as well. Orders run to 15, so a shop can lie
    // past a shorter table.
    return shop.kind == kind && shop.order < count ? shop.order : no_goods_list;
}

}  // namespace

int shop_dialogue(ShopKind kind)
{
    return first_shop_dialogue + static_cast<int>(kind);
}

const char* shop_kind_noun(ShopKind kind)
{
    return kind_nouns[static_cast<int>(kind)];
}

int goods_list_of(const TableShop& shop)
{
    return table_index(shop, ShopKind::weapons, goods_list_count);
}

int meal_of(const TableShop& shop)
{
    return table_index(shop, ShopKind::tavern, meal_price_count);
}

int inn_of(const TableShop& shop)
{
    return table_index(shop, ShopKind::inn, inn_count);
}

void read_shop_tables(const std::uint8_t* bytes, std::size_t size, ShopTables* tables,
                      FileFaults* faults)
{
    *tables = ShopTables{};
    // The clearing above matters because shops and goods are appended: without it a second read
    // would add to the first.
    const ShopBytes file = {bytes, size, faults};
    for (int k = 0; k < shop_kind_count; ++k)
        read_kind(file, static_cast<ShopKind>(k), &tables->shops);
    read_equipment(file, tables);
    read_goods(file, tables);
    read_prices(file, tables);
}
