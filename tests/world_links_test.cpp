// The links from a dungeon's page out to the world: where its ladders up out
// of level 1 and down from level 8 lead, the entrance's position near its
// title, and how each stays as it was without the world's files.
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
#include "vaultatlas/world_pages/world_links.h"

namespace {

// Dungeons count from 0 here, though levels count from 1. The bare 3 in the ladder cases is the
// dungeon whose mark is "wrong".
constexpr int deceit = 0;
constexpr int doom = 7;

// A whole made-up atlas for one test. contents.world is a bare pointer into made, and put()
// reaches the page because contents refers to the bytes of map, so the fixture must outlive every
// use of contents and map must not be resized.
struct LinkFixture {
    std::vector<std::uint8_t> map = std::vector<std::uint8_t>(map_file_bytes, 0);
    std::vector<std::uint8_t> rooms = make_room_file();
    MadeUpWorld made;
    AtlasContents contents{};

    // The made-up world is built even when with_world is false. The pointer in contents then stays
    // null, which is how an atlas without a world is told from one whose world lacks some files.
    LinkFixture(WorldFilesLeftOut left_out, bool with_world) : made(made_up_world(left_out))
    {
        make_up_contents(&contents, map.data(), rooms.data());
        if (with_world)
            contents.world = made.world.get();
        note_made_up_files(&contents);
    }

    // Level counts from 1, as on the page.
    void put(int dungeon, int level, int x, int y, int byte)
    {
        // Each dungeon takes 8 levels of 64 bytes, a byte a cell, row by row. Deceit's level 8 at
        // (3, 5) is (0 * 8 + 7) * 64 + 5 * 8 + 3 = 491, and Doom's level 1 at the same spot is
        // 3627. Nothing checks the ranges, so a level of 0 would land in the dungeon before, or
        // ahead of the map.
        map[static_cast<std::size_t>((dungeon * 8 + level - 1) * 64 + y * 8 + x)] =
            static_cast<std::uint8_t>(byte);
    }
};

// An empty link means that no link is expected. The flags in left_out name what is missing:
// surface is BRIT.DAT, underworld is UNDER.DAT and overlay is DATA.OVL.
struct LadderCase {
    const char* label;
    WorldFilesLeftOut left_out;
    bool with_world;
    int dungeon;
    LadderOut way;
    const char* link;
};

// GoogleTest finds PrintTo by the argument's type, so it has to stay in the namespace of
// LadderCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LadderCase& c, std::ostream* out)
{
    *out << c.label;
}

class LadderOutLinks : public testing::TestWithParam<LadderCase> {};

TEST_P(LadderOutLinks, LeadToTheDungeonsMarkWhereTheAtlasHasIt)
{
    const LadderCase& c = GetParam();
    LinkFixture f(c.left_out, c.with_world);
    EXPECT_EQ(ladder_out_link(f.contents, c.dungeon, c.way), c.link);
}

// Deceit's two ways out need different map files, so losing BRIT.DAT takes the way up and leaves
// the way down. Doom's way up hangs on UNDER.DAT instead. Without DATA.OVL the way down is gone
// too, though UNDER.DAT is there.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderOutLinks,
    testing::Values(
        LadderCase{"up to Britannia", {}, true, deceit, LadderOut::up, "britannia.html#deceit"},
        LadderCase{"down to the underworld", {}, true, 3, LadderOut::down,
                   "underworld.html#wrong"},
        LadderCase{"up out of Doom to the underworld", {}, true, doom, LadderOut::up,
                   "underworld.html#doom"},
        LadderCase{"down from Doom", {}, true, doom, LadderOut::down, ""},
        LadderCase{"up without BRIT.DAT", {.surface = true}, true, deceit, LadderOut::up, ""},
        LadderCase{"down without BRIT.DAT", {.surface = true}, true, deceit, LadderOut::down,
                   "underworld.html#deceit"},
        LadderCase{"down without UNDER.DAT", {.underworld = true}, true, deceit,
                   LadderOut::down, ""},
        LadderCase{"up out of Doom without UNDER.DAT", {.underworld = true}, true, doom,
                   LadderOut::up, ""},
        LadderCase{"down without DATA.OVL", {.overlay = true}, true, deceit, LadderOut::down, ""},
        LadderCase{"up without the world", {}, false, deceit, LadderOut::up, ""}),
    CaseName());

struct CellCase {
    const char* label;
    WorldFilesLeftOut left_out;
    int dungeon;
    int level;  // from 1
    int byte;
    const char* words;
    const char* link;  // "" for none
};

void PrintTo(const CellCase& c, std::ostream* out)
{
    *out << c.label;
}

class LadderCells : public testing::TestWithParam<CellCase> {};

// The ladder's cell at (3, 5) keeps its words, after its place, and links
// out where the atlas shows the spot; a ladder both ways leads down.
TEST_P(LadderCells, LinkOutOfTheDungeon)
{
    const CellCase& c = GetParam();
    LinkFixture f(c.left_out, true);
    // The byte must be in the map before dungeon_page runs, since the page is written from the map
    // as it stands at that call.
    f.put(c.dungeon, c.level, 3, 5, c.byte);
    const std::string page = dungeon_page(f.contents, c.dungeon);
    // A cell's id is its level, x and y, as in "l8-3-5". The links between levels aim at the same
    // ids, so "#l7-3-5" is the cell straight above.
    const std::string cell = element_with_id(page, "l" + std::to_string(c.level) + "-3-5");
    EXPECT_EQ(attribute_value(cell, "title"), "(3, 5): " + std::string(c.words));
    EXPECT_EQ(attribute_value(cell, "href"), c.link) << cell;
}

