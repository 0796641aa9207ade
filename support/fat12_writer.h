// Builds FAT12 floppy disks in memory, in the fixed layout both ports use:
// 1024-byte sectors, one boot sector, two FATs of 2 sectors (sectors 1-2 and
// 3-4), a 192-entry root directory (sectors 5-10), cluster n in sector n + 9.
// The boot sector carries a matching BIOS parameter block, so the usual FAT
// tools accept the disks.
//
// Besides well-formed files a test can make the awkward cases by hand:
// fragmented chains (add_file with clusters in any order), a chosen first
// cluster or directory size (set_first_cluster, set_size), broken or looping
// chains (set_fat_entry), duplicate entries and names in any letter case
// (add_file takes the name as given), a truncated image (resize disk()).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Fat12Disk {
public:
    static constexpr int sector_bytes = 1024;
    static constexpr int default_sectors = 1232;
    static constexpr int end_of_chain = 0xFFF;
    static constexpr int fdi_header_bytes = 4096;

    // An empty formatted disk of sector_count sectors (12 to 1374).
    explicit Fat12Disk(int sector_count = default_sectors);

    // Stores a file in the next free clusters, in ascending order, and gives
    // its directory entry index. The name is split at its first '.' into a
    // name of up to 8 and an extension of up to 3 characters, case kept
    // ("AB.X.Y" gives AB and X.Y). An empty file gets first cluster 0.
    int add_file(const std::string& name, const std::vector<std::uint8_t>& contents);
    // Stores a file in exactly these clusters, in this order; there must be
    // one per 1024 bytes of contents (an empty list for an empty file).
    int add_file(const std::string& name, const std::vector<std::uint8_t>& contents,
                 const std::vector<int>& clusters);

    // Raw edits for broken disks.
    void set_first_cluster(int entry, int cluster);
    void set_size(int entry, std::int64_t size);
    void set_fat_entry(int cluster, int value);  // written to both FATs
    int fat_entry(int cluster) const;

    // Clusters 2 to last_cluster() can hold data.
    int last_cluster() const;
    // Byte offset of a cluster's data in the disk.
    static std::size_t cluster_offset(int cluster);

    // The bare disk (XDF form); a test may change or cut it freely.
    std::vector<std::uint8_t>& disk() { return disk_; }
    const std::vector<std::uint8_t>& disk() const { return disk_; }
    // The disk behind a 4096-byte header of zeros (FDI form).
    std::vector<std::uint8_t> fdi() const;

private:
    int next_free_cluster(int after) const;
    std::vector<std::uint8_t> disk_;
    int entry_count_ = 0;
};

// Bytes that differ from cluster to cluster and file to file, so that a
// wrong cluster or a wrong offset shows in a comparison.
std::vector<std::uint8_t> pattern_bytes(std::size_t count, std::uint32_t seed);
