// The names of the game's tiles: our built-in table, the game's LOOK2.DAT
// from memory, from a plain folder and from the disk images, the names file
// that overrides both, and the phrases made from a name and a count.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/tile_names.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "fixtures/look_file.h"
#include "tests/support/case_name.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns a fresh table by value, so a test can change its copy without touching another's. Tests
// use it both as the starting point and as the expected result where a name must stay ours.
TileNames built_in()
{
    TileNames names{};
    load_built_in_names(&names);
    return names;
}

// Compares each name only up to its NUL, so bytes left behind it by a longer, earlier name make no
// difference. The first unequal tile settles the answer.
bool same_names(const TileNames& a, const TileNames& b)
{
    for (int tile = 0; tile < game_tile_count; ++tile)
        if (std::strcmp(a.text[tile], b.text[tile]) != 0)
            return false;
    return true;
}

// A made-up name file: tile 0 "x", tile 1 "*", the four tiles of the orc
// sharing one string, a name with trailing spaces, two too long to keep
// whole, an empty name and one of blanks, and every other tile "a stone".
const std::string long_name(60, 'n');
// Cut to 47 characters, this one ends in blanks that go too.
const std::string cut_at_blanks = "a long name whose cut here falls on two blanks  and goes on";

// Each entry of string_of_tile is an index into the list of strings handed to build_look_file, not
// an offset. Tile 269 holds 4, for example, and so gets "a torch  " with its two trailing blanks.
Bytes made_up_look_file()
{
    // Index 0 is "a stone", so a tile that is not set below gets that name. It differs from the
    // built-in names, which lets a test see that the file's name really replaced ours.
    std::vector<int> string_of_tile(look_tiles, 0);
    string_of_tile[0] = 1;
    string_of_tile[1] = 2;
    for (int tile = 448; tile < 452; ++tile)
        string_of_tile[static_cast<std::size_t>(tile)] = 3;
    // From here on the tiles get the strings that need trimming or cutting: 300 the 60 letters,
    // 301 the cut that falls on blanks, 302 the empty name and 303 the three blanks.
    string_of_tile[269] = 4;
    string_of_tile[300] = 5;
    string_of_tile[301] = 6;
    string_of_tile[302] = 7;
    string_of_tile[303] = 8;
    return build_look_file({"a stone", "x", "*", "a made-up orc", "a torch  ", long_name,
                            cut_at_blanks, "", "   "},
                           string_of_tile);
}

// What one run of apply_look_file leaves behind: its return value, the faults it noted, and the
// names after the file was laid over the built-in ones.
struct Applied {
    int status;
    FileFaults faults;
    TileNames names;
};

// The names start as the built-in ones because apply_look_file changes a table that is already
// filled. A tile whose string is refused then still shows our name, which the tests below look
// for.
Applied apply(const Bytes& file)
{
    Applied result{0, {}, built_in()};
    result.status = apply_look_file(file.data(), file.size(), &result.names, &result.faults);
    return result;
}

// Reads one file that holds the ordinary and the odd names together. Strings that are passed over
// on purpose, such as "x", "*" and blanks, are no faults: the file still counts as used whole.
TEST(LookFile, GivesEachTileItsStringAndKeepsOurNameForXAndStar)
{
    const Applied result = apply(made_up_look_file());
    ASSERT_EQ(result.status, 0);
    EXPECT_TRUE(used_whole(result.faults)) << fault_words(result.faults);
    const TileNames& names = result.names;
    EXPECT_STREQ(names.text[0], "scenery");
    EXPECT_STREQ(names.text[1], "deep water");
    for (int tile = 448; tile < 452; ++tile)
        EXPECT_STREQ(names.text[tile], "a made-up orc") << tile;
    // Tile 452 comes right after the four orc tiles and 511 is the last of the table, so these
    // lines show where the shared string stops and that the table is read to its end.
    EXPECT_STREQ(names.text[452], "a stone");
    EXPECT_STREQ(names.text[2], "a stone");
    EXPECT_STREQ(names.text[511], "a stone");
    EXPECT_STREQ(names.text[269], "a torch");
    // A name keeps one byte for its NUL, so of the 60 letters the first 47 stay.
    EXPECT_EQ(std::string(names.text[300]), long_name.substr(0, tile_name_bytes - 1));
    // The words up to "blanks" take 46 characters, so character 47, the last one kept by the cut,
    // is a blank. It has to go after the cut, which means blanks are trimmed at the end once more.
    EXPECT_EQ(std::string(names.text[301]), "a long name whose cut here falls on two blanks");
    // "a figure" is the built-in name of tiles 302 and 303: neither an empty string nor one of
    // blanks replaces it.
    EXPECT_STREQ(names.text[302], "a figure");
    EXPECT_STREQ(names.text[303], "a figure");
}

