/*
 * Checks compose_room pixel by pixel: a case names a room record, draw options, a room entry and
 * the picture expected in one cell, while the other 120 cells must show their base terrain. The
 * composing tests all end in check_case, which builds the record, the options and the tile sheets,
 * draws the room and compares the whole canvas. The cases share the global test_style, so it is
 * refilled before a case's setup runs, and the dimmed sheet is made after the setup. The last
 * tests check sheet_tile_pixel and the fixture builders through addresses, record offsets, sheet
 * pixels and BMP bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dungeon/room_record.h"
#include "fixtures/room_builder.h"
#include "render/compose.h"
#include "render/room_style.h"

namespace {

// Marks and half-tones get values that no tile pixel has: tile pixels are
// 1..113, half-toned tile pixels 129..241, marks 242..247. A half-toned 0 or
// mark would show as 250 or 251.
constexpr std::uint8_t test_marks[6] = {242, 243, 244, 245, 246, 247};
// A zero pixel must not be dimmed through the table: it would come out as 250 and fail against the
// 0 that patterns such as columns('0', 't') expect.
constexpr int dimmed_zero = 250;
// Fills the entries from 114 up. A tile pixel dimmed twice ends here too: 40 becomes 168, and 168
// becomes 251, which differs from the 168 a lower case letter expects.
constexpr int dimmed_mark = 251;

// The style every case draws with; a case may change it in its setup.
RoomStyle test_style;

// Refills the marks and the whole half-tone table, so that entries changed by one case's setup do
// not reach the next case.
void set_test_tables()
{
    std::memcpy(test_style.marks, test_marks, sizeof test_marks);
    test_style.half_tone[0] = dimmed_zero;
    // The loop starts at 1 to keep the entry set above. The largest tile pixel, 113, maps to 241,
    // and 114 already maps to 251.
    for (int v = 1; v < 256; ++v)
        test_style.half_tone[v] = static_cast<std::uint8_t>(v <= sheet_pixel_modulus ? v + 128 : dimmed_mark);
}

// Tiles with pixels of value 0: a blank floor, and a floor, an item and an
// enemy that are 0 in every even column.
constexpr int blank_terrain = 14;
// The three holey ids leave the remainders 31, 45 and 44 modulo 113, so their odd columns still
// look different from each other.
constexpr int holey_terrain = 31;
// The record stores an object as its tile minus 256, so this item goes in as byte 15 and the enemy
// below as byte 127.
constexpr int holey_item = 271;
constexpr int holey_enemy = 383;

// Feeds both the room sheet and expected_pixel, so tiles and expected values cannot drift apart.
// The zero pixels are needed because bg marks and dimming treat index 0 differently from the other
// values; a holey tile puts both kinds side by side in one cell.
std::uint8_t fixture_pixel(int tile, int column, int row)
{
    if (tile == blank_terrain)
        return 0;
    if ((tile == holey_terrain || tile == holey_item || tile == holey_enemy) && column % 2 == 0)
        return 0;
    return sheet_pixel_value(tile, column, row);
}

// Items show their left half, enemies their top half.
int fixture_mask(int tile, int column, int row, int tile_width, int tile_height)
{
    // The larger limit has to be tested first, since an enemy such as 376 would also pass the item
    // test below. A mask value of 0 keeps the object's pixel and 1 lets the layer below show: in a
    // 6 x 6 cell an enemy keeps rows 0 to 2 and an item columns 0 to 2.
    if (tile >= 320)
        return row >= tile_height / 2 ? 1 : 0;
    if (tile >= 256)
        return column >= tile_width / 2 ? 1 : 0;
    return 1;
}

constexpr int party_unused = 15;  // outside the room

// A step right adds 1 and a step down adds 11, modulo 60, so adjacent cells differ and terrain
// drawn one cell off is noticed. Ids lie between 40 and 99 and repeat further away, for example at
// (0, 0) and (5, 5).
int base_terrain(int x, int y) { return 40 + (x + 11 * y) % 60; }

// Expects a zeroed record. Object and trigger slots are not written here, and they count as empty
// only because their tile byte is 0.
void make_base_record(std::uint8_t* record)
{
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            set_terrain(record, x, y, base_terrain(x, y));
    // Zero is a real position: left alone, all six party slots of each direction would start on
    // cell (0, 0) and show up there once a case sets an entry direction.
    const CellPosition away = {party_unused, party_unused};
    for (EntryDirection direction : entrance_directions)
        set_party_start(record, direction, {away, away, away, away, away, away});
}

RoomDrawOptions base_settings()
{
    // Options not set below stay zero. Cases that change nothing rely on this: they expect no
    // items, no enemies, no party and no trick mode.
    RoomDrawOptions settings = {};
    settings.tile_width = 6;
    settings.tile_height = 6;
    settings.change_pose = true;
    // The figure in each party slot. Cases count on these defaults: slot 2 holds figure 2 and is
    // drawn as tile 324, slot 3 holds figure 3 and is drawn as 328.
    const int order[room_party_slots] = {0, 1, 2, 3, 1, 2};
    for (int m = 0; m < room_party_slots; ++m)
        settings.party_order[m] = order[m];
    return settings;
}

// An entry that is not a single stage: the string pointer is null and no trigger has fired. A mask
// of -1 marks an entry shown by its stages, and the cases expect it to be drawn like any other
// plain entry.
RoomEntry plain(int dungeon = 0, int room = 1, int mask = 0)
{
    return RoomEntry{dungeon, room, nullptr, {0, 0, 0, 0, 0, 0, 0}, mask, 15};
}

// An entry for one stage of a trick. Bit n of the mask makes trigger slot n active, while fired
// lists trigger numbers counted from 1, so stage(0x04, {1}) has slot 2 active and slot 0 fired.
// Pass at most seven numbers, as many as the initializer has places; the rest stay 0.
RoomEntry stage(int mask, std::initializer_list<int> fired)
{
    RoomEntry entry = {0, 1, "-1", {0, 0, 0, 0, 0, 0, 0}, mask, 15};
    int i = 0;
    for (int number : fired)
        entry.fired_triggers[i++] = number;
    return entry;
}

// x and y differ on purpose: swapped coordinates would hit (4, 3), whose terrain is 77 and not 87.
constexpr CellPosition C = {3, 4};  // the cell every case looks at
// Outside the 11 x 11 room, so a trigger or party slot placed here touches no cell, and the other
// cells keep their plain terrain.
constexpr CellPosition away = {20, 20};
// Written out by hand, so it has to follow when C or base_terrain changes.
constexpr int c_terrain = 87;       // base_terrain(3, 4)

using RoomTweak = std::function<void(std::uint8_t* record)>;
using SettingsTweak = std::function<void(RoomDrawOptions* settings)>;

// Cases without a tweak need a function that does nothing, because check_case calls both tweaks
// unconditionally and calling an empty std::function throws.
void no_room_change(std::uint8_t*) {}
void no_settings_change(RoomDrawOptions*) {}

// One drawn cell with its expected picture. The room tweak edits the base record; setup edits the
// base options and may edit test_style as well. The pattern needs exactly tile_width * tile_height
// letters, which is 36 unless setup changes the tile size.
struct CellCase {
    // Not owned: the characters must outlive the run of the case. EnemyPoses passes the c_str() of
    // a local string that lives until check_case returns.
    const char* name;
    RoomTweak room;
    SettingsTweak setup;
    RoomEntry entry;
    // When false, no mask sheet is passed and an object covers its whole cell, its zero pixels
    // included.
    bool mask;
    // This is the tile expected on the canvas, not the stored one: a change tile on terrain 87 can
    // be expected to show 60.
    int terrain;  // the tiles the letters of the pattern refer to
    // -1 means that the pattern uses no letter for this layer. The record may still hold an item
    // or an enemy there, which must then stay invisible.
    int item;
    int enemy;
    // One letter per pixel of the cell, row by row: T, I, E a pixel of the
    // terrain, item or enemy tile (lower case: half-toned); S, M, G the
    // switch border, mesh and bg marks; C, N, H the change marks; 0 zero.
    std::string pattern;
};

// The default count fits the 6 x 6 cells of base_settings; the 4 x 4 cases pass 16.
std::string fill(char letter, int count = 36) { return std::string(count, letter); }

// A 6 x 6 cell: a two-pixel frame of one letter around 2 x 2 of another.
std::string framed(char frame, char inside)
{
    // Border marks are two pixels wide on each side, which leaves only rows and columns 2 and 3 of
    // a 6 x 6 cell.
    std::string cell = fill(frame);
    for (int r = 2; r < 4; ++r)
        for (int c = 2; c < 4; ++c)
            cell[6 * r + c] = inside;
    return cell;
}

// A 6 x 6 cell: one letter where column + row is odd, another where even.
std::string checker(char odd, char even)
{
    // Mesh marks fall on odd sums and bg-mesh marks on even ones. So checker('M', 'T') is a mesh
    // over terrain, and checker('0', 'G') is a bg-mesh on a blank floor, with G at pixel (0, 0).
    std::string cell;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            cell += (c + r) % 2 != 0 ? odd : even;
    return cell;
}

// A 6 x 6 cell whose rows are all the same.
std::string fill_rows(const std::string& row)
{
    std::string cell;
    for (int r = 0; r < 6; ++r)
        cell += row;
    return cell;
}

// A 6 x 6 cell: a letter in even columns, another in odd ones.
std::string columns(char even, char odd)
{
    // Fits the holey tiles, which are 0 in columns 0, 2 and 4.
    std::string cell;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            cell += c % 2 == 0 ? even : odd;
    return cell;
}

// With the fixture mask: enemy on top, item on the lower left, terrain on
// the lower right.
std::string masked(char enemy, char item, char terrain)
{
    // In the upper left quarter both fixture masks keep their object, so the enemy letter there
    // also pins down that enemies are drawn over items.
    std::string cell;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            cell += r < 3 ? enemy : c < 3 ? item : terrain;
    return cell;
}

int expected_pixel(char letter, const CellCase& test, int c, int r)
{
    auto pixel = [&](int tile) { return static_cast<int>(fixture_pixel(tile, c, r)); };
    switch (letter) {
    case 'T': return pixel(test.terrain);
    case 't': return test_style.half_tone[pixel(test.terrain)];
    case 'I': return pixel(test.item);
    case 'i': return test_style.half_tone[pixel(test.item)];
    case 'E': return pixel(test.enemy);
    case 'e': return test_style.half_tone[pixel(test.enemy)];
    case 'S': return test_style.marks[mark_switch_border];
    case 'M': return test_style.marks[mark_switch_mesh];
    case 'G': return test_style.marks[mark_switch_bg];
    case 'C': return test_style.marks[mark_change_border];
    case 'N': return test_style.marks[mark_change_mesh];
    case 'H': return test_style.marks[mark_change_bg];
    case '0': return 0;
    }
    // The -1 returned after this lies outside 0 to 255, so the pixel also counts as wrong in
    // check_case.
    ADD_FAILURE() << "unknown pattern letter " << letter;
    return -1;
}

// The fixture only shows a wrong tile choice if the tiles in play look
// different; ids that differ by a multiple of the modulus look alike.
void expect_distinguishable_tiles(const CellCase& test, const std::uint8_t* record)
{
    // A set, so an id that comes from both the record and the case counts once. Only different ids
    // with the same remainder clash: terrain 87 and item 313 would both leave 87.
    std::set<int> tiles = {terrain(record, C.x, C.y), test.terrain};
    if (test.item >= 0)
        tiles.insert(test.item);
    if (test.enemy >= 0)
        tiles.insert(test.enemy);
    // Trigger tiles and objects that should stay invisible are included as well. If one of them
    // looked like the expected tile, drawing it by mistake would go unnoticed.
    for (int k = 0; k < room_trigger_slots; ++k)
        if (record[room_trigger_tile + k] != 0)
            tiles.insert(record[room_trigger_tile + k]);
    for (int j = 0; j < room_unit_slots; ++j)
        if (record[room_unit_tile + j] != 0)
            tiles.insert(record[room_unit_tile + j] + 256);
    std::set<int> looks;
    // insert reports false in second when the remainder is already taken, which means that two ids
    // in play have the same pixels.
    for (int tile : tiles)
        ASSERT_TRUE(looks.insert(tile % sheet_pixel_modulus).second)
            << test.name << ": tile " << tile << " looks like another tile in play";
}

struct Sheets {
    std::vector<std::uint8_t> room;
    std::vector<std::uint8_t> mask;
};

// Both sheets have 16 tiles per row and 32 rows, ids 0 to 511. The mask depends on the tile size,
// since its halves are measured from the width and height, so the sheets are built anew for each
// case.
Sheets make_sheets(int width, int height)
{
    Sheets sheets;
    sheets.room = make_tile_sheet(width, height, 32, fixture_pixel).pixels;
    sheets.mask = make_mask_sheet(width, height, [=](int tile, int c, int r) {
                      return fixture_mask(tile, c, r, width, height);
                  }).pixels;
    return sheets;
}

// Runs one case from record to verdict. The record must be complete before its tiles are checked
// for clashes, and the tile size must be final before the pattern length is checked and the sheets
// are built, so both tweaks come early.
void check_case(const CellCase& test)
{
    SCOPED_TRACE(test.name);
    // Has to come before setup, which may overwrite entries of test_style; the other way round,
    // those changes would be lost.
    set_test_tables();
    std::vector<std::uint8_t> record(combat_room_bytes, 0);
    make_base_record(record.data());
    test.room(record.data());
    RoomDrawOptions settings = base_settings();
    test.setup(&settings);
    expect_distinguishable_tiles(test, record.data());

    const int width = settings.tile_width;
    const int height = settings.tile_height;
    ASSERT_EQ(test.pattern.size(), static_cast<std::size_t>(width * height));
    Sheets sheets = make_sheets(width, height);
    const std::size_t canvas_width = static_cast<std::size_t>(11 * width);
    // The fill of 238 is neither 0, a plain tile pixel nor a mark, so a pixel that compose_room
    // leaves unwritten shows up wherever one of those is expected.
    std::vector<std::uint8_t> canvas(canvas_width * 11 * height, 0xEE);
    std::vector<std::uint8_t> toned(sheets.room.size());
    // Comes after setup, because a case may replace the half-tone table. The whole sheet is passed
    // as a single row: 6 x 6 tiles give 96 * 192 = 18432 pixels.
    tone_area(&test_style, sheets.room.data(), toned.size(), {0, 0, toned.size(), 1},
              toned.data());
    compose_room(record.data(), &test.entry, &settings, &test_style,
                 {sheets.room.data(), toned.data(), test.mask ? sheets.mask.data() : nullptr},
                 canvas.data());

    // Half-tone takes effect only in trick mode and then dims cells without a trigger position.
    // The cases place triggers and objects on C or outside the room, so one expectation serves all
    // the other cells.
    const bool others_dimmed = settings.trick_mode != TrickMode::off && settings.half_tone;
    int wrong = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c) {
                    int expected;
                    if (x == C.x && y == C.y) {
                        expected = expected_pixel(test.pattern[r * width + c], test, c, r);
                    } else {
                        int shown = fixture_pixel(base_terrain(x, y), c, r);
                        expected = others_dimmed ? test_style.half_tone[shown] : shown;
                    }
                    // The canvas is stored row by row with 11 * width pixels each. With 6 x 6
                    // tiles, cell C starts at row 24, column 18, which is index 24 * 66 + 18 =
                    // 1602.
                    int actual = canvas[(static_cast<std::size_t>(y) * height + r) * canvas_width +
                                        static_cast<std::size_t>(x) * width + c];
                    // Counts each wrong pixel but describes only the first eight, since a room
                    // drawn wrongly throughout would report up to 66 * 66 = 4356. The total is
                    // reported after the loop.
                    if (actual != expected && ++wrong <= 8)
                        ADD_FAILURE() << "cell (" << x << ", " << y << ") pixel (" << c << ", "
                                      << r << "): expected " << expected << ", got " << actual;
                }
    EXPECT_EQ(wrong, 0);
}

void run_cases(const std::vector<CellCase>& cases)
{
    for (const CellCase& test : cases)
        check_case(test);
}

}  // namespace

// Pins down how an object byte is read: byte b selects tile 256 + b, 1 to 63 are items, 64 and up
// are enemies, and 0 is an empty slot. Items follow draw_items and enemies follow enemy_mode,
// independently of each other.
TEST(ComposeObjects, ItemsAndEnemiesFollowTheSettings)
{
    run_cases({
        {"item with items on", [](std::uint8_t* r) { set_unit(r, 0, 10, C); },
         [](RoomDrawOptions* s) { s->draw_items = true; }, plain(), false, c_terrain, 266, -1, fill('I')},
        {"item left out with only enemies on", [](std::uint8_t* r) { set_unit(r, 0, 10, C); },
         [](RoomDrawOptions* s) { s->enemy_mode = EnemyMode::drawn; }, plain(), false, c_terrain, -1, -1, fill('T')},
        {"byte 63 is an item", [](std::uint8_t* r) { set_unit(r, 0, 63, C); },
         [](RoomDrawOptions* s) { s->draw_items = true; }, plain(), false, c_terrain, 319, -1, fill('I')},
        {"byte 63 is no enemy", [](std::uint8_t* r) { set_unit(r, 0, 63, C); },
         [](RoomDrawOptions* s) { s->enemy_mode = EnemyMode::drawn; }, plain(), false, c_terrain, -1, -1, fill('T')},
        {"byte 64 is an enemy", [](std::uint8_t* r) { set_unit(r, 0, 64, C); },
         [](RoomDrawOptions* s) { s->enemy_mode = EnemyMode::drawn; }, plain(), false, c_terrain, -1, 320, fill('E')},
        {"enemy left out with only items on", [](std::uint8_t* r) { set_unit(r, 0, 120, C); },
         [](RoomDrawOptions* s) { s->draw_items = true; }, plain(), false, c_terrain, -1, -1, fill('T')},
        {"objects left out with both off", [](std::uint8_t* r) {
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
         }, no_settings_change, plain(), false, c_terrain, -1, -1, fill('T')},
        {"tile byte 0 is no object", [](std::uint8_t* r) { set_unit(r, 0, 0, C); },
         [](RoomDrawOptions* s) { s->draw_items = true; }, plain(), false, c_terrain, -1, -1, fill('T')},
        {"last item and last enemy of the cell win", [](std::uint8_t* r) {
             // Items and enemies have separate winners: slot 2 beats slot 0 and gives 256 + 12 =
             // 268, slot 3 beats slot 1 and gives 256 + 130 = 386. With the mask, both winners can
             // be seen at once.
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
             set_unit(r, 2, 12, C);
             set_unit(r, 3, 130, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->enemy_mode = EnemyMode::drawn;
         }, plain(), true, c_terrain, 268, 386, masked('E', 'I', 'T')},
        {"positions outside the room match no cell", [](std::uint8_t* r) {
             // Each position in this case has a coordinate of 11 or more. Folded into one index
             // without a range check, it could land on a real cell: (11, 3) gives 11 + 33 = 44,
             // which is cell (0, 4).
             set_unit(r, 0, 10, {11, 3});
             set_unit(r, 1, 11, {3, 11});
             set_unit(r, 2, 12, {255, 4});
             set_unit(r, 3, 120, {14, 0});
             // The change position (14, 3) would fold to 14 + 11 * 3 = 47, the same index as C
             // with 3 + 11 * 4, and would turn C into tile 60 with a border.
             set_trigger(r, 0, 60, {11, 4}, {3 + 11, 3}, {3, 4 + 11});
             set_party_start(r, EntryDirection::south, {{{11, 0}, {0, 11}, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->enemy_mode = EnemyMode::drawn;
             s->trick_mode = TrickMode::new_tiles;
             s->switch_tile_marks = mark_border;
             s->change_tile_marks = mark_border;
             s->entry_direction = EntryDirection::south;
         }, plain(), false, c_terrain, -1, -1, fill('T')},
    });
}

// Tiles 492 to 495 are replaced by a random pick in random mode only. 424 becomes 425 with the
// mimic setting when enemies are drawn, and 480, 500 and 504 are drawn as the tile two higher
// without any extra setting.
TEST(ComposeObjects, EnemySubstitutions)
{
    // The four draws all differ, so reading the wrong one gives another tile.
    auto random = [](RoomDrawOptions* s) {
        s->enemy_mode = EnemyMode::random;
        s->random_draws[0] = 5;
        s->random_draws[1] = 0;
        s->random_draws[2] = 3;
        s->random_draws[3] = 1;
    };
    run_cases({
        {"492 takes random draw 0", [](std::uint8_t* r) { set_unit(r, 0, 236, C); }, random,
         plain(), false, c_terrain, -1, 452, fill('E')},
        {"493 takes random draw 1", [](std::uint8_t* r) { set_unit(r, 0, 237, C); }, random,
         plain(), false, c_terrain, -1, 400, fill('E')},
        {"494 takes random draw 2", [](std::uint8_t* r) { set_unit(r, 0, 238, C); }, random,
         plain(), false, c_terrain, -1, 416, fill('E')},
        {"495 takes random draw 3", [](std::uint8_t* r) { set_unit(r, 0, 239, C); }, random,
         plain(), false, c_terrain, -1, 404, fill('E')},
        {"492 stays without random picks", [](std::uint8_t* r) { set_unit(r, 0, 236, C); },
         [](RoomDrawOptions* s) {
             s->enemy_mode = EnemyMode::drawn;
             // A draw is present but must be ignored, because the mode is drawn and not random.
             s->random_draws[0] = 5;
         }, plain(), false, c_terrain, -1, 492, fill('E')},
        {"496 is not drawn at random", [](std::uint8_t* r) { set_unit(r, 0, 240, C); }, random,
         plain(), false, c_terrain, -1, 496, fill('E')},
        {"mimic 424 becomes 425", [](std::uint8_t* r) { set_unit(r, 0, 168, C); },
         [](RoomDrawOptions* s) {
             // Byte 168 is tile 424. Two later cases show that it stays 424 without this setting
             // and that the setting alone does not make enemies appear.
             s->enemy_mode = EnemyMode::drawn;
             s->mimic = true;
         }, plain(), false, c_terrain, -1, 425, fill('E')},
        {"424 stays without mimic", [](std::uint8_t* r) { set_unit(r, 0, 168, C); },
         [](RoomDrawOptions* s) { s->enemy_mode = EnemyMode::drawn; }, plain(), false, c_terrain, -1, 424, fill('E')},
        {"mimic changes nothing without enemies", [](std::uint8_t* r) { set_unit(r, 0, 168, C); },
         [](RoomDrawOptions* s) { s->mimic = true; }, plain(), false, c_terrain, -1, -1, fill('T')},
        {"mimic changes only 424", [](std::uint8_t* r) { set_unit(r, 0, 172, C); },
         [](RoomDrawOptions* s) {
             s->enemy_mode = EnemyMode::drawn;
             s->mimic = true;
         }, plain(), false, c_terrain, -1, 428, fill('E')},
        {"480 becomes 482", [](std::uint8_t* r) { set_unit(r, 0, 224, C); },
         [](RoomDrawOptions* s) { s->enemy_mode = EnemyMode::drawn; }, plain(), false, c_terrain, -1, 482, fill('E')},
        {"500 becomes 502", [](std::uint8_t* r) { set_unit(r, 0, 244, C); },
         [](RoomDrawOptions* s) { s->enemy_mode = EnemyMode::drawn; }, plain(), false, c_terrain, -1, 502, fill('E')},
        {"504 becomes 506", [](std::uint8_t* r) { set_unit(r, 0, 248, C); },
         [](RoomDrawOptions* s) { s->enemy_mode = EnemyMode::drawn; }, plain(), false, c_terrain, -1, 506, fill('E')},
        {"480 becomes 482 with random picks too", [](std::uint8_t* r) { set_unit(r, 0, 224, C); },
         random, plain(), false, c_terrain, -1, 482, fill('E')},
    });
}

namespace {

// Trigger k changing cell C (second change tile far away), switch far away.
void change_c(std::uint8_t* record, int k, int tile) { set_trigger(record, k, tile, away, C, away); }
void switch_c(std::uint8_t* record, int k, int tile) { set_trigger(record, k, tile, C, away, away); }

// The mode that case names call trick 1: change tiles take on the trigger tile. The frame letter
// in a pattern then tells which position was recognised, S for a switch and C for a change tile.
void trick_with_border_marks(RoomDrawOptions* s)
{
    s->trick_mode = TrickMode::new_tiles;
    s->switch_tile_marks = mark_border;
    s->change_tile_marks = mark_border;
}

// The mode that case names call trick -1: positions are marked, but an active change tile keeps
// its terrain.
void marks_only_with_border_marks(RoomDrawOptions* s)
{
    s->trick_mode = TrickMode::marks_only;
    s->switch_tile_marks = mark_border;
    s->change_tile_marks = mark_border;
}

// A 6 x 6 cell: one letter in the left three columns, another in the right.
std::string halves(char left, char right)
{
    // Fits the fixture mask of an item, which is kept in the left half and lets the terrain show
    // in the right half.
    std::string cell;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            cell += c < 3 ? left : right;
    return cell;
}

}  // namespace

// In a plain entry each trigger with a nonzero tile counts as not yet fired: its positions are
// marked and, in new_tiles mode, its change tiles show the trigger tile. Slots apply from first to
// last, so on a shared cell the later slot decides.
TEST(ComposeTriggers, PlainEntries)
{
    run_cases({
        {"no trick mode: no change, no mark", [](std::uint8_t* r) {
             // Both the switch and a change position lie on C, so a mark or a new tile of either
             // kind would be noticed.
             set_trigger(r, 0, 60, C, C, away);
         }, [](RoomDrawOptions* s) {
             s->switch_tile_marks = mark_border;
             s->change_tile_marks = mark_border;
         }, plain(), false, c_terrain, -1, -1, fill('T')},
        {"trick 1: the change tile shows the trigger tile", [](std::uint8_t* r) { change_c(r, 0, 60); },
         trick_with_border_marks, plain(), false, 60, -1, -1, framed('C', 'T')},
        {"trick -1: the change tile keeps its tile", [](std::uint8_t* r) { change_c(r, 0, 60); },
         marks_only_with_border_marks, plain(), false, c_terrain, -1, -1, framed('C', 'T')},
        {"the second change position counts", [](std::uint8_t* r) {
             set_trigger(r, 4, 60, away, away, C);
         }, trick_with_border_marks, plain(), false, 60, -1, -1, framed('C', 'T')},
        {"the last trigger slot counts", [](std::uint8_t* r) { change_c(r, 7, 60); },
         [](RoomDrawOptions* s) { s->trick_mode = TrickMode::new_tiles; }, plain(), false, 60, -1, -1, fill('T')},
        {"the later slot's tile stays", [](std::uint8_t* r) {
             change_c(r, 2, 60);
             change_c(r, 5, 61);
         }, [](RoomDrawOptions* s) { s->trick_mode = TrickMode::new_tiles; }, plain(), false, 61, -1, -1, fill('T')},
        {"a trigger of tile 0 does not exist", [](std::uint8_t* r) {
             // All three positions lie on C, yet the tile byte 0 alone makes the slot empty.
             set_trigger(r, 0, 0, C, C, C);
         }, trick_with_border_marks, plain(), false, c_terrain, -1, -1, fill('T')},
        {"a switch tile is marked and keeps its tile", [](std::uint8_t* r) { switch_c(r, 3, 60); },
         trick_with_border_marks, plain(), false, c_terrain, -1, -1, framed('S', 'T')},
        {"an entry shown by its stages is plain too", [](std::uint8_t* r) { change_c(r, 6, 60); },
         trick_with_border_marks, plain(0, 1, -1), false, 60, -1, -1, framed('C', 'T')},
    });
}

// A stage splits the triggers into three groups. Fired ones show their tile in both trick modes
// and get no marks, active ones behave as in a plain entry, and the others are ignored. Fired
// triggers are applied first, active ones on top.
TEST(ComposeTriggers, TrickStages)
{
    run_cases({
        {"a fired trigger shows its tile unmarked (trick 1)", [](std::uint8_t* r) { change_c(r, 1, 60); },
         trick_with_border_marks, stage(0x01, {2}), false, 60, -1, -1, fill('T')},
        {"a fired trigger shows its tile unmarked (trick -1)", [](std::uint8_t* r) { change_c(r, 1, 60); },
         marks_only_with_border_marks, stage(0x01, {2}), false, 60, -1, -1, fill('T')},
        {"a fired trigger late in the list", [](std::uint8_t* r) { change_c(r, 7, 60); },
         marks_only_with_border_marks, stage(0x01, {2, 3, 4, 5, 6, 7, 8}), false, 60, -1, -1, fill('T')},
        {"an active trigger keeps the tile under trick -1", [](std::uint8_t* r) { change_c(r, 1, 60); },
         marks_only_with_border_marks, stage(0x02, {}), false, c_terrain, -1, -1, framed('C', 'T')},
        {"an active trigger shows its tile under trick 1", [](std::uint8_t* r) { change_c(r, 1, 60); },
         trick_with_border_marks, stage(0x02, {}), false, 60, -1, -1, framed('C', 'T')},
        {"a trigger neither fired nor active is left alone", [](std::uint8_t* r) {
             // 0xFD clears only bit 1, and the list names triggers 1 and 3, so the trigger in slot
             // 1, number 2, belongs to neither group.
             set_trigger(r, 1, 60, C, C, away);
         }, trick_with_border_marks, stage(0xFD, {1, 3}), false, c_terrain, -1, -1, fill('T')},
        {"an active trigger's switch tile is marked", [](std::uint8_t* r) { switch_c(r, 2, 60); },
         [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->switch_tile_marks = mark_mesh;
         }, stage(0x04, {}), false, c_terrain, -1, -1, checker('M', 'T')},
        {"a fired trigger's switch tile is not marked", [](std::uint8_t* r) { switch_c(r, 0, 60); },
         trick_with_border_marks, stage(0x02, {1}), false, c_terrain, -1, -1, fill('T')},
        {"fired tile under an active change tile (trick -1)", [](std::uint8_t* r) {
             // Trigger 1 has fired and puts 60 on C. Trigger 3 is active, but in marks_only mode
             // it adds its border and not its tile 61.
             change_c(r, 0, 60);
             change_c(r, 2, 61);
         }, marks_only_with_border_marks, stage(0x04, {1}), false, 60, -1, -1, framed('C', 'T')},
        {"active tile over a fired one (trick 1)", [](std::uint8_t* r) {
             // The same triggers in new_tiles mode: the active one is applied after the fired one,
             // so 61 replaces 60.
             change_c(r, 0, 60);
             change_c(r, 2, 61);
         }, trick_with_border_marks, stage(0x04, {1}), false, 61, -1, -1, framed('C', 'T')},
        {"fired triggers apply in list order", [](std::uint8_t* r) {
             // The list {3, 1} applies slot 2 first with 61 and then slot 0 with 60. Applied in
             // slot order, the cell would end up as 61.
             change_c(r, 0, 60);
             change_c(r, 2, 61);
         }, [](RoomDrawOptions* s) { s->trick_mode = TrickMode::new_tiles; }, stage(0x80, {3, 1}), false, 60, -1, -1,
         fill('T')},
    });
}

// In rooms 8 and 14 of dungeon 2 the change tiles of certain slots are reordered, which shows when
// two slots change the same cell. Neighbouring rooms, another dungeon and a single stage keep the
// slot order, and room 8 also drops the change tiles of trigger 7.
TEST(ComposeTriggers, RemappedRooms)
{
    auto trick = [](RoomDrawOptions* s) { s->trick_mode = TrickMode::new_tiles; };
    // In slot order, slot 5 comes last and leaves 60, so a result of 61 proves that slot 1 was
    // applied after it.
    auto slots_1_and_5 = [](std::uint8_t* r) {
        change_c(r, 1, 61);
        change_c(r, 5, 60);
    };
    // Here the slot order leaves 61, so 60 is the sign of the reordering in room 14.
    auto slots_2_and_6 = [](std::uint8_t* r) {
        change_c(r, 2, 60);
        change_c(r, 6, 61);
    };
    run_cases({
        {"Wrong 8 takes trigger 6 before trigger 2", slots_1_and_5, trick, plain(2, 8), false, 61, -1,
         -1, fill('T')},
        {"Wrong 9 is not remapped", slots_1_and_5, trick, plain(2, 9), false, 60, -1, -1, fill('T')},
        {"Destard 8 is not remapped", slots_1_and_5, trick, plain(1, 8), false, 60, -1, -1, fill('T')},
        {"Wrong 8 remaps an entry shown by stages too", slots_1_and_5, trick, plain(2, 8, -1), false,
         61, -1, -1, fill('T')},
        {"Wrong 14 takes trigger 7 before trigger 3", slots_2_and_6, trick, plain(2, 14), false, 60,
         -1, -1, fill('T')},
        {"Wrong 13 is not remapped", slots_2_and_6, trick, plain(2, 13), false, 61, -1, -1, fill('T')},
        {"Wrong 8 gives trigger 7 no change tiles", [](std::uint8_t* r) { change_c(r, 6, 60); },
         trick_with_border_marks, plain(2, 8), false, c_terrain, -1, -1, fill('T')},
        {"Wrong 8 still marks the switch of trigger 7", [](std::uint8_t* r) { switch_c(r, 6, 60); },
         trick_with_border_marks, plain(2, 8), false, c_terrain, -1, -1, framed('S', 'T')},
        {"a stage of Wrong 8 is not remapped", slots_1_and_5, trick,
         RoomEntry{2, 8, "-1", {0, 0, 0, 0, 0, 0, 0}, 0x22, 4}, false, 60, -1, -1, fill('T')},
    });
}

// Covers two ways for an object to vanish. An enemy on a change tile goes when the setting asks
// for it, unless the stored terrain is 135 or 255. Objects on a cell whose shown terrain is 135 or
// 255 are hidden, or dimmed if the matching show setting is on.
TEST(ComposeHiding, ChangeTilesAndHiddenCells)
{
    auto hide_on_change = [](RoomDrawOptions* s) {
        s->trick_mode = TrickMode::new_tiles;
        s->enemy_mode = EnemyMode::drawn;
        s->hide_enemy_on_change_tile = true;
    };
    run_cases({
        {"an enemy on a change tile is hidden", [](std::uint8_t* r) {
             change_c(r, 0, 60);
             set_unit(r, 0, 120, C);
         }, hide_on_change, plain(), false, 60, -1, -1, fill('T')},
        {"stored terrain 135 keeps the enemy", [](std::uint8_t* r) {
             // The exception looks at the stored terrain, but hiding looks at the shown one.
             // Stored 135 keeps the enemy on the change tile, and the shown 60 hides nothing, so
             // the enemy is drawn at full brightness.
             set_terrain(r, C.x, C.y, 135);
             change_c(r, 0, 60);
             set_unit(r, 0, 120, C);
         }, hide_on_change, plain(), false, 60, -1, 376, fill('E')},
        {"stored terrain 255 keeps the enemy", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, 255);
             change_c(r, 0, 60);
             set_unit(r, 0, 120, C);
         }, hide_on_change, plain(), false, 60, -1, 376, fill('E')},
        {"no hiding on change tiles without trick mode", [](std::uint8_t* r) {
             change_c(r, 0, 60);
             set_unit(r, 0, 120, C);
         }, [](RoomDrawOptions* s) {
             s->enemy_mode = EnemyMode::drawn;
             s->hide_enemy_on_change_tile = true;
         }, plain(), false, c_terrain, -1, 376, fill('E')},
        {"a party member on a change tile stays", [](std::uint8_t* r) {
             // The setting removes enemies only: figure 0, tile 332, takes the place of enemy 376
             // and stays on the change tile.
             change_c(r, 0, 60);
             set_unit(r, 0, 120, C);
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->enemy_mode = EnemyMode::drawn;
             s->hide_enemy_on_change_tile = true;
             s->entry_direction = EntryDirection::north;
         }, plain(), false, 60, -1, 332, fill('E')},
        {"changed terrain 255 hides the enemy", [](std::uint8_t* r) {
             // The stored terrain is 87 and the setting for change tiles is off, so the enemy goes
             // only because the trigger turns the cell into 255.
             change_c(r, 0, 255);
             set_unit(r, 0, 120, C);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->enemy_mode = EnemyMode::drawn;
         }, plain(), false, 255, -1, -1, fill('T')},
        {"changed terrain 255 dims a shown enemy", [](std::uint8_t* r) {
             change_c(r, 0, 255);
             set_unit(r, 0, 120, C);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->enemy_mode = EnemyMode::drawn;
             s->show_hidden_enemies = true;
         }, plain(), false, 255, -1, 376, fill('e')},
        {"trick -1 keeps the stored terrain visible", [](std::uint8_t* r) {
             // The trigger tile is 255 as before, but marks_only leaves 87 in place, so nothing is
             // hidden. No mark bits are set either, hence no frame.
             change_c(r, 0, 255);
             set_unit(r, 0, 120, C);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::marks_only;
             s->enemy_mode = EnemyMode::drawn;
         }, plain(), false, c_terrain, -1, 376, fill('E')},
        {"stored 135 changed to floor shows the enemy", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, 135);
             change_c(r, 0, 60);
             set_unit(r, 0, 120, C);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->enemy_mode = EnemyMode::drawn;
         }, plain(), false, 60, -1, 376, fill('E')},
        {"an item on 135 is hidden", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, 135);
             set_unit(r, 0, 10, C);
         }, [](RoomDrawOptions* s) { s->draw_items = true; }, plain(), false, 135, -1, -1, fill('T')},
        {"a shown hidden item is dimmed, its terrain not", [](std::uint8_t* r) {
             // Dimming applies to the item's own pixels, not to the cell: through the mask the
             // right half still shows terrain 255 at full brightness.
             set_terrain(r, C.x, C.y, 255);
             set_unit(r, 0, 10, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->show_hidden_items = true;
         }, plain(), true, 255, 266, -1, halves('i', 'T')},
        {"hidden enemies shown, hidden items not", [](std::uint8_t* r) {
             // The two show settings work separately. Here the enemy appears dimmed in its top
             // half, and the lower left, where the item would be, shows terrain.
             set_terrain(r, C.x, C.y, 135);
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->enemy_mode = EnemyMode::drawn;
             s->show_hidden_enemies = true;
         }, plain(), true, 135, -1, 376, masked('e', 'T', 'T')},
        {"hidden items shown, hidden enemies not", [](std::uint8_t* r) {
             // The counterpart: with the enemy hidden, the item fills the whole left half,
             // including the rows that the enemy would cover.
             set_terrain(r, C.x, C.y, 135);
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->enemy_mode = EnemyMode::drawn;
             s->show_hidden_items = true;
         }, plain(), true, 135, 266, -1, halves('i', 'T')},
        {"a party member on a hidden cell is hidden", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, 255);
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) { s->entry_direction = EntryDirection::north; }, plain(), false, 255, -1,
         -1, fill('T')},
        {"a shown party member on a hidden cell is dimmed", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, 255);
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->entry_direction = EntryDirection::north;
             // Party members on a hidden cell follow the setting for enemies too.
             s->show_hidden_enemies = true;
         }, plain(), false, 255, -1, 332, fill('e')},
        {"zero pixels of a dimmed enemy stay 0", [](std::uint8_t* r) {
             // In the even columns the enemy is 0 and has to stay 0; taken through the half-tone
             // table, these pixels would be 250.
             set_terrain(r, C.x, C.y, 135);
             set_unit(r, 0, holey_enemy - 256, C);
         }, [](RoomDrawOptions* s) {
             s->enemy_mode = EnemyMode::drawn;
             s->show_hidden_enemies = true;
         }, plain(), false, 135, -1, holey_enemy, columns('0', 'e')},
    });
}

// An item gives way to an enemy or party member on its cell. The cases with both use the mask: the
// enemy keeps only its top half, so an item drawn by mistake would show in the lower left.
TEST(ComposeHiding, ItemsUnderEnemies)
{
    auto items_enemies_hidden = [](RoomDrawOptions* s) {
        s->draw_items = true;
        s->enemy_mode = EnemyMode::drawn;
        s->hide_item_under_enemy = true;
    };
    run_cases({
        {"an item under an enemy is hidden", [](std::uint8_t* r) {
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
         }, items_enemies_hidden, plain(), true, c_terrain, -1, 376, masked('E', 'T', 'T')},
        {"an item under a party member is hidden", [](std::uint8_t* r) {
             set_unit(r, 0, 10, C);
             set_party_start(r, EntryDirection::east, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->hide_item_under_enemy = true;
             s->entry_direction = EntryDirection::east;
         }, plain(), true, c_terrain, -1, 332, masked('E', 'T', 'T')},
        {"an item alone stays", [](std::uint8_t* r) { set_unit(r, 0, 10, C); },
         items_enemies_hidden, plain(), false, c_terrain, 266, -1, fill('I')},
        {"an item under an enemy stays without the setting", [](std::uint8_t* r) {
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->enemy_mode = EnemyMode::drawn;
         }, plain(), true, c_terrain, 266, 376, masked('E', 'I', 'T')},
        {"an enemy not drawn hides no item", [](std::uint8_t* r) {
             // The record holds an enemy, but enemy_mode is off. Only a figure that is in play
             // removes the item.
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->hide_item_under_enemy = true;
         }, plain(), true, c_terrain, 266, -1, halves('I', 'T')},
        {"an enemy hidden on a change tile hides no item", [](std::uint8_t* r) {
             // The enemy is taken off the change tile before items are looked at, so the item
             // stays, drawn over the new terrain 60.
             change_c(r, 0, 60);
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->enemy_mode = EnemyMode::drawn;
             s->hide_item_under_enemy = true;
             s->hide_enemy_on_change_tile = true;
             s->trick_mode = TrickMode::new_tiles;
         }, plain(), true, 60, 266, -1, halves('I', 'T')},
        {"an enemy on a hidden cell still hides the item", [](std::uint8_t* r) {
             // Unlike an enemy removed from a change tile, one on a hidden cell is still there and
             // merely not shown. It removes the item even though hidden items are to be shown.
             set_terrain(r, C.x, C.y, 135);
             set_unit(r, 0, 10, C);
             set_unit(r, 1, 120, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->enemy_mode = EnemyMode::drawn;
             s->hide_item_under_enemy = true;
             s->show_hidden_items = true;
         }, plain(), true, 135, -1, -1, fill('T')},
    });
}

// The entry direction picks one of four blocks of six start positions, and party_order gives the
// figure in each slot. Figures 0 to 3 are drawn as tiles 332, 320, 324 and 328. With change_pose
// on, the terrain can switch a figure to another tile, as 132 does for figure 1.
TEST(ComposeParty, PlacementAndPoses)
{
    run_cases({
        {"north block, figure 1", [](std::uint8_t* r) {
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->entry_direction = EntryDirection::north;
             s->party_order[0] = 1;
         }, plain(), false, c_terrain, -1, 320, fill('E')},
        {"east block, figure 0", [](std::uint8_t* r) {
             set_party_start(r, EntryDirection::east, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) { s->entry_direction = EntryDirection::east; }, plain(), false, c_terrain,
         -1, 332, fill('E')},
        {"south block, slot 2, figure 2", [](std::uint8_t* r) {
             set_party_start(r, EntryDirection::south, {{away, away, C, away, away, away}});
         }, [](RoomDrawOptions* s) { s->entry_direction = EntryDirection::south; }, plain(), false, c_terrain,
         -1, 324, fill('E')},
        {"west block, slot 5, figure 3", [](std::uint8_t* r) {
             set_party_start(r, EntryDirection::west, {{away, away, away, away, away, C}});
         }, [](RoomDrawOptions* s) {
             s->entry_direction = EntryDirection::west;
             s->party_order[5] = 3;
         }, plain(), false, c_terrain, -1, 328, fill('E')},
        {"another direction's block is not used", [](std::uint8_t* r) {
             // All six east positions lie on C while the west block keeps its base positions
             // outside the room, so reading the wrong block is certain to show.
             set_party_start(r, EntryDirection::east, {{C, C, C, C, C, C}});
         }, [](RoomDrawOptions* s) { s->entry_direction = EntryDirection::west; }, plain(), false, c_terrain,
         -1, -1, fill('T')},
        {"no party without an entry direction", [](std::uint8_t* r) {
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, no_settings_change, plain(), false, c_terrain, -1, -1, fill('T')},
        {"slots after an empty one are not placed", [](std::uint8_t* r) {
             set_party_start(r, EntryDirection::north, {{away, away, C, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->entry_direction = EntryDirection::north;
             // An order of -1 ends the party: slot 2 starts on C and has a figure, but it is no
             // longer placed.
             s->party_order[1] = -1;
         }, plain(), false, c_terrain, -1, -1, fill('T')},
        {"the later slot on a cell wins", [](std::uint8_t* r) {
             // Slots 1 and 3 hold figures 1 and 3 by default, so the winner is told by its tile:
             // 328, not 320.
             set_party_start(r, EntryDirection::north, {{away, C, away, C, away, away}});
         }, [](RoomDrawOptions* s) { s->entry_direction = EntryDirection::north; }, plain(), false, c_terrain,
         -1, 328, fill('E')},
        {"a party member replaces an enemy", [](std::uint8_t* r) {
             set_unit(r, 0, 120, C);
             set_party_start(r, EntryDirection::south, {{away, away, C, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->enemy_mode = EnemyMode::drawn;
             s->entry_direction = EntryDirection::south;
         }, plain(), false, c_terrain, -1, 324, fill('E')},
        {"a party member on 132 is posed", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, 132);
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->entry_direction = EntryDirection::north;
             s->party_order[0] = 1;
         }, plain(), false, 132, -1, 352, fill('E')},
        {"no pose without the setting", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, 132);
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->entry_direction = EntryDirection::north;
             s->party_order[0] = 1;
             s->change_pose = false;
         }, plain(), false, 132, -1, 320, fill('E')},
        {"the pose follows the changed terrain", [](std::uint8_t* r) {
             // The trigger turns 87 into 132 before the pose is chosen, so figure 1 is drawn as
             // 352 although the stored terrain has no pose for it.
             change_c(r, 0, 132);
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->entry_direction = EntryDirection::north;
             s->party_order[0] = 1;
         }, plain(), false, 132, -1, 352, fill('E')},
        {"no pose when trick -1 keeps the terrain", [](std::uint8_t* r) {
             // The trigger tile 132 is not shown in marks_only mode, so the pose goes by the
             // stored 87 and figure 1 stays 320.
             change_c(r, 0, 132);
             set_party_start(r, EntryDirection::north, {{C, away, away, away, away, away}});
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::marks_only;
             s->entry_direction = EntryDirection::north;
             s->party_order[0] = 1;
         }, plain(), false, c_terrain, -1, 320, fill('E')},
    });
}

// Checks pairs of terrain and enemy tile with the pose setting that base_settings turns on. Each
// pair runs as a case of its own, named after its two tiles.
TEST(ComposeParty, EnemyPoses)
{
    struct Pose {
        int terrain;
        int enemy;
        int drawn;
    };
    // The first eight rows swap the enemy for a pose tile that depends on the terrain, for example
    // 330 on 133 becomes 356. In the other six the object keeps its tile: on 132 the enemies 355,
    // 359 and 368 are not posed, and on 134 and 148 neither is 330.
    const Pose poses[] = {
        {133, 330, 356}, {144, 320, 304}, {145, 364, 305}, {146, 320, 306}, {147, 351, 307},
        {171, 360, 282}, {200, 367, 279}, {201, 351, 280}, {132, 355, 355}, {132, 359, 359},
        {132, 368, 368}, {132, 319, -1},  {148, 330, 330}, {134, 330, 330},
    };
    for (const Pose& pose : poses) {
        std::string name = std::to_string(pose.enemy) + " on " + std::to_string(pose.terrain);
        // Tile 319 is stored as byte 63, the last item, so it belongs in the item layer and is
        // expected unchanged on terrain 132. All other rows are enemies.
        const bool item = pose.enemy < 320;
        check_case({name.c_str(), [pose](std::uint8_t* r) {
                        set_terrain(r, C.x, C.y, pose.terrain);
                        set_unit(r, 0, pose.enemy - 256, C);
                    }, [](RoomDrawOptions* s) {
                        s->enemy_mode = EnemyMode::drawn;
                        s->draw_items = true;
                    }, plain(), false, pose.terrain, item ? pose.enemy : -1, pose.drawn,
                    fill(item ? 'I' : 'E')});
    }
}

// Fixes the order in which a pixel is decided. From the top, the marks are switch border, change
// border, switch mesh and change mesh, all over objects and terrain. Bg marks then fill only
// pixels that are 0, the switch ones before the change ones. Half-tone dims nonzero pixels of
// cells without a trigger position.
TEST(ComposeCascade, MarksLayersAndHalfTone)
{
    // Puts the switch and a change position on C, so both kinds of marks compete for the same
    // pixels.
    auto switch_and_change_c = [](std::uint8_t* r) { set_trigger(r, 0, 60, C, C, away); };
    // Returns a setup with the given mark bits. It captures by value because it runs long after
    // this call has returned and its parameters are gone.
    auto marks = [](int switch_marks, int change_marks) {
        return [=](RoomDrawOptions* s) {
            s->trick_mode = TrickMode::marks_only;
            s->switch_tile_marks = switch_marks;
            s->change_tile_marks = change_marks;
        };
    };
    run_cases({
        {"switch border over change border", switch_and_change_c, marks(mark_border, mark_border),
         plain(), false, c_terrain, -1, -1, framed('S', 'T')},
        {"change border over switch mesh", switch_and_change_c, marks(mark_mesh, mark_border),
         plain(), false, c_terrain, -1, -1,
         "CCCCCC"
         "CCCCCC"
         "CCTMCC"
         "CCMTCC"
         "CCCCCC"
         "CCCCCC"},
        {"switch mesh over change mesh", switch_and_change_c, marks(mark_mesh, mark_mesh), plain(),
         false, c_terrain, -1, -1, checker('M', 'T')},
        {"change mesh", [](std::uint8_t* r) { change_c(r, 0, 60); }, marks(mark_bg, mark_mesh),
         plain(), false, c_terrain, -1, -1, checker('N', 'T')},
        {"marks cover an enemy", [](std::uint8_t* r) {
             // Inside the frame the mesh follows the parity of column plus row: pixel (2, 2) has
             // an even sum and keeps the enemy, (3, 2) has an odd one and gets the mesh mark.
             change_c(r, 0, 60);
             set_unit(r, 0, 120, C);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::marks_only;
             s->enemy_mode = EnemyMode::drawn;
             s->change_tile_marks = mark_border | mark_mesh;
         }, plain(), false, c_terrain, -1, 376,
         "CCCCCC"
         "CCCCCC"
         "CCENCC"
         "CCNECC"
         "CCCCCC"
         "CCCCCC"},
        {"switch bg on a blank floor", [](std::uint8_t* r) {
             // Bg marks need pixels of value 0, and ordinary tiles have none, so these cases use
             // the blank and the holey floor.
             set_terrain(r, C.x, C.y, blank_terrain);
             switch_c(r, 0, 60);
         }, marks(mark_bg, 0), plain(), false, blank_terrain, -1, -1, fill('G')},
        {"switch bg-mesh on a blank floor", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, blank_terrain);
             switch_c(r, 0, 60);
         }, marks(mark_bg_mesh, 0), plain(), false, blank_terrain, -1, -1, checker('0', 'G')},
        {"change bg only where the pixel is 0", [](std::uint8_t* r) {
             // The same bg mark on a floor that is 0 in every other column: the odd columns have
             // to keep the terrain.
             set_terrain(r, C.x, C.y, holey_terrain);
             change_c(r, 0, 60);
         }, marks(0, mark_bg), plain(), false, holey_terrain, -1, -1, columns('H', 'T')},
        {"change bg-mesh", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, blank_terrain);
             change_c(r, 0, 60);
         }, marks(0, mark_bg_mesh), plain(), false, blank_terrain, -1, -1, checker('0', 'H')},
        {"switch bg before change bg", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, holey_terrain);
             set_trigger(r, 0, 60, C, C, away);
         }, marks(mark_bg, mark_bg), plain(), false, holey_terrain, -1, -1, columns('G', 'T')},
        {"change bg where the switch bg-mesh leaves a gap", [](std::uint8_t* r) {
             // On the zero columns the switch bg-mesh takes even sums, such as (0, 0), and leaves
             // odd ones, such as (0, 1), to the change bg mark. The odd columns are never 0 and
             // stay terrain.
             set_terrain(r, C.x, C.y, holey_terrain);
             set_trigger(r, 0, 60, C, C, away);
         }, marks(mark_bg_mesh, mark_bg), plain(), false, holey_terrain, -1, -1,
         "GTGTGT"
         "HTHTHT"
         "GTGTGT"
         "HTHTHT"
         "GTGTGT"
         "HTHTHT"},
        {"without a mask an item covers with its zero pixels", [](std::uint8_t* r) {
             // Index 0 is not transparent by itself. Without a mask, the item's even columns
             // overwrite terrain 87 with 0.
             set_unit(r, 0, holey_item - 256, C);
         }, [](RoomDrawOptions* s) { s->draw_items = true; }, plain(), false, c_terrain, holey_item, -1,
         columns('0', 'I')},
        {"zero item pixels take the bg mark", [](std::uint8_t* r) {
             change_c(r, 0, 60);
             set_unit(r, 0, holey_item - 256, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->trick_mode = TrickMode::marks_only;
             s->change_tile_marks = mark_bg;
         }, plain(), false, c_terrain, holey_item, -1, columns('H', 'I')},
        {"zero item pixels under a mask take the bg mark", [](std::uint8_t* r) {
             // Columns 0 and 2 hold zero item pixels and take the mark, and column 1 keeps the
             // item. In columns 3 to 5 the mask lets the terrain show, and that has no zeros to
             // mark.
             change_c(r, 0, 60);
             set_unit(r, 0, holey_item - 256, C);
         }, [](RoomDrawOptions* s) {
             s->draw_items = true;
             s->trick_mode = TrickMode::marks_only;
             s->change_tile_marks = mark_bg;
         }, plain(), true, c_terrain, holey_item, -1, fill_rows("HIHTTT")},
        {"white mask pixels let the terrain show", [](std::uint8_t* r) { set_unit(r, 0, 10, C); },
         [](RoomDrawOptions* s) { s->draw_items = true; }, plain(), true, c_terrain, 266, -1,
         halves('I', 'T')},
        {"a mark colour of index 0 is replaced by the bg mark", switch_and_change_c,
         [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::marks_only;
             s->switch_tile_marks = mark_border;
             s->change_tile_marks = mark_bg;
             // The switch border now writes 0, and the bg step fills that 0 like any other, so the
             // frame shows the change bg mark. set_test_tables restores the entry before the next
             // case.
             test_style.marks[mark_switch_border] = 0;
         }, plain(), false, c_terrain, -1, -1, framed('H', 'T')},
        {"a mark colour of index 0 without bg stays 0", switch_and_change_c, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::marks_only;
             s->switch_tile_marks = mark_border;
             // With no bg bit set, nothing replaces the 0 that the border writes.
             test_style.marks[mark_switch_border] = 0;
         }, plain(), false, c_terrain, -1, -1, framed('0', 'T')},
        {"a 4 x 4 border fills the cell", [](std::uint8_t* r) { switch_c(r, 0, 60); },
         [](RoomDrawOptions* s) {
             // Two border pixels from each side meet in a cell of four, so no pixel is left for
             // the mesh.
             s->trick_mode = TrickMode::new_tiles;
             s->switch_tile_marks = mark_border | mark_mesh;
             s->tile_width = 4;
             s->tile_height = 4;
         }, plain(), false, c_terrain, -1, -1, fill('S', 16)},
        {"a 4 x 4 change border over a switch mesh", switch_and_change_c, [](RoomDrawOptions* s) {
             // The change border lies over the switch mesh and covers all 16 pixels, so neither
             // the mesh nor the new terrain 60 can be seen.
             s->trick_mode = TrickMode::new_tiles;
             s->switch_tile_marks = mark_mesh;
             s->change_tile_marks = mark_border;
             s->tile_width = 4;
             s->tile_height = 4;
         }, plain(), false, 60, -1, -1, fill('C', 16)},
        {"a 5 x 7 cell", [](std::uint8_t* r) {
             change_c(r, 0, 60);
             set_unit(r, 0, 120, C);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->enemy_mode = EnemyMode::drawn;
             s->change_tile_marks = mark_border;
             // An odd, non-square size catches a mix-up of width and height. The border takes
             // columns 0, 1, 3 and 4 and rows 0, 1, 5 and 6, which leaves three pixels of the
             // enemy in column 2.
             s->tile_width = 5;
             s->tile_height = 7;
         }, plain(), false, 60, -1, 376,
         "CCCCC"
         "CCCCC"
         "CCECC"
         "CCECC"
         "CCECC"
         "CCCCC"
         "CCCCC"},
        {"half-tone dims plain cells in trick mode", no_room_change, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->half_tone = true;
         }, plain(), false, c_terrain, -1, -1, fill('t')},
        {"half-tone needs trick mode", no_room_change, [](RoomDrawOptions* s) { s->half_tone = true; },
         plain(), false, c_terrain, -1, -1, fill('T')},
        {"half-tone spares an unmarked switch tile", [](std::uint8_t* r) { switch_c(r, 0, 60); },
         [](RoomDrawOptions* s) {
             // No mark bits are set: being a switch position is enough to keep the cell bright.
             s->trick_mode = TrickMode::marks_only;
             s->half_tone = true;
         }, plain(), false, c_terrain, -1, -1, fill('T')},
        {"half-tone spares a change tile and its marks", [](std::uint8_t* r) { change_c(r, 0, 60); },
         [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->half_tone = true;
             s->change_tile_marks = mark_mesh;
         }, plain(), false, 60, -1, -1, checker('N', 'T')},
        {"half-tone leaves zero pixels 0", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, holey_terrain);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->half_tone = true;
         }, plain(), false, holey_terrain, -1, -1, columns('0', 't')},
        {"a hidden item in a dimmed cell is dimmed once", [](std::uint8_t* r) {
             // Two reasons to dim meet here, the hidden item and the dimmed cell. Dimming the item
             // twice would take its pixels past 128 into the entries that give 251.
             set_terrain(r, C.x, C.y, 135);
             set_unit(r, 0, 10, C);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::new_tiles;
             s->half_tone = true;
             s->draw_items = true;
             s->show_hidden_items = true;
         }, plain(), true, 135, 266, -1, halves('i', 't')},
        {"a pixel half-toned to 0 is no pixel of value 0", [](std::uint8_t* r) {
             set_terrain(r, C.x, C.y, 135);
             change_c(r, 0, 60);
             set_unit(r, 0, holey_item - 256, C);
         }, [](RoomDrawOptions* s) {
             s->trick_mode = TrickMode::marks_only;
             s->draw_items = true;
             s->show_hidden_items = true;
             s->change_tile_marks = mark_bg;
             // Now all nonzero pixels dim to 0. The bg mark must still go only to the item's own
             // zeros in the even columns; the odd ones were dimmed to 0 and keep that value.
             for (int v = 1; v < 256; ++v)
                 test_style.half_tone[v] = 0;
         }, plain(), false, 135, holey_item, -1, columns('H', 'i')},
    });
}

// Tile t sits in column t % 16 and row t / 16 of the sheet. Tile 17 at pixel (2, 3) with 6 x 5
// tiles is on pixel row 5 + 3 and column 6 + 2, so its offset is 8 * 96 + 8 = 776, times the bytes
// per pixel.
TEST(TilePixel, AddressesInsideTheSheet)
{
    static const std::uint8_t sheet[1] = {0};
    struct Case {
        int tile, column, row, width, height, bytes;
        long offset;
    };
    const Case cases[] = {
        {0, 0, 0, 6, 6, 1, 0},
        {1, 0, 0, 6, 6, 1, 6},
        {16, 0, 0, 6, 6, 1, 6 * 96},
        {17, 2, 3, 6, 5, 1, (5 + 3) * 96 + 6 + 2},
        {17, 2, 3, 6, 5, 3, 3 * ((5 + 3) * 96 + 6 + 2)},
        {511, 5, 5, 6, 6, 1, 96 * 192 - 1},
        {15, 0, 0, 16, 16, 4, 4 * 15 * 16},
        {600, 0, 0, 4, 4, 1, 37 * 4 * 64 + 8 * 4},
    };
    for (const Case& c : cases) {
        const std::uint8_t* pixel = sheet_tile_pixel(sheet, c.tile, c.column, c.row, c.width, c.height, c.bytes);
        EXPECT_EQ(pixel - sheet, c.offset) << "tile " << c.tile;
    }
    // A missing sheet or a negative tile gives a null pointer. There is no upper limit: tile 600
    // above is simply addressed in row 37, column 8.
    EXPECT_EQ(sheet_tile_pixel(nullptr, 3, 0, 0, 6, 6, 1), nullptr);
    EXPECT_EQ(sheet_tile_pixel(sheet, -1, 0, 0, 6, 6, 1), nullptr);
}

// Records are 352 bytes long and follow each other at index 16 * dungeon + room - 1, with rooms
// counted from 1. Room 8 of dungeon 2 is record 39, and room 16 of dungeon 6 is record 111, the
// last of the 112 that make up 39424 bytes.
TEST(RoomBuilder, WritesTheFieldsAtTheirRecordOffsets)
{
    std::vector<std::uint8_t> file = make_room_file();
    ASSERT_EQ(file.size(), 39424u);
    EXPECT_EQ(room_record(file, 0, 1) - file.data(), 0);
    EXPECT_EQ(room_record(file, 2, 8) - file.data(), 39 * 352);
    EXPECT_EQ(room_record(file, 6, 16) - file.data(), 111 * 352);

    std::uint8_t* record = room_record(file, 3, 5);
    // All values written from here on differ from each other and from 0 and 20, so a swapped or
    // misplaced field cannot pass by chance.
    set_terrain(record, 10, 10, 201);
    set_terrain(record, 4, 2, 202);
    set_trigger(record, 3, 9, {1, 2}, {3, 4}, {5, 6});
    set_unit(record, 15, 200, {7, 8});
    set_party_start(record, EntryDirection::east, {{{21, 22}, away, away, away, away, away}});
    set_party_start(record, EntryDirection::west, {{away, {23, 24}, away, away, away, away}});
    set_party_start(record, EntryDirection::south, {{away, away, {25, 26}, away, away, away}});
    set_party_start(record, EntryDirection::north, {{away, away, away, away, away, {27, 28}}});

    struct Byte {
        int offset;
        int value;
    };
    // Offsets follow rows of 32 bytes. Terrain (10, 10) is at 10 + 32 * 10 = 330, and the other
    // fields share these rows after the 11 terrain bytes. Party blocks store six x values and then
    // six y values, hence 43 and 49 for east slot 0.
    const Byte expected[] = {
        {330, 201}, {68, 202},                                            // terrain
        {14, 9},    {270, 1},   {278, 2},  {302, 3}, {310, 4}, {334, 5}, {342, 6},  // trigger 3
        {186, 200}, {218, 7},   {250, 8},                                 // object 15
        {43, 21},   {49, 22},                                             // east slot 0
        {76, 23},   {82, 24},                                             // west slot 1
        {109, 25},  {115, 26},                                            // south slot 2
        {144, 27},  {150, 28},                                            // north slot 5
    };
    // Worked out without room_record, so that the setters and the lookup are checked against an
    // independent address: dungeon 3, room 5 is record 52.
    const std::uint8_t* base = file.data() + (16 * 3 + 4) * 352;
    for (const Byte& byte : expected)
        EXPECT_EQ(base[byte.offset], byte.value) << "offset " << byte.offset;
    // Looks for bytes written anywhere else in the file. 20 is left out because it is the
    // coordinate of the unused party slots, and the remaining count must equal the length of the
    // table.
    int nonzero = 0;
    for (std::uint8_t value : file)
        nonzero += value != 0 && value != 20;
    EXPECT_EQ(nonzero, static_cast<int>(std::size(expected)));
}

// Checks the properties the other tests build on: where a tile lies in the sheet, which values its
// pixels take, and how the 24-bit and the mask version are laid out.
TEST(RoomBuilder, SheetsTellTilesAndPixelsApart)
{
    SheetPicture sheet = make_tile_sheet(5, 7, 33);
    ASSERT_EQ(sheet.width, 80);
    ASSERT_EQ(sheet.height, 231);
    ASSERT_EQ(sheet.pixels.size(), 80u * 231u);
    // Tile 17 is the second tile of the second row, so its pixel (2, 3) lies at row 7 + 3 and
    // column 5 + 2 of a sheet 80 pixels wide.
    EXPECT_EQ(sheet.pixels[(7 * 1 + 3) * 80 + 5 * 1 + 2], sheet_pixel_value(17, 2, 3));
    // With 33 rows the last tile is 32 * 16 + 15 = 527, and (4, 6) is its last pixel.
    EXPECT_EQ(sheet.pixels[(7 * 32 + 6) * 80 + 5 * 15 + 4], sheet_pixel_value(527, 4, 6));

    // All 100 pixels of a 10 x 10 tile differ, so a tile that is shifted or mirrored in its cell
    // cannot look right.
    std::set<int> within_tile;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            int value = sheet_pixel_value(300, c, r);
            EXPECT_GE(value, 1);
            EXPECT_LE(value, sheet_pixel_modulus);
            within_tile.insert(value);
        }
    EXPECT_EQ(within_tile.size(), 100u);
    // As many consecutive tiles as the modulus give that many different values at one pixel;
    // expect_distinguishable_tiles relies on this.
    std::set<int> across_tiles;
    for (int tile = 0; tile < sheet_pixel_modulus; ++tile)
        across_tiles.insert(sheet_pixel_value(tile, 3, 4));
    EXPECT_EQ(across_tiles.size(), static_cast<std::size_t>(sheet_pixel_modulus));

    SheetPicture wide = expand_to_24_bits(sheet);
    ASSERT_EQ(wide.pixels.size(), 3 * sheet.pixels.size());
    EXPECT_EQ(wide.bit_count, 24);
    // Palette entries take four bytes and expanded pixels three, so byte 1 of pixel 100 must equal
    // byte 1 of that pixel's palette entry.
    EXPECT_EQ(wide.pixels[3 * 100 + 1], sheet.palette[4 * sheet.pixels[100] + 1]);

    SheetPicture mask = make_mask_sheet(4, 4, [](int tile, int c, int) { return tile == 1 && c == 0; });
    ASSERT_EQ(mask.height, 128);
    EXPECT_EQ(mask.bit_count, 1);
    // Mask pixels take one byte each in memory, even though the bit count is 1. With tiles 4 wide,
    // index 4 is the first pixel of tile 1.
    EXPECT_EQ(mask.pixels[4], 1);
    EXPECT_EQ(mask.pixels[5], 0);
    EXPECT_EQ(mask.pixels[0], 0);
}

// Checks the file layout: header, palette, rows padded to four bytes and stored from the bottom
// up. The header checks read only the low byte of each field, which holds the whole value for
// numbers this small.
TEST(RoomBuilder, EncodesSheetsAsBmpFiles)
{
    SheetPicture mask = make_mask_sheet(3, 2, [](int tile, int c, int r) {
        return tile == 0 && c == 1 && r == 0;
    });
    std::vector<std::uint8_t> bytes = sheet_bmp_bytes(mask);
    const int row_size = 8;  // 48 bits padded to 4 bytes
    // The two headers take 14 + 40 = 54 bytes, the two palette entries 8, and the 64 rows 8 bytes
    // each, so the pixels start at 62.
    ASSERT_EQ(bytes.size(), 54u + 8u + row_size * 64u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(bytes[10], 62);   // data offset
    EXPECT_EQ(bytes[18], 48);   // width
    EXPECT_EQ(bytes[22], 64);   // height
    EXPECT_EQ(bytes[28], 1);    // bit count
    EXPECT_EQ(bytes[46], 2);    // colours used
    EXPECT_EQ(bytes[58], 255);  // entry 1 is white
    // The top row is stored last; pixel 1 is its second bit.
    EXPECT_EQ(bytes[62 + 63 * row_size], 0x40);
    // The second row from the top, where the mask function returns 0 for all tiles.
    EXPECT_EQ(bytes[62 + 62 * row_size], 0x00);

    SheetPicture wide = expand_to_24_bits(make_tile_sheet(1, 1, 32));
    std::vector<std::uint8_t> wide_bytes = sheet_bmp_bytes(wide);
    // A row of 16 pixels with 3 bytes each is 48 bytes and needs no padding. There is no palette
    // at 24 bits, so the pixels start right after the headers at 54.
    ASSERT_EQ(wide_bytes.size(), 54u + 48u * 32u);
    EXPECT_EQ(wide_bytes[28], 24);
    // The first stored row is the bottom one, row 31, which starts 16 * 31 pixels into the
    // picture.
    EXPECT_EQ(wide_bytes[54], wide.pixels[3 * 16 * 31]);
}
