// Nearest-colour matching and the conversion of a picture onto another bit
// count and palette.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bitmap/message.h"
#include "bitmap/bitmap.h"
#include "bitmap/buffer.h"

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

// The search for every pixel of a direct-colour source, made to run side by
// side over the entries. Each entry gets the key distance * 256 + index, so
// the least key is the first entry of least distance: the entry the plain
// pass of find_nearest chooses. Components are 0..255 here, so every
// distance is below no_distance and every key fits in 32 bits. Unused
// entries hold a colour farther away than any real one.
struct SearchPalette {
    static constexpr std::int16_t far_component = 512;
    std::int16_t blue[max_palette_entries];
    std::int16_t green[max_palette_entries];
    std::int16_t red[max_palette_entries];
    std::int32_t index[max_palette_entries];
};

void make_search_palette(const Side& target, SearchPalette* search)
{
    for (int i = 0; i < max_palette_entries; ++i) {
        const bool used = i < target.count;
        const Palette* entry = target.palette + 4 * i;
        search->blue[i] = used ? entry[0] : SearchPalette::far_component;
        search->green[i] = used ? entry[1] : SearchPalette::far_component;
        search->red[i] = used ? entry[2] : SearchPalette::far_component;
        search->index[i] = i;
    }
}

// The clones are chosen through ifunc, which only ELF targets have.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
#define SEARCH_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SEARCH_CLONES
#endif

SEARCH_CLONES
int find_nearest_key(const Rgb& colour, const SearchPalette& search)
{
    const std::int16_t red = static_cast<std::int16_t>(colour.red);
    const std::int16_t green = static_cast<std::int16_t>(colour.green);
    const std::int16_t blue = static_cast<std::int16_t>(colour.blue);
    std::int32_t least = INT32_MAX;
    for (int i = 0; i < max_palette_entries; ++i) {
        const std::int16_t db = static_cast<std::int16_t>(search.blue[i] - blue);
        const std::int16_t dg = static_cast<std::int16_t>(search.green[i] - green);
        const std::int16_t dr = static_cast<std::int16_t>(search.red[i] - red);
        const std::int32_t key = (db * db + dg * dg + dr * dr) * max_palette_entries + search.index[i];
        least = key < least ? key : least;
    }
    return least % max_palette_entries;
}

void direct_to_indexed(std::size_t pixels, const Side& source, const std::uint8_t* in,
                       const Side& target, std::uint8_t* out)
{
    SearchPalette search;
    make_search_palette(target, &search);
    for (std::size_t i = 0; i < pixels; ++i, in += source.bytes) {
        const Rgb colour = read_direct(in, source.bytes);
        out[i] = static_cast<std::uint8_t>(find_nearest_key(colour, search));
    }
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
    if (source.count > 0 && goal.count > 0)
        indexed_to_indexed(pixels, source, source_pixels, goal, *target);
    else if (source.count > 0)
        indexed_to_direct(pixels, source, source_pixels, goal, *target);
    else if (goal.count > 0)
        direct_to_indexed(pixels, source, source_pixels, goal, *target);
    else
        direct_to_direct(pixels, source, source_pixels, goal, *target);
    return 0;
}