// Outer blanks go before the cut, so no name is kept as the blanks a cut
// leaves: one with nothing but blanks keeps the built-in name, as an empty
// one does.
struct TrimCase {
    const char* label;
    std::string text;
    std::string kept;  // empty: the built-in name stays
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as the type. A failed case then prints its label and not the raw bytes of the
// struct.
void PrintTo(const TrimCase& c, std::ostream* out)
{
    *out << c.label;
}

// The lengths sit around the limit of 47. With 47 blanks before "a ghost", cutting first would
// leave nothing but blanks; 10 blanks and 45 letters make 55 characters, yet the 45 fit once the
// blanks are gone. A name ending in a colon loses the text from its last comma on, or just the
// colon if it has no comma: "a clock, old, showing: " becomes "a clock, old". The blank after that
// colon shows that outer blanks go before the colon is looked for.
const TrimCase trim_cases[] = {
    {"LeadingBlanksGo", "  a torch", "a torch"},
    {"BlanksBeforeATooLongNameGoBeforeTheCut", std::string(47, ' ') + "a ghost", "a ghost"},
    {"BlanksBeforeAFittingNameKeepItWhole", std::string(10, ' ') + std::string(45, 'n'),
     std::string(45, 'n')},
    {"TooLongAndAllBlanks", std::string(60, ' '), ""},
    {"XBetweenBlanks", " x ", ""},
    {"StarAfterMoreBlanksThanANameHolds", std::string(50, ' ') + "*", ""},
    {"ALeadInLosesItsLastClause", "a tall clock, showing:", "a tall clock"},
    {"ALeadInOfTwoClausesKeepsTheFirstTwo", "a clock, old, showing: ", "a clock, old"},
    {"ALeadInOfOneClauseLosesItsColon", "a sign reading:", "a sign reading"},
    {"AColonInsideStays", "a note: read it", "a note: read it"},
    {"ALoneColonIsNoName", " : ", ""},
    {"ALeadInOfNothingButItsClauseIsNoName", ", showing:", ""},
};

class TrimmedLookName : public testing::TestWithParam<TrimCase> {};

// The file holds a single string that all its tiles share, so any tile would do. Tile 300 is read,
// whose built-in name is "a figure".
TEST_P(TrimmedLookName, KeepsTheWordsOrTheBuiltInName)
{
    const TrimCase& c = GetParam();
    const Applied result = apply(build_look_file({c.text}, std::vector<int>(look_tiles, 0)));
    ASSERT_EQ(result.status, 0);
    // The two branches differ in type, so the result is a new std::string. The copy is made before
    // the temporary table from built_in() goes away at the end of this statement.
    const std::string expected = c.kept.empty() ? built_in().text[300] : c.kept;
    EXPECT_EQ(std::string(result.names.text[300]), expected);
}

INSTANTIATE_TEST_SUITE_P(LookFile, TrimmedLookName, testing::ValuesIn(trim_cases), CaseName());

// One broken file and what it may cost. A tile number of 0 or more means that this name alone is
// lost; -1 means that the file as a whole is refused.
struct HostileCase {
    const char* label;
    Bytes file;
    int tile;             // whose name is spoilt, or -1: the whole file
    const char* problem;  // the first left out, or why the file cannot be read
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.label;
}

// Starts from a good file and overwrites the offset of one tile, so the reader should count
// exactly one fault and still take the other names.
Bytes with_offset(int tile, std::uint16_t offset)
{
    Bytes file = made_up_look_file();
    set_look_offset(file, tile, offset);
    return file;
}

// The last string loses its NUL; tile 7 points at it.
Bytes without_last_nul()
{
    // Only tile 7 uses the second string, so the NUL that is taken away below costs a single name
    // while the rest still read "a stone".
    std::vector<int> string_of_tile(look_tiles, 0);
    string_of_tile[7] = 1;
    Bytes file = build_look_file({"a stone", "unending"}, string_of_tile);
    file.pop_back();
    return file;
}

// Gives the text to one tile and "a stone" to the others, so a result can be traced to that text
// alone.
Bytes with_string(int tile, const std::string& text)
{
    std::vector<int> string_of_tile(look_tiles, 0);
    string_of_tile[static_cast<std::size_t>(tile)] = 1;
    return build_look_file({"a stone", text}, string_of_tile);
}

std::vector<HostileCase> hostile_cases()
{
    const Bytes good = made_up_look_file();
    // The size of the file is the first offset past its end, the smallest one that must be refused
    // on that side. The file is small enough for the size to fit the 16 bits of an offset.
    const auto end = static_cast<std::uint16_t>(good.size());
    // The table takes 512 offsets of 2 bytes, 1024 in all. So 1023 bytes are one too few for a
    // file, and an offset of 1023 still points at the table's last byte. The other rows try the
    // far ends: offset 0, the file's own size and 0xFFFF.
    return {
        {"empty", {}, -1, "0 bytes, shorter than its table of 512 offsets"},
        {"one_byte_short_of_the_table", Bytes(good.begin(), good.begin() + 1023), -1,
         "1023 bytes, shorter than its table of 512 offsets"},
        {"offset_zero", with_offset(0, 0), 0,
         "the name of tile 0: its offset points into the offset table"},
        {"offset_at_the_table_end", with_offset(12, 1023), 12,
         "the name of tile 12: its offset points into the offset table"},
        {"offset_at_the_end", with_offset(12, end), 12,
         "the name of tile 12: its offset lies past the end of the file"},
        {"largest_offset", with_offset(511, 0xFFFF), 511,
         "the name of tile 511: its offset lies past the end of the file"},
        {"no_nul", without_last_nul(), 7,
         "the name of tile 7: its name has no NUL before the end of the file"},
    };
}

class HostileLookFile : public testing::TestWithParam<HostileCase> {};

// A name that cannot be read is left out alone, its tile keeping the name
// it had, and nothing past the file's end is read; a file without its whole
// table changes no name.
TEST_P(HostileLookFile, LosesOnlyWhatCannotBeRead)
{
    const HostileCase& c = GetParam();
    // An exact-size copy, so that a read past the end shows under the sanitizers.
    std::vector<std::uint8_t> file(c.file);
    const Applied result = apply(file);
    // A refused file is checked and left here, because the lines below use the tile as an index
    // and -1 would read before the table.
    if (c.tile < 0) {
        EXPECT_EQ(result.status, file_unreadable);
        EXPECT_EQ(result.faults.unreadable, c.problem);
        EXPECT_TRUE(same_names(result.names, built_in()));
        return;
    }
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.faults.left_out, 1);
    EXPECT_EQ(result.faults.first, c.problem);
    EXPECT_STREQ(result.names.text[c.tile], built_in().text[c.tile]);
    // Picks a tile that the fault does not touch. The files give 448 and 449 either "a made-up
    // orc" or "a stone", both unlike the built-in name, so a difference proves that the sound
    // names were still applied.
    const int other = c.tile == 448 ? 449 : 448;
    EXPECT_STRNE(result.names.text[other], built_in().text[other]) << other;
}

