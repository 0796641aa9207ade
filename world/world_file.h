// The files of the world, read from where the other game files are read
// (the plain file in the folder for the PC/AT port, else the port's disk
// image), and the one form of every line that refuses one of them:
//
//   error: world 'SOURCE': what is wrong
//
// SOURCE is the file's name, or IMAGE/NAME for a file on a disk image.
#pragma once

#include <string>

#include "gamedata/gamedata.h"

// Longer than any world file of the game, so that a file of a wrong length
// is refused by the world's own checks, in the world's own line.
constexpr int world_file_max_bytes = 1 << 20;

struct WorldFile {
    WholeFile contents;
    std::string source;  // as the lines name it
};

// 0, file_absent (nothing printed, nothing kept), or -1 after the reader's
// line.
int read_world_file(Port port, const char* disk_image, const char* name, WorldFile* file);

// Prints "error: world 'SOURCE': PROBLEM".
void print_world_problem(const char* source, const std::string& problem);

// Offsets and bytes as the lines show them: "0x1E4A" (digits 4), "0x61" (2).
std::string hex_text(unsigned long value, int digits);
