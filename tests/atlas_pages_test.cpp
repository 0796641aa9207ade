// The pages of the atlas built from a small made-up map: where the entrance
// links sit on a level map, which room they lead to, and the links back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/room_builder.h"
#include "tests/support/made_up_contents.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_kinds.h"

namespace {

constexpr int dungeon_bytes = 512;
constexpr int level_bytes = 64;
constexpr int deceit = 0;
constexpr int despise = 1;
constexpr int destard = 2;

struct PageFixture {
    std::vector<std::uint8_t> map = std::vector<std::uint8_t>(8 * dungeon_bytes, 0);
    std::vector<std::uint8_t> rooms = make_room_file();
    AtlasContents contents{};

    PageFixture()
    {
        // Deceit level 1: room 4 at (2, 5), room 16 at (7, 0); level 3: room 4 at (0, 7).
        map[0 * dungeon_bytes + 0 * level_bytes + 5 * 8 + 2] = 0xF3;
        map[0 * dungeon_bytes + 0 * level_bytes + 0 * 8 + 7] = 0xFF;
        map[0 * dungeon_bytes + 2 * level_bytes + 7 * 8 + 0] = 0xF3;
        // Despise level 1 has an entrance byte too, and Destard level 8 room 1.
        map[1 * dungeon_bytes + 3] = 0xF0;
        map[2 * dungeon_bytes + 7 * level_bytes + 9] = 0xF0;
        // Bytes just below the entrances are no links.
        map[0 * dungeon_bytes + 1 * level_bytes + 4] = 0xEF;
        make_up_contents(&contents, map.data(), rooms.data());
    }
};

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(AtlasPages, EntranceCellsLinkToTheirRoomsInPercent)
{
    PageFixture f;
    const std::string page = dungeon_page(f.contents, deceit);
    EXPECT_EQ(count_of(page, "href=\"deceit-r04.html\" style=\"left: 25%; top: 62.5%\""), 1u);
    EXPECT_EQ(count_of(page, "href=\"deceit-r16.html\" style=\"left: 87.5%; top: 0%\""), 1u);
    EXPECT_EQ(count_of(page, "href=\"deceit-r04.html\" style=\"left: 0%; top: 87.5%\""), 1u);
    EXPECT_EQ(count_of(page, "href=\"deceit-r04.html\" style="), 2u);
    EXPECT_EQ(count_of(page, ".html\" style=\"left"), 3u);
    EXPECT_EQ(count_of(page, "aria-label=\"(2, 5): room 4: no monsters\""), 1u);
    EXPECT_EQ(count_of(page, "aria-label=\"(0, 7): room 4: no monsters\""), 1u);
    EXPECT_EQ(count_of(page, "<img src=\"pictures/u5.Deceit.L"), 8u);
    EXPECT_EQ(count_of(page, "width=\"128\" height=\"64\""), 8u);
    EXPECT_NE(page.find("id=\"level-3\""), std::string::npos);
}

// The room file's dungeons skip Despise: Destard's entrances lead into the
// room file's second dungeon, and Despise's lead nowhere.
TEST(AtlasPages, DespiseLinksNowhereAndLaterDungeonsShift)
{
    PageFixture f;
    EXPECT_EQ(count_of(dungeon_page(f.contents, despise), "<a href=\"despise-r"), 0u);
    EXPECT_EQ(count_of(dungeon_page(f.contents, despise), ".html\" style=\"left"), 0u);
    const std::string destard_page = dungeon_page(f.contents, destard);
    EXPECT_EQ(count_of(destard_page, "href=\"destard-r01.html\" style=\"left: 12.5%; top: 12.5%\""),
              1u);
    const std::string room = room_page(f.contents, 1, 1);
    EXPECT_NE(room.find("<h1>Destard, room 1</h1>"), std::string::npos);
    EXPECT_NE(room.find("href=\"destard.html#level-8\""), std::string::npos);
}

TEST(AtlasPages, RoomPageLinksBackToEveryLevelWithItsEntrance)
{
    PageFixture f;
    const std::string page = room_page(f.contents, deceit, 4);
    EXPECT_NE(page.find("href=\"deceit.html#level-1\""), std::string::npos);
    EXPECT_NE(page.find("href=\"deceit.html#level-3\""), std::string::npos);
    EXPECT_EQ(count_of(page, "href=\"deceit.html#level-"), 2u);
    EXPECT_NE(page.find("href=\"deceit.html\""), std::string::npos);
    EXPECT_NE(page.find("href=\"index.html\""), std::string::npos);
    EXPECT_NE(page.find("You enter this room from <a href=\"deceit.html#level-1\">level 1</a> or "
                        "<a href=\"deceit.html#level-3\">level 3</a> of Deceit."),
              std::string::npos);
    EXPECT_NE(room_page(f.contents, deceit, 5)
                  .find("No cell of Deceit's level maps leads into this room."),
              std::string::npos);
}

TEST(AtlasPages, RoomPageCaptionsNameTheOptions)
{
    PageFixture f;
    RoomPictures& pictures = f.contents.rooms[0 * 16 + 16 - 1];
    pictures.list[0] = {0, 15};    // the plain room 16 of Deceit
    pictures.list[1] = {5, 15};    // entered from the west
    pictures.list[2] = {6, 120};   // trick stage 2 of the room
    pictures.count = 3;

    const std::string page = room_page(f.contents, deceit, 16);
    EXPECT_NE(page.find("src=\"pictures/u5.Deceit.R16.png\""), std::string::npos);
    EXPECT_NE(page.find("src=\"pictures/u5.Deceit.R16.West.png\""), std::string::npos);
    EXPECT_NE(page.find("src=\"pictures/u5.Deceit.R16.Trick-02.png\""), std::string::npos);
    // Each word of a command in an element of its own that the style sheet
    // keeps whole, and the words apart by single spaces.
    EXPECT_NE(
        page.find("The room alone \u2014 <code class=\"command\"><span>vaultcell</span></code>"),
        std::string::npos);
    EXPECT_NE(page.find("The party entering from the west \u2014 <code class=\"command\">"
                        "<span>vaultcell</span> <span>--item</span> <span>--enemy</span> "
                        "<span>--west</span></code>"),
              std::string::npos);
    EXPECT_NE(page.find("Stage 2: its plates framed in yellow, the cells they change meshed in "
                        "pink \u2014 <code class=\"command\"><span>vaultcell</span> "
                        "<span>--trick</span> <span>--switch-tile-border</span> "
                        "<span>--change-tile-mesh</span></code>"),
              std::string::npos);
    EXPECT_NE(style_sheet_text().find(".command span { white-space: nowrap; }"),
              std::string::npos);
    EXPECT_EQ(count_of(page, "<figure>"), 3u);
    EXPECT_EQ(count_of(page, "width=\"176\" height=\"176\""), 3u);
}

// Each dungeon's small picture says which level it shows.
TEST(AtlasPages, IndexShowsEveryDungeonWithItsFirstLevel)
{
    PageFixture f;
    const std::string page = index_page(f.contents);
    const char* const pages[] = {"deceit",   "despise", "destard",  "wrong",
                                 "covetous", "shame",   "hythloth", "doom"};
    for (const char* name : pages)
        EXPECT_NE(page.find(std::string("href=\"") + name + ".html\""), std::string::npos) << name;
    EXPECT_EQ(count_of(page, ".L1.png\""), 8u);
    EXPECT_EQ(count_of(page, ".L2.png\""), 0u);
    EXPECT_NE(page.find("alt=\"Wrong, level 1\" width=\"128\" height=\"64\">Wrong"
                        "<span class=\"shown\">map of level 1</span></a>"),
              std::string::npos);
    EXPECT_EQ(count_of(page, "<span class=\"shown\">map of level 1</span></a>"), 8u);
}

}  // namespace
