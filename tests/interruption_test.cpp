// vaultatlas and vaulttiles stopped by SIGINT or SIGTERM while they run: at
// each moment the run ends with the one line "PROGRAM: interrupted" and the
// status of a program stopped by the signal, leaves no temporary file, and
// every file of the earlier atlas or sheets is whole, its old self or what
// a complete run writes, with no other file beside them.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixtures/file_bytes.h"
#include "fixtures/lzw_encoder.h"
#include "gamedata/tiles_file.h"
#include "tests/support/case_name.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Tree = std::map<std::string, Bytes>;  // path in the folder to contents
using Clock = std::chrono::steady_clock;

const std::string vaultatlas = VAULTATLAS_PATH;
const std::string vaulttiles = VAULTTILES_PATH;

constexpr auto poll_step = std::chrono::microseconds(100);
constexpr auto longest_wait = std::chrono::seconds(60);

Tree tree_of(const std::string& folder)
{
    Tree tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            tree[fs::relative(entry.path(), folder).string()] = read_file(entry.path().string());
    return tree;
}

void lay_out_tree(const std::string& folder, const Tree& tree)
{
    for (const auto& [name, bytes] : tree) {
        fs::create_directories(fs::path(folder + "/" + name).parent_path());
        write_file(folder + "/" + name, bytes);
    }
}

Bytes text_bytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Whether the folder after an interrupted run holds only whole files: each
// of the new atlas or of the old one, the old ones all still there.
testing::AssertionResult whole_files_only(const Tree& after, const Tree& old_files,
                                          const Tree& new_files)
{
    for (const auto& [name, bytes] : after) {
        if (name.find(".tmp") != std::string::npos)
            return testing::AssertionFailure() << "temporary file " << name;
        const auto old_file = old_files.find(name);
        const auto new_file = new_files.find(name);
        const bool old_self = old_file != old_files.end() && old_file->second == bytes;
        const bool new_self = new_file != new_files.end() && new_file->second == bytes;
        if (!old_self && !new_self)
            return testing::AssertionFailure() << name << " is neither old nor new";
    }
    for (const auto& [name, bytes] : old_files)
        if (after.count(name) == 0)
            return testing::AssertionFailure() << name << " is gone";
    return testing::AssertionSuccess();
}

// The moment a signal is sent, counted from the start of the program.
enum class Moment {
    handlers_set,  // as soon as the program catches the signal: it reads its inputs
    file_there,    // once one of the paths exists
    share_of_run,  // a share of the time a whole run takes
};

struct InterruptCase {
    const char* label;
    int signal_number;
    Moment moment;
    std::vector<std::string> paths;  // in the atlas folder, for file_there
    double share = 0;                // for share_of_run
    bool some_new = false;  // the last of the paths, there by then, is the new atlas's file
};

void PrintTo(const InterruptCase& c, std::ostream* out)
{
    *out << c.label;
}

// The sample set, the atlas a whole run writes of it, and an earlier atlas
// in the same folder: every other file of the new one under its name with
// other bytes, the index among them, and a file the new run does not write.
// Made once for every case.
struct SampleAtlases {
    TempFolder root;
    std::string sample = root.file("sample");
    Tree new_files;
    Tree old_files;
    Clock::duration whole_run{};

    SampleAtlases()
    {
        fs::create_directory(sample);
        EXPECT_EQ(run_program(SAMPLE_DATA_PATH, {sample}, sample).status, 0);
        const Clock::time_point start = Clock::now();
        const ProgramResult whole = run_program(vaultatlas, {"-q", root.file("new")}, sample);
        whole_run = Clock::now() - start;
        EXPECT_EQ(whole.status, 0) << whole.errors;
        new_files = tree_of(root.file("new"));
        bool every_other = false;
        for (const auto& [name, bytes] : new_files) {
            every_other = !every_other;
            if (every_other || name == "index.html")
                old_files[name] = text_bytes("old " + name);
        }
        for (const char* trigger : {"pictures/u5.Deceit.L1.png", "pictures/underworld.png",
                                    "pictures/britannia.png", "style.css", "moonglow.html"})
            old_files.erase(trigger);
        old_files["pictures/retired.png"] = text_bytes("a picture the new atlas leaves alone");
    }
};

const SampleAtlases& sample_atlases()
{
    static SampleAtlases atlases;
    return atlases;
}

bool any_exists(const std::string& folder, const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        if (fs::exists(folder + "/" + path))
            return true;
    return false;
}

// Waits for the case's moment; false when the program ended before it.
bool wait_for_moment(StartedProgram* program, const InterruptCase& c, const std::string& atlas,
                     Clock::duration whole_run)
{
    const Clock::time_point start = Clock::now();
    const auto share = std::chrono::duration_cast<Clock::duration>(whole_run * c.share);
    while (!program->ended() && Clock::now() - start < longest_wait) {
        const bool set = program->catches(SIGINT) && program->catches(SIGTERM);
        if (set && (c.moment == Moment::handlers_set ||
                    (c.moment == Moment::file_there && any_exists(atlas, c.paths)) ||
                    (c.moment == Moment::share_of_run && Clock::now() - start >= share)))
            return true;
        std::this_thread::sleep_for(poll_step);
    }
    return false;
}

