// A tiny digit font of our own, 3 x 5 pixels a glyph, for printing tile ids
// into the template sheets.
#pragma once

constexpr int glyph_width = 3;
constexpr int glyph_height = 5;
constexpr int glyph_advance = glyph_width + 1;

// Width in pixels of a number printed in decimal without leading zeros.
int number_width(int number);

// Whether pixel (x, y) of the printed number is set, x from the left edge of
// its first digit and y from its top row. Pixels outside the text are clear.
bool number_pixel(int number, int x, int y);
