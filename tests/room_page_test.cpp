// The room pages and the bestiary of the index, from rooms the room builder
// makes: what stands in a room in words, the names laid over the pictures
// where the pictures draw a figure, the trigger plates, and where each kind
// of monster and item stands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/room_builder.h"
#include "render/compose.h"
#include "render/room_style.h"
#include "tests/support/made_up_contents.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_kinds.h"
#include "vaultatlas/dungeon_pages/room_figures.h"

namespace {

constexpr int deceit = 0;
constexpr int wrong = 2;
constexpr int doom = 6;

// Indices into room_views.
constexpr int plain_view = 0;
constexpr int occupied_view = 1;
constexpr int west_view = 5;
constexpr int trick_view = 6;

struct RoomPageFixture {
    std::vector<std::uint8_t> map = std::vector<std::uint8_t>(map_file_bytes, 0);
    std::vector<std::uint8_t> rooms = make_room_file();
    AtlasContents contents{};

    RoomPageFixture() { make_up_contents(&contents, map.data(), rooms.data()); }

    std::uint8_t* record(int dungeon, int room) { return room_record(rooms, dungeon, room); }

    void show(int dungeon, int room, std::initializer_list<int> views)
    {
        const int index = room_record_index(dungeon, room);
        RoomPictures& pictures = contents.rooms[index];
        for (int view : views)
            pictures.list[pictures.count++] = {view, index};  // the room's plain entry
    }

