/*
 * Writes the page of goods and prices: a table of equipment with the shops that sell each piece,
 * then a table of meals and nights. Both are drawn from the shop tables of the atlas, the first by
 * asking for each good which shops list it, the second by picking out the shops with a meal or an
 * inn. The shops are passed about as pointers into those tables, which must stay unchanged while
 * the page is built.
 */
#include "vaultatlas/town_pages/goods_page.h"

#include <vector>

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/town_pages/shop_sections.h"
#include "vaultatlas/town_pages/town_words.h"
#include "vaultatlas/world_pages/world_links.h"

const char* const goods_page_name = "goods.html";

// Plain tables, so that the browser's find answers "where can I buy a
// crossbow?" in one search.
const char goods_page_style[] =
    ".goods { border-collapse: collapse; margin: 1rem 0; }\n"
    ".goods th, .goods td { border: 1px solid #c9c1ae; padding: 0.2rem 0.5rem; "
    "text-align: left; vertical-align: top; }\n"
    ".goods td:nth-child(2) { white-space: nowrap; }\n"
    "@media (max-width: 40rem) { .goods { display: block; overflow-x: auto; } }\n";

namespace {

// Searches the goods list of every shop that has one, and keeps the order of the tables. The
// result is empty when no shop lists the good.
std::vector<const TableShop*> shops_selling(const ShopTables& tables, int good)
{
    std::vector<const TableShop*> selling;
    for (const TableShop& shop : tables.shops) {
        const int list = goods_list_of(shop);
        if (list == no_goods_list)
            continue;
        for (int listed : tables.goods[list])
            if (listed == good) {
                // Stops at the first match, so a shop whose list holds the good twice is still
                // named once.
                selling.push_back(&shop);
                break;
            }
    }
    return selling;
}

// "The Sample Anvil, Moonglow", the whole a link to the shop's line.
void add_shop(HtmlPage* page, const AtlasContents& contents, const TableShop& shop)
{
    // The world is dereferenced for the place's name, so contents.world must be set before any
    // shop is written.
    const std::string words = shop_title(shop) + ", " + place_name(*contents.world, shop.place);
    const std::string link = shop_link(contents, shop);
    // An empty link means there is nothing to point to; the shop is then named in plain text.
    if (link.empty())
        add_text(page, words);
    else
        add_element(page, "a", {{"href", link}}, words);
}

void add_shops(HtmlPage* page, const AtlasContents& contents,
               const std::vector<const TableShop*>& shops)
{
    for (const TableShop* shop : shops) {
        // Compares pointers, not shops: each but the first gets "; " before it. An empty list
        // writes nothing, as the loop never runs.
        if (shop != shops.front())
            add_text(page, "; ");
        add_shop(page, contents, *shop);
    }
}

// A good is listed where the tables hold anything of it.
bool listed(const ShopTables& tables, int good)
{
    // A good without a name or a price still gets its row if a shop lists it. The search through
    // the shops comes last and is skipped when the name or the price already decides.
    return !tables.equipment[good].name.empty() || tables.equipment[good].price != 0 ||
           !shops_selling(tables, good).empty();
}

void add_goods_table(HtmlPage* page, const AtlasContents& contents)
{
    const ShopTables& tables = atlas_shop_tables(contents);
    begin_element(page, "table", {{"class", "goods"}});
    begin_element(page, "tr");
    // The three headings match the three cells each row below must write, in this order.
    for (const char* heading : {"Good", "List price", "Sold at"})
        add_element(page, "th", {}, heading);
    end_element(page);
    for (int good = 0; good < equipment_count; ++good) {
        if (!listed(tables, good))
            continue;
        const std::vector<const TableShop*> shops = shops_selling(tables, good);
        const int price = tables.equipment[good].price;
        begin_element(page, "tr");
        add_element(page, "td", {}, good_name(tables, good));
        add_element(page, "td", {}, price == 0 ? "never sold" : price_words(price));
        // Begun and ended by hand, unlike the two cells before it, because it holds links and not
        // only text.
        begin_element(page, "td");
        if (shops.empty())
            add_text(page, "no shop's list holds it");
        add_shops(page, contents, shops);
        end_element(page);
        end_element(page);
    }
    end_element(page);
}

// The taverns' meals and the inns' nights, where the tables hold any.
void add_stays(HtmlPage* page, const AtlasContents& contents)
{
    const ShopTables& tables = atlas_shop_tables(contents);
    std::vector<const TableShop*> stays;
    // Either one is enough to be kept. The rows below rely on this: a shop without an inn is sure
    // to have a meal, so its meal number can be used as an index unchecked.
    for (const TableShop& shop : tables.shops)
        if (meal_of(shop) != no_goods_list || inn_of(shop) != no_goods_list)
            stays.push_back(&shop);
    // Without such shops the heading is left out too, and the page then has no "stays" to link to.
    if (stays.empty())
        return;
    add_element(page, "h2", {{"id", "stays"}}, "Meals and nights");
    begin_element(page, "table", {{"class", "goods"}});
    begin_element(page, "tr");
    for (const char* heading : {"Shop", "Price", "Rooms"})
        add_element(page, "th", {}, heading);
    end_element(page);
    for (const TableShop* shop : stays) {
        // The inn decides the row: a shop with both an inn and a meal would be shown with its
        // price for a night and its rooms, not with its meal.
        const int inn = inn_of(*shop);
        begin_element(page, "tr");
        begin_element(page, "td");
        add_shop(page, contents, *shop);
        end_element(page);
        add_element(page, "td", {},
                    inn == no_goods_list
                        ? "a meal: " + price_words(tables.meal_prices[meal_of(*shop)])
                        : "a night: " + price_words(tables.inn_nights[inn]));
        // A meal leaves the cell empty but still writes it, so that the row keeps its three
        // columns.
        add_element(page, "td", {}, inn == no_goods_list ? "" : std::to_string(tables.inn_rooms[inn]));
        end_element(page);
    }
    end_element(page);
}

bool any_good(const ShopTables& tables)
{
    // Uses the same test as the table's rows, so a true result means that the table has at least
    // one.
    for (int good = 0; good < equipment_count; ++good)
        if (listed(tables, good))
            return true;
    return false;
}

}  // namespace

bool goods_page_written(const AtlasContents& contents)
{
    return places_known(contents);
}

std::string goods_page(const AtlasContents& contents)
{
    HtmlPage page;
    begin_atlas_page(&page, "Goods and prices");
    // One side of the sum must be a std::string, as two plain character pointers can't be added.
    add_navigation(&page, {{index_page_name + std::string("#places"), "All places"}});
    add_element(&page, "h1", {}, "Goods and prices");
    add_element(&page, "p", {},
                "Every piece of equipment the game's files name, with its list price and the "
                "weapons and armour shops that sell it, each a link to the shop on its place's "
                "page. What a shop asks changes with the party's karma: the files hold the list "
                "prices alone.");
    // Asked first so that a game without goods gets a sentence instead of a table of headings
    // alone. The meals and nights below do not depend on it.
    if (any_good(atlas_shop_tables(contents)))
        add_goods_table(&page, contents);
    else
        add_element(&page, "p", {}, "The game's files name no goods.");
    add_stays(&page, contents);
    return end_page(&page);
}
