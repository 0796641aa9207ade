// Cross-checks of the disk reader and the test disk writer against the
// system's FAT tools (dosfstools and mtools).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "bitmap/bitmap.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "gamedata/gamedata.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A tool that a test starts to use belongs in this list too; otherwise its absence shows up as a
// failed command instead of a skipped test.
const char* const needed_tools[] = {"mkfs.fat", "fsck.fat", "mcopy", "mdir", "mdel"};

// The tools live in sbin folders that a plain user's PATH may lack.
const std::string tool_path = "PATH=\"$PATH:/usr/sbin:/sbin\"; ";

// Returns the absent names, each with a space before it, or an empty string when all are found.
// The lookup uses the same widened PATH as run_tool, so both agree on what is there.
std::string missing_tools()
{
    std::string missing;
    for (const char* tool : needed_tools) {
        ProgramResult found = run_program("/bin/sh", {"-c", tool_path + "command -v " + tool}, ".");
        if (found.status != 0)
            missing += std::string(" ") + tool;
    }
    return missing;
}

// Runs a tool command line in the folder. mtools would refuse a disk whose
// geometry it finds odd; the check is switched off since only the FAT layout counts.
ProgramResult run_tool(const TempFolder& folder, const std::string& command)
{
    // The command is shell text, so it may chain steps with &&. The variable is exported so that
    // it reaches all the steps, not just the first.
    return run_program("/bin/sh", {"-c", tool_path + "export MTOOLS_SKIP_CHECK=1; " + command},
                       folder.path());
}

// The first cluster of a root directory entry, or -1.
int first_cluster(const Bytes& disk, const std::string& directory_name)
{
    // The root directory follows one reserved sector and two FATs of two sectors: 5 * 1024 = 5120.
    // Its 192 entries of 32 bytes end at 11264. An entry starts with the name as 11 bytes, padded
    // with spaces and without the dot, and holds the first cluster at byte 26.
    for (std::size_t at = 5120; at < 11264; at += 32)
        if (std::string(disk.begin() + static_cast<std::ptrdiff_t>(at),
                        disk.begin() + static_cast<std::ptrdiff_t>(at) + 11) == directory_name)
            return static_cast<int>(get_le16(&disk.at(at + 26)));
    return -1;
}

class Fat12Tools : public testing::Test {
protected:
    // Both a fatal failure and a skip here keep the test body from running. With CI set, missing
    // tools are a failure, so the cross-checks can't drop out unnoticed there.
    void SetUp() override
    {
        std::string missing = missing_tools();
        if (missing.empty())
            return;
        if (std::getenv("CI") != nullptr)
            FAIL() << "FAT tools missing:" << missing;
        GTEST_SKIP() << "FAT tools missing:" << missing;
    }

    TempFolder folder;
};

}  // namespace