INSTANTIATE_TEST_SUITE_P(LookFile, HostileLookFile, testing::ValuesIn(hostile_cases()),
                         CaseName());

// A table alone leaves every tile out; their names stay ours.
TEST(LookFile, OfATableAloneLeavesEveryNameOut)
{
    const Bytes good = made_up_look_file();
    // The first 1024 bytes are the whole table and nothing more, so the file is accepted, but each
    // offset now points at or past its end. One byte less and the file itself is unreadable, as
    // the hostile cases show.
    const Applied result = apply(Bytes(good.begin(), good.begin() + 1024));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.faults.left_out, 512);
    EXPECT_EQ(result.faults.first, "the name of tile 0: its offset lies past the end of the file");
    EXPECT_TRUE(same_names(result.names, built_in()));
}

// The bytes of a name that are no printable ASCII are passed over, as
// another release or a fan's edit may hold them.
TEST(LookFile, PassesOverBytesThatAreNoPrintableAscii)
{
    // A null second member means that no printable byte is left and the built-in name stays. The
    // blank in "\x01 an owl" only becomes the first character once the control byte is dropped, so
    // dropping has to come before trimming. The first literal is split in two because a hex escape
    // takes in all hex digits after it, and "\x07b" would be one character.
    const std::pair<const char*, const char*> cases[] = {
        {"a\x07" "b", "ab"}, {"a\tb", "ab"}, {"caf\xC3\xA9", "caf"}, {"a\x7F", "a"},
        {"\x01 an owl", "an owl"}, {"\x01\x02", nullptr}};
    for (const auto& [bytes, shown] : cases) {
        const Applied result = apply(with_string(400, bytes));
        EXPECT_EQ(result.status, 0) << bytes;
        // Bytes passed over are not counted as faults, even where nothing of the name is left.
        EXPECT_TRUE(used_whole(result.faults)) << bytes;
        EXPECT_STREQ(result.names.text[400], shown != nullptr ? shown : built_in().text[400])
            << bytes;
    }
}

