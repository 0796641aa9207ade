/*
 * Turns the argument list into one filled settings struct, or into an exit status when no run is
 * to start. The defaults go into a local struct, and the shared command-line walker gets pointers
 * into it, together with a callback for the options that belong to the atlas alone. That callback
 * answers with the number of arguments it used, 0 for an option it does not know, or -1 once it
 * has printed a refusal. The caller's struct is written last, so a refused command line leaves it
 * as it was.
 */
#include "vaultatlas/atlas_settings.h"

#include <cerrno>
#include <cstdlib>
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

// Pairs an option's spelling with the settings field it fills, as a pointer to member, so that one
// loop can serve all the file options.
struct FileOption {
    const char* name;
    const char* AtlasSettings::*file;
};

// A new row is enough for the option to be parsed; its help text has to be added to print_usage by
// hand.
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
    // The five %s are filled in the order of the arguments at the end: level sheet, room sheet,
    // tile file, mask, tile names. Moving a paragraph of the text means moving its argument too.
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
                  "        -j, --jobs N            write N pictures at once (default: as\n"
                  "                                many as the machine has cores)\n"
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

constexpr const char* jobs_option = "--jobs";
constexpr const char* jobs_short_option = "-j";
// A long, to compare with what strtol returns and to match the %ld of the refusal.
constexpr long most_jobs = 1024;

// The number of jobs in text, or -1 when it is no whole number from 1 on.
int jobs_number(const char* text)
{
    // strtol would skip leading blanks and take a sign, so " 4" and "+4" are turned away here;
    // empty text fails too, its end mark being below '0'.
    if (*text < '0' || *text > '9')
        return -1;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left from an
    // earlier call would refuse a good number.
    errno = 0;
    const long jobs = std::strtol(text, &end, 10);
    // "8x" stops at the x, "0" is below the range and "1025" above it; each gives -1.
    if (*end != '\0' || errno != 0 || jobs < 1 || jobs > most_jobs)
        return -1;
    return static_cast<int>(jobs);
}

// For "--jobs N" and "-j N" (2 arguments) and "--jobs=N" and "-jN" (1), as
// make and ninja take them: the arguments used, with the number's text in
// *number (null when it is missing); 0 when args[0] is none of them.
int jobs_option_parts(int count, char* const* args, const char** number)
{
    const char* arg = args[0];
    const std::size_t long_length = std::strlen(jobs_option);
    const std::size_t short_length = std::strlen(jobs_short_option);
    // The exact spellings go first: a lone "-j" would otherwise match the prefix test below and
    // yield an empty number instead of a missing one.
    if (std::strcmp(arg, jobs_option) == 0 || std::strcmp(arg, jobs_short_option) == 0) {
        *number = count > 1 ? args[1] : nullptr;
        // This is 2 even when the number is missing, so the caller has to look at the null pointer
        // before it trusts the count.
        return 2;
    }
    // In "--jobs=8" the '=' stands at index 6 and the number starts at 7; "--jobs8" matches no
    // form and counts as no jobs option.
    if (std::strncmp(arg, jobs_option, long_length) == 0 && arg[long_length] == '=') {
        *number = arg + long_length + 1;
        return 1;
    }
    // Anything that begins with "-j" is claimed here: "-j8" gives "8", while "-j=8" gives "=8",
    // which jobs_number refuses.
    if (std::strncmp(arg, jobs_short_option, short_length) == 0) {
        *number = arg + short_length;
        return 1;
    }
    return 0;
}

// Returns the arguments used, 0 when args[0] is no jobs option, or -1 after
// printing the refusal.
int take_jobs_option(AtlasSettings* settings, int count, char* const* args)
{
    const char* number = nullptr;
    const int used = jobs_option_parts(count, args, &number);
    if (used == 0)
        return 0;
    if (number == nullptr) {
        print_refusal(program_name, "no number after '%s'", args[0]);
        return -1;
    }
    settings->jobs = jobs_number(number);
    // jobs_number does not return 0, so 0 in the settings still means that no number was given.
    if (settings->jobs < 0) {
        print_refusal(program_name, "'%s' is not a number of jobs from 1 to %ld", number,
                      most_jobs);
        return -1;
    }
    return used;
}

bool is_quiet_option(const char* arg)
{
    return std::strcmp(arg, "-q") == 0 || std::strcmp(arg, "--quiet") == 0;
}

// Returns the number of arguments used, 0 when args[0] is no option of the
// atlas, or -1 after printing that its file name or number is missing or
// wrong.
int take_atlas_option(void* context, int count, char* const* args)
{
    AtlasSettings* settings = static_cast<AtlasSettings*>(context);
    if (is_quiet_option(args[0])) {
        settings->quiet = true;
        return 1;
    }
    // Any result but 0 ends the search, the -1 of a refusal as well as a count of arguments.
    if (const int used = take_jobs_option(settings, count, args); used != 0)
        return used;
    for (const FileOption& option : file_options) {
        if (std::strcmp(args[0], option.name) != 0)
            continue;
        // count includes the option itself, so fewer than 2 means that nothing follows it.
        if (count < 2) {
            print_refusal(program_name, "no file name after '%s'", option.name);
            return -1;
        }
        // Only the pointer is kept, so the argument strings must outlive the settings. A repeated
        // option overwrites the earlier file name.
        settings->*option.file = args[1];
        return 2;
    }
    return 0;
}

}  // namespace

bool parse_atlas_arguments(int count, char* const* args, AtlasSettings* settings, int* status)
{
    // The values follow the order of the fields in AtlasSettings; a field added in the middle of
    // the struct needs its value at the same place here.
    AtlasSettings s = {Port::pc, nullptr, map_file_name, room_file_name, nullptr,
                       nullptr,  nullptr, nullptr,       "atlas",        false, 0};
    // The one plain argument, OUT-DIR, is stored through this slot; without it the default "atlas"
    // stays.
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
    // An empty folder would put the atlas at the root of the file system.
    if (s.out_folder[0] == '\0') {
        print_refusal(program_name, "no output folder");
        *status = 1;
        return false;
    }
    *settings = s;
    return true;
}
