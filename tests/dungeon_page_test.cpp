// The level pages as a guide, from small made-up maps and rooms: what every
// cell says and where it leads, the two tellings of hidden cells and the
// switch between them, the legend's counts and tiles, and the room index.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fixtures/room_builder.h"
#include "tests/support/case_name.h"
#include "tests/support/made_up_contents.h"
#include "tests/support/page_markup.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/dungeon_pages/dungeon_sections.h"
#include "vaultatlas/page_kinds.h"

namespace {

constexpr int deceit = 0;
constexpr int despise = 1;
constexpr int wrong = 3;
constexpr int doom = 7;
constexpr int deceit_rooms = 0;  // Deceit's index in the room file
constexpr int orc = 0xC0;        // a unit byte; tiles 448 to 451
constexpr int skeleton = 0xC4;

struct GuideFixture {
    std::vector<std::uint8_t> map = std::vector<std::uint8_t>(4096, 0);
    std::vector<std::uint8_t> rooms = make_room_file();
    AtlasContents contents{};

    GuideFixture()
    {
        make_up_contents(&contents, map.data(), rooms.data());
        contents.level_sheet = "level-sheet.png";
    }

    // Level counts from 1, as on the page.
    void put(int dungeon, int level, int x, int y, int byte)
    {
        map[(dungeon * 8 + level - 1) * 64 + y * 8 + x] = static_cast<std::uint8_t>(byte);
    }
};

struct TooltipCase {
    const char* label;
    int dungeon;
    int level;  // from 1
    int byte;
    const char* words;
    const char* link;  // "" for a cell that leads nowhere
};

void PrintTo(const TooltipCase& c, std::ostream* out)
{
    *out << c.label;
}

class CellTooltips : public testing::TestWithParam<TooltipCase> {};

// The cell at (3, 5) names its place and itself in its title and label,
// and a cell that leads to another level links to the same cell there.
TEST_P(CellTooltips, NameTheCellAndWhereItLeads)
{
    const TooltipCase& c = GetParam();
    GuideFixture f;
    f.put(c.dungeon, c.level, 3, 5, c.byte);
    const std::string page = dungeon_page(f.contents, c.dungeon);
    const std::string cell = element_with_id(page, "l" + std::to_string(c.level) + "-3-5");
    ASSERT_FALSE(cell.empty());
    const std::vector<std::string> titles = attribute_values(cell, "title");
    ASSERT_FALSE(titles.empty());
    const std::string words = std::string("(3, 5): ") + c.words;
    EXPECT_EQ(titles[0], words);
    EXPECT_EQ(attribute_values(cell, "aria-label")[0], words);
    const std::vector<std::string> links = attribute_values(cell, "href");
    if (std::string(c.link).empty())
        EXPECT_TRUE(links.empty()) << cell;
    else
        EXPECT_EQ(links.empty() ? "" : links[0], c.link) << cell;
}

INSTANTIATE_TEST_SUITE_P(
    DungeonPage, CellTooltips,
    testing::Values(
        TooltipCase{"passage", deceit, 4, 0x00, "passage", ""},
        TooltipCase{"ladder down", deceit, 3, 0x20, "ladder down to level 4", "#l4-3-5"},
        TooltipCase{"ladder down from the last level", deceit, 8, 0x20,
                    "ladder down to the underworld", ""},
        TooltipCase{"ladder up", deceit, 3, 0x10, "ladder up to level 2", "#l2-3-5"},
        TooltipCase{"ladder up from the first level", deceit, 1, 0x10,
                    "ladder up out of the dungeon", ""},
        TooltipCase{"ladder both ways", deceit, 3, 0x30,
                    "ladder up to level 2 and down to level 4", "#l4-3-5"},
        TooltipCase{"ladder both ways on the first level", deceit, 1, 0x30,
                    "ladder up out of the dungeon and down to level 2", "#l2-3-5"},
        TooltipCase{"ladder both ways on the last level", deceit, 8, 0x30,
                    "ladder up to level 7 and down to the underworld", "#l7-3-5"},
        TooltipCase{"hidden pit", deceit, 4, 0x61, "hidden pit trap: falls to level 5",
                    "#l5-3-5"},
        TooltipCase{"open pit", deceit, 4, 0x60, "open pit: falls to level 5", "#l5-3-5"},
        TooltipCase{"open pit on the last level", deceit, 8, 0x60,
                    "open pit: leads nowhere the map shows", ""},
        TooltipCase{"bomb trap", deceit, 2, 0x62, "bomb trap", ""},
        TooltipCase{"hole in the ceiling", deceit, 4, 0x08,
                    "passage, hole in the ceiling up to level 3", "#l3-3-5"},
        TooltipCase{"hole in the ceiling of the first level", deceit, 1, 0x08,
                    "passage, hole in the ceiling: leads nowhere the map shows", ""},
        TooltipCase{"open pit under a hole", deceit, 3, 0x68,
                    "open pit: falls to level 4, hole in the ceiling up to level 2", "#l4-3-5"},
        TooltipCase{"ladder up under a hole", deceit, 6, 0x18,
                    "ladder up to level 5, hole in the ceiling up to level 5", "#l5-3-5"},
        TooltipCase{"fountain", deceit, 2, 0x51, "fountain: heals", ""},
        TooltipCase{"sleep field", deceit, 2, 0x80, "sleep field", ""},
        TooltipCase{"secret door", deceit, 2, 0xD0, "secret door", ""},
        TooltipCase{"door", deceit, 2, 0xE0, "door", ""},
        TooltipCase{"named wall", wrong, 2, 0xB1, "wall: THE PRISON WRONG", ""},
        TooltipCase{"scenery", deceit, 2, 0xC0, "scenery: the skeleton of an adventurer", ""},
        TooltipCase{"empty room", deceit, 2, 0xF7, "room 8: no monsters", "deceit-r08.html"},
        TooltipCase{"entrance of Despise", despise, 2, 0xF7,
                    "combat room entrance: the game has no rooms for this dungeon", ""}),
    CaseName());

TEST(DungeonPage, RoomEntranceNamesTheMonstersOfItsRoom)
{
    GuideFixture f;
    std::uint8_t* room = room_record(f.rooms, deceit_rooms, 7);
    set_unit(room, 0, orc, {1, 1});
    set_unit(room, 1, skeleton, {2, 1});
    set_unit(room, 2, orc + 1, {3, 1});
    set_unit(room, 3, skeleton + 2, {4, 1});
    set_unit(room, 4, orc + 2, {5, 1});
    f.put(deceit, 2, 6, 1, 0xF6);
    const std::string cell = element_with_id(dungeon_page(f.contents, deceit), "l2-6-1");
    EXPECT_EQ(attribute_values(cell, "title"),
              std::vector<std::string>{"(6, 1): room 7: 3 orcs, 2 skeletons"});
    EXPECT_EQ(attribute_values(cell, "href"), std::vector<std::string>{"deceit-r07.html"});
}

struct HiddenCase {
    const char* label;
    int byte;
    const char* revealed;
    const char* seen;
    const char* marks;
    const char* revealed_link;
    const char* seen_link;
};

void PrintTo(const HiddenCase& c, std::ostream* out)
{
    *out << c.label;
}

class HiddenCells : public testing::TestWithParam<HiddenCase> {};

// A hidden cell on level 4 holds two elements: the marked one that tells
// its secret, and the one that tells what a player sees there, both with the
// cell's place.
TEST_P(HiddenCells, TellTheSecretAndWhatAPlayerSees)
{
    const HiddenCase& c = GetParam();
    GuideFixture f;
    f.put(deceit, 4, 2, 6, c.byte);
    const std::string cell = element_with_id(dungeon_page(f.contents, deceit), "l4-2-6");
    const std::vector<std::string> expected = {std::string("(2, 6): ") + c.revealed,
                                               std::string("(2, 6): ") + c.seen};
    EXPECT_EQ(attribute_values(cell, "title"), expected) << cell;
    EXPECT_EQ(attribute_values(cell, "aria-label"), expected) << cell;
    EXPECT_EQ(attribute_values(cell, "class"), (std::vector<std::string>{c.marks, "p"})) << cell;
    std::vector<std::string> links;
    for (const char* link : {c.revealed_link, c.seen_link})
        if (*link != '\0')
            links.push_back(link);
    EXPECT_EQ(attribute_values(cell, "href"), links) << cell;
}

INSTANTIATE_TEST_SUITE_P(
    DungeonPage, HiddenCells,
    testing::Values(
        HiddenCase{"secret door", 0xD0, "secret door", "wall", "h sd", "", ""},
        HiddenCase{"hidden pit", 0x61, "hidden pit trap: falls to level 5", "passage", "h pit",
                   "#l5-2-6", ""},
        HiddenCase{"bomb trap", 0x62, "bomb trap", "passage", "h bomb", "", ""},
        HiddenCase{"hole in the ceiling", 0x08, "passage, hole in the ceiling up to level 3",
                   "passage", "h hole", "#l3-2-6", ""},
        HiddenCase{"hidden pit under a hole", 0x69,
                   "hidden pit trap: falls to level 5, hole in the ceiling up to level 3",
                   "passage", "h pit hole", "#l5-2-6", ""},
        HiddenCase{"open pit under a hole", 0x68,
                   "open pit: falls to level 5, hole in the ceiling up to level 3",
                   "open pit: falls to level 5", "h hole", "#l5-2-6", "#l5-2-6"},
        HiddenCase{"ladder down under a hole", 0x28,
                   "ladder down to level 5, hole in the ceiling up to level 3",
                   "ladder down to level 5", "h hole", "#l5-2-6", "#l5-2-6"}),
    CaseName());

TEST(DungeonPage, PlainCellsHaveOneTellingAndNoMark)
{
    GuideFixture f;
    f.put(deceit, 4, 2, 6, 0xB0);
    const std::string page = dungeon_page(f.contents, deceit);
    const std::string cell = element_with_id(page, "l4-2-6");
    EXPECT_EQ(attribute_values(cell, "title"), std::vector<std::string>{"(2, 6): wall"});
    EXPECT_TRUE(attribute_values(cell, "class").empty()) << cell;
    EXPECT_EQ(count_of(page, "class=\"h"), 0u);
    EXPECT_EQ(count_of(page, "class=\"p\""), 0u);
}

// The switch needs no script: it is a checkbox, checked, before the maps and
// the legend, whose hidden parts the style sheet shows by its state.
TEST(DungeonPage, SwitchForHiddenThingsIsCheckedAndComesFirst)
{
    GuideFixture f;
    const std::string page = dungeon_page(f.contents, deceit);
    const std::size_t input = page.find("<input type=\"checkbox\" id=\"reveal\" checked=\"\">");
    ASSERT_NE(input, std::string::npos);
    EXPECT_EQ(page.find("<input"), input);
    EXPECT_NE(page.find("<label for=\"reveal\">Show hidden things"), std::string::npos);
    EXPECT_LT(input, page.find("<ul class=\"levels\">"));
    EXPECT_LT(input, page.find("<section id=\"legend\">"));
    EXPECT_EQ(page.find("<script"), std::string::npos);
    const std::string style = style_sheet_text();
    EXPECT_NE(style.find("#reveal:not(:checked) ~ * .h"), std::string::npos);
    EXPECT_NE(style.find("#reveal:checked ~ * .p"), std::string::npos);
}

// Tab and a tap reach every telling of every cell: a link by itself, any
// other element by its tabindex; and the words say so.
TEST(DungeonPage, EveryTellingTakesTheFocus)
{
    GuideFixture f;
    f.put(deceit, 1, 0, 0, 0xF3);  // a room entrance, a link
    f.put(deceit, 1, 1, 0, 0x20);  // a ladder down, a link into the page
    f.put(deceit, 1, 2, 0, 0xD0);  // a secret door, two tellings
    f.put(deceit, 1, 3, 0, 0x68);  // an open pit under a hole in the ceiling: two links
    const std::string page = dungeon_page(f.contents, deceit);
    std::size_t links = 0;
    std::size_t spans = 0;
    for (std::size_t at = page.find(" title=\""); at != std::string::npos;
         at = page.find(" title=\"", at + 1)) {
        const std::size_t start = page.rfind('<', at);
        const std::string tag = page.substr(start, page.find('>', at) - start);
        const bool link = tag.rfind("<a ", 0) == 0;
        const bool focusable = tag.find(" tabindex=\"0\"") != std::string::npos;
        EXPECT_NE(link, focusable) << tag;
        links += link;
        spans += focusable;
    }
    EXPECT_EQ(links, 4u);
    EXPECT_EQ(links + spans, 8u * 64u + 2u);  // the hidden cells tell two things each
    EXPECT_NE(page.find("Tap any cell of a map, point at it or reach it with Tab"),
              std::string::npos);
}

// Every level has 64 cells with ids of their own, and every link into the
// page lands on one of them.
TEST(DungeonPage, EveryCellHasAnIdAndEveryWayLandsOnOne)
{
    GuideFixture f;
    for (int level = 1; level <= 8; ++level) {
        f.put(deceit, level, level - 1, 7 - (level - 1), 0x30);
        f.put(deceit, level, 0, level - 1, 0x61);
        f.put(deceit, level, 7, level - 1, 0x08);
    }
    const std::string page = dungeon_page(f.contents, deceit);
    const std::vector<std::string> ids = attribute_values(page, "id");
    const std::set<std::string> unique(ids.begin(), ids.end());
    EXPECT_EQ(unique.size(), ids.size());
    std::size_t cells = 0;
    for (const std::string& id : ids)
        cells += id[0] == 'l' && id[1] != 'e';
    EXPECT_EQ(cells, 8u * 64u);
    std::size_t ways = 0;
    for (const std::string& href : attribute_values(page, "href"))
        if (href[0] == '#') {
            EXPECT_EQ(unique.count(href.substr(1)), 1u) << href;
            ways += href[1] == 'l' && href[2] != 'e';
        }
    // Ladders on all 8 levels, pits on 7, holes on 7.
    EXPECT_EQ(ways, 8u + 7u + 7u);
}

// Every cell's words start with its place, counted from (0, 0) in the top
// left corner, x east and y south: the corners, and the hidden cells' two
// tellings alike.
TEST(DungeonPage, EveryCellSaysItsPlace)
{
    GuideFixture f;
    f.put(deceit, 5, 7, 0, 0x20);
    f.put(deceit, 5, 0, 7, 0xD0);
    const std::string page = dungeon_page(f.contents, deceit);
    EXPECT_EQ(attribute_values(element_with_id(page, "l5-0-0"), "title"),
              std::vector<std::string>{"(0, 0): passage"});
    EXPECT_EQ(attribute_values(element_with_id(page, "l5-7-0"), "title"),
              std::vector<std::string>{"(7, 0): ladder down to level 6"});
    EXPECT_EQ(attribute_values(element_with_id(page, "l5-0-7"), "title"),
              (std::vector<std::string>{"(0, 7): secret door", "(0, 7): wall"}));
    EXPECT_EQ(attribute_values(element_with_id(page, "l5-7-7"), "aria-label"),
              std::vector<std::string>{"(7, 7): passage"});
    for (int level = 1; level <= 8; ++level)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const std::string place =
                    "(" + std::to_string(x) + ", " + std::to_string(y) + "): ";
                for (const std::string& title : attribute_values(
                         element_with_id(page, "l" + std::to_string(level) + "-" +
                                                   std::to_string(x) + "-" + std::to_string(y)),
                         "title"))
                    EXPECT_EQ(title.rfind(place, 0), 0u) << title;
            }
}

