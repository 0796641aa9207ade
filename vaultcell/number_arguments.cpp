#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "vaultcell/number_arguments.h"

constexpr std::uint32_t largest_number = UINT32_MAX;

int read_number_argument(const char* text, std::uint32_t* value)
{
    const char* digits = text;
    while (std::isspace(static_cast<unsigned char>(*digits)))
        ++digits;
    int negative = *digits == '-';
    if (*digits == '-' || *digits == '+')
        ++digits;
    // Newer C libraries read "0b" as a binary prefix; the command line knows
    // only the hexadecimal and octal ones, where "0b..." stops after the 0.
    if (digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B'))
        return -1;

    errno = 0;
    char* end = nullptr;
    unsigned long result = std::strtoul(text, &end, 0);
    if (*end != '\0')
        return -1;
    if (errno == ERANGE) {
        *value = largest_number;
        return 0;
    }
    // The conversion here is 64 bits wide: undo its negation to test the
    // magnitude against 32 bits, then negate again in 32 bits.
    unsigned long magnitude = negative ? 0 - result : result;
    if (magnitude > largest_number) {
        *value = largest_number;
        return 0;
    }
    std::uint32_t number = static_cast<std::uint32_t>(magnitude);
    *value = negative ? 0 - number : number;
    return 0;
}
