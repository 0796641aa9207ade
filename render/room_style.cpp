/*
 * Fills a RoomStyle in three steps that must keep their order: build_palette writes the 256
 * colours, build_half_tone searches them for a darker partner of each entry, and set_room_marks
 * searches them for the six marking colours. Both searches read style->palette, so neither can run
 * before it is complete. set_room_marks needs nothing else from the style, so it can be called
 * again later to change the marks alone.
 */
#include "render/room_style.h"

#include <cstdint>

#include "bitmap/bitmap.h"

namespace {

constexpr int cube_levels = 6;
constexpr int cube_step = 51;
// Six levels from 0 to 255 in steps of 51 for each component give 6 * 6 * 6 = 216 colours, at
// indices 0..215.
constexpr int cube_entries = cube_levels * cube_levels * cube_levels;

constexpr int extra_colour_count = 37;

// Index, red, green, blue. 216..229 are the sixteen-colour set less its black
// and white; 230..248 every mix of 0, 128 and 255 that holds a 128, blue
// slowest; then four single colours.
constexpr std::uint8_t extra_colours[extra_colour_count][4] = {
    {216, 0, 0, 170},
    {217, 0, 170, 0},
    {218, 0, 170, 170},
    {219, 170, 0, 0},
    {220, 170, 0, 170},
    {221, 170, 85, 0},
    {222, 170, 170, 170},
    {223, 85, 85, 85},
    {224, 85, 85, 255},
    {225, 85, 255, 85},
    {226, 85, 255, 255},
    {227, 255, 85, 85},
    {228, 255, 85, 255},
    {229, 255, 255, 85},
    {230, 128, 0, 0},
    {231, 0, 128, 0},
    {232, 128, 128, 0},
    {233, 255, 128, 0},
    {234, 128, 255, 0},
    {235, 0, 0, 128},
    {236, 128, 0, 128},
    {237, 255, 0, 128},
    {238, 0, 128, 128},
    {239, 128, 128, 128},
    {240, 255, 128, 128},
    {241, 0, 255, 128},
    {242, 128, 255, 128},
    {243, 255, 255, 128},
    {244, 128, 0, 255},
    {245, 0, 128, 255},
    {246, 128, 128, 255},
    {247, 255, 128, 255},
    {248, 128, 255, 255},
    {249, 192, 64, 208},
    {250, 32, 144, 240},
    {251, 224, 112, 16},
    {252, 64, 192, 48},
};

// Checked at compile time, since the palette is written by the index in each row; the last row
// must be 216 + 36 = 252.
constexpr bool extra_colours_follow_the_cube()
{
    for (int i = 0; i < extra_colour_count; ++i)
        if (extra_colours[i][0] != cube_entries + i)
            return false;
    return true;
}
static_assert(extra_colours_follow_the_cube(), "extra colours must run on from the cube");

// An entry is four bytes, blue first and the last one zero, so index 35 fills bytes 140..143.
void set_entry(Palette* palette, int index, int red, int green, int blue)
{
    Palette* entry = palette + 4 * index;
    entry[0] = static_cast<Palette>(blue);
    entry[1] = static_cast<Palette>(green);
    entry[2] = static_cast<Palette>(red);
    entry[3] = 0;
}

// Half rounded up, less one: 255 gives 127 and 128 gives 63. Component 0 would give -1, which is
// held at 0.
int half_of(int component)
{
    const int half = (component + 1) / 2 - 1;
    return half < 0 ? 0 : half;
}

void build_palette(RoomStyle* style)
{
    // Entries past the extra colours stay black.
    for (Palette& byte : style->palette)
        byte = 0;
    int index = 0;
    // Red runs fastest, so a cube colour lies at red + 6 * green + 36 * blue, counted in levels:
    // levels 2, 1, 3 land on 2 + 6 + 108 = 116, the colour (102, 51, 153).
    for (int blue = 0; blue < cube_levels; ++blue)
        for (int green = 0; green < cube_levels; ++green)
            for (int red = 0; red < cube_levels; ++red)
                set_entry(style->palette, index++, cube_step * red, cube_step * green,
                          cube_step * blue);
    for (const auto& extra : extra_colours)
        set_entry(style->palette, extra[0], extra[1], extra[2], extra[3]);
}

void build_half_tone(RoomStyle* style)
{
    // Each entry is read back to front because it is stored blue first. White at 215 halves to
    // (127, 127, 127), one off the grey at 239 in each component.
    for (int i = 0; i < output_palette_entries; ++i) {
        const Palette* entry = style->palette + 4 * i;
        style->half_tone[i] = static_cast<std::uint8_t>(
            nearest_colour(half_of(entry[2]), half_of(entry[1]), half_of(entry[0]),
                           style->palette, output_palette_entries));
    }
}

}  // namespace

void set_room_marks(RoomStyle* style, const std::uint8_t switch_tile_colours[3][3],
                    const std::uint8_t change_tile_colours[3][3])
{
    const std::uint8_t(*const sets[2])[3] = {switch_tile_colours, change_tile_colours};
    for (int set = 0; set < 2; ++set) {
        for (int colour = 0; colour < 3; ++colour) {
            const std::uint8_t* rgb = sets[set][colour];
            // The two sets lie one after the other: the change mesh colour is set 1, colour 1, so
            // it goes to 3 * 1 + 1 = 4, which is mark_change_mesh.
            style->marks[3 * set + colour] = static_cast<std::uint8_t>(
                nearest_colour(rgb[0], rgb[1], rgb[2], style->palette, output_palette_entries));
        }
    }
}

void make_room_style(RoomStyle* style, const std::uint8_t switch_tile_colours[3][3],
                     const std::uint8_t change_tile_colours[3][3])
{
    build_palette(style);
    build_half_tone(style);
    set_room_marks(style, switch_tile_colours, change_tile_colours);
}

void make_default_room_style(RoomStyle* style)
{
    std::uint8_t switch_tile_colours[3][3];
    std::uint8_t change_tile_colours[3][3];
    // Border, mesh and bg of a set share one colour. Both defaults are in the cube, at 5 + 30 = 35
    // and 5 + 180 = 185.
    for (int which = 0; which < 3; ++which)
        for (int component = 0; component < 3; ++component) {
            switch_tile_colours[which][component] = default_switch_tile_colour[component];
            change_tile_colours[which][component] = default_change_tile_colour[component];
        }
    make_room_style(style, switch_tile_colours, change_tile_colours);
}