TEST_F(Fat12Tools, ReadsAFragmentedFileFromAToolMadeDisk)
{
    // The size 1232 counts blocks of 1024 bytes. The other options fix the layout that
    // first_cluster takes for granted, and the checks below confirm it in the boot sector.
    ProgramResult made = run_tool(folder, "mkfs.fat -C disk.xdf -S 1024 -s 1 -R 1 -f 2 -r 192 -F 12 1232");
    ASSERT_EQ(made.status, 0) << made.output << made.errors;
    Bytes disk = read_file(folder.file("disk.xdf"));
    ASSERT_EQ(disk.size(), 1232u * 1024);
    struct Field {
        const char* name;
        std::size_t at;
        unsigned value;
    } layout[] = {
        {"bytes per sector", 11, 1024}, {"reserved sectors", 14, 1}, {"root entries", 17, 192},
        {"total sectors", 19, 1232},    {"sectors per FAT", 22, 2},
    };
    for (const Field& field : layout)
        EXPECT_EQ(get_le16(&disk.at(field.at)), field.value) << field.name;
    EXPECT_EQ(disk[13], 1) << "sectors per cluster";
    EXPECT_EQ(disk[16], 2) << "FAT count";

    // Deleting the middle file leaves a hole that the last copy fills first.
    const Bytes cbt = pattern_bytes(39424, 21);
    // With clusters of 1024 bytes, THIRD.BIN takes 2 and SECOND.BIN 5, while DUNGEON.CBT needs 39
    // (38.5 rounded up). The hole left by SECOND.BIN is therefore too small for it.
    const Bytes third = pattern_bytes(2000, 24);
    write_file(folder.file("FIRST.BIN"), pattern_bytes(3000, 22));
    write_file(folder.file("SECOND.BIN"), pattern_bytes(5000, 23));
    write_file(folder.file("THIRD.BIN"), third);
    write_file(folder.file("DUNGEON.CBT"), cbt);
    ProgramResult copied = run_tool(folder, "mcopy -i disk.xdf FIRST.BIN SECOND.BIN THIRD.BIN :: && "
                                            "mdel -i disk.xdf ::SECOND.BIN && "
                                            "mcopy -i disk.xdf DUNGEON.CBT ::");
    ASSERT_EQ(copied.status, 0) << copied.output << copied.errors;
    disk = read_file(folder.file("disk.xdf"));
    // The same disk behind 4096 zero bytes, to be read back with that disk offset.
    Bytes fdi(4096, 0);
    fdi.insert(fdi.end(), disk.begin(), disk.end());
    write_file(folder.file("disk.fdi"), fdi);

    std::int32_t count = 0;
    OwnedBuffer fat = decode_fat12(disk.data(), static_cast<std::int32_t>(disk.size()), 0, &count);
    ASSERT_NE(fat, nullptr);
    int gaps = 0;
    int cluster = first_cluster(disk, "DUNGEON CBT");
    // A chain of 39 clusters has 38 links. Stopping there leaves out the last cluster's entry,
    // which marks the end of the chain and would count as a gap. The range is checked before each
    // lookup in the FAT.
    for (int step = 1; step < 39; ++step) {
        ASSERT_GE(cluster, 2);
        ASSERT_LT(cluster, count);
        const int next = fat_entry(fat.get(), cluster);
        gaps += next != cluster + 1;
        cluster = next;
    }
    // In an unbroken file, a reader that ignored the FAT and read straight on would pass as well.
    ASSERT_GT(gaps, 0) << "the tools stored the file in one piece";

    struct Case {
        const char* image;
        int disk_offset;
        // The lower-case name in the second case checks that the lookup ignores case.
        const char* name;
        const Bytes& contents;
    } cases[] = {
        {"disk.xdf", 0, "DUNGEON.CBT", cbt},
        {"disk.fdi", 4096, "dungeon.cbt", cbt},
        {"disk.xdf", 0, "THIRD.BIN", third},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " " + c.name);
        std::string path = folder.file(c.image);
        int length = static_cast<int>(c.contents.size());
        Bytes buffer(c.contents.size());
        MessageCatcher messages;
        int status = read_image_file(path.c_str(), c.name, buffer.data(), length, c.disk_offset);
        EXPECT_EQ(messages.take(), "");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(buffer, c.contents);
    }
}

TEST_F(Fat12Tools, AcceptAndExtractAWriterMadeDisk)
{
    struct File {
        const char* name;
        Bytes contents;
        // FRAG.BIN's 5500 bytes need six clusters, and the six listed run backwards (40 to 7) as
        // well as forwards, with just 8 and 9 adjacent.
        std::vector<int> clusters;  // empty: the writer's choice
    } files[] = {
        {"FIRST.BIN", pattern_bytes(3000, 31), {}},
        {"FRAG.BIN", pattern_bytes(5500, 32), {40, 7, 100, 8, 9, 300}},
        {"EMPTY.TXT", {}, {}},
        {"DUNGEON.DAT", pattern_bytes(4096, 33), {}},
        {"DUNGEON.CBT", pattern_bytes(39424, 34), {}},
    };
    Fat12Disk disk;
    // FRAG.BIN goes in before the DUNGEON files, so the writer has to place those around clusters
    // already taken; fsck.fat would report a shared one.
    for (const File& file : files) {
        if (file.clusters.empty())
            disk.add_file(file.name, file.contents);
        else
            disk.add_file(file.name, file.contents, file.clusters);
    }
    write_file(folder.file("ours.xdf"), disk.disk());
    write_file(folder.file("ours.fdi"), disk.fdi());

    // With -n the check changes nothing on the disk, so the steps below still see the writer's own
    // bytes.
    ProgramResult checked = run_tool(folder, "fsck.fat -n ours.xdf");
    EXPECT_EQ(checked.status, 0) << checked.output << checked.errors;
    EXPECT_NE(checked.output.find("5 files"), std::string::npos) << checked.output;

    ProgramResult listed = run_tool(folder, "mdir -i ours.xdf ::");
    ASSERT_EQ(listed.status, 0) << listed.errors;
    EXPECT_NE(listed.output.find("5 files"), std::string::npos) << listed.output;

    // The suffix @@4096 tells mtools at which byte of the image file the disk starts.
    for (const char* image : {"ours.xdf", "ours.fdi@@4096"}) {
        for (const File& file : files) {
            SCOPED_TRACE(std::string(image) + " " + file.name);
            std::string out = std::string("out-") + file.name;
            // Both images extract to the same names, so the copy from the first pass is removed;
            // mcopy would otherwise ask before overwriting it.
            ProgramResult copied = run_tool(folder, std::string("rm -f ") + out + " && mcopy -i " +
                                                        image + " ::" + file.name + " " + out);
            ASSERT_EQ(copied.status, 0) << copied.errors;
            Bytes extracted = read_file(folder.file(out));
            EXPECT_EQ(extracted, file.contents);
        }
    }
}
