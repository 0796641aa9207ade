// The table of page kinds the atlas is written from: every page of every
// kind has a file of its own, each page number writes the page its file is
// named for, and the style sheet holds every kind's rules. (The world's
// pages, written only where their maps were read: world_page_test.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "fixtures/room_builder.h"
#include "support/case_name.h"
#include "support/made_up_contents.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_kinds.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/town_pages/goods_page.h"

namespace {

// Contents to write pages from, without any game files. The contents are filled through raw
// pointers into the two vectors, so all three are kept in one object and live equally long.
struct KindsFixture {
    std::vector<std::uint8_t> map = std::vector<std::uint8_t>(map_file_bytes, 0);
    std::vector<std::uint8_t> rooms = make_room_file();
    AtlasContents contents{};

    // Members are initialised before this body runs, so both vectors already have their full size
    // when their data pointers are taken.
    KindsFixture() { make_up_contents(&contents, map.data(), rooms.data()); }
};

// Compares addresses, not text: a caller has to pass the very constant the table holds, such as
// room_page_style, and an equal copy of the rules would find nothing. The result points into
// page_kinds, or is null when no kind has that style.
const PageKind* kind_with_style(const char* style)
{
    for (const PageKind& kind : page_kinds)
        if (kind.style == style)
            return &kind;
    return nullptr;
}

TEST(PageKinds, EveryPageHasAFileOfItsOwn)
{
    // The set drops repeated names while the counter does not, so the two agree only if no two
    // pages, even of different kinds, share a file.
    std::set<std::string> names;
    int pages = 0;
    for (const PageKind& kind : page_kinds)
        for (int page = 0; page < kind.page_count; ++page) {
            const std::string name = kind.file_name(page);
            EXPECT_EQ(name.find('/'), std::string::npos) << name;
            // Holds when the last ".html" ends the name: "goods.html" gives 10 - 5 = 5, while
            // "a.html.bak" would give 10 - 1 = 9.
            EXPECT_EQ(name.size() - name.rfind(".html"), 5u) << name;
            names.insert(name);
            ++pages;
        }
    // and Britannia and the underworld, the places, the people, the keywords and the goods
    EXPECT_EQ(pages, 1 + map_dungeons + room_records + 2 + small_map_place_count + 1 + 1 + 1);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(pages));
}

struct NumberedPage {
    const char* label;
    const char* style;  // the kind's
    // Counted from 0 within the kind, not over the whole atlas.
    int page;
    const char* file;
    const char* heading;
};

void PrintTo(const NumberedPage& c, std::ostream* out)
{
    *out << c.label;
}

// Rooms are numbered straight through in groups of 16, and Despise, having none, takes up no
// numbers: room page 16 is already Destard's first. Page 54 is 3 * 16 + 6, the seventh room of the
// fourth group, and 111 is 6 * 16 + 15, the last room of the seventh. File names drop the
// apostrophe that the headings keep.
const NumberedPage numbered_pages[] = {
    {"index", index_page_style, 0, "index.html", "<h1>Dungeon atlas</h1>"},
    {"first dungeon", dungeon_page_style, 0, "deceit.html", "<h1>Deceit</h1>"},
    {"dungeon without rooms", dungeon_page_style, 1, "despise.html", "<h1>Despise</h1>"},
    {"last dungeon", dungeon_page_style, 7, "doom.html", "<h1>Doom</h1>"},
    {"first room", room_page_style, 0, "deceit-r01.html", "<h1>Deceit, room 1</h1>"},
    {"last room of a dungeon", room_page_style, 15, "deceit-r16.html",
     "<h1>Deceit, room 16</h1>"},
    {"first room after Despise", room_page_style, 16, "destard-r01.html",
     "<h1>Destard, room 1</h1>"},
    {"a room in the middle", room_page_style, 54, "covetous-r07.html",
     "<h1>Covetous, room 7</h1>"},
    {"last room", room_page_style, 111, "doom-r16.html", "<h1>Doom, room 16</h1>"},
    {"first town", town_page_style, 0, "moonglow.html", "<h1>Moonglow</h1>"},
    {"a hut", town_page_style, 12, "iolos-hut.html", "<h1>Iolo's Hut</h1>"},
    {"a great castle", town_page_style, 16, "lord-britishs-castle.html",
     "<h1>Lord British's Castle</h1>"},
    {"last keep", town_page_style, 31, "serpents-hold.html", "<h1>Serpent's Hold</h1>"},
    {"people", people_page_style, 0, "people.html", "<h1>People</h1>"},
    {"goods", goods_page_style, 0, "goods.html", "<h1>Goods and prices</h1>"},
};

class PageNumbers : public testing::TestWithParam<NumberedPage> {};

TEST_P(PageNumbers, NameAndWriteTheSamePage)
{
    const NumberedPage& c = GetParam();
    const PageKind* kind = kind_with_style(c.style);
    // An ASSERT, since the lines below follow the pointer.
    ASSERT_NE(kind, nullptr);
    // Stops the test before a number past the kind's last page reaches file_name or write.
    ASSERT_LT(c.page, kind->page_count);
    EXPECT_EQ(kind->file_name(c.page), c.file);
    KindsFixture f;
    const std::string page = kind->write(f.contents, c.page);
    // A failure shows the first 400 characters, not the whole page.
    EXPECT_NE(page.find(c.heading), std::string::npos) << page.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageNumbers, testing::ValuesIn(numbered_pages), CaseName());

TEST(PageKinds, StyleSheetHoldsTheSharedRulesThenEveryKindsOnce)
{
    const std::string style = style_sheet_text();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(style.rfind(shared_page_style, 0), 0u);
    std::size_t length = std::strlen(shared_page_style);
    for (const PageKind& kind : page_kinds) {
        const std::size_t at = style.find(kind.style);
        // Has to stop the test: with npos, at + 1 would wrap to 0 in the next search.
        ASSERT_NE(at, std::string::npos);
        // Searching on from one past the first match finds any repeat, so no kind's rules may be
        // empty or stand inside another's.
        EXPECT_EQ(style.find(kind.style, at + 1), std::string::npos);
        length += std::strlen(kind.style);
    }
    // With each piece found, equal lengths leave no room for anything else: pieces of 100, 30 and
    // 20 characters must give 150, and even a newline between them would fail.
    EXPECT_EQ(style.size(), length);
}

}  // namespace
