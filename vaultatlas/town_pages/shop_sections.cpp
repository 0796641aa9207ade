/*
 * Joins the shop tables to a place's people in the shops section of that place's page, and
 * supplies the words, ids and links by which other pages refer to the same shops. add_shop_list
 * sends each entry from place_shops one of two ways: a shop of the tables to add_table_shop, which
 * writes its keeper, stay and goods in turn, or a keeper without a shop to add_keeper_alone. The
 * tables come through atlas_shop_tables, which gives empty ones where the file was not read, so
 * the code here need not tell the cases apart.
 */
#include "vaultatlas/town_pages/shop_sections.h"

#include <iterator>

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/town_pages/town_sections.h"
#include "vaultatlas/town_pages/town_words.h"
#include "vaultatlas/world_pages/world_links.h"

namespace {

// Indexed by ShopKind: the words of the shops' ids.
constexpr const char* kind_ids[] = {"armoury", "tavern", "stable", "shipyard",
                                    "reagents", "guild", "healer", "inn"};
// Stops the build when a kind is added without its word, since shop_anchor would then read past
// the array's end. It checks the number only: the order has to follow the enum by hand.
static_assert(std::size(kind_ids) == shop_kind_count);

TalkRole kind_role(ShopKind kind)
{
    // The role is found by way of the dialogue number that belongs to the kind, the number its
    // keepers are known by.
    return talk_role(shop_dialogue(kind));
}

// "weapons and armour", "tavern": the kind as the heading of today's list
// words it, in lower case.
std::string kind_words(ShopKind kind)
{
    std::string words = service_name(kind_role(kind));
    // This arithmetic holds only for 'A' to 'Z': 'T' becomes 't', so "Tavern" reads "tavern". It
    // relies on service_name having capitalised words for each kind's role, neither null nor
    // empty.
    words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return words;
}

void add_work_place(HtmlPage* page, const TownPlace& place, const TownPerson& keeper)
{
    const SchedulePlace& work = keeper_work_place(keeper);
    const std::string words = spot_words(place, work.x, work.y, work.level);
    // A link needs a cell on the page to lead to, so a position on a level that is not shown stays
    // plain text.
    if (shows_level(place, work.level))
        add_element(page, "a", {{"href", "#" + town_cell_id(work.level, work.x, work.y)}},
                    words);
    else
        add_text(page, words);
}

// ", kept by Brenna Quill, who works at (18, 20)" with links to the keeper's
// row and cell; without the keeper among the place's people, why it stands
// nowhere on the page.
void add_keeper(HtmlPage* page, const AtlasContents& contents, const TownPlace& place,
                const PlaceShop& shop)
{
    // The keeper may be null here, but the table shop may not: add_shop_list sends only entries
    // that have one.
    if (shop.keeper == nullptr) {
        if (!shop.shop->keeper.empty())
            add_text(page, ", kept by " + shop.shop->keeper);
        add_text(page, ". Nobody of the people the atlas holds here has its keeper's dialogue "
                       "number, " +
                           std::to_string(shop_dialogue(shop.kind)) +
                           ", so where it stands is not known.");
        return;
    }
    // Where the tables give no name, the words for the keeper's figure become the text of the
    // link.
    const std::string name = shop.shop->keeper.empty()
                                 ? figure_kind(*shop.keeper, &contents.names)
                                 : shop.shop->keeper;
    add_text(page, ", kept by ");
    add_element(page, "a", {{"href", "#" + person_row_id(shop.keeper->resident)}}, name);
    add_text(page, ", who works at ");
    add_work_place(page, place, *shop.keeper);
    add_text(page, ".");
}

void add_goods(HtmlPage* page, const ShopTables& tables, int list)
{
    // no_goods_list is a marker and not an index, so it has to be ruled out before the list is
    // looked up.
    if (list == no_goods_list || tables.goods[list].empty())
        return;
    add_element(page, "p", {},
                "Its goods at their list prices; what the shop asks changes with the party's "
                "karma.");
    begin_element(page, "table", {{"class", "people"}});
    begin_element(page, "tr");
    add_element(page, "th", {}, "Good");
    add_element(page, "th", {}, "List price");
    end_element(page);
    // Each entry is an index into the equipment, which holds both name and price, so a good sold
    // in several shops shows the same list price in each.
    for (int good : tables.goods[list]) {
        begin_element(page, "tr");
        add_element(page, "td", {}, good_name(tables, good));
        add_element(page, "td", {}, price_words(tables.equipment[good].price));
        end_element(page);
    }
    end_element(page);
}

// A tavern's meal, an inn's night and rooms, where the tables hold them.
void add_stay(HtmlPage* page, const ShopTables& tables, const TableShop& shop)
{
    // The marker no_goods_list also means "none" for meals and inns, and has to be tested before
    // either number is used as an index.
    const int meal = meal_of(shop);
    if (meal != no_goods_list)
        add_text(page, " A meal: " + price_words(tables.meal_prices[meal]) + ".");
    const int inn = inn_of(shop);
    if (inn == no_goods_list)
        return;
    const int rooms = tables.inn_rooms[inn];
    // Only 1 takes the singular; 0 reads "0 rooms."
    add_text(page, " A night: " + price_words(tables.inn_nights[inn]) + "; " +
                       std::to_string(rooms) + (rooms == 1 ? " room." : " rooms."));
}

void add_table_shop(HtmlPage* page, const AtlasContents& contents, const TownPlace& place,
                    const PlaceShop& shop)
{
    const ShopTables& tables = atlas_shop_tables(contents);
    begin_element(page, "li", {{"id", shop_anchor(*shop.shop)}});
    // A nameless shop is headed by its title, such as "A stable", which already says the kind, so
    // the brackets are left to shops with a name.
    if (shop.shop->name.empty()) {
        add_element(page, "strong", {}, capitalised(shop_title(*shop.shop)));
    } else {
        add_element(page, "strong", {}, shop.shop->name);
        add_text(page, " (" + kind_words(shop.kind) + ")");
    }
    // add_keeper ends its sentence on each of its paths, so the words of add_stay, which begin
    // with a space, can follow straight on. The goods come last because they are a paragraph and a
    // table, not running text.
    add_keeper(page, contents, place, shop);
    add_stay(page, tables, *shop.shop);
    add_goods(page, tables, goods_list_of(*shop.shop));
    end_element(page);
}

// A keeper the tables list no shop for, named by the dialogue number's words.
void add_keeper_alone(HtmlPage* page, const AtlasContents& contents, const TownPlace& place,
                      const TownPerson& keeper)
{
    const std::string name = person_name(keeper);
    begin_element(page, "li");
    // The role must be one that service_name has words for, since a string cannot be made from
    // null.
    add_text(page, std::string(service_name(keeper.resident.role)) + ": ");
    add_element(page, "a", {{"href", "#" + person_row_id(keeper.resident)}},
                name.empty() ? figure_kind(keeper, &contents.names) : name);
    const SchedulePlace& work = keeper_work_place(keeper);
    add_text(page, ", at work at " + spot_words(place, work.x, work.y, work.level));
    end_element(page);
}

}  // namespace

