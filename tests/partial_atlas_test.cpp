// A player's game folder whose world, town or names files are cut short or
// hold bytes another release or a fan's edit may hold: each file costs only
// the parts it holds, with one line that says why, a note on the index and
// status 3, and the dungeons' pages and pictures stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fixtures/file_bytes.h"
#include "tests/support/case_name.h"
#include "tests/support/failure_runs.h"
#include "tests/support/process.h"
#include "tests/support/sample_game.h"
#include "vaultatlas/markup/html.h"

namespace {

namespace fs = std::filesystem;

const std::string vaultatlas = VAULTATLAS_PATH;

// Every file of the folder, by its path inside it.
std::map<std::string, FileBytes> tree_of(const std::string& folder)
{
    std::map<std::string, FileBytes> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = read_file(entry.path().string());
    return files;
}

struct AtlasRunResult {
    ProgramResult result;
    std::map<std::string, FileBytes> atlas;
};

AtlasRunResult run_atlas_on(const FileSet& inputs)
{
    TempFolder folder;
    lay_out(folder, inputs);
    AtlasRunResult run{run_program(vaultatlas, {}, folder.path(), {}), {}};
    if (fs::is_directory(folder.file("atlas")))
        run.atlas = tree_of(folder.file("atlas"));
    return run;
}

// The sample's whole atlas, run once.
const AtlasRunResult& whole_atlas()
{
    static const AtlasRunResult whole = run_atlas_on(sample_game_folder());
    return whole;
}

std::string text(const FileBytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string escaped(const std::string& words)
{
    HtmlPage page;
    add_text(&page, words);
    return page.text;
}

bool is_dungeon_picture(const std::string& name)
{
    return name.rfind("pictures/u5.", 0) == 0;
}

// The dungeons' pages: "deceit.html" and "deceit-r04.html", but none of the
// towns'.
bool is_dungeon_page(const std::string& name)
{
    static const char* const dungeons[] = {"deceit", "despise", "destard", "wrong",
                                           "covetous", "shame", "hythloth", "doom"};
    for (const char* dungeon : dungeons) {
        const std::string stem = dungeon;
        if (name == stem + ".html" ||
            (name.rfind(stem + "-r", 0) == 0 && name.size() == stem.size() + 9))
            return true;
    }
    return false;
}

TEST(PartialAtlas, TheSampleGameIsUsedWhole)
{
    const AtlasRunResult& whole = whole_atlas();
    EXPECT_EQ(whole.result.status, 0);
    EXPECT_EQ(whole.result.errors, "");
    EXPECT_TRUE(whole.atlas.count("britannia.html"));
    EXPECT_TRUE(whole.atlas.count("underworld.html"));
    EXPECT_TRUE(whole.atlas.count("moonglow.html"));
    EXPECT_EQ(text(whole.atlas.at("index.html")).find("not used whole"), std::string::npos);
}

struct CutCase {
    const char* label;
    const char* file;
    std::size_t size;        // the file cut to this many bytes
    const char* warning;     // the line, after "vaultatlas: warning: "; its start where it ends in '*'
    const char* gone;        // a page the cut leaves out, or null
    const char* kept;        // a page that stays, or null
    bool same_dungeon_pages; // the dungeons' pages do not depend on the file
};

void PrintTo(const CutCase& c, std::ostream* out)
{
    *out << c.label;
}

constexpr std::size_t whole_file = static_cast<std::size_t>(-1);

// The sample's files: BRIT.DAT 171 chunks (43,776 bytes); SIGNS.DAT's records
// from 0x42; the .TLK of the towns begins with its count and table.
const CutCase cut_cases[] = {
    {"BRIT.DAT within a chunk", "BRIT.DAT", 1000,
     "'BRIT.DAT': 1000 bytes, no whole number of chunks of 256: the atlas leaves out Britannia",
     "britannia.html", "underworld.html", false},
    {"BRIT.DAT short of its chunks", "BRIT.DAT", 25600,
     "'BRIT.DAT': holds no chunk 100 (its 100 chunks count from 0), which DATA.OVL's chunk table "
     "names: the atlas leaves out Britannia",
     "britannia.html", "moonglow.html", false},
    {"UNDER.DAT", "UNDER.DAT", 30000,
     "'UNDER.DAT': 30000 bytes, not the 65536 of the 256 chunks of the whole map: the atlas "
     "leaves out the underworld",
     "underworld.html", "britannia.html", false},
    {"DATA.OVL", "DATA.OVL", 20000,
     "'DATA.OVL': 20000 bytes, not the 48464 of the tables' file, whose tables would lie "
     "elsewhere: the atlas leaves out the places, their maps and people, the shrines and "
     "Britannia, whose chunks its table names",
     "moonglow.html", "underworld.html", false},
    {"SIGNS.DAT inside its table", "SIGNS.DAT", 40,
     "'SIGNS.DAT': 40 bytes, shorter than its table of 33 offsets: the atlas leaves out the "
     "words of the signs",
     nullptr, "britannia.html", true},
    {"SIGNS.DAT inside its records", "SIGNS.DAT", 200,
     "'SIGNS.DAT': 1 of its records cannot stand and is left out: *", nullptr, "britannia.html",
     true},
    {"a .NPC", "CASTLE.NPC", 1000,
     "'CASTLE.NPC': 1000 bytes, not the 4608 of 8 places' blocks of 576: the atlas leaves out "
     "the castles' people",
     nullptr, "lord-britishs-castle.html", true},
    {"a .TLK inside its table", "TOWNE.TLK", 3,
     "'TOWNE.TLK': its table of * scripts runs past the end (* bytes, the file 3): the atlas "
     "leaves out the towns' people's names and words",
     nullptr, "moonglow.html", true},
    {"a .TLK inside its scripts", "KEEP.TLK", 60,
     "'KEEP.TLK': * of its records cannot stand and are left out, the first: script *",
     nullptr, "serpents-hold.html", true},
    {"LOOK2.DAT inside its table", "LOOK2.DAT", 500,
     "'LOOK2.DAT': 500 bytes, shorter than its table of 512 offsets: the atlas leaves out the "
     "game's names of the tiles",
     nullptr, "moonglow.html", false},
    {"LOOK2.DAT inside its names", "LOOK2.DAT", 1100,
     "'LOOK2.DAT': * of its records cannot stand and are left out, the first: the name of tile *",
     nullptr, "moonglow.html", false},
};

// The line against its pattern, in which '*' stands for any run of
// characters.
bool matches(const std::string& line, const std::string& pattern)
{
    std::string expression;
    for (char c : pattern)
        expression += c == '*' ? std::string(".*")
                               : (std::isalnum(static_cast<unsigned char>(c)) || c == ' '
                                      ? std::string(1, c)
                                      : std::string("\\") + c);
    return std::regex_match(line, std::regex(expression));
}

class CutFiles : public testing::TestWithParam<CutCase> {};

TEST_P(CutFiles, CostOnlyTheirOwnParts)
{
    const CutCase& c = GetParam();
    FileSet inputs = sample_game_folder();
    FileBytes& file = inputs.at(c.file);
    ASSERT_LT(c.size, file.size());
    file.resize(c.size);
    const AtlasRunResult run = run_atlas_on(inputs);
    EXPECT_EQ(run.result.status, 3);
    const std::string prefix = "vaultatlas: warning: ";
    ASSERT_EQ(run.result.errors.rfind(prefix, 0), 0u) << run.result.errors;
    const std::string line = run.result.errors.substr(prefix.size(),
                                                      run.result.errors.find('\n') - prefix.size());
    EXPECT_TRUE(matches(line, c.warning)) << line;
    EXPECT_EQ(run.result.errors.find('\n'), run.result.errors.size() - 1) << run.result.errors;
    const std::string index = text(run.atlas.at("index.html"));
    EXPECT_NE(index.find("Files not used whole"), std::string::npos);
    EXPECT_NE(index.find(escaped(line)), std::string::npos) << line;
    if (c.gone != nullptr) {
        EXPECT_FALSE(run.atlas.count(c.gone)) << c.gone;
    }
    if (c.kept != nullptr) {
        EXPECT_TRUE(run.atlas.count(c.kept)) << c.kept;
    }
    const AtlasRunResult& whole = whole_atlas();
    int dungeon_pages = 0;
    for (const auto& [name, bytes] : whole.atlas) {
        if (is_dungeon_picture(name)) {
            ASSERT_TRUE(run.atlas.count(name)) << name;
            EXPECT_TRUE(run.atlas.at(name) == bytes) << name;
        }
        if (is_dungeon_page(name)) {
            ++dungeon_pages;
            ASSERT_TRUE(run.atlas.count(name)) << name;
            if (c.same_dungeon_pages) {
                EXPECT_TRUE(run.atlas.at(name) == bytes) << name;
            }
        }
    }
    EXPECT_EQ(dungeon_pages, 8 + 112);
}

INSTANTIATE_TEST_SUITE_P(Sample, CutFiles, testing::ValuesIn(cut_cases), CaseName());

unsigned le16(const FileBytes& bytes, std::size_t at)
{
    return bytes.at(at) | bytes.at(at + 1) << 8;
}

// The first byte of script `index`'s line `line` in a .TLK.
std::size_t talk_line_at(const FileBytes& talk, std::size_t index, int line)
{
    std::size_t at = le16(talk, 2 + 4 * index + 2);
    for (int skipped = 0; skipped < line; ++skipped)
        while (talk.at(at++) != 0) {
        }
    return at;
}

struct OddCase {
    const char* label;
    std::function<void(FileSet&)> change;
    int status;
    const char* errors;
    const char* page;  // a page that shows the odd bytes' place
    const char* shown; // what it shows of them (escaped as a page holds it), or null
};

void PrintTo(const OddCase& c, std::ostream* out)
{
    *out << c.label;
}

std::vector<OddCase> odd_cases()
{
    return {
        // Moonglow's name, in the table of names at 0x1E4A, in lower case.
        {"a place name in lower case",
         [](FileSet& f) {
             FileBytes& overlay = f.at("DATA.OVL");
             const std::size_t at = le16(overlay, 0x1E4A) + 0x10;
             for (std::size_t i = at; overlay.at(i) != 0; ++i)
                 overlay[i] = static_cast<std::uint8_t>(std::tolower(overlay[i]));
         },
         0, "", "index.html", "moonglow"},
        // The first sign's text holds control bytes among its letters.
        {"control bytes inside a sign",
         [](FileSet& f) {
             FileBytes& signs = f.at("SIGNS.DAT");
             signs.at(0x42 + 4 + 3) = 0x01;
             signs.at(0x42 + 4 + 5) = 0x1F;
         },
         0, "", "britannia.html", nullptr},
        // Moonglow's first script's look holds a command byte the game
        // never uses.
        {"an unknown command byte inside a description",
         [](FileSet& f) {
             FileBytes& talk = f.at("TOWNE.TLK");
             talk.at(talk_line_at(talk, 0, 1) + 2) = 0x9B;
         },
         0, "", "moonglow.html", nullptr},
        // Moonglow's first person stands off the map in a part of the day
        // whose hour never comes.
        {"a person off the map with an hour of 30",
         [](FileSet& f) {
             FileBytes& people = f.at("TOWNE.NPC");
             people.at(16 * 1 + 3 + 1) = 50;
             people.at(16 * 1 + 12 + 1) = 30;
         },
         3,
         "vaultatlas: warning: 'TOWNE.NPC': 1 of its records cannot stand and is left out: slot 1 "
         "of Moonglow (type 80) stands at (50, 12) at place 1 of its schedule, off the 32 x 32 "
         "map\n",
         "moonglow.html", nullptr},
    };
}

class OddBytes : public testing::TestWithParam<OddCase> {};

// Each alone: what the game's files may hold is taken, and a record that
// cannot stand costs that record alone, the rest of its place kept.
TEST_P(OddBytes, AreTakenEachAlone)
{
    const OddCase& c = GetParam();
    FileSet inputs = sample_game_folder();
    c.change(inputs);
    const AtlasRunResult run = run_atlas_on(inputs);
    EXPECT_EQ(run.result.status, c.status);
    EXPECT_EQ(run.result.errors, c.errors);
    const AtlasRunResult& whole = whole_atlas();
    EXPECT_EQ(run.atlas.size(), whole.atlas.size());
    ASSERT_TRUE(run.atlas.count(c.page));
    if (c.shown != nullptr) {
        EXPECT_NE(text(run.atlas.at(c.page)).find(c.shown), std::string::npos);
    }
    // Every page the whole atlas has is there, the dungeons' as they were.
    for (const auto& [name, bytes] : whole.atlas) {
        ASSERT_TRUE(run.atlas.count(name)) << name;
        if (is_dungeon_page(name) || is_dungeon_picture(name)) {
            EXPECT_TRUE(run.atlas.at(name) == bytes) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, OddBytes, testing::ValuesIn(odd_cases()), CaseName());

}  // namespace
