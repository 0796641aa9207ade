/*
 * Answers width and pixel queries for short texts and numbers from a constant table of bitmaps. It
 * draws nothing itself: each pixel query finds the character under x and tests one bit of its
 * glyph. The number functions print into a local buffer and hand that to the text functions, so no
 * state is kept between calls.
 */
#include "render/pixel_font.h"

#include <cstdio>
#include <cstring>

namespace {

struct Glyph {
    char character;
    // One row of three pixels per entry, the leftmost pixel in bit 2.
    unsigned char rows[glyph_height];
};

// Each octal value is one row of three bits: 06 is 110, the left and middle pixels. Lookup is by
// exact character, so lower case finds no glyph.
constexpr Glyph glyphs[] = {
    {'0', {07, 05, 05, 05, 07}}, {'1', {02, 06, 02, 02, 07}}, {'2', {07, 01, 07, 04, 07}},
    {'3', {07, 01, 07, 01, 07}}, {'4', {05, 05, 07, 01, 01}}, {'5', {07, 04, 07, 01, 07}},
    {'6', {07, 04, 07, 05, 07}}, {'7', {07, 01, 02, 02, 02}}, {'8', {07, 05, 07, 05, 07}},
    {'9', {07, 05, 07, 01, 07}},
    {'A', {02, 05, 07, 05, 05}}, {'B', {06, 05, 06, 05, 06}}, {'C', {03, 04, 04, 04, 03}},
    {'D', {06, 05, 05, 05, 06}}, {'E', {07, 04, 06, 04, 07}}, {'F', {07, 04, 06, 04, 04}},
    {'G', {03, 04, 05, 05, 03}}, {'H', {05, 05, 07, 05, 05}}, {'I', {07, 02, 02, 02, 07}},
    {'J', {01, 01, 01, 05, 02}}, {'K', {05, 05, 06, 05, 05}}, {'L', {04, 04, 04, 04, 07}},
    {'M', {05, 07, 07, 05, 05}}, {'N', {06, 05, 05, 05, 05}}, {'O', {02, 05, 05, 05, 02}},
    {'P', {06, 05, 06, 04, 04}}, {'Q', {02, 05, 05, 06, 03}}, {'R', {06, 05, 06, 05, 05}},
    {'S', {03, 04, 02, 01, 06}}, {'T', {07, 02, 02, 02, 02}}, {'U', {05, 05, 05, 05, 07}},
    {'V', {05, 05, 05, 05, 02}}, {'W', {05, 05, 07, 07, 05}}, {'X', {05, 05, 02, 05, 05}},
    {'Y', {05, 05, 02, 02, 02}}, {'Z', {07, 01, 02, 04, 07}},
    {'?', {06, 01, 02, 00, 02}}, {'-', {00, 00, 07, 00, 00}}, {'+', {00, 02, 07, 02, 00}},
};

const Glyph* find_glyph(char character)
{
    for (const Glyph& glyph : glyphs)
        if (glyph.character == character)
            return &glyph;
    return nullptr;
}

// Big enough for any int in decimal.
constexpr int number_text_bytes = 16;

}  // namespace

bool font_has_glyph(char character)
{
    return find_glyph(character) != nullptr;
}

int text_width(const char* text)
{
    int length = static_cast<int>(std::strlen(text));
    // Two characters give 2 * 4 - 1 = 7. Without its own case an empty text would give -1.
    return length == 0 ? 0 : length * glyph_advance - 1;
}

bool text_pixel(const char* text, int x, int y)
{
    // The width test also keeps the index into text below within its characters.
    if (x < 0 || y < 0 || y >= glyph_height || x >= text_width(text))
        return false;
    int column = x % glyph_advance;
    if (column == glyph_width)
        return false;
    // For x = 5 this is character 5 / 4 = 1, and column 5 % 4 = 1 is tested by a shift of 3 - 1 -
    // 1 = 1.
    const Glyph* glyph = find_glyph(text[x / glyph_advance]);
    return glyph != nullptr && (glyph->rows[y] >> (glyph_width - 1 - column) & 1) != 0;
}

int number_width(int number)
{
    char text[number_text_bytes];
    std::snprintf(text, sizeof text, "%d", number);
    return text_width(text);
}

bool number_pixel(int number, int x, int y)
{
    // A negative number has no set pixel.
    if (number < 0)
        return false;
    char text[number_text_bytes];
    std::snprintf(text, sizeof text, "%d", number);
    return text_pixel(text, x, y);
}
