// Files replaced whole: the new bytes reach the target only by the rename,
// every failure says which step failed, keeps the old file as it was and
// leaves no temporary file; folders are made with their parents.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "base/file_failure.h"
#include "base/replaced_file.h"
#include "fixtures/file_bytes.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The old content is 14 bytes and the new one 6, so writing over the old file without cutting it
// would leave a visible tail. The zero byte, the newline and 0xFF show up code that treats the
// bytes as a C string or as text.
const Bytes old_bytes = {'o', 'l', 'd', ' ', 'a', 'n', 'd', ' ', 'l', 'o', 'n', 'g', 'e', 'r'};
const Bytes new_bytes = {'n', 'e', 'w', '\0', '\n', 0xFF};

// The documented temporary name, spelled out so that a change of it shows.
std::string temporary_of(const std::string& target)
{
    return target + ".tmp";
}

// symlink_status looks at the link itself and does not follow it, so a link left under the
// temporary name counts as left behind whatever it points to.
bool link_or_file_exists(const std::string& path)
{
    return fs::exists(fs::symlink_status(path));
}

// A true result only means that the stream took all the bytes. They may still be in its buffer, so
// a device that refuses them can go unnoticed until the flush or the close.
bool write_bytes(std::FILE* stream, const Bytes& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

// Failures told as vaulttiles and vaultatlas tell them, for one scope.
class ExplainedFailures {
public:
    explicit ExplainedFailures(bool explained) { explain_file_failures(explained); }
    ~ExplainedFailures() { explain_file_failures(false); }
    ExplainedFailures(const ExplainedFailures&) = delete;
    ExplainedFailures& operator=(const ExplainedFailures&) = delete;
};

TEST(ReplacedFile, ReplacesTheOldFileWholeByTheRename)
{
    TempFolder folder;
    const std::string target = folder.file("picture.bmp");
    write_file(target, old_bytes);

    ReplacedFile file;
    MessageCatcher catcher;
    ASSERT_EQ(open_replacement(target, &file), 0);
    ASSERT_TRUE(write_bytes(file.stream, new_bytes));
    // The stream is still open here, so its buffer has to be flushed before the temporary file can
    // be compared. The target is read at the same moment, to show that the bytes went to the other
    // file.
    ASSERT_EQ(std::fflush(file.stream), 0);
    EXPECT_EQ(read_file(target), old_bytes) << "written in place";
    EXPECT_EQ(read_file(temporary_of(target)), new_bytes);

    // Closing and renaming are separate steps: after a good close the stream is null and the new
    // bytes are complete, but the target keeps its old content until rename_replacement is called.
    ASSERT_EQ(close_replacement(&file, true), 0);
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_EQ(read_file(target), old_bytes) << "renamed before it was asked to";

    EXPECT_EQ(rename_replacement(file, RenameFailure::rename_line), 0);
    EXPECT_EQ(catcher.take(), "");
    EXPECT_EQ(read_file(target), new_bytes);
    EXPECT_FALSE(link_or_file_exists(temporary_of(target)));
}

TEST(ReplacedFile, FinishMakesANewFileInOneStep)
{
    TempFolder folder;
    const std::string target = folder.file("page.html");

    ReplacedFile file;
    MessageCatcher catcher;
    ASSERT_EQ(open_replacement(target, &file), 0);
    ASSERT_TRUE(write_bytes(file.stream, new_bytes));
    EXPECT_EQ(finish_replacement(&file, true), 0);
    EXPECT_EQ(catcher.take(), "");
    EXPECT_EQ(read_file(target), new_bytes);
    EXPECT_FALSE(link_or_file_exists(temporary_of(target)));
}

// A file written whole whose replacement is called off by a later failure:
// its temporary file goes, the target never sees it.
TEST(ReplacedFile, DiscardRemovesAClosedTemporaryFile)
{
    TempFolder folder;
    const std::string target = folder.file("vaultplan.bmp");
    write_file(target, old_bytes);

    ReplacedFile file;
    MessageCatcher catcher;
    ASSERT_EQ(open_replacement(target, &file), 0);
    ASSERT_TRUE(write_bytes(file.stream, new_bytes));
    ASSERT_EQ(close_replacement(&file, true), 0);
    // Without this check the test would also pass if the close had already removed the temporary
    // file, and the discard would prove nothing.
    ASSERT_TRUE(file_exists(temporary_of(target)));

    discard_replacement(file);
    EXPECT_FALSE(link_or_file_exists(temporary_of(target)));
    // A second discard finds nothing to remove and must stay silent. The single take below covers
    // both calls.
    discard_replacement(file);
    EXPECT_EQ(catcher.take(), "");
    EXPECT_EQ(read_file(target), old_bytes);
}

enum class Obstacle {
    missing_folder,   // the target's folder is not there: nothing can be opened
    failed_write,     // the caller's writes did not all succeed
    full_device,      // the temporary file is a link to a full device: the close fails
    folder_in_place,  // a folder has the target's name: the rename fails
};

struct FailureCase {
    const char* label;
    Obstacle obstacle;
    RenameFailure rename_failure;
    const char* step;    // of the line "error: STEP 'TARGET'"
    const char* reason;  // of the explained line "error: write 'TARGET': REASON"
};

// GoogleTest finds this overload through the argument's namespace and prints the label in place of
// the struct's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.label;
}

