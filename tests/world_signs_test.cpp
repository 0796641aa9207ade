// The signs: their text, in runes or plain letters, and SIGNS.DAT's table
// and list, made up here and spoilt one fault at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "world/sign_text.h"
#include "world/signs.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One sign's bytes and what decode_sign_text must make of them. The label goes into the output
// when a case fails, so it should say what the case is about.
struct TextCase {
    const char* label;
    Bytes bytes;
    // Expected answer to which kind of letter prevails. "R" with plain "plain" is 1 rune letter
    // against 5, so false; "DATE" with plain "1/1/136" stays true, because digits and slashes do
    // not count as letters. Frame does not count either, so frame alone gives false.
    bool runes;
    // Expected only for a text that is exactly one 0x0A byte. Two of them, the plain break 0x8A
    // alone and an empty text all give false.
    bool blank_half;
    // The readable text expected: frame gone, runs of spaces cut to one, each line trimmed, empty
    // lines dropped and '\n' between the lines that remain.
    const char* text;
};

// gtest finds this by the type's namespace when it prints a parameter. Without it a failing case
// would be shown as a dump of the struct's raw bytes.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.label;
}

Bytes runes(const std::string& text)
{
    return rune_sign_text(text);
}

// Plain characters carry the top bit, which is how they can share a sign with runes: the plain
// line break is 0x8A where the rune one is 0x0A, and a plain '!' is 0xA1.
Bytes plain(const std::string& text)
{
    return plain_sign_text(text);
}

// Taking the left side by value lets a chain of pieces grow one copy, and leaves the operands as
// they were. It has to stand before the table below, whose entries use it.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Rune frames and plain words mix in one sign as the game's own signs do.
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
    {"rune spaces", runes(" A  B "), true, false, "A B"},
    {"every frame byte", runes("abcdefhijklmn&'()*+,-./0189:;X"), true, false, "X"},
    {"frame round a word", runes("dWORDe"), true, false, "WORD"},
    {"frame glyphs 0x0D and 0x0E", Bytes{0x0E, 'B', 'E', 0x0D, 'W', 'A', 'R', 'E', 0xA1, 0x0E},
     true, false, "BEWARE!"},
    {"a frame side ends a line", runes("ABgCD"), true, false, "AB\nCD"},
    {"gg ends a line", runes("ABggCD"), true, false, "AB\nCD"},
    {"ggg is a line end and frame", runes("AgggB"), true, false, "A\nB"},
    {"lines of frame dropped", runes("abbcggdHIeggd@egg\\ggfhhi"), true, false, "HI\nEE"},
    {"frame between words", runes("ONE.TWO@-@THREE"), true, false, "ONETWO THREE"},
    {"three lines in one frame", runes("g FOGSBANE g)g VISITORS gg WELCOME g"), true, false,
     "FOGSBANE\nVISITORS\nWELCOME"},
    {"rune line break", runes("ONE\nTWO"), true, false, "ONE\nTWO"},
    {"plain line break among runes", runes("ONE") + Bytes{0x8A} + runes("TWO"), true, false,
     "ONE\nTWO"},
    {"plain digits inside runes", runes("gDATE@") + plain("1/1/136") + runes("g"), true, false,
     "DATE 1/1/136"},
    {"plain words inside a rune frame", runes("dg") + plain("BLACKTHORN'S LAW") + runes("ge"),
     false, false, "BLACKTHORN'S LAW"},
    {"plain words beginning with a plain space", runes("g") + plain(" INN") + runes("gg") +
     plain(" ROOMS ") + runes("g"), false, false, "INN\nROOMS"},
    {"only frame", runes("abbbc"), false, false, ""},
    {"bytes that stand for nothing passed over",
     Bytes{'A', 'o', '2', 0x01, 0x7F, 0x80, 0x85, 0xFF, 'B'}, true, false, "AB"},
    {"more rune than plain letters", runes("RUNES") + plain("ab"), true, false, "RUNESab"},
    {"more plain than rune letters", runes("R") + plain("plain"), false, false, "Rplain"},
    {"plain", plain("Hi there"), false, false, "Hi there"},
    {"plain line breaks", plain("ONE\nTWO"), false, false, "ONE\nTWO"},
    {"plain, empty lines dropped", plain("\n  INN  \n\nB \n"), false, false, "INN\nB"},
    {"plain, spaces single", plain("A   B"), false, false, "A B"},
    {"plain, every printable", plain(" !~09az{"), false, false, "!~09az{"},
    {"plain 0x8A alone", Bytes{0x8A}, false, false, ""},
    {"blank half", Bytes{0x0A}, false, true, ""},
    {"two line breaks are no blank half", Bytes{0x0A, 0x0A}, false, false, ""},
    {"empty", Bytes{}, false, false, ""},
};

class SignTexts : public testing::TestWithParam<TextCase> {};

