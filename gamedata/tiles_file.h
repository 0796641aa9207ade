// The tile file of the PC/AT port, "TILES.16": a 4-byte little-endian length
// of the uncompressed data, then LZW-compressed data, which unpacks to 512
// tiles of 16 x 16 pixels at 4 bits per pixel.
#pragma once

#include <cstddef>
#include <cstdint>

// The file's name, and the same name as a copy from a case-folding file
// system may have it.
constexpr const char* tile_file_name = "TILES.16";
constexpr const char* tile_file_folded_name = "tiles.16";

constexpr int tile_file_tile_size = 16;  // pixels a side
constexpr int tile_file_tile_bytes = tile_file_tile_size * tile_file_tile_size / 2;
// The unpacked length the header declares: 512 tiles of tile_file_tile_bytes.
constexpr int tile_file_bytes = 0x10000;
constexpr int tile_file_header_bytes = 4;

// The LZW codes with a meaning of their own, and the code space.
constexpr int lzw_reset_code = 0x100;
constexpr int lzw_end_code = 0x101;
constexpr int lzw_first_free_code = 0x102;
constexpr int lzw_code_count = 4096;  // 12 bits
constexpr int lzw_first_width = 9;
constexpr int lzw_last_width = 12;

enum class LzwStatus {
    done,
    short_header,   // fewer bytes than the length field
    wrong_length,   // the declared length is not the expected one
    bad_code,       // a code above the next free code
    ends_early,     // the data ends before the declared length
    runs_past,      // a code would write past the declared length
    no_memory,
};

// Unpacks the compressed data into exactly output_size bytes. The data ends
// at the end code or at its last whole code; bytes after the end code are
// not looked at. Every code is expanded into its place in output without
// recursion, and nothing is written past output_size.
LzwStatus decode_lzw(const std::uint8_t* data, std::size_t size, std::uint8_t* output,
                     std::size_t output_size);

// A whole file in memory: the header must declare tile_file_bytes, and
// tiles receives that many bytes.
LzwStatus decode_tile_file(const std::uint8_t* file, std::size_t size, std::uint8_t* tiles);

// The tile file of the game folder, by either name; null when neither is
// there.
const char* find_tile_file();

// The colour (0..15) of pixel (column, row) of the tile in the unpacked
// file, two pixels a byte, the left one in the upper nibble.
inline std::uint8_t tile_file_pixel(const std::uint8_t* tiles, int tile, int column, int row)
{
    const std::uint8_t pair =
        tiles[tile * tile_file_tile_bytes + row * (tile_file_tile_size / 2) + column / 2];
    return column % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

// Reads and unpacks the file at path into tiles (tile_file_bytes). 0, or -1
// after "error: open '%s'" (explained, base/file_failure.h: "error: read
// '%s': REASON"), "error: memory exhaust!", or a line that says what is
// wrong with the data followed by "error: read '%s'".
int read_tile_file(const char* path, std::uint8_t* tiles);
