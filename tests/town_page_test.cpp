// The pages of the towns, dwellings, castles and keeps and the people
// index, from small made-up files read by the model: the levels in order,
// what each cell says, ladders and stairs and where they lead, the edges,
// signs, the people's figures at each time of day with their labels, the
// tables of people apart from creatures and things, the shops, the notes of
// files left out, and the size of a page.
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
#include "tests/support/made_up_world.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/town_pages/town_words.h"
#include "world/towns/towns.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;

constexpr int moonglow = 0;
constexpr int yew = 3;
constexpr int lord_british = 16;
constexpr int ararat = 24;

constexpr std::uint8_t grass = 5;
constexpr std::uint8_t floor_tile = 68;

// The made-up overlay gives the places the game's counts of maps: Moonglow
// maps 0 (ground floor) and 1, Yew 6 (its basement) and 7, Lord British's
// castle maps 0 to 4 (basement to third floor) and Ararat maps 0 and 1.
Bytes towne_maps()
{
    SmallMapSet maps{};
    for (SmallMap& map : maps)
        map.fill(floor_tile);
    maps[0].fill(grass);
    put_tile(maps[0], 4, 5, 200);   // a ladder up to (4, 5) on the first floor
    put_tile(maps[1], 4, 5, 201);   // and its way down
    put_tile(maps[0], 7, 7, 196);   // stairs up to the same cell
    put_tile(maps[1], 7, 7, 196);
    put_tile(maps[0], 12, 12, 199);  // stairs up that land one cell east
    put_tile(maps[1], 13, 12, 199);
    put_tile(maps[0], 14, 14, 198);  // stairs that no level above holds
    put_tile(maps[1], 9, 9, 200);   // a ladder up from the highest level: nowhere
    put_tile(maps[0], 2, 2, 201);   // a ladder down from the lowest: nowhere
    return build_small_map_file(maps);
}

// Lord British's castle, maps 0 to 4: one stair on the ground, first and
// second floors, the first floor's fitting both.
Bytes castle_maps()
{
    SmallMapSet maps{};
    for (SmallMap& map : maps)
        map.fill(floor_tile);
    for (int map : {1, 2, 3})
        put_tile(maps[static_cast<std::size_t>(map)], 5, 5, 197);
    return build_small_map_file(maps);
}

Bytes plain_maps()
{
    SmallMapSet maps{};
    for (SmallMap& map : maps)
        map.fill(floor_tile);
    return build_small_map_file(maps);
}

NpcEntry entry(int type, int dialogue, NpcStop night, NpcStop work, NpcStop rest)
{
    return {type, dialogue, {night, work, rest}, {21, 7, 12, 18}};
}

Files made_up_files()
{
    Files files;
    files["DATA.OVL"] = build_overlay(made_up_overlay_contents());
    files["SIGNS.DAT"] = build_signs_file({
        {moonglow + 1, 0, 10, 5, plain_sign_text("The Inn\nRooms")},
        {moonglow + 1, 0, 11, 5, {0x0A}},
        {moonglow + 1, 1, 3, 3, rune_sign_text("[E@ROAD")},
        {moonglow + 1, 5, 1, 1, plain_sign_text("Nowhere")},
    });
    std::array<NpcBlock, 8> towns{};
    towns[moonglow][1] = entry(80, 1, {6, 6, 1, 0}, {10, 12, 0, 0}, {12, 14, 0, 0});
    towns[moonglow][2] = entry(84, 135, {8, 6, 1, 0}, {20, 16, 0, 0}, {21, 16, 0, 0});
    towns[moonglow][3] = entry(112, 255, {14, 26, 0, 0}, {16, 27, 0, 0}, {14, 27, 0, 0});
    towns[moonglow][4] = entry(144, 0, {26, 26, 0, 0}, {25, 26, 0, 0}, {26, 25, 0, 0});
    towns[moonglow][5] = entry(1, 0, {26, 5, 1, 0}, {26, 5, 1, 0}, {26, 5, 1, 0});
    towns[yew][1] = entry(108, 2, {6, 24, -1, 0}, {15, 20, 0, 0}, {16, 20, 0, 0});
    files["TOWNE.DAT"] = towne_maps();
    files["TOWNE.NPC"] = build_people_file(towns);
    files["TOWNE.TLK"] = build_talk_file(
        {talk_script(1, {"Marta", "a tall woman.", "Hi", "I weave{141}cloth."}),
         talk_script(2, {"Tom", "a thin man", "Alms?", "I beg."})});
    std::array<NpcBlock, 8> keeps{};
    keeps[ararat - 24][1] = entry(72, 1, {6, 6, 1, 0}, {10, 20, 0, 0}, {15, 18, 0, 0});
    files["KEEP.DAT"] = plain_maps();
    files["KEEP.NPC"] = build_people_file(keeps);
    files["KEEP.TLK"] =
        build_talk_file({talk_script(1, {"Dorn", "a knight", "Hail.", "I guard."})});
    files["CASTLE.DAT"] = castle_maps();
    return files;
}

