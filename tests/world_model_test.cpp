// The world model from DATA.OVL: its tables read and checked, the 40
// places, the shrines, the names in a reader's case, the sextant, and the
// whole world read from a folder or a disk image with what depends on what.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeons.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "tests/support/overlay_read.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
#include "world/overlay_tables.h"
#include "world/places.h"
#include "world/reader_case.h"
#include "world/sextant.h"
#include "world/underworld_places.h"
#include "world/shrines.h"
#include "world/world.h"
#include "world/world_map.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a fresh file on each call, so a test can spoil its copy without touching another's.
Bytes made_up_overlay()
{
    return build_overlay(made_up_overlay_contents());
}

TEST(OverlayTables, ReadsEveryTableAtTheOffsetsOfTheNotes)
{
    // The contents are kept beside the file built from them and serve as the expected values, so
    // the test compares what went into the file with what was read out.
    const OverlayContents contents = made_up_overlay_contents();
    const OverlayRead read = read_overlay(build_overlay(contents));
    ASSERT_EQ(read.status, 0) << fault_words(read.faults);
    EXPECT_TRUE(used_whole(read.faults)) << fault_words(read.faults);
    const OverlayTables& tables = *read.tables;
    for (int n = 0; n < world_chunks; ++n)
        EXPECT_EQ(tables.chunk_index[n], contents.chunk_index[static_cast<std::size_t>(n)]) << n;
    // Counts the entries that name a chunk of BRIT.DAT; those for open sea do not count.
    EXPECT_EQ(named_chunk_count(tables.chunk_index), made_up_land_chunks);
    for (int p = 0; p < place_count; ++p) {
        const auto at = static_cast<std::size_t>(p);
        EXPECT_EQ(tables.place_x[p], contents.place_x[at]) << p;
        EXPECT_EQ(tables.place_y[p], contents.place_y[at]) << p;
        EXPECT_EQ(tables.place_names[p], contents.place_names[at]) << p;
    }
    for (int p = 0; p < small_map_place_count; ++p)
        EXPECT_EQ(tables.entry_map[p], contents.entry_maps[static_cast<std::size_t>(p)]) << p;
    for (int s = 0; s < shrine_count; ++s) {
        const auto at = static_cast<std::size_t>(s);
        EXPECT_EQ(tables.shrine_x[s], contents.shrine_x[at]) << s;
        EXPECT_EQ(tables.shrine_y[s], contents.shrine_y[at]) << s;
        EXPECT_EQ(tables.virtues[s], contents.virtues[at]) << s;
        EXPECT_EQ(tables.mantras[s], contents.mantras[at]) << s;
    }
    for (int code = 0; code < common_word_count; ++code)
        EXPECT_EQ(tables.common_words[code], contents.common_words[static_cast<std::size_t>(code)])
            << code;
    // An empty word is a valid entry and no fault, as the check of used_whole above shows.
    EXPECT_EQ(tables.common_words[5], "");
    EXPECT_EQ(tables.common_words[128], "word128");
    // The sign's text and runes mean something only when sign_read is set, so the test stops here
    // if it is not.
    ASSERT_TRUE(tables.sign_read);
    EXPECT_TRUE(tables.sign.runes);
    EXPECT_EQ(tables.sign.text, "THE SIGN\nOF PLACE");
}

// A patched game's tables hold what they like: names in any case, words
// with any byte (the printable ones shown), chunk indices in any order,
// entry maps the places' rule checks later, and a sign whose first string
// fills its bytes.
TEST(OverlayTables, TakeWhatTheTablesHold)
{
    OverlayContents contents = made_up_overlay_contents();
    contents.common_words[7] = "Lord British, ~ & 1";
    // The literal is split because a hex escape runs on over every hex digit: "\x7Fe" would be one
    // escape and swallow the e. The bytes 0xA0, 0x01, 0x7F and 0xFA are dropped in reading, which
    // leaves "the".
    contents.common_words[8] = "\xA0t\x01h\x7F" "e\xFA";
    contents.place_names[12] = "IOLO'S HUT";
    contents.place_names[1] = "britain";
    // No split is needed here, as H is no hex digit and ends the escape. The control byte is
    // dropped and "JHELOM" is left.
    contents.place_names[2] = "J\x07HELOM";
    contents.virtues[0] = "Honesty";
    contents.mantras[0] = "Ahm";
    // Index 9 now stands in the table twice, and a 0 comes after it. The reader of the tables
    // takes that as it is; whether BRIT.DAT has the chunks is checked when the surface is built.
    contents.chunk_index[0] = 9;
    contents.chunk_index[3] = 9;
    contents.chunk_index[6] = 0;
    contents.entry_maps[3] = 200;
    // 0x66 is 102 letters. With their NUL they take 103 of the sign's 104 bytes, which leaves one
    // byte for the NUL of an empty second string, so this is the longest first string that can be
    // read.
    contents.sign = plain_sign_text(std::string(0x66, 'x'));
    contents.sign_second = {};
    Bytes file = build_overlay(contents);
    // An offset of 0 gives an empty word without a fault, unlike an offset past the end of the
    // file.
    set_table_offset(file, overlay_at::common_words, 9, 0);
    const OverlayRead read = read_overlay(file);
    ASSERT_EQ(read.status, 0) << fault_words(read.faults);
    EXPECT_TRUE(used_whole(read.faults)) << fault_words(read.faults);
    const OverlayTables& tables = *read.tables;
    EXPECT_EQ(tables.common_words[7], "Lord British, ~ & 1");
    EXPECT_EQ(tables.common_words[8], "the");
    EXPECT_EQ(tables.common_words[9], "");
    EXPECT_EQ(tables.place_names[12], "IOLO'S HUT");
    EXPECT_EQ(tables.place_names[1], "britain");
    EXPECT_EQ(tables.place_names[2], "JHELOM");
    EXPECT_EQ(tables.virtues[0], "Honesty");
    EXPECT_EQ(tables.chunk_index[0], 9);
    EXPECT_EQ(tables.chunk_index[6], 0);
    EXPECT_EQ(tables.entry_map[3], 200);
    EXPECT_EQ(tables.sign.text, std::string(0x66, 'x'));
}

// The tables are found at fixed places, so the length is checked before anything is read, and a
// file one byte off is refused like an empty one.
TEST(OverlayTables, OfAnotherSizeCannotBeReadAtAll)
{
    for (std::size_t size : {std::size_t{0}, std::size_t{0x7440}, std::size_t{48463},
                             std::size_t{48465}, std::size_t{60000}}) {
        Bytes file = made_up_overlay();
        // Cuts the file short or pads it with 0xEE. The shorter ones end inside or before tables,
        // and the longer ones keep every table intact and are refused all the same.
        file.resize(size, 0xEE);
        const OverlayRead read = read_overlay(file);
        EXPECT_EQ(read.status, file_unreadable) << size;
        EXPECT_EQ(read.faults.unreadable,
                  std::to_string(size) +
                      " bytes, not the 48464 of the tables' file, whose tables would lie elsewhere");
        // The tables are there even after a refusal, but nothing has been filled in.
        EXPECT_EQ(read.tables->place_names[0], "") << size;
    }
}

// One spoiled entry in an otherwise good file. The check looks at what became of that entry, and
// left_out is the exact fault expected for it.
struct EntryCase {
    const char* label;
    void (*spoil)(Bytes& file);
    void (*check)(const OverlayTables& tables);
    const char* left_out;
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.label;
}

