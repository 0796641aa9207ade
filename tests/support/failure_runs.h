// Small whole runs of vaultplan and vaultcell for the failure tests: their input files,
// the pictures they leave, and a way to run them as an unprivileged user.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/process.h"

using FileBytes = std::vector<std::uint8_t>;
// File name to contents.
using FileSet = std::map<std::string, FileBytes>;

// A vaultplan sheet of 16 x 17 tiles of tile_size pixels at the bit count.
FileBytes level_sheet_file(int bit_count, int tile_size);
// A "DUNGEON.DAT" in which every byte value turns up.
FileBytes level_map_file();
// A vaultcell room sheet of 16 x 32 tiles at 8 or 24 bits.
FileBytes room_sheet_file(int bit_count, int tile_size);
// A 1-bit vaultcell mask sheet of 16 x 32 tiles.
FileBytes room_mask_file(int tile_size);

// A FAT12 disk holding one file in clusters 2 onward, with as few sectors as
// that takes: the bare disk, or behind the 4096-byte FDI header.
FileBytes disk_image_with(const std::string& name, const FileBytes& contents, bool fdi_header);

void lay_out(const TempFolder& folder, const FileSet& files);

// The pictures of the folder with their bytes.
FileSet pictures_with_bytes(const std::string& folder);

// Makes the folder readable, searchable and, when writable is set, writable
// for every user, so that an unprivileged run can work in it.
void open_folder(const std::string& folder, bool writable);

// A copy of the program in its own folder that every user can run, for runs
// with RunOptions::unprivileged wherever the build folder lies.
class ReachableProgram {
public:
    explicit ReachableProgram(const std::string& program);
    const std::string& path() const { return path_; }

private:
    TempFolder folder_;
    std::string path_;
};
