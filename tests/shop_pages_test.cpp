// The shops and the quest on the atlas's pages, from small made-up files
// read by the model: a place's shops with their names, keepers, the cells
// where they work, goods at list prices, meals, nights and rooms; a shop
// whose keeper the place lacks; the page of goods; the keepers in the people
// index; the word of power behind a dungeon's switch; the index's section
// of the quest.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/file_bytes.h"
#include "fixtures/room_builder.h"
#include "fixtures/town_files.h"
#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "tests/support/in_folder.h"
#include "tests/support/made_up_contents.h"
#include "tests/support/message_catcher.h"
#include "tests/support/page_markup.h"
#include "tests/support/process.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/town_pages/goods_page.h"
#include "world/towns/towns.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;

// Indexes counted from 0, used both in the towns' array and as the argument of town_page(). The
// pages show 0 as Place A and 3 as Place D.
constexpr int moonglow = 0;
constexpr int yew = 3;

// The places of the shops' table count from 1.
constexpr std::uint8_t moonglow_entry = moonglow + 1;
constexpr std::uint8_t yew_entry = yew + 1;

// Shops go in as shops[kind][slot]; here kind 0 is weapons, 1 taverns, 2 stables and 7 inns. The
// healers, kind 6, get no shop, and the tests of a keeper the tables do not name rely on that gap.
OverlayContents shop_contents()
{
    OverlayContents contents = made_up_overlay_contents();
    contents.shops[0][0] = {"Tin Blades", "Ada", moonglow_entry};
    // A shop's number on the pages and its goods follow its slot in the kind's list, not its
    // place. This is the one weapons shop in Yew, yet it is shop-armoury-2 and sells
    // shop_goods[1].
    contents.shops[0][1] = {"Far Arms", "Rook", yew_entry};
    contents.shops[1][0] = {"The Wet Mug", "Bram", moonglow_entry};
    // With no name the page writes "A stable" instead, and the shop still counts as listed.
    contents.shops[2][0] = {"", "Kell", moonglow_entry};
    // With no keeper's name the page falls back on the name of the keeper's tile, here "a
    // merchant".
    contents.shops[7][0] = {"Sleepy Inn", "", moonglow_entry};
    contents.equipment_names[0] = "Knife";
    contents.equipment_prices[0] = 5;
    contents.equipment_names[3] = "Crossbow";
    contents.equipment_prices[3] = 300;
    // Given no price here, so the goods page must say it is never sold. Entry 9 is the opposite
    // case: it has a price, but no shop's list holds it.
    contents.equipment_names[5] = "Unsold Thing";
    contents.equipment_names[9] = "Lonely Helm";
    contents.equipment_prices[9] = 40;
    // The numbers are indexes into the equipment: 0 is the Knife and 3 the Crossbow, which both
    // weapons shops sell.
    contents.shop_goods[0] = {0, 3};
    contents.shop_goods[1] = {3};
    contents.meal_prices[0] = 6;
    contents.inn_nights[0] = 25;
    contents.inn_rooms[0] = 1;
    // Starts at 1, so the first dungeon has no word. The dungeon's page must then leave the word
    // out, and the index must list 7 words, not 8.
    for (std::size_t d = 1; d < 8; ++d)
        contents.power_words[d] = "WORD" + std::to_string(d);
    return contents;
}

// Makes a person with the same four hours as the rest. The second and third, 7 and 12, bound the
// time at work, so these keepers have a working morning, unlike the tavern keeper in shop_files().
NpcEntry entry(int type, int dialogue, NpcStop night, NpcStop work, NpcStop rest)
{
    return {type, dialogue, {night, work, rest}, {21, 7, 12, 18}};
}

