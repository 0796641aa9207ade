// The level map table: the built-in tiles and labels, the file form that
// --print-table prints and --table reads, and the lines that form refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bitmap/message.h"
#include "fixtures/file_bytes.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
#include "render/plan_table.h"

namespace {

// The catcher must exist before the print call, since it collects what print_plan_table writes.
// The text is taken out while the catcher is still alive.
std::string printed_table(const PlanTable& table)
{
    MessageCatcher catcher;
    print_plan_table(&table);
    const std::string messages = catcher.take();
    return messages;
}

// The characters go to the file as bytes exactly as the test spells them, so a "\r\n", a tab or a
// missing last newline is part of what gets tested.
void write_text(const std::string& path, const std::string& text)
{
    write_file(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// The table read from text, and what reading it printed.
struct ReadResult {
    // 0 for a table that was read, -1 for one that was refused.
    int status;
    std::string messages;
    PlanTable table;
};

// The caller owns the folder, so it can build the same "table.txt" path again to compare with an
// error message. Changing the file name here breaks BadTableFile.
ReadResult read_text(const TempFolder& folder, const std::string& text)
{
    std::string path = folder.file("table.txt");
    write_text(path, text);
    ReadResult result{};
    // Started only after the file is written, so that the messages are those of the reading alone.
    MessageCatcher catcher;
    result.status = read_plan_table(path.c_str(), &result.table);
    const std::string messages = catcher.take();
    result.messages = messages;
    return result;
}

// Labels are compared as strings, so bytes after the terminator don't count. The first differing
// cell ends the search.
bool same_tables(const PlanTable& a, const PlanTable& b)
{
    for (int byte = 0; byte < plan_table_bytes; ++byte)
        if (a.cells[byte].tile != b.cells[byte].tile ||
            std::strcmp(a.cells[byte].label, b.cells[byte].label) != 0)
            return false;
    return true;
}

struct BuiltInCase {
    int byte;
    int tile;
    const char* label;  // as printed, with the room number filled in
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// BuiltInCase.
void PrintTo(const BuiltInCase& c, std::ostream* os) { *os << "byte " << c.byte; }

// The fan notes' tiles, a byte of each kind and the edges of the ranges.
const BuiltInCase built_in_cases[] = {
    {0x00, 68, ""},   {0x0F, 68, ""},   {0x10, 200, ""},  {0x2F, 201, ""},
    {0x30, 68, "UD"}, {0x44, 257, ""},  {0x50, 216, ""},  {0x6A, 140, ""},
    {0x7F, 68, "OC"}, {0x80, 488, ""},  {0x81, 489, ""},  {0x82, 490, ""},
    {0x83, 491, ""},  {0x84, 68, "?"},  {0xA7, 68, "?"},  {0xB0, 79, ""},
    {0xC0, 77, ""},   {0xCF, 77, ""},   {0xD3, 78, ""},   {0xE0, 184, ""},
    {0xF0, 68, "R1"}, {0xF9, 68, "R10"}, {0xFF, 68, "R16"},
};

class BuiltInTable : public testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInTable, DrawsTheKindOfTheByte)
{
    PlanTable table{};
    load_built_in_table(&table);
    const BuiltInCase& c = GetParam();
    EXPECT_EQ(table.cells[c.byte].tile, c.tile);
    char text[plan_label_text_bytes];
    // The cell holds the label with its '*', and this call puts the number in: 0xF0 with "R*"
    // gives "R1", 0xF9 gives "R10" and 0xFF gives "R16", the low four bits plus one.
    plan_label_text(&table, c.byte, text);
    EXPECT_STREQ(text, c.label);
}

// GoogleTest needs a distinct name for each case in a suite, so an added row must yield a name of
// its own.
INSTANTIATE_TEST_SUITE_P(Bytes, BuiltInTable, testing::ValuesIn(built_in_cases), CaseName());

TEST(PlanTableFile, ReadsBackWhatIsPrinted)
{
    PlanTable built_in{};
    load_built_in_table(&built_in);
    TempFolder folder;
    // printed_table returns before read_text's body starts, so the two catchers are never alive
    // together.
    ReadResult result = read_text(folder, printed_table(built_in));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.messages, "");
    EXPECT_TRUE(same_tables(result.table, built_in));
}

TEST(PlanTableFile, PrintsOneLinePerRunWithinAKind)
{
    PlanTable table{};
    load_built_in_table(&table);
    std::string text = printed_table(table);
    // The newlines at both ends pin a whole line with its column spacing; without them a longer
    // line could match too.
    EXPECT_NE(text.find("\n0xB0-0xBF   79      # wall\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n0x82       490      # fire field\n"), std::string::npos) << text;
    // One line covers all sixteen bytes because their stored label is the same "R*", although each
    // shows a different number. 0x82 above stands alone because its neighbours have other tiles.
    EXPECT_NE(text.find("\n0xF0-0xFF   68 R*   # combat room entrance\n"), std::string::npos)
        << text;
}

TEST(PlanTableFile, TakesCommentsNumbersInBothFormsAndLaterLinesOverEarlierOnes)
{
    TempFolder folder;
    // Byte 0xB0 is set three times: 68 by the first range, 79 by the second, then 511 by the line
    // for 176, which is 0xB0 in decimal. The last line has no newline and must still count.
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
    // The file says "w*"; the label is stored in upper case.
    EXPECT_STREQ(result.table.cells[0xB0].label, "W*");
    EXPECT_EQ(result.table.cells[0xBF].tile, 79);
    // The wall line gives no label, and that clears the "?" which the first line had set.
    EXPECT_STREQ(result.table.cells[0xBF].label, "");
    EXPECT_EQ(result.table.cells[0xFF].tile, 31);
    char text[plan_label_text_bytes];
    plan_label_text(&result.table, 0xB0, text);
    EXPECT_STREQ(text, "W1");
}

struct BadTableCase {
    const char* label;
    // A std::string rather than a literal, because the LineTooLong case is put together at run
    // time.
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
    // The whole text is compared, so a second message after the first error would fail the test.
    EXPECT_EQ(result.messages,
              "error: table '" + folder.file("table.txt") + "'" + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Files, BadTableFile, testing::ValuesIn(bad_tables),
                         CaseName());

TEST(PlanTableFile, ThatIsMissingIsNamed)
{
    TempFolder folder;
    // Only the path is made up here; no file is written to it, so opening it fails.
    std::string path = folder.file("none.txt");
    PlanTable table{};
    MessageCatcher catcher;
    EXPECT_EQ(read_plan_table(path.c_str(), &table), -1);
    const std::string messages = catcher.take();
    EXPECT_EQ(messages, "error: open '" + path + "'\n");
}

}  // namespace
