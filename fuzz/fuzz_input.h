// fuzz/, on the library: libFuzzer targets of every reader of outside
// data, their seeds and the inputs kept as regression cases.
//
// What the fuzz targets share: an input read from the front (control values
// first, payload last, so that seeds are easy to lay out by hand), a check
// that stops the fuzzer on a broken promise, and quiet standard output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Past its end the input reads as zeros.
struct FuzzInput {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }

    std::uint32_t le16() { return byte() | static_cast<std::uint32_t>(byte()) << 8; }

    std::uint32_t le24() { return le16() | static_cast<std::uint32_t>(byte()) << 16; }

    // A value from 0 to count - 1.
    int pick(int count) { return byte() % count; }

    // Everything not read yet.
    const std::uint8_t* rest() const { return data; }
    std::size_t rest_size() const { return size; }
};

// A promise the code under test makes; a broken one is a finding like a crash.
#define FUZZ_CHECK(condition)      \
    do {                           \
        if (!(condition))          \
            __builtin_trap();      \
    } while (0)

// The library prints its messages on standard output: millions of runs would
// only slow the fuzzer down. VAULT_FUZZ_VERBOSE keeps them, for a replay.
inline void silence_stdout()
{
    if (std::getenv("VAULT_FUZZ_VERBOSE") == nullptr)
        (void)std::freopen("/dev/null", "w", stdout);
}