// The frame of the map in it, one cell wide on every side in percent of its
// width, and the numbers of the columns and rows 0 to 7 beside the map,
// hidden from screen readers, which read the place in each cell's words.
TEST(DungeonPage, EachMapSitsInAFrameOfItsOwnPictureWithTheCellNumbers)
{
    GuideFixture f;
    const std::string page = dungeon_page(f.contents, deceit);
    EXPECT_NE(page.find("Each level wraps around"), std::string::npos);
    // 128 x 64 pixels: a cell is a tenth of the frame wide, half that high.
    const std::size_t frame =
        page.find("<div class=\"frame\" style=\"background-image: "
                  "url(&quot;pictures/u5.Deceit.L3.png&quot;); padding: 5% 10%\">");
    ASSERT_NE(frame, std::string::npos);
    EXPECT_EQ(count_of(page, "<div class=\"frame\""), 8u);
    const std::string numbers =
        "<span>0</span><span>1</span><span>2</span><span>3</span><span>4</span><span>5</span>"
        "<span>6</span><span>7</span></div>\n";
    const std::string level = page.substr(frame, page.find("<div class=\"map\">", frame) - frame);
    EXPECT_NE(level.find("<div class=\"edge columns\" aria-hidden=\"true\">" + numbers),
              std::string::npos)
        << level;
    EXPECT_NE(level.find("<div class=\"edge rows\" aria-hidden=\"true\">" + numbers),
              std::string::npos)
        << level;
    EXPECT_EQ(count_of(page, "<div class=\"edge "), 16u);
    EXPECT_NE(page.find("(3, 5) is column 3 and row 5, counted from 0 in the top left corner"),
              std::string::npos);
}

