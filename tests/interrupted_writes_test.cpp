// Files replaced whole once a signal has been noted: the file being
// written when it came is left out, its temporary file removed and its
// target kept, and no file or folder is begun after it, all without a line:
// the program says once that it was interrupted. One test, in a program of
// its own, as the note lasts for the rest of the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/interruption.h"
#include "base/replaced_file.h"
#include "fixtures/file_bytes.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const Bytes old_bytes = {'o', 'l', 'd'};

TEST(InterruptedWrites, StopAtTheNextStepAndKeepEveryTargetWhole)
{
    TempFolder folder;
    const std::string being_written = folder.file("britannia.png");
    const std::string written = folder.file("underworld.png");
    write_file(being_written, old_bytes);
    write_file(written, old_bytes);
    std::signal(SIGTERM, SIG_DFL);
    note_interruptions();
    MessageCatcher catcher;

    EXPECT_EQ(write_text_file(written, "new"), 0);
    ReplacedFile file;
    ASSERT_EQ(open_replacement(being_written, &file), 0);
    ASSERT_GE(std::fputs("new", file.stream), 0);
    EXPECT_FALSE(interrupted());
    std::raise(SIGTERM);
    ASSERT_TRUE(interrupted());

    // The whole new file is not put in place once the signal has come.
    EXPECT_EQ(close_replacement(&file, true), -1);
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_FALSE(fs::exists(being_written + ".tmp"));
    EXPECT_EQ(read_file(being_written), old_bytes);
    EXPECT_EQ(read_file(written), Bytes({'n', 'e', 'w'}));

    ReplacedFile next;
    EXPECT_EQ(open_replacement(folder.file("index.html"), &next), -1);
    EXPECT_EQ(next.stream, nullptr);
    EXPECT_EQ(write_text_file(written, "newer"), -1);
    EXPECT_EQ(make_folder(folder.file("pictures")), -1);
    EXPECT_EQ(catcher.take(), "");
    EXPECT_EQ(read_file(written), Bytes({'n', 'e', 'w'}));
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>({"britannia.png", "underworld.png"}));
}

}  // namespace
