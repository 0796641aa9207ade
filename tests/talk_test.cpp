// The .TLK files read whole: the table of scripts and their extents, the
// fixed lines in the game's words, keyword groups with their OR lines,
// label sections, strays and the faults of the game's own scripts; files
// refused whole, scripts left out alone, and bytes that never cost a script.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "fixtures/town_files.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "tests/support/talk_summary.h"
#include "world/talk/talk.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Code 1 "the", 2 "with", 8 and 28 "sword" and "skull" (word codes the
// game leaves empty, here words, so that an operand read as a word shows).
const std::array<std::string, common_word_count>& words()
{
    // The lambda runs once, at the first call, and later calls return the same table, so the
    // pointer from words().data() stays good for the whole run. The index is the word code itself.
    static const std::array<std::string, common_word_count> table = [] {
        std::array<std::string, common_word_count> made;
        made[1] = "the";
        made[2] = "with";
        made[0x08] = "sword";
        made[0x1C] = "skull";
        // 0x41 is also the item byte 65 in the gift case below. That case expects [item 65], so a
        // reader that took the operand for a word would show "bread" and fail.
        made[0x41] = "bread";
        return made;  // every other word empty
    }();
    return table;
}

// What one call of read_talk leaves behind, kept apart so that a test can check the status, the
// printed messages, the scripts and the faults each by itself.
struct Read {
    int status;
    std::string messages;
    TalkFile talk;
    FileFaults faults;
};

Read read(const Bytes& file)
{
    // The empty braces set status to 0, so it holds no indeterminate number before read_talk's
    // result is stored.
    Read result{};
    // The catcher has to exist before read_talk runs and be emptied after it, or text printed by
    // the reader would not end up in result.messages.
    MessageCatcher catcher;
    result.status =
        read_talk(file.data(), file.size(), words().data(), &result.talk, &result.faults);
    result.messages = catcher.take();
    return result;
}

// One script of lines past its five fixed ones.
TalkScript read_one(const std::vector<std::string>& lines, bool last_line_unended = false)
{
    // These stand for name, look, greeting, job and bye. The caller's first line therefore becomes
    // the sixth, the place where keywords and label sections begin.
    std::vector<std::string> all = {"Ann", "a woman", "Hi", "I sew.", "Bye"};
    all.insert(all.end(), lines.begin(), lines.end());
    TlkScript script = talk_script(1, all);
    // Set on the built script, not on the finished bytes, because build_talk_file lays out the
    // lines and the end marker after this point.
    script.last_line_unended = last_line_unended;
    const Read r = read(build_talk_file({script}));
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function that returns a TalkScript.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(used_whole(r.faults)) << fault_words(r.faults);
    // With no script read, an empty one is returned, so the caller's comparison still runs instead
    // of indexing an empty vector. The failure has already been noted by the checks above.
    return r.talk.scripts.empty() ? TalkScript{} : r.talk.scripts[0];
}

