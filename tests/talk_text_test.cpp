// The coding of what people say: characters, common words standing apart,
// line breaks, the player's name, and where names and descriptions end.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fixtures/town_files.h"
#include "tests/support/case_name.h"
#include "world/talk_text.h"

namespace {

// Code c is "w" and c, but the notes' example words: 1 "the", 2 "man", 3
// "Lord British", 4 "", 128 "last".
const std::array<std::string, common_word_count>& words()
{
    // The lambda fills the table on the first call and the static keeps it, so the bare pointer
    // that words().data() hands to decode_talk_line stays good between calls.
    static const std::array<std::string, common_word_count> table = [] {
        std::array<std::string, common_word_count> made;
        // Each code starts with a word of its own, so a lookup one place off shows in the result:
        // code 5 gives "w5", not "w6".
        for (std::size_t code = 0; code < made.size(); ++code)
            made[code] = "w" + std::to_string(code);
        made[1] = "the";
        made[2] = "man";
        made[3] = "Lord British";
        // An empty word shows that the space belongs to the word and not to the code: "a{4}b"
        // reads "ab".
        made[4] = "";
        made[128] = "last";
        return made;
    }();
    return table;
}

struct LineCase {
    const char* label;
    const char* text;  // talk_text's form: {N} the byte N
    // The kind decides where reading stops: at byte 141 a spoken line goes on with a line break,
    // but a name or description ends there.
    TalkLineKind kind;
    const char* shown;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.label;
}

constexpr TalkLineKind short_line = TalkLineKind::name_or_description;
constexpr TalkLineKind spoken = TalkLineKind::spoken;

// In the row from space to z, the leading space goes as at the start of a line, and '~' goes
// because 0x7E with 0x80 added is 0xFE, a command byte.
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

class TalkLines : public testing::TestWithParam<LineCase> {};

TEST_P(TalkLines, ReadAsTheNotesSay)
{
    const LineCase& c = GetParam();
    const TownBytes bytes = talk_text(c.text);
    EXPECT_EQ(decode_talk_line(bytes.data(), bytes.size(), words().data(), c.kind), c.shown);
}

// The prefix makes this suite "Cases/TalkLines", which keeps it apart from the plain TEST below;
// GoogleTest does not let one suite mix two fixture classes.
INSTANTIATE_TEST_SUITE_P(Cases, TalkLines, testing::ValuesIn(line_cases), CaseName());

// Bytes 0x81 to 0x9F and 0xFB to 0xFF are commands; 0xA0 to 0xFA characters.
TEST(TalkLines, TakeEveryByteAsAWordACharacterOrACommand)
{
    for (int byte = 1; byte < 256; ++byte) {
        // 0xC1 and 0xC2 are 'A' and 'B' with 0x80 added. With a letter on both sides, a missing or
        // extra space around the middle byte shows.
        const std::uint8_t line[] = {0xC1, static_cast<std::uint8_t>(byte), 0xC2};
        // The short kind is used because a command then cuts off the "B". A spoken line would pass
        // over most commands and give "AB", the same as an empty word.
        const std::string shown = decode_talk_line(line, 3, words().data(), short_line);
        // Words run from 1 to 0x80, so 5 gives "A w5 B"; characters lose 0x80, so 0xC5 gives
        // "AEB". 0xA2 is the quote, which ends a short line as a command does, so it falls to the
        // last branch.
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

}  // namespace
