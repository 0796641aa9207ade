// png/, on bitmap/: pictures as PNG files, compressed with libdeflate. Only
// vaultatlas links this layer; the other programs write BMP files alone.
//
// A picture as the PNG writer takes it: the pixels of a BMP picture. It is
// stored indexed with only the colours its pixels show, at 1, 2, 4 or 8 bits
// a pixel (png/png_palette.h), or, for 16-, 24- and 32-bit pictures of more
// than 256 colours, as 8-bit RGB. Every pixel decodes to the colour it has
// in the picture.
#pragma once

#include "bitmap/bitmap.h"

struct PngPicture {
    int width;
    int height;
    int bit_count;              // 1, 4, 8, 16, 24 or 32
    const Palette* palette;     // 2, 16 or 256 entries at 1, 4 and 8 bits
    const PixelBuffer* pixels;  // indices into the palette at 1, 4 and 8 bits
};

constexpr bool is_indexed_picture(int bit_count)
{
    return bit_count <= 8;
}
