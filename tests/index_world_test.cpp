// The index's sections of the world, from a made-up world: the two maps,
// every place by kind with its position and the id its marks link to, the
// shrines (one off the map) and the Codex, a note for each part left out,
// and the index of the dungeons alone as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/room_builder.h"
#include "tests/support/case_name.h"
#include "tests/support/made_up_contents.h"
#include "tests/support/made_up_world.h"
#include "tests/support/page_markup.h"
#include "vaultatlas/atlas_pages.h"

namespace {

// Builds index pages in memory from fixture contents and compares their markup with exact strings,
// so nothing is read from a game folder here. A test makes an IndexFixture, naming the world files
// to leave out, and passes its contents to index_page. The returned page is then searched
// directly, cut down with section, or reduced to one element by its id. The contents hold plain
// pointers into the fixture's own vectors and world, so the fixture must outlive every use of
// them, and a copy would still point into the one it was copied from.
struct IndexFixture {
    std::vector<std::uint8_t> map = std::vector<std::uint8_t>(map_file_bytes, 0);
    std::vector<std::uint8_t> rooms = make_room_file();
    MadeUpWorld made;
    AtlasContents contents{};

    explicit IndexFixture(WorldFilesLeftOut left_out = {}) : made(made_up_world(left_out))
    {
        // The vectors are filled by their member initialisers before this body runs. They must not
        // be resized afterwards, as the contents are given their data pointers.
        make_up_contents(&contents, map.data(), rooms.data());
        contents.world = made.world.get();
        note_made_up_files(&contents);
        // A map of 4096 by 4096 with a view side of 1024 is why the opening test expects pictures
        // of 1024 by 1024.
        contents.world_width = 4096;
        contents.world_view_side = 1024;
        contents.world_height = 4096;
    }
};

// The text between the start of one heading and the next heading of its
// rank or higher.
std::string section(const std::string& page, const std::string& heading)
{
    // The heading is matched as markup, and its first three characters must be the tag, such as
    // "<h2". A heading that is absent gives an empty string, in which later counts are 0.
    const std::size_t start = page.find(heading);
    if (start == std::string::npos)
        return "";
    const std::string rank = heading.substr(0, 3);
    // The search starts one character on, or the heading would be found as its own end.
    std::size_t end = page.find("<h2", start + 1);
    // An h3 section ends at the next h2 or h3, whichever is first, while an h2 section keeps the
    // h3 parts inside it. As npos is the largest value, min picks the heading that was found when
    // only one was.
    if (rank == "<h3")
        end = std::min(end, page.find("<h3", start + 1));
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(IndexWorld, OpensWithBothMapsThenThePlacesShrinesDungeonsAndBestiary)
{
    IndexFixture f;
    const std::string page = index_page(f.contents);
    EXPECT_NE(page.find("<h1>Atlas of Britannia</h1>"), std::string::npos);
    // Each map's small picture, made for views of its size.
    EXPECT_NE(page.find("<ul class=\"worlds\">\n<li><a href=\"britannia.html\"><img "
                        "src=\"pictures/britannia-view.png\" alt=\"Britannia, the whole map\" "
                        "width=\"1024\" height=\"1024\">Britannia</a></li>\n<li><a "
                        "href=\"underworld.html\"><img src=\"pictures/underworld-view.png\" "
                        "alt=\"The underworld, the whole map\" width=\"1024\" "
                        "height=\"1024\">The underworld</a></li>\n</ul>"),
              std::string::npos);
    // Each entry is the first place its mark appears, listed in the order the page must have.
    const std::size_t order[] = {page.find("class=\"worlds\""), page.find("id=\"places\""),
                                 page.find("id=\"shrines\""), page.find("id=\"dungeons\""),
                                 page.find("class=\"dungeons\""), page.find("id=\"bestiary\"")};
    // Starting at 1 still covers the first part: if it were missing its npos would be less than
    // nothing, and EXPECT_LT would fail. The last part needs the npos check, since a missing one
    // would pass as the greatest.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        EXPECT_NE(order[i], std::string::npos) << i;
        EXPECT_LT(order[i - 1], order[i]) << i;
    }
    // No file is left out of this fixture, so no note may appear.
    EXPECT_EQ(page.find("class=\"note\""), std::string::npos);
}

struct KindCase {
    const char* heading;
    std::size_t places;
    const char* first_id;
};

// The made-up surface shows a town's tile at Moonglow only: the other
// places keep the kinds of their lines.
TEST(IndexWorld, GroupsThePlacesByKind)
{
    IndexFixture f;
    // Cutting the page to this section first keeps the later dungeons section out of the counts
    // and searches below.
    const std::string places = section(index_page(f.contents), "<h2 id=\"places\">");
    // The kinds stand in the order their headings must follow on the page, 40 places in all.
    const KindCase kinds[] = {{"Towns", 8, "moonglow"},    {"Castles", 8, "lord-britishs-castle"},
                              {"Keeps", 8, "ararat"},      {"Lighthouses", 4, "fogsbane"},
                              {"Huts", 4, "iolos-hut"},    {"Dungeons", 8, "deceit"}};
    std::size_t last = 0;
    for (const KindCase& kind : kinds) {
        SCOPED_TRACE(kind.heading);
        const std::string heading = "<h3>" + std::string(kind.heading) + "</h3>";
        const std::string list = section(places, heading);
        // The section begins with its h2, so even the first h3 lies beyond 0. A missing heading
        // gives npos and passes here, but its list is then empty and the count below fails.
        EXPECT_LT(last, places.find(heading));
        last = places.find(heading);
        EXPECT_EQ(count_of(list, "<li id=\""), kind.places);
        // Both searches land on the same position only when the first entry of the list is the one
        // named.
        EXPECT_EQ(list.find("<li id=\""), list.find("<li id=\"" + std::string(kind.first_id)));
    }
    // A kind without places gets no heading, and its plural appears nowhere else in the section.
    for (const char* none : {"Villages", "Caves", "Mines"})
        EXPECT_EQ(places.find(none), std::string::npos) << none;
}

struct LineCase {
    const char* label;
    WorldFilesLeftOut left_out;
    const char* id;
    // The whole element as written, tags included, or empty when the page must have no element
    // with the id.
    const char* line;
};

// GoogleTest finds this by the argument's type and prints the label for a case, where it would
// otherwise dump the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.label;
}

