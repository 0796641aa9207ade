/*
 * Pairs listed shops with keepers by position within each kind. shop_kind_of finds a role's kind
 * by running talk_role over the shop dialogues, and shop_kept_by repeats the whole pairing to pick
 * one entry. Results point into the tables and the place, which must outlive them.
 */
#include "world/towns/shops.h"

namespace {

constexpr int work_place = 1;

void add_kind(const ShopTables& tables, const TownPlace& place, ShopKind kind,
              std::vector<PlaceShop>* shops)
{
    std::vector<const TownPerson*> keepers;
    for (const TownPerson& person : place.people)
        if (person.resident.dialogue == shop_dialogue(kind))
            keepers.push_back(&person);
    // Shared by both loops: with two listed shops and three keepers, the first loop uses keepers 0
    // and 1 and the second adds keeper 2.
    std::size_t next = 0;
    for (const TableShop& shop : tables.shops)
        if (shop.kind == kind && shop.place == place.place)
            shops->push_back({kind, &shop, next < keepers.size() ? keepers[next++] : nullptr});
    for (; next < keepers.size(); ++next)
        shops->push_back({kind, nullptr, keepers[next]});
}

}  // namespace

bool shop_kind_of(TalkRole role, ShopKind* kind)
{
    for (int k = 0; k < shop_kind_count; ++k)
        if (talk_role(first_shop_dialogue + k) == role) {
            *kind = static_cast<ShopKind>(k);
            return true;
        }
    return false;
}

std::vector<PlaceShop> place_shops(const ShopTables& tables, const TownPlace& place)
{
    std::vector<PlaceShop> shops;
    for (int k = 0; k < shop_kind_count; ++k)
        add_kind(tables, place, static_cast<ShopKind>(k), &shops);
    return shops;
}

PlaceShop shop_kept_by(const ShopTables& tables, const TownPlace& place,
                       const TownPerson& person)
{
    // Keepers are matched by address, so person must be an element of place.people; a copy finds
    // no shop.
    ShopKind kind;
    if (shop_kind_of(person.resident.role, &kind))
        for (const PlaceShop& shop : place_shops(tables, place))
            if (shop.keeper == &person)
                return shop;
    return {ShopKind::weapons, nullptr, nullptr};
}

const SchedulePlace& keeper_work_place(const TownPerson& keeper)
{
    return keeper.resident.places[work_place];
}
