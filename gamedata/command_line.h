// The command line the programs share: the walk over the arguments with the
// options every program knows, and the port options' lines of a usage text.
#pragma once

#include "gamedata/gamedata.h"

// How a program answers "--help" and "--version": vaultplan and vaultcell
// end with status 1, as they always have; vaulttiles and vaultatlas, as
// command-line tools do, with status 0, and take "-h" for "--help" too.
enum class HelpConvention { status_one, tool };

// What one program brings to the walk.
struct CommandLine {
    // The names (arguments not beginning with "-") in the order given: the
    // nth goes into *name_slots[n]; one more is refused as "unneeded parameter".
    const char** const* name_slots;
    int name_slot_count;
    // Where the port options go; both null when the program has none, which
    // leaves "--pc", "--pc98", "--x68k" and "--disk" to its own options.
    Port* port;
    const char** disk_image;
    // "--help" prints the whole usage text; "--version" the line
    // "VERSION-TITLE version X.Y.Z".
    void (*print_usage)();
    const char* version_title;
    // The program's own options, or null when it has none. args[0] is an
    // option none of the shared ones is; count arguments remain, it included.
    // Returns the number of arguments used, 0 when args[0] is none of the
    // program's options, or -1 after printing why the command line is refused.
    int (*take_option)(void* options, int count, char* const* args);
    void* options;  // handed to take_option
    // The program's name when its refusals follow the convention of
    // command-line tools, "vaultatlas: unknown option '--bogus' (try
    // --help)"; null for the bare lines of vaultplan and vaultcell
    // ("unknown option '--bogus'").
    const char* refusal_name;
    HelpConvention help;
};

// Walks the arguments (without the program name) from left to right. True
// when every one is taken and the run is to start; else false with *status
// the exit status after the usage text or the version (by the line's help
// convention) or after the first refusal (1), either of which ends the walk
// at once.
bool walk_command_line(int count, char* const* args, const CommandLine* line, int* status);

// Prints one refusal of a command line: the words (a format without "\n")
// alone on a line, or with the program's name before them and "(try
// --help)" after them when refusal_name is given.
void print_refusal(const char* refusal_name, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The port options' lines of a usage text, from "option: --pc|--pc98|--x68k"
// to the default images; image_holds says what the program reads from the
// image, such as "dungeon map".
void print_port_usage(const char* image_holds);
