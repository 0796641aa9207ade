// The signs: their text, in runes or plain letters, and SIGNS.DAT's table
// and list, made up here and spoilt one fault at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "world/sign_text.h"
#include "world/signs.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One text that decodes, with the results expected of it. The text holds the bytes as they stand
// in the file, without the closing NUL, so the decoder goes by the length it is given.
struct TextCase {
    const char* label;
    Bytes bytes;
    bool runes;
    bool blank_half;
    const char* text;
};

// GoogleTest finds this overload by the argument's type and prints the label for a failing case
// instead of a dump of the struct.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.label;
}

// Rune bytes are the characters as written here: runes("AB2") puts 0x32 at index 2, which is how
// the refusal messages below can name bytes and positions.
Bytes runes(const std::string& text)
{
    return rune_sign_text(text);
}

// Plain letters have the high bit set, so 0xC1 is a plain 'A' while 0x41 is the rune.
Bytes plain(const std::string& text)
{
    return plain_sign_text(text);
}

// Digraph runes widen to two letters, '@' is a word gap, "gg" ends a line, and frame bytes vanish
// without leaving a gap, hence "ONETWO". Traced: "abbcggdHIeggd@egg\\ggfhhi" splits at "gg" into
// "abbc", "dHIe", "d@e", "\\" and "fhhi"; the frame goes, the lines with nothing left are dropped,
// and "HI\nEE" remains. In "AgggB" the first two g's end the line and the third is frame. A lone
// 0x0A marks the blank half of a two-tile sign and is neither rune nor plain.
const TextCase text_cases[] = {
    {"letters", runes("ABCXYZ"), true, false, "ABCXYZ"},
    {"TH", runes("[E"), true, false, "THE"},
    {"NG", runes("SI]"), true, false, "SING"},
    {"EA", runes("^R"), true, false, "EAR"},
    {"EE", runes("S\\"), true, false, "SEE"},
    {"ST", runes("_OP"), true, false, "STOP"},
    {"every digraph in a row", runes("[]^\\_"), true, false, "THNGEAEEST"},
    {"word gap", runes("A@B"), true, false, "A B"},
    {"word gaps single-spaced and trimmed", runes("@@A@@@B@"), true, false, "A B"},
    {"every frame byte", runes("abcdefghijklmn&'()*+,-./0189:;X"), true, false, "X"},
    {"frame round a word", runes("dWORDe"), true, false, "WORD"},
    {"gg ends a line", runes("ABggCD"), true, false, "AB\nCD"},
    {"ggg is a line end and frame", runes("AgggB"), true, false, "A\nB"},
    {"gggg is two line ends", runes("AggggB"), true, false, "A\nB"},
    {"lines of frame dropped", runes("abbcggdHIeggd@egg\\ggfhhi"), true, false, "HI\nEE"},
    {"frame between words", runes("ONE.TWO@-@THREE"), true, false, "ONETWO THREE"},
    {"only frame", runes("abbbc"), true, false, ""},
    {"plain", plain("Hi there"), false, false, "Hi there"},
    {"plain line breaks", plain("ONE\nTWO"), false, false, "ONE\nTWO"},
    {"plain, empty lines round it dropped", plain("\n  INN  \n\n"), false, false, "INN"},
    {"plain, inner empty line kept", plain("A\n\nB "), false, false, "A\n\nB"},
    {"plain, every printable", plain(" !~09az{"), false, false, "!~09az{"},
    {"plain 0x8A alone", Bytes{0x8A}, false, false, ""},
    {"blank half", Bytes{0x0A}, false, true, ""},
    {"empty", Bytes{}, false, false, ""},
};

class SignTexts : public testing::TestWithParam<TextCase> {};

