/*
 * Turns user-written tokens into bounded integers. parse_range splits its token at the first dash
 * and hands each half to parse_number, which refuses any stray character.
 */
#include "dungeon/number_text.h"

#include <cctype>
#include <cstring>

bool parse_number(const char* token, int limit, int* value)
{
    int base = 10;
    if (token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        base = 16;
        token += 2;
    }
    // Catches an empty token and a bare 0x, and so also the missing half of "5-" or "-5".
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
        result = result * base + digit;
        // Checking after each digit keeps the next product small: with limit 511, result never
        // passes 511 * 16 + 15 = 8191.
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
    return parse_number(dash + 1, limit, last) && *first <= *last;
}