// One script and the summary it must read as. With the lines "shar", {135}, "Shards", {135},
// "gem", "They glow." each OR line joins the next keyword to the group, and the first line not
// preceded by an OR is the answer: "K shar|Shards|gem: They glow."
struct ScriptCase {
    const char* label;
    std::vector<std::string> lines;  // past the fixed lines, in talk_text's form
    // In the summary K marks a keyword group, S a statement and Q a question with its "else"
    // reply; L and a number name the label section. Label numbers are the byte less 144, so {151}
    // shows as 7, and a byte outside 145 to 154, such as {160}, shows as L0.
    const char* summary;             // script_summary's
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// ScriptCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* out)
{
    *out << c.label;
}

// {144} begins a label section, {145} to {154} are labels 1 to 10, {135} OR.
const ScriptCase script_cases[] = {
    {"no keywords", {}, ""},
    {"one group", {"work", "I sew{1}cloth."}, "K work: I sew the cloth.\n"},
    {"OR lines join keywords",
     {"shar", "{135}", "Shards", "{135}", "gem", "They glow.", "ring", "Gold."},
     "K shar|Shards|gem: They glow.\nK ring: Gold.\n"},
    {"a keyword twice", {"ring", "One.", "ring", "Two."}, "K ring: One.\nK ring: Two.\n"},
    {"keywords of digits, punctuation and a space", {"an ylem", "Yes.", "3rd!", "No."},
     "K an ylem: Yes.\nK 3rd!: No.\n"},
    {"job and name as ordinary keywords", {"job", "Sewing.", "name", "Ann."},
     "K job: Sewing.\nK name: Ann.\n"},
    {"a line of words where a keyword should stand", {"{1}ring", "Gold."},
     "S: the ring (stray)\nK Gold.: (no answer)\n"},
    {"a command where a keyword should stand", {"ring{132}", "Gold."},
     "S: ring[joins] (stray)\nK Gold.: (no answer)\n"},
    {"an empty line where a keyword should stand", {"", "ring", "Gold."},
     "S: (stray)\nK ring: Gold.\n"},
    {"an answer split by an extra NUL", {"ring", "It is", "{1}gold{1}smith's.", "hat", "Red."},
     "K ring: It is\nS: the gold the smith's. (split answer)\nK hat: Red.\n"},
    {"an OR out of place", {"ring", "band", "{135}", "It shines{2}gold.", "hat", "Red."},
     "K ring: band (answer is a keyword)\nS: It shines with gold. (cut by an OR)\nK hat: Red.\n"},
    {"keywords left without an answer", {"ring", "{135}", "band"},
     "K ring|band: (no answer)\n"},
    {"a question with answers and a reply to any other",
     {"join", "{151}", "{144}{151}Shall I come?", "Suit thyself.", "y", "{135}", "yes",
      "Gladly!{132}", "n", "Farewell."},
     "K join: [jump 7]\nL7 Q: Shall I come? / else: Suit thyself.\n"
     "  K y|yes: Gladly![joins]\n  K n: Farewell.\n"},
    {"statements ending each way",
     {"{144}{146}Thou art kind.{255}", "{144}{148}To the next.{153}", "{144}{153}Begone!{130}"},
     "L2 S: Thou art kind.[ff]\nL4 S: To the next.[jump 9]\nL9 S: Begone![ends]\n"},
    {"a label's missing keyword line", {"{144}{145}Art thou sure?", "Hmm.", "Then go{1}way!", "n", "Stay."},
     "L1 Q: Art thou sure? / else: Hmm.\n  S: Then go the way! (lone answer)\n  K n: Stay.\n"},
    {"a statement that ends and one more line",
     {"{144}{145}Begone{1}now!{130}", "Thou shalt not return.", "{144}{146}Yes?", "Ah.", "y", "Good."},
     "L1 Q: Begone the now![ends] / else: Thou shalt not return. (unreachable)\n"
     "L2 Q: Yes? / else: Ah.\n  K y: Good.\n"},
    {"labels reached by 0x8C and 0xFE",
     {"hello", "{140}{145}Who art thou?{136}", "vow", "{254}{30}{146}Not yet.",
      "{144}{145}Ah,{129}!", "{144}{146}Thou art worthy.{137}{137}"},
     "K hello: [knows name: 1]Who art thou?[asks name]\nK vow: [karma 30: 2]Not yet.\n"
     "L1 S: Ah, [name]!\nL2 S: Thou art worthy.[karma +2]\n"},
    {"a label byte outside the ten", {"{144}{160}Odd."}, "L0 S: Odd.\n"},
    {"a label section at the very end", {"{144}"}, "L0 S: \n"},
    {"unknown bytes", {"ring", "a{155}b{251}c{144}d{135}e", "{144}{145}x{159}y"},
     "K ring: a[byte 155]b[byte 251]c[byte 144]d[byte 135]e\nL1 S: x[byte 159]y\n"},
    {"the empty word codes as operands",
     {"gift", "Take it.{134}{8}{134}{28}{134}{65}", "test", "{254}{72}{145}No.",
      "{144}{145}Yes."},
     "K gift: Take it.[item 8][item 28][item 65]\nK test: [karma 72: 1]No.\nL1 S: Yes.\n"},
};

// The cases cover the recovery rules as well as well-formed scripts. A line holding words or
// commands where a keyword should stand becomes a stray, and reading goes on with the next line as
// the keyword: {1}ring then "Gold." gives a stray "the ring" and a keyword "Gold." without an
// answer.
class TalkScripts : public testing::TestWithParam<ScriptCase> {};

TEST_P(TalkScripts, ReadAsTheNotesSay)
{
    // A whole script is compared as one text, so a lost, added or reordered group, label or stray
    // shows in the difference. read_one also fails the test if the reader reports a fault.
    EXPECT_EQ(script_summary(read_one(GetParam().lines)), GetParam().summary);
}

// CaseName() supplies the name of each generated test. GoogleTest wants these names unique within
// the suite, so two cases must not come out with the same one.
INSTANTIATE_TEST_SUITE_P(Cases, TalkScripts, testing::ValuesIn(script_cases), CaseName());

// One script's five fixed lines and what each must be shown as. The expected fields other than
// first_words are plain text with the commands gone.
struct FixedCase {
    const char* label;
    std::vector<std::string> fixed;  // name, look, greeting, job, bye
    std::vector<std::string> more;
    const char* name;
    const char* description;
    // The look is cut in two: the description stops at the first quote or command, and the rest is
    // spoken first. "a child{141}{141}\"Hello,{129}!\" she cries." gives "a child" and then the
    // quoted speech, without the two line breaks. Where nothing but a closing quotation follows,
    // as in "a bard humming \"a tune\"", this stays empty.
    const char* first_words;  // line_summary's
    const char* greeting;
    const char* job;
};

void PrintTo(const FixedCase& c, std::ostream* out)
{
    *out << c.label;
}

const FixedCase fixed_cases[] = {
    {"plain", {"Marta{1}Weaver", "a tall woman{2}a cane.", "Good day,{129}!", "I weave.", "Bye"},
     {}, "Marta the Weaver", "a tall woman with a cane.", "", "Good day, Avatar!", "I weave."},
    {"a name with its closing punctuation", {"Marta.", "a woman", "", "", ""}, {}, "Marta",
     "a woman", "", "", ""},
    {"a name going on after its quote",
     {"Dorn\"{140}{145}{136}", "a knight", "", "", ""}, {"{144}{145}Well met."}, "Dorn",
     "a knight", "", "", ""},
    {"a look going on with first words",
     {"Pip", "a child{141}{141}\"Hello,{129}!\" she cries.", "Hi", "I play.", ""}, {}, "Pip",
     "a child", "\"Hello, [name]!\" she cries.", "Hi", "I play."},
    {"a look that asks at once", {"Pip", "a child{141}{145}", "", "", ""},
     {"{144}{145}Art thou lost?", "Oh."}, "Pip", "a child", "[jump 1]", "", ""},
    {"first words after a command begin without a space", {"Ann", "a woman{253}{1}rest", "", "", ""},
     {}, "Ann", "a woman", "[byte 253]the rest", "", ""},
    {"a look ending at a quote", {"Ayla", "a bard humming \"a tune\"", "", "", ""}, {}, "Ayla",
     "a bard humming", "", "", ""},
    {"commands inside the greeting and job",
     {"Ann", "a woman{131}", "Hi {131}{143}there.", "I sew{137}.", ""}, {}, "Ann", "a woman",
     "[pause]", "Hi there.", "I sew."},
    {"an empty job that goes on elsewhere", {"Ann", "a woman", "", "{146}", ""},
     {"{144}{146}I keep{1}gate.{255}"}, "Ann", "a woman", "", "", "I keep the gate."},
    {"empty fixed lines", {"", "", "", "", ""}, {}, "", "", "", "", ""},
};

// Kept apart from TalkScripts because these cases replace the five fixed lines, which read_one
// always fills with Ann's.
class TalkFixedLines : public testing::TestWithParam<FixedCase> {};

TEST_P(TalkFixedLines, SayWhatTheGameSays)
{
    const FixedCase& c = GetParam();
    // The order matters: the reader tells the fixed lines by position alone, so the extra ones
    // must come after all five.
    std::vector<std::string> lines = c.fixed;
    lines.insert(lines.end(), c.more.begin(), c.more.end());
    const Read r = read(build_talk_file({talk_script(4, lines)}));
    // The next line indexes the vector, so the test has to stop here if the script was left out.
    ASSERT_EQ(r.talk.scripts.size(), 1u);
    const TalkScript& s = r.talk.scripts[0];
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.description, c.description);
    // Only the first words are compared through line_summary, because they keep their commands,
    // such as [pause] or [jump 1], to be carried out when spoken.
    EXPECT_EQ(line_summary(s.first_words), c.first_words);
    EXPECT_EQ(s.greeting, c.greeting);
    EXPECT_EQ(s.job, c.job);
}