// Checks everything a successful decoding fills in, and that the problem string stays empty.
TEST_P(SignTexts, DecodeRunesAndPlainLetters)
{
    const TextCase& c = GetParam();
    SignText sign{};
    std::string problem;
    // Stops the case on a refusal, since the fields compared below would then only be empty and
    // bury the reason.
    ASSERT_TRUE(decode_sign_text(c.bytes.data(), c.bytes.size(), &sign, &problem)) << problem;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(sign.text, c.text);
    EXPECT_EQ(sign.runes, c.runes);
    EXPECT_EQ(sign.blank_half, c.blank_half);
    // The raw bytes are kept whole, frame, gaps and line ends included, even where the decoded
    // text is empty.
    EXPECT_EQ(sign.raw, std::string(c.bytes.begin(), c.bytes.end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SignTexts, testing::ValuesIn(text_cases), CaseName());

// A text that must be refused, with the exact reason; positions in it count from 0 within the
// text, not within the file.
struct BadTextCase {
    const char* label;
    Bytes bytes;
    const char* problem;
};

void PrintTo(const BadTextCase& c, std::ostream* out)
{
    *out << c.label;
}

// A rune and a plain letter in one text are reported as a mix, but a byte that belongs to neither
// set is named with its position. 0x0A is accepted only as the whole text: two of them fail at
// index 0, and one after 'A' fails at index 1.
const BadTextCase bad_text_cases[] = {
    {"runes then plain", Bytes{'A', 0xC1}, "mixes runes and plain letters"},
    {"plain then runes", Bytes{0xC1, 'A'}, "mixes runes and plain letters"},
    {"a digit that is no frame", runes("AB2"), "byte 0x32 at 2 is no rune"},
    {"a space", runes("A B"), "byte 0x20 at 1 is no rune"},
    {"lower case past n", runes("Ao"), "byte 0x6F at 1 is no rune"},
    {"a control byte", runes("A\x01"), "byte 0x01 at 1 is no rune"},
    {"0x0A in a longer text", Bytes{0x0A, 0x0A}, "byte 0x0A at 0 is no rune"},
    {"0x0A after runes", Bytes{'A', 0x0A}, "byte 0x0A at 1 is no rune"},
    {"plain control byte", Bytes{0xC1, 0x85}, "byte 0x85 at 1 is no plain letter"},
    {"plain 0x80", Bytes{0x80}, "byte 0x80 at 0 is no plain letter"},
    {"plain 0xFF", Bytes{0xC1, 0xC2, 0xFF}, "byte 0xFF at 2 is no plain letter"},
};

class BadSignTexts : public testing::TestWithParam<BadTextCase> {};

TEST_P(BadSignTexts, AreRefusedWithWhatIsWrong)
{
    SignText sign{};
    // Filled beforehand so that the check for an empty text proves that a refusal clears what the
    // caller passed in.
    sign.text = "left over";
    std::string problem;
    EXPECT_FALSE(decode_sign_text(GetParam().bytes.data(), GetParam().bytes.size(), &sign, &problem));
    EXPECT_EQ(problem, GetParam().problem);
    EXPECT_EQ(sign.text, "");
    EXPECT_EQ(sign.raw, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSignTexts, testing::ValuesIn(bad_text_cases), CaseName());

// What one reading gave: its status, the messages it wrote and the signs it kept.
struct Read {
    int status;
    std::string messages;
    SignList list;
};

// Reads a file from memory under the name SIGNS.DAT, which the messages quote.
Read read(const Bytes& file)
{
    Read result{0, "", {}};
    // Must exist before the call to read_signs, or its messages would not be caught.
    MessageCatcher catcher;
    result.status = read_signs(file.data(), file.size(), "SIGNS.DAT", &result.list);
    result.messages = catcher.take();
    return result;
}

// Signs of the surface and the underworld, of two small-map places (one
// with a two-tile sign), out of place order, and zero bytes after the end.
const std::vector<SignRecord> made_up_signs = {
    {0, 0, 200, 17, runes("[E@ROAD")},
    {3, 1, 31, 0, plain("Upstairs\nInn")},
    {0, -1, 0, 255, runes("DEEP")},
    {3, -1, 10, 4, plain("Sign")},
    {3, -1, 11, 4, Bytes{0x0A}},
    {32, 0, 15, 19, plain("Last place")},
};

// The list is not sorted by place: signs of place 3 stand on both sides of an underworld sign. The
// result must keep the file's order, not group them.
TEST(SignsFile, ReadsEverySignInTheFilesOrder)
{
    const Bytes file = build_signs_file(made_up_signs, 40);
    const Read result = read(file);
    ASSERT_EQ(result.status, 0) << result.messages;
    EXPECT_EQ(result.messages, "");
    // The loop indexes both lists together, so a difference in length has to end the test here.
    ASSERT_EQ(result.list.signs.size(), made_up_signs.size());
    // The first sign follows straight after the offset table, at 0x42.
    std::size_t offset = signs_table_bytes;
    for (std::size_t i = 0; i < made_up_signs.size(); ++i) {
        const Sign& sign = result.list.signs[i];
        const SignRecord& made = made_up_signs[i];
        EXPECT_EQ(sign.place, made.place) << i;
        EXPECT_EQ(sign.z, made.z) << i;
        EXPECT_EQ(sign.x, made.x) << i;
        EXPECT_EQ(sign.y, made.y) << i;
        EXPECT_EQ(sign.offset, static_cast<int>(offset)) << i;
        EXPECT_EQ(sign.text.raw, std::string(made.text.begin(), made.text.end())) << i;
        // A sign takes four bytes for place, level, x and y, then its text and a NUL. The first
        // has 7 text bytes, so 4 + 7 + 1 = 12 and the next starts at 0x4E.
        offset += 4 + made.text.size() + 1;
    }
    EXPECT_EQ(result.list.signs[0].text.text, "THE ROAD");
    EXPECT_TRUE(result.list.signs[0].text.runes);
    EXPECT_EQ(result.list.signs[1].text.text, "Upstairs\nInn");
    // The level is a signed byte: -1 is stored as 0xFF and has to come back as -1, not 255.
    EXPECT_EQ(result.list.signs[2].z, underworld_level);
    EXPECT_TRUE(result.list.signs[4].text.blank_half);
}

// An empty list is a valid file. A refusal leaves no signs either, so the status is what tells the
// two apart.
TEST(SignsFile, MayHoldNoSignAtAll)
{
    const Read result = read(build_signs_file({}));
    EXPECT_EQ(result.status, 0) << result.messages;
    EXPECT_TRUE(result.list.signs.empty());
}

// One fault put into a good file. The function pointer takes lambdas without captures, and the
// message leaves out the prefix and newline that the test adds.
struct RefusalCase {
    const char* label;
    void (*spoil)(Bytes& file);
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.label;
}

// Each place has a two-byte entry, low byte first: offset 178 (0x00B2) for place 3 puts 0xB2 in
// byte 6 and 0x00 in byte 7.
void set_offset(Bytes& file, int place, unsigned offset)
{
    file[static_cast<std::size_t>(2 * place)] = static_cast<std::uint8_t>(offset);
    file[static_cast<std::size_t>(2 * place + 1)] = static_cast<std::uint8_t>(offset >> 8);
}

// made_up_signs from 0x42: 0x42 (12 bytes), 0x4E (17), 0x5F (9), 0x68 (9),
// 0x71 (6), 0x77 (15), the end at 0x86, 40 zero bytes: 178 bytes.
const RefusalCase refusal_cases[] = {
    {"shorter than its table", [](Bytes& f) { f.resize(65); },
     "65 bytes, shorter than its table of 33 offsets"},
    {"offset past the end", [](Bytes& f) { set_offset(f, 3, 178); },
     "offset of the signs of Jhelom (place 3) (0x00B2) lies past the end of the file"},
    {"offset far past the end", [](Bytes& f) { set_offset(f, 0, 0xFFFF); },
     "offset of the signs of the world (0xFFFF) lies past the end of the file"},
    {"offset into the table", [](Bytes& f) { set_offset(f, 7, 0x41); },
     "offset of the signs of Skara Brae (place 7) (0x0041) points into the offset table"},
    {"offset not at the first sign", [](Bytes& f) { set_offset(f, 3, 0x68); },
     "offset of the signs of Jhelom (place 3) is 0x0068, not the start of the first of them (0x004E)"},
    {"offset inside a sign", [](Bytes& f) { set_offset(f, 0, 0x43); },
     "offset of the signs of the world is 0x0043, not the start of the first of them (0x0042)"},
    {"offset of a place without signs", [](Bytes& f) { set_offset(f, 1, 0x42); },
     "offset of the signs of Moonglow (place 1) is 0x0042, but the list holds none of them"},
    {"offset 0 of a place with signs", [](Bytes& f) { set_offset(f, 32, 0); },
     "offset of the signs of Serpent's Hold (place 32) is 0 (none), but the sign at 0x0077 is one "
     "of them"},
    {"sign's head cut short",
     [](Bytes& f) {
         // Leaves two bytes after the last sign, 0x00 and 0x07. The 7 keeps them from being a run
         // of zeros, which would be reported as a list without its end, so they count as a sign
         // whose four-byte head is cut short.
         f.resize(0x86 + 2);
         f[0x87] = 7;
     },
     "the sign at 0x0086 runs past the end of the file"},
    {"text without its NUL", [](Bytes& f) { f.resize(0x85); },
     "text of the sign at 0x0077 has no NUL before the end of the file"},
    {"list without its end", [](Bytes& f) { f.resize(0x86); },
     "the list has no end (four zero bytes) before the end of the file"},
    {"list with three of its four zero bytes", [](Bytes& f) { f.resize(0x89); },
     "the list has no end (four zero bytes) before the end of the file"},
    {"sign of place 33", [](Bytes& f) { f[0x5F] = 33; },
     "the sign at 0x005F names place 33, not one of 0 to 32"},
    {"sign of the world on level 1", [](Bytes& f) { f[0x60] = 1; },
     "the sign at 0x005F of the world is on level 1, not 0 (the surface) or -1 (the underworld)"},
    {"sign of the world on level -2", [](Bytes& f) { f[0x43] = 0xFE; },
     "the sign at 0x0042 of the world is on level -2, not 0 (the surface) or -1 (the underworld)"},
    {"sign of a small map off its x", [](Bytes& f) { f[0x50] = 32; },
     "the sign at 0x004E at (32, 0) lies off its 32 x 32 map"},
    {"sign of a small map off its y", [](Bytes& f) { f[0x7A] = 200; },
     "the sign at 0x0077 at (15, 200) lies off its 32 x 32 map"},
    {"text that mixes runes and letters", [](Bytes& f) { f[0x47] = 0xC1; },
     "text of the sign at 0x0042: mixes runes and plain letters"},
    {"text with a byte of no rune", [](Bytes& f) { f[0x63] = '5'; },
     "text of the sign at 0x005F: byte 0x35 at 0 is no rune"},
    {"a byte after the end", [](Bytes& f) { f.back() = 1; },
     "holds a byte other than zero at 0x00B1, after the end of its list"},
};

class SignsFileRefusals : public testing::TestWithParam<RefusalCase> {};

// Every case starts from a fresh good file, so its one fault alone causes the refusal.
TEST_P(SignsFileRefusals, RefuseTheFileInOneLineAndKeepNoSign)
{
    Bytes file = build_signs_file(made_up_signs, 40);
    // The spoilers write at fixed positions, so a change to made_up_signs must fail here first.
    // The sum is 66 bytes of table, 68 of signs, 4 for the list's end and 40 zero bytes.
    ASSERT_EQ(file.size(), 178u);
    GetParam().spoil(file);
    const Read result = read(file);
    EXPECT_EQ(result.status, -1);
    // Comparing the whole output also proves that nothing else was reported.
    EXPECT_EQ(result.messages, std::string("error: world 'SIGNS.DAT': ") + GetParam().message + "\n");
    // Faults late in the file come after good signs, and those must not be kept either.
    EXPECT_TRUE(result.list.signs.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SignsFileRefusals, testing::ValuesIn(refusal_cases), CaseName());

}  // namespace
