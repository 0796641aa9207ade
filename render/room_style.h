// The fixed palette of every room picture and the tables derived from it.
#pragma once

#include <cstdint>

#include "bitmap/bitmap.h"

constexpr int output_palette_entries = 256;

// Order of mark_indices.
constexpr int mark_switch_border = 0;
constexpr int mark_switch_mesh = 1;
constexpr int mark_switch_bg = 2;
constexpr int mark_change_border = 3;
constexpr int mark_change_mesh = 4;
constexpr int mark_change_bg = 5;

// Built once per run, then read-only.
extern Palette output_palette[4 * output_palette_entries];
extern std::uint8_t half_tone_table[256];
extern std::uint8_t mark_indices[6];

// Fills output_palette and half_tone_table.
void build_output_palette();
// Fills mark_indices from the colours (border, mesh, bg; each red, green,
// blue); needs output_palette.
void resolve_mark_colours(const std::uint8_t switch_tile_colours[3][3],
                          const std::uint8_t change_tile_colours[3][3]);
