#include "bitmap/buffer.h"

#include <cstdint>
#include <new>

bool checked_size(std::size_t* size, std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (a < 0 || b < 0 || c < 0)
        return false;
    std::size_t product = 0;
    if (__builtin_mul_overflow(static_cast<std::size_t>(a), static_cast<std::size_t>(b), &product))
        return false;
    if (__builtin_mul_overflow(product, static_cast<std::size_t>(c), &product))
        return false;
    *size = product;
    return true;
}

std::uint8_t* allocate_buffer(std::size_t size)
{
    return new (std::nothrow) std::uint8_t[size];
}

void release_buffer(void* buffer)
{
    delete[] static_cast<std::uint8_t*>(buffer);
}