// Builds the overlay and the towns' map, people and talk files that the model reads. The people
// start at slot 1, and slot n of Moonglow appears on its page as who-n, which the expected links
// count on.
Files shop_files()
{
    Files files;
    files["DATA.OVL"] = build_overlay(shop_contents());
    std::array<NpcBlock, 8> towns{};
    auto& people = towns[moonglow];
    // The type plus 256 gives the tile: 84 is tile 340, which ShopFixture names "a merchant".
    // Dialogue 129 makes this person the keeper of a weapons shop, and the second stop, (20, 16)
    // on level 0, is where they work.
    people[1] = entry(84, 129, {6, 6, 1, 0}, {20, 16, 0, 0}, {21, 16, 0, 0});
    // The tavern keeper's morning lasts no time: their work place is no
    // part of their day the page shows, and still a cell to link to.
    people[2] = {80, 130, {{{8, 6, 1, 0}, {10, 12, 1, 0}, {11, 20, 0, 0}}}, {21, 12, 12, 30}};
    // Dialogue 131 makes a stable keeper, who is matched with Kell's shop because both are in
    // Moonglow.
    people[3] = entry(72, 131, {9, 6, 1, 0}, {4, 4, 0, 0}, {5, 4, 0, 0});
    people[4] = entry(84, 136, {10, 6, 1, 0}, {6, 7, 1, 0}, {7, 7, 1, 0});
    // Dialogue 135 is a healer's, and the tables list no healer here. This person must therefore
    // appear in the older wording, with no shop's name.
    people[5] = entry(80, 135, {12, 6, 1, 0}, {14, 14, 0, 0}, {15, 14, 0, 0});
    // Type 181 gives tile 437, the Crown. It has dialogue 0, so it keeps no shop, and its three
    // stops are one cell, so the quest's link has a single target, l1-26-5.
    people[6] = entry(181, 0, {26, 5, 1, 0}, {26, 5, 1, 0}, {26, 5, 1, 0});
    // Dialogue 1 is the number of the talk script below, which gives this person the name Tom.
    // Nobody in Yew has dialogue 129, so Far Arms has no keeper there.
    towns[yew][1] = entry(108, 1, {6, 24, -1, 0}, {15, 20, 0, 0}, {16, 20, 0, 0});
    // Type 14 gives tile 270, the sandalwood box that the quest's section looks for.
    towns[yew][2] = entry(14, 0, {3, 3, 0, 0}, {3, 3, 0, 0}, {3, 3, 0, 0});
    SmallMapSet maps{};
    for (SmallMap& map : maps)
        map.fill(68);
    files["TOWNE.DAT"] = build_small_map_file(maps);
    files["TOWNE.NPC"] = build_people_file(towns);
    // The script's number must equal Tom's dialogue number, or the people index would have no Tom
    // to sort after the keepers.
    files["TOWNE.TLK"] = build_talk_file({talk_script(1, {"Tom", "a thin man", "Alms?", "I beg."})});
    return files;
}

// Contents read from the files, with two tiles' names set. The reference points into made, so a
// copy of the fixture would still refer to the original's contents.
struct ShopFixture {
    MadeUpPlaces made;
    AtlasContents& contents = made.contents;

    explicit ShopFixture(const Files& files = shop_files()) : made(files)
    {
        // Tiles 340 and 336 belong to types 84 and 80. The names are set after reading, so that
        // keepers without a name of their own are shown in words the tests know.
        std::strcpy(contents.names.text[340], "a merchant");
        std::strcpy(contents.names.text[336], "a villager");
    }
};

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Gives the section from its opening tag up to, but without, the first closing tag after it, or an
// empty string when the page has no such section. Callers that need the closing tag add it back.
std::string section(const std::string& page, const std::string& id)
{
    const std::size_t start = page.find("<section id=\"" + id + "\">");
    if (start == std::string::npos)
        return "";
    return page.substr(start, page.find("</section>", start) - start);
}

// One shop's line on a place's page. Each of the parts must stand in that line, while the cells
// are looked for as ids in the whole page, since the line links to them elsewhere.
struct ShopLineCase {
    const char* label;
    int place;
    const char* id;  // the shop's line
    std::vector<std::string> parts;
    std::vector<std::string> cells;  // the cells it links to, which the page must hold
};

// GoogleTest finds this by the argument's namespace and prints the label when a case fails,
// instead of the struct's raw bytes.
void PrintTo(const ShopLineCase& c, std::ostream* out)
{
    *out << c.label;
}

