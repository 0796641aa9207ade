// The palette a picture's PNG file stores, and its rows packed as the file
// holds them: each colour that the pixels show, once. A room drawn on a
// sheet of 256 colours that shows a dozen stores a dozen entries, at 4 bits a
// pixel; a direct-colour picture of at most 256 colours is stored indexed
// too, a byte a pixel or less in place of three. An indexed picture's entries
// keep the order of its palette, a direct-colour picture's the order in which
// its rows first show them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "png/png_picture.h"

constexpr int png_palette_capacity = 256;

// The colour slots of a direct-colour picture: twice the entries, so that a
// lookup ends after a probe or two.
constexpr int png_colour_slot_bits = 9;
constexpr int png_colour_slots = 1 << png_colour_slot_bits;

struct PngPalette {
    int count;  // the entries; 0 for a direct-colour picture of more colours
    std::uint8_t rgb[3 * png_palette_capacity];  // red, green, blue of entry i from 3 i
    // An indexed picture's entry for each of its indices.
    std::uint8_t entry_of_index[png_palette_capacity];
    // A direct-colour picture's entry for each of its colours, by open
    // addressing on the key 1 << 24 | red << 16 | green << 8 | blue, 0 in a
    // free slot.
    std::uint32_t slot_keys[png_colour_slots];
    std::uint8_t slot_entries[png_colour_slots];
};

// Fills *palette with the colours of the picture. An indexed picture's
// pixels are indices into its palette.
void find_png_palette(const PngPicture& picture, PngPalette* palette);

// The same for an indexed picture whose pixels are known to show the used
// indices, each where used[index] is set, and no other: a picture laid from
// tiles whose colours are known, without a pass over its pixels.
void find_png_palette_of_indices(const Palette* bmp_palette, int bit_count,
                                 const bool used[png_palette_capacity], PngPalette* palette);

// 1, 2, 4 or 8: the fewest bits that number every entry.
int png_palette_depth(const PngPalette& palette);

// The bytes of a row of width entries packed at depth bits.
std::size_t packed_row_bytes(int width, int depth);

// A row of the indexed picture as the PNG file stores it: each pixel's entry
// at depth bits, the leftmost pixel in the high bits of the first byte.
void pack_indexed_row(const PngPalette& palette, const std::uint8_t* row, int width, int depth,
                      std::uint8_t* packed);

// The same for a row of the direct-colour picture.
void pack_direct_row(const PngPalette& palette, const std::uint8_t* row, int width, int bit_count,
                     int depth, std::uint8_t* packed);
