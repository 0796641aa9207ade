// Nearest-colour matching and the conversion of a picture onto another bit
// count and palette.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bitmap/message.h"
#include "bitmap/bitmap.h"
#include "bitmap/buffer.h"
#include "bitmap/colour_search.h"

namespace {

// Stands in for a missing palette at 1 bit: entry 0 black, entry 1 white.
constexpr Palette black_and_white[2 * 4] = {0, 0, 0, 0, 255, 255, 255, 0};

// Larger than any distance between two colours with components 0 to 255, so
// the first entry always replaces it.
constexpr std::int32_t no_distance = 0x30000;

constexpr int max_palette_entries = 256;

// One side of a conversion. count is 0 for direct colour.
struct Side {
    const Palette* palette;
    int count;
    int bytes;  // per pixel in the buffer
};

struct Rgb {
    int red;
    int green;
    int blue;
};

int classify(int bits, const Palette* palette, Side* side)
{
    switch (bits) {
    case 1:
        *side = {palette ? palette : black_and_white, 2, 1};
        return 0;
    case 4:
    case 8:
        if (!palette)
            return -1;
        *side = {palette, 1 << bits, 1};
        return 0;
    case 16:
    case 24:
    case 32:
        *side = {nullptr, 0, bits / 8};
        return 0;
    default:
        return -1;
    }
}

// Kept in this file so that the per-pixel search of a direct-colour source
// is inlined into the conversion loop.
inline int find_nearest(int red, int green, int blue, const Palette* palette, int count)
{
    int best_index = 0;
    std::int32_t best_distance = no_distance;
    for (int i = 0; i < count; ++i) {
        const Palette* entry = palette + 4 * i;
        const std::int32_t db = entry[0] - blue;
        const std::int32_t dg = entry[1] - green;
        const std::int32_t dr = entry[2] - red;
        const std::int32_t distance = db * db + dg * dg + dr * dr;
        if (distance == 0)
            return i;
        if (distance < best_distance) {
            best_distance = distance;
            best_index = i;
        }
    }
    return best_index;
}

inline int widen5(unsigned component)
{
    return static_cast<int>(component << 3 | component >> 2);
}

inline Rgb read_direct(const std::uint8_t* pixel, int bytes)
{
    if (bytes == 2) {
        const unsigned word = pixel[0] | static_cast<unsigned>(pixel[1]) << 8;
        return {widen5(word >> 10 & 31), widen5(word >> 5 & 31), widen5(word & 31)};
    }
    return {pixel[2], pixel[1], pixel[0]};
}

inline void write_direct(std::uint8_t* pixel, int bytes, Rgb colour)
{
    if (bytes == 2) {
        const unsigned word = static_cast<unsigned>(colour.red >> 3) << 10 |
                              static_cast<unsigned>(colour.green >> 3) << 5 |
                              static_cast<unsigned>(colour.blue >> 3);
        pixel[0] = static_cast<std::uint8_t>(word & 0xFF);
        pixel[1] = static_cast<std::uint8_t>(word >> 8);
        return;
    }
    pixel[0] = static_cast<std::uint8_t>(colour.blue);
    pixel[1] = static_cast<std::uint8_t>(colour.green);
    pixel[2] = static_cast<std::uint8_t>(colour.red);
    if (bytes == 4)
        pixel[3] = 0;
}

void indexed_to_indexed(std::size_t pixels, const Side& source, const std::uint8_t* in,
                        const Side& target, std::uint8_t* out)
{
    // Entries past the source palette stay 0, so a stray pixel value reads
    // a fixed index rather than garbage.
    std::uint8_t translation[max_palette_entries] = {};
    for (int i = 0; i < source.count; ++i) {
        const Palette* entry = source.palette + 4 * i;
        translation[i] = static_cast<std::uint8_t>(
            find_nearest(entry[2], entry[1], entry[0], target.palette, target.count));
    }
    for (std::size_t i = 0; i < pixels; ++i)
        out[i] = translation[in[i]];
}

void indexed_to_direct(std::size_t pixels, const Side& source, const std::uint8_t* in,
                       const Side& target, std::uint8_t* out)
{
    // A full-size copy of the palette, black past its end, so that every
    // pixel value reads inside it.
    Palette entries[4 * max_palette_entries] = {};
    std::memcpy(entries, source.palette, 4 * static_cast<std::size_t>(source.count));
    for (std::size_t i = 0; i < pixels; ++i, out += target.bytes) {
        const Palette* entry = entries + 4 * in[i];
        write_direct(out, target.bytes, {entry[2], entry[1], entry[0]});
    }
}

// 0, or -2 when the search tables cannot be had: about 37 KiB in the record,
// on the stack, and the candidate lists on the heap (90 KiB for 256 colours
// spread over the cube).
int direct_to_indexed(std::size_t pixels, const Side& source, const std::uint8_t* in,
                      const Side& target, std::uint8_t* out)
{
    ColourSearch search;
    if (make_colour_search(&search, target.palette, target.count) < 0)
        return -2;
    for (std::size_t i = 0; i < pixels; ++i, in += source.bytes) {
        const Rgb colour = read_direct(in, source.bytes);
        out[i] = static_cast<std::uint8_t>(
            search_nearest(&search, colour.red, colour.green, colour.blue));
    }
    return 0;
}

void direct_to_direct(std::size_t pixels, const Side& source, const std::uint8_t* in,
                      const Side& target, std::uint8_t* out)
{
    if (source.bytes == target.bytes) {
        std::memcpy(out, in, pixels * static_cast<std::size_t>(source.bytes));
        return;
    }
    for (std::size_t i = 0; i < pixels; ++i, in += source.bytes, out += target.bytes)
        write_direct(out, target.bytes, read_direct(in, source.bytes));
}

}  // namespace