// The files read by the model, and the contents a run would hand the pages,
// with the tiles the tests look for named.
struct TownFixture {
    MadeUpPlaces made;
    AtlasContents& contents = made.contents;

    explicit TownFixture(const Files& files = made_up_files()) : made(files)
    {
        name_tile(grass, "grass");
        name_tile(floor_tile, "a floor");
        name_tile(200, "a ladder");
        name_tile(257, "a chest");
        name_tile(336, "a villager");
        name_tile(340, "a merchant");
        name_tile(368, "a guard");
        name_tile(400, "a rat");
    }

    void name_tile(int tile, const char* name)
    {
        std::strcpy(contents.names.text[tile], name);
    }

    std::string page(int place) const { return town_page(contents, place); }
};

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The start tag of the element with the id.
std::string tag_with_id(const std::string& page, const std::string& id)
{
    const std::size_t at = page.find(" id=\"" + id + "\"");
    if (at == std::string::npos)
        return "";
    const std::size_t start = page.rfind('<', at);
    return page.substr(start, page.find('>', at) + 1 - start);
}

// The markup of a level's list item, from its id to the next level's.
std::string level_markup(const std::string& page, const std::string& anchor)
{
    const std::size_t start = page.find("<li id=\"" + anchor + "\">");
    if (start == std::string::npos)
        return "";
    return page.substr(start, page.find("</li>", start) - start);
}

std::string section(const std::string& page, const std::string& id)
{
    const std::size_t start = page.find("<section id=\"" + id + "\">");
    if (start == std::string::npos)
        return "";
    return page.substr(start, page.find("</section>", start) - start);
}

TEST(TownPage, ShowsEveryLevelFromTheLowestUpEachNamedWithItsPicture)
{
    TownFixture f;
    const std::string castle = f.page(lord_british);
    const char* const anchors[] = {"basement", "ground-floor", "first-floor", "second-floor",
                                   "third-floor"};
    std::size_t last = 0;
    for (const char* anchor : anchors) {
        const std::size_t at = castle.find("<li id=\"" + std::string(anchor) + "\">");
        ASSERT_NE(at, std::string::npos) << anchor;
        EXPECT_GT(at, last) << anchor;
        last = at;
        const std::string level = level_markup(castle, anchor);
        EXPECT_TRUE(has(level, std::string("src=\"pictures/lord-britishs-castle-") + anchor +
                                   ".png\" alt=\"Lord British&#39;s Castle, "))
            << anchor;
        EXPECT_TRUE(has(level, "width=\"512\" height=\"512\"")) << anchor;
        // 1024 cells, each named with its position, and no cell with a style;
        // the ground, first and second floors hold a stair.
        const std::string name = anchor;
        const bool stair =
            name == "ground-floor" || name == "first-floor" || name == "second-floor";
        EXPECT_EQ(count_of(level, "aria-label=\"a floor ("), stair ? 1023u : 1024u) << anchor;
        EXPECT_EQ(count_of(level, "aria-label=\""), 1024u) << anchor;
        EXPECT_EQ(count_of(level.substr(level.find("class=\"cells\"")), "style="), 0u) << anchor;
    }
    EXPECT_TRUE(has(castle, "<h2>Basement</h2>"));
    EXPECT_TRUE(has(castle, "<h2>Third floor</h2>"));
    const std::string yew_page = f.page(yew);
    EXPECT_LT(yew_page.find("id=\"basement\""), yew_page.find("id=\"ground-floor\""));
}

TEST(TownPage, EveryCellSaysItsTileAndPosition)
{
    TownFixture f;
    const std::string ground = level_markup(f.page(moonglow), "ground-floor");
    EXPECT_TRUE(has(ground, "<span role=\"img\" tabindex=\"0\" aria-label=\"grass (0, 0)\">"
                            "</span>"));
    EXPECT_TRUE(has(ground, "aria-label=\"grass (31, 31)\""));
    EXPECT_TRUE(has(ground, "aria-label=\"grass (17, 3)\""));
    // The label alone: the style sheet shows it under the pointer.
    EXPECT_EQ(count_of(ground, "(17, 3)\""), 1u);
    EXPECT_FALSE(has(ground.substr(ground.find("class=\"cells\"")), "<span title="));
    const std::string first = level_markup(f.page(moonglow), "first-floor");
    EXPECT_TRUE(has(first, "aria-label=\"a floor (17, 3)\""));
}