// A stored offset counts from byte 0x10 of the file. So 48464 - 0x10 = 0xBD40 points one byte past
// the last one, the smallest offset that is refused, and 0xBD3D points at the third byte from the
// end. The faults quote the offset as it is stored, without the 0x10 added.
const EntryCase entry_cases[] = {
    {"name offset past the end",
     [](Bytes& f) { set_table_offset(f, overlay_at::place_names, 6, 0xC000); },
     [](const OverlayTables& t) { EXPECT_EQ(t.place_names[6], ""); },
     "the name of Skara Brae (offset 0xC000) lies past the end of the file"},
    {"name offset at the last byte's end",
     [](Bytes& f) { set_table_offset(f, overlay_at::place_names, 0, 48464 - 0x10); },
     [](const OverlayTables& t) { EXPECT_EQ(t.place_names[1], "PLACE B"); },
     "the name of Moonglow (offset 0xBD40) lies past the end of the file"},
    {"name without its NUL",
     [](Bytes& f) {
         // The name starts at the file's third byte from the end, and all three are set to
         // letters. A reader that looked for the NUL without minding the length would run past the
         // buffer.
         set_table_offset(f, overlay_at::place_names, 32, 48464 - 0x10 - 3);
         f[f.size() - 3] = 'A';
         f[f.size() - 2] = 'B';
         f[f.size() - 1] = 'C';
     },
     [](const OverlayTables& t) { EXPECT_EQ(t.place_names[32], ""); },
     "the name of Deceit (offset 0xBD3D) has no NUL before the end of the file"},
    {"virtue past the end",
     [](Bytes& f) { set_table_offset(f, overlay_at::shrine_names, 2, 0xFFF0); },
     [](const OverlayTables& t) {
         // A virtue and its mantra have offsets of their own, so the mantra of the same shrine
         // must still be read. The fault counts virtues from 1, so index 2 is virtue 3.
         EXPECT_EQ(t.virtues[2], "");
         EXPECT_EQ(t.mantras[2], "MAC");
     },
     "the name of virtue 3 (offset 0xFFF0) lies past the end of the file"},
    {"common word past the end",
     [](Bytes& f) { set_table_offset(f, overlay_at::common_words, 128, 0xFFFF); },
     [](const OverlayTables& t) { EXPECT_EQ(t.common_words[128], ""); },
     "common word 128 (offset 0xFFFF) lies past the end of the file"},
    {"sign without its first NUL",
     [](Bytes& f) {
         // Fills all 104 bytes with a value other than zero, so that the first string never ends
         // within the sign.
         for (int i = 0; i < overlay_at::sign_bytes; ++i)
             f[overlay_at::sign + static_cast<std::size_t>(i)] = 0x80 + 'x';
     },
     [](const OverlayTables& t) { EXPECT_FALSE(t.sign_read); },
     "the sign at 0x743A: its first string has no NUL within its 104 bytes"},
    {"sign without its second NUL",
     [](Bytes& f) {
         // Bytes 0 to 11 stay as they were, with the first string's NUL among them, so the search
         // fails on the second string. A sign with one good string is still left out whole.
         for (int i = 12; i < overlay_at::sign_bytes; ++i)
             f[overlay_at::sign + static_cast<std::size_t>(i)] = 'g';
     },
     [](const OverlayTables& t) { EXPECT_FALSE(t.sign_read); },
     "the sign at 0x743A: its second string has no NUL within its 104 bytes"},
};

class OverlayEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(OverlayEntries, ThatCannotBeReadAreLeftOutAlone)
{
    Bytes file = made_up_overlay();
    GetParam().spoil(file);
    const OverlayRead read = read_overlay(file);
    EXPECT_EQ(read.status, 0);
    // The spoiled entry must count once and the file's status stay 0, since a bad entry costs
    // itself and not the file.
    EXPECT_EQ(read.faults.left_out, 1);
    EXPECT_EQ(read.faults.first, GetParam().left_out);
    GetParam().check(*read.tables);
    // No case spoils place 4 or word 1, so these two stand for the neighbours that must come
    // through unharmed.
    EXPECT_EQ(read.tables->place_names[4], "PLACE E");
    EXPECT_EQ(read.tables->common_words[1], "word1");
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayEntries, testing::ValuesIn(entry_cases), CaseName());

struct CaseCase {
    const char* capitals;
    const char* shown;
};

// The empty input is printed as a word, so its case can still be told apart in the output.
void PrintTo(const CaseCase& c, std::ostream* out)
{
    *out << (c.capitals[0] == '\0' ? "empty" : c.capitals);
}

class ReaderCase : public testing::TestWithParam<CaseCase> {};

TEST_P(ReaderCase, WritesEachWordWithACapitalAndSmallWordsInLowerCase)
{
    EXPECT_EQ(reader_case(GetParam().capitals), GetParam().shown);
}

// Words part at spaces, and an apostrophe starts no new word, hence "O'brien's". Double and
// trailing spaces stay. "of" and "the" go to lower case unless they come first, and "THEATRE"
// shows that the whole word has to match. A name that already has a lower-case letter is left
// alone, as "McKINLEY" is.
INSTANTIATE_TEST_SUITE_P(
    Names, ReaderCase,
    testing::Values(CaseCase{"SKARA BRAE", "Skara Brae"}, CaseCase{"IOLO'S HUT", "Iolo's Hut"},
                    CaseCase{"THE LYCAEUM", "The Lycaeum"}, CaseCase{"YEW", "Yew"},
                    CaseCase{"HALL OF THE DEAD", "Hall of the Dead"},
                    CaseCase{"OF THE THEATRE", "Of the Theatre"},
                    CaseCase{"O'BRIEN'S  DEN ", "O'brien's  Den "}, CaseCase{"", ""},
                    CaseCase{"Honesty", "Honesty"}, CaseCase{"skara brae", "skara brae"},
                    CaseCase{"McKINLEY", "McKINLEY"}),
    CaseName());

// The table's lines, from the notes' list of places.
struct PlaceCase {
    int place;
    // The 40 places come in five groups of eight, so 29 is keep 29 - 24 = 5 of its file. Dungeons
    // have no small-map file: they carry a null file and a file_place of -1, and map_dungeon
    // instead, 39 being dungeon 39 - 32 = 7. For the other groups map_dungeon is -1.
    PlaceGroup group;
    PlaceKind kind;
    const char* file;
    int file_place;
    int map_dungeon;
    const char* built_in_name;
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.built_in_name;
}

// Short names for the groups, to keep the table below narrow. The kinds are still written in full
// there, since some of them have the same names.
constexpr PlaceGroup town = PlaceGroup::town;
constexpr PlaceGroup dwelling = PlaceGroup::dwelling;
constexpr PlaceGroup castle = PlaceGroup::castle;
constexpr PlaceGroup keep = PlaceGroup::keep;
constexpr PlaceGroup dungeon = PlaceGroup::dungeon;

