/*
 * Turns the outcome of a file read into the statuses the world's readers share, and writes numbers
 * in hexadecimal for their messages.
 */
#include "world/world_file.h"

#include <cstdio>

int read_world_file(Port port, const char* disk_image, const char* name, WholeFile* file,
                    FileFaults* faults)
{
    *file = WholeFile{};
    const int status = read_whole_port_file(port, disk_image, name, world_file_max_bytes, file);
    // Tested before the general failure, so that exhausted memory ends the load instead of costing
    // one part.
    if (status == file_memory_exhausted)
        return -1;
    if (status < 0) {
        faults->unreadable = "cannot be read";
        return file_unreadable;
    }
    return status;
}

std::string hex_text(unsigned long value, int digits)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*lX", digits, value);
    return text;
}