struct BuiltInCase {
    int tile;
    const char* name;
};

void PrintTo(const BuiltInCase& c, std::ostream* out)
{
    *out << "tile " << c.tile;
}

class BuiltInNames : public testing::TestWithParam<BuiltInCase> {};

// Checks single tiles at the edges of the ranges, so that a range one tile too long or too short
// shows up: 216 and 219 are "a fountain" while 220 is "scenery" again.
TEST_P(BuiltInNames, NameTheKindOfTheNotes)
{
    EXPECT_STREQ(built_in().text[GetParam().tile], GetParam().name);
}

// The first and last item, the corpse, blood and Doom's mark; the first and
// last frame of a kind; the prisoner's eight tiles; the single tiles among
// the kinds; an unused kind; the last kind; terrain and an unlisted tile.
INSTANTIATE_TEST_SUITE_P(
    TileNames, BuiltInNames,
    testing::Values(BuiltInCase{257, "a chest"}, BuiltInCase{258, "some gold"},
                    BuiltInCase{271, "some food"}, BuiltInCase{286, "a corpse"},
                    BuiltInCase{287, "some blood"}, BuiltInCase{320, "a wizard"},
                    BuiltInCase{323, "a wizard"}, BuiltInCase{352, "a prisoner"},
                    BuiltInCase{359, "a prisoner"}, BuiltInCase{360, "a child"},
                    BuiltInCase{372, "a figure"}, BuiltInCase{376, "Blackthorn"},
                    BuiltInCase{435, "a gazer"}, BuiltInCase{437, "the Crown"},
                    BuiltInCase{440, "a gargoyle"}, BuiltInCase{448, "an orc"},
                    BuiltInCase{491, "an electric field"}, BuiltInCase{492, "a whirlpool"},
                    BuiltInCase{511, "a shadow lord"}, BuiltInCase{0, "scenery"},
                    BuiltInCase{255, "scenery"}, BuiltInCase{256, "a figure"},
                    BuiltInCase{316, "the mark of Doom's final room"},
                    BuiltInCase{1, "deep water"}, BuiltInCase{18, "a keep"},
                    BuiltInCase{57, "a castle"}, BuiltInCase{63, "a castle"},
                    BuiltInCase{89, "a telescope"}, BuiltInCase{137, "a grave"},
                    BuiltInCase{138, "a tombstone"}, BuiltInCase{160, "a signpost"},
                    BuiltInCase{164, "a signpost"}, BuiltInCase{195, "scenery"},
                    BuiltInCase{196, "stairs"}, BuiltInCase{199, "stairs"},
                    BuiltInCase{200, "a ladder up"}, BuiltInCase{201, "a ladder down"},
                    BuiltInCase{216, "a fountain"}, BuiltInCase{219, "a fountain"},
                    BuiltInCase{220, "scenery"}, BuiltInCase{248, "a sign board"},
                    BuiltInCase{274, "a rider on a horse"},
                    BuiltInCase{275, "a rider on a horse"}, BuiltInCase{276, "a figure"},
                    BuiltInCase{380, "Lord British"}, BuiltInCase{383, "Lord British"}),
    CaseName());

// Every item and every monster tile but the two unused kinds has a name of
// its kind; a kind's frames share it.
TEST(BuiltInNames, NameEveryItemAndMonsterTile)
{
    // Starts at 257, since 256 itself carries the name for unlisted figures.
    const TileNames names = built_in();
    const std::string unlisted = "a figure";
    for (int tile = 257; tile < game_tile_count; ++tile) {
        const bool unused = tile >= 372 && tile < 376;
        // Here 257 to 271 and everything from 320 on count, with 286, 287 and 316 as single tiles
        // between them. The unused tiles 372 to 375 fall in this range too, so they are tested
        // apart.
        const bool item_or_monster = tile <= 271 || tile == 286 || tile == 287 || tile == 316 ||
                                     tile >= 320;
        const bool known_figure = tile == 274 || tile == 275 || (tile >= 380 && tile < 384);
        const bool generic = names.text[tile] == unlisted;
        // Holds in both directions: a tile that should be named must not say "a figure", and one
        // that should not must say it. Tile 276 is neither an item nor a known figure, so it is
        // generic; 372 is generic because it is unused.
        EXPECT_EQ(generic, unused || (!item_or_monster && !known_figure))
            << tile << " " << names.text[tile];
    }
    // From 320 on, kinds come in blocks of four tiles, and frames 1 to 3 are compared with frame 0
    // of their block. The blocks skipped below either hold four different things or have no kind.
    for (int kind_tile = 320; kind_tile < 512; kind_tile += 4) {
        if (kind_tile >= 436 && kind_tile < 440)
            continue;  // the Shard, Crown, Sceptre and Amulet
        if (kind_tile == 488)
            continue;  // the four fields
        if (kind_tile == 372)
            continue;  // unused
        for (int frame = 1; frame < 4; ++frame)
            EXPECT_STREQ(names.text[kind_tile + frame], names.text[kind_tile]) << kind_tile;
    }
}