const PlaceCase place_cases[] = {
    {0, town, PlaceKind::town, "TOWNE", 0, -1, "Moonglow"},
    {3, town, PlaceKind::town, "TOWNE", 3, -1, "Yew"},
    {7, town, PlaceKind::town, "TOWNE", 7, -1, "New Magincia"},
    {8, dwelling, PlaceKind::lighthouse, "DWELLING", 0, -1, "Fogsbane"},
    {11, dwelling, PlaceKind::lighthouse, "DWELLING", 3, -1, "Waveguide"},
    {12, dwelling, PlaceKind::hut, "DWELLING", 4, -1, "Iolo's Hut"},
    {15, dwelling, PlaceKind::hut, "DWELLING", 7, -1, "Grendel's Hut"},
    {16, castle, PlaceKind::castle, "CASTLE", 0, -1, "Lord British's Castle"},
    {17, castle, PlaceKind::castle, "CASTLE", 1, -1, "Blackthorn's Palace"},
    {23, castle, PlaceKind::castle, "CASTLE", 7, -1, "Buccaneer's Den"},
    {24, keep, PlaceKind::keep, "KEEP", 0, -1, "Ararat"},
    {29, keep, PlaceKind::keep, "KEEP", 5, -1, "The Lycaeum"},
    {31, keep, PlaceKind::keep, "KEEP", 7, -1, "Serpent's Hold"},
    {32, dungeon, PlaceKind::dungeon, nullptr, -1, 0, "Deceit"},
    {34, dungeon, PlaceKind::dungeon, nullptr, -1, 2, "Destard"},
    {39, dungeon, PlaceKind::dungeon, nullptr, -1, 7, "Doom"},
};

class PlaceTable : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTable, FollowsTheNotesWithoutTheSurface)
{
    const PlaceCase& c = GetParam();
    const OverlayRead read = read_overlay(made_up_overlay());
    ASSERT_EQ(read.status, 0);
    Place places[place_count];
    // With a null surface the kind is the one that goes with the place's number, and surface_tile
    // stays -1.
    read_places(*read.tables, nullptr, places);
    const Place& place = places[c.place];
    EXPECT_EQ(place.group, c.group);
    EXPECT_EQ(place.kind, c.kind);
    const char* stem = small_map_file_stem(place.group);
    // EXPECT_STREQ takes null pointers and holds two of them equal, which the dungeons' lines
    // need.
    EXPECT_STREQ(stem, c.file);
    EXPECT_EQ(place.file_place, c.file_place);
    EXPECT_EQ(place.map_dungeon, c.map_dungeon);
    // Entry maps exist for the 32 small-map places alone, so a dungeon must get -1 and the table
    // must not be read at its number.
    EXPECT_EQ(place.entry_map, c.file_place < 0 ? -1 : read.tables->entry_map[c.place]);
    EXPECT_STREQ(built_in_place_name(c.place), c.built_in_name);
    // The made-up overlay sets the places on a slanting line, so that no two share an x or a y:
    // place 16 is at (99, 170) and place 39 at (237, 55). A mix-up of places or of axes shows at
    // once.
    EXPECT_EQ(place.x, 3 + 6 * c.place);
    EXPECT_EQ(place.y, 250 - 5 * c.place);
    // Place 39, Doom, is the one place that is not on the surface.
    EXPECT_EQ(place.on_surface, c.place != 39);
    EXPECT_EQ(place.in_underworld, c.group == dungeon);
    EXPECT_EQ(place.surface_tile, -1);
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceTable, testing::ValuesIn(place_cases), CaseName());

TEST(PlaceTable, NamesTheDungeonsAsTheDungeonModelDoes)
{
    // The dungeons' names are kept both with the places and in the dungeon model. This ties the
    // two lists together, so a name changed in one alone fails here.
    for (int d = 0; d < map_dungeons; ++d)
        EXPECT_STREQ(built_in_place_name(first_dungeon_place + d), dungeons[d].name) << d;
}

struct NameCase {
    int place;
    const char* game_name;  // "" for none
    const char* shown;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.shown;
}

class PlaceNames : public testing::TestWithParam<NameCase> {};

TEST_P(PlaceNames, ShowTheGamesNameInAReadersCaseOrTheBuiltInOne)
{
    OverlayContents contents = made_up_overlay_contents();
    // Overwrites the name of one place, and an empty string stands for a game that gives none. The
    // built-in name is then shown, while game_name stays empty.
    contents.place_names[static_cast<std::size_t>(GetParam().place)] = GetParam().game_name;
    const OverlayRead read = read_overlay(build_overlay(contents));
    ASSERT_EQ(read.status, 0) << fault_words(read.faults);
    Place places[place_count];
    read_places(*read.tables, nullptr, places);
    EXPECT_EQ(places[GetParam().place].name, GetParam().shown);
    // The game's own spelling is kept beside the shown name, so the change of case loses nothing.
    EXPECT_EQ(places[GetParam().place].game_name, GetParam().game_name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceNames,
    testing::Values(NameCase{6, "SKARA BRAE", "Skara Brae"}, NameCase{12, "IOLO'S HUT", "Iolo's Hut"},
                    NameCase{29, "THE LYCAEUM", "The Lycaeum"},
                    NameCase{0, "CASTLE OF THE WAVES", "Castle of the Waves"},
                    NameCase{13, "", "Sutek's Hut"}, NameCase{14, "", "Sin Vraal's Hut"},
                    NameCase{15, "", "Grendel's Hut"}, NameCase{16, "", "Lord British's Castle"},
                    NameCase{17, "", "Blackthorn's Palace"}, NameCase{33, "", "Despise"},
                    NameCase{38, "HYTHLOTH", "Hythloth"}, NameCase{2, "jhelom", "jhelom"}),
    CaseName());

// A surface of plain ground (tile 5) with the tiles of the case around one
// place.
struct KindCase {
    const char* label;
    int place;
    // The first of the pair is added to the place's position, so {0, 0} is the place's own spot
    // and {1, 0} the one to its right.
    std::vector<std::pair<MapSpot, int>> tiles;  // offsets from the place, and tiles
    PlaceKind kind;
};

void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << c.label;
}

// Builds a map straight in memory, without files or a chunk table. The underworld's tests use it
// as well, since both maps have the same type. The two lists run in step, so tiles must be at
// least as long as spots.
WorldMap surface_of(const std::vector<MapSpot>& spots, const std::vector<int>& tiles)
{
    WorldMap map;
    std::size_t size = 0;
    // allocate_checked also sets size, which the filling loop below runs to. The buffer passes to
    // the map, and to the caller with it.
    map.tiles = OwnedBuffer(allocate_checked(&size, world_side, world_side));
    for (std::size_t i = 0; i < size; ++i)
        map.tiles[i] = 5;
    // These tiles go in after the plain ground, which would otherwise cover them. Of two entries
    // for one spot the later wins.
    for (std::size_t i = 0; i < spots.size(); ++i)
        map.tiles[static_cast<std::size_t>(spots[i].y * world_side + spots[i].x)] =
            static_cast<std::uint8_t>(tiles[i]);
    return map;
}

