#include "gamedata/command_line.h"

#include <cstring>

#include "base/message.h"

namespace {

// The number of arguments args[0] uses, or -1 when the walk ends there.
int take_option(int count, char* const* args, const CommandLine* line)
{
    const char* option = args[0];
    if (std::strcmp(option, "--help") == 0) {
        line->print_usage();
        return -1;
    }
    if (std::strcmp(option, "--version") == 0) {
        print_message(MessageStream::data, "%s version %s\n", line->version_title, VAULT_VERSION);
        return -1;
    }
    int used = 0;
    if (line->port != nullptr)
        used = take_port_option(count, args, line->port, line->disk_image);
    if (used == 0 && line->take_option != nullptr)
        used = line->take_option(line->options, count, args);
    if (used == 0) {
        print_message("unknown option '%s'\n", option);
        return -1;
    }
    return used;
}

}  // namespace

int walk_command_line(int count, char* const* args, const CommandLine* line)
{
    int names = 0;
    for (int i = 0; i < count;) {
        const char* arg = args[i];
        if (arg[0] != '-') {
            if (names == line->name_slot_count) {
                print_message("unneeded parameter '%s'\n", arg);
                return 1;
            }
            *line->name_slots[names] = arg;
            ++names;
            ++i;
            continue;
        }
        int used = take_option(count - i, args + i, line);
        if (used < 0)
            return 1;
        i += used;
    }
    return 0;
}

void print_port_usage(const char* image_holds)
{
    print_message(MessageStream::data, "option: --pc|--pc98|--x68k      specify port of Ultima\n"
                  "                                    --pc    PC/AT (default)\n"
                  "                                    --pc98  PC-9801\n"
                  "                                    --x68k  X68000\n"
                  "        --disk DISK-IMG         read %s from specified image\n"
                  "                                default image filename is\n"
                  "                                    %s (PC-9801)\n"
                  "                                    %s (X68000)\n",
                  image_holds, default_image_name[0], default_image_name[1]);
}