class IndexLines : public testing::TestWithParam<LineCase> {};

// A line for each place and shrine, with the id the world pages' marks
// link to: its name a link to its mark, a dungeon's to its page with its
// mark after.
TEST_P(IndexLines, SayWhereAndLinkToTheMap)
{
    const LineCase& c = GetParam();
    IndexFixture f(c.left_out);
    EXPECT_EQ(element_with_id(index_page(f.contents), c.id), c.line);
}

// Positions are written as two letters, sixteens and then ones, counted from A as 0. Moonglow's x
// 232 is 14 * 16 + 8, so O'I", and its y 135 is 8 * 16 + 7, so I'H". Leaving out a map changes the
// link as well: Ararat moves to Britannia's page without UNDER.DAT, and Moonglow's name is plain
// text without BRIT.DAT.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexLines,
    testing::Values(
        LineCase{"town", {}, "moonglow",
                 "<li id=\"moonglow\"><a href=\"britannia.html#moonglow\">Moonglow</a>, town: "
                 "latitude I'H\", longitude O'I\" (x 232, y 135)</li>"},
        LineCase{"dungeon", {}, "deceit",
                 "<li id=\"deceit\"><a href=\"deceit.html\">Place G's End</a>, dungeon: "
                 "latitude F'K\", longitude M'D\" (x 195, y 90) (<a "
                 "href=\"britannia.html#deceit\">on the map of Britannia</a>)</li>"},
        LineCase{"Doom", {}, "doom",
                 "<li id=\"doom\"><a href=\"doom.html\">Place N's End</a>, dungeon, only in the "
                 "underworld: latitude D'H\", longitude O'N\" (x 237, y 55) (<a "
                 "href=\"underworld.html#doom\">on the map of the underworld</a>)</li>"},
        LineCase{"keep below", {}, "ararat",
                 "<li id=\"ararat\"><a href=\"underworld.html#ararat\">Place Y</a>, keep, only "
                 "in the underworld: latitude I'C\", longitude J'D\" (x 147, y 130)</li>"},
        LineCase{"keep without UNDER.DAT", {.underworld = true}, "ararat",
                 "<li id=\"ararat\"><a href=\"britannia.html#ararat\">Place Y</a>, keep: "
                 "latitude I'C\", longitude J'D\" (x 147, y 130)</li>"},
        LineCase{"town without BRIT.DAT", {.surface = true}, "moonglow",
                 "<li id=\"moonglow\">Moonglow, town: latitude I'H\", longitude O'I\" (x 232, "
                 "y 135)</li>"},
        LineCase{"dungeon without BRIT.DAT", {.surface = true}, "deceit",
                 "<li id=\"deceit\"><a href=\"deceit.html\">Place G's End</a>, dungeon: "
                 "latitude F'K\", longitude M'D\" (x 195, y 90)</li>"},
        LineCase{"shrine", {}, "shrine-2",
                 "<li id=\"shrine-2\"><a href=\"britannia.html#shrine-2\">Shrine of Virtue "
                 "B</a>, mantra Mab: latitude D'M\", longitude D'M\" (x 60, y 60)</li>"},
        LineCase{"shrine off the map", {}, "shrine-7",
                 "<li id=\"shrine-7\">Shrine of Virtue G, mantra Mag: not on the map (at x 0, "
                 "y 0)</li>"},
        LineCase{"Codex", {}, "codex-140-100",
                 "<li id=\"codex-140-100\"><a href=\"britannia.html#codex-140-100\">Shrine of the "
                 "Codex</a>: latitude G'E\", longitude I'M\" (x 140, y 100)</li>"},
        LineCase{"no Codex without BRIT.DAT", {.surface = true}, "codex-140-100", ""},
        LineCase{"no places without DATA.OVL", {.overlay = true}, "moonglow", ""}),
    CaseName());

