// Every heap buffer of the library and the programs is made here, after its
// size has been checked for overflow, and released with release_buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// *size = a * b * c * d; false when the product does not fit in a size_t or a
// factor is negative.
bool checked_size(std::size_t* size, std::int64_t a, std::int64_t b, std::int64_t c = 1,
                  std::int64_t d = 1);

// A buffer of size bytes, or null when memory is exhausted. A size of 0 gives
// a valid (empty) buffer, never null.
std::uint8_t* allocate_buffer(std::size_t size);

// The checked allocation: a buffer of a * b * c * d bytes with that size in
// *size, or null when the product does not fit (nothing is allocated then) or
// memory is exhausted. The caller prints the failure.
std::uint8_t* allocate_checked(std::size_t* size, std::int64_t a, std::int64_t b,
                               std::int64_t c = 1, std::int64_t d = 1);

// The checked allocation of a tile sheet's pixels, as read from its file or
// converted: on Linux, one of 2 MiB and more starts on a huge-page boundary,
// with the advice that huge pages back it, at the cost of 2 MiB more. Every
// other buffer is a plain one.
std::uint8_t* allocate_pixel_buffer(std::size_t* size, std::int64_t a, std::int64_t b,
                                    std::int64_t c = 1);
void release_buffer(void* buffer);

struct BufferRelease {
    void operator()(void* buffer) const { release_buffer(buffer); }
};
// Owner of a buffer from any of the allocations above (or handed over by a
// library call).
using OwnedBuffer = std::unique_ptr<std::uint8_t[], BufferRelease>;