// The words stay the same when a map file is missing; what changes is the link. Byte 0x30, a
// ladder both ways, links down to "#l2-3-5" on level 1 even though Britannia could be linked. On
// level 8 it links to the underworld, and falls back to "#l7-3-5" when UNDER.DAT is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderCells,
    testing::Values(
        CellCase{"up out of level 1", {}, deceit, 1, 0x10, "ladder up out of the dungeon",
                 "britannia.html#deceit"},
        CellCase{"down from level 8", {}, deceit, 8, 0x20, "ladder down to the underworld",
                 "underworld.html#deceit"},
        CellCase{"both ways on level 8", {}, deceit, 8, 0x30,
                 "ladder up to level 7 and down to the underworld", "underworld.html#deceit"},
        CellCase{"both ways on level 1", {}, deceit, 1, 0x30,
                 "ladder up out of the dungeon and down to level 2", "#l2-3-5"},
        CellCase{"up out of Doom", {}, doom, 1, 0x10, "ladder up out of the dungeon",
                 "underworld.html#doom"},
        CellCase{"down from Doom", {}, doom, 8, 0x20, "ladder down to the underworld", ""},
        CellCase{"hole in the ceiling of level 1", {}, deceit, 1, 0x08,
                 "passage, hole in the ceiling: leads nowhere the map shows", ""},
        CellCase{"pit on level 8", {}, deceit, 8, 0x60, "open pit: leads nowhere the map shows",
                 ""},
        CellCase{"up without BRIT.DAT", {.surface = true}, deceit, 1, 0x10,
                 "ladder up out of the dungeon", ""},
        CellCase{"both ways on level 8 without UNDER.DAT", {.underworld = true}, deceit, 8, 0x30,
                 "ladder up to level 7 and down to the underworld", "#l7-3-5"}),
    CaseName());

struct EntranceCase {
    const char* label;
    WorldFilesLeftOut left_out;
    int dungeon;
    const char* paragraph;  // "" for none
};

void PrintTo(const EntranceCase& c, std::ostream* out)
{
    *out << c.label;
}

class Entrances : public testing::TestWithParam<EntranceCase> {};

// Near its title, a dungeon's page says where its entrance is.
TEST_P(Entrances, GiveTheSextantsPositionNearTheTitle)
{
    const EntranceCase& c = GetParam();
    LinkFixture f(c.left_out, true);
    const std::string page = dungeon_page(f.contents, c.dungeon);
    // The title's end is asserted because the offset sum below would wrap round on npos and cut
    // the page at a wrong place.
    const std::size_t title = page.find("</h1>\n");
    ASSERT_NE(title, std::string::npos);
    // Six is the length of "</h1>\n", so start is the first character after the title's line. The
    // 5 added below takes in "</p>" and its newline, which the expected paragraphs end with.
    const std::size_t start = title + 6;
    const std::string next = page.substr(start, page.find("</p>", start) + 5 - start);
    // Without an entrance some other paragraph may follow the title, so this case asks just that
    // the next one is not of the entrance class.
    if (std::string(c.paragraph).empty())
        EXPECT_EQ(next.find("class=\"entrance\""), std::string::npos) << next;
    else
        EXPECT_EQ(next, c.paragraph);
}

// The letters are the coordinate's sixteens and ones, counted from A: x 195 is 12 * 16 + 3, so
// M'D, and y 90 is 5 * 16 + 10, so F'K. Leaving out BRIT.DAT costs the link but not the position,
// which comes from DATA.OVL; without that file the paragraph goes altogether.
INSTANTIATE_TEST_SUITE_P(
    Cases, Entrances,
    testing::Values(
        EntranceCase{"on the surface", {}, deceit,
                     "<p class=\"entrance\">Entrance: latitude F'K\", longitude M'D\" (x 195, "
                     "y 90), in <a href=\"britannia.html#deceit\">Britannia</a>. The ladder down "
                     "from level 8 comes out at the same spot in <a "
                     "href=\"underworld.html#deceit\">the underworld</a>.</p>\n"},
        EntranceCase{"Doom", {}, doom,
                     "<p class=\"entrance\">Entrance: latitude D'H\", longitude O'N\" (x 237, "
                     "y 55), in <a href=\"underworld.html#doom\">the underworld</a>.</p>\n"},
        EntranceCase{"without BRIT.DAT", {.surface = true}, deceit,
                     "<p class=\"entrance\">Entrance: latitude F'K\", longitude M'D\" (x 195, "
                     "y 90), in Britannia. The ladder down from level 8 comes out at the same "
                     "spot in <a href=\"underworld.html#deceit\">the underworld</a>.</p>\n"},
        EntranceCase{"without DATA.OVL", {.overlay = true}, deceit, ""}),
    CaseName());

}  // namespace