INSTANTIATE_TEST_SUITE_P(Cases, TalkFixedLines, testing::ValuesIn(fixed_cases), CaseName());

// A name line that asks the player's name keeps its commands; the bye jumps.
TEST(TalkFiles, KeepTheCommandsOfTheFixedLines)
{
    // Five fixed lines, then two label sections. The bye ends in {146}, the jump to label 2, so
    // both the jump and its target can be checked on the same script.
    const Read r = read(build_talk_file({talk_script(
        1, {"Dorn\"{140}{145}{136}", "a knight", "", "", "Wait{146}", "{144}{145}A.",
            "{144}{146}B."})}));
    ASSERT_EQ(r.talk.scripts.size(), 1u);
    const TalkScript& dorn = r.talk.scripts[0];
    // fixed_line gives the line undivided: the quote that ends the shown name is still there,
    // followed by {140}{145} as "knows name: 1" and {136} as "asks name".
    EXPECT_EQ(line_summary(fixed_line(dorn, TalkFixed::name)), "Dorn\"[knows name: 1][asks name]");
    EXPECT_EQ(line_summary(fixed_line(dorn, TalkFixed::bye)), "Wait[jump 2]");
    // Asserted first, since the following line dereferences the pointer.
    ASSERT_NE(find_label(dorn, 2), nullptr);
    EXPECT_EQ(line_summary(find_label(dorn, 2)->text), "B.");
    // A label number without a section in this script gives a null pointer, and so does 0, which
    // is no label a jump byte can name.
    EXPECT_EQ(find_label(dorn, 3), nullptr);
    EXPECT_EQ(find_label(dorn, 0), nullptr);
}

