// The sample's world, town and names files with their texts spoilt, many
// times over with a seed: bytes inside names, words, signs and talk lines
// replaced by random non-zero bytes, never a terminator, an offset, a count
// or a command's operand. No reader may leave anything out for what a text
// holds, and the atlas of such a folder is whole: status 0, nothing on
// standard error, every place, person and sign still there.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "fixtures/file_bytes.h"
#include "fixtures/game_texts.h"
#include "tests/support/failure_runs.h"
#include "tests/support/process.h"
#include "tests/support/sample_game.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* talk_files[] = {"TOWNE.TLK", "DWELLING.TLK", "CASTLE.TLK", "KEEP.TLK"};

GameTextFiles texts_of(const FileSet& folder)
{
    GameTextFiles files{folder.at("DATA.OVL"), folder.at("SIGNS.DAT"), folder.at("LOOK2.DAT"), {}};
    for (std::size_t t = 0; t < files.talk.size(); ++t)
        files.talk[t] = folder.at(talk_files[t]);
    return files;
}

void put_texts(const GameTextFiles& files, FileSet* folder)
{
    folder->at("DATA.OVL") = files.overlay;
    folder->at("SIGNS.DAT") = files.signs;
    folder->at("LOOK2.DAT") = files.look;
    for (std::size_t t = 0; t < files.talk.size(); ++t)
        folder->at(talk_files[t]) = files.talk[t];
}

// A small generator of our own, the same numbers on every machine.
struct Seeded {
    std::uint64_t state;
    std::size_t operator()(std::size_t bound)
    {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::size_t>((state >> 33) % bound);
    }
};

GameTextFiles spoilt(const GameTextFiles& original, std::uint64_t seed, int count)
{
    GameTextFiles files = original;
    Seeded random{seed};
    spoil_game_texts(&files, count, std::ref(random));
    return files;
}

const FileSet& sample_folder()
{
    static const FileSet folder = sample_game_folder();
    return folder;
}

TEST(HostileTexts, SpoilOnlyTheTexts)
{
    const GameTextFiles original = texts_of(sample_folder());
    const GameTextFiles files = spoilt(original, 7, 40);
    EXPECT_NE(files.overlay, original.overlay);
    EXPECT_NE(files.signs, original.signs);
    EXPECT_NE(files.look, original.look);
    for (std::size_t t = 0; t < files.talk.size(); ++t)
        EXPECT_NE(files.talk[t], original.talk[t]) << talk_files[t];
    // The readers' tables and heads stay as they were.
    EXPECT_TRUE(std::equal(files.overlay.begin(), files.overlay.begin() + 0x4000,
                           original.overlay.begin()));
    EXPECT_TRUE(std::equal(files.look.begin(), files.look.begin() + 1024, original.look.begin()));
    EXPECT_TRUE(std::equal(files.signs.begin(), files.signs.begin() + 0x42,
                           original.signs.begin()));
}

// A few hundred folders, read by the readers alone.
TEST(HostileTexts, AreTakenWholeByEveryReader)
{
    const GameTextFiles original = texts_of(sample_folder());
    ASSERT_EQ(texts_not_taken(original, original), "");
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        const GameTextFiles files = spoilt(original, seed, 12);
        EXPECT_EQ(texts_not_taken(files, original), "") << "seed " << seed;
    }
}

std::map<std::string, FileBytes> atlas_of(const FileSet& inputs, ProgramResult* result)
{
    TempFolder folder;
    lay_out(folder, inputs);
    *result = run_program(VAULTATLAS_PATH, {}, folder.path(), {});
    std::map<std::string, FileBytes> pages;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.file("atlas")))
        if (entry.is_regular_file())
            pages[entry.path().filename().string()] = read_file(entry.path().string());
    return pages;
}

int count_of(const FileBytes& page, const std::string& mark)
{
    const std::string text(page.begin(), page.end());
    int count = 0;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        ++count;
    return count;
}

// A few of them as whole atlases: every page there, every figure (class "f")
// and sign (class "s") of every place as in the atlas of the sample itself.
TEST(HostileTexts, GiveAWholeAtlas)
{
    ProgramResult whole_run{};
    const std::map<std::string, FileBytes> whole = atlas_of(sample_folder(), &whole_run);
    ASSERT_EQ(whole_run.status, 0) << whole_run.errors;
    const GameTextFiles original = texts_of(sample_folder());
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        FileSet inputs = sample_folder();
        put_texts(spoilt(original, seed, 25), &inputs);
        ProgramResult run{};
        const std::map<std::string, FileBytes> pages = atlas_of(inputs, &run);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.errors, "");
        ASSERT_EQ(pages.size(), whole.size());
        for (const auto& [name, page] : whole) {
            ASSERT_TRUE(pages.count(name)) << name;
            EXPECT_EQ(count_of(pages.at(name), "class=\"f "), count_of(page, "class=\"f "))
                << name;
            EXPECT_EQ(count_of(pages.at(name), "class=\"s\""), count_of(page, "class=\"s\""))
                << name;
        }
    }
}

}  // namespace
