// The tile file's LZW decoder on any data: as a whole file (length field
// first) or as a bare stream with an output size from the input. Nothing
// may be written past the output's end, and only the decoder's statuses
// come back.
//
// Input: a mode byte (bit 0: whole file, else a bare stream), for a bare
// stream the output size (two bytes), then the data.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "gamedata/tiles_file.h"

namespace {

constexpr int mode_whole_file = 1;
constexpr std::uint8_t guard_byte = 0xA5;
constexpr std::size_t guard_bytes = 64;

bool known_status(LzwStatus status)
{
    switch (status) {
    case LzwStatus::done:
    case LzwStatus::short_header:
    case LzwStatus::wrong_length:
    case LzwStatus::bad_code:
    case LzwStatus::ends_early:
    case LzwStatus::runs_past:
    case LzwStatus::no_memory:
        return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    const bool whole_file = (input.byte() & mode_whole_file) != 0;
    const std::size_t output_size = whole_file ? tile_file_bytes : input.le16();
    std::vector<std::uint8_t> output(output_size + guard_bytes, guard_byte);
    const LzwStatus status =
        whole_file ? decode_tile_file(input.rest(), input.rest_size(), output.data())
                   : decode_lzw(input.rest(), input.rest_size(), output.data(), output_size);
    FUZZ_CHECK(known_status(status));
    for (std::size_t i = output_size; i < output.size(); ++i)
        FUZZ_CHECK(output[i] == guard_byte);
    return 0;
}