// The last line may reach the script's end without its NUL.
TEST(TalkFiles, EndALastLineWithoutItsNul)
{
    // The missing NUL is tried on a keyword's answer and on a label's text, as either may be the
    // last line before the end marker.
    EXPECT_EQ(script_summary(read_one({"ring", "Gold."}, true)), "K ring: Gold.\n");
    EXPECT_EQ(script_summary(read_one({"{144}{145}So.{255}"}, true)), "L1 S: So.[ff]\n");
}

// Scripts may share an entry's bytes, come in any order, and lie with gaps.
TEST(TalkFiles, TakeSharedScriptsAndTheirExtents)
{
    // A file of one script has 2 bytes of count and one 4-byte entry, so the script's own bytes
    // start at 6. Only those are copied below; the dialogue number 1 given here is dropped with
    // the header.
    const Bytes ann = build_talk_file({talk_script(1, {"Ann", "", "", "", "", "hat", "Red."})});
    // A count of 3, then number and offset pairs, little-endian: 5 at 14, 6 at 14, and 9 at an
    // offset filled in below. The table takes 2 + 3 * 4 = 14 bytes, so the first script lies
    // directly after it.
    Bytes file = {3, 0, 5, 0, 14, 0, 6, 0, 14, 0, 9, 0, 0, 0};
    file.insert(file.end(), ann.begin() + 6, ann.end());
    const std::size_t second = file.size() + 2;  // after a gap of two bytes
    // The third entry starts at 2 + 2 * 4 = 10 and its offset two bytes later, at 12.
    put_le16(file.data() + 12, static_cast<std::uint16_t>(second));
    file.insert(file.end(), {0xC0, 0xC0});
    const Bytes bo = build_talk_file({talk_script(1, {"Bo", "", "", "", ""})});
    file.insert(file.end(), bo.begin() + 6, bo.end());
    const Read r = read(file);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(used_whole(r.faults)) << fault_words(r.faults);
    EXPECT_EQ(r.messages, "");
    ASSERT_EQ(r.talk.scripts.size(), 3u);
    EXPECT_EQ(r.talk.scripts[0].name, "Ann");
    EXPECT_EQ(r.talk.scripts[1].name, "Ann");
    EXPECT_EQ(r.talk.scripts[1].dialogue, 6);
    EXPECT_EQ(script_summary(r.talk.scripts[1]), "K hat: Red.\n");
    // The extent runs to the next script's offset, so it includes the two gap bytes. The second
    // entry at the same offset 14 does not cut it to nothing.
    EXPECT_EQ(r.talk.scripts[0].extent, static_cast<int>(second - 14));
    EXPECT_EQ(r.talk.scripts[2].name, "Bo");
    EXPECT_EQ(r.talk.scripts[2].extent, static_cast<int>(file.size() - second));
    EXPECT_EQ(find_script(r.talk, 6)->offset, 14);
    EXPECT_EQ(find_script(r.talk, 7), nullptr);
}

