// The pages of Britannia and the underworld, from a made-up world: every
// mark's words, link and place on the map, the sextant's letters along the
// edges, the underworld's dungeon spots and Doom, and what a missing file
// leaves out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/room_builder.h"
#include "tests/support/case_name.h"
#include "tests/support/made_up_contents.h"
#include "tests/support/made_up_world.h"
#include "tests/support/page_markup.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_kinds.h"
#include "vaultatlas/world_pages/moongates.h"
#include "vaultatlas/world_pages/world_links.h"

namespace {

constexpr int deceit = 0;
constexpr int doom_place = 39;
constexpr int ararat = 24;

struct WorldPageFixture {
    std::vector<std::uint8_t> map = std::vector<std::uint8_t>(map_file_bytes, 0);
    std::vector<std::uint8_t> rooms = make_room_file();
    MadeUpWorld made;
    AtlasContents contents{};

    explicit WorldPageFixture(WorldFilesLeftOut left_out = {}) : made(made_up_world(left_out))
    {
        // Deceit's level 8 has a ladder down at (4, 6).
        map[static_cast<std::size_t>((deceit * 8 + 7) * 64 + 6 * 8 + 4)] = 0x20;
        make_up_contents(&contents, map.data(), rooms.data());
        contents.world = made.world.get();
        note_made_up_files(&contents);
        contents.world_width = 4096;
        contents.world_view_side = 1024;
        contents.world_height = 2048;
    }

