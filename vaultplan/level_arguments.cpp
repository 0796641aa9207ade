/*
 * Turns vaultplan's arguments into a LevelSettings: it lays down the defaults, then lets
 * walk_command_line overwrite them through the pointers held in a CommandLine.
 */
#include <iterator>

#include "base/message.h"
#include "dungeon/sheet_layout.h"
#include "gamedata/command_line.h"
#include "vaultplan/level_plan.h"

namespace {

void print_usage()
{
    print_message(MessageStream::data, "usage: vaultplan [options] [SHAPES-FILE]\n");
    print_port_usage("dungeon map");
    print_message(MessageStream::data,
                  "        --help                  print usage\n"
                  "\n"
                  "read shape data from '%s' if not specified\n",
                  level_sheet_file_name);
}

}  // namespace

int parse_level_arguments(int count, char* const* args, LevelSettings* settings)
{
    *settings = LevelSettings{Port::pc, nullptr, level_sheet_file_name, map_file_name};
    // The file name argument lands here; map_file has no slot, so it keeps map_file_name.
    const char** const names[] = {&settings->level_sheet};
    const CommandLine line = {
        .name_slots = names,
        .name_slot_count = static_cast<int>(std::size(names)),
        .port = &settings->port,
        .disk_image = &settings->disk_image,
        .print_usage = print_usage,
        .version_title = "vaultplan - Ultima V dungeon map bitmap creator",
        .take_option = nullptr,
        .options = nullptr,
        .refusal_name = nullptr,
        .help = HelpConvention::status_one,
    };
    int status = 0;
    // Here 0 means that the run starts, so a walk that stops has to leave another status; with
    // HelpConvention::status_one even the usage text ends with 1.
    return walk_command_line(count, args, &line, &status) ? 0 : status;
}
