/*
 * Keeps a FAT12 disk as one byte vector and edits it in place. The constructor writes the boot
 * sector and the two reserved FAT entries; the short add_file picks free clusters and hands them
 * to the longer one, which links the chain, copies the data and fills a directory entry. Free
 * clusters are found by reading the first FAT, so raw edits through set_fat_entry change what
 * later files may use. entry_count_ alone decides the next directory slot, and the size of disk_
 * decides the last usable cluster.
 */
#include "support/fat12_writer.h"

#include <algorithm>
#include <stdexcept>

#include "bitmap/bitmap.h"

namespace {

constexpr int reserved_sectors = 1;
constexpr int fat_count = 2;
constexpr int fat_sectors = 2;
constexpr int root_entries = 192;
constexpr int entry_bytes = 32;
// Five sectors (1 + 2 * 2) come first, so the root directory starts at byte 5120; its 192 * 32 =
// 6144 bytes put data_start at 11264, again on a sector boundary.
constexpr int root_start = (reserved_sectors + fat_count * fat_sectors) * Fat12Disk::sector_bytes;
constexpr int data_start = root_start + root_entries * entry_bytes;
// Two 12-bit entries share three bytes: 2048 * 2 / 3 gives 1365 entries, numbered 0 to 1364.
constexpr int fat_entries = fat_sectors * Fat12Disk::sector_bytes * 2 / 3;
constexpr int min_sectors = data_start / Fat12Disk::sector_bytes + 1;
// FAT entries 0 and 1 have no data sector, hence the - 2: with 11 + 1365 - 2 = 1374 sectors the
// last cluster, 1364, is also the last FAT entry.
constexpr int max_sectors = data_start / Fat12Disk::sector_bytes + fat_entries - 2;
constexpr std::uint8_t media_byte = 0xFE;
constexpr int archive_attribute = 0x20;
// The year since 1980 starts at bit 9, the month at bit 5 and the day at bit 0, which gives
// 0x2821.
constexpr int date_2000_01_01 = (2000 - 1980) << 9 | 1 << 5 | 1;

// Stops before the terminating zero, so the byte after the text keeps its value.
void put_text(std::vector<std::uint8_t>& bytes, std::size_t at, const char* text)
{
    for (std::size_t i = 0; text[i] != '\0'; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(text[i]);
}

void write_boot_sector(std::vector<std::uint8_t>& disk, int sector_count)
{
    put_text(disk, 0, "\xEB\x3C\x90" "VAULTFAT");
    put_le16(&disk[11], Fat12Disk::sector_bytes);
    disk[13] = 1;  // sectors per cluster
    put_le16(&disk[14], reserved_sectors);
    disk[16] = fat_count;
    put_le16(&disk[17], root_entries);
    put_le16(&disk[19], static_cast<unsigned>(sector_count));
    disk[21] = media_byte;
    put_le16(&disk[22], fat_sectors);
    put_le16(&disk[24], 8);  // sectors per track
    put_le16(&disk[26], 2);  // heads
    disk[38] = 0x29;     // the extended fields below are present
    put_le32(&disk[39], 0x5A17C0DE);
    // The label takes 11 bytes and the file system type 8, both padded with spaces, which fills
    // bytes 43 to 61.
    put_text(disk, 43, "NO NAME    FAT12   ");
    disk[510] = 0x55;
    disk[511] = 0xAA;
}

std::size_t entry_offset(int entry)
{
    if (entry < 0 || entry >= root_entries)
        throw std::out_of_range("no such directory entry");
    return static_cast<std::size_t>(root_start + entry * entry_bytes);
}

}  // namespace

Fat12Disk::Fat12Disk(int sector_count)
{
    if (sector_count < min_sectors || sector_count > max_sectors)
        throw std::invalid_argument("sector count outside the FAT12 layout");
    disk_.assign(static_cast<std::size_t>(sector_count) * sector_bytes, 0);
    write_boot_sector(disk_, sector_count);
    // Needs disk_ at its full size, since set_fat_entry edits it in place. Entry 0 becomes 0xFFE,
    // the media byte below four set bits.
    set_fat_entry(0, 0xF00 | media_byte);
    set_fat_entry(1, end_of_chain);
}

// Follows the current size of disk_, so cutting the disk lowers it. The default 1232 sectors give
// 1232 - 11 + 1 = 1222; a partial last sector does not count.
int Fat12Disk::last_cluster() const
{
    return static_cast<int>(disk_.size() / sector_bytes) - data_start / sector_bytes + 1;
}

std::size_t Fat12Disk::cluster_offset(int cluster)
{
    // Data clusters are numbered from 2: cluster 2 lies at byte 11264, cluster 3 at 12288.
    return static_cast<std::size_t>(data_start) + static_cast<std::size_t>(cluster - 2) * sector_bytes;
}

int Fat12Disk::fat_entry(int cluster) const
{
    if (cluster < 0 || cluster >= fat_entries)
        throw std::out_of_range("FAT entry outside the FAT");
    // Entry 5 starts at byte 5 * 3 / 2 = 7 of the first FAT. An odd entry is the upper 12 bits of
    // the 16-bit pair read there, an even one the lower 12.
    std::size_t at = reserved_sectors * sector_bytes + static_cast<std::size_t>(cluster) * 3 / 2;
    unsigned pair = get_le16(&disk_.at(at));
    return static_cast<int>(cluster % 2 == 0 ? pair & 0xFFF : pair >> 4);
}

void Fat12Disk::set_fat_entry(int cluster, int value)
{
    if (cluster < 0 || cluster >= fat_entries || value < 0 || value > 0xFFF)
        throw std::out_of_range("FAT entry or value outside FAT12");
    for (int copy = 0; copy < fat_count; ++copy) {
        std::size_t at = static_cast<std::size_t>((reserved_sectors + copy * fat_sectors) * sector_bytes) +
                         static_cast<std::size_t>(cluster) * 3 / 2;
        unsigned pair = get_le16(&disk_.at(at));
        unsigned v = static_cast<unsigned>(value);
        // The other four bits of the pair belong to a neighbouring entry and must survive: storing
        // 0xABC in entry 5 keeps the low four bits, which are part of entry 4.
        pair = cluster % 2 == 0 ? (pair & 0xF000) | v : (pair & 0x000F) | v << 4;
        put_le16(&disk_[at], pair);
    }
}

int Fat12Disk::next_free_cluster(int after) const
{
    for (int cluster = after + 1; cluster <= last_cluster(); ++cluster)
        if (fat_entry(cluster) == 0)
            return cluster;
    throw std::length_error("disk full");
}

int Fat12Disk::add_file(const std::string& name, const std::vector<std::uint8_t>& contents)
{
    std::vector<int> clusters;
    int cluster = 1;
    for (std::size_t done = 0; done < contents.size(); done += sector_bytes) {
        // The search reserves nothing, so each one starts after the previous pick; otherwise it
        // would find the same cluster again.
        cluster = next_free_cluster(cluster);
        clusters.push_back(cluster);
    }
    return add_file(name, contents, clusters);
}

int Fat12Disk::add_file(const std::string& name, const std::vector<std::uint8_t>& contents,
                        const std::vector<int>& clusters)
{
    std::size_t dot = name.find('.');
    std::string base = name.substr(0, dot);
    std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (base.size() > 8 || extension.size() > 3)
        throw std::invalid_argument("name does not fit 8 + 3: " + name);
    // Rounds up: 1025 bytes need two clusters, 0 bytes need none.
    if (clusters.size() != (contents.size() + sector_bytes - 1) / sector_bytes)
        throw std::invalid_argument("one cluster per 1024 bytes needed: " + name);
    if (entry_count_ == root_entries)
        throw std::length_error("root directory full");

    for (std::size_t i = 0; i < clusters.size(); ++i) {
        // Each cluster is marked in the FAT as soon as it is accepted, so one listed twice is
        // refused at its second turn.
        if (clusters[i] < 2 || clusters[i] > last_cluster() || fat_entry(clusters[i]) != 0)
            throw std::invalid_argument("cluster not free: " + std::to_string(clusters[i]));
        int next = i + 1 < clusters.size() ? clusters[i + 1] : end_of_chain;
        set_fat_entry(clusters[i], next);
        std::size_t begin = i * sector_bytes;
        std::size_t end = std::min(contents.size(), begin + sector_bytes);
        std::copy(contents.begin() + static_cast<std::ptrdiff_t>(begin),
                  contents.begin() + static_cast<std::ptrdiff_t>(end),
                  disk_.begin() + static_cast<std::ptrdiff_t>(cluster_offset(clusters[i])));
    }

    int entry = entry_count_++;
    std::size_t at = entry_offset(entry);
    // The dot is not stored. Padding brings the name to exactly 11 bytes, right up to the
    // attribute byte: "A.B" becomes A, seven spaces, B, two spaces.
    std::string padded = base + std::string(8 - base.size(), ' ') + extension +
                         std::string(3 - extension.size(), ' ');
    put_text(disk_, at, padded.c_str());
    disk_[at + 11] = archive_attribute;
    put_le16(&disk_[at + 16], date_2000_01_01);  // created
    put_le16(&disk_[at + 18], date_2000_01_01);  // last access
    put_le16(&disk_[at + 24], date_2000_01_01);  // last written
    set_first_cluster(entry, clusters.empty() ? 0 : clusters.front());
    set_size(entry, static_cast<std::int64_t>(contents.size()));
    return entry;
}

void Fat12Disk::set_first_cluster(int entry, int cluster)
{
    // Only the low 16 bits are kept, so -1 is stored as 0xFFFF.
    put_le16(&disk_[entry_offset(entry) + 26], static_cast<unsigned>(cluster) & 0xFFFF);
}

void Fat12Disk::set_size(int entry, std::int64_t size)
{
    put_le32(&disk_[entry_offset(entry) + 28], static_cast<std::uint32_t>(size));
}

std::vector<std::uint8_t> Fat12Disk::fdi() const
{
    std::vector<std::uint8_t> image(fdi_header_bytes + disk_.size(), 0);
    std::copy(disk_.begin(), disk_.end(), image.begin() + fdi_header_bytes);
    return image;
}

std::vector<std::uint8_t> pattern_bytes(std::size_t count, std::uint32_t seed)
{
    std::vector<std::uint8_t> bytes(count);
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods. The same seed gives the same bytes, and a smaller count gives a prefix of them.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}
