/*
 * Loads a floppy image whole into memory, decodes its FAT and copies files out by following their
 * cluster chains. read_image_file and read_whole_image_file each open a DiskImage, copy from it
 * and release it before they return, so nothing of the image outlives a call. Positions are
 * counted from sector 0 of the disk, and the small helpers at the top add disk_offset when they
 * turn one into a place in the image. The record must be opened before it is searched; a cleared
 * one finds no file.
 */
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/buffer.h"
#include "base/byte_order.h"
#include "base/file_failure.h"
#include "base/message.h"
#include "bitmap/bitmap.h"
#include "gamedata/gamedata.h"

// The fixed FAT12 layout of both ports' disks, in bytes from sector 0.
constexpr std::int64_t sector_bytes = 1024;
constexpr std::int64_t fat_start = 1024;
constexpr std::int64_t root_start = 5120;
// 5120 + 192 * 32 = 11264: the last entry ends exactly here, so one span check up to root_end
// covers the whole directory search.
constexpr std::int64_t root_end = 11264;
constexpr int root_entries = 192;
constexpr std::int64_t entry_bytes = 32;
constexpr int entry_name_bytes = 11;
constexpr int entry_first_cluster = 26;
constexpr int entry_size = 28;
// Cluster n lies in sector n + 9: cluster 2 begins right after the root directory.
constexpr std::int64_t cluster_zero = root_end - 2 * sector_bytes;
constexpr int first_data_cluster = 2;
// The decoded FAT holds each 12-bit entry in 32 bits.
constexpr std::int64_t fat_entry_bytes = 4;
// The game's files are matched whatever the letter case of the directory entry.
constexpr int match_any_case = 1;

// A byte of the disk, or 0 where the disk offset lies outside the image file,
// so that a tiny image never makes the reader look past its end.
static std::uint8_t disk_byte(const std::uint8_t* image_bytes, std::int32_t image_size,
                              std::int32_t disk_offset, std::int64_t at)
{
    // at has 64 bits, so the sum is formed in 64 bits and cannot wrap before the range test.
    std::int64_t position = disk_offset + at;
    if (position < 0 || position >= image_size)
        return 0;
    return image_bytes[position];
}

// Whether count bytes from disk position at lie wholly in the image file. disk_at checks nothing
// itself, so a pointer from it may be read only after this test has covered the span.
static bool disk_span_inside(const DiskImage* image, std::int64_t at, std::int64_t count)
{
    std::int64_t position = image->disk_offset + at;
    return position >= 0 && position + count <= image->image_size;
}

static const std::uint8_t* disk_at(const DiskImage* image, std::int64_t at)
{
    return image->image_bytes.get() + (image->disk_offset + at);
}

OwnedBuffer decode_fat12(const std::uint8_t* image_bytes, std::int32_t image_size,
                         std::int32_t disk_offset, std::int32_t* cluster_count)
{
    // Counts the whole sectors of the disk, not its clusters. As cluster n lies in sector n + 9,
    // the highest numbers below this count point past the image; copy_image_file stops those with
    // disk_span_inside.
    std::int64_t count = (static_cast<std::int64_t>(image_size) - disk_offset) / sector_bytes;
    *cluster_count = static_cast<std::int32_t>(count);

    std::size_t table_bytes = 0;
    OwnedBuffer fat(allocate_checked(&table_bytes, count, fat_entry_bytes));
    if (fat == nullptr)
        return fat;
    // Each group of three bytes packs two entries, low bits first. For k = 1 the bytes 03 40 00
    // give v = 0x004003: entry 2 is v & 0xFFF = 3 and entry 3 is v >> 12 = 4, so cluster 2 leads
    // to 3 and 3 to 4.
    for (std::int64_t k = 0; 2 * k < count; ++k) {
        std::int64_t group = fat_start + 3 * k;
        // Bytes past the image read as 0 and decode to entry 0, which copy_image_file refuses as
        // lying below the first data cluster.
        std::uint32_t v = disk_byte(image_bytes, image_size, disk_offset, group) |
                          disk_byte(image_bytes, image_size, disk_offset, group + 1) << 8 |
                          disk_byte(image_bytes, image_size, disk_offset, group + 2) << 16;
        put_le32(fat.get() + 2 * k * fat_entry_bytes, v & 0xFFF);
        // With an odd count the last group holds one entry: for count 5 and k = 2, entry 5 would
        // lie past the table.
        if (2 * k + 1 < count)
            put_le32(fat.get() + (2 * k + 1) * fat_entry_bytes, v >> 12);
    }
    return fat;
}

// Does no range check: cluster must be from 0 to cluster_count - 1, which copy_image_file tests
// before it asks for the next link.
std::int32_t fat_entry(const std::uint8_t* fat, std::int32_t cluster)
{
    return static_cast<std::int32_t>(get_le32(fat + cluster * fat_entry_bytes));
}