struct PassageCase {
    const char* label;
    const char* cell_id;
    const char* words;
    const char* href;  // "" for none
};

void PrintTo(const PassageCase& c, std::ostream* out)
{
    *out << c.label;
}

class TownPassages : public testing::TestWithParam<PassageCase> {};

// A ladder links to the same cell on the other level, which has an id to
// land on; stairs link to the level they lead to; a way to a level the
// place has not links nowhere and says so.
TEST_P(TownPassages, SayWhereTheyLeadAndLinkThere)
{
    const PassageCase& c = GetParam();
    TownFixture f;
    const std::string page = f.page(moonglow);
    const std::string tag = tag_with_id(page, c.cell_id);
    ASSERT_FALSE(tag.empty()) << c.cell_id;
    EXPECT_TRUE(has(tag, std::string("aria-label=\"") + c.words + "\"")) << tag;
    if (c.href[0] == '\0') {
        EXPECT_FALSE(has(tag, "href=")) << tag;
        return;
    }
    EXPECT_TRUE(has(tag, std::string("href=\"") + c.href + "\"")) << tag;
    EXPECT_TRUE(has(page, std::string(" id=\"") + (c.href + 1) + "\"")) << c.href;
    const std::string way = std::string(c.words).substr(std::string(c.words).find(": ") + 2);
    EXPECT_TRUE(has(section(page, "passages"), way)) << way;
}

