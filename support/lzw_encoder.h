// An LZW encoder for the tile file's variant, to build test data: codes
// least significant bit first, 9 to 12 bits wide, 0x100 reset, 0x101 end.
// It keeps the decoder's view of the code width, so that the widths it
// writes are the ones a decoder reads.
#pragma once

#include <cstdint>
#include <vector>

struct LzwCode {
    int code;
    int width;
};

struct LzwEncodeOptions {
    // A reset after this many data codes since the last one; 0: never.
    int reset_every = 0;
    // A reset as soon as all 4096 codes are in use; else the dictionary
    // stays full and the data goes on with the codes it has.
    bool reset_when_full = false;
    bool end_code = true;
};

struct LzwStream {
    std::vector<std::uint8_t> bytes;
    std::vector<LzwCode> codes;
    int resets = 0;
    int next_free_codes = 0;  // codes equal to the decoder's next free code
    int widest = 0;
    bool filled = false;      // all 4096 codes were in use at some point
};

LzwStream encode_lzw(const std::vector<std::uint8_t>& data, const LzwEncodeOptions& options = {});

// Codes packed as they are given, for hand-made (and broken) streams.
std::vector<std::uint8_t> pack_lzw_codes(const std::vector<LzwCode>& codes);

// A whole tile file: the declared length, then the stream.
std::vector<std::uint8_t> tile_file_image(std::uint32_t declared_length,
                                          const std::vector<std::uint8_t>& stream);
