// The files of the world and the towns, read from where the other game
// files are read (the plain file in the folder for the PC/AT port, else the
// port's disk image). A file that is there but cannot be read, for want of
// the system or of its bytes, costs only the parts that need it: its
// reader's status is then file_unreadable, with the reason in its faults.
#pragma once

#include <cstddef>
#include <string>

#include "gamedata/file_faults.h"
#include "gamedata/gamedata.h"

// Longer than any world file of the game, so that a file of a wrong length
// is refused by the world's own checks.
constexpr int world_file_max_bytes = 1 << 20;

// 0 with the file's bytes; file_absent with nothing printed or kept;
// file_unreadable after the lines of the read that failed; or -1 after the
// line of exhausted memory.
int read_world_file(Port port, const char* disk_image, const char* name, WholeFile* file,
                    FileFaults* faults);

// The file read whole, then handed to its reader, a function of the bytes
// and their count that returns a reader's status: the reader's status, or
// the read's.
template <typename Reader>
int load_world_file(Port port, const char* disk_image, const char* name, FileFaults* faults,
                    Reader read)
{
    WholeFile file;
    const int status = read_world_file(port, disk_image, name, &file, faults);
    if (status != 0)
        return status;
    return read(file.bytes.get(), static_cast<std::size_t>(file.length));
}

// Offsets and bytes as the readers' words show them: "0x1E4A" (digits 4),
// "0x61" (2).
std::string hex_text(unsigned long value, int digits);