// The legend row with the words: its tile style and the counts per level.
struct LegendRow {
    std::string tile_style;
    std::vector<std::string> counts;
    bool hidden;
};

LegendRow legend_row(const std::string& page, const std::string& words)
{
    const std::size_t legend = page.find("<section id=\"legend\">");
    const std::size_t cell = page.find("<td>" + words + "</td>", legend);
    if (legend == std::string::npos || cell == std::string::npos)
        return {};
    const std::size_t row = page.rfind("<tr", cell);
    const std::string markup = page.substr(row, page.find("</tr>", cell) - row);
    LegendRow result;
    const std::vector<std::string> styles = attribute_values(markup, "style");
    result.tile_style = styles.empty() ? "" : styles[0];
    result.hidden = markup.rfind("<tr class=\"h\">", 0) == 0;
    for (std::size_t at = markup.find("<td>", markup.find("</td>", markup.find(words)));
         at != std::string::npos; at = markup.find("<td>", at + 1))
        result.counts.push_back(markup.substr(at + 4, markup.find("</td>", at) - at - 4));
    return result;
}

// One row stands for every room entrance, whichever bytes the dungeon holds.
const char* const entrance_row =
    "combat room entrance (any of bytes 240 to 255, rooms 1 to 16)";

TEST(DungeonPage, LegendCountsEveryKindOnEachLevel)
{
    GuideFixture f;
    f.put(deceit, 1, 0, 0, 0x20);
    f.put(deceit, 1, 1, 0, 0x20);
    f.put(deceit, 3, 2, 2, 0x20);
    f.put(deceit, 5, 4, 4, 0x61);
    f.put(deceit, 2, 1, 1, 0xF0);
    f.put(deceit, 2, 2, 1, 0xF9);
    f.put(deceit, 8, 2, 1, 0xF9);
    f.put(deceit, 6, 0, 0, 0xC0);
    f.put(deceit, 8, 3, 3, 0x74);
    const std::string page = dungeon_page(f.contents, deceit);

    const LegendRow ladders = legend_row(page, "ladder down");
    EXPECT_EQ(ladders.counts,
              (std::vector<std::string>{"2", "0", "1", "0", "0", "0", "0", "0"}));
    EXPECT_FALSE(ladders.hidden);
    // Tile 32: column 0 of 16, row 2 of 17.
    EXPECT_EQ(ladders.tile_style.find("background-position: 0% 12.5%; aspect-ratio: 128 / 64; "
                                      "background-image: url(\"pictures/level-sheet.png"),
              0u)
        << ladders.tile_style;
    const LegendRow pits = legend_row(page, "hidden pit trap");
    EXPECT_EQ(pits.counts, (std::vector<std::string>{"0", "0", "0", "0", "1", "0", "0", "0"}));
    EXPECT_TRUE(pits.hidden);
    // The entrances of two rooms share a row and the first one's tile (240).
    const LegendRow entrances = legend_row(page, entrance_row);
    EXPECT_EQ(entrances.counts,
              (std::vector<std::string>{"0", "2", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(entrances.tile_style.find("background-position: 0% 93.75%"), 0u);
    // Deceit draws byte 192 with the sheet's tile 256, the first of row 17.
    EXPECT_EQ(legend_row(page, "scenery: the skeleton of an adventurer").tile_style.find(
                  "background-position: 0% 100%"),
              0u);
    EXPECT_EQ(legend_row(page, "passage").counts,
              (std::vector<std::string>{"62", "62", "63", "64", "63", "63", "64", "62"}));
    EXPECT_EQ(legend_row(page, "open chest (seen only during play)").counts,
              (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_TRUE(legend_row(page, "door").counts.empty());
    // The levels' numbers stand under one heading.
    EXPECT_NE(page.find("<th rowspan=\"2\">Tile</th><th rowspan=\"2\">Cell</th>"
                        "<th colspan=\"8\">Cells on level</th></tr>\n<tr><th>1</th><th>2</th>"
                        "<th>3</th><th>4</th><th>5</th><th>6</th><th>7</th><th>8</th></tr>"),
              std::string::npos);
}

TEST(DungeonPage, LegendShowsTheDungeonsOwnTileForByte255)
{
    GuideFixture f;
    f.put(doom, 4, 0, 0, 0xFF);
    const LegendRow entrances = legend_row(dungeon_page(f.contents, doom), entrance_row);
    ASSERT_EQ(entrances.counts.size(), 8u);
    // Doom draws 255 with tile 271, the last of the sheet.
    EXPECT_EQ(entrances.tile_style.find("background-position: 100% 100%"), 0u);
    EXPECT_EQ(entrances.counts[3], "1");
}

void list_picture(AtlasContents* contents, int record, int view)
{
    RoomPictures& pictures = contents->rooms[record];
    pictures.list[pictures.count++] = {view, record};
}

TEST(DungeonPage, RoomIndexListsAllSixteenRoomsWithMonstersAndPictures)
{
    GuideFixture f;
    std::uint8_t* room = room_record(f.rooms, deceit_rooms, 7);
    set_unit(room, 0, orc, {1, 1});
    set_unit(room, 1, 0xEC, {2, 1});
    set_unit(room, 2, 0x07, {3, 1});  // a key, no monster
    list_picture(&f.contents, 6, 0);    // room 7: plain and occupied
    list_picture(&f.contents, 6, 1);
    list_picture(&f.contents, 1, 0);    // room 2: plain only
    f.put(deceit, 1, 0, 0, 0xF6);
    f.put(deceit, 3, 0, 0, 0xF6);
    f.put(deceit, 3, 1, 0, 0xF6);
    f.put(deceit, 2, 0, 0, 0xF1);
    const std::string page = dungeon_page(f.contents, deceit);
    const std::string index = page.substr(page.find("<section id=\"rooms\">"));

    EXPECT_EQ(count_of(index, "<li>"), 16u);
    for (int r = 1; r <= 16; ++r) {
        char link[40];
        std::snprintf(link, sizeof link, "<a href=\"deceit-r%02d.html\">", r);
        EXPECT_EQ(count_of(index, link), 1u) << link;
    }
    EXPECT_NE(index.find("Room 7</a><p>an orc, a small monster drawn at random</p>\n"
                         "<p>Entrances on levels 1 and 3.</p>"),
              std::string::npos);
    EXPECT_NE(index.find("Room 2</a><p>no monsters</p>\n<p>Entrance on level 2.</p>"),
              std::string::npos);
    EXPECT_EQ(count_of(index, "<p>No map cell leads into it.</p>"), 14u);
    EXPECT_EQ(count_of(index, "<p>no monsters</p>"), 15u);
    EXPECT_NE(index.find("src=\"pictures/u5.Deceit.R07.Occupied.png\""), std::string::npos);
    EXPECT_NE(index.find("src=\"pictures/u5.Deceit.R02.png\""), std::string::npos);
    EXPECT_EQ(count_of(index, "<img"), 2u);
}

TEST(DungeonPage, RoomThumbnailPrefersTheOccupiedRoomInAnyOrder)
{
    GuideFixture f;
    list_picture(&f.contents, 4, 1);
    list_picture(&f.contents, 4, 0);
    list_picture(&f.contents, 4, 5);
    EXPECT_EQ(room_thumbnail(f.contents, deceit_rooms, 5), "u5.Deceit.R05.Occupied.png");
    EXPECT_EQ(room_thumbnail(f.contents, deceit_rooms, 6), "");
}

TEST(DungeonPage, DespiseSaysItHasNoRooms)
{
    GuideFixture f;
    f.put(despise, 1, 4, 4, 0xF2);
    const std::string page = dungeon_page(f.contents, despise);
    const std::string index = page.substr(page.find("<section id=\"rooms\">"));
    EXPECT_NE(index.find("<p>The game has no combat rooms for Despise.</p>"), std::string::npos);
    EXPECT_EQ(index.find("<li>"), std::string::npos);
    EXPECT_EQ(page.find("-r0"), std::string::npos);
    EXPECT_EQ(count_of(page, "the game has no rooms for this dungeon"), 2u);  // title and label
    EXPECT_NE(page.find("The game has no combat rooms for this dungeon, so its room entrances"),
              std::string::npos);
}

// 512 cells stay small: about 130 bytes each.
TEST(DungeonPage, MarkupStaysLean)
{
    GuideFixture f;
    EXPECT_LT(dungeon_page(f.contents, deceit).size(), 80000u);
}

}  // namespace
