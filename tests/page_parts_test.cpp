// The pieces the pages share: the way back as a list of links, and the
// element laid over a cell of a picture, a link or a span that reads as a
// picture, always named by its words.
#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "vaultatlas/markup/page_parts.h"

namespace {

TEST(Navigation, JoinsItsLinksInOrderWithBars)
{
    HtmlPage page;
    add_navigation(&page, {index_link(), dungeon_link(3)});
    EXPECT_EQ(page.text, "<nav><a href=\"index.html\">Atlas</a> | "
                         "<a href=\"wrong.html\">Wrong</a></nav>\n");

    HtmlPage alone;
    add_navigation(&alone, {index_link()});
    EXPECT_EQ(alone.text, "<nav><a href=\"index.html\">Atlas</a></nav>\n");

    HtmlPage deeper;
    add_navigation(&deeper, {index_link(), {"britannia.html", "Britannia"}, {"a&b.html", "A & B"}});
    EXPECT_EQ(deeper.text, "<nav><a href=\"index.html\">Atlas</a> | "
                           "<a href=\"britannia.html\">Britannia</a> | "
                           "<a href=\"a&amp;b.html\">A &amp; B</a></nav>\n");
}

struct TileCase {
    int tile;
    int rows;
    const char* position;
};

// A tile's place counts from 0% at the sheet's first column or row to 100%
// at its last, whatever the sheet's rows: the level sheet's 17, the room
// sheet's 32.
TEST(SheetTileStyle, PlacesTheTileInPercentOfTheSheet)
{
    const TileCase cases[] = {
        {0, 17, "0% 0%"},          {271, 17, "100% 100%"},     {32, 17, "0% 12.5%"},
        {255, 17, "100% 93.75%"},  {511, 32, "100% 100%"},     {17, 32, "6.66667% 3.22581%"},
        {448, 32, "0% 90.3226%"},  {263, 32, "46.6667% 51.6129%"},
    };
    for (const TileCase& c : cases)
        EXPECT_EQ(sheet_tile_style("sheet.png", c.tile, c.rows, 176, 88),
                  std::string("background-position: ") + c.position +
                      "; aspect-ratio: 176 / 88; background-image: url(\"pictures/sheet.png\")")
            << c.tile << " of " << c.rows << " rows";
}

struct OverlayCase {
    const char* label;
    CellOverlay overlay;
    const char* markup;
};

void PrintTo(const OverlayCase& c, std::ostream* out)
{
    *out << c.label;
}

// A span takes the focus (tabindex 0) so that Tab and a tap reach it as
// they reach a link, which takes it by itself.
const OverlayCase overlay_cases[] = {
    {"a cell that leads somewhere",
     {.words = "ladder down to level 4",
      .href = "#l4-2-5",
      .place = "left: 25%; top: 62.5%",
      .id = "l3-2-5"},
     "<a href=\"#l4-2-5\" style=\"left: 25%; top: 62.5%\" id=\"l3-2-5\" "
     "title=\"ladder down to level 4\" aria-label=\"ladder down to level 4\"></a>"},
    {"a cell that leads nowhere",
     {.words = "wall", .place = "left: 75%; top: 75%", .id = "l3-6-6"},
     "<span style=\"left: 75%; top: 75%\" id=\"l3-6-6\" role=\"img\" tabindex=\"0\" "
     "title=\"wall\" aria-label=\"wall\"></span>"},
    {"a telling that fills its cell",
     {.words = "secret door", .classes = "h sd"},
     "<span class=\"h sd\" role=\"img\" tabindex=\"0\" title=\"secret door\" "
     "aria-label=\"secret door\"></span>"},
    {"a telling that links",
     {.words = "passage", .href = "deceit-r04.html", .classes = "p"},
     "<a class=\"p\" href=\"deceit-r04.html\" title=\"passage\" aria-label=\"passage\"></a>"},
    {"a figure on a room picture",
     {.words = "an orc on a chest", .place = "left: 0%; top: 0%"},
     "<span style=\"left: 0%; top: 0%\" role=\"img\" tabindex=\"0\" "
     "title=\"an orc on a chest\" aria-label=\"an orc on a chest\"></span>"},
    {"a cell of a town's grid, named by its label alone",
     {.words = "grass (3, 4)", .titled = false},
     "<span role=\"img\" tabindex=\"0\" aria-label=\"grass (3, 4)\"></span>"},
    {"a town's ladder, a link named by its label alone",
     {.words = "ladder up", .href = "#l1-3-4", .id = "l0-3-4", .titled = false},
     "<a href=\"#l1-3-4\" id=\"l0-3-4\" aria-label=\"ladder up\"></a>"},
    {"words that hold markup",
     {.words = "\"x\" <b>", .classes = "plate"},
     "<span class=\"plate\" role=\"img\" tabindex=\"0\" title=\"&quot;x&quot; &lt;b&gt;\" "
     "aria-label=\"&quot;x&quot; &lt;b&gt;\"></span>"},
};

class CellOverlays : public testing::TestWithParam<OverlayCase> {};

TEST_P(CellOverlays, AreLinksOrSpansNamedByTheirWords)
{
    const OverlayCase& c = GetParam();
    HtmlPage page;
    add_cell_overlay(&page, c.overlay);
    EXPECT_EQ(page.text, c.markup);
    EXPECT_TRUE(page.open.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CellOverlays, testing::ValuesIn(overlay_cases), CaseName());

}  // namespace
