// Pictures of the atlas as PNG files, which its readers download (the
// layout of the file: png/png_picture.h, png/png_palette.h).
#pragma once

#include <string>

#include "png/png_picture.h"
#include "png/png_rows.h"
#include "png/png_stream.h"

// The level of pictures that no kind asks more of.
constexpr int png_usual_level = 6;

// Writes the rows, compressed at the level, to path by way of a temporary
// file. 0, or -1 after "error: memory exhaust!" or the lines of
// open_replacement and finish_replacement.
int write_png_rows(const std::string& path, const PngRows& rows, int level,
                   PngCompressor* compressor);

// The picture's rows made, then written as write_png_rows does, with a
// compressor of its own.
int save_png_file(const std::string& path, const PngPicture& picture,
                  int level = png_usual_level);
