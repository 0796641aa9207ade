#include <cstring>

#include "bitmap/message.h"
#include "vaulttiles/tiles_run.h"

namespace {

void print_usage()
{
    print_message(MessageStream::data, "usage: vaulttiles [options] [TILES-FILE]\n"
                  "option: --out DIR               write the sheets into DIR\n"
                  "        --mask                  also write the mask sheet\n"
                  "                                'vaultcell-mask.bmp'\n"
                  "        --table FILE            read the level map table from FILE\n"
                  "        --print-table           print the level map table\n"
                  "        --help                  print usage\n"
                  "        --version               print version\n"
                  "\n"
                  "read tiles from 'TILES.16' (or 'tiles.16') if not specified,\n"
                  "write 'vaultcell.bmp' and 'vaultplan.bmp'\n");
}

// The option's value is the next argument, whatever it looks like.
int take_value(int count, char* const* args, int i, const char** value, const char* missing)
{
    if (i + 1 >= count) {
        print_message("%s\n", missing);
        return -1;
    }
    *value = args[i + 1];
    return 2;
}

// The number of arguments used (1 or 2), 0 for an unknown option, or -1
// when the run is not to start.
int take_option(int count, char* const* args, int i, TilesSettings* settings)
{
    const char* arg = args[i];
    if (std::strcmp(arg, "--help") == 0) {
        print_usage();
        return -1;
    }
    if (std::strcmp(arg, "--version") == 0) {
        print_message(MessageStream::data, "vaulttiles version %s\n", VAULT_VERSION);
        return -1;
    }
    if (std::strcmp(arg, "--mask") == 0) {
        settings->mask = true;
        return 1;
    }
    if (std::strcmp(arg, "--print-table") == 0) {
        settings->print_table = true;
        return 1;
    }
    if (std::strcmp(arg, "--out") == 0)
        return take_value(count, args, i, &settings->out_folder, "no output folder");
    if (std::strcmp(arg, "--table") == 0)
        return take_value(count, args, i, &settings->table_file, "no table file");
    return 0;
}

}  // namespace

int parse_tiles_arguments(int count, char* const* args, TilesSettings* settings)
{
    *settings = TilesSettings{nullptr, nullptr, nullptr, false, false};
    for (int i = 0; i < count;) {
        const char* arg = args[i];
        if (arg[0] != '-') {
            if (settings->tiles_file != nullptr) {
                print_message("unneeded parameter '%s'\n", arg);
                return 1;
            }
            settings->tiles_file = arg;
            ++i;
            continue;
        }
        int used = take_option(count, args, i, settings);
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
