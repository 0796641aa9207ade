// The BMP reader on a file in memory: any header, palette and rows, read with
// no place for the palette, an empty palette pointer or the caller's storage,
// with the header read by read_bitmap or beforehand by the caller, and into
// pixels that read_bitmap allocates or that the caller provides.
//
// Input: the file; its last byte doubles as the mode, so that any BMP file
// is an input as it stands (bytes behind the pixel rows are never read).
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/buffer.h"
#include "base/byte_order.h"
#include "bitmap/bitmap.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr int palette_skipped = 0;
constexpr int palette_allocated = 1;
constexpr int palette_given = 2;
constexpr int mode_header_first = 4;
constexpr int mode_pixels_given = 8;

// Pixel storage the fuzzer provides itself stays small.
constexpr std::uint64_t given_pixels_limit = 1u << 24;

// A header may promise a picture of up to 4 GiB, which the reader allocates
// before it finds the bytes missing: such inputs only cost time. Smaller
// pictures take the same paths (the huge ones are covered by the tests), so
// they are left out to keep the fuzzer fast; an allocation beyond the
// fuzzer's limit is then a finding.
constexpr std::int64_t allocation_limit = std::int64_t{1} << 26;

bool only_costs_time(const std::uint8_t* file, std::size_t size)
{
    constexpr std::size_t width_at = 18;
    constexpr std::size_t bit_count_at = 28;
    if (size < bit_count_at + 2)
        return false;
    const std::uint8_t* cursor = file + width_at;
    const std::int64_t width = static_cast<std::int32_t>(get_le32(cursor, &cursor));
    const std::int64_t height = static_cast<std::int32_t>(get_le32(cursor, nullptr));
    const std::int64_t bit_count = get_le16(file + bit_count_at, nullptr);
    const std::int64_t row_bytes = (width * bit_count + 31) / 32 * 4;
    const std::int64_t bytes_per_pixel = bit_count > 8 ? (bit_count + 7) / 8 : 1;
    const bool many_pixels = width > 0 && height > 0 && width * height > allocation_limit / bytes_per_pixel;
    return row_bytes > allocation_limit || many_pixels;
}

std::uint64_t pixel_bytes(const BitmapHeader& header)
{
    return static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.height) *
           ((header.bit_count + 7u) / 8u);
}

// A picture that read whole held every byte its header promised. A skipped
// palette is not checked by itself: with no rows behind it, a file that ends
// inside it still reads.
void check_picture(const BitmapHeader& header, const PixelBuffer* pixels, std::size_t file_size,
                   bool palette_skipped)
{
    FUZZ_CHECK(pixels != nullptr);
    FUZZ_CHECK(header.width >= 0 && header.height >= 0);
    if (header.data_size > 0 || !palette_skipped)
        FUZZ_CHECK(std::uint64_t{header.data_offset} + header.data_size <= file_size);
    if (header.bit_count > 4)
        return;
    const std::uint8_t largest = header.bit_count == 1 ? 1 : 15;
    for (std::uint64_t i = 0; i < pixel_bytes(header); ++i)
        FUZZ_CHECK(pixels[i] <= largest);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int mode = size > 0 ? data[size - 1] : 0;
    const int palette_mode = (mode & 3) % 3;
    const std::size_t file_size = size;
    if (only_costs_time(data, file_size))
        return 0;
    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(data), file_size, "rb");
    if (stream == nullptr)
        return 0;

    BitmapHeader header{};
    int header_read = 0;
    if ((mode & mode_header_first) != 0) {
        if (read_bitmap_header(stream, &header) < 0) {
            std::fclose(stream);
            return 0;
        }
        header_read = 1;
    }

    Palette palette_storage[4 * 256];
    Palette* palette = palette_mode == palette_given ? palette_storage : nullptr;
    Palette** palette_out = palette_mode == palette_skipped ? nullptr : &palette;
    PixelBuffer* given_pixels = nullptr;
    if ((mode & mode_pixels_given) != 0 && header_read != 0 && pixel_bytes(header) <= given_pixels_limit)
        given_pixels = new PixelBuffer[pixel_bytes(header)];
    PixelBuffer* pixels = given_pixels;

    const int result = read_bitmap(stream, &header, palette_out, &pixels, header_read);
    FUZZ_CHECK(result == 0 || result == -1 || result == -2);
    if (given_pixels != nullptr)
        FUZZ_CHECK(pixels == given_pixels);
    if (result == 0) {
        check_picture(header, pixels, file_size, palette_mode == palette_skipped);
        if (palette_mode == palette_allocated && header.bit_count <= 8)
            FUZZ_CHECK(palette != nullptr);
    }

    if (palette != palette_storage)
        release_buffer(palette);
    if (given_pixels != nullptr)
        delete[] given_pixels;
    else
        release_buffer(pixels);
    std::fclose(stream);
    return 0;
}