void read_direct_colour(const std::uint8_t* pixel, int bit_count, std::uint8_t rgb[3])
{
    const Rgb colour = read_direct(pixel, bit_count / 8);
    rgb[0] = static_cast<std::uint8_t>(colour.red);
    rgb[1] = static_cast<std::uint8_t>(colour.green);
    rgb[2] = static_cast<std::uint8_t>(colour.blue);
}

int nearest_colour(int red, int green, int blue, const Palette* palette, int count)
{
    return find_nearest(red, green, blue, palette, count);
}

int convert_to_indexed(int width, int height, int source_bits, const Palette* source_palette,
                       const PixelBuffer* source_pixels, int target_bits,
                       const Palette* target_palette, PixelBuffer** target)
{
    if (!source_pixels || !target)
        return -1;
    const std::int64_t target_bytes = (static_cast<std::int64_t>(target_bits) + 7) / 8;
    if (width < 0 || height < 0 || target_bytes < 0)
        return -1;
    // A size past the address space is memory that cannot be had.
    std::size_t size = 0;
    const bool fits = checked_size(&size, width, height, target_bytes);
    if (fits && !*target)
        *target = allocate_buffer(size);
    if (!fits || !*target) {
        print_message("error: memory exhaust!\n");
        return -2;
    }
    std::memset(*target, 0, size);

    Side source{};
    Side goal{};
    if (classify(source_bits, source_palette, &source) < 0)
        return -1;
    if (classify(target_bits, target_palette, &goal) < 0)
        return -1;

    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    int result = 0;
    if (source.count > 0 && goal.count > 0)
        indexed_to_indexed(pixels, source, source_pixels, goal, *target);
    else if (source.count > 0)
        indexed_to_direct(pixels, source, source_pixels, goal, *target);
    else if (goal.count > 0)
        result = direct_to_indexed(pixels, source, source_pixels, goal, *target);
    else
        direct_to_direct(pixels, source, source_pixels, goal, *target);
    if (result < 0)
        print_message("error: memory exhaust!\n");
    return result;
}
