/*
 * Splits a byte into its high and low halves, a letter for each, and builds both the struct and
 * the sentence from the same pairs.
 */
#include "world/sextant.h"

namespace {

constexpr int letters = 16;

void write_pair(char pair[5], std::uint8_t value)
{
    // The quotient and the remainder are each at most 15, so no letter passes P.
    pair[0] = static_cast<char>('A' + value / letters);
    pair[1] = '\'';
    pair[2] = static_cast<char>('A' + value % letters);
    pair[3] = '"';
    pair[4] = '\0';
}

}  // namespace

SextantPosition sextant_position(std::uint8_t x, std::uint8_t y)
{
    SextantPosition position{};
    write_pair(position.latitude, y);
    write_pair(position.longitude, x);
    return position;
}

std::string sextant_words(std::uint8_t x, std::uint8_t y)
{
    const SextantPosition position = sextant_position(x, y);
    return std::string("latitude ") + position.latitude + ", longitude " + position.longitude;
}