// The numbers -1 and 512 lie just outside the table on either side; tile_name answers them with a
// fixed phrase and does not index the table.
TEST(BuiltInNames, OutsideTheTilesIsAnUnknownTile)
{
    const TileNames names = built_in();
    EXPECT_STREQ(tile_name(&names, 448), "an orc");
    EXPECT_STREQ(tile_name(&names, -1), "an unknown tile");
    EXPECT_STREQ(tile_name(&names, 512), "an unknown tile");
}

// Passes on just the characters given, with no line end or NUL added, so a test can have a last
// line that ends without a newline.
void write_text(const std::string& path, const std::string& text)
{
    write_file(path, Bytes(text.begin(), text.end()));
}

// The result of reading a names file over the built-in names, together with what was printed
// meanwhile.
struct Overridden {
    int status;
    std::string messages;
    TileNames names;
};

// Writes the text as names.txt and reads it. The file name is part of the contract with the
// callers: BadNameLine builds the expected message from the same name.
Overridden read_overrides(const TempFolder& folder, const std::string& text)
{
    const std::string path = folder.file("names.txt");
    write_text(path, text);
    Overridden result{0, "", built_in()};
    // Set up before the read and emptied after it, so the messages are those of this one call.
    MessageCatcher catcher;
    result.status = read_name_overrides(path.c_str(), &result.names);
    result.messages = catcher.take();
    return result;
}

TEST(NameOverrides, NameTilesAndRangesWithLaterLinesWinning)
{
    TempFolder folder;
    // The longest name that still fits beside its NUL. One byte more is the name_too_long case
    // further down.
    const std::string longest(tile_name_bytes - 1, 'z');
    // The lines mix the accepted forms: 0x10-0x12 is 16 to 18, a "#" after the name starts a
    // comment, tabs may stand around the number, a line may end in \r\n, and the last has no line
    // end. Line order matters for 449, first named by the range 448-451 and then alone. The two
    // bytes above ASCII in the name of tile 8 are kept here, though a LOOK2.DAT name would lose
    // them.
    const Overridden result = read_overrides(folder,
                                          "# names of our own\n"
                                          "\n"
                                          "0x10-0x12   a mossy floor   # the damp ones\n"
                                          "448-451 a green orc\n"
                                          "449 a red orc\r\n"
                                          "\t7\tsome water\n"
                                          "8 ein Drache \xC3\xA9\n"
                                          "9 " + longest + "\n"
                                          "511 the last");
    ASSERT_EQ(result.status, 0) << result.messages;
    EXPECT_EQ(result.messages, "");
    const TileNames& names = result.names;
    for (int tile : {16, 17, 18})
        EXPECT_STREQ(names.text[tile], "a mossy floor") << tile;
    // Tiles 15 and 19 lie on either side of the range 16 to 18 and must keep their built-in names;
    // 452 does the same for the range that ends at 451.
    EXPECT_STREQ(names.text[15], "scenery");
    EXPECT_STREQ(names.text[19], "a village");
    EXPECT_STREQ(names.text[448], "a green orc");
    EXPECT_STREQ(names.text[449], "a red orc");
    EXPECT_STREQ(names.text[451], "a green orc");
    EXPECT_STREQ(names.text[7], "some water");
    EXPECT_STREQ(names.text[8], "ein Drache \xC3\xA9");
    EXPECT_EQ(std::string(names.text[9]), longest);
    EXPECT_STREQ(names.text[511], "the last");
    EXPECT_STREQ(names.text[452], "a skeleton");
}

struct BadLineCase {
    const char* label;
    std::string line;
    const char* problem;
};

void PrintTo(const BadLineCase& c, std::ostream* out)
{
    *out << c.label;
}

class BadNameLine : public testing::TestWithParam<BadLineCase> {};