const PassageCase passage_cases[] = {
    {"ladder_up", "l0-4-5", "a ladder (4, 5): ladder up to the first floor", "#l1-4-5"},
    {"ladder_down", "l1-4-5", "a ladder down (4, 5): ladder down to the ground floor",
     "#l0-4-5"},
    {"stairs_up_to_the_same_cell", "l0-7-7", "stairs (7, 7): stairs up to the first floor",
     "#l1-7-7"},
    {"stairs_down_to_the_same_cell", "l1-7-7", "stairs (7, 7): stairs down to the ground floor",
     "#l0-7-7"},
    {"stairs_up_one_cell_aside", "l0-12-12",
     "stairs (12, 12): stairs up to the first floor, landing one cell aside at (13, 12)",
     "#l1-13-12"},
    {"stairs_down_one_cell_aside", "l1-13-12",
     "stairs (13, 12): stairs down to the ground floor, landing one cell aside at (12, 12)",
     "#l0-12-12"},
    {"stairs_no_rule_places", "l0-14-14",
     "stairs (14, 14): stairs that lead to no level the map shows: no level above or below "
     "holds this stair at this cell or one cell aside",
     ""},
    {"ladder_up_from_the_highest", "l1-9-9",
     "a ladder (9, 9): ladder up, leading nowhere: the place has no level above", ""},
    {"ladder_down_from_the_lowest", "l0-2-2",
     "a ladder down (2, 2): ladder down, leading nowhere: the place has no level below", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, TownPassages, testing::ValuesIn(passage_cases), CaseName());

// A stair that fits the levels above and below links to its line of the
// list, which links to both cells it may land on.
TEST(TownPage, AStairOfBothLevelsLinksToBoth)
{
    TownFixture f;
    const std::string page = f.page(lord_british);
    const std::string cell = tag_with_id(page, "l1-5-5");
    EXPECT_TRUE(has(cell, "aria-label=\"stairs (5, 5): stairs up to the second floor or down to "
                          "the ground floor (they fit both levels)\""))
        << cell;
    EXPECT_TRUE(has(cell, "href=\"#way-l1-5-5\"")) << cell;
    const std::string list = section(page, "passages");
    EXPECT_TRUE(has(list, "<li id=\"way-l1-5-5\"><a href=\"#l1-5-5\">(5, 5), first floor</a>: "
                          "stairs up to the second floor or down to the ground floor (they fit "
                          "both levels) (lands on <a href=\"#l2-5-5\">(5, 5), second floor</a>, "
                          "or <a href=\"#l0-5-5\">(5, 5), ground floor</a>)</li>"))
        << list;
    for (const char* landing : {"l2-5-5", "l0-5-5"})
        EXPECT_FALSE(tag_with_id(page, landing).empty()) << landing;
}

TEST(TownPage, SaysWhereThePlaceLiesAndThatItsEdgesLeadBackThere)
{
    TownFixture f;
    const std::string page = f.page(moonglow);
    // Place 0 of the made-up overlay lies at (3, 250): latitude P'K", longitude A'D".
    EXPECT_TRUE(has(page, "<h1>Place A</h1>"));
    // Without BRIT.DAT there is no mark of Britannia to link to.
    EXPECT_TRUE(has(page, "Place A is a town of Britannia, at latitude P'K\", longitude A'D\" "
                          "(x 3, y 250)."));
    EXPECT_TRUE(has(page, "Walking off any edge of a map leaves Place A: the party is back on "
                          "the surface, at latitude P'K\", longitude A'D\" (x 3, y 250)."));
}

// With both world maps read, a keep whose tile only the underworld shows
// lies there, and walking off its maps leads back there.
TEST(TownPage, APlaceBelowSaysItLiesInTheUnderworldAndItsEdgesLeadThere)
{
    Files files = made_up_files();
    const std::array<WorldBytes, 4> world = made_up_world_files::files();
    files["DATA.OVL"] = world[0];
    files["BRIT.DAT"] = world[1];
    files["UNDER.DAT"] = world[2];
    TownFixture f(files);
    const std::string page = f.page(ararat);
    EXPECT_TRUE(has(page, "Place Y is a keep of <a href=\"underworld.html#ararat\">the "
                          "underworld</a>, at latitude I'C\", longitude J'D\" (x 147, y 130)."))
        << page.substr(0, 3000);
    EXPECT_TRUE(has(page, "Walking off any edge of a map leaves Place Y: the party is back in "
                          "the underworld, at latitude I'C\", longitude J'D\" (x 147, y 130)."));
    EXPECT_TRUE(has(f.page(moonglow), "the party is back on the surface"));
}

TEST(TownPage, SignsSayTheirWordsAtTheirCellsAndInAList)
{
    TownFixture f;
    const std::string page = f.page(moonglow);
    EXPECT_TRUE(has(tag_with_id(page, "l0-10-5"),
                    "aria-label=\"grass (10, 5); sign: &quot;The Inn / Rooms&quot;\""));
    EXPECT_TRUE(has(tag_with_id(page, "l0-10-5"), "class=\"s\""));
    EXPECT_TRUE(has(tag_with_id(page, "l0-11-5"),
                    "aria-label=\"grass (11, 5); the blank half of a two-tile sign\""));
    EXPECT_TRUE(has(tag_with_id(page, "l1-3-3"),
                    "aria-label=\"a floor (3, 3); sign in runes: &quot;THE ROAD&quot;\""));
    const std::string signs = section(page, "signs");
    EXPECT_TRUE(has(signs, "<a href=\"#l0-10-5\">(10, 5), ground floor</a>: Sign: \"The Inn / "
                           "Rooms\""));
    EXPECT_TRUE(has(signs, "<a href=\"#l1-3-3\">(3, 3), first floor</a>: Sign in runes: \"THE "
                           "ROAD\""));
    EXPECT_FALSE(has(page, "Nowhere"));   // on a level Moonglow has not
    EXPECT_FALSE(has(signs, "blank"));
}

// Signs as the game draws them: every line apart, a frame side ending each,
// and plain words inside a rune frame named plain.
TEST(TownPage, SignsKeepEveryLineAndAreRunesByTheirLetters)
{
    Files files = made_up_files();
    WorldBytes law = rune_sign_text("abbcggd");
    const WorldBytes words = plain_sign_text(" THE FIRST LAW");
    law.insert(law.end(), words.begin(), words.end());
    law.push_back(0x0D);
    for (char rune : std::string("eggfhhi"))
        law.push_back(static_cast<std::uint8_t>(rune));
    files["SIGNS.DAT"] = build_signs_file({
        {moonglow + 1, 0, 10, 5, rune_sign_text("g FOGSBANE g)g VISITORS gg WELCOME g")},
        {moonglow + 1, 0, 12, 5, law},
    });
    TownFixture f(files);
    const std::string signs = section(f.page(moonglow), "signs");
    EXPECT_TRUE(has(signs, "(10, 5), ground floor</a>: Sign in runes: \"FOGSBANE / VISITORS / "
                           "WELCOME\""))
        << signs;
    EXPECT_TRUE(has(signs, "(12, 5), ground floor</a>: Sign: \"THE FIRST LAW\""));
}

// The figures of a person, one per spot of their day, each shown at the
// times it names, each a link to the person's words where they have any,
// else to their row.
std::vector<std::string> figures_of(const std::string& markup, const std::string& slot,
                                    const char* target = "talk")
{
    std::vector<std::string> figures;
    const std::string link = "href=\"#" + std::string(target) + "-" + slot + "\"";
    for (std::size_t at = markup.find("<a class=\"f "); at != std::string::npos;
         at = markup.find("<a class=\"f ", at + 1)) {
        const std::string tag = markup.substr(at, markup.find('>', at) + 1 - at);
        if (has(tag, link))
            figures.push_back(tag);
    }
    return figures;
}

TEST(TownPage, FiguresStandWhereTheirDayPutsThemAtEachTime)
{
    TownFixture f;
    const std::string page = f.page(moonglow);
    const std::vector<std::string> ground = figures_of(level_markup(page, "ground-floor"), "1");
    const std::vector<std::string> first = figures_of(level_markup(page, "first-floor"), "1");
    ASSERT_EQ(ground.size(), 2u);
    ASSERT_EQ(first.size(), 1u);
    // From 7:00 and from 18:00 at (10, 12), from 12:00 at (12, 14), from
    // 21:00 upstairs.
    EXPECT_TRUE(has(ground[0], "class=\"f t7 t18\" href=\"#talk-1\" style=\"left: 31.25%; top: "
                               "37.5%; background-position: 0% 67.7419%\""));
    EXPECT_TRUE(has(ground[1], "class=\"f t12\" href=\"#talk-1\" style=\"left: 37.5%; top: 43.75%;"));
    EXPECT_TRUE(has(first[0], "class=\"f t21\" href=\"#talk-1\" style=\"left: 18.75%; top: 18.75%;"));
    // The figures' sheet is the room sheet's picture; without one, nobody is drawn.
    EXPECT_EQ(count_of(page, "<div class=\"town\" style=\"--sheet: url(&quot;pictures/"
                             "room-sheet.png&quot;)\">"),
              2u);
    f.contents.room_sheet = nullptr;
    const std::string unsheeted = f.page(moonglow);
    EXPECT_EQ(count_of(unsheeted, "<div class=\"town\">"), 2u);
    EXPECT_FALSE(has(unsheeted, "class=\"f "));
    EXPECT_FALSE(has(unsheeted, "name=\"time\""));
    // The chest stands in one spot all day.
    const std::vector<std::string> chest =
        figures_of(level_markup(page, "first-floor"), "5", "who");
    ASSERT_EQ(chest.size(), 1u);
    EXPECT_TRUE(has(chest[0], "class=\"f all\""));
}

TEST(TownPage, FiguresNameWhoTheyAreWhatTheyDoAndTheirDay)
{
    TownFixture f;
    const std::string page = f.page(moonglow);
    const std::string marta = figures_of(page, "1").at(0);
    EXPECT_TRUE(has(marta, "title=\"Marta, a tall woman (a villager). Job: I weave / "
                           "cloth. From 7:00 to 12:00 at (10, 12), ground floor; from 12:00 to "
                           "18:00 at (12, 14), ground floor; from 18:00 to 21:00 at (10, 12), "
                           "ground floor; from 21:00 to 7:00 at (6, 6), first floor.\""))
        << marta;
}

// A sentence ends once: after "!" or "?" (before a quote or not) no full
// stop follows, and a comma, semicolon or colon gives way to it.
TEST(PageWords, EndASentenceOnce)
{
    const struct {
        const char* words;
        const char* sentence;
    } cases[] = {
        {"I jest", "I jest."},        {"I jest.", "I jest."},
        {"Ha!", "Ha!"},               {"Who goes there?", "Who goes there?"},
        {"He said \"Go!\"", "He said \"Go!\""}, {"I wait...", "I wait..."},
        {"a clock, showing:", "a clock, showing."}, {"I sell, ", "I sell."},
        {"", "."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ended_sentence(c.words), c.sentence) << c.words;
}

TEST(TownPage, AJobThatEndsInAMarkEndsItsFiguresSentenceOnce)
{
    Files files = made_up_files();
    files["TOWNE.TLK"] = build_talk_file(
        {talk_script(1, {"Marta", "a loud woman!", "Hi", "Buy cloth!"}),
         talk_script(2, {"Tom", "a thin man", "Alms?", "Alms?"})});
    TownFixture f(files);
    const std::string page = f.page(moonglow);
    EXPECT_TRUE(has(figures_of(page, "1").at(0),
                    "title=\"Marta, a loud woman! (a villager). Job: Buy cloth! From 7:00"));
    // No title or label doubles its marks or ends in a colon.
    for (const std::string key : {"title=\"", "aria-label=\""})
        for (std::size_t at = page.find(key); at != std::string::npos; at = page.find(key, at + 1)) {
            const std::size_t begin = at + key.size();
            const std::string words = page.substr(begin, page.find('"', begin) - begin);
            for (const char* doubled : {"!.", "?.", ":."})
                EXPECT_FALSE(has(words, doubled)) << words;
            EXPECT_NE(words.back(), ':') << words;
        }
}

// The switch needs no script: a radio button before the maps for each hour
// at which anybody moves, the style sheet showing the figures of the one
// checked, at first the last before noon.
TEST(TownPage, TimeSwitchOffersEachHourAnybodyMovesAt)
{
    TownFixture f;
    const std::string page = f.page(moonglow);
    const std::size_t maps = page.find("<ul class=\"floors\">");
    EXPECT_EQ(count_of(page, "name=\"time\""), 4u);
    for (int hour : {7, 12, 18, 21}) {
        const std::string id = "time-" + std::to_string(hour);
        const std::string input = tag_with_id(page, id);
        EXPECT_TRUE(has(input, "type=\"radio\" name=\"time\"")) << input;
        EXPECT_EQ(has(input, "checked"), hour == 12) << input;
        EXPECT_LT(page.find(input), maps) << hour;
        EXPECT_TRUE(has(page, "<label for=\"" + id + "\">" + std::to_string(hour) + ":00</label>"))
            << hour;
    }
    EXPECT_TRUE(has(page, "<p class=\"times\">"));
    const std::string style = town_page_style;
    for (int hour = 0; hour < 24; ++hour) {
        const std::string h = std::to_string(hour);
        EXPECT_TRUE(has(style, "#time-" + h + ":checked ~ * .f.t" + h + ",")) << hour;
    }
    EXPECT_TRUE(has(style, ".town > .f.all { display: block; }"));
    // A place with nobody in it has no switch.
    EXPECT_FALSE(has(f.page(moonglow + 1), "name=\"time\""));
}

// Days out of order, repeating hours and beginning in the daytime: each
// hour at which one of them moves is a choice, and a place of many makes a
// compact switch.
TEST(TownPage, ManyHoursMakeACompactSwitch)
{
    Files files = made_up_files();
    std::array<NpcBlock, 8> towns{};
    const std::array<std::array<int, 4>, 3> days = {{{1, 2, 3, 4}, {9, 8, 6, 5}, {10, 11, 13, 13}}};
    for (std::size_t i = 0; i < days.size(); ++i)
        towns[moonglow][i + 1] = {80, 0, {{{6, 6, 1, 0}, {10, 12, 0, 0}, {12, 14, 0, 0}}}, days[i]};
    files["TOWNE.NPC"] = build_people_file(towns);
    TownFixture f(files);
    const std::string page = f.page(moonglow);
    // 1-4; from 5:00 by entry 3, 6:00 entry 2, 8:00 entry 1, 9:00 entry 0;
    // 10:00, 11:00, 13:00 (entry 2 before entry 3).
    std::string offered;
    for (int hour = 0; hour < 24; ++hour)
        if (!tag_with_id(page, "time-" + std::to_string(hour)).empty())
            offered += std::to_string(hour) + " ";
    EXPECT_EQ(offered, "1 2 3 4 5 6 8 9 10 11 13 ");
    EXPECT_TRUE(has(page, "<p class=\"times compact\">"));
    EXPECT_TRUE(has(tag_with_id(page, "time-11"), "checked"));
}

// Where nobody moves before noon, the page opens at the day's last change,
// in force since the day before.
TEST(TownPage, WithoutAChoiceBeforeNoonOpensAtTheLast)
{
    Files files = made_up_files();
    std::array<NpcBlock, 8> towns{};
    towns[moonglow][1] = {80, 0, {{{6, 6, 1, 0}, {10, 12, 0, 0}, {12, 14, 0, 0}}}, {14, 16, 20, 22}};
    files["TOWNE.NPC"] = build_people_file(towns);
    TownFixture f(files);
    const std::string page = f.page(moonglow);
    EXPECT_EQ(count_of(page, "name=\"time\""), 4u);
    EXPECT_TRUE(has(tag_with_id(page, "time-22"), "checked"));
    EXPECT_FALSE(has(tag_with_id(page, "time-14"), "checked"));
}

// Every time a table names links to the cell where the map shows it.
void expect_links_land(const std::string& page, const std::string& table)
{
    const std::string key = "href=\"#l";
    for (std::size_t at = table.find(key); at != std::string::npos; at = table.find(key, at + 1)) {
        const std::size_t begin = at + std::string("href=\"#").size();
        const std::string id = table.substr(begin, table.find('"', begin) - begin);
        EXPECT_FALSE(tag_with_id(page, id).empty()) << id;
    }
}

TEST(TownPage, TablesListPeopleApartFromCreaturesAndThings)
{
    TownFixture f;
    const std::string page = f.page(moonglow);
    const std::string people = section(page, "people");
    const std::string others = section(page, "creatures");
    EXPECT_EQ(count_of(people, "<tr id=\"who-"), 3u);
    EXPECT_TRUE(has(people,
                    "<tr id=\"who-1\"><td><span class=\"t\" style=\"background-position: 0% "
                    "67.7419%; aspect-ratio: 512 / 512\"></span></td><td><a href=\"#talk-1\">Marta</a></td><td>a "
                    "villager</td><td>a tall woman.</td><td>I weave / cloth.</td><td><ul "
                    "class=\"day\">\n<li>from 7:00 to 12:00 at <a href=\"#l0-10-12\">(10, 12), "
                    "ground floor</a></li>\n<li>from 12:00 to 18:00 at <a href=\"#l0-12-14\">(12, "
                    "14), ground floor</a></li>\n<li>from 18:00 to 21:00 at <a "
                    "href=\"#l0-10-12\">(10, 12), ground floor</a></li>\n<li>from 21:00 to 7:00 "
                    "at <a href=\"#l1-6-6\">(6, 6), first floor</a></li>\n</ul>"))
        << people;
    EXPECT_TRUE(has(people, "<td>\u2014</td><td>a merchant</td><td></td><td>is a healer</td>"));
    EXPECT_TRUE(has(people, "<td>a guard</td><td></td><td>stops the party</td>"));
    EXPECT_EQ(count_of(others, "<tr id=\"who-"), 2u);
    EXPECT_TRUE(has(others, "<td>a rat</td><td>creature</td>"));
    EXPECT_TRUE(has(others, "<td>a chest</td><td>thing</td>"));
    EXPECT_FALSE(has(people, "a rat"));
    EXPECT_FALSE(has(others, "Marta"));
    expect_links_land(page, people);
    expect_links_land(page, others);
    // A creature's figure names its kind and class.
    EXPECT_TRUE(has(page, "title=\"A rat, a creature. From 7:00 to 12:00 at (25, 26), "
                          "ground floor;"));
    EXPECT_TRUE(has(page, "title=\"A merchant, who is a healer. From 7:00"));
}

TEST(TownPage, ShopsNameTheirKeepersAndLinkToTheirRows)
{
    TownFixture f;
    const std::string shops = section(f.page(moonglow), "shops");
    EXPECT_TRUE(has(shops, "<li>Healer: <a href=\"#who-2\">a merchant</a>, at work at "
                           "(20, 16), ground floor</li>"));
    EXPECT_EQ(count_of(shops, "<li>"), 1u);  // the guard keeps no shop
}

// A day out of order, its morning's hour shared by the evening: the table
// gives its parts by the clock, each where the rule puts the person.
TEST(TownPage, ADayOutOfOrderListsItsPartsByTheClock)
{
    Files files = made_up_files();
    std::array<NpcBlock, 8> towns{};
    towns[moonglow][1] = {80, 1, {{{6, 6, 1, 0}, {10, 12, 0, 0}, {12, 14, 0, 0}}}, {22, 14, 6, 14}};
    files["TOWNE.NPC"] = build_people_file(towns);
    TownFixture f(files);
    const std::string people = section(f.page(moonglow), "people");
    EXPECT_TRUE(has(people, "<ul class=\"day\">\n<li>from 6:00 to 14:00 at <a href=\"#l0-12-14\">"
                            "(12, 14), ground floor</a></li>\n<li>from 14:00 to 22:00 at <a "
                            "href=\"#l0-10-12\">(10, 12), ground floor</a></li>\n<li>from 22:00 to "
                            "6:00 at <a href=\"#l1-6-6\">(6, 6), first floor</a></li>\n</ul>"))
        << people;
}

TEST(TownPage, WithoutItsMapsListsPeopleAndSignsWithoutLinksAndSaysWhy)
{
    Files files = made_up_files();
    files.erase("TOWNE.DAT");
    TownFixture f(files);
    const std::string page = f.page(moonglow);
    EXPECT_FALSE(has(page, "class=\"floors\""));
    EXPECT_FALSE(has(page, "name=\"time\""));
    EXPECT_FALSE(has(page, "Walking off"));
    EXPECT_TRUE(has(page, "<p class=\"note\">No 'TOWNE.DAT': the atlas leaves out the towns' "
                          "maps.</p>"));
    EXPECT_TRUE(has(section(page, "people"), "<li>from 21:00 to 7:00 at (6, 6), first floor</li>"));
    EXPECT_TRUE(has(section(page, "signs"), "<li>(10, 5), ground floor: Sign: "));
    EXPECT_FALSE(has(page, "href=\"#l"));
    // The keeps' page has its maps and no note.
    EXPECT_TRUE(has(f.page(ararat), "class=\"floors\""));
    EXPECT_FALSE(has(f.page(ararat), "class=\"note\""));
}

// 1024 cells a level: a cell's markup is its words and 60 bytes, with no
// style or title of its own.
TEST(TownPage, CellMarkupStaysSmall)
{
    TownFixture f;
    const std::string castle = f.page(lord_british);
    EXPECT_LT(castle.size(), 5 * 1024 * (60 + std::string("a floor (31, 31)").size()) + 8000);
}

TEST(PeoplePage, ListsEveryNamedPersonByNameWithPlaceJobAndDay)
{
    TownFixture f;
    const std::string page = people_page(f.contents);
    const std::size_t dorn = page.find(">Dorn</a></td>");
    const std::size_t marta = page.find(">Marta</a></td>");
    const std::size_t tom = page.find(">Tom</a></td>");
    ASSERT_NE(dorn, std::string::npos);
    EXPECT_LT(dorn, marta);
    EXPECT_LT(marta, tom);
    EXPECT_TRUE(has(page, "<tr id=\"letter-m\"><td><a href=\"moonglow.html#talk-1\">Marta</a></td>"
                          "<td data-label=\"Place\"><a href=\"moonglow.html#who-1\">Place A</a>"
                          "</td><td data-label=\"Job\">I weave / cloth.</td><td "
                          "data-label=\"Description\">a tall woman.</td><td data-label=\"Day\">"
                          "From 7:00 to 12:00 at (10, 12), ground floor;"))
        << page;
    EXPECT_TRUE(has(page, "<tr id=\"letter-d\"><td><a href=\"ararat.html#talk-1\">Dorn</a></td>"
                          "<td data-label=\"Place\"><a "
                          "href=\"ararat.html#who-1\">Place Y</a>"));
    EXPECT_FALSE(has(page, "<td>a rat</td>"));
    // The keepers of shops without a name, by place.
    EXPECT_TRUE(has(page, "<tr><td>Healer</td><td data-label=\"Place\"><a "
                          "href=\"moonglow.html#who-2\">Place A</a></td><td "
                          "data-label=\"Keeper\">a merchant</td>"));
    // The contents lead to each letter's first name and to each place's people.
    EXPECT_TRUE(has(page, "By letter: <a href=\"#letter-d\">D</a> <a href=\"#letter-m\">M</a> "));
    EXPECT_TRUE(has(page, "<a href=\"moonglow.html#people\">Place A</a> "));
    EXPECT_TRUE(has(page, "<a href=\"ararat.html#people\">Place Y</a> "));
    EXPECT_EQ(page.find("id=\"letter-m\""), page.rfind("id=\"letter-m\""));
}

// The fixture holds no DWELLING file: the dwellings have no page, and their
// lines of the index no link to one.
TEST(IndexPage, LinksToEveryPlaceWithAPageAndThePeople)
{
    TownFixture f;
    const std::string page = index_page(f.contents);
    for (int place = 0; place < 32; ++place) {
        const bool dwelling = place / places_per_group == 1;
        EXPECT_EQ(count_of(page, "href=\"" + place_page_name(place) + "\""), dwelling ? 0u : 1u)
            << place;
    }
    EXPECT_EQ(count_of(page, "<a href=\"people.html\">"), 1u);
    EXPECT_LT(page.find("id=\"bestiary\""), page.find("<a href=\"people.html\">"));
    EXPECT_TRUE(has(page, "<a href=\"lord-britishs-castle.html\">Lord British's Castle</a>, "
                          "castle: latitude "));
    EXPECT_TRUE(has(page, "<a href=\"moonglow.html\">Place A</a>, town: latitude "));
}

}  // namespace