TEST(TalkFiles, OfNoScriptsAreEmpty)
{
    // A count of 0 and no table is a complete file: status 0, no faults, no scripts.
    const Read r = read(Bytes{0, 0});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(used_whole(r.faults));
    EXPECT_TRUE(r.talk.scripts.empty());
}

// One way of damaging the bytes of two_scripts() and what the reader must make of it. Either the
// whole file is refused, with unreadable set, or single scripts are left out and the status stays
// 0.
struct SpoilCase {
    const char* label;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*spoil)(Bytes& file);
    const char* unreadable;  // empty: the file reads
    int left_out;
    // The text for the first script left out only; with both gone it still speaks of script 1,
    // while left_out counts 2.
    const char* first;
    std::vector<int> kept;  // dialogue numbers
};

void PrintTo(const SpoilCase& c, std::ostream* out)
{
    *out << c.label;
}

// Two scripts: 1 at 0x000A (29 bytes), 2 after it at 0x0027, to the end (71).
Bytes two_scripts()
{
    // The table ends at 2 + 2 * 4 = 10. Ann's lines with their NULs take 26 bytes and the end
    // marker 3, so Bo starts at 39, which is 0x27. The spoil cases count on these places, so
    // changing a text here shifts them.
    return build_talk_file({talk_script(1, {"Ann", "a woman", "Hi", "I sew.", "Bye"}),
                            talk_script(2, {"Bo", "a man", "Yo", "I dig.", "", "hat", "Red."})});
}

void set16(Bytes& file, std::size_t at, unsigned value)
{
    // In this file 0 is the count, 4 the offset of script 1 and 8 the offset of script 2.
    put_le16(file.data() + at, static_cast<std::uint16_t>(value));
}

// Sizes in the messages follow from the count: 20 scripts need 2 + 20 * 4 = 82 bytes, 65535 need
// 262142. An offset equal to the file's size, 71, already counts as past the end. An offset of 2
// points into the table, yet the script is kept, because its end marker is still reached before
// 0x27.
const SpoilCase spoil_cases[] = {
    {"empty", [](Bytes& f) { f.clear(); }, "0 bytes, too short for its count of scripts", 0, "",
     {}},
    {"one byte", [](Bytes& f) { f.resize(1); }, "1 bytes, too short for its count of scripts", 0,
     "", {}},
    {"count past the end", [](Bytes& f) { set16(f, 0, 20); },
     "its table of 20 scripts runs past the end (82 bytes, the file 71)", 0, "", {}},
    {"count of the largest", [](Bytes& f) { set16(f, 0, 0xFFFF); },
     "its table of 65535 scripts runs past the end (262142 bytes, the file 71)", 0, "", {}},
    {"table cut short", [](Bytes& f) { f.resize(8); },
     "its table of 2 scripts runs past the end (10 bytes, the file 8)", 0, "", {}},
    {"offset past the end", [](Bytes& f) { set16(f, 8, 0x1234); }, "", 1,
     "script 2 (at 0x1234) lies past the end of the file (71 bytes)", {1}},
    {"offset at the end", [](Bytes& f) { set16(f, 4, 71); }, "", 1,
     "script 1 (at 0x0047) lies past the end of the file (71 bytes)", {2}},
    {"a cut file", [](Bytes& f) { f.resize(f.size() - 2); }, "", 1,
     "script 2 (at 0x0027) runs past the end of the file without reaching 0x90 0x9F 0xC0", {1}},
    {"a script past its extent", [](Bytes& f) { f[0x27 - 1] = 0xC1; }, "", 1,
     "script 1 (at 0x000A) runs past its end at 0x0027, where the next script begins, without "
     "reaching 0x90 0x9F 0xC0",
     {2}},
    {"both left out",
     [](Bytes& f) {
         // 0x26 holds the last byte of script 1's end marker; 0xC1 there means the marker is never
         // met before script 2 begins.
         f[0x27 - 1] = 0xC1;
         f.pop_back();
     },
     "", 2, "script 1 (at 0x000A) runs past its end at 0x0027, where the next script begins, "
            "without reaching 0x90 0x9F 0xC0",
     {}},
    {"an offset into the table reads what lies there", [](Bytes& f) { set16(f, 4, 2); }, "", 0,
     "", {1, 2}},
};

