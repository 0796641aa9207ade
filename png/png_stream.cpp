/*
 * Compresses a picture's rows into the room behind them in the same buffer, keeping the libdeflate
 * compressor while the level repeats.
 */
#include "png/png_stream.h"

#include <algorithm>

#include <libdeflate.h>

#include "base/message.h"

PngCompressor::~PngCompressor()
{
    libdeflate_free_compressor(compressor);
}

namespace {

int ready_compressor(PngCompressor* compressor, int level)
{
    if (compressor->compressor != nullptr && compressor->level == level)
        return 0;
    // A compressor's level is fixed when it is allocated; freeing null does nothing on first use.
    libdeflate_free_compressor(compressor->compressor);
    compressor->compressor = libdeflate_alloc_compressor(level);
    compressor->level = level;
    // The pointer stays null, so the next call tries again even at this level.
    if (compressor->compressor == nullptr) {
        print_out_of_memory();
        return -1;
    }
    return 0;
}

}  // namespace

int compress_png_rows(PngCompressor* compressor, int level, const PngRows& rows,
                      PngStream* stream)
{
    level = std::clamp(level, png_lowest_level, png_highest_level);
    if (ready_compressor(compressor, level) < 0)
        return -1;
    std::uint8_t* room = png_stream_room(rows);
    // Gives 0 when the result does not fit.
    const std::size_t size = libdeflate_zlib_compress(compressor->compressor, rows.memory.get(),
                                                      rows.rows_bytes, room, rows.stream_room);
    *stream = {room, size};
    return 0;
}