// Cell ids read level, x, y: l1-10-12 is (10, 12) on the first floor. The links carry a # before
// the id, the cells list does not.
const ShopLineCase shop_line_cases[] = {
    {"weapons with goods at list prices",
     moonglow,
     "shop-armoury-1",
     {"<strong>Tin Blades</strong> (weapons and armour), kept by <a href=\"#who-1\">Ada</a>, "
      "who works at <a href=\"#l0-20-16\">(20, 16), ground floor</a>.",
      "what the shop asks changes with the party's karma",
      "<tr><td>Knife</td><td>5 gold</td></tr>\n<tr><td>Crossbow</td><td>300 gold</td></tr>"},
     {"l0-20-16"}},
    {"tavern with its meal, its keeper working outside their shown day",
     moonglow,
     "shop-tavern-1",
     {"<strong>The Wet Mug</strong> (tavern), kept by <a href=\"#who-2\">Bram</a>, who works "
      "at <a href=\"#l1-10-12\">(10, 12), first floor</a>. A meal: 6 gold."},
     {"l1-10-12"}},
    {"stable without a name of its own",
     moonglow,
     "shop-stable-1",
     {"<strong>A stable</strong>, kept by <a href=\"#who-3\">Kell</a>, who works at <a "
      "href=\"#l0-4-4\">(4, 4), ground floor</a>."},
     {"l0-4-4"}},
    {"inn whose keeper has no name in the tables",
     moonglow,
     "shop-inn-1",
     {"<strong>Sleepy Inn</strong> (inn), kept by <a href=\"#who-4\">a merchant</a>, who works "
      "at <a href=\"#l1-6-7\">(6, 7), first floor</a>. A night: 25 gold; 1 room."},
     {"l1-6-7"}},
    {"weapons whose keeper the place lacks",
     yew,
     "shop-armoury-2",
     {"<strong>Far Arms</strong> (weapons and armour), kept by Rook. Nobody of the people the "
      "atlas holds here has its keeper's dialogue number, 129, so where it stands is not known.",
      "<tr><td>Crossbow</td><td>300 gold</td></tr>"},
     {}},
};

class ShopLines : public testing::TestWithParam<ShopLineCase> {};

TEST_P(ShopLines, NameTheShopItsKeeperAndWhereTheyWork)
{
    const ShopLineCase& c = GetParam();
    ShopFixture f;
    const std::string page = town_page(f.contents, c.place);
    // The closing tag that section() leaves off is put back, so that the piece is whole markup
    // when the element is looked up.
    const std::string line = element_with_id(section(page, "shops") + "</section>", c.id);
    // A missing line ends the case here and shows the whole section; the checks below would only
    // repeat that failure.
    ASSERT_FALSE(line.empty()) << section(page, "shops");
    for (const std::string& part : c.parts)
        EXPECT_TRUE(has(line, part)) << part << "\n" << line;
    for (const std::string& cell : c.cells)
        EXPECT_TRUE(has(page, "id=\"" + cell + "\"")) << cell;
    // The note on karma and the list prices go together: a shop with goods must have both, and a
    // tavern, stable or inn neither.
    EXPECT_EQ(has(line, "karma"), has(line, "List price")) << line;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopLines, testing::ValuesIn(shop_line_cases), CaseName());

TEST(ShopList, KeepsTodaysWordsForAKeeperTheTablesDoNotName)
{
    ShopFixture f;
    const std::string shops = section(town_page(f.contents, moonglow), "shops");
    EXPECT_TRUE(has(shops, "<li>Healer: <a href=\"#who-5\">a villager</a>, at work at "
                           "(14, 14), ground floor</li>"))
        << shops;
    // The tables' kinds in their order, the healer among them.
    EXPECT_LT(shops.find("shop-armoury-1"), shops.find("shop-tavern-1"));
    // The healer's line comes from a person and the others from the tables, yet they must be
    // merged in the order of kinds: 2, then 6, then 7.
    EXPECT_LT(shops.find("shop-stable-1"), shops.find("Healer:"));
    EXPECT_LT(shops.find("Healer:"), shops.find("shop-inn-1"));
    // Counts "<li" without the closing bracket, because the four listed shops' items carry an id
    // and the healer's does not.
    EXPECT_EQ(count_of(shops, "<li"), 5u);
}