// The tile under the place decides, and neighbours do not count. A small-map place can turn into
// another kind of settlement, such as a keep into a castle, but not into a cave or mine, and a
// dungeon not into a town. Tiles 57 and 63 still make a castle while 56 and 64 do not. A tile that
// says nothing leaves the kind the place had without a surface.
const KindCase kind_cases[] = {
    {"town", 1, {{{0, 0}, 20}}, PlaceKind::town},
    {"village", 6, {{{0, 0}, 19}}, PlaceKind::village},
    {"keep", 24, {{{0, 0}, 18}}, PlaceKind::keep},
    {"keep of tile 21", 30, {{{0, 0}, 21}}, PlaceKind::keep},
    {"lighthouse", 9, {{{0, 0}, 27}}, PlaceKind::lighthouse},
    {"hut", 13, {{{0, 0}, 16}}, PlaceKind::hut},
    {"castle of the castle file as a village", 19, {{{0, 0}, 19}}, PlaceKind::village},
    {"castle of the castle file as a town", 22, {{{0, 0}, 20}}, PlaceKind::town},
    {"great castle on its tile", 16, {{{0, 0}, 61}}, PlaceKind::castle},
    {"keep on a great castle's tile 57", 25, {{{0, 0}, 57}}, PlaceKind::castle},
    {"town on a great castle's tile 63", 5, {{{0, 0}, 63}}, PlaceKind::castle},
    {"village beside a great castle's tiles", 1, {{{0, 0}, 19}, {{1, 0}, 62}}, PlaceKind::village},
    {"cave", 33, {{{0, 0}, 22}}, PlaceKind::cave},
    {"mine", 36, {{{0, 0}, 23}}, PlaceKind::mine},
    {"dungeon", 32, {{{0, 0}, 24}}, PlaceKind::dungeon},
    {"dungeon on a town's tile keeps its kind", 35, {{{0, 0}, 20}}, PlaceKind::dungeon},
    {"town on an entrance's tile keeps its kind", 2, {{{0, 0}, 23}}, PlaceKind::town},
    {"town beside a great castle keeps its kind", 4, {{{1, 0}, 60}}, PlaceKind::town},
    {"castle of the castle file on plain ground", 18, {}, PlaceKind::castle},
    {"town on tile 56 keeps its kind", 0, {{{0, 0}, 56}}, PlaceKind::town},
    {"town on tile 64 keeps its kind", 0, {{{0, 0}, 64}}, PlaceKind::town},
    {"lighthouse on plain ground keeps its kind", 10, {}, PlaceKind::lighthouse},
    {"hut on a lighthouse's tile", 14, {{{0, 0}, 27}}, PlaceKind::lighthouse},
};

class PlaceKinds : public testing::TestWithParam<KindCase> {};

TEST_P(PlaceKinds, ComeFromTheSurfaceWhereItShowsAKindOfThePlacesGroup)
{
    const KindCase& c = GetParam();
    const OverlayRead read = read_overlay(made_up_overlay());
    ASSERT_EQ(read.status, 0);
    const int x = read.tables->place_x[c.place];
    const int y = read.tables->place_y[c.place];
    std::vector<MapSpot> spots;
    std::vector<int> tiles;
    for (const auto& [offset, tile] : c.tiles) {
        // The case's offsets become spots on the map only here, once the overlay has given the
        // place's position.
        spots.push_back({x + offset.x, y + offset.y});
        tiles.push_back(tile);
    }
    const WorldMap surface = surface_of(spots, tiles);
    Place places[place_count];
    read_places(*read.tables, &surface, places);
    EXPECT_EQ(places[c.place].kind, c.kind) << place_kind_word(places[c.place].kind);
    // The tile is recorded whatever it is, even when it did not change the kind.
    EXPECT_EQ(places[c.place].surface_tile, tile_at(surface, x, y));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceKinds, testing::ValuesIn(kind_cases), CaseName());

// Doom is only below: the surface at its spot, whatever it shows, gives it
// no tile and no kind.
TEST(PlaceKinds, DoomTakesNothingFromTheSurface)
{
    const OverlayRead read = read_overlay(made_up_overlay());
    ASSERT_EQ(read.status, 0);
    // Tile 22 would make another dungeon a cave, so if Doom did look at the surface, its kind
    // would show it.
    const WorldMap surface = surface_of({{read.tables->place_x[39], read.tables->place_y[39]}}, {22});
    Place places[place_count];
    read_places(*read.tables, &surface, places);
    EXPECT_FALSE(places[39].on_surface);
    EXPECT_EQ(places[39].surface_tile, -1);
    EXPECT_EQ(places[39].kind, PlaceKind::dungeon);
}

// Where a small-map place lies: below only where the surface's spot shows
// no tile of its group and the underworld's does.
struct BelowCase {
    // Both tiles lie at the place's own spot, one on each map. The kind expected is the one after
    // any move, so it may come from the tile below.
    const char* label;
    int place;
    int surface_tile;
    int underworld_tile;
    bool below;
    PlaceKind kind;
};

void PrintTo(const BelowCase& c, std::ostream* out)
{
    *out << c.label;
}

// A settlement's tile on the surface holds the place there even if it is another group's: tile 20
// keeps the keep above and makes it a town. Rock and a cave below do not draw a place down, since
// neither is a small-map place's tile. Once below, the kind follows the underworld's tile, so a
// hut on tile 60 is a castle.
const BelowCase below_cases[] = {
    {"a keep on forest with its tile below", 24, 8, 18, true, PlaceKind::keep},
    {"a keep of tile 21 below", 29, 5, 21, true, PlaceKind::keep},
    {"a town below as a village", 1, 5, 19, true, PlaceKind::village},
    {"a hut below on a castle tile", 13, 5, 60, true, PlaceKind::castle},
    {"a keep on its tile on both maps", 24, 18, 18, false, PlaceKind::keep},
    {"a keep on a town's tile above", 24, 20, 18, false, PlaceKind::town},
    {"a keep on forest and rock below", 24, 8, 13, false, PlaceKind::keep},
    {"a keep on forest and a cave below", 24, 8, 22, false, PlaceKind::keep},
    {"a great castle on plain ground and its tile below", 16, 5, 58, true, PlaceKind::castle},
};

class PlacesBelow : public testing::TestWithParam<BelowCase> {};

