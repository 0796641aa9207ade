// A picture made ready for its PNG file: its palette and its rows as the
// file stores them before compression, each a filter byte and the row
// packed, with room after them for the compressed stream, all in one
// buffer. Made on the thread that draws the pictures, compressed and written
// on any other (png/png_writers.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/buffer.h"
#include "png/png_palette.h"
#include "png/png_picture.h"

// The filter type every row is stored with: none. Rows of packed palette
// entries compress best unfiltered; the sub and up filters made the atlas's
// pictures a tenth and a third larger.
constexpr std::uint8_t png_row_filter = 0;

struct PngRows {
    int width = 0;
    int height = 0;
    int depth = 0;         // bits a stored sample: 1, 2, 4 or 8
    bool indexed = false;  // a palette picture, else RGB
    int palette_count = 0;
    std::uint8_t palette_rgb[3 * png_palette_capacity] = {};
    OwnedBuffer memory;           // the rows, then the stream's room
    std::size_t row_bytes = 0;    // one row with its filter byte
    std::size_t rows_bytes = 0;   // all of them
    std::size_t stream_room = 0;  // the bytes after them for the compressed stream
};

// The rows of the picture, its palette found. 0, or -1 after "error: memory
// exhaust!".
int make_png_rows(const PngPicture& picture, PngRows* rows);

// Rows of the given palette, to be filled by the caller: the palette's
// entries are the file's, stored at png_palette_depth bits. 0, or -1 after
// "error: memory exhaust!".
int start_png_rows(int width, int height, const PngPalette& palette, PngRows* rows);

// Row y as the file stores it, after its filter byte.
inline std::uint8_t* png_row(const PngRows& rows, int y)
{
    return rows.memory.get() + static_cast<std::size_t>(y) * rows.row_bytes + 1;
}

inline std::uint8_t* png_stream_room(const PngRows& rows)
{
    return rows.memory.get() + rows.rows_bytes;
}
