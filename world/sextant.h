// Positions as the game's sextant shows them: two pairs of letters A to P,
// latitude from y and longitude from x, each 'A' + value / 16 then 'A' +
// value % 16, written like I'F". (x 224, y 133) is latitude I'F", longitude
// O'A".
#pragma once

#include <cstdint>
#include <string>

struct SextantPosition {
    char latitude[5];   // I'F" and a NUL
    char longitude[5];  // O'A" and a NUL
};

SextantPosition sextant_position(std::uint8_t x, std::uint8_t y);

// "latitude I'F\", longitude O'A\"".
std::string sextant_words(std::uint8_t x, std::uint8_t y);