// The bad line follows two good ones: the message names line 3, and the
// good lines before it are not kept either.
TEST_P(BadNameLine, IsRefusedWithItsNumberAndChangesNothing)
{
    TempFolder folder;
    const Overridden result =
        read_overrides(folder, "448 a green orc\n# a comment\n" + GetParam().line + "\n5 a rock\n");
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.messages, "error: names '" + folder.file("names.txt") + "' line 3: " +
                                   GetParam().problem + "\n");
    EXPECT_TRUE(same_names(result.names, built_in()));
}

const char* const bad_tiles = "tiles are not FIRST or FIRST-LAST from 0 to 511";

// Some rows differ from an accepted line by very little: 0x200 is 512, one past the last tile, and
// a tab is fine before a name but not inside it. The long line is 8 characters and 300 blanks; the
// name would fit, so it is the length of the line as read that counts.
INSTANTIATE_TEST_SUITE_P(
    NameOverrides, BadNameLine,
    testing::Values(
        BadLineCase{"tile_too_large", "512 a thing", bad_tiles},
        BadLineCase{"range_past_the_end", "500-0x200 a thing", bad_tiles},
        BadLineCase{"range_backwards", "5-3 a thing", bad_tiles},
        BadLineCase{"not_a_number", "orc an orc", bad_tiles},
        BadLineCase{"negative", "-1 a thing", bad_tiles},
        BadLineCase{"bare_hex_prefix", "0x a thing", bad_tiles},
        BadLineCase{"no_name", "7", "no name after the tiles"},
        BadLineCase{"only_a_comment_after_the_tile", "7   # a rock", "no name after the tiles"},
        BadLineCase{"name_too_long", "7 " + std::string(tile_name_bytes, 'z'),
                    "name is longer than 47 bytes"},
        BadLineCase{"control_character", "7 a\x01rock", "name holds a control character"},
        BadLineCase{"tab_inside_the_name", "7 a\trock", "name holds a control character"},
        BadLineCase{"line_too_long", "7 a rock" + std::string(300, ' '),
                    "longer than 254 characters"}),
    CaseName());

// A names file that was asked for has to be there. A missing LOOK2.DAT, in contrast, passes
// without a word in the tests below.
TEST(NameOverrides, MissingFileIsAnOpenError)
{
    TempFolder folder;
    const std::string path = folder.file("none.txt");
    TileNames names = built_in();
    MessageCatcher catcher;
    EXPECT_EQ(read_name_overrides(path.c_str(), &names), -1);
    EXPECT_EQ(catcher.take(), "error: open '" + path + "'\n");
}

struct PhraseCase {
    const char* name;
    int count;
    const char* phrase;
};

void PrintTo(const PhraseCase& c, std::ostream* out)
{
    *out << c.count << " " << c.name;
}

class CountedName : public testing::TestWithParam<PhraseCase> {};

TEST_P(CountedName, SaysTheCountInPlainEnglish)
{
    EXPECT_EQ(counted_name(GetParam().name, GetParam().count), GetParam().phrase);
}

// A count of 1 gives the name back unchanged. Otherwise "a" or "an" makes way for the number and
// the noun takes its plural, which in "a bag of coins" is the word before "of". Closing marks stay
// behind it: "a gem!" becomes "2 gems!". Names with "some", "the" or no article get no plural but
// a multiplication sign, the two bytes C3 97 in UTF-8. "another orc" shows that "an" must be a
// whole word, and 0 takes the plural.
INSTANTIATE_TEST_SUITE_P(
    TileNames, CountedName,
    testing::Values(PhraseCase{"an orc", 1, "an orc"}, PhraseCase{"an orc", 3, "3 orcs"},
                    PhraseCase{"a giant spider", 2, "2 giant spiders"},
                    PhraseCase{"a sandalwood box", 2, "2 sandalwood boxes"},
                    PhraseCase{"a torch", 5, "5 torches"}, PhraseCase{"a bush", 2, "2 bushes"},
                    PhraseCase{"a gas", 2, "2 gases"}, PhraseCase{"a fairy", 4, "4 fairies"},
                    PhraseCase{"a key", 2, "2 keys"},
                    PhraseCase{"a bag of coins", 2, "2 bags of coins"},
                    PhraseCase{"a child", 3, "3 children"},
                    PhraseCase{"a headless", 2, "2 headless"},
                    PhraseCase{"An Orc", 2, "2 Orcs"}, PhraseCase{"a daemon", 0, "0 daemons"},
                    PhraseCase{"some food", 1, "some food"},
                    PhraseCase{"some food", 3, "3 \xC3\x97 food"},
                    PhraseCase{"the Crown", 2, "2 \xC3\x97 Crown"},
                    PhraseCase{"Blackthorn", 2, "2 \xC3\x97 Blackthorn"},
                    PhraseCase{"a chest...?", 4, "4 chests...?"},
                    PhraseCase{"a gem!", 2, "2 gems!"},
                    PhraseCase{"a box of gold?", 3, "3 boxes of gold?"},
                    PhraseCase{"a ...", 2, "2 ..."},
                    PhraseCase{"another orc", 2, "2 \xC3\x97 another orc"}),
    CaseName());