    void name_tile(const char* line)
    {
        std::vector<char> text(line, line + std::strlen(line) + 1);
        ASSERT_EQ(apply_name_line(text.data(), &contents.names), nullptr) << line;
    }
};

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The markup of the figure that shows the picture, or "" when none does.
std::string figure_of(const std::string& page, const std::string& picture)
{
    const std::size_t image = page.find("src=\"pictures/" + picture + "\"");
    if (image == std::string::npos)
        return "";
    const std::size_t start = page.rfind("<figure>", image);
    return page.substr(start, page.find("</figure>", image) - start);
}

std::string figure_span(const char* place, const char* name)
{
    return std::string("<span style=\"") + place + "\" role=\"img\" tabindex=\"0\" title=\"" +
           name + "\" aria-label=\"" + name + "\"></span>";
}

// Deceit, room 4: an orc alone and one on a chest, a key, a random small
// monster, a chest and a skeleton on hidden cells, and the party's west
// places with one member on the orc's cell and one on a hidden cell.
void build_busy_room(std::uint8_t* record)
{
    set_unit(record, 0, 0xC0, {2, 3});   // orc
    set_unit(record, 1, 0x01, {7, 1});   // chest
    set_unit(record, 2, 0xC1, {7, 1});   // orc, another frame, on the chest
    set_unit(record, 3, 0x07, {0, 0});   // key
    set_unit(record, 4, 0xEC, {10, 10});  // a small monster drawn at random
    set_unit(record, 5, 0x01, {4, 5});   // chest on a hidden cell
    set_unit(record, 6, 0xC4, {6, 5});   // skeleton on a hidden cell
    set_unit(record, 7, 0xC2, {9, 9});   // orc
    set_unit(record, 8, 0x07, {9, 8});   // key
    set_terrain(record, 4, 5, 135);
    set_terrain(record, 6, 5, 255);
    set_party_start(record, EntryDirection::west,
                    {{{0, 4}, {0, 5}, {0, 6}, {1, 4}, {4, 5}, {2, 3}}});
}

TEST(RoomPage, SaysWhatStandsInTheRoomInWords)
{
    RoomPageFixture f;
    build_busy_room(f.record(deceit, 4));
    const std::string page = room_page(f.contents, deceit, 4);
    EXPECT_TRUE(holds(page, "<dt>Monsters</dt>\n<dd>3 orcs, a skeleton, a small monster drawn at "
                            "random</dd>"));
    EXPECT_TRUE(holds(page, "<dt>Items</dt>\n<dd>2 chests, 2 keys</dd>"));
    EXPECT_TRUE(holds(page, "<dt>Drawn at random</dt>\n<dd>When you enter the room, the game "
                            "picks what each small monster drawn at random is: a giant rat, a "
                            "bat, a giant spider, a slime, an insect swarm or a skeleton. The "
                            "pictures cannot know the pick and show a whirlpool in its "
                            "place.</dd>"));
    EXPECT_TRUE(holds(page, "<dt>Hidden cells</dt>\n<dd>2 hidden cells, at (4, 5) and (6, 5): "
                            "the pictures do not show what stands on them. On them: a chest at "
                            "(4, 5), a skeleton at (6, 5).</dd>"));
    EXPECT_TRUE(holds(page, "Places are given as (x, y): x counts the columns from 0 on the left "
                            "(west), y the rows from 0 at the top (north)."));
    EXPECT_FALSE(holds(page, "No monster and no item"));
}

TEST(RoomPage, EmptyRoomsSayTheyHoldNothing)
{
    RoomPageFixture f;
    const std::string empty = room_page(f.contents, deceit, 4);
    EXPECT_TRUE(holds(empty, "<p>No monster and no item stands in this room.</p>"));
    EXPECT_FALSE(holds(empty, "<dl"));
    EXPECT_FALSE(holds(empty, "Places are given"));
    EXPECT_FALSE(holds(empty, "<h2>Tricks</h2>"));

    // One hidden cell with nothing on it, in the singular.
    set_terrain(f.record(deceit, 5), 3, 2, 255);
    const std::string hidden = room_page(f.contents, deceit, 5);
    EXPECT_TRUE(holds(hidden, "<p>No monster and no item stands in this room.</p>"));
    EXPECT_TRUE(holds(hidden, "<dd>A hidden cell, at (3, 2): the pictures do not show what "
                              "stands on it. Nothing stands on it.</dd>"));
    set_unit(f.record(deceit, 5), 0, 0x07, {3, 2});
    EXPECT_TRUE(holds(room_page(f.contents, deceit, 5),
                      "what stands on it. On it: a key at (3, 2).</dd>"));
    EXPECT_FALSE(holds(hidden, "<dt>Monsters"));
}

TEST(RoomPage, FiguresCarryTheirNamesWhereThePicturesDrawThem)
{
    RoomPageFixture f;
    build_busy_room(f.record(deceit, 4));
    f.show(deceit, 4, {plain_view, occupied_view, west_view});
    const std::string page = room_page(f.contents, deceit, 4);

    EXPECT_EQ(count_of(figure_of(page, "u5.Deceit.R04.png"), "role=\"img\""), 0u);

    const std::string occupied = figure_of(page, "u5.Deceit.R04.Occupied.png");
    const char* const drawn[][2] = {
        {"left: 0%; top: 0%", "a key"},
        {"left: 63.6364%; top: 9.09091%", "an orc on a chest"},
        {"left: 18.1818%; top: 27.2727%", "an orc"},
        {"left: 81.8182%; top: 72.7273%", "a key"},
        {"left: 81.8182%; top: 81.8182%", "an orc"},
        {"left: 90.9091%; top: 90.9091%", "a small monster drawn at random"},
    };
    for (const auto& figure : drawn)
        EXPECT_EQ(count_of(occupied, figure_span(figure[0], figure[1])), 1u) << figure[1];
    EXPECT_EQ(count_of(occupied, "role=\"img\""), 6u);
    EXPECT_FALSE(holds(occupied, "top: 45.4545%")) << "a figure on a hidden cell is named";

    // The default order puts the fourth figure (332) first; a member stands
    // over the orc at (2, 3) and the one on the hidden cell is not drawn.
    const std::string west = figure_of(page, "u5.Deceit.R04.West.png");
    const char* const party[][2] = {
        {"left: 0%; top: 36.3636%", "the Avatar"},
        {"left: 0%; top: 45.4545%", "a wizard"},
        {"left: 0%; top: 54.5455%", "a minstrel"},
        {"left: 9.09091%; top: 36.3636%", "a fighter"},
        {"left: 18.1818%; top: 27.2727%", "a minstrel"},
        {"left: 63.6364%; top: 9.09091%", "an orc on a chest"},
    };
    for (const auto& figure : party)
        EXPECT_EQ(count_of(west, figure_span(figure[0], figure[1])), 1u) << figure[1];
    EXPECT_EQ(count_of(west, "role=\"img\""), 10u);
    EXPECT_FALSE(holds(west, "left: 36.3636%; top: 45.4545%"));
}

// The cells the page names are the cells the drawing covers with a figure:
// on a sheet whose tiles all look different and on plain terrain, a cell
// shows its terrain exactly where no figure is listed.
TEST(RoomPage, NamedCellsAreTheCellsTheDrawingCovers)
{
    constexpr int tile = 4;
    std::vector<std::uint8_t> record(room_record_size, 0);
    fill_terrain(record.data(), 1);
    build_busy_room(record.data());
    const std::vector<std::uint8_t> sheet = make_tile_sheet(tile, tile).pixels;
    RoomStyle style;
    make_default_room_style(&style);
    for (int view : {plain_view, occupied_view, west_view}) {
        SCOPED_TRACE(room_views[view].caption);
        RoomDrawOptions options = room_views[view].options;
        options.tile_width = tile;
        options.tile_height = tile;
        std::vector<std::uint8_t> canvas(room_cells * room_cells * tile * tile, 0);
        compose_room(record.data(), &room_catalogue[0], &options, &style,
                     {sheet.data(), nullptr, nullptr}, canvas.data());
        const DrawnFigures figures = drawn_figures(record.data(), &room_catalogue[0], options);
        bool listed[room_cells][room_cells] = {};
        for (int i = 0; i < figures.count; ++i)
            listed[figures.cells[i].place.y][figures.cells[i].place.x] = true;
        for (int y = 0; y < room_cells; ++y)
            for (int x = 0; x < room_cells; ++x) {
                const int shown = canvas[y * tile * room_cells * tile + x * tile];
                const int terrain_look = sheet_pixel_value(terrain(record.data(), x, y), 0, 0);
                EXPECT_EQ(shown != terrain_look, listed[y][x]) << "(" << x << ", " << y << ")";
            }
    }
}

struct TriggerCase {
    const char* name;
    int tile;
    CellPosition plate;
    CellPosition changed[2];
    const char* words;  // the sentence of the list, null for none
    int plates;         // marks on the plain picture
    int changed_marks;
};

const TriggerCase trigger_cases[] = {
    {"two cells", 4, {4, 5}, {{3, 3}, {3, 4}},
     "A hidden plate at (4, 5) turns (3, 3) and (3, 4) into a passage.", 1, 2},
    {"one cell twice", 4, {4, 5}, {{3, 3}, {3, 3}},
     "A hidden plate at (4, 5) turns (3, 3) into a passage.", 1, 1},
    {"one cell outside", 4, {0, 10}, {{10, 0}, {11, 0}},
     "A hidden plate at (0, 10) turns (10, 0) into a passage.", 1, 1},
    {"both cells outside", 4, {4, 5}, {{3, 11}, {255, 255}},
     "A hidden plate at (4, 5) changes no cell of the room.", 1, 0},
    {"plate outside", 4, {12, 5}, {{3, 3}, {3, 4}},
     "A plate at (12, 5), outside the room where nothing can step on it, would turn (3, 3) and "
     "(3, 4) into a passage.", 0, 2},
    {"unnamed terrain", 9, {1, 1}, {{2, 2}, {2, 3}},
     "A hidden plate at (1, 1) turns (2, 2) and (2, 3) into scenery.", 1, 2},
    {"a name that ends in a mark of its own", 6, {1, 1}, {{2, 2}, {2, 3}},
     "A hidden plate at (1, 1) turns (2, 2) and (2, 3) into a pit...?", 1, 2},
    {"absent tile", 0, {4, 5}, {{3, 3}, {3, 4}}, nullptr, 0, 0},
};

TEST(RoomPage, TriggerPlatesAreMarkedAndDescribed)
{
    for (const TriggerCase& test : trigger_cases) {
        SCOPED_TRACE(test.name);
        RoomPageFixture f;
        f.name_tile("4 a passage");
        f.name_tile("6 a pit...?");
        set_trigger(f.record(deceit, 4), 2, test.tile, test.plate, test.changed[0],
                    test.changed[1]);
        f.show(deceit, 4, {plain_view, occupied_view, trick_view});
        const std::string page = room_page(f.contents, deceit, 4);
        const std::string plain = figure_of(page, "u5.Deceit.R04.png");
        EXPECT_EQ(count_of(plain, "class=\"plate\""), static_cast<std::size_t>(test.plates));
        EXPECT_EQ(count_of(plain, "class=\"changed\""),
                  static_cast<std::size_t>(test.changed_marks));
        EXPECT_EQ(count_of(page, "class=\"plate\""), static_cast<std::size_t>(test.plates))
            << "plates are marked on the plain picture only";
        // One trick picture of all the plates lists them under it.
        const std::string trick = figure_of(page, "u5.Deceit.R04.Trick.png");
        ASSERT_FALSE(trick.empty());
        EXPECT_GT(page.find("u5.Deceit.R04.Trick.png"), page.find("u5.Deceit.R04.Occupied.png"));
        if (test.words == nullptr) {
            EXPECT_FALSE(holds(page, "<ul class=\"tricks\">"));
            EXPECT_FALSE(holds(page, "Places are given"));
            EXPECT_TRUE(holds(trick, "<p>No plate fires in this picture.</p>"));
            continue;
        }
        EXPECT_EQ(count_of(page, std::string("<li>") + test.words + "</li>"), 1u);
        EXPECT_TRUE(holds(trick, "</code><ul class=\"tricks\">\n<li>" + std::string(test.words) +
                                     "</li>\n</ul>\n</figcaption>"))
            << trick;
        if (test.plates > 0) {
            EXPECT_TRUE(holds(plain, std::string("title=\"") + test.words + "\""));
        }
        // The outlines are explained before the plain picture, the trick
        // picture's marks before it.
        const std::size_t outlines = page.find("each hidden plate is outlined dashed in yellow");
        EXPECT_LT(outlines, page.find("u5.Deceit.R04.png"));
        const std::size_t marks = page.find("The picture below frames each plate in yellow");
        EXPECT_LT(page.find("<h2>Tricks</h2>"), marks);
        EXPECT_LT(marks, page.find("u5.Deceit.R04.Trick.png"));
    }
}

// The catalogue's stage entries of a room, from the first stage on.
std::vector<int> stage_entries(int dungeon, int room)
{
    std::vector<int> entries;
    for (int e = 0; e < room_catalogue_size; ++e)
        if (room_catalogue[e].dungeon == dungeon && room_catalogue[e].room == room &&
            is_trick_stage(&room_catalogue[e]))
            entries.push_back(e);
    return entries;
}

std::string plate_sentence(int x)
{
    return "<li>A hidden plate at (" + std::to_string(x) + ", 1) turns (" + std::to_string(x) +
           ", 2) into a passage.</li>";
}

// A room shown by stages lists under each stage's picture the plates that
// fire at that stage, and only those: Wrong's room 8 fires its triggers 1
// and 6 first, then 2, 3 and 4, then 5; triggers 7 and 8 at no stage, so
// their plates are listed apart, before the pictures.
TEST(RoomPage, TrickStagesListTheirOwnPlates)
{
    RoomPageFixture f;
    f.name_tile("4 a passage");
    constexpr int wrong_rooms = 2;  // Wrong's index in the room file
    for (int k = 0; k < 8; ++k)
        if (k != 6)
            set_trigger(f.record(wrong_rooms, 8), k, 4, {k, 1}, {k, 2}, {k, 2});
    const std::vector<int> stages = stage_entries(wrong_rooms, 8);
    ASSERT_EQ(stages.size(), 3u);
    const int record = room_record_index(wrong_rooms, 8);
    RoomPictures& pictures = f.contents.rooms[record];
    pictures.list[pictures.count++] = {plain_view, record};
    for (int entry : stages)
        pictures.list[pictures.count++] = {trick_view, entry};
    const std::string page = room_page(f.contents, wrong_rooms, 8);

    const std::vector<std::vector<int>> fired = {{0, 5}, {1, 2, 3}, {4}};
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::string figure =
            figure_of(page, "u5.Wrong.R08.Trick-" + std::to_string(stage) + ".png");
        ASSERT_FALSE(figure.empty());
        EXPECT_TRUE(holds(figure, "<figcaption>Stage " + std::to_string(stage) +
                                      ": its plates framed in yellow"));
        EXPECT_EQ(count_of(figure, "<li>"), fired[stage - 1].size());
        for (int k : fired[stage - 1])
            EXPECT_TRUE(holds(figure, plate_sentence(k))) << k;
    }
    // The eighth trigger fires at no stage; the seventh is absent.
    const std::size_t apart = page.find("<p>Plates that no stage below frames:</p>\n"
                                        "<ul class=\"tricks\">\n" +
                                        plate_sentence(7) + "\n</ul>");
    ASSERT_NE(apart, std::string::npos);
    EXPECT_EQ(count_of(page, plate_sentence(7)), 1u);
    EXPECT_FALSE(holds(page, plate_sentence(6)));
    const std::size_t explained = page.find("Here the plates work in stages, one picture each");
    EXPECT_LT(page.find("<h2>Tricks</h2>"), explained);
    EXPECT_LT(explained, apart);
    EXPECT_LT(apart, page.find("u5.Wrong.R08.Trick-1.png"));
}

