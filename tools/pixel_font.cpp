/*
 * Draws decimal numbers without a buffer: each pixel query finds the digit under x by arithmetic
 * and tests one bit of that digit's row in a constant table.
 */
#include "tools/pixel_font.h"

namespace {

// One row of three pixels per entry, the leftmost pixel in bit 2.
constexpr unsigned char digit_rows[10][glyph_height] = {
    {07, 05, 05, 05, 07},  // 0
    {02, 06, 02, 02, 07},  // 1
    {07, 01, 07, 04, 07},  // 2
    {07, 01, 07, 01, 07},  // 3
    {05, 05, 07, 01, 01},  // 4
    {07, 04, 07, 01, 07},  // 5
    {07, 04, 07, 05, 07},  // 6
    {07, 01, 02, 02, 02},  // 7
    {07, 05, 07, 05, 07},  // 8
    {07, 05, 07, 01, 07},  // 9
};

int digit_count(int number)
{
    int count = 1;
    for (; number >= 10; number /= 10)
        ++count;
    return count;
}

}  // namespace

int number_width(int number)
{
    return digit_count(number) * glyph_advance - 1;
}

bool number_pixel(int number, int x, int y)
{
    // A negative number would index outside the table, and x past the end would repeat the last
    // digit.
    if (number < 0 || x < 0 || y < 0 || y >= glyph_height || x >= number_width(number))
        return false;
    int column = x % glyph_advance;
    if (column == glyph_width)
        return false;
    int place = digit_count(number) - 1 - x / glyph_advance;
    for (; place > 0; --place)
        number /= 10;
    // For 42 at x = 6, y = 1, column is 2 and place 0, so row 01 of digit 2 is shifted by 0 and
    // the pixel is set.
    return (digit_rows[number % 10][y] >> (glyph_width - 1 - column) & 1) != 0;
}