// Steps 2 to 7 of opening: the whole file in one block. Gives 0 or -1 after
// the message; the file is closed on every path.
static int load_image_bytes(DiskImage* image, const char* image_path)
{
    std::FILE* file = std::fopen(image_path, "rb");
    if (file == nullptr) {
        // Saved at once, since the calls below may change errno before the reason is worded.
        const int error_number = errno;
        if (file_failures_explained())
            print_file_failure("open", FileStep::read, image_path, system_reason(error_number));
        else
            print_message("open error '%s'\n", image_path);
        return -1;
    }
    // Stays -1 until the read has succeeded, so each refusal below only has to print its line.
    int status = -1;
    long end = -1;
    std::size_t size = 0;
    if (std::fseek(file, 0, SEEK_END) != 0 || (end = std::ftell(file)) < 0) {
        print_message("seek error '%s' (SEEK_END)\n", image_path);
    } else if (end > INT32_MAX) {
        // image_size is a 32-bit field; a longer file cannot be held.
        print_message("read error '%s'\n", image_path);
    } else if (std::fseek(file, 0, SEEK_SET) != 0) {
        print_message("seek error '%s' (SEEK_SET)\n", image_path);
    } else if ((image->image_bytes = OwnedBuffer(allocate_checked(&size, end, 1))) == nullptr) {
        print_message("memory exhaust!\n");
    } else {
        image->image_size = static_cast<std::int32_t>(end);
        // One block: an empty file reads no block and is refused here.
        if (std::fread(image->image_bytes.get(), size, 1, file) != 1)
            print_message("read error '%s'\n", image_path);
        else
            status = 0;
    }
    std::fclose(file);
    return status;
}

// Loads the bytes, decodes the FAT from them, then tests that the root directory is there. Each
// step needs the one before, and each failure has printed its own line by the time -1 is returned.
int open_disk_image(DiskImage* image, const char* image_path, int disk_offset)
{
    *image = DiskImage{};
    image->disk_offset = disk_offset;

    int status = load_image_bytes(image, image_path);
    if (status == 0) {
        image->fat = decode_fat12(image->image_bytes.get(), image->image_size, image->disk_offset,
                                  &image->cluster_count);
        if (image->fat == nullptr) {
            print_message("memory exhaust!can't get fat '%s' offset=%08X\n", image_path,
                          static_cast<unsigned>(disk_offset));
            status = -1;
        } else if (!disk_span_inside(image, 0, root_end)) {
            // The directory search reads up to the end of the root directory.
            print_message("image too short '%s'\n", image_path);
            status = -1;
        }
    }
    // Also drops image bytes that were loaded before a later step failed. With image_size back at
    // 0 the span test in find_entry fails, so a refused record cannot be searched.
    if (status != 0)
        *image = DiskImage{};
    return status;
}

