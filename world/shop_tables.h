// The shops' tables of DATA.OVL (world/overlay_layout.h says where they
// lie): for each kind of shop, the dialogue number 129 + kind of its keeper,
// a list of up to 16 shops, each with its name, its keeper's name and its
// place; the goods a weapons-and-armour shop sells and their list prices;
// the taverns' meals; the inns' nights and rooms.
//
// As everywhere in DATA.OVL, a name whose offset lies past the end of the
// file or whose string has no NUL there is left out alone (the shop stays,
// without that name), and so is what cannot stand: a shop whose place is
// none of the 40 (the rest of its kind's list stays), an equipment number
// of a goods list past the 48 (the rest of the list stays). An offset of 0
// is no name: a shop may have a keeper's name and none of its own.
// Everything else is content: prices of any value (0: never sold), names
// of any bytes (game_text), goods lists of any length up to their 8 bytes,
// shops in any place, a dungeon's too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/file_faults.h"
#include "world/overlay_layout.h"

constexpr int first_shop_dialogue = 129;  // the keepers of kind k have 129 + k
constexpr int no_goods_list = -1;
constexpr int goods_list_end = 0xFF;

// The kinds in the order of their dialogue numbers.
enum class ShopKind { weapons, tavern, horses, ships, reagents, guild, healer, inn };

struct TableShop {
    ShopKind kind;
    int order;  // 0..15, its place in its kind's list: the index of its goods, meal or inn
    int place;  // 0..39, the order of world/places.h
    std::string name;    // empty: none (offset 0), or it could not be read
    std::string keeper;  // the keeper's name, likewise
};

struct Equipment {
    std::string name;  // empty where none could be read
    int price;         // the list price; 0: never sold
};

struct ShopTables {
    std::vector<TableShop> shops;  // kind by kind, each kind's in its list's order
    Equipment equipment[equipment_count];
    std::vector<int> goods[goods_list_count];  // equipment numbers, 0..47
    int meal_prices[meal_price_count];
    int inn_nights[inn_count];
    int inn_rooms[inn_count];
};

// The kind's dialogue number, 129 to 136.
int shop_dialogue(ShopKind kind);

// A noun for one shop of the kind: "weapons and armour shop", "tavern",
// "stable", "shipyard", "reagent shop", "guild", "house of healing", "inn".
const char* shop_kind_noun(ShopKind kind);

// The index of the shop's goods list, meal or inn in its table, or
// no_goods_list for a shop of another kind, or past the table's entries.
int goods_list_of(const TableShop& shop);
int meal_of(const TableShop& shop);
int inn_of(const TableShop& shop);

// Reads the tables from a DATA.OVL of overlay_file_bytes in memory, the
// entries left out counted in *faults.
void read_shop_tables(const std::uint8_t* bytes, std::size_t size, ShopTables* tables,
                      FileFaults* faults);
