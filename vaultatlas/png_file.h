// Pictures of the atlas as PNG files: 1-, 4- and 8-bit pictures indexed with
// their whole palette, so a pixel's index is the same as in the BMP; 16-, 24-
// and 32-bit pictures as 8-bit RGB.
#pragma once

#include <string>

#include "bitmap/bitmap.h"

struct PngPicture {
    int width;
    int height;
    int bit_count;           // 1, 4, 8, 16, 24 or 32
    const Palette* palette;  // 2, 16 or 256 entries at 1, 4 and 8 bits
    const PixelBuffer* pixels;
};

// Writes the picture to path by way of a temporary file. 0, or -1 after
// "error: memory exhaust!" or the lines of finish_replacement.
int save_png_file(const std::string& path, const PngPicture& picture);
