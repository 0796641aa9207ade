// The colours of every room picture: the fixed palette, its half-tone table
// and the palette indices of the marking colours, made once and then only
// read by the drawing.
#pragma once

#include <cstdint>

#include "bitmap/bitmap.h"

constexpr int output_palette_entries = 256;

// Order of RoomStyle::marks.
constexpr int mark_switch_border = 0;
constexpr int mark_switch_mesh = 1;
constexpr int mark_switch_bg = 2;
constexpr int mark_change_border = 3;
constexpr int mark_change_mesh = 4;
constexpr int mark_change_bg = 5;
constexpr int mark_colour_count = 6;

// The mark colours when nothing else is asked, red, green, blue.
constexpr std::uint8_t default_switch_tile_colour[3] = {255, 255, 0};
constexpr std::uint8_t default_change_tile_colour[3] = {255, 0, 255};

struct RoomStyle {
    Palette palette[4 * output_palette_entries];
    std::uint8_t half_tone[output_palette_entries];
    std::uint8_t marks[mark_colour_count];
};

// Fills the style: the palette, its half-tone table and the marks of the
// colours (border, mesh, bg; each red, green, blue), each the nearest
// colour of the palette.
void make_room_style(RoomStyle* style, const std::uint8_t switch_tile_colours[3][3],
                     const std::uint8_t change_tile_colours[3][3]);
// Sets only the marks of a style whose palette is made: the nearest colours
// of the palette to the mark colours.
void set_room_marks(RoomStyle* style, const std::uint8_t switch_tile_colours[3][3],
                    const std::uint8_t change_tile_colours[3][3]);
// make_room_style with the default colour for every switch and change mark.
void make_default_room_style(RoomStyle* style);
