// BMP files built in memory without the library, for tests that feed the
// reader good and deliberately broken files, or check what the writer wrote.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// Byte offsets of the header fields in a BMP file.
namespace bmp_field {
constexpr std::size_t signature = 0;
constexpr std::size_t file_size = 2;
constexpr std::size_t reserved1 = 6;
constexpr std::size_t reserved2 = 8;
constexpr std::size_t data_offset = 10;
constexpr std::size_t header_size = 14;
constexpr std::size_t width = 18;
constexpr std::size_t height = 22;
constexpr std::size_t planes = 26;
constexpr std::size_t bit_count = 28;
constexpr std::size_t compression = 30;
constexpr std::size_t data_size = 34;
constexpr std::size_t x_resolution = 38;
constexpr std::size_t y_resolution = 42;
constexpr std::size_t colours_used = 46;
constexpr std::size_t colours_important = 50;
constexpr std::size_t palette = 54;
}  // namespace bmp_field

// The whole file of a picture: a 54-byte header, the palette bytes as given
// (so a short palette makes a file with a short palette, and data_offset
// follows it), then bottom-up rows padded to 4 bytes. pixels is laid out as
// a PixelBuffer; at 1 bit a non-zero byte is set, at 4 bits the low nibble
// counts. filler goes into the padding bytes and the unused low bits of a
// partly filled packed byte, which a reader must ignore. Sizes are exact, so
// the header passes the check when the palette is full.
std::vector<std::uint8_t> build_bmp(std::int32_t width, std::int32_t height, int bit_count,
                                    const std::vector<std::uint8_t>& palette,
                                    const std::vector<std::uint8_t>& pixels,
                                    std::uint8_t filler = 0);

// Only the 54 header bytes of a file with the full palette and exact sizes,
// computed in 64 bits and stored modulo 2^32; for headers too large to build.
std::vector<std::uint8_t> build_bmp_header(std::int32_t width, std::int32_t height, int bit_count);

// Padded row length and palette entries of the format, in 64 bits.
std::int64_t bmp_row_bytes(std::int64_t width, int bit_count);
int bmp_palette_entries(int bit_count);
// Bytes per pixel in a PixelBuffer.
int bmp_pixel_bytes(int bit_count);

// 2^bit_count distinct entries at 1, 4 and 8 bits (each byte differs from
// its neighbours and the fourth byte is not 0), none above.
std::vector<std::uint8_t> full_test_palette(int bit_count);
// A PixelBuffer of values that survive a round trip at the bit count (0..1,
// 0..15, any byte), varied by position and seed.
std::vector<std::uint8_t> test_pixels(std::int32_t width, std::int32_t height, int bit_count,
                                      std::uint32_t seed);

// The library's get_le / put_le pair on a vector; a field past its end throws.
void patch_le32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);
void patch_le16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);
std::uint32_t peek_le32(const std::vector<std::uint8_t>& bytes, std::size_t offset);
std::uint16_t peek_le16(const std::vector<std::uint8_t>& bytes, std::size_t offset);

struct StreamClose {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using StreamHandle = std::unique_ptr<std::FILE, StreamClose>;

// An anonymous temporary file holding the bytes, positioned at its start.
StreamHandle open_bytes(const std::vector<std::uint8_t>& bytes);
// An empty anonymous temporary file to write into.
StreamHandle open_scratch();
// Everything the stream holds, from its start; the stream is left at its end.
std::vector<std::uint8_t> stream_bytes(std::FILE* stream);