TEST_P(SignTexts, DecodeByteByByte)
{
    const TextCase& c = GetParam();
    // For the empty case data() may be null, so the decoder has to go by the size and not touch
    // the pointer.
    const SignText sign = decode_sign_text(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(sign.text, c.text);
    EXPECT_EQ(sign.runes, c.runes);
    EXPECT_EQ(sign.blank_half, c.blank_half);
    // raw must hold the stored bytes unchanged, frame and meaningless bytes included, whatever the
    // decoding dropped from text.
    EXPECT_EQ(sign.raw, std::string(c.bytes.begin(), c.bytes.end()));
}

// The last argument gives each case its test name, and gtest insists that names within a suite
// differ.
INSTANTIATE_TEST_SUITE_P(Cases, SignTexts, testing::ValuesIn(text_cases), CaseName());

// This can share the name SignTexts with the parameterised suite because that one is registered
// with its prefix, as Cases/SignTexts.
TEST(SignTexts, ReadEveryByteWithoutFault)
{
    // Starts at 1 because a NUL ends a text in the file and so never lies inside one. The counter
    // is an int since an 8-bit one would wrap before reaching 256.
    for (int byte = 1; byte < 256; ++byte) {
        const Bytes bytes = {'g', static_cast<std::uint8_t>(byte), 'A', static_cast<std::uint8_t>(byte)};
        const SignText sign = decode_sign_text(bytes.data(), bytes.size());
        // The byte stands both before and after the A, so neither side may swallow it. With '['
        // for the byte, for instance, the text is "THATH".
        EXPECT_NE(sign.text.find('A'), std::string::npos) << byte;
        EXPECT_EQ(sign.text.find('\0'), std::string::npos) << byte;
    }
}

struct Read {
    int status;
    FileFaults faults;
    SignList list;
};

// Starts from an empty list and no faults on every call, so counts from one file cannot leak into
// the next check.
Read read(const Bytes& file)
{
    Read result{0, {}, {}};
    result.status = read_signs(file.data(), file.size(), &result.list, &result.faults);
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

TEST(SignsFile, ReadsEverySignInTheFilesOrder)
{
    // The 40 is the number of zero bytes added behind the list's own end, which the reader must
    // accept without a fault.
    const Bytes file = build_signs_file(made_up_signs, 40);
    const Read result = read(file);
    ASSERT_EQ(result.status, 0) << fault_words(result.faults);
    EXPECT_TRUE(used_whole(result.faults)) << fault_words(result.faults);
    // An assertion that stops the test, because the loop below indexes the list that was read by
    // the positions of the made one.
    ASSERT_EQ(result.list.signs.size(), made_up_signs.size());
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
        // A record is four head bytes (place, level, x, y), the text and its NUL. The first sign
        // starts at 66 and takes 4 + 7 + 1 = 12 bytes, so the second is expected at 78, or 0x4E.
        offset += 4 + made.text.size() + 1;
    }
    EXPECT_EQ(result.list.signs[0].text.text, "THE ROAD");
    EXPECT_TRUE(result.list.signs[0].text.runes);
    EXPECT_EQ(result.list.signs[1].text.text, "Upstairs\nInn");
    // The level is a signed byte in the file: -1 is stored as 0xFF and has to come back negative.
    EXPECT_EQ(result.list.signs[2].z, underworld_level);
    EXPECT_TRUE(result.list.signs[4].text.blank_half);
}

TEST(SignsFile, MayHoldNoSignAtAll)
{
    // A list that ends at once is a sound file, so it gives status 0 and no fault, unlike a file
    // that lacks the end.
    const Read result = read(build_signs_file({}));
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(used_whole(result.faults));
    EXPECT_TRUE(result.list.signs.empty());
}

TEST(SignsFile, ShorterThanItsTableCannotBeReadAtAll)
{
    Bytes file = build_signs_file(made_up_signs);
    // The table is 33 offsets of 2 bytes, 66 in all, so 65 is the longest file that is still too
    // short. This is refused outright, while damage behind the table costs single signs.
    file.resize(65);
    const Read result = read(file);
    EXPECT_EQ(result.status, file_unreadable);
    EXPECT_EQ(result.faults.unreadable, "65 bytes, shorter than its table of 33 offsets");
    EXPECT_TRUE(result.list.signs.empty());
}

struct SpoilCase {
    const char* label;
    // A plain function pointer, so the lambdas in the table may not capture anything. Each gets a
    // fresh file and may change bytes or its length.
    void (*spoil)(Bytes& file);
    // How many of the six made-up signs must survive. It can be six even with a fault, as when
    // only the list's end is missing.
    int signs_kept;
    const char* first_left_out;  // "": none
};

void PrintTo(const SpoilCase& c, std::ostream* out)
{
    *out << c.label;
}

// Writes the low byte first: 178 for place 3 puts 0xB2 at byte 6 and 0 at byte 7. The place must
// be 0 to 32, or the write lands behind the table.
void set_offset(Bytes& file, int place, unsigned offset)
{
    file[static_cast<std::size_t>(2 * place)] = static_cast<std::uint8_t>(offset);
    file[static_cast<std::size_t>(2 * place + 1)] = static_cast<std::uint8_t>(offset >> 8);
}

// made_up_signs from 0x42: 0x42 (12 bytes), 0x4E (17), 0x5F (9), 0x68 (9),
// 0x71 (6), 0x77 (15), the end at 0x86, 40 zero bytes: 178 bytes.
const SpoilCase spoil_cases[] = {
    // What the table of offsets says is not read: the records are.
    {"offset past the end", [](Bytes& f) { set_offset(f, 3, 178); }, 6, ""},
    {"offset far past the end", [](Bytes& f) { set_offset(f, 0, 0xFFFF); }, 6, ""},
    {"offset into the table", [](Bytes& f) { set_offset(f, 7, 0x41); }, 6, ""},
    {"offset not at the first sign", [](Bytes& f) { set_offset(f, 3, 0x68); }, 6, ""},
    {"offset of a place without signs", [](Bytes& f) { set_offset(f, 1, 0x42); }, 6, ""},
    {"offset 0 of a place with signs", [](Bytes& f) { set_offset(f, 32, 0); }, 6, ""},
    {"a byte after the end", [](Bytes& f) { f.back() = 1; }, 6, ""},
    {"text that mixes runes and letters", [](Bytes& f) { f[0x47] = 0xC1; }, 6, ""},
    {"text with a byte that stands for nothing", [](Bytes& f) { f[0x63] = '5'; }, 6, ""},
    // A record that cannot stand is left out alone.
    {"sign of place 33", [](Bytes& f) { f[0x5F] = 33; }, 5,
     "the sign at 0x005F names place 33, not one of 0 to 32"},
    {"sign of the world on level 1", [](Bytes& f) { f[0x60] = 1; }, 5,
     "the sign at 0x005F of the world is on level 1, not 0 (the surface) or -1 (the underworld)"},
    {"sign of the world on level -2", [](Bytes& f) { f[0x43] = 0xFE; }, 5,
     "the sign at 0x0042 of the world is on level -2, not 0 (the surface) or -1 (the underworld)"},
    {"sign of a small map off its x", [](Bytes& f) { f[0x50] = 32; }, 5,
     "the sign at 0x004E at (32, 0) lies off its 32 x 32 map"},
    {"sign of a small map off its y", [](Bytes& f) { f[0x7A] = 200; }, 5,
     "the sign at 0x0077 at (15, 200) lies off its 32 x 32 map"},
    // A file cut short keeps the signs before the cut.
    {"sign's head cut short",
     [](Bytes& f) {
         // Leaves two of the four bytes of a head at 0x86, where the list's end was.
         f.resize(0x86 + 2);
         // Needed to make this a sign cut short: with zeros alone the reader would report a list
         // without its end, as in the last two cases.
         f[0x87] = 7;
     },
     6, "the sign at 0x0086 runs past the end of the file"},
    {"text without its NUL", [](Bytes& f) { f.resize(0x85); }, 5,
     "the text of the sign at 0x0077 has no NUL before the end of the file"},
    {"cut inside the third sign", [](Bytes& f) { f.resize(0x65); }, 2,
     "the text of the sign at 0x005F has no NUL before the end of the file"},
    {"list without its end", [](Bytes& f) { f.resize(0x86); }, 6,
     "the list has no end (four zero bytes) before the end of the file"},
    {"list with three of its four zero bytes", [](Bytes& f) { f.resize(0x89); }, 6,
     "the list has no end (four zero bytes) before the end of the file"},
};

class SignsFileSpoilt : public testing::TestWithParam<SpoilCase> {};

TEST_P(SignsFileSpoilt, KeepsEverySignThatCanStand)
{
    Bytes file = build_signs_file(made_up_signs, 40);
    // The spoilers use fixed positions in this file. If made_up_signs changes, this stops the test
    // before they hit the wrong bytes, and the positions in the table must be worked out again.
    ASSERT_EQ(file.size(), 178u);
    GetParam().spoil(file);
    const Read result = read(file);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.list.signs.size(), static_cast<std::size_t>(GetParam().signs_kept));
    const bool whole = *GetParam().first_left_out == '\0';
    // Each case does one kind of damage, so the count is 0 or 1. A missing end counts as one too,
    // though no sign is lost by it.
    EXPECT_EQ(result.faults.left_out, whole ? 0 : 1);
    EXPECT_EQ(result.faults.first, GetParam().first_left_out);
    EXPECT_EQ(result.faults.unreadable, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SignsFileSpoilt, testing::ValuesIn(spoil_cases), CaseName());

TEST(SignsFile, CountsEverySignLeftOutAndKeepsTheFirstReason)
{
    Bytes file = build_signs_file(made_up_signs, 40);
    file[0x4E] = 40;  // the second sign's place
    // A small map has rows 0 to 31, so 99 lies off it. The two faults sit at the second and last
    // signs, with good ones between, to show that reading goes on after a bad record.
    file[0x7A] = 99;  // the last sign's y
    const Read result = read(file);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.list.signs.size(), 4u);
    EXPECT_EQ(result.faults.left_out, 2);
    // Faults are met in file order, so the reason kept is that of the sign at 0x004E, and the
    // later one only raises the count.
    EXPECT_EQ(result.faults.first, "the sign at 0x004E names place 40, not one of 0 to 32");
}

}  // namespace