struct NoteCase {
    const char* label;
    WorldFilesLeftOut left_out;
    const char* title;
    // The text inside each note, in page order.
    std::vector<std::string> notes;
};

void PrintTo(const NoteCase& c, std::ostream* out)
{
    *out << c.label;
}

class IndexNotes : public testing::TestWithParam<NoteCase> {};

// A part left out for want of its file is said on the index, in the words
// of the run's line.
TEST_P(IndexNotes, SayWhatIsLeftOut)
{
    const NoteCase& c = GetParam();
    IndexFixture f(c.left_out);
    const std::string page = index_page(f.contents);
    EXPECT_NE(page.find(std::string("<h1>") + c.title + "</h1>"), std::string::npos);
    // Every note is gathered before comparing, so an extra, missing or reordered one fails the
    // case too.
    std::vector<std::string> notes;
    for (std::size_t at = page.find("<p class=\"note\">"); at != std::string::npos;
         at = page.find("<p class=\"note\">", at + 1)) {
        const std::size_t start = at + std::string("<p class=\"note\">").size();
        notes.push_back(page.substr(start, page.find("</p>", start) - start));
    }
    EXPECT_EQ(notes, c.notes);
}

// Without DATA.OVL alone, its note also accounts for Britannia. When BRIT.DAT is missing as well,
// Britannia moves to a note of its own. With all four files gone a single note replaces the
// separate ones and the title changes. Designated fields must follow the order in which
// WorldFilesLeftOut declares them.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexNotes,
    testing::Values(
        NoteCase{"every file", {}, "Atlas of Britannia", {}},
        NoteCase{"no BRIT.DAT", {.surface = true}, "Atlas of Britannia",
                 {"No 'BRIT.DAT': the atlas leaves out Britannia."}},
        NoteCase{"no DATA.OVL",
                 {.overlay = true},
                 "Atlas of Britannia",
                 {"No 'DATA.OVL': the atlas leaves out the places, their maps and people, the "
                  "shrines and Britannia, whose chunks its table names."}},
        NoteCase{"no DATA.OVL and no BRIT.DAT",
                 {.overlay = true, .surface = true},
                 "Atlas of Britannia",
                 {"No 'DATA.OVL': the atlas leaves out the places, their maps and people, and "
                  "the shrines.",
                  "No 'BRIT.DAT': the atlas leaves out Britannia."}},
        NoteCase{"no SIGNS.DAT and no UNDER.DAT",
                 {.underworld = true, .signs = true},
                 "Atlas of Britannia",
                 {"No 'UNDER.DAT': the atlas leaves out the underworld.",
                  "No 'SIGNS.DAT': the atlas leaves out the words of the signs."}},
        NoteCase{"no world file",
                 {.overlay = true, .surface = true, .underworld = true, .signs = true},
                 "Dungeon atlas",
                 {"None of the world's files (DATA.OVL, BRIT.DAT, UNDER.DAT, SIGNS.DAT) is "
                  "there: the atlas holds the dungeons alone."}}),
    CaseName());

// Without a world, as pages written from the dungeons' contents alone, the
// index is the dungeons' as it was.
TEST(IndexWorld, WithoutAWorldIsTheDungeonsIndex)
{
    IndexFixture f;
    // Only the contents' pointer is cleared; the fixture's made member still holds the world.
    f.contents.world = nullptr;
    const std::string page = index_page(f.contents);
    EXPECT_NE(page.find("<h1>Dungeon atlas</h1>\n<ul class=\"dungeons\">"), std::string::npos);
    // The bare words may not occur anywhere in the page, but "dungeons" is looked for as an id
    // because the list's class has the same name.
    for (const char* part : {"worlds", "places", "shrines", "note", "id=\"dungeons\""})
        EXPECT_EQ(page.find(part), std::string::npos) << part;
}

}  // namespace