// With no shops in the overlay the list must come from the people's dialogue numbers alone: five
// keepers in Moonglow, in items without an id, and no section in Yew, whose two people keep
// nothing.
TEST(ShopList, WithoutTheShopsTablesListsTheKeepersAsBefore)
{
    Files files = shop_files();
    files["DATA.OVL"] = build_overlay(made_up_overlay_contents());
    ShopFixture f(files);
    const std::string shops = section(town_page(f.contents, moonglow), "shops");
    EXPECT_TRUE(has(shops, "<li>Weapons and armour: <a href=\"#who-1\">a merchant</a>, at work "
                           "at (20, 16), ground floor</li>"))
        << shops;
    EXPECT_EQ(count_of(shops, "<li>"), 5u);
    EXPECT_FALSE(has(shops, "id=\"shop-"));
    EXPECT_TRUE(section(town_page(f.contents, yew), "shops").empty());
}

// A name that cannot be read costs the shop its name alone, and the index
// says so with DATA.OVL's other faults.
TEST(ShopList, LeavesOutANameThatCannotBeReadAndKeepsTheShop)
{
    Files files = shop_files();
    // Entry 0 of the names' table is the first weapons shop's. Its offset now points beyond the
    // file, while the keeper, place and goods are untouched.
    set_table_offset(files["DATA.OVL"], overlay_at::shop_names, 0, 0xC000);
    ShopFixture f(files);
    const std::string line = element_with_id(town_page(f.contents, moonglow), "shop-armoury-1");
    EXPECT_TRUE(has(line, "<strong>A weapons and armour shop</strong>, kept by <a "
                          "href=\"#who-1\">Ada</a>"))
        << line;
    EXPECT_TRUE(has(line, "<tr><td>Knife</td><td>5 gold</td></tr>"));
    EXPECT_TRUE(has(index_page(f.contents),
                    "<li>'DATA.OVL': 1 of its records cannot stand and is left out: the "
                    "name of weapons and armour shop 1 (offset 0xC000) lies past the end of the "
                    "file.</li>"))
        << index_page(f.contents);
}

// One row a good the tables hold anything of, in their order.
TEST(GoodsPage, ListsEveryGoodWithItsPriceAndTheShopsThatSellIt)
{
    ShopFixture f;
    const std::string page = goods_page(f.contents);
    EXPECT_TRUE(has(page, "<tr><td>Crossbow</td><td>300 gold</td><td><a "
                          "href=\"moonglow.html#shop-armoury-1\">Tin Blades, Place A</a>; <a "
                          "href=\"yew.html#shop-armoury-2\">Far Arms, Place D</a></td></tr>"))
        << page;
    // The Knife is in one list only, so its row begins with Moonglow's shop; the Crossbow above
    // must name both shops, in the tables' order.
    EXPECT_TRUE(has(page, "<tr><td>Knife</td><td>5 gold</td><td><a "
                          "href=\"moonglow.html#shop-armoury-1\">"));
    EXPECT_TRUE(has(page, "<tr><td>Unsold Thing</td><td>never sold</td><td>no shop's list holds "
                          "it</td></tr>"));
    EXPECT_TRUE(has(page, "<tr><td>Lonely Helm</td><td>40 gold</td><td>no shop's list holds "
                          "it</td></tr>"));
    // Entries 0, 3, 5 and 9 make the four goods' rows. The equipment given neither name nor price
    // must add no row.
    EXPECT_EQ(count_of(page, "<tr><td>"), 4u + 2u);  // the goods, then the tavern and the inn
    EXPECT_LT(page.find("Knife"), page.find("Crossbow"));
    EXPECT_TRUE(has(page, "karma"));
    // A tavern's last cell stays empty, since it has no rooms; the inn's holds its count.
    EXPECT_TRUE(has(page, "<td><a href=\"moonglow.html#shop-tavern-1\">The Wet Mug, Place "
                          "A</a></td><td>a meal: 6 gold</td><td></td>"));
    EXPECT_TRUE(has(page, "<td><a href=\"moonglow.html#shop-inn-1\">Sleepy Inn, Place "
                          "A</a></td><td>a night: 25 gold</td><td>1</td>"));
    // Every shop a link leads to has its line there.
    for (const std::string& href : attribute_values(page, "href")) {
        const std::size_t hash = href.find('#');
        // Links that stay on a page without a fragment, or lead back to the index, name no shop
        // and are passed over.
        if (hash == std::string::npos || href.rfind("index.html", 0) == 0)
            continue;
        // These files have shops in two places, so a link that does not begin with yew is taken as
        // Moonglow's. A shop added in a third place would need its own case here.
        const int place = href.rfind("yew", 0) == 0 ? yew : moonglow;
        EXPECT_FALSE(element_with_id(town_page(f.contents, place), href.substr(hash + 1)).empty())
            << href;
    }
}

