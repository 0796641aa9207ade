#include "vaultatlas/atlas_settings.h"

#include <cstring>
#include <iterator>

#include "base/message.h"
#include "gamedata/command_line.h"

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
    print_message(MessageStream::data, "usage: vaultatlas [options] [OUT-DIR]\n");
    print_port_usage("dungeon data");
    print_message(MessageStream::data,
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
                  default_mask_sheet);
}

// Returns the number of arguments used (2), 0 when args[0] is no file
// option, or -1 after printing that its file name is missing.
int take_file_option(void* context, int count, char* const* args)
{
    AtlasSettings* settings = static_cast<AtlasSettings*>(context);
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

}  // namespace

int parse_atlas_arguments(int count, char* const* args, AtlasSettings* settings)
{
    AtlasSettings s = {Port::pc, nullptr, "DUNGEON.DAT", "DUNGEON.CBT", nullptr,
                       nullptr,  nullptr, nullptr,       "atlas"};
    const char** const names[] = {&s.out_folder};
    const CommandLine line = {
        .name_slots = names,
        .name_slot_count = static_cast<int>(std::size(names)),
        .port = &s.port,
        .disk_image = &s.disk_image,
        .print_usage = print_usage,
        .version_title = "vaultatlas",
        .take_option = take_file_option,
        .options = &s,
    };
    if (walk_command_line(count, args, &line) != 0)
        return 1;
    *settings = s;
    return 0;
}
