// The shops of the places' pages, from DATA.OVL's tables and the people who
// keep them (world/towns/shops.h): each shop by its name, its kind and its
// keeper, where the keeper works (their cell, linked), a weapons shop's
// goods at their list prices, a tavern's meal and an inn's night and
// rooms. A keeper for whom the tables list no shop keeps the words of the
// dialogue number alone. The goods page and the people index name the
// shops the same way.
#pragma once

#include <string>

#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/markup/html.h"
#include "world/towns/shops.h"

// The tables of the contents' DATA.OVL; empty ones where it was not read.
const ShopTables& atlas_shop_tables(const AtlasContents& contents);

// "shop-tavern-2": the id of a shop's line on its place's page, by its kind
// and its place in its kind's list.
std::string shop_anchor(const TableShop& shop);

// The shop's name, or "a stable" where the tables keep none.
std::string shop_title(const TableShop& shop);

// The link to the shop's line on its place's page; empty where the place
// has no page.
std::string shop_link(const AtlasContents& contents, const TableShop& shop);

// "Plain Dagger", or "equipment 6" where no name could be read.
std::string good_name(const ShopTables& tables, int good);

// "5 gold"; "no list price" for 0.
std::string price_words(int price);

// What the tables say of a keeper: their name (empty where they give none),
// their shop's title and their job, "keeper of The Sample Anvil, who sells
// weapons and armour"; all empty for a keeper they list no shop for, or for
// somebody who keeps none.
struct KeeperWords {
    std::string name;
    std::string shop;
    std::string job;
};
KeeperWords keeper_words(const AtlasContents& contents, const TownPlace& place,
                         const TownPerson& person);

// The section "Shops and services" of a place's page; nothing where the
// place has none.
void add_shop_list(HtmlPage* page, const AtlasContents& contents, const TownPlace& place);