TEST_P(PlacesBelow, LieThereWhereOnlyTheUnderworldShowsTheirTile)
{
    const BelowCase& c = GetParam();
    const OverlayRead read = read_overlay(made_up_overlay());
    ASSERT_EQ(read.status, 0);
    const MapSpot spot = {read.tables->place_x[c.place], read.tables->place_y[c.place]};
    const WorldMap surface = surface_of({spot}, {c.surface_tile});
    const WorldMap underworld = surface_of({spot}, {c.underworld_tile});
    Place places[place_count];
    // The order matters: read_places sets every place by the surface first, and
    // place_underworld_settlements then moves those whose tile shows below alone.
    read_places(*read.tables, &surface, places);
    place_underworld_settlements(underworld, places);
    const Place& place = places[c.place];
    // Asks the bare rule about the same two tiles, so a failure tells whether the rule or the
    // moving of the places is wrong.
    EXPECT_EQ(lies_below(place.group, c.surface_tile, c.underworld_tile), c.below);
    EXPECT_EQ(place.on_surface, !c.below);
    EXPECT_EQ(place.in_underworld, c.below);
    EXPECT_EQ(place_home_level(place), c.below ? WorldLevel::underworld : WorldLevel::surface);
    EXPECT_EQ(place.kind, c.kind) << place_kind_word(place.kind);
    // No other small-map place moves, and the dungeons stay on both maps.
    for (int p = 0; p < place_count; ++p) {
        if (p == c.place)
            continue;
        // The other places stand on plain ground on both maps, so none has a reason to move.
        EXPECT_EQ(places[p].on_surface, p != 39) << p;
        EXPECT_EQ(places[p].in_underworld, p >= first_dungeon_place) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacesBelow, testing::ValuesIn(below_cases), CaseName());

// A dungeon never counts as lying below alone: its entrance is on both maps.
TEST(PlacesBelow, NeverMoveADungeon)
{
    // Tile 22 would suit a dungeon and 18 a keep. Neither counts, because the group alone rules a
    // dungeon out.
    EXPECT_FALSE(lies_below(PlaceGroup::dungeon, 5, 22));
    EXPECT_FALSE(lies_below(PlaceGroup::dungeon, 5, 18));
}

// Without the surface nothing is known of a place's spot: it stays there.
TEST(PlacesBelow, StayOnTheSurfaceWithoutIt)
{
    const OverlayRead read = read_overlay(made_up_overlay());
    ASSERT_EQ(read.status, 0);
    const MapSpot spot = {read.tables->place_x[24], read.tables->place_y[24]};
    Place places[place_count];
    read_places(*read.tables, nullptr, places);
    // The underworld shows a keep's tile at the spot, which would move the place if the surface
    // were known to show none. An unknown surface must not be taken for an empty one.
    place_underworld_settlements(surface_of({spot}, {18}), places);
    EXPECT_TRUE(places[24].on_surface);
    EXPECT_FALSE(places[24].in_underworld);
}

TEST(PlaceKinds, HaveAWordEach)
{
    // The two lists run in step, a kind and its word at the same index, so a new kind has to be
    // added at the same position in both.
    const PlaceKind kinds[] = {PlaceKind::town, PlaceKind::village,    PlaceKind::castle,
                               PlaceKind::keep, PlaceKind::lighthouse, PlaceKind::hut,
                               PlaceKind::cave, PlaceKind::mine,       PlaceKind::dungeon};
    const char* const words[] = {"town", "village", "castle", "keep", "lighthouse",
                                 "hut",  "cave",    "mine",   "dungeon"};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_STREQ(place_kind_word(kinds[i]), words[i]);
}

// The maps of each small-map place by the notes' rule, from entry maps
// that give the game's counts.
TEST(SmallMapLevels, GiveTheGamesCountsOfMaps)
{
    const OverlayRead read = read_overlay(made_up_overlay());
    ASSERT_EQ(read.status, 0);
    Place places[place_count];
    read_places(*read.tables, nullptr, places);
    // The counts of each eight places add up to the 16 maps of a file: the castles' are 5 + 5 + 6
    // * 1. That sum is checked after the loop.
    const int counts[small_map_place_count] = {2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 1,
                                               5, 5, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 3, 3, 3};
    int total[4] = {};
    for (int p = 0; p < small_map_place_count; ++p) {
        SmallMapLevels levels{};
        ASSERT_TRUE(small_map_levels(places, p, &levels)) << p;
        EXPECT_EQ(levels.map_count, counts[p]) << built_in_place_name(p);
        // These four have a map below their entry, so their lowest level is -1 and their first map
        // is the one before the entry map.
        const bool basement = p == 3 || p == 16 || p == 17 || p == 31;
        EXPECT_EQ(levels.lowest_level, basement ? -1 : 0) << built_in_place_name(p);
        EXPECT_EQ(levels.first_map, places[p].entry_map + levels.lowest_level);
        // The total so far in the file is where the place's maps must start, so there are no gaps
        // and no overlaps. The three towns before Yew take maps 0 to 5, so Yew starts at map 6 and
        // its entry map is 7.
        EXPECT_EQ(levels.first_map, total[p / 8]) << built_in_place_name(p);
        total[p / 8] += levels.map_count;
    }
    for (int file = 0; file < 4; ++file)
        EXPECT_EQ(total[file], small_file_maps) << file;
    // Starts from values other than zero, to show that a refusal clears map_count and does not
    // leave the caller's old one.
    SmallMapLevels dungeon_levels{1, 1, 1};
    EXPECT_FALSE(small_map_levels(places, 32, &dungeon_levels));
    EXPECT_EQ(dungeon_levels.map_count, 0);
}

TEST(SmallMapLevels, AreUnknownWhereEntryMapsBreakTheRule)
{
    OverlayContents contents = made_up_overlay_contents();
    // Moonglow's maps run up to Britain's lowest one. With both entries at 0 there are 0 - 0 = 0
    // maps left for it, which counts as unknown.
    contents.entry_maps[1] = 0;   // Britain before Moonglow's map 0 ends
    contents.entry_maps[3] = 0;   // Yew's basement would be map -1
    contents.entry_maps[16] = 1;  // Lord British's castle as it is
    const OverlayRead read = read_overlay(build_overlay(contents));
    ASSERT_EQ(read.status, 0) << fault_words(read.faults);
    Place places[place_count];
    read_places(*read.tables, nullptr, places);
    SmallMapLevels levels{};
    EXPECT_FALSE(small_map_levels(places, 0, &levels));
    EXPECT_EQ(levels.map_count, 0);
    EXPECT_FALSE(small_map_levels(places, 3, &levels));
    // The castles are in another file, so the broken entries among the towns do not touch them.
    // Entry map 1 less one basement gives first map 0.
    EXPECT_TRUE(small_map_levels(places, 16, &levels));
    EXPECT_EQ(levels.first_map, 0);
}

TEST(Shrines, GiveVirtuesAndMantrasInVirtueOrderAndOneOffTheMap)
{
    OverlayContents contents = made_up_overlay_contents();
    // Two words show that the virtue gets the same reader's case as a place's name, while
    // game_virtue and game_mantra keep the capitals.
    contents.virtues[0] = "GOOD FAITH";
    contents.mantras[0] = "OHM";
    const OverlayRead read = read_overlay(build_overlay(contents));
    ASSERT_EQ(read.status, 0) << fault_words(read.faults);
    Shrine shrines[shrine_count];
    read_shrines(*read.tables, shrines);
    EXPECT_EQ(shrines[0].virtue, "Good Faith");
    EXPECT_EQ(shrines[0].mantra, "Ohm");
    EXPECT_EQ(shrines[0].game_virtue, "GOOD FAITH");
    EXPECT_EQ(shrines[0].game_mantra, "OHM");
    for (int s = 1; s < shrine_count; ++s) {
        // The letter follows the shrine's number, B for 1 up to H for 7, so a virtue or mantra
        // read for the wrong shrine is caught.
        EXPECT_EQ(shrines[s].game_virtue, std::string("VIRTUE ") + static_cast<char>('A' + s));
        EXPECT_EQ(shrines[s].mantra, std::string("Ma") + static_cast<char>('a' + s));
    }
    for (int s = 0; s < shrine_count; ++s) {
        // Shrine 6 has both coordinates at 0 in the made-up overlay, which means that it has no
        // spot on the map.
        EXPECT_EQ(shrines[s].on_map, s != 6) << s;
        EXPECT_EQ(shrines[s].x, s == 6 ? 0 : 40 + 20 * s);
        EXPECT_EQ(shrines[s].y, s == 6 ? 0 : 60);
    }
}

// Only (0, 0) is off the map: a shrine on either axis is on it.
TEST(Shrines, OnAnEdgeAreOnTheMap)
{
    OverlayContents contents = made_up_overlay_contents();
    // Just one coordinate is cleared for each shrine. A test for either one being 0, instead of
    // both, would wrongly take them off the map.
    contents.shrine_x[1] = 0;
    contents.shrine_y[2] = 0;
    const OverlayRead read = read_overlay(build_overlay(contents));
    ASSERT_EQ(read.status, 0);
    Shrine shrines[shrine_count];
    read_shrines(*read.tables, shrines);
    EXPECT_TRUE(shrines[1].on_map);
    EXPECT_TRUE(shrines[2].on_map);
}

struct CodexCase {
    const char* label;
    // The spots are also the expected result, so a case must list them row by row, as the search
    // gives them.
    std::vector<MapSpot> spots;
};

void PrintTo(const CodexCase& c, std::ostream* out)
{
    *out << c.label;
}

class Codex : public testing::TestWithParam<CodexCase> {};

TEST_P(Codex, IsEverySpotOfTile17RowByRow)
{
    const std::vector<MapSpot>& spots = GetParam().spots;
    // One codex tile for each spot, since surface_of wants a tile for every spot it is given.
    const WorldMap surface = surface_of(spots, std::vector<int>(spots.size(), codex_tile));
    EXPECT_EQ(find_codex(surface), spots);
}

// The corners show that the search covers the whole map, from the first byte to the last. Two
// spots on one row show that it does not stop at a row's first find.
INSTANTIATE_TEST_SUITE_P(Counts, Codex,
                         testing::Values(CodexCase{"none", {}}, CodexCase{"one", {{140, 100}}},
                                         CodexCase{"two at the corners", {{0, 0}, {255, 255}}},
                                         CodexCase{"two on a row", {{3, 9}, {200, 9}}}),
                         CaseName());

TEST(Signposts, AreEverySpotOfTile164OnEitherMap)
{
    // Two of the spots are side by side, which must count as two signposts and not as one.
    const std::vector<MapSpot> spots = {{0, 0}, {22, 30}, {23, 30}, {255, 255}};
    const WorldMap map = surface_of(spots, std::vector<int>(spots.size(), signpost_tile));
    EXPECT_EQ(find_signposts(map), spots);
    // A map of plain ground alone must give an empty list.
    EXPECT_TRUE(find_signposts(surface_of({}, {})).empty());
}

// Every place but Doom is on the surface; the dungeons are below too, and
// their ladders lead out to their spots there, Doom's up to the underworld.
TEST(WorldLevels, PlaceEachPlaceAndEachDungeonsWaysOut)
{
    const OverlayRead read = read_overlay(made_up_overlay());
    ASSERT_EQ(read.status, 0);
    Place places[place_count];
    read_places(*read.tables, nullptr, places);
    for (int p = 0; p < place_count; ++p) {
        SCOPED_TRACE(places[p].name);
        // These names hide the file's constant for the dungeon group, so within this loop dungeon
        // is a truth value.
        const bool dungeon = p >= first_dungeon_place;
        const bool doom = p == place_count - 1;
        EXPECT_EQ(place_on_level(places[p], WorldLevel::surface), !doom);
        EXPECT_EQ(place_on_level(places[p], WorldLevel::underworld), dungeon);
        // The ways out below are asked of dungeons alone; the one question put to a town follows
        // after the loop.
        if (!dungeon)
            continue;
        EXPECT_EQ(dungeon_entrance_level(places[p]),
                  doom ? WorldLevel::underworld : WorldLevel::surface);
        // Doom's entrance is itself in the underworld, so it has no ladder that comes out below.
        EXPECT_EQ(dungeon_comes_down_below(places[p]), !doom);
    }
    EXPECT_FALSE(dungeon_comes_down_below(places[0]));
    EXPECT_STREQ(world_level_name(WorldLevel::surface), "Britannia");
    EXPECT_STREQ(world_level_name(WorldLevel::underworld), "the underworld");
    EXPECT_STREQ(world_level_file(WorldLevel::surface), "BRIT.DAT");
    EXPECT_STREQ(world_level_file(WorldLevel::underworld), "UNDER.DAT");
    // Signs carry a level number of their own, and this ties each of the two maps to the number
    // its signs use.
    EXPECT_EQ(world_sign_level(WorldLevel::surface), surface_level);
    EXPECT_EQ(world_sign_level(WorldLevel::underworld), underworld_level);
}

struct SextantCase {
    int x;
    int y;
    const char* latitude;
    const char* longitude;
};

void PrintTo(const SextantCase& c, std::ostream* out)
{
    *out << "x" << c.x << "y" << c.y;
}

class Sextant : public testing::TestWithParam<SextantCase> {};

// Each coordinate splits into sixteens and ones, both written as letters from A. For 133, 8 * 16 +
// 5 gives I'F, and 224 = 14 * 16 + 0 gives O'A. 15 and 16 sit on either side of the step from A'P
// to B'A.
TEST_P(Sextant, GivesLatitudeFromYAndLongitudeFromX)
{
    const SextantCase& c = GetParam();
    const SextantPosition position =
        sextant_position(static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y));
    EXPECT_STREQ(position.latitude, c.latitude);
    EXPECT_STREQ(position.longitude, c.longitude);
    // The phrase must be made of the same two parts, latitude first, although x is the first
    // argument.
    EXPECT_EQ(sextant_words(static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y)),
              std::string("latitude ") + c.latitude + ", longitude " + c.longitude);
}