TEST(RoomPage, ChangedCellsNameTheirPlate)
{
    RoomPageFixture f;
    f.name_tile("4 a passage");
    set_trigger(f.record(deceit, 4), 0, 4, {4, 5}, {3, 3}, {3, 4});
    set_trigger(f.record(deceit, 4), 1, 4, {20, 5}, {6, 6}, {6, 6});
    f.show(deceit, 4, {plain_view});
    const std::string plain = figure_of(room_page(f.contents, deceit, 4), "u5.Deceit.R04.png");
    const std::string mark = "role=\"img\" tabindex=\"0\" title=";
    EXPECT_TRUE(holds(plain, "<span class=\"changed\" style=\"left: 27.2727%; top: 27.2727%\" " +
                                 mark + "\"Turned into a passage by the hidden plate at (4, 5)\""));
    EXPECT_TRUE(holds(plain, "<span class=\"changed\" style=\"left: 54.5455%; top: 54.5455%\" " +
                                 mark +
                                 "\"Would be turned into a passage by the plate at (20, 5), "
                                 "which nothing can step on\""));
}

TEST(IndexPage, BestiaryListsEveryKindWithItsRooms)
{
    RoomPageFixture f;
    std::uint8_t* deceit_4 = f.record(deceit, 4);
    set_unit(deceit_4, 0, 0xC0, {1, 1});   // orc
    set_unit(deceit_4, 1, 0xC1, {2, 1});   // orc
    set_unit(deceit_4, 2, 0xC3, {3, 1});   // orc
    set_unit(deceit_4, 3, 0x07, {4, 1});   // key
    std::uint8_t* wrong_2 = f.record(wrong, 2);
    set_unit(wrong_2, 0, 0xC0, {1, 1});    // orc
    set_unit(wrong_2, 1, 0xDC, {2, 2});    // dragon
    set_unit(wrong_2, 2, 0xED, {3, 3});    // a small monster drawn at random
    set_unit(f.record(doom, 16), 0, 0x07, {5, 5});  // key
    set_unit(f.record(doom, 16), 1, 0x10, {5, 6});  // tile 272
    set_unit(f.record(doom, 16), 2, 0x11, {5, 7});  // tile 273
    f.name_tile("272 a rune 10");
    f.name_tile("273 a rune 9");
    const std::string page = index_page(f.contents);

    EXPECT_TRUE(holds(page, "<dt>Orc</dt>\n<dd>Deceit: <a href=\"deceit-r04.html\" "
                            "aria-label=\"Deceit, room 4\">room 4</a> (3); Wrong: <a "
                            "href=\"wrong-r02.html\" aria-label=\"Wrong, room 2\">room 2</a> "
                            "(1)</dd>"));
    EXPECT_TRUE(holds(page, "<dt>Key</dt>\n<dd>Deceit: <a href=\"deceit-r04.html\" "
                            "aria-label=\"Deceit, room 4\">room 4</a> (1); Doom: <a "
                            "href=\"doom-r16.html\" aria-label=\"Doom, room 16\">room 16</a> "
                            "(1)</dd>"));
    EXPECT_TRUE(holds(page, "<dt>Small monster drawn at random</dt>\n<dd>Wrong: <a "
                            "href=\"wrong-r02.html\""));
    EXPECT_EQ(count_of(page, "<dt>"), 6u);

    // Monsters, then items, each sorted by name without its article and with
    // numbers by value.
    const std::size_t monsters = page.find("<h3>Monsters</h3>");
    const std::size_t items = page.find("<h3>Items</h3>");
    ASSERT_NE(monsters, std::string::npos);
    ASSERT_NE(items, std::string::npos);
    EXPECT_LT(page.find("class=\"dungeons\""), page.find("<h2 id=\"bestiary\">"));
    EXPECT_LT(monsters, page.find("<dt>Dragon</dt>"));
    EXPECT_LT(page.find("<dt>Dragon</dt>"), page.find("<dt>Orc</dt>"));
    EXPECT_LT(page.find("<dt>Orc</dt>"), page.find("<dt>Small monster"));
    EXPECT_LT(page.find("<dt>Small monster"), items);
    EXPECT_LT(items, page.find("<dt>Key</dt>"));
    EXPECT_LT(page.find("<dt>Key</dt>"), page.find("<dt>Rune 9</dt>"));
    EXPECT_LT(page.find("<dt>Rune 9</dt>"), page.find("<dt>Rune 10</dt>"));
}

