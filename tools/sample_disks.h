// The two floppy disk images of the sample set, each holding the game files
// of the sample on a FAT12 disk in the layout the programs read.
#pragma once

#include <cstdint>
#include <vector>

struct SampleFile {
    const char* name;
    const std::vector<std::uint8_t>* bytes;
};

// "U5_Program.fdi": a 4096-byte header of zeros in front of the disk.
std::vector<std::uint8_t> make_pc98_image(const std::vector<SampleFile>& files);
// "u5-program.xdf": the bare disk, with the files in the other order.
std::vector<std::uint8_t> make_x68k_image(const std::vector<SampleFile>& files);
