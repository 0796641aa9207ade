/*
 * Checks the FAT12 disk image reader, from single names and table entries up to reading a file out
 * of an image. Fat12Disk builds a disk in memory, a test may damage or cut it, and the result is
 * written to a temporary folder for the reader. Status, printed text and output buffer are then
 * compared with what the case expects. Many cases run on a bare disk and on one behind a 4096-byte
 * header, with disk_offset telling the reader which it gets. open_disk_image must succeed before
 * copy_image_file can use the record, while read_image_file needs just a path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixtures/fat12_writer.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "gamedata/gamedata.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Length of the header in front of the disk. Passed as disk_offset it selects the form with a
// header, while 0 selects the bare disk.
constexpr int fdi_offset = 4096;
// Fills output buffers beforehand, so that a byte nobody wrote can be told from a byte written as
// 0.
constexpr std::uint8_t untouched = 0xA5;

// Status and text belong together: the reader returns -1 for many different failures, and only the
// text tells them apart.
struct Printed {
    int status;
    std::string output;
};

Printed capture(const std::function<int()>& call)
{
    // The catcher has to exist before the call, and its text is taken only after the call has
    // returned.
    MessageCatcher messages;
    int status = call();
    return {status, messages.take()};
}

// Messages name the image by its path, which only exists at run time: '@'
// in an expected message stands for it.
std::string with_path(std::string text, const std::string& path)
{
    // The search goes on behind the inserted path, so an '@' inside the path is not replaced again
    // and the loop ends.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + path.size()))
        text.replace(at, 1, path);
    return text;
}

// The image file of a disk in either form.
Bytes image_of(const Fat12Disk& disk, int disk_offset)
{
    return disk_offset == fdi_offset ? disk.fdi() : disk.disk();
}

// The bytes a reader must deliver when it follows these clusters for length bytes.
Bytes cluster_bytes(const Bytes& disk, const std::vector<int>& clusters, int length)
{
    Bytes bytes;
    for (int cluster : clusters) {
        // Whole clusters are taken until length is reached, the last one in part: 1536 bytes over
        // {10, 11} are 1024 from cluster 10 and 512 from 11. If the list runs out first the result
        // is shorter, which is how a failing case states what was copied before the error.
        std::size_t wanted = static_cast<std::size_t>(length);
        if (bytes.size() >= wanted)
            break;
        std::size_t count = std::min<std::size_t>(Fat12Disk::sector_bytes, wanted - bytes.size());
        auto from = disk.begin() + static_cast<std::ptrdiff_t>(Fat12Disk::cluster_offset(cluster));
        bytes.insert(bytes.end(), from, from + static_cast<std::ptrdiff_t>(count));
    }
    return bytes;
}

// Both ends are included and the direction follows the arguments: (40, 2) counts down and gives 39
// clusters.
std::vector<int> cluster_range(int first, int last)
{
    std::vector<int> clusters;
    for (int c = first; first <= last ? c <= last : c >= last; c += first <= last ? 1 : -1)
        clusters.push_back(c);
    return clusters;
}

// The entries of a decoded FAT.
std::vector<std::int32_t> fat_entries(const std::uint8_t* fat, std::int32_t count)
{
    std::vector<std::int32_t> entries;
    for (std::int32_t cluster = 0; cluster < count; ++cluster)
        entries.push_back(fat_entry(fat, cluster));
    return entries;
}

}  // namespace

TEST(MakeDirectoryName, FollowsTheEightPlusThreeRules)
{
    struct Case {
        const char* name;
        int status;
        const char* directory_name;  // checked when status is 0
    } cases[] = {
        {"DUNGEON.DAT", 0, "DUNGEON DAT"},
        {"README", 0, "README     "},
        {"AB.X.Y", 0, "AB      X.Y"},
        {".CBT", 0, "        CBT"},
        {"", 0, "           "},
        {"ABCDEFGH.DAT", 0, "ABCDEFGHDAT"},
        {"dungeon.cbt", 0, "dungeon cbt"},
        {"A.", 0, "A          "},
        {"A B*.?", 0, "A B*    ?  "},
        {"ABCDEFGHI.DAT", -1, nullptr},
        {"ABCDEFGHI", -1, nullptr},
        {"A.DATA", -1, nullptr},
        {"AB.X.YZ", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char out[12];
        // With 'z' in all twelve bytes, the padding and the final zero can only come from the
        // call.
        std::memset(out, 'z', sizeof out);
        EXPECT_EQ(make_directory_name(out, c.name), c.status);
        if (c.status == 0) {
            // The length is given, so this comparison does not lean on the terminator, which has
            // its own check.
            EXPECT_EQ(std::string(out, 11), c.directory_name);
            EXPECT_EQ(out[11], '\0');
        }
    }
}

// Two entries share three bytes: the low nibble of the middle byte is the top digit of the first
// entry, its high nibble the bottom digit of the second. BC 9A 78 therefore gives 0xABC and 0x789.
TEST(DecodeFat12, UnpacksTwelveBitPairs)
{
    struct Case {
        const char* what;
        std::int32_t image_size;
        std::int32_t disk_offset;
        Bytes fat_bytes;  // placed at disk offset 1024, as far as the image reaches
        // Counts the whole 1024-byte sectors behind disk_offset and drops the rest: 3 * 1024 +
        // 1023 bytes give 3.
        std::int32_t cluster_count;
        std::vector<std::int32_t> entries;
    } cases[] = {
        {"media and end marks", 4 * 1024, 0, {0xF8, 0xFF, 0xFF, 0x03, 0x40, 0x00}, 4,
         {0xFF8, 0xFFF, 0x003, 0x004}},
        {"nibble order", 2 * 1024, 0, {0xBC, 0x9A, 0x78}, 2, {0xABC, 0x789}},
        {"odd count keeps one of the last pair", 3 * 1024 + 1023, 0,
         {0x01, 0x20, 0x00, 0x03, 0x40, 0x00}, 3, {0x001, 0x002, 0x003}},
        {"behind a header", fdi_offset + 2 * 1024 + 100, fdi_offset, {0x56, 0x34, 0x12}, 2,
         {0x456, 0x123}},
        {"FAT bytes past the end read as zero", fdi_offset + 1024 + 1, fdi_offset,
         {0xAB, 0xCD, 0xEF}, 1, {0x0AB}},
        {"no whole sector after the header", fdi_offset + 500, fdi_offset, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes image(static_cast<std::size_t>(c.image_size), 0);
        for (std::size_t i = 0; i < c.fat_bytes.size(); ++i) {
            std::size_t at = static_cast<std::size_t>(c.disk_offset) + 1024 + i;
            // One case ends a single byte into the FAT, so only 0xAB is stored. The bytes that are
            // missing count as 0, which makes the entry 0x0AB.
            if (at < image.size())
                image[at] = c.fat_bytes[i];
        }
        // No case expects -99, so even a count of 0 must have been written by the call.
        std::int32_t count = -99;
        MessageCatcher messages;
        OwnedBuffer fat = decode_fat12(image.data(), c.image_size, c.disk_offset, &count);
        EXPECT_EQ(messages.take(), "");
        // An image without a whole sector still gives a table, empty but not null. Null is left to
        // mean failure.
        ASSERT_NE(fat, nullptr);
        EXPECT_EQ(count, c.cluster_count);
        EXPECT_EQ(fat_entries(fat.get(), count), c.entries);
    }
}

TEST(DecodeFat12, MatchesTheWritersChainsOnAWholeDisk)
{
    Fat12Disk disk;
    disk.add_file("A.BIN", pattern_bytes(3000, 1), {7, 3, 12});
    disk.add_file("B.BIN", pattern_bytes(5000, 2));
    // Three different digits in the last cluster's entry make a swapped nibble visible at the far
    // end of the table too.
    disk.set_fat_entry(disk.last_cluster(), 0xABC);
    std::int32_t count = 0;
    OwnedBuffer fat = decode_fat12(disk.disk().data(), static_cast<std::int32_t>(disk.disk().size()),
                                   0, &count);
    ASSERT_NE(fat, nullptr);
    ASSERT_EQ(count, Fat12Disk::default_sectors);
    // The loop starts at 0 to take in the two reserved entries. The assertion is fatal, so a
    // shifted table reports once and not for more than a thousand clusters.
    for (int cluster = 0; cluster <= disk.last_cluster(); ++cluster)
        ASSERT_EQ(fat_entry(fat.get(), cluster), disk.fat_entry(cluster)) << "cluster " << cluster;
}

// The disk would begin behind the image's end: (3072 - 4096) / 1024 = -1. The decoder stays silent
// here, and the text for this case comes from open_disk_image.
TEST(DecodeFat12, ANegativeCountGivesNoTableAndNoLine)
{
    Bytes image(3072, 0);
    std::int32_t count = 0;
    MessageCatcher messages;
    OwnedBuffer fat = decode_fat12(image.data(), 3072, fdi_offset, &count);
    EXPECT_EQ(messages.take(), "");
    EXPECT_EQ(fat, nullptr);
    EXPECT_EQ(count, -1);
}

// GoogleTest builds a new fixture object for each test, so a test gets a folder object of its own.
class DiskImageFiles : public testing::Test {
protected:
    TempFolder folder;

    // Writing again under the same name replaces the file, so a test that needs two images at once
    // must name them.
    std::string write_image(const Bytes& bytes, const std::string& name = "disk.img")
    {
        std::string path = folder.file(name);
        write_file(path, bytes);
        return path;
    }
};

TEST_F(DiskImageFiles, OpenFillsTheRecordFromEitherForm)
{
    Fat12Disk disk;
    // The chain runs back and forth, so its entries cannot be right by merely counting upwards.
    disk.add_file("DUNGEON.DAT", pattern_bytes(4096, 3), {20, 2, 9, 4});
    for (int disk_offset : {0, fdi_offset}) {
        SCOPED_TRACE(disk_offset);
        Bytes bytes = image_of(disk, disk_offset);
        std::string path = write_image(bytes);
        DiskImage record{};
        Printed printed = capture([&] { return open_disk_image(&record, path.c_str(), disk_offset); });
        ASSERT_EQ(printed.status, 0);
        EXPECT_EQ(printed.output, "");
        EXPECT_EQ(record.disk_offset, disk_offset);
        // image_size covers the whole file, header included, whereas cluster_count covers the disk
        // alone and is the same for both forms.
        EXPECT_EQ(record.image_size, static_cast<std::int32_t>(bytes.size()));
        EXPECT_EQ(record.cluster_count, Fat12Disk::default_sectors);
        ASSERT_NE(record.image_bytes, nullptr);
        EXPECT_EQ(Bytes(record.image_bytes.get(), record.image_bytes.get() + bytes.size()), bytes);
        ASSERT_NE(record.fat, nullptr);
        // Takes the two reserved entries, the file's chain in its own order, and cluster 5, which
        // belongs to no file.
        for (int cluster : {0, 1, 20, 2, 9, 4, 5})
            EXPECT_EQ(fat_entry(record.fat.get(), cluster), disk.fat_entry(cluster)) << "cluster " << cluster;
    }
}

TEST_F(DiskImageFiles, FailedOpenLeavesTheRecordCleared)
{
    Fat12Disk small(12);
    // The text shows which step refused. 3072 bytes behind a 4096-byte offset give a count of -1
    // and no table. With 3073 bytes, -1023 / 1024 truncates to 0, so a table exists and the length
    // check refuses instead. The root directory ends at 5120 + 192 * 32 = 11264, which makes 11263
    // bytes one too few.
    struct Case {
        const char* what;
        bool present;
        Bytes bytes;
        int disk_offset;
        const char* output;
    } cases[] = {
        {"missing", false, {}, 0, "open error '@'\n"},
        {"empty", true, {}, 0, "read error '@'\n"},
        {"shorter than the header by 1024", true, Bytes(3072), fdi_offset,
         "memory exhaust!can't get fat '@' offset=00001000\n"},
        {"shorter than the header by less", true, Bytes(3073), fdi_offset, "image too short '@'\n"},
        {"no room for the root directory", true, Bytes(11263), 0, "image too short '@'\n"},
        {"root directory cut behind a header", true, Bytes(fdi_offset + 11263), fdi_offset,
         "image too short '@'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = folder.file(std::string(c.what) + ".img");
        if (c.present)
            write_file(path, c.bytes);
        // Non-zero values beforehand show that a failed open clears the numbers and does not just
        // leave the record alone.
        DiskImage record{-7, 123, nullptr, 55, nullptr};
        Printed printed = capture([&] { return open_disk_image(&record, path.c_str(), c.disk_offset); });
        EXPECT_EQ(printed.status, -1);
        EXPECT_EQ(printed.output, with_path(c.output, path));
        EXPECT_EQ(record.disk_offset, 0);
        EXPECT_EQ(record.image_size, 0);
        EXPECT_EQ(record.image_bytes.get(), nullptr);
        EXPECT_EQ(record.cluster_count, 0);
        EXPECT_EQ(record.fat.get(), nullptr);
    }
}

TEST_F(DiskImageFiles, ARootDirectoryEndingAtTheImageEndIsEnough)
{
    Fat12Disk disk(12);
    // 11264 bytes are 11 sectors, which end with the root directory and hold no data cluster. That
    // is the shortest bare image that opens.
    disk.disk().resize(11264);
    std::string path = write_image(disk.disk());
    DiskImage record{};
    Printed printed = capture([&] { return open_disk_image(&record, path.c_str(), 0); });
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.output, "");
    EXPECT_EQ(record.cluster_count, 11);
}

// Opening into a record that holds an image lets go of the former one, after
// a failed open too (the leak check of the sanitizer build sees any loss).
TEST_F(DiskImageFiles, OpeningAgainReplacesTheFormerImage)
{
    Fat12Disk first;
    first.add_file("A.BIN", pattern_bytes(100, 1));
    Fat12Disk second(12);
    std::string first_path = write_image(first.disk(), "first.img");
    std::string second_path = write_image(second.disk(), "second.img");

    DiskImage record{};
    ASSERT_EQ(open_disk_image(&record, first_path.c_str(), 0), 0);
    ASSERT_EQ(open_disk_image(&record, second_path.c_str(), 0), 0);
    EXPECT_EQ(record.image_size, static_cast<std::int32_t>(second.disk().size()));
    EXPECT_EQ(record.cluster_count, 12);
    EXPECT_EQ(Bytes(record.image_bytes.get(), record.image_bytes.get() + record.image_size),
              second.disk());

    // Even a file that cannot be opened costs the record its former image, so a caller cannot fall
    // back on it after a failure.
    Printed printed = capture([&] { return open_disk_image(&record, folder.file("gone").c_str(), 0); });
    EXPECT_EQ(printed.status, -1);
    EXPECT_EQ(record.image_bytes.get(), nullptr);
    EXPECT_EQ(record.fat.get(), nullptr);
}

TEST_F(DiskImageFiles, FreeReleasesOnceAndCanReleaseTheRecord)
{
    Fat12Disk disk;
    std::string path = write_image(disk.disk());

    DiskImage record{};
    ASSERT_EQ(open_disk_image(&record, path.c_str(), 0), 0);
    // With false the record itself stays, here a local variable, and only what it holds is freed.
    // The second call below finds an empty record and must do no harm.
    free_disk_image(&record, false);
    EXPECT_EQ(record.image_bytes.get(), nullptr);
    EXPECT_EQ(record.fat.get(), nullptr);
    EXPECT_EQ(record.image_size, 0);
    EXPECT_EQ(record.cluster_count, 0);
    free_disk_image(&record, false);

    // With true the record is released as well, so it has to come from new and must not be touched
    // after the call.
    DiskImage* owned = new (std::nothrow) DiskImage{};
    ASSERT_NE(owned, nullptr);
    ASSERT_EQ(open_disk_image(owned, path.c_str(), 0), 0);
    free_disk_image(owned, true);
    free_disk_image(nullptr, true);
}

TEST_F(DiskImageFiles, LookupComparesElevenBytesInDirectoryOrder)
{
    // Names are compared in their padded form: AB.X.Y is AB, six blanks and X.Y, which differs
    // from both ABX.Y and AB.XY. The characters @ and ` are 0x20 apart, and so are [ and {, just
    // like the two cases of a letter, so folding by that bit alone would match them wrongly.
    struct Case {
        const char* what;
        std::vector<std::string> entries;
        const char* asked;
        int ignore_case;
        int found;  // index into entries, -1 for "can't find"
    } cases[] = {
        {"lower-case entry", {"dungeon.dat"}, "DUNGEON.DAT", 1, 0},
        {"mixed-case entry", {"Dungeon.Dat"}, "DUNGEON.DAT", 1, 0},
        {"lower-case name asked", {"DUNGEON.DAT"}, "dungeon.dat", 1, 0},
        {"case kept without ignore_case", {"dungeon.dat"}, "DUNGEON.DAT", 0, -1},
        {"exact match without ignore_case", {"dungeon.dat", "DUNGEON.DAT"}, "DUNGEON.DAT", 0, 1},
        {"first of two any-case matches", {"dungeon.dat", "DUNGEON.DAT"}, "DUNGEON.DAT", 1, 0},
        {"first of duplicates", {"A.BIN", "DUNGEON.DAT", "DUNGEON.DAT"}, "DUNGEON.DAT", 1, 1},
        {"second dot in the extension", {"ABX.Y", "AB.XY", "AB.X.Y"}, "AB.X.Y", 1, 2},
        {"only letters fold: @ and `", {"A@.DAT"}, "A`.DAT", 1, -1},
        {"only letters fold: [ and {", {"A{.DAT"}, "A[.DAT", 1, -1},
        {"no extension in the entry", {"DUNGEON"}, "DUNGEON.DAT", 1, -1},
        {"no extension asked", {"DUNGEON.DAT"}, "DUNGEON", 1, -1},
        {"last of 192 entries", {}, "LAST.DAT", 1, 191},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty list stands for the full root directory: 191 fillers and then the wanted file
        // in the last of 192 places.
        if (c.entries.empty()) {
            for (int i = 0; i < 191; ++i)
                c.entries.push_back("FILL" + std::to_string(i));
            c.entries.push_back(c.asked);
        }
        Fat12Disk disk;
        // The index of an entry seeds its contents, so the copied bytes tell which entry was
        // chosen even when two names are equal.
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            disk.add_file(c.entries[i], pattern_bytes(100, static_cast<std::uint32_t>(i)));
        std::string path = write_image(disk.disk());
        DiskImage record{};
        ASSERT_EQ(open_disk_image(&record, path.c_str(), 0), 0);

        Bytes buffer(100, untouched);
        Printed printed = capture(
            [&] { return copy_image_file(&record, c.asked, buffer.data(), 100, c.ignore_case); });
        if (c.found < 0) {
            EXPECT_EQ(printed.status, -1);
            EXPECT_EQ(printed.output, "can't find '" + std::string(c.asked) + "'\n");
            // A failed lookup must not write to the caller's buffer at all.
            EXPECT_EQ(buffer, Bytes(100, untouched));
        } else {
            EXPECT_EQ(printed.status, 0);
            EXPECT_EQ(printed.output, "");
            EXPECT_EQ(buffer, pattern_bytes(100, static_cast<std::uint32_t>(c.found)));
        }
    }
}

TEST_F(DiskImageFiles, LookupPassesOverFreeAndDeletedEntries)
{
    Fat12Disk disk;
    int free_entry = disk.add_file("GAP.BIN", {});
    int deleted_entry = disk.add_file("OLD.BIN", {});
    disk.add_file("DUNGEON.DAT", pattern_bytes(10, 4));
    Bytes& bytes = disk.disk();
    // The root directory starts at 5120 and has 32 bytes per entry. A wiped entry begins with 0,
    // and the search has to go on behind it, since the wanted file comes later.
    std::fill_n(bytes.begin() + 5120 + 32 * free_entry, 32, 0);
    // 0xE5 as the first byte of a name marks a deleted entry in a FAT directory.
    bytes[5120 + 32 * deleted_entry] = 0xE5;
    std::string path = write_image(bytes);

    Bytes buffer(10);
    Printed printed = capture(
        [&] { return read_image_file(path.c_str(), "DUNGEON.DAT", buffer.data(), 10, 0); });
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.output, "");
    EXPECT_EQ(buffer, pattern_bytes(10, 4));
}

TEST_F(DiskImageFiles, CopyFollowsTheChainForLengthBytes)
{
    // One text serves every fault in a chain: a link to 0 or 1, an end mark that comes too early,
    // or a cluster outside the image. Cluster 1223 still has a table entry but lies behind the
    // last data cluster, 1222, while 1232 has no entry either.
    const std::string fat_error = "fat error 'DUNGEON.CBT'\n";
    // damage runs once the file is stored and gets the number of its directory entry. copied is
    // filled in for failures too, because clusters copied before the error stay in the buffer.
    struct Case {
        const char* what;
        int file_bytes;
        std::vector<int> clusters;  // where the file is stored
        std::function<void(Fat12Disk&, int entry)> damage;
        // Cluster c starts at sector c + 9, so a cut to 20 * 1024 + 512 keeps cluster 10 whole and
        // half of 11. A length of 1536 still fits; 2048 fails, and then nothing of the half
        // cluster is copied.
        std::size_t cut_disk_to;  // 0 keeps the whole disk
        // Compared with the size in the directory entry: a larger size is reported and ignored, a
        // smaller or negative one fails before the chain is followed. Length 0 succeeds without
        // looking at the first cluster.
        int length;
        // The chain is followed only while bytes are wanted, so the loop 2, 3, 2, 3, 2 ends by
        // itself after 4 * 1024 + 904 = 5000 bytes.
        std::vector<int> copied;  // the clusters the buffer must hold, in order
        int status;
        std::string output;
    } cases[] = {
        {"contiguous", 4096, {2, 3, 4, 5}, nullptr, 0, 4096, {2, 3, 4, 5}, 0, ""},
        {"fragmented", 5120, {9, 4, 17, 2, 30}, nullptr, 0, 5120, {9, 4, 17, 2, 30}, 0, ""},
        {"38 clusters and a half, backwards", 39424, cluster_range(40, 2), nullptr, 0, 39424,
         cluster_range(40, 2), 0, ""},
        {"size larger copies length bytes", 3072, {5, 6, 7}, nullptr, 0, 2500, {5, 6, 7}, 0,
         "file size mismatch 'DUNGEON.CBT' 3072 != 2500 ... ignored\n"},
        {"size one byte larger", 4097, {2, 3, 4, 5, 6}, nullptr, 0, 4096, {2, 3, 4, 5}, 0,
         "file size mismatch 'DUNGEON.CBT' 4097 != 4096 ... ignored\n"},
        {"size smaller fails before any cluster", 4096, {2, 3, 4, 5},
         [](Fat12Disk& d, int e) { d.set_size(e, 3000); d.set_first_cluster(e, 0); }, 0, 4096, {}, -1,
         "file size error 'DUNGEON.CBT' 3000 < 4096\n"},
        {"negative size", 1024, {2}, [](Fat12Disk& d, int e) { d.set_size(e, -1); }, 0, 10, {}, -1,
         "file size error 'DUNGEON.CBT' -1 < 10\n"},
        {"length 0 with no cluster", 0, {}, nullptr, 0, 0, {}, 0, ""},
        {"length 0 ignores a bad first cluster", 2048, {2, 3},
         [](Fat12Disk& d, int e) { d.set_first_cluster(e, 1); }, 0, 0, {}, 0,
         "file size mismatch 'DUNGEON.CBT' 2048 != 0 ... ignored\n"},
        {"first cluster 0", 2048, {2, 3}, [](Fat12Disk& d, int e) { d.set_first_cluster(e, 0); }, 0,
         2048, {}, -1, fat_error},
        {"first cluster 1", 2048, {2, 3}, [](Fat12Disk& d, int e) { d.set_first_cluster(e, 1); }, 0,
         2048, {}, -1, fat_error},
        {"free entry inside the chain", 4096, {2, 3, 4, 5},
         [](Fat12Disk& d, int) { d.set_fat_entry(3, 0); }, 0, 4096, {2, 3}, -1, fat_error},
        {"end mark before length", 2048, {8, 6}, [](Fat12Disk& d, int e) { d.set_size(e, 4096); }, 0,
         4096, {8, 6}, -1, fat_error},
        {"lowest end mark", 3072, {2, 3, 4}, [](Fat12Disk& d, int) { d.set_fat_entry(2, 0xFF8); }, 0,
         3072, {2}, -1, fat_error},
        {"loop ends with length", 2048, {2, 3},
         [](Fat12Disk& d, int e) { d.set_fat_entry(3, 2); d.set_size(e, 5000); }, 0, 5000,
         {2, 3, 2, 3, 2}, 0, ""},
        {"last cluster on the disk", 1024, {1222}, nullptr, 0, 1024, {1222}, 0, ""},
        {"cluster beyond the disk's end", 2048, {2, 3},
         [](Fat12Disk& d, int) { d.set_fat_entry(2, 1223); }, 0, 2048, {2}, -1, fat_error},
        {"cluster equal to cluster_count", 2048, {2, 3},
         [](Fat12Disk& d, int) { d.set_fat_entry(2, 1232); }, 0, 2048, {2}, -1, fat_error},
        {"half a cluster left in a cut image", 1536, {10, 11}, nullptr, 20 * 1024 + 512, 1536,
         {10, 11}, 0, ""},
        {"cluster cut short by the image end", 2048, {10, 11}, nullptr, 20 * 1024 + 512, 2048, {10},
         -1, fat_error},
    };
    for (const Case& c : cases) {
        for (int disk_offset : {0, fdi_offset}) {
            SCOPED_TRACE(std::string(c.what) + (disk_offset ? " (FDI)" : " (XDF)"));
            Fat12Disk disk;
            // A file stored ahead of the wanted one keeps the latter from being the first
            // directory entry.
            disk.add_file("FILL.BIN", pattern_bytes(40, 9), {1000});
            int entry = disk.add_file("DUNGEON.CBT",
                                      pattern_bytes(static_cast<std::size_t>(c.file_bytes), 5),
                                      c.clusters);
            if (c.damage)
                c.damage(disk, entry);
            // Every data cluster is filled, so that a wrong cluster cannot pass as zeros.
            for (int cluster = 2; cluster <= disk.last_cluster(); ++cluster)
                if (disk.fat_entry(cluster) == 0)
                    std::fill_n(disk.disk().begin() + static_cast<std::ptrdiff_t>(Fat12Disk::cluster_offset(cluster)),
                                Fat12Disk::sector_bytes, static_cast<std::uint8_t>(cluster));
            // Taken after damage and filling, because a cluster whose entry was set to 0 counts as
            // free and is overwritten by the fill, as cluster 3 is in "free entry inside the
            // chain". Taken before the cut, while the disk still has its full length.
            Bytes expected = cluster_bytes(disk.disk(), c.copied, c.length);
            if (c.cut_disk_to != 0)
                disk.disk().resize(c.cut_disk_to);
            std::string path = write_image(image_of(disk, disk_offset));
            DiskImage record{};
            ASSERT_EQ(open_disk_image(&record, path.c_str(), disk_offset), 0);

            // The 2048 bytes behind length catch a reader that copies its last cluster whole
            // instead of stopping at length.
            Bytes buffer(static_cast<std::size_t>(c.length) + 2048, untouched);
            Printed printed = capture([&] {
                return copy_image_file(&record, "DUNGEON.CBT", buffer.data(), c.length, 1);
            });
            EXPECT_EQ(printed.status, c.status);
            EXPECT_EQ(printed.output, c.output);
            EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(expected.size())),
                      expected);
            // Whatever follows the expected bytes must be untouched, whether it lies beyond length
            // or belongs to clusters the reader never reached.
            EXPECT_EQ(Bytes(buffer.begin() + static_cast<std::ptrdiff_t>(expected.size()), buffer.end()),
                      Bytes(buffer.size() - expected.size(), untouched));
        }
    }
}

TEST_F(DiskImageFiles, ReadImageFilePrintsEachFailureInOrder)
{
    const Bytes contents = pattern_bytes(5000, 6);
    Fat12Disk disk;
    disk.add_file("DUNGEON.DAT", contents, {12, 3, 7, 4, 20});
    // Both variants are copied from the finished disk, so they share its file and chain, and the
    // "whole file" case can still use the original.
    Fat12Disk broken = disk;
    broken.set_fat_entry(7, 0);
    Fat12Disk cut = disk;
    // 25 sectors reach up to cluster 15, so 12, 3, 7 and 4 can still be read and only 20, the last
    // of the chain, lies past the end.
    cut.disk().resize(25 * 1024);

    // The first line gives the cause and the second names the image, with the file's name added
    // only once the image has been opened. An ignored size mismatch is no failure, so its line
    // stands alone.
    struct Case {
        const char* what;
        bool present;
        Bytes bytes;
        int disk_offset;
        // Looked up without regard to case, yet printed as the caller wrote it: dungeon.dat finds
        // DUNGEON.DAT and appears in the text in lower case.
        const char* name;
        int length;
        int status;
        const char* output;
    } cases[] = {
        {"missing image", false, {}, fdi_offset, "DUNGEON.DAT", 4096, -1,
         "open error '@'\nerror: read disk image '@'\n"},
        {"empty image", true, {}, 0, "DUNGEON.DAT", 4096, -1,
         "read error '@'\nerror: read disk image '@'\n"},
        {"image shorter than the header", true, Bytes(3000, 0), fdi_offset, "DUNGEON.DAT", 4096, -1,
         "memory exhaust!can't get fat '@' offset=00001000\nerror: read disk image '@'\n"},
        {"image too short", true, Bytes(11000, 0), 0, "DUNGEON.DAT", 4096, -1,
         "image too short '@'\nerror: read disk image '@'\n"},
        {"illegal name", true, disk.disk(), 0, "ABCDEFGHI.DAT", 4096, -1,
         "illegal filename 'ABCDEFGHI.DAT'\nerror: read disk image '@/ABCDEFGHI.DAT'\n"},
        {"missing file", true, disk.disk(), 0, "DUNGEON.CBT", 4096, -1,
         "can't find 'DUNGEON.CBT'\nerror: read disk image '@/DUNGEON.CBT'\n"},
        {"file too small, named as asked", true, disk.fdi(), fdi_offset, "dungeon.dat", 39424, -1,
         "file size error 'dungeon.dat' 5000 < 39424\nerror: read disk image '@/dungeon.dat'\n"},
        {"file larger", true, disk.fdi(), fdi_offset, "Dungeon.Dat", 4096, 0,
         "file size mismatch 'Dungeon.Dat' 5000 != 4096 ... ignored\n"},
        {"broken chain", true, broken.disk(), 0, "DUNGEON.DAT", 5000, -1,
         "fat error 'DUNGEON.DAT'\nerror: read disk image '@/DUNGEON.DAT'\n"},
        {"cluster past the image end", true, cut.disk(), 0, "DUNGEON.DAT", 5000, -1,
         "fat error 'DUNGEON.DAT'\nerror: read disk image '@/DUNGEON.DAT'\n"},
        {"whole file", true, disk.disk(), 0, "DUNGEON.DAT", 5000, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = folder.file(std::string(c.what) + ".img");
        if (c.present)
            write_file(path, c.bytes);
        Bytes buffer(static_cast<std::size_t>(c.length));
        Printed printed = capture([&] {
            return read_image_file(path.c_str(), c.name, buffer.data(), c.length, c.disk_offset);
        });
        EXPECT_EQ(printed.status, c.status);
        EXPECT_EQ(printed.output, with_path(c.output, path));
        if (c.status == 0) {
            // A shorter length is a valid request, so only that many bytes of the file are
            // compared.
            EXPECT_EQ(buffer, Bytes(contents.begin(), contents.begin() + c.length));
        }
    }
}

TEST_F(DiskImageFiles, AnImageBeyondThirtyTwoBitsIsRefusedUnread)
{
    std::string path = folder.file("huge.img");
    write_file(path, {});
    // 2^31 is one more than a signed 32-bit size can hold. Resizing sets the length without
    // writing any contents.
    std::filesystem::resize_file(path, std::uintmax_t{1} << 31);
    Bytes buffer(16);
    Printed printed = capture(
        [&] { return read_image_file(path.c_str(), "DUNGEON.DAT", buffer.data(), 16, 0); });
    EXPECT_EQ(printed.status, -1);
    EXPECT_EQ(printed.output, with_path("read error '@'\nerror: read disk image '@'\n", path));
}

TEST_F(DiskImageFiles, AnImageThatCannotSeekIsRefused)
{
    std::string path = folder.file("pipe");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Holding both ends open lets the reader open the pipe without blocking.
    int held = open(path.c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    DiskImage record{};
    // A pipe can be opened but has no end to seek to, so the reader fails while it looks for the
    // size, before it allocates or reads an image.
    Printed printed = capture([&] { return open_disk_image(&record, path.c_str(), 0); });
    close(held);
    EXPECT_EQ(printed.status, -1);
    EXPECT_EQ(printed.output, with_path("seek error '@' (SEEK_END)\n", path));
    EXPECT_EQ(record.image_bytes.get(), nullptr);
}

TEST_F(DiskImageFiles, NoMemoryForTheImage)
{
#if defined(__SANITIZE_ADDRESS__)
    const char* options = std::getenv("ASAN_OPTIONS");
    if (options == nullptr || std::strstr(options, "allocator_may_return_null=1") == nullptr)
        GTEST_SKIP() << "the sanitizer aborts on a failed allocation unless told to return null";
#endif
    std::string image = folder.file("large.img");
    write_file(image, {});
    // 2^30 fits a signed 32-bit size, so unlike the 2^31 case this image gets past the size check
    // and fails on the allocation.
    std::filesystem::resize_file(image, std::uintmax_t{1} << 30);
    std::string output = folder.file("output.txt");

    // The address space limit would hamper the test runner, so the read runs
    // in a child process whose output goes to a file.
    std::fflush(nullptr);
    // The flush just before matters: fork duplicates unwritten stdio buffers, and both processes
    // could then print the same text.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The exit code tells the parent what went wrong: 3 for a failed set-up, 1 for an
        // unexpected status, 0 for the expected -1.
        if (std::freopen(output.c_str(), "w", stdout) == nullptr)
            _exit(3);
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        // The first number in statm is the size of the address space in pages. The limit builds on
        // it because a fixed one could lie below what the process has already mapped.
        long pages = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1)
            _exit(3);
        std::fclose(statm);
        // 256 MiB above the present size leaves room for small allocations such as stdio buffers,
        // but not for the 1 GiB image. Only the soft limit changes; the hard one stays as
        // getrlimit returned it.
        limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                         (rlim_t{256} << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(3);
        std::uint8_t buffer[16];
        int status = read_image_file(image.c_str(), "DUNGEON.DAT", buffer, 16, 0);
        // _exit does not flush stdio, so without this the redirected text could be lost. It also
        // skips the exit handlers that the child inherited from the test runner.
        std::fflush(stdout);
        _exit(status == -1 ? 0 : 1);
    }
    int wait_status = 0;
    // The parent waits first, so that the child has finished writing the output file before it is
    // read.
    ASSERT_EQ(waitpid(child, &wait_status, 0), child);
    ASSERT_TRUE(WIFEXITED(wait_status));
    EXPECT_EQ(WEXITSTATUS(wait_status), 0);
    Bytes printed = read_file(output);
    EXPECT_EQ(std::string(printed.begin(), printed.end()),
              with_path("memory exhaust!\nerror: read disk image '@'\n", image));
}