std::string bestiary_term(const char* position, const char* name)
{
    return std::string("<dt><span class=\"t\" style=\"background-position: ") + position +
           "; aspect-ratio: 176 / 176; background-image: "
           "url(&quot;pictures/room-sheet.png&quot;)\" aria-hidden=\"true\"></span>" +
           name + "</dt>";
}

// Each kind shows the tile the rooms draw it with, cut from the room
// sheet's picture of 16 x 32 tiles: a monster by its kind's first tile, or
// the one that always stands for it, the small monster drawn at random by
// the tile the room file stores, an item by its own.
TEST(IndexPage, BestiaryShowsEachKindsTileBesideItsName)
{
    RoomPageFixture f;
    f.contents.room_sheet = "room-sheet.png";
    set_unit(f.record(deceit, 4), 0, 0xC1, {1, 1});  // orc, its second tile
    set_unit(f.record(deceit, 4), 1, 0xE0, {2, 1});  // tile 480, always drawn as 482
    set_unit(f.record(wrong, 2), 0, 0xED, {3, 3});   // a small monster drawn at random
    set_unit(f.record(doom, 16), 0, 0x07, {5, 5});   // key, tile 263
    f.name_tile("480-483 a sea beast");
    const std::string page = index_page(f.contents);
    EXPECT_TRUE(holds(page, bestiary_term("0% 90.3226%", "Orc"))) << page;  // 448
    EXPECT_TRUE(holds(page, bestiary_term("13.3333% 96.7742%", "Sea beast")));  // 482
    EXPECT_TRUE(holds(page, bestiary_term("80% 96.7742%", "Small monster drawn at random")));
    EXPECT_TRUE(holds(page, bestiary_term("46.6667% 51.6129%", "Key")));  // 263
    EXPECT_EQ(count_of(page, "<dt><span class=\"t\""), 4u);
    EXPECT_NE(style_sheet_text().find(".bestiary .t { width: 2rem; flex: none; "
                                      "background-size: 1600% 3200%;"),
              std::string::npos);
}

// Tiles that share a name are one kind, counted together room by room.
TEST(IndexPage, BestiaryJoinsTilesOfOneName)
{
    RoomPageFixture f;
    set_unit(f.record(deceit, 1), 0, 0x44, {1, 1});  // minstrel, tile 324
    set_unit(f.record(deceit, 1), 1, 0x5C, {2, 1});  // minstrel, tile 348
    set_unit(f.record(deceit, 2), 0, 0x5C, {2, 1});
    const std::string page = index_page(f.contents);
    EXPECT_EQ(count_of(page, "<dt>Minstrel</dt>"), 1u);
    EXPECT_TRUE(holds(page, "aria-label=\"Deceit, room 1\">room 1</a> (2), <a"));
}

TEST(IndexPage, AnEmptyRoomFileHasAnEmptyBestiary)
{
    RoomPageFixture f;
    const std::string page = index_page(f.contents);
    EXPECT_TRUE(holds(page, "<p>The combat rooms hold no monster and no item.</p>"));
    EXPECT_FALSE(holds(page, "<dt>"));
    EXPECT_EQ(count_of(page, ".L1.png\""), 8u);
}

}  // namespace