INSTANTIATE_TEST_SUITE_P(Positions, Sextant,
                         testing::Values(SextantCase{224, 133, "I'F\"", "O'A\""},
                                         SextantCase{0, 0, "A'A\"", "A'A\""},
                                         SextantCase{255, 255, "P'P\"", "P'P\""},
                                         SextantCase{15, 16, "B'A\"", "A'P\""},
                                         SextantCase{255, 0, "A'A\"", "P'P\""}),
                         CaseName());

// A folder with the world's files, or a disk image holding them.
struct WorldFiles {
    // An empty vector means that the file is missing: write_world leaves it out. So these fixtures
    // cannot express a file that exists with no bytes.
    Bytes overlay;
    Bytes surface;
    Bytes underworld;
    Bytes signs;
};

WorldFiles made_up_world()
{
    WorldFiles files;
    const OverlayContents contents = made_up_overlay_contents();
    files.overlay = build_overlay(contents);
    WorldTiles tiles(static_cast<std::size_t>(world_side) * world_side, 5);
    std::array<bool, 256> open_sea{};
    // The sea must lie where the overlay's own chunk table puts it. The builder's table is dropped
    // further down and its chunk file alone kept, so with any other sea the overlay would name the
    // wrong chunks.
    for (std::size_t n = 0; n < open_sea.size(); ++n)
        open_sea[n] = contents.chunk_index[n] == 0xFF;
    // Yew on a village's tile.
    tiles[static_cast<std::size_t>(contents.place_y[3]) * world_side + contents.place_x[3]] = 19;
    files.surface = build_surface_files(tiles, open_sea).brit;
    // Tile 7 all over, unlike the surface's 5, so a test can tell which of the maps a tile came
    // from.
    files.underworld = build_underworld_file(WorldTiles(static_cast<std::size_t>(world_side) * world_side, 7));
    // The first number is 0 for the world and otherwise one more than the place's, so 4 is place
    // 3. The first record takes 6 bytes after a table of 33 * 2 = 66, so the second starts at 72,
    // or 0x48. The case with a sign on a wrong level changes the byte after that.
    files.signs = build_signs_file({{0, -1, 4, 5, rune_sign_text("A")},
                                    {4, -1, 6, 7, rune_sign_text("B")},
                                    {1, 1, 8, 9, rune_sign_text("C")}});
    return files;
}

