// A conversion onto another bit count and palette, set up once and then
// applied to any part of a picture: a caller that uses a few tiles of a
// large sheet converts those alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/colour_search.h"

// One side of a conversion. count is 0 for direct colour.
struct ConversionSide {
    const Palette* palette;
    int count;
    int bytes;  // per pixel in the buffer
};

struct ColourConversion {
    ConversionSide source;
    ConversionSide target;
    // An indexed source: the target pixel of each source value; past the
    // source palette an index 0 (indexed target) or black (direct target),
    // so that a stray value reads a fixed colour rather than garbage.
    std::uint8_t translation[256];
    Palette entries[4 * 256];
    ColourSearch search;  // a direct-colour source onto an indexed target
};

// A rectangle of a picture: its top left pixel and its size.
struct PictureArea {
    std::size_t left;
    std::size_t top;
    std::size_t width;
    std::size_t height;
};

// 0, -1 for a bit count or a missing palette that cannot be converted, or
// -2 when memory is exhausted (nothing printed). The palettes are read
// while the conversion is in use.
int make_colour_conversion(ColourConversion* conversion, int source_bits,
                           const Palette* source_palette, int target_bits,
                           const Palette* target_palette);

// Converts the area of a picture picture_width pixels wide, its pixels as
// read_bitmap leaves them, into the same area of the target picture. Where
// both sides take a byte per pixel the target may be the picture itself.
void convert_area(ColourConversion* conversion, const PixelBuffer* source,
                  std::size_t picture_width, const PictureArea& area, PixelBuffer* target);
