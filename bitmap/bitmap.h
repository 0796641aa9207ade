// bitmap/, on base/: picture files and colours. BMP files with the 40-byte
// Windows V3 info header at 1, 4, 8, 16, 24 and 32 bits per pixel, and the
// conversion of pictures onto a palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Entries of four bytes: blue, green, red, fourth byte; entry i starts at
// byte 4 * i. 2, 16 or 256 entries for 1-, 4- and 8-bit pictures.
using Palette = std::uint8_t;

// Rows from the top down with no bytes between them. One byte per pixel (a
// palette index) at 1, 4 and 8 bits; 2, 3 or 4 bytes per pixel at 16, 24
// and 32 bits, as they stand in the file.
using PixelBuffer = std::uint8_t;

// The fields of the file header and info header, without the signature.
struct BitmapHeader {
    std::uint32_t file_size;
    std::uint16_t reserved1;
    std::uint16_t reserved2;
    std::uint32_t data_offset;
    std::uint32_t header_size;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t planes;
    std::uint16_t bit_count;
    std::uint32_t compression;
    std::uint32_t data_size;
    std::int32_t x_resolution;
    std::int32_t y_resolution;
    std::uint32_t colours_used;
    std::uint32_t colours_important;
};

constexpr int bitmap_header_bytes = 54;
constexpr int bitmap_info_header_bytes = 40;

// Bytes of one padded file row, or -1 for an unsupported bit count. Computed
// in 32 bits: a width whose row does not fit gives a wrapped value, which the
// header check refuses.
std::int32_t bitmap_row_size(std::int32_t width, int bit_count);

int init_bitmap_header(BitmapHeader* header, std::int32_t width, std::int32_t height,
                       std::uint16_t bit_count);
int write_bitmap_header(std::FILE* stream, const BitmapHeader* header);
int write_palette(std::FILE* stream, const Palette* palette, int count);
int write_bitmap(std::FILE* stream, const BitmapHeader* header, const Palette* palette,
                 const PixelBuffer* pixels);
// The bytes write_bitmap writes for the picture, laid out in memory so that
// they can go out in one write: *size is their number, false when the
// picture cannot be written or its file does not fit in a size_t.
bool bitmap_file_bytes(std::size_t* size, const BitmapHeader* header);
// Lays the file into file, which holds the size from bitmap_file_bytes.
void lay_out_bitmap(std::uint8_t* file, const BitmapHeader* header, const Palette* palette,
                    const PixelBuffer* pixels);
// Lays only the header and the palette, what comes before the pixel rows,
// and returns where the rows begin.
std::uint8_t* lay_out_bitmap_prefix(std::uint8_t* file, const BitmapHeader* header,
                                    const Palette* palette);

// Number of warnings (0 to 2), or -1. May set data_size.
int check_bitmap_header(BitmapHeader* header);
int read_bitmap_header(std::FILE* stream, BitmapHeader* header);
int read_palette(std::FILE* stream, Palette* palette, int count);
// 0, or -1 (bad file or failed read), -2 (memory exhausted), -3 (no pixels_out).
// Whatever is stored in *palette_out and *pixels_out belongs to the caller,
// after a failure too; release it with release_buffer.
int read_bitmap(std::FILE* stream, BitmapHeader* header, Palette** palette_out,
                PixelBuffer** pixels_out, int header_read);

// Index of the entry nearest to the colour among the first count entries;
// the lowest index among equally near entries.
int nearest_colour(int red, int green, int blue, const Palette* palette, int count);
// 0, -1 (bad arguments) or -2 (memory exhausted). A buffer stored in *target
// belongs to the caller, after a failure too.
int convert_to_indexed(int width, int height, int source_bits, const Palette* source_palette,
                       const PixelBuffer* source_pixels, int target_bits,
                       const Palette* target_palette, PixelBuffer** target);
// Red, green and blue of one pixel of a 16-, 24- or 32-bit picture as the
// conversion reads it: 5-bit components are widened by repeating their top bits.
void read_direct_colour(const std::uint8_t* pixel, int bit_count, std::uint8_t rgb[3]);
