/*
 * Moves 16- and 32-bit values to and from memory one byte at a time by shifting, so the result
 * depends neither on the host's byte order nor on the cursor's alignment. No bounds are checked:
 * the caller makes sure that 2 or 4 bytes lie at the cursor.
 */
#include "base/byte_order.h"

std::uint8_t* put_le32(std::uint8_t* cursor, std::uint32_t value)
{
    cursor[0] = static_cast<std::uint8_t>(value);
    cursor[1] = static_cast<std::uint8_t>(value >> 8);
    cursor[2] = static_cast<std::uint8_t>(value >> 16);
    cursor[3] = static_cast<std::uint8_t>(value >> 24);
    return cursor + 4;
}

std::uint8_t* put_le16(std::uint8_t* cursor, std::uint16_t value)
{
    cursor[0] = static_cast<std::uint8_t>(value);
    cursor[1] = static_cast<std::uint8_t>(value >> 8);
    return cursor + 2;
}

std::uint32_t get_le32(const std::uint8_t* cursor, const std::uint8_t** next)
{
    // Widened before the shift: as a plain int, a byte of 0x80 or more would reach the sign bit.
    std::uint32_t value = static_cast<std::uint32_t>(cursor[0]) |
                          static_cast<std::uint32_t>(cursor[1]) << 8 |
                          static_cast<std::uint32_t>(cursor[2]) << 16 |
                          static_cast<std::uint32_t>(cursor[3]) << 24;
    if (next)
        *next = cursor + 4;
    return value;
}

std::uint16_t get_le16(const std::uint8_t* cursor, const std::uint8_t** next)
{
    std::uint16_t value = static_cast<std::uint16_t>(cursor[0] | cursor[1] << 8);
    if (next)
        *next = cursor + 2;
    return value;
}
