#include "vaultatlas/atlas_settings.h"

#include <cstring>
#include <iterator>

#include "base/message.h"
#include "dungeon/dungeons.h"
#include "dungeon/sheet_layout.h"
#include "dungeon/tile_names.h"
#include "gamedata/command_line.h"
#include "gamedata/tiles_file.h"

namespace {

constexpr const char* program_name = "vaultatlas";

struct FileOption {
    const char* name;
    const char* AtlasSettings::*file;
};

constexpr FileOption file_options[] = {
    {"--plan-sheet", &AtlasSettings::level_sheet},
    {"--room-sheet", &AtlasSettings::room_sheet},
    {"--mask",       &AtlasSettings::mask_sheet},
    {"--names",      &AtlasSettings::names_file},
};

void print_usage()
{
    print_message(MessageStream::data, "usage: vaultatlas [options] [OUT-DIR]\n");
    print_port_usage("dungeon data");
    print_message(MessageStream::data,
                  "        --plan-sheet FILE       level map tiles (default '%s')\n"
                  "        --room-sheet FILE       combat room tiles (default '%s')\n"
                  "                                with neither sheet named nor in the\n"
                  "                                folder, both are painted from the\n"
                  "                                game's '%s'\n"
                  "        --mask FILE             combat room mask (default '%s'\n"
                  "                                when that file exists)\n"
                  "        --names FILE            tile names over the game's %s\n"
                  "                                (lines 'FIRST[-LAST] NAME')\n"
                  "        -q, --quiet             print nothing when all goes well: no\n"
                  "                                closing line, no notes (warnings and\n"
                  "                                errors still show)\n"
                  "        -h, --help              print usage\n"
                  "        --version               print version\n"
                  "\n"
                  "write the atlas into OUT-DIR (default 'atlas', made if missing): its\n"
                  "pages, 'style.css' and the pictures in 'pictures/', each file whole or\n"
                  "not at all; end with a line that counts them and names the page to open\n"
                  "\n"
                  "exit status: 0    the whole atlas was written\n"
                  "             1    the command line was refused\n"
                  "             2    the run failed\n"
                  "             3    the atlas was written, but something of a game file\n"
                  "                  that is there was left out (the warnings say what)\n"
                  "             130  interrupted (143 for SIGTERM)\n",
                  level_sheet_file_name, room_sheet_file_name, tile_file_name, room_mask_file_name,
                  look_file_name);
}

bool is_quiet_option(const char* arg)
{
    return std::strcmp(arg, "-q") == 0 || std::strcmp(arg, "--quiet") == 0;
}

// Returns the number of arguments used (1 for the quiet option, 2 for a
// file option), 0 when args[0] is none of them, or -1 after printing that a
// file name is missing.
int take_atlas_option(void* context, int count, char* const* args)
{
    AtlasSettings* settings = static_cast<AtlasSettings*>(context);
    if (is_quiet_option(args[0])) {
        settings->quiet = true;
        return 1;
    }
    for (const FileOption& option : file_options) {
        if (std::strcmp(args[0], option.name) != 0)
            continue;
        if (count < 2) {
            print_refusal(program_name, "no file name after '%s'", option.name);
            return -1;
        }
        settings->*option.file = args[1];
        return 2;
    }
    return 0;
}

}  // namespace

bool parse_atlas_arguments(int count, char* const* args, AtlasSettings* settings, int* status)
{
    AtlasSettings s = {Port::pc, nullptr, map_file_name, room_file_name, nullptr,
                       nullptr,  nullptr, nullptr,       "atlas",        false};
    const char** const names[] = {&s.out_folder};
    const CommandLine line = {
        .name_slots = names,
        .name_slot_count = static_cast<int>(std::size(names)),
        .port = &s.port,
        .disk_image = &s.disk_image,
        .print_usage = print_usage,
        .version_title = program_name,
        .take_option = take_atlas_option,
        .options = &s,
        .refusal_name = program_name,
        .help = HelpConvention::tool,
    };
    if (!walk_command_line(count, args, &line, status))
        return false;
    *settings = s;
    return true;
}