class TalkSpoiled : public testing::TestWithParam<SpoilCase> {};

TEST_P(TalkSpoiled, RefuseTheFileOrLeaveOutTheScriptAloneAndPrintNothing)
{
    const SpoilCase& c = GetParam();
    Bytes file = two_scripts();
    // Guards the fixed offsets and sizes in spoil_cases: if the texts of two_scripts() change, the
    // test stops here with a clear cause.
    ASSERT_EQ(file.size(), 71u);
    c.spoil(file);
    const Read r = read(file);
    // The reader itself prints nothing; what went wrong is handed back in faults.
    EXPECT_EQ(r.messages, "");
    // An empty unreadable text means the file was read, even when every script in it was left out.
    EXPECT_EQ(r.status, *c.unreadable == '\0' ? 0 : file_unreadable);
    EXPECT_EQ(r.faults.unreadable, c.unreadable);
    EXPECT_EQ(r.faults.left_out, c.left_out);
    EXPECT_EQ(r.faults.first, c.first);
    std::vector<int> kept;
    for (const TalkScript& script : r.talk.scripts)
        kept.push_back(script.dialogue);
    EXPECT_EQ(kept, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, TalkSpoiled, testing::ValuesIn(spoil_cases), CaseName());

// Every command byte and the bytes the coding leaves undefined, and a word
// and a character at each end of their ranges.
std::vector<int> content_bytes()
{
    // Both ends and a middle value of the word codes 0x01 to 0x80 and of the characters 0xA0 to
    // 0xFA. 0 is absent because it would split a line.
    std::vector<int> bytes = {0x01, 0x40, 0x80, 0xA0, 0xC0, 0xFA};
    for (int byte = 0x81; byte < 0xA0; ++byte)
        bytes.push_back(byte);
    // The counter is an int; a byte-sized one would wrap from 0xFF to 0 and the loop would not
    // end.
    for (int byte = 0xFB; byte <= 0xFF; ++byte)
        bytes.push_back(byte);
    return bytes;
}

// Any byte but a NUL in place of a text byte, anywhere in the shown lines,
// keywords, answers or label texts, keeps every script: only a missing end
// costs one.
TEST(TalkFiles, NeverLeaveOutAScriptForTheBytesOfItsTexts)
{
    const Bytes file = build_talk_file(
        {talk_script(1, {"Ann", "a woman", "Hi", "I sew.", "Bye", "hat", "{135}", "cap", "Red.",
                         "{144}{145}Sure?", "Hm.", "y", "Yes."}),
         talk_script(2, {"Bo", "a man", "Yo", "I dig.", "B", "{144}{146}Go.{130}"})});
    // Where each 3-byte end marker starts: the second script's at the end of the file, the first's
    // just before the offset stored at byte 8.
    const std::size_t ends[] = {file.size() - 3, static_cast<std::size_t>(get_le16(&file[8])) - 3};
    // Starts at 10, past the count and the two table entries, so that only script bytes are
    // changed.
    for (std::size_t at = 10; at < file.size(); ++at) {
        // NULs and both end markers stay as they are, since changing them would alter the line
        // structure or remove a script's end.
        if (file[at] == 0 || at >= ends[0] || (at >= ends[1] && at < ends[1] + 3))
            continue;
        for (int byte : content_bytes()) {
            // A fresh copy each time keeps the damage to a single byte, so a failure names the
            // exact place and value.
            Bytes spoiled = file;
            spoiled[at] = static_cast<std::uint8_t>(byte);
            const Read r = read(spoiled);
            ASSERT_EQ(r.status, 0);
            ASSERT_TRUE(used_whole(r.faults)) << at << " " << byte << ": " << fault_words(r.faults);
            ASSERT_EQ(r.talk.scripts.size(), 2u) << at << " " << byte;
        }
    }
}

}  // namespace
