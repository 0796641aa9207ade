// The compressed stream of a picture's rows: the zlib stream that its IDAT
// chunks hold, made by libdeflate at a level from 1 (fastest) to 12
// (smallest). Levels 10 and up take 9 MiB of state for each compressor,
// the others two thirds of a megabyte.
#pragma once

#include <cstddef>

#include "png/png_rows.h"

struct libdeflate_compressor;

constexpr int png_lowest_level = 1;
constexpr int png_highest_level = 12;

// One thread's compressor, kept from one picture to the next while the
// level stays the same, and freed with its owner.
struct PngCompressor {
    libdeflate_compressor* compressor = nullptr;
    int level = 0;

    PngCompressor() = default;
    PngCompressor(const PngCompressor&) = delete;
    PngCompressor& operator=(const PngCompressor&) = delete;
    ~PngCompressor();
};

struct PngStream {
    const std::uint8_t* bytes;
    std::size_t size;
};

// Compresses the rows at the level (clamped to 1 to 12) into their stream's
// room. Rows that do not fit there compressed are given as stored blocks
// instead, straight from the rows: *stream then has no bytes and the file
// writer stores them (png/png_chunks.h). 0, or -1 after "error: memory
// exhaust!" when no compressor could be made.
int compress_png_rows(PngCompressor* compressor, int level, const PngRows& rows,
                      PngStream* stream);
