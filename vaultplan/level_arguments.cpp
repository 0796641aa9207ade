#include <cstdio>
#include <cstring>

#include "bitmap/message.h"
#include "vaultplan/level_plan.h"

namespace {

const char* const program_version = VAULT_VERSION;

void print_usage()
{
    print_message(MessageStream::data, "usage: vaultplan [options] [SHAPES-FILE]\n"
                "option: --pc|--pc98|--x68k      specify port of Ultima\n"
                "                                    --pc    PC/AT (default)\n"
                "                                    --pc98  PC-9801\n"
                "                                    --x68k  X68000\n"
                "        --disk DISK-IMG         read dungeon map from specified image\n"
                "                                default image filename is\n"
                "                                    %s (PC-9801)\n"
                "                                    %s (X68000)\n"
                "        --help                  print usage\n"
                "\n"
                "read shape data from 'vaultplan.bmp' if not specified\n",
                default_image_name[0], default_image_name[1]);
}

}  // namespace

int parse_level_arguments(int count, char* const* args, LevelSettings* settings)
{
    *settings = LevelSettings{Port::pc, nullptr, "vaultplan.bmp", "DUNGEON.DAT"};
    bool shape_named = false;
    for (int i = 0; i < count;) {
        const char* arg = args[i];
        if (arg[0] != '-') {
            if (shape_named) {
                print_message("unneeded parameter '%s'\n", arg);
                return 1;
            }
            settings->shape_file = arg;
            shape_named = true;
            ++i;
            continue;
        }
        if (std::strcmp(arg, "--help") == 0) {
            print_usage();
            return 1;
        }
        if (std::strcmp(arg, "--version") == 0) {
            print_message(MessageStream::data, "vaultplan - Ultima V dungeon map bitmap creator version %s\n",
                        program_version);
            return 1;
        }
        int used = take_port_option(count - i, args + i, &settings->port, &settings->disk_image);
        if (used < 0)
            return 1;
        if (used == 0) {
            print_message("unknown option '%s'\n", arg);
            return 1;
        }
        i += used;
    }
    return 0;
}
