// Whole picture files as the programs read and write them: open, read or
// write, close, with the programs' own line on failure after the library's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/buffer.h"
#include "bitmap/bitmap.h"

// Reads the picture at path. 0, or -1 after "error: open '%s'" (explained,
// base/file_failure.h: "error: read '%s': REASON") or, following
// read_bitmap's lines, "error: read '%s'". What is stored in *palette and
// *pixels belongs to the caller, after a failure too.
int load_bitmap_file(const char* path, BitmapHeader* header, Palette** palette,
                     PixelBuffer** pixels);

// Creates (or replaces) the file at path and writes the picture. 0, or -1
// after "error: open '%s'" or "error: write '%s'". A picture whose bytes did
// not all reach the file, at the last buffered write or the close, fails.
int save_bitmap_file(const char* path, const BitmapHeader* header, const Palette* palette,
                     const PixelBuffer* pixels);

// The whole file of a picture in memory, made once and reused for every
// picture of the same size, so that each goes out in a single write.
struct PictureFile {
    OwnedBuffer bytes;
    std::size_t size;
};

// Makes room for the file of a picture with this header. 0, or -1 after
// "error: memory exhaust!".
int make_picture_file(PictureFile* file, const BitmapHeader* header);

// save_bitmap_file with the same bytes, lines and result, the picture laid
// out in file first. A picture too large for file is written as a stream.
int save_picture_file(PictureFile* file, const char* path, const BitmapHeader* header,
                      const Palette* palette, const PixelBuffer* pixels);

// The pixel rows of a picture of 8 bits or more in its laid-out file, for
// drawing straight into them: the top row and the step from one row to the
// next, negative as the file holds the bottom row first.
struct PictureRows {
    std::uint8_t* top;
    std::ptrdiff_t step;
};

// Lays the header and palette into file and clears the rows, so that the
// padding after each drawn row stays 0 for every picture drawn there. For a
// header of 8 bits or more whose file fits the one made for file.
PictureRows open_picture_rows(PictureFile* file, const BitmapHeader* header,
                              const Palette* palette);

// Writes the picture drawn into the rows of file, with the lines and result
// of save_picture_file.
int write_picture_rows(const PictureFile* file, const char* path, const BitmapHeader* header);