    const Place& place(int p) const { return made.world->places[p]; }
};

// The position as the sextant gives it, worked out here from the notes'
// rule: latitude from y, longitude from x, each 'A' + value / 16 then 'A' +
// value % 16.
std::string where(int x, int y)
{
    char text[80];
    std::snprintf(text, sizeof text, "latitude %c'%c\", longitude %c'%c\" (x %d, y %d)",
                  'A' + y / 16, 'A' + y % 16, 'A' + x / 16, 'A' + x % 16, x, y);
    return text;
}

struct Mark {
    std::string title;
    std::string label;
    std::string href;
    std::string style;
};

Mark mark_of(const std::string& page, const std::string& id)
{
    const std::string element = element_with_id(page, id);
    return {attribute_value(element, "title"), attribute_value(element, "aria-label"),
            attribute_value(element, "href"), attribute_value(element, "style")};
}

TEST(WorldPage, NamesMoonglowAsTheGuidesDo)
{
    WorldPageFixture f;
    const Mark mark = mark_of(world_page(f.contents, WorldLevel::surface), "moonglow");
    EXPECT_EQ(mark.title, "Moonglow, town: latitude I'H\", longitude O'I\" (x 232, y 135)");
    EXPECT_EQ(mark.label, mark.title);
    EXPECT_EQ(mark.href, "index.html#moonglow");
    EXPECT_EQ(mark.style, "--x: 232; --y: 135");
}

// Every place but Doom has a mark on the surface at its spot, with its name,
// its kind and where it is; a dungeon's opens its page, any other place's
// its line in the index.
TEST(WorldPage, MarksEveryPlaceOfTheSurface)
{
    WorldPageFixture f;
    const std::string page = world_page(f.contents, WorldLevel::surface);
    const char* const ids[] = {
        "moonglow", "britain", "jhelom", "yew", "minoc", "trinsic", "skara-brae", "new-magincia",
        "fogsbane", "stormcrow", "greyhaven", "waveguide", "iolos-hut", "suteks-hut",
        "sin-vraals-hut", "grendels-hut", "lord-britishs-castle", "blackthorns-palace",
        "west-britanny", "north-britanny", "east-britanny", "paws", "cove", "buccaneers-den",
        "ararat", "bordermarch", "farthing", "windemere", "stonegate", "the-lycaeum",
        "empath-abbey", "serpents-hold", "deceit", "despise", "destard", "wrong", "covetous",
        "shame", "hythloth"};
    for (int p = 0; p < doom_place; ++p) {
        SCOPED_TRACE(ids[p]);
        const Place& place = f.place(p);
        const Mark mark = mark_of(page, ids[p]);
        if (p == ararat) {
            EXPECT_EQ(element_with_id(page, ids[p]), "");  // it lies below
            continue;
        }
        EXPECT_EQ(mark.title, place.name + ", " + place_kind_word(place.kind) + ": " +
                                  where(place.x, place.y));
        EXPECT_EQ(mark.style,
                  "--x: " + std::to_string(place.x) + "; --y: " + std::to_string(place.y));
        const bool dungeon = p >= first_dungeon_place;
        EXPECT_EQ(mark.href, dungeon ? std::string(ids[p]) + ".html"
                                     : std::string("index.html#") + ids[p]);
    }
    EXPECT_EQ(mark_of(page, "suteks-hut").title,
              "Sutek's Hut, hut: latitude L'J\", longitude F'B\" (x 81, y 185)");
    EXPECT_EQ(mark_of(page, "stonegate").title,
              "Place C's End, keep: latitude G'O\", longitude K'L\" (x 171, y 110)");
    EXPECT_EQ(element_with_id(page, "doom"), "");
    EXPECT_EQ(count_of(page, "class=\"place\" href="), 31u);
    EXPECT_EQ(count_of(page, "class=\"dungeon\" href="), 7u);
}

// A keep whose tile only the underworld shows has its mark there, not on
// the surface; the underworld's page says so.
TEST(WorldPage, MarksAPlaceThatLiesBelowOnTheUnderworld)
{
    WorldPageFixture f;
    const std::string page = world_page(f.contents, WorldLevel::underworld);
    const Mark mark = mark_of(page, "ararat");
    EXPECT_EQ(mark.title, "Place Y, keep, only in the underworld: " + where(147, 130));
    EXPECT_EQ(mark.href, "index.html#ararat");
    EXPECT_EQ(count_of(page, "class=\"place\" href="), 1u);
    EXPECT_NE(page.find("<li class=\"place\">towns, dwellings, castles and keeps</li>"),
              std::string::npos);
    EXPECT_NE(page.find("with a mark on every place, dungeon and sign"), std::string::npos);
    EXPECT_NE(page.find("A place marked here lies only in the underworld"), std::string::npos);
    EXPECT_NE(page.find("<span class=\"name\" aria-hidden=\"true\" style=\"--x: 147; --y: "
                        "130\">Place Y</span>"),
              std::string::npos);
    // Without the underworld's map nothing shows it below: it stays on the surface.
    WorldPageFixture alone({.underworld = true});
    EXPECT_NE(element_with_id(world_page(alone.contents, WorldLevel::surface), "ararat"), "");
}

// The eight gates of the atlas's own table, each with the midnight rule and
// the name of the shrine the game keeps at (0, 0); none below.
TEST(WorldPage, MarksTheMoongatesWithTheMidnightRule)
{
    WorldPageFixture f;
    const std::string page = world_page(f.contents, WorldLevel::surface);
    const struct {
        const char* by;
        int x;
        int y;
    } gates[] = {{"Moonglow", 224, 133}, {"Britain", 96, 102},   {"Jhelom", 38, 224},
                 {"Yew", 50, 37},        {"Minoc", 166, 19},     {"Trinsic", 104, 194},
                 {"Skara Brae", 23, 126}, {"Magincia", 187, 167}};
    // The made-up tables keep shrine 7 at (0, 0), its virtue unnamed.
    const std::string shrine = "Shrine of Virtue G";
    for (std::size_t g = 0; g < std::size(gates); ++g) {
        SCOPED_TRACE(gates[g].by);
        const std::string id = "moongate-" + std::to_string(g + 1);
        const Mark mark = mark_of(page, id);
        EXPECT_EQ(mark.title, std::string("Moongate by ") + gates[g].by + ": " +
                                  where(gates[g].x, gates[g].y) + ". At midnight any gate leads "
                                  "to the " + shrine + ", the shrine at (0, 0).");
        EXPECT_EQ(mark.href, "");
        EXPECT_EQ(mark.style, "--x: " + std::to_string(gates[g].x) +
                                  "; --y: " + std::to_string(gates[g].y));
        EXPECT_NE(element_with_id(page, id).find("class=\"moongate\""), std::string::npos);
        EXPECT_NE(page.find(std::string(">Moongate by ") + gates[g].by + "</span>"),
                  std::string::npos);
    }
    EXPECT_EQ(count_of(page, "class=\"moongate\" "), 8u);  // the marks, not the key
    EXPECT_NE(page.find("<li class=\"moongate\">moongates</li>"), std::string::npos);
    EXPECT_EQ(count_of(world_page(f.contents, WorldLevel::underworld), "moongate"), 0u);
    // Without DATA.OVL the shrine keeps the name guides give it.
    World unread{};
    unread.overlay_state = PartState::absent;
    EXPECT_EQ(midnight_words(unread),
              "At midnight any gate leads to the Shrine of Spirituality, the shrine at (0, 0).");
}

TEST(WorldPage, NamesEachShrineWithItsMantraAndTheCodex)
{
    WorldPageFixture f;
    const std::string page = world_page(f.contents, WorldLevel::surface);
    const Mark first = mark_of(page, "shrine-1");
    EXPECT_EQ(first.title, "Shrine of Virtue A, mantra Maa: " + where(40, 60));
    EXPECT_EQ(first.href, "index.html#shrine-1");
    EXPECT_EQ(mark_of(page, "shrine-8").title, "Shrine of Virtue H, mantra Mah: " + where(180, 60));
    // The seventh is at (0, 0): not on the map.
    EXPECT_EQ(element_with_id(page, "shrine-7"), "");
    EXPECT_EQ(count_of(page, "class=\"shrine\" href=\"index.html#shrine-"), 7u);
    const Mark codex = mark_of(page, "codex-140-100");
    EXPECT_EQ(codex.title, "Shrine of the Codex: " + where(140, 100));
    EXPECT_EQ(codex.href, "index.html#codex-140-100");
}

struct SignCase {
    const char* label;
    WorldLevel level;
    const char* id;
    std::string words;  // empty: no mark
};

void PrintTo(const SignCase& c, std::ostream* out)
{
    *out << c.label;
}

class WorldSigns : public testing::TestWithParam<SignCase> {};

// The world's signs of SIGNS.DAT stand on the map of their level with their
// words, and every signpost of the map has a mark, words or none; a small
// map's sign is on no world page. A sign's mark leads nowhere but takes the
// focus.
TEST_P(WorldSigns, ShowTheirWordsOnTheirLevel)
{
    const SignCase& c = GetParam();
    WorldPageFixture f;
    const std::string element = element_with_id(world_page(f.contents, c.level), c.id);
    if (c.words.empty()) {
        EXPECT_EQ(element, "");
        return;
    }
    EXPECT_EQ(attribute_value(element, "title"), c.words);
    EXPECT_EQ(attribute_value(element, "aria-label"), c.words);
    EXPECT_EQ(attribute_value(element, "class"), "sign");
    EXPECT_EQ(attribute_value(element, "href"), "");
    EXPECT_EQ(attribute_value(element, "tabindex"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldSigns,
    testing::Values(
        SignCase{"runes of two lines", WorldLevel::surface, "sign-22-30",
                 "Signpost in runes, \"THE LONG ROAD / MORE\": " + where(22, 30)},
        SignCase{"plain letters", WorldLevel::surface, "sign-78-30",
                 "Signpost, \"Sample Road / north\": " + where(78, 30)},
        SignCase{"blank half", WorldLevel::surface, "sign-90-30",
                 "Signpost, the blank half of a two-tile sign: " + where(90, 30)},
        SignCase{"signpost without words", WorldLevel::surface, "sign-50-30",
                 "Signpost, no words in SIGNS.DAT: " + where(50, 30)},
        SignCase{"sign off a signpost", WorldLevel::surface, "sign-10-10",
                 "Sign, \"Off the road\": " + where(10, 10)},
        SignCase{"underworld sign", WorldLevel::underworld, "sign-60-60",
                 "Signpost, \"Deep below\": " + where(60, 60)},
        SignCase{"underworld sign not on the surface", WorldLevel::surface, "sign-60-60", ""},
        SignCase{"surface sign not below", WorldLevel::underworld, "sign-22-30", ""},
        SignCase{"small map's sign", WorldLevel::surface, "sign-5-5", ""}),
    CaseName());

TEST(WorldPage, SignpostsSayTheirWordsAreUnknownWithoutSignsDat)
{
    WorldPageFixture f({.signs = true});
    const std::string page = world_page(f.contents, WorldLevel::surface);
    EXPECT_EQ(mark_of(page, "sign-22-30").title,
              "Signpost, its words unknown without SIGNS.DAT: " + where(22, 30));
    EXPECT_EQ(element_with_id(page, "sign-10-10"), "");
    EXPECT_EQ(count_of(page, "class=\"sign\" style="), 4u);
}

// A surface of signposts alone has a mark on every tile, the signs of
// SIGNS.DAT among them with their words, each spot once.
TEST(WorldPage, MarksASignpostOnEveryTileOnce)
{
    WorldPageFixture f;
    std::memset(f.made.world->surface.tiles.get(), signpost_tile, world_map_bytes);
    const std::string page = world_page(f.contents, WorldLevel::surface);
    EXPECT_EQ(count_of(page, "class=\"sign\" style="), static_cast<std::size_t>(world_map_bytes));
    EXPECT_EQ(mark_of(page, "sign-10-10").title, "Signpost, \"Off the road\": " + where(10, 10));
    EXPECT_EQ(count_of(page, " id=\"sign-10-10\""), 1u);
    EXPECT_EQ(mark_of(page, "sign-255-255").title,
              "Signpost, no words in SIGNS.DAT: " + where(255, 255));
}

// A letter for every 16 tiles along each edge, A to P, saying which tiles
// it covers.
TEST(WorldPage, RunsTheSextantsLettersAlongTheEdges)
{
    WorldPageFixture f;
    const std::string page = world_page(f.contents, WorldLevel::underworld);
    for (const char* axis : {"longitude", "latitude"}) {
        SCOPED_TRACE(axis);
        const std::size_t start = page.find("<ol class=\"" + std::string(axis) + "\"");
        ASSERT_NE(start, std::string::npos);
        const std::string edge = page.substr(start, page.find("</ol>", start) - start);
        const std::vector<std::string> titles = attribute_values(edge, "title");
        ASSERT_EQ(titles.size(), 16u);
        const char* from = axis[1] == 'o' ? "x" : "y";
        for (int band = 0; band < 16; ++band) {
            const std::string letter(1, static_cast<char>('A' + band));
            EXPECT_EQ(titles[band], std::string(axis) + " " + letter + ": " + from + " " +
                                        std::to_string(16 * band) + " to " +
                                        std::to_string(16 * band + 15));
            EXPECT_NE(edge.find("\">" + letter + "</li>"), std::string::npos) << letter;
        }
    }
}

// Below, each dungeon but Doom says that its level 8 comes down there and
// opens that level of its page, at its ladder down where it has one; Doom's
// entrance is there alone.
TEST(WorldPage, UnderworldMarksWhereTheDungeonsComeDown)
{
    WorldPageFixture f;
    const std::string page = world_page(f.contents, WorldLevel::underworld);
    const char* const ids[] = {"deceit", "despise", "destard", "wrong", "covetous",
                               "shame", "hythloth"};
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(ids[d]);
        const Place& dungeon = f.place(first_dungeon_place + d);
        const Mark mark = mark_of(page, ids[d]);
        EXPECT_EQ(mark.title, dungeon.name + ": its ladder down from level 8 comes out here: " +
                                  where(dungeon.x, dungeon.y));
        EXPECT_EQ(mark.href,
                  std::string(ids[d]) + (d == deceit ? ".html#l8-4-6" : ".html#level-8"));
    }
    const Mark doom = mark_of(page, "doom");
    EXPECT_EQ(doom.title, "Place N's End, dungeon, only in the underworld: " + where(237, 55));
    EXPECT_EQ(doom.href, "doom.html");
    EXPECT_EQ(element_with_id(page, "moonglow"), "");
    EXPECT_EQ(element_with_id(page, "shrine-1"), "");
    EXPECT_EQ(element_with_id(page, "codex-140-100"), "");
}

TEST(WorldPage, ShowsItsPictureAtItsSizeAndLinksToTheOtherMap)
{
    WorldPageFixture f;
    const std::string page = world_page(f.contents, WorldLevel::surface);
    EXPECT_NE(page.find("<nav><a href=\"index.html\">Atlas</a> | "
                        "<a href=\"underworld.html\">The underworld</a></nav>"),
              std::string::npos);
    EXPECT_NE(page.find("<h1>Britannia</h1>"), std::string::npos);
    // The view picture first, then the full one, loaded once it shows.
    EXPECT_NE(page.find("<div class=\"world\" style=\"--full: 4096px; --middle: 4px\"><img "
                        "class=\"view\" src=\"pictures/britannia-view.png\" alt=\"Britannia, "
                        "256 x 256 tiles\" width=\"1024\" height=\"1024\"><img class=\"full\" "
                        "src=\"pictures/britannia.png\" alt=\"Britannia, 256 x 256 tiles\" "
                        "width=\"4096\" height=\"2048\" loading=\"lazy\">"),
              std::string::npos);
    // Three views, no script: fitted at first, named, and full size.
    EXPECT_NE(page.find("<input type=\"radio\" name=\"view\" id=\"view-fitted\" checked=\"\">"),
              std::string::npos);
    for (const char* view : {"view-middle", "full-size"})
        EXPECT_NE(page.find(std::string("<input type=\"radio\" name=\"view\" id=\"") + view +
                            "\">"),
                  std::string::npos)
            << view;
    const std::size_t maps = page.find("<div class=\"world-view\">");
    EXPECT_LT(page.find("id=\"full-size\""), maps);
    WorldPageFixture alone({.surface = true});
    const std::string below = world_page(alone.contents, WorldLevel::underworld);
    EXPECT_NE(below.find("<nav><a href=\"index.html\">Atlas</a></nav>"), std::string::npos);
    EXPECT_NE(below.find("src=\"pictures/underworld.png\""), std::string::npos);
}

struct PartCase {
    const char* label;
    WorldFilesLeftOut left_out;
    bool surface_page;
    bool underworld_page;
    std::size_t underworld_dungeons;  // marks of dungeons below
};

void PrintTo(const PartCase& c, std::ostream* out)
{
    *out << c.label;
}

class WorldPageParts : public testing::TestWithParam<PartCase> {};

// A world page is written for each map that was read; without DATA.OVL the
// surface is not cut and the underworld shows its signs alone.
TEST_P(WorldPageParts, AreWrittenForTheMapsThatWereRead)
{
    const PartCase& c = GetParam();
    WorldPageFixture f(c.left_out);
    ASSERT_EQ(f.made.status, 0) << f.made.messages;
    const PageKind* kind = nullptr;
    for (const PageKind& k : page_kinds)
        if (k.style == world_page_style)
            kind = &k;
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->page_count, 2);
    EXPECT_EQ(kind->file_name(0), "britannia.html");
    EXPECT_EQ(kind->file_name(1), "underworld.html");
    EXPECT_EQ(page_written(*kind, f.contents, 0), c.surface_page);
    EXPECT_EQ(page_written(*kind, f.contents, 1), c.underworld_page);
    if (c.underworld_page) {
        const std::string page = kind->write(f.contents, 1);
        EXPECT_EQ(count_of(page, "class=\"dungeon\" href="), c.underworld_dungeons);
        EXPECT_EQ(count_of(page, "class=\"sign\" style="), 1u);
    }
    AtlasContents dungeons_alone = f.contents;
    dungeons_alone.world = nullptr;
    EXPECT_FALSE(page_written(*kind, dungeons_alone, 0));
    EXPECT_FALSE(page_written(*kind, dungeons_alone, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldPageParts,
    testing::Values(PartCase{"every file", {}, true, true, 8},
                    PartCase{"no BRIT.DAT", {.surface = true}, false, true, 8},
                    PartCase{"no UNDER.DAT", {.underworld = true}, true, false, 0},
                    PartCase{"no DATA.OVL", {.overlay = true}, false, true, 0},
                    PartCase{"no map", {.surface = true, .underworld = true}, false, false, 0}),
    CaseName());

}  // namespace
