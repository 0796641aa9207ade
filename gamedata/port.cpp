/*
 * Chooses by port where a game file's bytes come from: the PC port reads a plain file, the others
 * read from a disk image, either the one named or the port's default. read_port_file and
 * read_whole_port_file both make this choice and hand the image readers a path and the offset of
 * sector 0. take_port_option fills in the port and the image path they are given, one option per
 * call.
 */
#include <cstdio>
#include <cstring>

#include "base/file_failure.h"
#include "base/message.h"
#include "gamedata/gamedata.h"

const char* const default_image_name[2] = {"U5_Program.fdi", "u5-program.xdf"};

// The FDI form puts a 4096-byte header in front of the disk; XDF is the bare disk.
constexpr int fdi_header_bytes = 4096;
constexpr int xdf_header_bytes = 0;

int port_disk_offset(Port port)
{
    return port == Port::pc98 ? fdi_header_bytes : xdf_header_bytes;
}

const char* port_disk_image(Port port, const char* named_image)
{
    if (port == Port::pc)
        return nullptr;
    if (named_image != nullptr)
        return named_image;
    // The Port values 2 and 3 are no index into the two names, so they are mapped to 0 and 1; the
    // order of default_image_name must match.
    return default_image_name[port == Port::pc98 ? 0 : 1];
}

int read_port_file(Port port, const char* disk_image, const char* file_name,
                   std::uint8_t* buffer, int length, const char* holds)
{
    if (port == Port::pc) {
        const int status = read_game_file(file_name, buffer, length);
        // An explained failure to open the file says all in its one line.
        if (status == game_file_unopened && file_failures_explained())
            return -1;
        // A failed open without an explained line also comes here. Both negative statuses leave as
        // -1, so callers do not meet game_file_unopened.
        if (status < 0) {
            print_message("error: read %s '%s'\n", holds, file_name);
            return -1;
        }
        return 0;
    }
    const char* image = port_disk_image(port, disk_image);
    if (read_image_file(image, file_name, buffer, length, port_disk_offset(port)) < 0) {
        print_message("error: read %s '%s/%s'\n", holds, image, file_name);
        return -1;
    }
    return 0;
}

int read_whole_port_file(Port port, const char* disk_image, const char* file_name,
                         int max_length, WholeFile* file)
{
    if (port == Port::pc)
        return read_whole_game_file(file_name, max_length, file);
    return read_whole_image_file(port_disk_image(port, disk_image), file_name, max_length,
                                 port_disk_offset(port), file);
}

int take_port_option(int count, char* const* args, Port* port, const char** disk_image)
{
    const char* option = args[0];
    if (std::strcmp(option, "--pc") == 0) {
        *port = Port::pc;
        *disk_image = nullptr;
        return 1;
    }
    if (std::strcmp(option, "--pc98") == 0) {
        *port = Port::pc98;
        return 1;
    }
    if (std::strcmp(option, "--x68k") == 0) {
        *port = Port::x68k;
        return 1;
    }
    if (std::strcmp(option, "--disk") == 0) {
        // count includes the option itself, so an image path follows only when it is at least 2.
        if (count < 2)
            return -1;
        *disk_image = args[1];
        return 2;
    }
    return 0;
}