void write_world(const TempFolder& folder, const WorldFiles& files)
{
    // The pairs hold pointers to the caller's vectors, so no file is copied, and files must live
    // until the loop is done.
    const std::pair<const char*, const Bytes*> named[] = {{"DATA.OVL", &files.overlay},
                                                          {"BRIT.DAT", &files.surface},
                                                          {"UNDER.DAT", &files.underworld},
                                                          {"SIGNS.DAT", &files.signs}};
    for (const auto& [name, bytes] : named)
        if (!bytes->empty())
            write_file(folder.file(name), *bytes);
}

struct Loaded {
    int status;
    std::string messages;
    std::unique_ptr<World> world;
};

// load_world is given no path, so the working folder is what decides where it looks, and InFolder
// has to come before the call. The world must be read whole here, since nothing keeps the folder
// beyond the caller's scope.
Loaded load_in(const TempFolder& folder, Port port = Port::pc)
{
    InFolder here(folder.path());
    Loaded loaded{0, "", std::make_unique<World>()};
    // The catcher is in place before the load and emptied after it, so messages holds what was
    // said in between.
    MessageCatcher catcher;
    loaded.status = load_world(port, nullptr, loaded.world.get());
    loaded.messages = catcher.take();
    return loaded;
}

// What the world's readers could not take, a line a file: "DATA.OVL: ...".
std::string faults_of(const World& world)
{
    // The order of this list is the order of the lines, which the case with two cut files relies
    // on. A file that is missing has no faults and so gives no line; its state tells of it
    // instead.
    const std::pair<const char*, const FileFaults*> files[] = {
        {"DATA.OVL", &world.overlay_faults},
        {"BRIT.DAT", &world.surface_faults},
        {"UNDER.DAT", &world.underworld_faults},
        {"SIGNS.DAT", &world.signs_faults}};
    std::string text;
    for (const auto& [name, faults] : files)
        if (!used_whole(*faults))
            text += std::string(name) + ": " + fault_words(*faults) + "\n";
    return text;
}

TEST(LoadWorld, ReadsEveryPartAndTakesTheKindsFromTheSurface)
{
    TempFolder folder;
    write_world(folder, made_up_world());
    const Loaded loaded = load_in(folder);
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.messages, "");
    const World& world = *loaded.world;
    EXPECT_EQ(faults_of(world), "");
    EXPECT_EQ(world.overlay_state, PartState::ready);
    EXPECT_EQ(world.surface_state, PartState::ready);
    EXPECT_EQ(world.underworld_state, PartState::ready);
    EXPECT_EQ(world.signs_state, PartState::ready);
    // Place 3 is a town by its number, so a village here proves that the surface was read before
    // the kinds were settled.
    EXPECT_EQ(world.places[3].kind, PlaceKind::village);
    EXPECT_EQ(world.places[3].surface_tile, 19);
    EXPECT_EQ(world.places[4].surface_tile, 5);
    EXPECT_EQ(world.places[6].name, "Place G");
    EXPECT_EQ(world.shrines[7].virtue, "Virtue H");
    EXPECT_EQ(tile_at(world.underworld, 9, 9), 7);
    // Chunk 1 is open sea; chunk 0 land.
    EXPECT_EQ(tile_at(world.surface, 16, 0), deep_water_tile);
    EXPECT_EQ(tile_at(world.surface, 15, 0), 5);
    // The count is asserted first because the next line reaches into the list.
    ASSERT_EQ(world.signs.signs.size(), 3u);
    EXPECT_EQ(world.signs.signs[0].z, underworld_level);
    EXPECT_TRUE(world.overlay.sign_read);
}

struct PartCase {
    const char* label;
    // Gets the good files and spoils them in place before they are written, so each case says just
    // what differs from a world that loads whole.
    void (*change)(WorldFiles& files);  // an empty file is left out of the folder
    PartState overlay, surface, underworld, signs;
    const char* faults;  // as faults_of gives them
};

void PrintTo(const PartCase& c, std::ostream* out)
{
    *out << c.label;
}

constexpr PartState ready = PartState::ready;
constexpr PartState absent = PartState::absent;
constexpr PartState failed = PartState::failed;
// Means that BRIT.DAT is there but cannot be placed without the chunk table, whether DATA.OVL is
// missing or refused. If BRIT.DAT is missing too, the state is absent instead.
constexpr PartState needs_overlay = PartState::needs_overlay;

// The chunk table names 86 chunks of BRIT.DAT, 0 to 85; the signs are one
// of the underworld, one of Yew's basement and one of Moonglow's first floor.
const PartCase part_cases[] = {
    {"no files", [](WorldFiles& f) { f = WorldFiles{}; }, absent, absent, absent, absent, ""},
    {"no DATA.OVL", [](WorldFiles& f) { f.overlay.clear(); }, absent, needs_overlay, ready, ready,
     ""},
    {"no BRIT.DAT", [](WorldFiles& f) { f.surface.clear(); }, ready, absent, ready, ready, ""},
    {"only UNDER.DAT",
     [](WorldFiles& f) {
         // UNDER.DAT needs neither the overlay nor the surface, so it must be ready on its own.
         f.overlay.clear();
         f.surface.clear();
         f.signs.clear();
     },
     absent, absent, ready, absent, ""},
    {"DATA.OVL cut short", [](WorldFiles& f) { f.overlay.resize(100); }, failed, needs_overlay,
     ready, ready,
     "DATA.OVL: 100 bytes, not the 48464 of the tables' file, whose tables would lie elsewhere\n"},
    {"BRIT.DAT a chunk short", [](WorldFiles& f) { f.surface.resize(f.surface.size() - 256); },
     ready, failed, ready, ready,
     "BRIT.DAT: holds no chunk 85 (its 85 chunks count from 0), which DATA.OVL's chunk table "
     "names\n"},
    {"BRIT.DAT not whole chunks", [](WorldFiles& f) { f.surface.pop_back(); }, ready, failed,
     ready, ready, "BRIT.DAT: 22015 bytes, no whole number of chunks of 256\n"},
    {"BRIT.DAT a chunk long", [](WorldFiles& f) { f.surface.resize(f.surface.size() + 256, 9); },
     ready, ready, ready, ready, ""},
    {"chunk table in another order, a chunk twice",
     [](WorldFiles& f) {
         // The indices stay within the file's 0 to 85, so naming chunk 85 more than once and out
         // of order is no fault.
         f.overlay[overlay_at::chunk_table + 0] = 85;
         f.overlay[overlay_at::chunk_table + 3] = 85;
         f.overlay[overlay_at::chunk_table + 255] = 0;
     },
     ready, ready, ready, ready, ""},
    {"UNDER.DAT a byte long", [](WorldFiles& f) { f.underworld.push_back(0); }, ready, ready,
     failed, ready, "UNDER.DAT: 65537 bytes, not the 65536 of the 256 chunks of the whole map\n"},
    {"SIGNS.DAT without its end", [](WorldFiles& f) { f.signs.resize(f.signs.size() - 4); },
     ready, ready, ready, ready,
     "SIGNS.DAT: 1 of its records cannot stand and is left out: the list has no end (four zero "
     "bytes) before the end of the file\n"},
    {"SIGNS.DAT cut inside its table", [](WorldFiles& f) { f.signs.resize(40); }, ready, ready,
     ready, failed, "SIGNS.DAT: 40 bytes, shorter than its table of 33 offsets\n"},
    {"a sign on a level its place has not",
     [](WorldFiles& f) { f.signs[signs_table_bytes + 6 + 1] = 2; }, ready, ready, ready,
     ready,
     "SIGNS.DAT: 1 of its records cannot stand and is left out: the sign at 0x0048 of Place D is "
     "on level 2, which it has not (levels -1 to 0)\n"},
    {"a place whose entry map gives it no maps",
     [](WorldFiles& f) { f.overlay[overlay_at::entry_maps + 1] = 9; }, ready, ready, ready, ready,
     "DATA.OVL: 1 of its records cannot stand and is left out: entry map 9 gives Place B no maps "
     "of TOWNE.DAT (a place's maps run from its entry less its basements up to the next place's "
     "lowest, within the file's 16)\n"},
    {"an entry map past the file's maps",
     [](WorldFiles& f) { f.overlay[overlay_at::entry_maps + 7] = 16; }, ready, ready, ready,
     ready,
     "DATA.OVL: 1 of its records cannot stand and is left out: entry map 16 gives Place H no "
     "maps of TOWNE.DAT (a place's maps run from its entry less its basements up to the next "
     "place's lowest, within the file's 16)\n"},
    {"two files cut",
     [](WorldFiles& f) {
         // The surface needs the overlay and so cannot be placed, but it gets no line of its own,
         // as nothing is wrong with BRIT.DAT.
         f.overlay.resize(48000);
         f.underworld.resize(10);
     },
     failed, needs_overlay, failed, ready,
     "DATA.OVL: 48000 bytes, not the 48464 of the tables' file, whose tables would lie "
     "elsewhere\nUNDER.DAT: 10 bytes, not the 65536 of the 256 chunks of the whole map\n"},
};

