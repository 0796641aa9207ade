// The sample set's own small generator: the same numbers on every machine
// and every run, so the sample files come out byte for byte the same.
#pragma once

#include <cstdint>

struct SampleRandom {
    std::uint32_t state;
};

inline SampleRandom sample_random(std::uint32_t seed)
{
    return SampleRandom{seed * 2654435761u + 0x6D2B79F5u};
}

// A number from 0 to bound - 1 (xorshift32).
inline int next_below(SampleRandom* random, int bound)
{
    std::uint32_t x = random->state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    random->state = x;
    return static_cast<int>(x % static_cast<std::uint32_t>(bound));
}
