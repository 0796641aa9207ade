// Whole picture files as both programs read and write them: open, read or
// write, close, with the programs' own line on failure after the library's.
#pragma once

#include "bitmap/bitmap.h"

// Reads the picture at path. 0, or -1 after "error: open '%s'" or, following
// read_bitmap's lines, "error: read '%s'". What is stored in *palette and
// *pixels belongs to the caller, after a failure too.
int load_bitmap_file(const char* path, BitmapHeader* header, Palette** palette,
                     PixelBuffer** pixels);

// Creates (or replaces) the file at path and writes the picture. 0, or -1
// after "error: open '%s'" or "error: write '%s'". A picture whose bytes did
// not all reach the file, at the last buffered write or the close, fails.
int save_bitmap_file(const char* path, const BitmapHeader* header, const Palette* palette,
                     const PixelBuffer* pixels);
