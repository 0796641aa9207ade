/*
 * Reads a text file through one fixed line buffer, handing each line to a callback that may cut it
 * up in place, and parses the numbers in such lines. The first refusal ends the reading, and its
 * text becomes the printed reason.
 */
#include "base/text_lines.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/file_failure.h"
#include "base/message.h"

namespace {

// Room for 254 characters, the newline and the closing null.
constexpr int line_bytes = 256;

}  // namespace

int read_text_lines(const char* path, const char* kind, TextLineTaker take, void* context)
{
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        print_file_failure("open", FileStep::read, path, system_reason(errno));
        return -1;
    }
    char line[line_bytes];
    int result = 0;
    for (int number = 1; result == 0 && std::fgets(line, sizeof line, file) != nullptr;
         ++number) {
        // Without a newline the line was cut short, unless the file ended there; a cut piece never
        // reaches take.
        const char* problem = std::strchr(line, '\n') == nullptr && !std::feof(file)
                                  ? "longer than 254 characters"
                                  : take(line, context);
        if (problem != nullptr) {
            print_message("error: %s '%s' line %d: %s\n", kind, path, number, problem);
            result = -1;
        }
    }
    std::fclose(file);
    return result;
}

bool parse_number(const char* token, int limit, int* value)
{
    int base = 10;
    if (token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        base = 16;
        token += 2;
    }
    if (*token == '\0')
        return false;
    int result = 0;
    for (; *token != '\0'; ++token) {
        int digit = std::isdigit(static_cast<unsigned char>(*token)) ? *token - '0'
                    : base == 16 && std::isxdigit(static_cast<unsigned char>(*token))
                        ? std::toupper(static_cast<unsigned char>(*token)) - 'A' + 10
                        : -1;
        if (digit < 0)
            return false;
        // The limit is checked after each digit, so limit * 16 + 15 must fit in an int. With limit
        // 255, "0x100" goes 1, 16, 256 and is refused.
        result = result * base + digit;
        if (result > limit)
            return false;
    }
    *value = result;
    return true;
}

bool parse_range(char* token, int limit, int* first, int* last)
{
    char* dash = std::strchr(token, '-');
    if (dash != nullptr)
        *dash = '\0';
    if (!parse_number(token, limit, first))
        return false;
    if (dash == nullptr) {
        *last = *first;
        return true;
    }
    // "7-3" is refused here with both outputs already set, so they count only on true.
    return parse_number(dash + 1, limit, last) && *first <= *last;
}
