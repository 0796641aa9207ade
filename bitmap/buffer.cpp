/*
 * Computes buffer sizes with overflow detection and allocates and frees plain byte arrays,
 * reporting failure as false or null instead of throwing.
 */
#include "bitmap/buffer.h"

#include <cstdint>
#include <new>

bool checked_size(std::size_t* size, std::int64_t a, std::int64_t b, std::int64_t c,
                  std::int64_t d)
{
    const std::int64_t factors[] = {a, b, c, d};
    std::size_t product = 1;
    for (std::int64_t factor : factors) {
        // Tested before the cast, which would turn -1 into a huge unsigned factor.
        if (factor < 0)
            return false;
        if (__builtin_mul_overflow(product, static_cast<std::size_t>(factor), &product))
            return false;
    }
    *size = product;
    // Reached only when each step fitted; on failure *size keeps its old value.
    return true;
}

std::uint8_t* allocate_buffer(std::size_t size)
{
    return new (std::nothrow) std::uint8_t[size];
}

std::uint8_t* allocate_checked(std::size_t* size, std::int64_t a, std::int64_t b, std::int64_t c,
                               std::int64_t d)
{
    if (!checked_size(size, a, b, c, d))
        return nullptr;
    return allocate_buffer(*size);
}

void release_buffer(void* buffer)
{
    delete[] static_cast<std::uint8_t*>(buffer);
}
