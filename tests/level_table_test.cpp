// The level map table: the built-in tiles and labels, the file form that
// --print-table prints and --table reads, and the lines that form refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/message.h"
#include "dungeon/map_cell.h"
#include "dungeon/tile_names.h"
#include "fixtures/file_bytes.h"
#include "render/level_table.h"
#include "render/pixel_font.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

std::string printed_table(const LevelTable& table)
{
    MessageCatcher catcher;
    print_level_table(&table);
    const std::string messages = catcher.take();
    return messages;
}

void write_text(const std::string& path, const std::string& text)
{
    write_file(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// The table read from text, and what reading it printed.
struct ReadResult {
    int status;
    std::string messages;
    LevelTable table;
};

ReadResult read_text(const TempFolder& folder, const std::string& text)
{
    std::string path = folder.file("table.txt");
    write_text(path, text);
    ReadResult result{};
    MessageCatcher catcher;
    result.status = read_level_table(path.c_str(), &result.table);
    const std::string messages = catcher.take();
    result.messages = messages;
    return result;
}

bool same_tables(const LevelTable& a, const LevelTable& b)
{
    for (int byte = 0; byte < level_table_bytes; ++byte)
        if (a.cells[byte].tile != b.cells[byte].tile ||
            std::strcmp(a.cells[byte].label, b.cells[byte].label) != 0)
            return false;
    return true;
}

struct BuiltInCase {
    int byte;
    int tile;
    const char* label;  // as printed, with the room number filled in
    const char* kind;
};

void PrintTo(const BuiltInCase& c, std::ostream* os) { *os << "byte " << c.byte; }

// Byte by byte from the notes on the level file: the upper nibble is the
// kind, bit 0x08 of passages, ladders and pits a ceiling hole (label ending
// in H); hidden pits (T), bomb traps (B), open pits (P) and secret doors
// (SD) are marked over the tile they would otherwise share. Tiles from the
// fan notes: floor 68, ladders 200 and 201, chest 257, fountain 216, trap
// 140, fields from 488 (poison, sleep, fire, electric), wall 79, scenery
// wall 77, secret door 78, door 184.
const BuiltInCase built_in_cases[] = {
    {0x00, 68, "", "passage"},
    {0x07, 68, "", "passage"},
    {0x08, 68, "H", "passage with a ceiling hole"},
    {0x0F, 68, "H", "passage with a ceiling hole"},
    {0x10, 200, "", "ladder up"},
    {0x18, 200, "H", "ladder up with a ceiling hole"},
    {0x27, 201, "", "ladder down"},
    {0x28, 201, "H", "ladder down with a ceiling hole"},
    {0x30, 68, "UD", "ladder up and down"},
    {0x3F, 68, "UDH", "ladder up and down with a ceiling hole"},
    {0x44, 257, "", "chest"},
    {0x50, 216, "", "fountain that cures poison"},
    {0x51, 216, "", "fountain that heals"},
    {0x52, 216, "", "fountain that poisons"},
    {0x53, 216, "", "fountain that tastes bad"},
    {0x5F, 216, "", "fountain that tastes bad"},
    {0x60, 140, "P", "open pit"},
    {0x61, 140, "T", "hidden pit trap"},
    {0x62, 140, "B", "bomb trap"},
    {0x63, 68, "?", "unknown"},
    {0x67, 68, "?", "unknown"},
    {0x68, 140, "PH", "open pit with a ceiling hole"},
    {0x69, 140, "TH", "hidden pit trap with a ceiling hole"},
    {0x6A, 140, "BH", "bomb trap with a ceiling hole"},
    {0x6B, 68, "?", "unknown"},
    {0x6F, 68, "?", "unknown"},
    {0x70, 68, "OC", "open chest (only during play)"},
    {0x7F, 68, "OC", "open chest (only during play)"},
    {0x80, 489, "", "sleep field"},
    {0x81, 488, "", "poison field"},
    {0x82, 490, "", "fire field"},
    {0x83, 491, "", "electric field"},
    {0x84, 68, "?", "unknown"},
    {0x90, 68, "?", "unused"},
    {0x9F, 68, "?", "unused"},
    {0xA0, 68, "?", "cleared room (only during play)"},
    {0xAF, 68, "?", "cleared room (only during play)"},
    {0xB0, 79, "", "wall"},
    {0xB1, 79, "", "wall with a chamber name"},
    {0xBF, 79, "", "wall with a chamber name"},
    {0xC0, 77, "", "scenery wall"},
    {0xCF, 77, "", "scenery wall"},
    {0xD0, 78, "SD", "secret door"},
    {0xDF, 78, "SD", "secret door"},
    {0xE0, 184, "", "door"},
    {0xF0, 68, "R1", "combat room entrance"},
    {0xF9, 68, "R10", "combat room entrance"},
    {0xFF, 68, "R16", "combat room entrance"},
};

class BuiltInTable : public testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInTable, DrawsTheKindOfTheByte)
{
    LevelTable table{};
    load_built_in_table(&table);
    const BuiltInCase& c = GetParam();
    EXPECT_EQ(table.cells[c.byte].tile, c.tile);
    char text[level_label_text_bytes];
    level_label_text(&table, c.byte, text);
    EXPECT_STREQ(text, c.label);
    EXPECT_EQ(map_byte_kind(c.byte), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Bytes, BuiltInTable, testing::ValuesIn(built_in_cases), CaseName());

// Every label of the table can be printed with the font, so no mark is lost
// on the sheet, and every byte has a kind.
TEST(BuiltInTable, LabelsAreThePixelFontsAndEveryByteHasAKind)
{
    LevelTable table{};
    load_built_in_table(&table);
    for (int byte = 0; byte < level_table_bytes; ++byte) {
        char text[level_label_text_bytes];
        level_label_text(&table, byte, text);
        for (const char* c = text; *c != '\0'; ++c)
            EXPECT_TRUE(font_has_glyph(*c)) << "byte " << byte << " label " << text;
        EXPECT_NE(map_byte_kind(byte), "") << "byte " << byte;
    }
}

// The table draws every byte as the model reads it: a chest or a field with
// the game tile named for what the model reads there, a ceiling hole with a
// label ending in H, a hidden thing unlike what a player takes it for, and a
// variant the notes do not name as the floor marked "?". Swapping two
// readings in the model swaps what the table draws.
TEST(BuiltInTable, DrawsEveryByteAsTheModelReadsIt)
{
    LevelTable table{};
    load_built_in_table(&table);
    TileNames names;
    load_built_in_names(&names);
    auto look = [&table](int byte) {
        return std::to_string(table.cells[byte].tile) + " " + table.cells[byte].label;
    };
    for (int byte = 0; byte < level_table_bytes; ++byte) {
        SCOPED_TRACE("byte " + std::to_string(byte));
        const MapCell cell = read_map_cell(byte, 0);
        const std::string label = table.cells[byte].label;
        const std::string tile_words = bare_noun(tile_name(&names, table.cells[byte].tile));
        if (map_byte_kind(byte) == "unknown") {
            EXPECT_EQ(look(byte), "68 ?");
            continue;
        }
        EXPECT_EQ(!label.empty() && label.back() == 'H', cell.ceiling_hole);
        if (cell.hidden) {
            // The seen cell keeps its byte, hole bit and all, where only the
            // hole is hidden.
            const int seen_byte = seen_map_cell(cell, 0).byte & ~(cell.ceiling_hole ? 0x08 : 0);
            EXPECT_NE(look(byte), look(seen_byte));
        }
        if (cell.kind == CellKind::chest) {
            EXPECT_EQ(tile_words, "chest");
        }
        if (cell.kind == CellKind::magic_field) {
            EXPECT_EQ(tile_words, map_cell_phrase(cell));
        }
    }
}

// The hidden things a player cannot tell from the passage or wall around
// them never share that passage's or wall's look on the sheet.
TEST(BuiltInTable, HiddenThingsDifferFromThePassageOrWallTheyHideAmong)
{
    LevelTable table{};
    load_built_in_table(&table);
    auto look = [&table](int byte) {
        char text[level_label_text_bytes];
        level_label_text(&table, byte, text);
        return std::to_string(table.cells[byte].tile) + " " + text;
    };
    for (int hidden : {0x08, 0x60, 0x61, 0x62, 0x68, 0x69, 0x6A})
        EXPECT_NE(look(hidden), look(0x00)) << "byte " << hidden;
    for (int hidden : {0x61, 0x62, 0x69, 0x6A})
        EXPECT_NE(look(hidden), look(0x60)) << "byte " << hidden;
    EXPECT_NE(look(0xD0), look(0xB0));
    EXPECT_NE(look(0xD0), look(0xC0));
    EXPECT_NE(look(0x18), look(0x10));
    EXPECT_NE(look(0x28), look(0x20));
    EXPECT_NE(look(0x38), look(0x30));
}

TEST(PlanTableFile, ReadsBackWhatIsPrinted)
{
    LevelTable built_in{};
    load_built_in_table(&built_in);
    TempFolder folder;
    ReadResult result = read_text(folder, printed_table(built_in));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.messages, "");
    EXPECT_TRUE(same_tables(result.table, built_in));
}

TEST(PlanTableFile, PrintsOneLinePerRunWithinAKind)
{
    LevelTable table{};
    load_built_in_table(&table);
    std::string text = printed_table(table);
    for (const char* line : {
             "\n0x00-0x07   68      # passage\n",
             "\n0x08-0x0F   68 H    # passage with a ceiling hole\n",
             "\n0x38-0x3F   68 UDH  # ladder up and down with a ceiling hole\n",
             "\n0x53-0x5F  216      # fountain that tastes bad\n",
             "\n0x61       140 T    # hidden pit trap\n",
             "\n0x80       489      # sleep field\n",
             "\n0x82       490      # fire field\n",
             "\n0x90-0x9F   68 ?    # unused\n",
             "\n0xB0        79      # wall\n",
             "\n0xB1-0xBF   79      # wall with a chamber name\n",
             "\n0xD0-0xDF   78 SD   # secret door\n",
             "\n0xF0-0xFF   68 R*   # combat room entrance\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

// A table of one tile everywhere still breaks its lines where the kind of
// byte changes, so each line names one kind.
TEST(PlanTableFile, PrintsOneLinePerKindOfATableOfOneTile)
{
    LevelTable table{};
    for (LevelTableCell& cell : table.cells)
        cell.tile = 7;
    std::string text = printed_table(table);
    EXPECT_NE(text.find("\n0x00-0x07    7      # passage\n0x08-0x0F    7      # passage with a "
                        "ceiling hole\n0x10-0x17    7      # ladder up\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n0x60         7      # open pit\n0x61         7      # hidden pit trap\n"),
              std::string::npos)
        << text;
}

TEST(PlanTableFile, TakesCommentsNumbersInBothFormsAndLaterLinesOverEarlierOnes)
{
    TempFolder folder;
    ReadResult result = read_text(folder,
                                  "# everything is floor\n"
                                  "0-255 68 ?\n"
                                  "\n"
                                  "  0xb0-0XBF\t79   # walls\r\n"
                                  "176 511 w*\n"
                                  "0xFF 0x1F");
    ASSERT_EQ(result.status, 0) << result.messages;
    EXPECT_EQ(result.messages, "");
    EXPECT_EQ(result.table.cells[0x00].tile, 68);
    EXPECT_STREQ(result.table.cells[0x00].label, "?");
    EXPECT_EQ(result.table.cells[0xB0].tile, 511);
    EXPECT_STREQ(result.table.cells[0xB0].label, "W*");
    EXPECT_EQ(result.table.cells[0xBF].tile, 79);
    EXPECT_STREQ(result.table.cells[0xBF].label, "");
    EXPECT_EQ(result.table.cells[0xFF].tile, 31);
    char text[level_label_text_bytes];
    level_label_text(&result.table, 0xB0, text);
    EXPECT_STREQ(text, "W1");
}

struct BadTableCase {
    const char* label;
    std::string text;
    const char* message;  // after "error: table '<path>'"
};

void PrintTo(const BadTableCase& c, std::ostream* os) { *os << c.label; }

const BadTableCase bad_tables[] = {
    {"Empty", "", " gives no tile for byte 0x00\n"},
    {"LastByteMissing", "0x00-0xFE 68\n", " gives no tile for byte 0xFF\n"},
    {"GapInTheMiddle", "0-99 68\n101-255 68\n", " gives no tile for byte 0x64\n"},
    {"ByteAbove255", "0-255 68\n0x100 68\n",
     " line 2: bytes are not FIRST or FIRST-LAST from 0 to 255\n"},
    {"RangeBackwards", "0x20-0x10 68\n",
     " line 1: bytes are not FIRST or FIRST-LAST from 0 to 255\n"},
    {"NegativeByte", "-5 68\n", " line 1: bytes are not FIRST or FIRST-LAST from 0 to 255\n"},
    {"HexWithoutDigits", "0x 68\n", " line 1: bytes are not FIRST or FIRST-LAST from 0 to 255\n"},
    {"Word", "# ok\n\nwall 79\n", " line 3: bytes are not FIRST or FIRST-LAST from 0 to 255\n"},
    {"NoTile", "0-255\n", " line 1: tile is not a number from 0 to 511\n"},
    {"TileAbove511", "0-255 512\n", " line 1: tile is not a number from 0 to 511\n"},
    {"HugeTile", "0-255 99999999999999999999\n", " line 1: tile is not a number from 0 to 511\n"},
    {"LabelTooLong", "0-255 68 ABCD\n",
     " line 1: label is not 1 to 3 of 0-9 A-Z ? - + and one *\n"},
    {"LabelWithoutGlyph", "0-255 68 A.B\n",
     " line 1: label is not 1 to 3 of 0-9 A-Z ? - + and one *\n"},
    {"TwoRoomNumbers", "0-255 68 **\n",
     " line 1: label is not 1 to 3 of 0-9 A-Z ? - + and one *\n"},
    {"FourFields", "0-255 68 A B\n", " line 1: more than three fields\n"},
    {"LineTooLong", "0-255 68\n1 68 #" + std::string(300, 'x') + "\n",
     " line 2: longer than 254 characters\n"},
};

class BadTableFile : public testing::TestWithParam<BadTableCase> {};

TEST_P(BadTableFile, IsRefusedWithItsNameAndLine)
{
    TempFolder folder;
    ReadResult result = read_text(folder, GetParam().text);
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.messages,
              "error: table '" + folder.file("table.txt") + "'" + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, BadTableFile, testing::ValuesIn(bad_tables),
                         CaseName());

TEST(PlanTableFile, ThatIsMissingIsNamed)
{
    TempFolder folder;
    std::string path = folder.file("none.txt");
    LevelTable table{};
    MessageCatcher catcher;
    EXPECT_EQ(read_level_table(path.c_str(), &table), -1);
    const std::string messages = catcher.take();
    EXPECT_EQ(messages, "error: open '" + path + "'\n");
}

}  // namespace