class ReplacementFailure : public testing::TestWithParam<FailureCase> {};

// open, write, close and rename as far as they go; -1 from the step that fails.
int replace(const std::string& target, const FailureCase& c)
{
    ReplacedFile file;
    if (open_replacement(target, &file) < 0)
        return -1;
    bool written = write_bytes(file.stream, new_bytes);
    if (c.obstacle == Obstacle::failed_write) {
        written = false;
        errno = EFBIG;  // as the failing write left it
    }
    if (close_replacement(&file, written) < 0)
        return -1;
    return rename_replacement(file, c.rename_failure);
}

// The bare line, as vaultplan and vaultcell print it, or the explained one
// of vaulttiles and vaultatlas, with the obstacle's reason.
void fail_and_keep_the_old_file(const FailureCase& c, bool explained)
{
    TempFolder folder;
    const std::string target =
        folder.file(c.obstacle == Obstacle::missing_folder ? "missing/sheet.bmp" : "sheet.bmp");
    switch (c.obstacle) {
    case Obstacle::missing_folder:
        break;
    case Obstacle::failed_write:
        write_file(target, old_bytes);
        break;
    case Obstacle::full_device:
        if (!fs::exists("/dev/full"))
            GTEST_SKIP() << "no full device";
        write_file(target, old_bytes);
        fs::create_symlink("/dev/full", temporary_of(target));
        break;
    case Obstacle::folder_in_place:
        fs::create_directory(target);
        write_file(target + "/inside", old_bytes);
        break;
    }

    ExplainedFailures explaining(explained);
    MessageCatcher catcher;
    int result = replace(target, c);
    const std::string messages = catcher.take();

    EXPECT_EQ(result, -1);
    EXPECT_EQ(messages, explained ? "error: write '" + target + "': " + c.reason + "\n"
                                  : std::string("error: ") + c.step + " '" + target + "'\n");
    EXPECT_FALSE(link_or_file_exists(temporary_of(target)));
    switch (c.obstacle) {
    case Obstacle::missing_folder:
        EXPECT_FALSE(fs::exists(folder.file("missing")));
        break;
    case Obstacle::failed_write:
    case Obstacle::full_device:
        EXPECT_EQ(read_file(target), old_bytes);
        break;
    case Obstacle::folder_in_place:
        EXPECT_EQ(read_file(target + "/inside"), old_bytes);
        break;
    }
}

TEST_P(ReplacementFailure, SaysWhichStepFailedAndKeepsTheOldFile)
{
    fail_and_keep_the_old_file(GetParam(), false);
}