// The article may be in capitals, and the rest keeps its own: "Some Gold" gives "Gold". It goes
// only when a noun follows, so "a" alone stays, and the "a" that begins "another" is not an
// article.
TEST(BareNoun, DropsOnlyALeadingArticle)
{
    const struct {
        const char* name;
        const char* noun;
    } cases[] = {
        {"an orc", "orc"},           {"a giant spider", "giant spider"},
        {"the Crown", "Crown"},      {"some food", "food"},
        {"A chest", "chest"},        {"Some Gold", "Gold"},
        {"Blackthorn", "Blackthorn"}, {"another orc", "another orc"},
        {"a", "a"},                  {"terrain tile 5", "terrain tile 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bare_noun(c.name), c.noun) << c.name;
}

// The status is that of the whole load, while look_status and look_faults tell of LOOK2.DAT alone.
// The two can disagree: an unreadable LOOK2.DAT still leaves a status of 0.
struct Loaded {
    int status;
    std::string messages;
    TileNames names;
    int look_status;
    FileFaults look_faults;
};

// A null image leaves the choice of the disk image's file name to load_tile_names, and null
// overrides mean that no names file is read.
Loaded load_in(const TempFolder& folder, Port port, const char* image,
               const char* overrides = nullptr)
{
    // The loader is given no folder and looks for its files by relative names, so this has to
    // stand before the call and last until it is done.
    InFolder here(folder.path());
    // The names start out empty here, not built in. Where a test then finds our names,
    // load_tile_names has put them there itself.
    Loaded result{0, "", {}, 0, {}};
    MessageCatcher catcher;
    result.status = load_tile_names(port, image, overrides, &result.names, &result.look_status,
                                    &result.look_faults);
    result.messages = catcher.take();
    return result;
}

TEST(GameNames, ComeFromThePlainFileOfThePcPort)
{
    TempFolder folder;
    write_file(folder.file("LOOK2.DAT"), made_up_look_file());
    const Loaded loaded = load_in(folder, Port::pc, nullptr);
    ASSERT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.messages, "");
    // What apply makes of the same bytes in memory is the expected result, so this test is about
    // finding and reading the file and not about how names are trimmed.
    EXPECT_TRUE(same_names(loaded.names, apply(made_up_look_file()).names));
}

TEST(GameNames, AreOursWithoutAWordWhenThereIsNoFile)
{
    TempFolder folder;
    const Loaded loaded = load_in(folder, Port::pc, nullptr);
    EXPECT_EQ(loaded.status, 0);
    // An absent file has its own status, apart from file_unreadable, though both leave the load at
    // 0.
    EXPECT_EQ(loaded.look_status, file_absent);
    EXPECT_EQ(loaded.messages, "");
    EXPECT_TRUE(same_names(loaded.names, built_in()));
}

TEST(GameNames, ComeFromEitherDiskImage)
{
    TempFolder folder;
    Fat12Disk disk(80);
    disk.add_file("DUNGEON.DAT", Bytes(4096));
    // The name is added in lower case and has to be found all the same.
    disk.add_file("look2.dat", made_up_look_file());
    write_file(folder.file("U5_Program.fdi"), disk.fdi());
    write_file(folder.file("other.xdf"), disk.disk());
    const TileNames expected = apply(made_up_look_file()).names;
    // Covers both ways to an image: the PC-98 load finds U5_Program.fdi without being told, and
    // the X68000 load is given the name other.xdf.
    for (const Loaded& loaded : {load_in(folder, Port::pc98, nullptr),
                                 load_in(folder, Port::x68k, "other.xdf")}) {
        EXPECT_EQ(loaded.status, 0);
        EXPECT_EQ(loaded.messages, "");
        EXPECT_TRUE(same_names(loaded.names, expected));
    }
}

// The image opens and reads well but lacks the name file. That is treated like a missing plain
// file: no message, and our names.
TEST(GameNames, AreOursWhenTheImageHoldsNoNameFile)
{
    TempFolder folder;
    Fat12Disk disk(20);
    disk.add_file("DUNGEON.DAT", Bytes(4096));
    write_file(folder.file("u5-program.xdf"), disk.disk());
    const Loaded loaded = load_in(folder, Port::x68k, nullptr);
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.messages, "");
    EXPECT_TRUE(same_names(loaded.names, built_in()));
}

