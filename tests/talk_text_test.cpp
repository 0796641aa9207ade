// The coding of what people say: characters, common words standing apart,
// line breaks, the player's name, where names and descriptions end, and
// every command with its operands.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fixtures/town_files.h"
#include "tests/support/case_name.h"
#include "tests/support/talk_summary.h"
#include "world/talk/talk_text.h"

namespace {

// Code c is "w" and c, but the notes' example words: 1 "the", 2 "man", 3
// "Lord British", 4 "", 128 "last".
const std::array<std::string, common_word_count>& words()
{
    // Built once and shared, with each index standing for its own word code. The array must reach
    // index 128, as that code is a word too.
    static const std::array<std::string, common_word_count> table = [] {
        std::array<std::string, common_word_count> made;
        // Giving each code a different word makes a lookup that is off by one show up in the text.
        for (std::size_t code = 0; code < made.size(); ++code)
            made[code] = "w" + std::to_string(code);
        made[1] = "the";
        made[2] = "man";
        made[3] = "Lord British";
        made[4] = "";
        made[128] = "last";
        return made;
    }();
    return table;
}

// One coded line, the way it is to be read, and the text it must give. The kind decides what a
// command does: a spoken line goes on past it, a name or description ends there.
struct LineCase {
    const char* label;
    const char* text;  // talk_text's form: {N} the byte N
    TalkLineKind kind;
    const char* shown;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.label;
}

// Short names that keep the table below readable; short_line serves names and descriptions alike,
// which share one ending rule.
constexpr TalkLineKind short_line = TalkLineKind::name_or_description;
constexpr TalkLineKind spoken = TalkLineKind::spoken;

// Words bring their own spaces, but only where needed: "a{2}. Yes{2}, no{2}! {2}?" gives "a man.
// Yes man, no man! man?", with none before punctuation and no second one after a space. An empty
// word adds neither text nor space, so {1}{4}{2} is "the man". Spaces at either end of a line are
// dropped, and '~', which with the high bit set is the command byte 0xFE, does not show.
const LineCase line_cases[] = {
    {"plain characters", "Hello there.", spoken, "Hello there."},
    {"the notes' name", "Marta{1}Weaver", short_line, "Marta the Weaver"},
    {"the notes' description", "a tall{2}with a cane.", short_line, "a tall man with a cane."},
    {"word after a space", "a {2}", short_line, "a man"},
    {"word before a space", "a{2} walks", short_line, "a man walks"},
    {"words in a row", "{1}{2}{3}", spoken, "the man Lord British"},
    {"word at the start", "{1}end", spoken, "the end"},
    {"word before punctuation", "a{2}. Yes{2}, no{2}! {2}?", spoken, "a man. Yes man, no man! man?"},
    {"word before an apostrophe", "{3}'s keep", spoken, "Lord British's keep"},
    {"word before a closing parenthesis", "(a{2})", spoken, "(a man)"},
    {"word after a quote", "\"{1}end\"", spoken, "\"the end\""},
    {"word before a quote", "said{2}\"", spoken, "said man\""},
    {"word after a line break", "a{141}{2}", spoken, "a\nman"},
    {"word before a line break", "a{2}{141}b", spoken, "a man\nb"},
    {"word at the end", "a{2}", spoken, "a man"},
    {"code 128", "at{128}", spoken, "at last"},
    {"an empty word adds nothing", "a{4}b", spoken, "ab"},
    {"an empty word between words", "{1}{4}{2}", spoken, "the man"},
    {"an empty word after a word", "{2}{4}.", spoken, "man."},
    {"characters from space to z", " !AZaz~", spoken, "!AZaz"},
    {"the player's name", "Hello,{129}!", spoken, "Hello, Avatar!"},
    {"the player's name after a letter", "Hi{129}", spoken, "Hi Avatar"},
    {"a line break", "one{141}two", spoken, "one\ntwo"},
    {"spaces at the ends of lines", "  one  {141}  two  ", spoken, "one\ntwo"},
    {"other commands pass over", "a{130}b{159}c{251}d{255}e", spoken, "abcde"},
    {"a name ends at a quote", "Marta\"s cat", short_line, "Marta"},
    {"a description ends at a line break", "a small child{141}who giggles", short_line,
     "a small child"},
    {"a description ends at the player's name", "a fan of{129}", short_line, "a fan of"},
    {"a description ends at any command", "a thin man{130}in rags", short_line, "a thin man"},
    {"a description ends at the last command byte", "a man{255}x", short_line, "a man"},
    {"a name ends at 0xFB", "Ann{251}e", short_line, "Ann"},
    {"a name that is only a word", "{3}", short_line, "Lord British"},
    {"a name ending in a word before its quote", "Sir{2}\"", short_line, "Sir man"},
    {"empty", "", spoken, ""},
};

// The table's tests run under the name Cases/TalkLines, so they stay a suite apart from the plain
// TEST of TalkLines further down.
class TalkLines : public testing::TestWithParam<LineCase> {};

TEST_P(TalkLines, ReadAsTheNotesSay)
{
    const LineCase& c = GetParam();
    const TownBytes bytes = talk_text(c.text);
    // The length goes in with the bytes, so the empty case is simply a line of size 0 and must
    // give an empty text.
    EXPECT_EQ(decode_talk_line(bytes.data(), bytes.size(), words().data(), c.kind), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TalkLines, testing::ValuesIn(line_cases), CaseName());

// Bytes 0x81 to 0x9F and 0xFB to 0xFF are commands; 0xA0 to 0xFA characters.
TEST(TalkLines, TakeEveryByteAsAWordACharacterOrACommand)
{
    // Begins at 1, because 0 ends a line and is not part of its coding. The int counter can reach
    // 256 and end the loop, which a byte could not.
    for (int byte = 1; byte < 256; ++byte) {
        // The byte under test stands between 'A' and 'B', characters with the high bit set. This
        // shows both the spaces a word brings and whether reading went on after it.
        const std::uint8_t line[] = {0xC1, static_cast<std::uint8_t>(byte), 0xC2};
        // Read as a short line, a command cuts off the 'B' and leaves "A". So does 0xA2, the
        // quote, though it lies in the character range. A word such as code 5 gives "A w5 B", the
        // empty code 4 gives "AB", and 0xB0 gives "A0B".
        const std::string shown = decode_talk_line(line, 3, words().data(), short_line);
        if (byte <= 0x80 && byte != 4)
            EXPECT_EQ(shown, "A " + words()[static_cast<std::size_t>(byte)] + " B") << byte;
        else if (byte == 4)
            EXPECT_EQ(shown, "AB");
        else if (byte >= 0xA0 && byte <= 0xFA && byte != 0xA2)
            EXPECT_EQ(shown, byte == 0xA0 ? "A B" : std::string("A") + char(byte - 0x80) + "B")
                << byte;
        else
            EXPECT_EQ(shown, "A") << byte;
    }
}

// One line and the items it breaks into, written as text. Commands stand in brackets with their
// operands, so a wrong operand or one left behind as text is visible.
struct ItemCase {
    const char* label;
    const char* text;
    // Operands that are missing or of the wrong kind show as -1 for gold and items and as 0 for
    // labels. Gold takes three digit characters, so {176}{177}{181} is 015, shown as 15, while two
    // digits alone give -1. Repeated karma bytes of one direction add up to a single item; up
    // followed by down stays two.
    const char* items;  // line_summary's
};

void PrintTo(const ItemCase& c, std::ostream* out)
{
    *out << c.label;
}

// {176} to {185} are the digit characters '0' to '9'.
const ItemCase item_cases[] = {
    {"the player's name", "Ah,{129}!", "Ah, [name]!"},
    {"the player's name between words", "{1}{129}{2}", "the [name] man"},
    {"the end of the conversation", "Go!{130}", "Go![ends]"},
    {"a pause", "Well...{131}so.", "Well...[pause]so."},
    {"joining the party", "Aye!{132}", "Aye![joins]"},
    {"gold of three digits", "Here.{133}{176}{177}{181}", "Here.[gold 15]"},
    {"gold whose words name another sum", "A hundred!{133}{176}{176}{185}", "A hundred![gold 9]"},
    {"gold cut short", "{133}{176}{177}", "[gold -1]"},
    {"gold of a letter", "{133}{176}{193}{176}", "[gold -1]"},
    {"gold's digits are no text", "{133}{181}{181}{181}x", "[gold 555]x"},
    {"food", "Eat.{134}{65}", "Eat.[item 65]"},
    {"an item byte of an empty word code", "{134}{8}{134}{28}{134}{75}", "[item 8][item 28][item 75]"},
    {"an item byte of a character", "{134}{193}b", "[item 193]b"},
    {"an item cut off", "Take{134}", "Take[item -1]"},
    {"a lone OR byte inside a line", "a{135}b", "a[byte 135]b"},
    {"asking the player's name", "Who?{136}", "Who?[asks name]"},
    {"karma up, repeated", "Good.{137}{137}{137}", "Good.[karma +3]"},
    {"karma down", "Bad.{138}{138}", "Bad.[karma -2]"},
    {"karma up then down", "{137}{138}", "[karma +1][karma -1]"},
    {"the guards", "Guards!{139}", "Guards![guards]"},
    {"if the name is known, a jump", "{140}{147}Who art thou?", "[knows name: 3]Who art thou?"},
    {"if the name is known, nothing more", "{140}{255}Who?{136}", "[knows name: 0]Who?[asks name]"},
    {"if the name is known, cut off", "Who{140}", "Who[knows name: 0]"},
    {"a line break", "a{141}b", "a[br]b"},
    {"runes", "See:{142}SHARD{142}!", "See:[runes SHARD]!"},
    {"runes with a word", "{142}DARK{1}PATH{142}", "[runes DARK the PATH]"},
    {"runes left open", "{142}END", "[runes END]"},
    {"waiting for a key", "Look.{143}", "Look.[key]"},
    {"a label byte inside a line", "a{144}b", "a[byte 144]b"},
    {"jumps to labels 1 and 10", "{145}{154}", "[jump 1][jump 10]"},
    {"bytes the notes do not define", "{155}{156}{157}{158}{159}{251}{252}{253}",
     "[byte 155][byte 156][byte 157][byte 158][byte 159][byte 251][byte 252][byte 253]"},
    {"a karma test", "{254}{50}{146}Not yet.", "[karma 50: 2]Not yet."},
    {"a karma test on an empty word code", "{254}{72}{153}", "[karma 72: 9]"},
    {"a karma test cut off", "{254}{50}", "[karma 50: 0]"},
    {"nothing", "a{255}b", "a[ff]b"},
};

// Unlike the TalkLines cases, where commands vanish or end the text, these check that each command
// is kept in its place with the bytes that belong to it.
class TalkItems : public testing::TestWithParam<ItemCase> {};

TEST_P(TalkItems, ReadEveryCommandWithItsOperands)
{
    const TownBytes bytes = talk_text(GetParam().text);
    // The word table is passed here as well, since words and characters between commands are still
    // decoded. Operands must not go through it: {254}{72}{153} is a test of karma 72 with label 9,
    // 153 less 144.
    EXPECT_EQ(line_summary(decode_talk_items(bytes.data(), bytes.size(), words().data())),
              GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Cases, TalkItems, testing::ValuesIn(item_cases), CaseName());

TEST(TalkItems, NameWhatIsGiven)
{
    // Pairs of item byte and expected name. Both 0x08 and 0x1C give "a weapon"; bytes without a
    // name of their own, such as 0x32 and 0xC1, fall back to "an item". So does -1, the value an
    // item command has when the line ends before its operand.
    const std::pair<int, const char*> named[] = {
        {0x41, "food"},   {0x43, "a key"},     {0x46, "a grapple"}, {0x49, "a spyglass"},
        {0x4A, "a badge"}, {0x4B, "a skull key"}, {0x08, "a weapon"}, {0x1C, "a weapon"},
        {0x48, "an item"}, {0x32, "an item"},  {-1, "an item"},    {0xC1, "an item"},
    };
    // EXPECT_STREQ compares the characters; comparing the two const char pointers with EXPECT_EQ
    // would test addresses.
    for (const auto& [item, name] : named)
        EXPECT_STREQ(given_item_name(item), name) << item;
}

}  // namespace
