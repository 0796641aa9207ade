/*
 * Reads a world file whole and gives the messages about it their common form.
 */
#include "world/world_file.h"

#include <cstdio>

#include "base/message.h"

int read_world_file(Port port, const char* disk_image, const char* name, WorldFile* file)
{
    *file = WorldFile{};
    const int status =
        read_whole_port_file(port, disk_image, name, world_file_max_bytes, &file->contents);
    // On a failure source stays empty; only a file that was read gets a name.
    if (status != 0)
        return status;
    file->source = name;
    if (port != Port::pc)
        file->source = std::string(port_disk_image(port, disk_image)) + "/" + name;
    return 0;
}

void print_world_problem(const char* source, const std::string& problem)
{
    print_message("error: world '%s': %s\n", source, problem.c_str());
}

std::string hex_text(unsigned long value, int digits)
{
    // Room for a 64-bit value: "0x", 16 digits and the NUL take 19. digits is a minimum, so a
    // longer value is not cut to it.
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*lX", digits, value);
    return text;
}
