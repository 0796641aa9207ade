// The .TLK files: their table of scripts, the four lines of a script the
// atlas shows, and the files refused for a table or an offset past the end
// or a shown line without its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "fixtures/town_files.h"
#include "tests/support/case_name.h"
#include "world/talk.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::array<std::string, common_word_count>& words()
{
    static const std::array<std::string, common_word_count> table = [] {
        std::array<std::string, common_word_count> made;
        made[1] = "the";
        made[2] = "with";
        return made;  // every other word empty
    }();
    return table;
}

struct Read {
    int status;
    FileFaults faults;
    TalkFile talk;
};

Read read(const Bytes& file)
{
    Read result{};
    result.status = read_talk(file.data(), file.size(), words().data(), &result.talk, &result.faults);
    return result;
}

TEST(TalkFiles, ReadTheShownLinesOfEveryScript)
{
    const Bytes file = build_talk_file({
        talk_script(3, {"Marta{1}Weaver", "a tall woman{2}a cane.\"", "Good day,{129}!",
                   "I weave{141}cloth.", "Bye", "JOB", "{40}{99}empty words past the shown lines"}),
        talk_script(1, {"Pip", "a child{141}who giggles", "Hi", "I play."}),
        talk_script(200, {"", "", "", ""}),
    });
    const Read r = read(file);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(used_whole(r.faults)) << fault_words(r.faults);
    ASSERT_EQ(r.talk.scripts.size(), 3u);
    const TalkScript& marta = r.talk.scripts[0];
    EXPECT_EQ(marta.dialogue, 3);
    EXPECT_EQ(marta.offset, 2 + 4 * 3);
    EXPECT_EQ(marta.name, "Marta the Weaver");
    EXPECT_EQ(marta.description, "a tall woman with a cane.");
    EXPECT_EQ(marta.greeting, "Good day, Avatar!");
    EXPECT_EQ(marta.job, "I weave\ncloth.");
    EXPECT_EQ(r.talk.scripts[1].description, "a child");
    EXPECT_EQ(r.talk.scripts[2].dialogue, 200);
    EXPECT_EQ(r.talk.scripts[2].name, "");
    ASSERT_NE(find_script(r.talk, 1), nullptr);
    EXPECT_EQ(find_script(r.talk, 1)->name, "Pip");
    EXPECT_EQ(find_script(r.talk, 2), nullptr);
}

// Scripts may share bytes, come in any order and end at the file's end with
// their job; a script listed twice is found by its first entry.
TEST(TalkFiles, TakeSharedScriptsAndAFileEndingInAJob)
{
    Bytes file = {3, 0, 5, 0, 14, 0, 6, 0, 14, 0, 5, 0, 18, 0};
    for (const char* line : {"A", "B", "C", "D"}) {
        const Bytes text = talk_text(line);
        file.insert(file.end(), text.begin(), text.end());
        file.push_back(0);
    }
    file.insert(file.end(), {0, 0});  // the third script's greeting and job
    const Read r = read(file);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.talk.scripts.size(), 3u);
    EXPECT_EQ(r.talk.scripts[0].job, "D");
    EXPECT_EQ(r.talk.scripts[1].name, "A");
    EXPECT_EQ(r.talk.scripts[2].name, "C");
    EXPECT_EQ(r.talk.scripts[2].greeting, "");
    EXPECT_EQ(find_script(r.talk, 5)->name, "A");
}

TEST(TalkFiles, OfNoScriptsAreEmpty)
{
    const Read r = read(Bytes{0, 0});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.talk.scripts.empty());
}

struct SpoilCase {
    const char* label;
    void (*spoil)(Bytes& file);
    bool unreadable;  // else script 2 is left out alone
    const char* why;
};

void PrintTo(const SpoilCase& c, std::ostream* out)
{
    *out << c.label;
}

// Two scripts of 55 bytes: 1 at 0x000A, 2 after it at 0x0024 (its lines at
// 36, 39, 45 and 48).
Bytes two_scripts()
{
    return build_talk_file(
        {talk_script(1, {"Ann", "a woman", "Hi", "I sew.", "Bye"}),
         talk_script(2, {"Bo", "a man", "Yo", "I dig."})});
}

void set16(Bytes& file, std::size_t at, unsigned value)
{
    put_le16(file.data() + at, static_cast<std::uint16_t>(value));
}

const SpoilCase spoil_cases[] = {
    {"empty", [](Bytes& f) { f.clear(); }, true, "0 bytes, too short for its count of scripts"},
    {"one byte", [](Bytes& f) { f.resize(1); }, true, "1 bytes, too short for its count of scripts"},
    {"count past the end", [](Bytes& f) { set16(f, 0, 20); }, true,
     "its table of 20 scripts runs past the end (82 bytes, the file 55)"},
    {"count of the largest", [](Bytes& f) { set16(f, 0, 0xFFFF); }, true,
     "its table of 65535 scripts runs past the end (262142 bytes, the file 55)"},
    {"table cut short", [](Bytes& f) { f.resize(8); }, true,
     "its table of 2 scripts runs past the end (10 bytes, the file 8)"},
    {"offset past the end", [](Bytes& f) { set16(f, 8, 0x1234); }, false,
     "script 2 (at 0x1234) lies past the end of the file"},
    {"offset into the table", [](Bytes& f) { set16(f, 8, 4); }, false,
     "script 2 (at 0x0004) points into the table of scripts"},
    {"name without its end",
     [](Bytes& f) {
         set16(f, 8, 54);
         f[54] = 0xC1;
     },
     false, "script 2 (at 0x0036): its name has no end before the end of the file"},
    {"description without its end", [](Bytes& f) { f.resize(f.size() - 11); }, false,
     "script 2 (at 0x0024): its description has no end before the end of the file"},
    {"job without its end", [](Bytes& f) { f.pop_back(); }, false,
     "script 2 (at 0x0024): its job has no end before the end of the file"},
};

class TalkSpoilt : public testing::TestWithParam<SpoilCase> {};

TEST_P(TalkSpoilt, CostsTheFileOnlyWhereItsTableCannotBeRead)
{
    Bytes file = two_scripts();
    ASSERT_EQ(file.size(), 55u);
    GetParam().spoil(file);
    const Read r = read(file);
    if (GetParam().unreadable) {
        EXPECT_EQ(r.status, file_unreadable);
        EXPECT_EQ(r.faults.unreadable, GetParam().why);
        EXPECT_TRUE(r.talk.scripts.empty());
        return;
    }
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.faults.left_out, 1);
    EXPECT_EQ(r.faults.first, GetParam().why);
    ASSERT_EQ(r.talk.scripts.size(), 1u);
    EXPECT_EQ(r.talk.scripts[0].name, "Ann");
}

INSTANTIATE_TEST_SUITE_P(Cases, TalkSpoilt, testing::ValuesIn(spoil_cases), CaseName());

}  // namespace
