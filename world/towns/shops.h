// The shops of DATA.OVL's tables (world/shop_tables.h) with their keepers
// among the people of the towns (world/towns/towns.h). The keeper of a shop is the
// person of its place whose dialogue number is its kind's, 129 + kind: one
// each in the game. Where the tables list several shops of one kind in one
// place, the first is kept by the first such person in slot order, the
// second by the second, and so on. A shop is where its keeper works: place
// 1 of their schedule. A keeper for whom the tables list no shop keeps one
// of their kind all the same, without a name.
#pragma once

#include <vector>

#include "world/towns/people.h"
#include "world/shop_tables.h"
#include "world/towns/towns.h"

struct PlaceShop {
    ShopKind kind;
    const TableShop* shop;     // null: a keeper whose shop the tables do not list
    const TownPerson* keeper;  // null: the place's people hold none of the kind's dialogue
};

// The kind of shop a role keeps: false for a role that keeps none.
bool shop_kind_of(TalkRole role, ShopKind* kind);

// The shops of a small-map place, kind by kind: the tables' shops of the
// place in their order, then the keepers left without one in slot order.
std::vector<PlaceShop> place_shops(const ShopTables& tables, const TownPlace& place);

// The shop the person keeps, from place_shops; keeper null where the person
// keeps none.
PlaceShop shop_kept_by(const ShopTables& tables, const TownPlace& place,
                       const TownPerson& person);

// Where a keeper works: place 1 of their schedule.
const SchedulePlace& keeper_work_place(const TownPerson& keeper);
