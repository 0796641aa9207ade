// The one pair of little-endian helpers of the game's files and the picture
// files: each returns, or stores in *next when next is given, the cursor just
// past the bytes it handled.
#pragma once

#include <cstdint>

std::uint8_t* put_le32(std::uint8_t* cursor, std::uint32_t value);
std::uint8_t* put_le16(std::uint8_t* cursor, std::uint16_t value);
std::uint32_t get_le32(const std::uint8_t* cursor, const std::uint8_t** next = nullptr);
std::uint16_t get_le16(const std::uint8_t* cursor, const std::uint8_t** next = nullptr);
