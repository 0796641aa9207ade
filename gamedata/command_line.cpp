/*
 * Walks a program's arguments once from left to right, storing plain names in the caller's slots
 * and handing options on in a fixed order: usage and version first, then the port options, then
 * the program's own. The number of arguments an option used moves the walk on; a negative result
 * ends it and sets the exit status. Refusals are put into words in one place, with or without the
 * program's name. The walk keeps no state of its own between calls: results go through the
 * pointers in CommandLine, and names stored before a refusal stay stored.
 */
#include "gamedata/command_line.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/message.h"

namespace {

// What take_option gives when the walk ends at the option.
constexpr int walk_refused = -1;
constexpr int walk_answered = -2;  // the usage text or the version is printed

constexpr int refused_status = 1;

// The exit status after the usage text or the version.
int answered_status(const CommandLine* line)
{
    return line->help == HelpConvention::tool ? 0 : 1;
}

bool asks_for_usage(const char* option, const CommandLine* line)
{
    return std::strcmp(option, "--help") == 0 ||
           (line->help == HelpConvention::tool && std::strcmp(option, "-h") == 0);
}

// The number of arguments args[0] uses, or walk_refused or walk_answered.
int take_option(int count, char* const* args, const CommandLine* line)
{
    const char* option = args[0];
    if (asks_for_usage(option, line)) {
        line->print_usage();
        return walk_answered;
    }
    if (std::strcmp(option, "--version") == 0) {
        print_message(MessageStream::data, "%s version %s\n", line->version_title, VAULT_VERSION);
        return walk_answered;
    }
    int used = 0;
    // A null port skips this step, so the same spellings fall through to the program's own
    // options.
    if (line->port != nullptr) {
        used = take_port_option(count, args, line->port, line->disk_image);
        if (used < 0)
            print_refusal(line->refusal_name, "no disk image");
    }
    // Zero means nobody has claimed the option yet. A negative result from the port step skips
    // this call, so one refusal is not followed by a second.
    if (used == 0 && line->take_option != nullptr)
        used = line->take_option(line->options, count, args);
    if (used == 0) {
        print_refusal(line->refusal_name, "unknown option '%s'", option);
        return walk_refused;
    }
    // The program's own handler has already printed its reason when it gives a negative number, so
    // nothing is printed here.
    return used < 0 ? walk_refused : used;
}

}  // namespace

bool walk_command_line(int count, char* const* args, const CommandLine* line, int* status)
{
    int names = 0;
    // The body advances i by what was used: an option at 1 that takes a value uses 2 and leaves i
    // at 3.
    for (int i = 0; i < count;) {
        const char* arg = args[i];
        if (arg[0] != '-') {
            // Checked before the store, so with no slots the first name is refused and name_slots
            // is not read.
            if (names == line->name_slot_count) {
                print_refusal(line->refusal_name, "unneeded parameter '%s'", arg);
                *status = refused_status;
                return false;
            }
            *line->name_slots[names] = arg;
            ++names;
            ++i;
            continue;
        }
        const int used = take_option(count - i, args + i, line);
        if (used == walk_answered) {
            *status = answered_status(line);
            return false;
        }
        if (used < 0) {
            *status = refused_status;
            return false;
        }
        i += used;
    }
    return true;
}

void print_refusal(const char* refusal_name, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    // Measuring uses up a va_list, so it works on a copy and args stays fresh for the real
    // formatting.
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    // Five characters need six bytes for the closing zero, which is cut off again below; a failed
    // measurement leaves one byte and so empty words.
    std::string words(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
    std::vsnprintf(words.data(), words.size(), format, args);
    va_end(args);
    words.resize(words.size() - 1);
    if (refusal_name == nullptr)
        print_message("%s\n", words.c_str());
    else
        print_message("%s: %s (try --help)\n", refusal_name, words.c_str());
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
