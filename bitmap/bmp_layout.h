// Facts about the BMP layout that the header, reader and writer share.
#pragma once

#include <cstdint>

// The palette sizes and the table of row sizes know only these bit counts.
constexpr bool bitmap_bit_count_supported(int bit_count)
{
    return bit_count == 1 || bit_count == 4 || bit_count == 8 || bit_count == 16 ||
           bit_count == 24 || bit_count == 32;
}

// 2, 16 or 256 at 1, 4 and 8 bits; 0 for pictures without a palette.
constexpr int bitmap_palette_entries(int bit_count)
{
    return bit_count == 1 || bit_count == 4 || bit_count == 8 ? 1 << bit_count : 0;
}

// B of the PixelBuffer: one palette index a byte below 16 bits.
constexpr int bitmap_bytes_per_pixel(int bit_count) { return (bit_count + 7) / 8; }

// Pixel bytes of one file row before its zero bytes, or -1 for an unsupported
// bit count. In 64 bits, so that no width overflows; the divisions truncate
// toward zero as the 32-bit ones of the format do.
constexpr std::int64_t bitmap_packed_row_bytes(std::int64_t width, int bit_count)
{
    switch (bit_count) {
    case 1: return (width + 7) / 8;
    case 4: return (width + 1) / 2;
    case 8: return width;
    case 16: return 2 * width;
    case 24: return 3 * width;
    case 32: return 4 * width;
    default: return -1;
    }
}

// The padded file row in 64 bits. Rounding up to a multiple of 4 is done on
// the two's complement form, so a negative length rounds toward +infinity.
constexpr std::int64_t bitmap_padded_row_bytes(std::int64_t width, int bit_count)
{
    std::int64_t packed = bitmap_packed_row_bytes(width, bit_count);
    if (bit_count == 32 || packed == -1)
        return packed;
    return (packed + 3) & ~std::int64_t{3};
}

// The 32-bit two's complement value of a 64-bit result (modular since C++20).
constexpr std::uint32_t bitmap_wrap32(std::int64_t value) { return static_cast<std::uint32_t>(value); }
