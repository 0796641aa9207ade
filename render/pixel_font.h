// A tiny font of our own, 3 x 5 pixels a glyph: digits, capital letters and
// "?", "-" and "+", for tile ids on the template sheets and labels on the
// level sheet.
#pragma once

constexpr int glyph_width = 3;
constexpr int glyph_height = 5;
constexpr int glyph_advance = glyph_width + 1;

bool font_has_glyph(char character);

// Width in pixels of the text: one glyph_advance per character, less the
// space after the last. 0 for an empty text.
int text_width(const char* text);

// Whether pixel (x, y) of the printed text is set, x from the left edge of
// its first glyph and y from its top row. Pixels outside the text, and
// characters without a glyph, are clear.
bool text_pixel(const char* text, int x, int y);

// The same for a number printed in decimal without leading zeros.
int number_width(int number);
bool number_pixel(int number, int x, int y);