// Two different cases: an overlay that names no goods still gets the page, with a sentence saying
// so, while without DATA.OVL there is neither a page nor a link to it.
TEST(GoodsPage, IsWrittenWithDataOvlAndSaysWhenItNamesNoGoods)
{
    Files files = shop_files();
    files["DATA.OVL"] = build_overlay(made_up_overlay_contents());
    ShopFixture f(files);
    EXPECT_TRUE(goods_page_written(f.contents));
    EXPECT_TRUE(has(goods_page(f.contents), "<p>The game's files name no goods.</p>"));
    EXPECT_FALSE(has(goods_page(f.contents), "Meals and nights"));
    files.erase("DATA.OVL");
    ShopFixture without(files);
    EXPECT_FALSE(goods_page_written(without.contents));
    EXPECT_FALSE(has(index_page(without.contents), "goods.html"));
}

TEST(PeoplePage, NamesTheKeepersWithTheirShops)
{
    ShopFixture f;
    const std::string page = people_page(f.contents);
    // A keeper without words of their own leads to their row.
    EXPECT_TRUE(has(page, "<tr id=\"letter-a\"><td><a href=\"moonglow.html#who-1\">Ada</a></td>"
                          "<td data-label=\"Place\"><a href=\"moonglow.html#who-1\">Place A</a>"
                          "</td><td data-label=\"Job\">keeper of Tin Blades, who sells weapons "
                          "and armour</td>"))
        << page;
    EXPECT_TRUE(has(page, "<tr id=\"letter-k\"><td><a href=\"moonglow.html#who-3\">Kell</a></td>"
                          "<td data-label=\"Place\"><a href=\"moonglow.html#who-3\">Place A</a>"
                          "</td><td data-label=\"Job\">keeper of a stable, who sells horses</td>"));
    // Sorted among the named: Ada, Bram, Kell, Tom.
    EXPECT_LT(page.find(">Ada</a>"), page.find(">Bram</a>"));
    // Tom's name comes from a talk script and the keepers' from the tables, so this checks that
    // both sources are sorted together.
    EXPECT_LT(page.find(">Kell</a>"), page.find(">Tom</a>"));
    // Without a name, a keeper stays in the table of keepers, with their shop.
    const std::string keepers = page.substr(page.find("id=\"keepers\""));
    EXPECT_TRUE(has(keepers, "<tr><td>Inn: Sleepy Inn</td><td data-label=\"Place\"><a "
                             "href=\"moonglow.html#who-4\">Place A</a></td><td "
                             "data-label=\"Keeper\">a merchant</td>"))
        << keepers;
    EXPECT_TRUE(has(keepers, "<tr><td>Healer</td><td data-label=\"Place\"><a "
                             "href=\"moonglow.html#who-5\">"));
    // Ada has her row among the named people, so she must not appear again from the table of
    // keepers to the end of the page.
    EXPECT_FALSE(has(keepers, "Ada"));
}