const ShopTables& atlas_shop_tables(const AtlasContents& contents)
{
    // Static, so that the reference handed back outlives the call. The overlay is read only once
    // places_known has agreed.
    static const ShopTables none{};
    return places_known(contents) ? contents.world->overlay.shops : none;
}

std::string shop_anchor(const TableShop& shop)
{
    // The order counts from 0 and the id from 1: the second tavern has order 1 and the id
    // "shop-tavern-2". A shop's line and the links to it both take their id from here.
    return std::string("shop-") + kind_ids[static_cast<int>(shop.kind)] + "-" +
           std::to_string(shop.order + 1);
}

std::string shop_title(const TableShop& shop)
{
    if (!shop.name.empty())
        return shop.name;
    // Only the inn takes "an"; a new kind whose noun begins with a vowel would have to be added to
    // the test.
    return std::string(shop.kind == ShopKind::inn ? "an " : "a ") + shop_kind_noun(shop.kind);
}

std::string shop_link(const AtlasContents& contents, const TableShop& shop)
{
    // The bound is tested first, so that a number beyond the small maps never reaches
    // town_page_written. Callers must take the empty result as "no link".
    if (shop.place >= small_map_place_count || !town_page_written(contents, shop.place))
        return "";
    return place_page_name(shop.place) + "#" + shop_anchor(shop);
}

std::string good_name(const ShopTables& tables, int good)
{
    // The number is not checked, so it must lie within the equipment table.
    const std::string& name = tables.equipment[good].name;
    return name.empty() ? "equipment " + std::to_string(good) : name;
}

std::string price_words(int price)
{
    return price == 0 ? "no list price" : std::to_string(price) + " gold";
}

KeeperWords keeper_words(const AtlasContents& contents, const TownPlace& place,
                         const TownPerson& person)
{
    const PlaceShop shop = shop_kept_by(atlas_shop_tables(contents), place, person);
    // The people index reads these empty words as a sign to fall back on the person's own name and
    // job.
    if (shop.shop == nullptr)
        return {};
    const std::string title = shop_title(*shop.shop);
    return {shop.shop->keeper, title,
            "keeper of " + title + ", who " + talk_role_words(person.resident.role)};
}

void add_shop_list(HtmlPage* page, const AtlasContents& contents, const TownPlace& place)
{
    const std::vector<PlaceShop> shops = place_shops(atlas_shop_tables(contents), place);
    if (shops.empty())
        return;
    begin_element(page, "section", {{"id", "shops"}});
    add_element(page, "h2", {}, "Shops and services");
    begin_element(page, "ul");
    // Each entry must have a shop or a keeper: without a shop, the keeper is followed with no test
    // for null.
    for (const PlaceShop& shop : shops)
        if (shop.shop != nullptr)
            add_table_shop(page, contents, place, shop);
        else
            add_keeper_alone(page, contents, place, *shop.keeper);
    end_element(page);
    end_element(page);
}
