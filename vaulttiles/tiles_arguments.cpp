/*
 * Fills a TilesSettings from the command line and decides whether a run follows.
 * parse_tiles_arguments sets the defaults and hands walk_command_line a CommandLine that points
 * into the settings. The walk calls back take_tiles_option for this program's own options, and
 * those with a value go through take_value. Refusals go out under the program name.
 */
#include <cstring>
#include <iterator>

#include "base/message.h"
#include "dungeon/sheet_layout.h"
#include "gamedata/command_line.h"
#include "gamedata/tiles_file.h"
#include "vaulttiles/tiles_run.h"

namespace {

constexpr const char* program_name = "vaulttiles";

void print_usage()
{
    // The five names after the text fill its '%s' marks in order: the mask sheet, the two
    // spellings of the tile file, then the room and level sheets.
    print_message(MessageStream::data, "usage: vaulttiles [options] [TILES-FILE]\n"
                  "option: --out DIR               write the sheets into DIR (made if missing)\n"
                  "        --mask                  also write the mask sheet\n"
                  "                                '%s'\n"
                  "        --table FILE            read the level map table from FILE\n"
                  "        --print-table           print the level map table, write no sheet\n"
                  "        -q, --quiet             print nothing when all goes well\n"
                  "                                (warnings and errors still show)\n"
                  "        -h, --help              print usage\n"
                  "        --version               print version\n"
                  "\n"
                  "read tiles from '%s' (or '%s') if not specified,\n"
                  "write '%s' and '%s', each whole or not at all,\n"
                  "and end with a line that names them\n"
                  "\n"
                  "exit status: 0    the sheets were written, or the table printed\n"
                  "             1    the command line was refused\n"
                  "             2    the run failed\n"
                  "             130  interrupted (143 for SIGTERM)\n",
                  room_mask_file_name, tile_file_name, tile_file_folded_name, room_sheet_file_name,
                  level_sheet_file_name);
}

// The option's value is the next argument, whatever it looks like.
int take_value(int count, char* const* args, const char** value, const char* missing)
{
    // An empty name is no name: an empty folder would put the sheets at the
    // root of the file system.
    if (count < 2 || args[1][0] == '\0') {
        // count takes in the option itself, so 1 means that nothing follows it; testing it first
        // keeps args[1] from being read past the last argument.
        print_refusal(program_name, "%s", missing);
        return -1;
    }
    *value = args[1];
    // Two arguments are used up: after "--out DIR --mask" the walk goes on at "--mask", while
    // "--out --mask" makes "--mask" the folder.
    return 2;
}

// The number of arguments used (1 or 2), 0 for an unknown option, or -1
// after printing that its value is missing.
int take_tiles_option(void* context, int count, char* const* args)
{
    // The pointer that parse_tiles_arguments put into the CommandLine's options comes back as
    // context, so the two types must stay the same.
    TilesSettings* settings = static_cast<TilesSettings*>(context);
    const char* arg = args[0];
    if (std::strcmp(arg, "--mask") == 0) {
        settings->mask = true;
        return 1;
    }
    if (std::strcmp(arg, "--print-table") == 0) {
        settings->print_table = true;
        return 1;
    }
    if (std::strcmp(arg, "-q") == 0 || std::strcmp(arg, "--quiet") == 0) {
        settings->quiet = true;
        return 1;
    }
    if (std::strcmp(arg, "--out") == 0)
        return take_value(count, args, &settings->out_folder, "no output folder");
    if (std::strcmp(arg, "--table") == 0)
        return take_value(count, args, &settings->table_file, "no table file");
    return 0;
}

}  // namespace

bool parse_tiles_arguments(int count, char* const* args, TilesSettings* settings, int* status)
{
    *settings = TilesSettings{nullptr, nullptr, nullptr, false, false, false};
    // A file name argument replaces the null in tiles_file; without one it stays null, and the run
    // looks for the file itself.
    const char** const names[] = {&settings->tiles_file};
    const CommandLine line = {
        .name_slots = names,
        .name_slot_count = static_cast<int>(std::size(names)),
        .port = nullptr,
        .disk_image = nullptr,
        .print_usage = print_usage,
        .version_title = program_name,
        .take_option = take_tiles_option,
        .options = settings,
        .refusal_name = program_name,
        .help = HelpConvention::tool,
    };
    return walk_command_line(count, args, &line, status);
}