TEST_P(ReplacementFailure, ExplainedSaysTheReasonAndKeepsTheOldFile)
{
    fail_and_keep_the_old_file(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(
    ReplacedFile, ReplacementFailure,
    testing::Values(
        FailureCase{"missing_folder", Obstacle::missing_folder, RenameFailure::rename_line, "open",
                    "No such file or directory"},
        FailureCase{"failed_write", Obstacle::failed_write, RenameFailure::rename_line, "write",
                    "File too large"},
        FailureCase{"full_device", Obstacle::full_device, RenameFailure::rename_line, "write",
                    "No space left on device"},
        FailureCase{"folder_in_place_rename_line", Obstacle::folder_in_place,
                    RenameFailure::rename_line, "rename", "Is a directory"},
        FailureCase{"folder_in_place_write_line", Obstacle::folder_in_place,
                    RenameFailure::write_line, "write", "Is a directory"}),
    CaseName());

TEST(ReplacedFile, FinishReportsAFailedRenameAsRename)
{
    TempFolder folder;
    const std::string target = folder.file("index.html");
    fs::create_directory(target);

    ReplacedFile file;
    MessageCatcher catcher;
    ASSERT_EQ(open_replacement(target, &file), 0);
    // finish_replacement takes no RenameFailure. The writing and the close succeed here, so the
    // failure comes from the rename and is reported under that word.
    EXPECT_EQ(finish_replacement(&file, true), -1);
    EXPECT_EQ(catcher.take(), "error: rename '" + target + "'\n");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_FALSE(link_or_file_exists(temporary_of(target)));
}

TEST(ReplacedFile, TextFileHoldsExactlyTheText)
{
    TempFolder folder;
    const std::string target = folder.file("style.css");
    write_file(target, old_bytes);
    // The text mixes a bare newline with a carriage return and newline, so a stream that
    // translated line ends would change the bytes.
    const std::string text = "body {\n  margin: 0;\r\n}\n";

    MessageCatcher catcher;
    EXPECT_EQ(write_text_file(target, text), 0);
    EXPECT_EQ(write_text_file(folder.file("empty.html"), ""), 0);
    EXPECT_EQ(write_text_file(folder.file("missing/index.html"), text), -1);
    // One take covers all three calls: the two that succeed, the empty text among them, must add
    // nothing to the single line of the third.
    EXPECT_EQ(catcher.take(), "error: open '" + folder.file("missing/index.html") + "'\n");
    EXPECT_EQ(read_file(target), Bytes(text.begin(), text.end()));
    EXPECT_EQ(read_file(folder.file("empty.html")), Bytes());
    EXPECT_FALSE(link_or_file_exists(temporary_of(target)));
}

TEST(ReplacedFile, TextFileOnAFullDeviceKeepsTheOldFile)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no full device";
    TempFolder folder;
    const std::string target = folder.file("index.html");
    write_file(target, old_bytes);
    fs::create_symlink("/dev/full", temporary_of(target));

    MessageCatcher catcher;
    // The text is only a few bytes, so the full device again shows itself late, and the failure
    // must still be reported as "write" and leave the old file alone.
    EXPECT_EQ(write_text_file(target, "<html>\n"), -1);
    EXPECT_EQ(catcher.take(), "error: write '" + target + "'\n");
    EXPECT_EQ(read_file(target), old_bytes);
    EXPECT_FALSE(link_or_file_exists(temporary_of(target)));
}

struct FolderCase {
    const char* label;
    const char* path;  // in a folder that holds the regular file "file"
    bool made;
    const char* file_on_the_way = nullptr;  // the part that is a file
};

void PrintTo(const FolderCase& c, std::ostream* out)
{
    *out << c.label;
}

class MakeFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(MakeFolder, MakesParentsOrSaysItCannot)
{
    const FolderCase& c = GetParam();
    TempFolder folder;
    write_file(folder.file("file"), old_bytes);
    fs::create_directory(folder.file("there"));
    const std::string path = folder.file(c.path);

    MessageCatcher catcher;
    int result = make_folder(path);
    const std::string messages = catcher.take();

    EXPECT_EQ(result, c.made ? 0 : -1);
    EXPECT_EQ(messages, c.made ? "" : "error: create folder '" + path + "'\n");
    // This is false for the regular file itself as well as for a path beneath it, so one
    // comparison serves every case.
    EXPECT_EQ(fs::is_directory(path), c.made);
    EXPECT_EQ(read_file(folder.file("file")), old_bytes);
}

// With failures explained, the line names the part of the path that is a
// file; the check beforehand refuses the same paths and makes nothing.
TEST_P(MakeFolder, ExplainedNamesTheFileOnTheWay)
{
    const FolderCase& c = GetParam();
    TempFolder folder;
    write_file(folder.file("file"), old_bytes);
    fs::create_directory(folder.file("there"));
    const std::string path = folder.file(c.path);
    const std::string refusal =
        c.made ? ""
               : "error: create folder '" + path + "': '" + folder.file(c.file_on_the_way) +
                     "' is not a folder\n";

    ExplainedFailures explaining(true);
    MessageCatcher catcher;
    EXPECT_EQ(check_folder_path(path), c.made ? 0 : -1);
    EXPECT_EQ(catcher.take(), refusal);
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.path()),
                            fs::recursive_directory_iterator()),
              2)
        << "the check made a folder";

    MessageCatcher making;
    EXPECT_EQ(make_folder(path), c.made ? 0 : -1);
    EXPECT_EQ(making.take(), refusal);
    EXPECT_EQ(fs::is_directory(path), c.made);
    EXPECT_EQ(read_file(folder.file("file")), old_bytes);
}

INSTANTIATE_TEST_SUITE_P(
    ReplacedFile, MakeFolder,
    testing::Values(FolderCase{"new", "atlas", true},
                    FolderCase{"with_parents", "a/b/c", true},
                    FolderCase{"trailing_separator", "a/b/", true},
                    FolderCase{"already_there", "there", true},
                    FolderCase{"in_one_already_there", "there/pictures", true},
                    FolderCase{"named_like_a_file", "file", false, "file"},
                    FolderCase{"named_like_a_file_with_a_separator", "file/", false, "file"},
                    FolderCase{"under_a_file", "file/pictures", false, "file"},
                    FolderCase{"deep_under_a_file", "file/a/b", false, "file"},
                    FolderCase{"under_a_file_in_a_folder", "there//../file/x", false,
                               "there//../file"}),
    CaseName());

// The tally counts the files put in place and their bytes: not a file whose
// writing failed, nor one replaced once the tally is closed.
TEST(ReplacedFile, TallyCountsTheFilesPutInPlace)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no full device";
    TempFolder folder;
    fs::create_symlink("/dev/full", temporary_of(folder.file("full.html")));
    ReplacedFileTally tally;
    MessageCatcher catcher;
    tally_replaced_files(&tally);
    EXPECT_EQ(write_text_file(folder.file("a.html"), "12345"), 0);
    EXPECT_EQ(write_text_file(folder.file("full.html"), "123"), -1);
    EXPECT_EQ(write_text_file(folder.file("empty.html"), ""), 0);
    EXPECT_EQ(write_text_file(folder.file("a.html"), "1234567"), 0);
    tally_replaced_files(nullptr);
    EXPECT_EQ(write_text_file(folder.file("later.html"), "123"), 0);
    catcher.take();
    EXPECT_EQ(tally.files, 3);
    EXPECT_EQ(tally.bytes, 12u);
}

}  // namespace
