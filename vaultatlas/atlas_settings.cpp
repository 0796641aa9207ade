#include "vaultatlas/atlas_settings.h"

#include <cstring>

#include "bitmap/message.h"

#ifndef VAULT_VERSION
#error "VAULT_VERSION must name the project version"
#endif

const char* const default_plan_sheet = "vaultplan.bmp";
const char* const default_room_sheet = "vaultcell.bmp";
const char* const default_mask_sheet = "vaultcell-mask.bmp";

namespace {

struct FileOption {
    const char* name;
    const char* AtlasSettings::*file;
};

constexpr FileOption file_options[] = {
    {"--plan-sheet", &AtlasSettings::plan_sheet},
    {"--room-sheet", &AtlasSettings::room_sheet},
    {"--mask",       &AtlasSettings::mask_sheet},
    {"--names",      &AtlasSettings::names_file},
};

void print_usage()
{
    print_message(MessageStream::data, "usage: vaultatlas [options] [OUT-DIR]\n"
                  "option: --pc|--pc98|--x68k      specify port of Ultima\n"
                  "                                    --pc    PC/AT (default)\n"
                  "                                    --pc98  PC-9801\n"
                  "                                    --x68k  X68000\n"
                  "        --disk DISK-IMG         read dungeon data from specified image\n"
                  "                                default image filename is\n"
                  "                                    %s (PC-9801)\n"
                  "                                    %s (X68000)\n"
                  "        --plan-sheet FILE       level map tiles (default 'vaultplan.bmp')\n"
                  "        --room-sheet FILE       combat room tiles (default 'vaultcell.bmp')\n"
                  "                                with neither sheet named nor in the\n"
                  "                                folder, both are painted from the\n"
                  "                                game's 'TILES.16'\n"
                  "        --mask FILE             combat room mask (default '%s'\n"
                  "                                when that file exists)\n"
                  "        --names FILE            tile names over the game's LOOK2.DAT\n"
                  "                                (lines 'FIRST[-LAST] NAME')\n"
                  "        --help                  print usage\n"
                  "        --version               print version\n"
                  "\n"
                  "write the atlas into 'atlas' if OUT-DIR is not specified\n",
                  default_image_name[0], default_image_name[1], default_mask_sheet);
}

// Returns the number of arguments used (2), 0 when args[0] is no file
// option, or -1 after printing that its file name is missing.
int take_file_option(int count, char* const* args, AtlasSettings* settings)
{
    for (const FileOption& option : file_options) {
        if (std::strcmp(args[0], option.name) != 0)
            continue;
        if (count < 2) {
            print_message("no file name after '%s'\n", option.name);
            return -1;
        }
        settings->*option.file = args[1];
        return 2;
    }
    return 0;
}

// Returns the number of arguments used, or -1 when the walk ends here: after
// the usage text, the version or a refusal.
int take_option(int count, char* const* args, AtlasSettings* settings)
{
    const char* name = args[0];
    if (std::strcmp(name, "--help") == 0) {
        print_usage();
        return -1;
    }
    if (std::strcmp(name, "--version") == 0) {
        print_message(MessageStream::data, "vaultatlas version %s\n", VAULT_VERSION);
        return -1;
    }
    int used = take_port_option(count, args, &settings->port, &settings->disk_image);
    if (used == 0)
        used = take_file_option(count, args, settings);
    if (used == 0) {
        print_message("unknown option '%s'\n", name);
        return -1;
    }
    return used;
}

}  // namespace

int parse_atlas_arguments(int count, char* const* args, AtlasSettings* settings)
{
    AtlasSettings s = {Port::pc, nullptr, "DUNGEON.DAT", "DUNGEON.CBT", nullptr,
                       nullptr,  nullptr, nullptr,       "atlas"};
    bool folder_named = false;
    for (int i = 0; i < count;) {
        const char* arg = args[i];
        if (arg[0] != '-') {
            if (folder_named) {
                print_message("unneeded parameter '%s'\n", arg);
                return 1;
            }
            s.out_folder = arg;
            folder_named = true;
            ++i;
            continue;
        }
        int used = take_option(count - i, args + i, &s);
        if (used < 0)
            return 1;
        i += used;
    }
    *settings = s;
    return 0;
}