// Folds the 26 ASCII letters alone, whatever the locale; bytes from 0x80 up are compared as they
// are.
static std::uint8_t ascii_upper(std::uint8_t c)
{
    return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

// Compares all 11 bytes without stopping at a zero, so directory_name must be in the form
// make_directory_name gives, not a plain file name.
static bool entry_name_matches(const std::uint8_t* entry, const char* directory_name,
                               int ignore_case)
{
    for (int i = 0; i < entry_name_bytes; ++i) {
        std::uint8_t a = entry[i];
        std::uint8_t b = static_cast<std::uint8_t>(directory_name[i]);
        if (ignore_case) {
            a = ascii_upper(a);
            b = ascii_upper(b);
        }
        if (a != b)
            return false;
    }
    return true;
}

// The first entry of the root directory with this name, or null. Free and
// deleted entries are compared like any other. A record that does not hold a
// whole root directory (a cleared one) has no entries.
static const std::uint8_t* find_entry(const DiskImage* image, const char* directory_name,
                                      int ignore_case)
{
    if (!disk_span_inside(image, 0, root_end))
        return nullptr;
    for (int i = 0; i < root_entries; ++i) {
        const std::uint8_t* entry = disk_at(image, root_start + i * entry_bytes);
        if (entry_name_matches(entry, directory_name, ignore_case))
            return entry;
    }
    return nullptr;
}

// The size is taken from the directory entry alone. The cluster chain is not walked, so a broken
// one shows only when copy_image_file follows it.
std::int64_t image_file_size(const DiskImage* image, const char* file_name, int ignore_case)
{
    char directory_name[12];
    if (make_directory_name(directory_name, file_name) != 0)
        return -1;
    const std::uint8_t* entry = find_entry(image, directory_name, ignore_case);
    if (entry == nullptr)
        return -1;
    return get_le32(entry + entry_size);
}

// Copies the first length bytes of the file; buffer must have room for them. When the chain breaks
// midway, the clusters copied so far stay in buffer although -1 is returned.
int copy_image_file(const DiskImage* image, const char* file_name, std::uint8_t* buffer,
                    int length, int ignore_case)
{
    char directory_name[12];
    if (make_directory_name(directory_name, file_name) != 0) {
        print_message("illegal filename '%s'\n", file_name);
        return -1;
    }
    const std::uint8_t* entry = find_entry(image, directory_name, ignore_case);
    if (entry == nullptr) {
        print_message("can't find '%s'\n", file_name);
        return -1;
    }
    std::int32_t cluster = get_le16(entry + entry_first_cluster);
    // Taken as signed: a size field with its top bit set turns negative and is refused below for
    // any length from 0 up.
    std::int32_t size = static_cast<std::int32_t>(get_le32(entry + entry_size));
    // Only a file shorter than asked is an error. A longer one gets a notice, and its first length
    // bytes are copied.
    if (size < length) {
        print_message("file size error '%s' %d < %d\n", file_name, size, length);
        return -1;
    }
    if (size > length)
        print_message("file size mismatch '%s' %d != %d ... ignored\n", file_name, size, length);

    // The end mark is never looked for: length alone ends the chain, so a
    // loop ends too, and an early end mark fails the range test.
    std::uint8_t* destination = buffer;
    // For length 2500 the rounds copy 1024, 1024 and 452 bytes. A length of 0 copies nothing and
    // succeeds without looking at the first cluster.
    for (std::int64_t remaining = length; remaining > 0; remaining -= sector_bytes) {
        std::int64_t count = remaining < sector_bytes ? remaining : sector_bytes;
        // cluster_zero is 11264 - 2048 = 9216, so cluster 5 begins at 9216 + 5120 = 14336, the
        // start of sector 14.
        std::int64_t at = cluster_zero + cluster * sector_bytes;
        // Must come before both the copy and the fat_entry lookup, as neither checks its index.
        if (cluster < first_data_cluster || cluster >= image->cluster_count ||
            !disk_span_inside(image, at, count)) {
            print_message("fat error '%s'\n", file_name);
            return -1;
        }
        std::memcpy(destination, disk_at(image, at), static_cast<std::size_t>(count));
        destination += count;
        // After the last piece this link is read but not used.
        cluster = fat_entry(image->fat.get(), cluster);
    }
    return 0;
}

// Pass release_record only for a record made with new. The readers below keep theirs on the stack
// and pass false, since deleting such a record would corrupt the heap.
void free_disk_image(DiskImage* image, bool release_record)
{
    if (image == nullptr)
        return;
    if (release_record)
        delete image;
    else
        *image = DiskImage{};
}

int read_image_file(const char* image_path, const char* file_name, std::uint8_t* buffer,
                    int length, int disk_offset)
{
    DiskImage image{};
    int status = open_disk_image(&image, image_path, disk_offset);
    if (status != 0) {
        // Follows the more exact line that open_disk_image has already printed.
        print_message("error: read disk image '%s'\n", image_path);
    } else {
        status = copy_image_file(&image, file_name, buffer, length, match_any_case);
        if (status != 0)
            print_message("error: read disk image '%s/%s'\n", image_path, file_name);
    }
    free_disk_image(&image, false);
    return status;
}

// Finds the size, allocates that much, then copies. What a failure leaves in file is cleared by
// read_whole_image_file, so this function returns without tidying up.
static int copy_whole_image_file(const DiskImage* image, const char* image_path,
                                 const char* file_name, int max_length, WholeFile* file)
{
    std::int64_t size = image_file_size(image, file_name, match_any_case);
    // A name that does not fit the 8 + 3 form also ends here and counts as absent.
    if (size < 0)
        return file_absent;
    // Tested before allocating; as max_length is an int, it also keeps the cast of size to int
    // below in range.
    if (size > max_length) {
        print_message("error: read '%s/%s': longer than %d bytes\n", image_path, file_name,
                      max_length);
        return -1;
    }
    std::size_t bytes = 0;
    file->bytes = OwnedBuffer(allocate_checked(&bytes, size, 1));
    if (file->bytes == nullptr) {
        print_out_of_memory();
        return file_memory_exhausted;
    }
    file->length = static_cast<int>(size);
    // The length asked for is the entry's own size, so neither of the size messages in
    // copy_image_file can appear here.
    if (copy_image_file(image, file_name, file->bytes.get(), file->length, match_any_case) != 0) {
        print_message("error: read disk image '%s/%s'\n", image_path, file_name);
        return -1;
    }
    return 0;
}

// Only a file missing from an image that did open is file_absent; an image that cannot be opened
// gives -1. The bytes handed back have their own buffer and outlive the image.
int read_whole_image_file(const char* image_path, const char* file_name, int max_length,
                          int disk_offset, WholeFile* file)
{
    *file = WholeFile{};
    DiskImage image{};
    int status = open_disk_image(&image, image_path, disk_offset);
    if (status != 0)
        print_message("error: read disk image '%s'\n", image_path);
    else
        status = copy_whole_image_file(&image, image_path, file_name, max_length, file);
    free_disk_image(&image, false);
    if (status != 0)
        *file = WholeFile{};
    return status;
}