class LoadWorldParts : public testing::TestWithParam<PartCase> {};

TEST_P(LoadWorldParts, ReadEachPartFromItsOwnFilesAndSayWhatIsLeftOut)
{
    const PartCase& c = GetParam();
    WorldFiles files = made_up_world();
    c.change(files);
    TempFolder folder;
    write_world(folder, files);
    const Loaded loaded = load_in(folder);
    const World& world = *loaded.world;
    // Files that are missing or cannot be read are not a failure of the load: the status stays 0,
    // no message is given, and the states and faults tell the rest.
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.messages, "");
    EXPECT_EQ(faults_of(world), c.faults);
    EXPECT_EQ(world.overlay_state, c.overlay);
    EXPECT_EQ(world.surface_state, c.surface);
    EXPECT_EQ(world.underworld_state, c.underworld);
    EXPECT_EQ(world.signs_state, c.signs);
    // A part's tiles are there exactly when its state is ready, so the state is enough to tell
    // whether the map may be used.
    EXPECT_EQ(world.surface.tiles != nullptr, c.surface == ready);
    EXPECT_EQ(world.underworld.tiles != nullptr, c.underworld == ready);
    // The places are filled from the overlay, so without it even the built-in names are left
    // empty.
    EXPECT_EQ(world.places[0].name.empty(), c.overlay != ready);
    if (c.overlay == ready) {
        // Without the surface Yew falls back to the kind of its number, a town, and with it the
        // village's tile under it decides.
        EXPECT_EQ(world.places[3].kind, c.surface == ready ? PlaceKind::village : PlaceKind::town);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadWorldParts, testing::ValuesIn(part_cases), CaseName());

// The last chunk's index equal to the count of chunks the file holds is
// one past its end: the surface cannot be read, and nothing past the file
// is read.
TEST(LoadWorld, AChunkIndexOfTheChunkCountIsPastTheFile)
{
    WorldFiles files = made_up_world();
    // The bad index goes into the table's very last entry, so a check that stopped one entry early
    // would miss it.
    files.overlay[overlay_at::chunk_table + 255] = made_up_land_chunks;
    TempFolder folder;
    write_world(folder, files);
    const Loaded loaded = load_in(folder);
    EXPECT_EQ(loaded.world->surface_state, PartState::failed);
    EXPECT_EQ(loaded.world->surface_faults.unreadable,
              "holds no chunk 86 (its 86 chunks count from 0), which DATA.OVL's chunk table names");
    EXPECT_EQ(loaded.world->surface.tiles, nullptr);
}

TEST(LoadWorld, TakesTheSurfaceInTheChunkTablesOrder)
{
    WorldFiles files = made_up_world();
    // Chunk 0 of the map shows the file's chunk 85, chunk 3 its chunk 0.
    files.overlay[overlay_at::chunk_table + 0] = 85;
    files.overlay[overlay_at::chunk_table + 3] = 0;
    // The file's last chunk, bytes 21760 to 22015, gets a tile found nowhere else, so wherever 40
    // turns up on the map, chunk 85 was placed there.
    for (std::size_t i = 0; i < 256; ++i)
        files.surface[85 * 256 + i] = 40;
    TempFolder folder;
    write_world(folder, files);
    const Loaded loaded = load_in(folder);
    ASSERT_EQ(loaded.world->surface_state, PartState::ready);
    // Opposite corners of chunk 0 show that the whole chunk was taken. Column 48 is 48 / 16 =
    // chunk 3, which now shows the file's chunk 0 and its plain ground.
    EXPECT_EQ(tile_at(loaded.world->surface, 0, 0), 40);
    EXPECT_EQ(tile_at(loaded.world->surface, 15, 15), 40);
    EXPECT_EQ(tile_at(loaded.world->surface, 48, 0), 5);
}

struct ImageCase {
    Port port;
    const char* image;
};

// Two names made of letters alone, one for each port.
void PrintTo(const ImageCase& c, std::ostream* out)
{
    *out << (c.port == Port::pc98 ? "Fdi" : "Xdf");
}

class LoadWorldFromImages : public testing::TestWithParam<ImageCase> {};

TEST_P(LoadWorldFromImages, ReadTheFilesOffTheDiskAndNameTheImageInTheirLines)
{
    const WorldFiles files = made_up_world();
    Fat12Disk disk;
    disk.add_file("DATA.OVL", files.overlay);
    disk.add_file("BRIT.DAT", files.surface);
    // One byte is cut from a copy, so the fault must come from a file read off the image. It also
    // shows that a bad file on the disk leaves the others readable.
    Bytes broken = files.underworld;
    broken.pop_back();
    disk.add_file("UNDER.DAT", broken);
    TempFolder folder;
    // The folder holds the image and no loose files, so whatever is loaded came off the disk. The
    // PC-98 gets the image as fdi() wraps it, the other port what disk() gives.
    write_file(folder.file(GetParam().image), GetParam().port == Port::pc98 ? disk.fdi() : disk.disk());
    const Loaded loaded = load_in(folder, GetParam().port);
    const World& world = *loaded.world;
    EXPECT_EQ(loaded.messages, "");
    EXPECT_EQ(faults_of(world),
              "UNDER.DAT: 65535 bytes, not the 65536 of the 256 chunks of the whole map\n");
    EXPECT_EQ(world.overlay_state, PartState::ready);
    EXPECT_EQ(world.surface_state, PartState::ready);
    EXPECT_EQ(world.underworld_state, PartState::failed);
    // SIGNS.DAT was never put on the disk, and that counts as absent, just as in a folder.
    EXPECT_EQ(world.signs_state, PartState::absent);
    EXPECT_EQ(world.places[3].kind, PlaceKind::village);
}

INSTANTIATE_TEST_SUITE_P(Ports, LoadWorldFromImages,
                         testing::Values(ImageCase{Port::pc98, "U5_Program.fdi"},
                                         ImageCase{Port::x68k, "u5-program.xdf"}),
                         CaseName());

}  // namespace
