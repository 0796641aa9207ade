// The numbers of vaultcell's command line: sizes, colour values and seeds.
#pragma once

#include <cstdint>

// Reads text as an unsigned number with automatic base (leading white space,
// a sign, then "0x" and hexadecimal digits, "0" and octal digits, or decimal
// digits) into a 32-bit value: a minus sign negates modulo 2^32, and a
// magnitude beyond 32 bits reads as 4294967295. An empty text reads as 0.
// Returns 0, or -1 when the number does not use up the whole text.
int read_number_argument(const char* text, std::uint32_t* value);