class AtlasInterrupted : public testing::TestWithParam<InterruptCase> {};

TEST_P(AtlasInterrupted, LeavesWholeFilesAndOneLine)
{
    const InterruptCase& c = GetParam();
    const SampleAtlases& atlases = sample_atlases();
    TempFolder folder;
    const std::string atlas = folder.file("atlas");
    lay_out_tree(atlas, atlases.old_files);

    StartedProgram program(vaultatlas, {atlas}, atlases.sample);
    ASSERT_TRUE(wait_for_moment(&program, c, atlas, atlases.whole_run))
        << "the run ended before its moment";
    kill(program.pid(), c.signal_number);
    const ProgramResult result = program.finish();

    EXPECT_EQ(result.status, 128 + c.signal_number);
    EXPECT_EQ(result.errors, "vaultatlas: interrupted\n");
    EXPECT_EQ(result.output, "");
    const Tree after = tree_of(atlas);
    EXPECT_TRUE(whole_files_only(after, atlases.old_files, atlases.new_files));
    // The index is the last page: a run stopped before it leaves the old one.
    EXPECT_EQ(after.at("index.html"), atlases.old_files.at("index.html"));
    // The file whose coming set the moment is the new one, put in place.
    if (c.some_new) {
        ASSERT_TRUE(after.count(c.paths.back())) << c.paths.back();
        EXPECT_TRUE(after.at(c.paths.back()) == atlases.new_files.at(c.paths.back()))
            << c.paths.back();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, AtlasInterrupted,
    testing::Values(
        InterruptCase{"int_while_reading", SIGINT, Moment::handlers_set, {}},
        InterruptCase{"term_while_reading", SIGTERM, Moment::handlers_set, {}},
        InterruptCase{"int_after_the_first_picture", SIGINT, Moment::file_there,
                      {"pictures/u5.Deceit.L1.png"}, 0, true},
        InterruptCase{"term_a_fifth_in", SIGTERM, Moment::share_of_run, {}, 0.2},
        InterruptCase{"int_halfway", SIGINT, Moment::share_of_run, {}, 0.5},
        // The world's maps are the largest pictures: stopped in the middle of
        // one, or just after one was put in place.
        InterruptCase{"term_in_a_world_map", SIGTERM, Moment::file_there,
                      {"pictures/britannia.png.tmp", "pictures/britannia.png"}, 0, false},
        InterruptCase{"int_after_a_world_map", SIGINT, Moment::file_there,
                      {"pictures/underworld.png"}, 0, true},
        InterruptCase{"term_at_the_pages", SIGTERM, Moment::file_there, {"style.css"}, 0, true},
        InterruptCase{"int_at_the_towns_pages", SIGINT, Moment::file_there, {"moonglow.html"},
                      0, true}),
    CaseName());

// A tile file written into a named pipe only once the program waits on it,
// so that the signal comes while vaulttiles reads its input.
struct TilesCase {
    const char* label;
    int signal_number;
    std::vector<std::string> args;  // after the tile file
};

void PrintTo(const TilesCase& c, std::ostream* out)
{
    *out << c.label;
}

class TilesInterrupted : public testing::TestWithParam<TilesCase> {};

TEST_P(TilesInterrupted, WhileReadingWritesNoSheet)
{
    const TilesCase& c = GetParam();
    TempFolder folder;
    const std::string pipe_path = folder.file("TILES.16");
    ASSERT_EQ(mkfifo(pipe_path.c_str(), 0600), 0);
    const Tree old_sheets = {{"vaultcell.bmp", text_bytes("old room sheet")},
                             {"vaultplan.bmp", text_bytes("old level sheet")}};
    lay_out_tree(folder.path(), old_sheets);

    std::vector<std::string> args = {"TILES.16"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    StartedProgram program(vaulttiles, args, folder.path());
    const Clock::time_point start = Clock::now();
    while (!(program.catches(SIGINT) && program.catches(SIGTERM)) && !program.ended() &&
           Clock::now() - start < longest_wait)
        std::this_thread::sleep_for(poll_step);
    ASSERT_FALSE(program.ended());
    kill(program.pid(), c.signal_number);

    const Bytes tiles =
        tile_file_image(tile_file_bytes, encode_lzw(Bytes(tile_file_bytes, 0x5A)).bytes);
    const int pipe = open(pipe_path.c_str(), O_WRONLY);
    ASSERT_GE(pipe, 0);
    EXPECT_EQ(write(pipe, tiles.data(), tiles.size()), static_cast<ssize_t>(tiles.size()));
    close(pipe);
    const ProgramResult result = program.finish();

    EXPECT_EQ(result.status, 128 + c.signal_number);
    EXPECT_EQ(result.errors, "vaulttiles: interrupted\n");
    EXPECT_EQ(result.output, "");
    fs::remove(pipe_path);
    EXPECT_EQ(tree_of(folder.path()), old_sheets);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TilesInterrupted,
    testing::Values(TilesCase{"int", SIGINT, {"--mask"}},
                    TilesCase{"term_with_a_folder_to_make", SIGTERM, {"--out", "made/sheets"}}),
    CaseName());

}  // namespace