// One source of names with something wrong in it, and how the load reports it. The load itself is
// expected to succeed in each of these cases.
struct BrokenSourceCase {
    const char* label;
    Port port;
    int look_status;
    const char* faults;    // fault_words of LOOK2.DAT
    const char* messages;  // what the read printed
};

void PrintTo(const BrokenSourceCase& c, std::ostream* out)
{
    *out << c.label;
}

class BrokenGameNames : public testing::TestWithParam<BrokenSourceCase> {};

// The folder holds a name file whose tile 12 points past its end, a name
// file too long to be one, and an image of each: the names that cannot be
// read are ours, and the run goes on.
TEST_P(BrokenGameNames, CostOnlyTheNamesThatCannotBeRead)
{
    TempFolder folder;
    const Bytes past_end = with_offset(12, 0xFFF0);
    // One byte over the limit of 65536 that the expected messages quote.
    const Bytes too_long(look_file_max_bytes + 1, 'a');
    // The label is more than a title here: one with "long" in it gets the oversized file, and the
    // others get the one with the bad offset. Renaming a case can change what it tests.
    const bool long_file = std::string(GetParam().label).find("long") != std::string::npos;
    const Bytes& file = long_file ? too_long : past_end;
    // The same bytes go into a plain file and into a PC-98 image, and the port of the case decides
    // which one is read. The X68000 case finds no image of its own and must not fall back on the
    // plain file.
    write_file(folder.file("LOOK2.DAT"), file);
    Fat12Disk disk(80);
    disk.add_file("LOOK2.DAT", file);
    write_file(folder.file("U5_Program.fdi"), disk.fdi());
    const Loaded loaded = load_in(folder, GetParam().port, nullptr);
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.look_status, GetParam().look_status);
    EXPECT_EQ(fault_words(loaded.look_faults), GetParam().faults);
    EXPECT_EQ(loaded.messages, GetParam().messages);
    // Holds for both kinds of damage: either tile 12 alone is left out, or nothing of the file is
    // used.
    EXPECT_STREQ(loaded.names.text[12], built_in().text[12]);
}

constexpr const char* tile_12_past_the_end =
    "1 of its records cannot stand and is left out: the name of tile 12: its offset lies past "
    "the end of the file";

// A missing image is reported as unreadable and printed, unlike a missing LOOK2.DAT on the PC,
// which is just absent. A fault inside an image names both parts, the image and the file in it,
// with a slash between.
INSTANTIATE_TEST_SUITE_P(
    GameNames, BrokenGameNames,
    testing::Values(
        BrokenSourceCase{"plain_offset_past_the_end", Port::pc, 0, tile_12_past_the_end, ""},
        BrokenSourceCase{"image_offset_past_the_end", Port::pc98, 0, tile_12_past_the_end, ""},
        BrokenSourceCase{"plain_too_long", Port::pc, file_unreadable, "cannot be read",
                         "error: read 'LOOK2.DAT': longer than 65536 bytes\n"},
        BrokenSourceCase{"image_too_long", Port::pc98, file_unreadable, "cannot be read",
                         "error: read 'U5_Program.fdi/LOOK2.DAT': longer than 65536 bytes\n"},
        BrokenSourceCase{"missing_image", Port::x68k, file_unreadable, "cannot be read",
                         "open error 'u5-program.xdf'\n"
                         "error: read disk image 'u5-program.xdf'\n"}),
    CaseName());

// The names file is laid over LOOK2.DAT: 449 takes the red orc, while 448, which it does not list,
// keeps the game file's name.
TEST(GameNames, AreOverriddenByTheNamesFile)
{
    TempFolder folder;
    write_file(folder.file("LOOK2.DAT"), made_up_look_file());
    write_text(folder.file("names.txt"), "449 a red orc\n");
    const Loaded loaded = load_in(folder, Port::pc, nullptr, "names.txt");
    ASSERT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.messages, "");
    EXPECT_STREQ(loaded.names.text[448], "a made-up orc");
    EXPECT_STREQ(loaded.names.text[449], "a red orc");

    // A names file that cannot be opened fails the whole load, even though the LOOK2.DAT beside it
    // is good.
    const Loaded missing = load_in(folder, Port::pc, nullptr, "none.txt");
    EXPECT_EQ(missing.status, -1);
    EXPECT_EQ(missing.messages, "error: open 'none.txt'\n");
}

}  // namespace
