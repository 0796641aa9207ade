// Pictures of the atlas as PNG files, which its readers download: indexed
// with only the colours their pixels show, at 1, 2, 4 or 8 bits a pixel
// (vaultatlas/png_palette.h), or, for 16-, 24- and 32-bit pictures of more
// than 256 colours, as 8-bit RGB. Every pixel decodes to the colour it has
// in the picture.
#pragma once

#include <string>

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

// How hard zlib works at a picture: the usual level, or more, for large
// pictures of a few tiles repeated (vaultatlas/png_file.cpp).
enum class PngEffort { usual, more };

// Writes the picture to path by way of a temporary file. 0, or -1 after
// "error: memory exhaust!" or the lines of finish_replacement.
int save_png_file(const std::string& path, const PngPicture& picture,
                  PngEffort effort = PngEffort::usual);