TEST(DungeonPage, HidesItsWordOfPowerBehindItsSwitch)
{
    ShopFixture f;
    const std::string page = dungeon_page(f.contents, 3);
    // The switch starts checked, so the style rule below shows the word at first and hides the
    // sentence that stands in its place.
    const std::size_t input = page.find("<input type=\"checkbox\" id=\"reveal\" checked=\"\">");
    const std::size_t word = page.find("<p class=\"word\">");
    ASSERT_NE(input, std::string::npos);
    ASSERT_NE(word, std::string::npos);
    // The rule uses the ~ combinator, which reaches only later siblings of the switch. If the word
    // came before the input, the switch could not hide it.
    EXPECT_LT(input, word);
    EXPECT_LT(word, page.find("<ul class=\"levels\">"));
    EXPECT_TRUE(has(page, "<p class=\"word\">The word of power that opens Wrong: <strong "
                          "class=\"h\">WORD3</strong><span class=\"p\">shown with the hidden "
                          "things</span>.</p>"));
    // The switch's rule hides .h unchecked and .p checked, for what follows it.
    EXPECT_TRUE(has(dungeon_page_style, "#reveal:checked ~ * .p, #reveal:not(:checked) ~ * .h "
                                        "{ display: none; }"));
    // The first dungeon's word is empty, and the atlas of the dungeons alone knows none.
    EXPECT_FALSE(has(dungeon_page(f.contents, 0), "class=\"word\""));
    // Fills the same contents again as an atlas of the dungeons alone, over the fixture's own map
    // and rooms.
    make_up_contents(&f.contents, f.made.map.data(), f.made.rooms.data());
    EXPECT_FALSE(has(dungeon_page(f.contents, 3), "class=\"word\""));
}

TEST(IndexPage, SaysWhereTheFilesPutTheQuest)
{
    ShopFixture f;
    const std::string page = index_page(f.contents);
    const std::size_t quest = page.find("<h2 id=\"quest\">");
    ASSERT_NE(quest, std::string::npos);
    // From the quest's heading to the end of the page. Inside this test the variable hides the
    // helper section(), which cannot be called here.
    const std::string section = page.substr(quest);
    // The words behind a disclosure, each with its dungeon's link.
    const std::string words = section.substr(section.find("<details>"));
    EXPECT_TRUE(has(words, "<li><a href=\"wrong.html\">Wrong</a>: WORD3</li>"));
    // Deceit is the dungeon at index 0, whose word is empty, so it gets no line. The search stops
    // at the end of the disclosure, since later text may link to dungeons too.
    EXPECT_FALSE(has(words.substr(0, words.find("</details>")), "deceit.html"));
    EXPECT_EQ(count_of(words.substr(0, words.find("</details>")), "<li>"), 7u);
    // The things by their tiles' names, linked to their cells.
    EXPECT_TRUE(has(section, "<li>Crown: <a href=\"moonglow.html#l1-26-5\">the Crown</a>, in "
                             "Place A at (26, 5), first floor</li>"))
        << section;
    // Nobody in these files has a tile named for the sceptre, so the index must say so and not
    // drop the line.
    EXPECT_TRUE(has(section, "<li>Sceptre: no thing of the people's files has a name that "
                             "holds it</li>"));
    EXPECT_TRUE(has(section, "<li>Sandalwood box: <a href=\"yew.html#l0-3-3\">a sandalwood "
                             "box</a>, in Place D at (3, 3), ground floor</li>"));
    // The two links above must lead to cells that the places' pages really mark.
    EXPECT_FALSE(element_with_id(town_page(f.contents, moonglow), "l1-26-5").empty());
    EXPECT_FALSE(element_with_id(town_page(f.contents, yew), "l0-3-3").empty());
    // The shrines by links to their lines above, not again.
    for (int s = 1; s <= 8; ++s) {
        const std::string id = "shrine-" + std::to_string(s);
        EXPECT_TRUE(has(section, "<a href=\"#" + id + "\">")) << id;
        // The shrine's own line must stand before the quest's heading. The space before id makes
        // the search find the attribute and not the link to it.
        EXPECT_LT(page.find(" id=\"" + id + "\""), quest) << id;
    }
    EXPECT_EQ(count_of(section, "mantra "), 0u);
    EXPECT_TRUE(has(page, "<a href=\"goods.html\">"));
}

TEST(IndexPage, OfTheDungeonsAloneHasNoQuestAndNoGoods)
{
    ShopFixture f;
    make_up_contents(&f.contents, f.made.map.data(), f.made.rooms.data());
    const std::string page = index_page(f.contents);
    EXPECT_FALSE(has(page, "id=\"quest\""));
    EXPECT_FALSE(has(page, "goods.html"));
}

}  // namespace
