#include "png/png_palette.h"

#include <cstddef>

#include "bitmap/bitmap.h"

namespace {

constexpr int index_values = 256;  // what one byte of an indexed pixel can hold

// The colour as a nonzero key, so that 0 marks a free slot.
std::uint32_t colour_key(const std::uint8_t rgb[3])
{
    return 1u << 24 | static_cast<std::uint32_t>(rgb[0]) << 16 |
           static_cast<std::uint32_t>(rgb[1]) << 8 | rgb[2];
}

int first_slot(std::uint32_t key)
{
    return static_cast<int>(key * 2654435761u >> (32 - png_colour_slot_bits));
}

int append_colour(PngPalette* palette, const std::uint8_t rgb[3])
{
    std::uint8_t* entry = palette->rgb + 3 * palette->count;
    entry[0] = rgb[0];
    entry[1] = rgb[1];
    entry[2] = rgb[2];
    return palette->count++;
}

// The entry that already holds the colour, or -1.
int find_colour(const PngPalette& palette, const std::uint8_t rgb[3])
{
    for (int i = 0; i < palette.count; ++i) {
        const std::uint8_t* entry = palette.rgb + 3 * i;
        if (entry[0] == rgb[0] && entry[1] == rgb[1] && entry[2] == rgb[2])
            return i;
    }
    return -1;
}

// The indices the pixels use, marked in four tables in turn, so that the
// marks of neighbouring pixels, often of one index, do not wait on each
// other.
void mark_indices(const PngPicture& picture, bool used[index_values])
{
    bool marks[4][index_values] = {};
    const std::uint8_t* pixels = picture.pixels;
    const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        marks[0][pixels[i]] = true;
        marks[1][pixels[i + 1]] = true;
        marks[2][pixels[i + 2]] = true;
        marks[3][pixels[i + 3]] = true;
    }
    for (; i < count; ++i)
        marks[0][pixels[i]] = true;
    for (int index = 0; index < index_values; ++index)
        used[index] = marks[0][index] || marks[1][index] || marks[2][index] || marks[3][index];
}

// Indices of one colour share its entry. An index past the picture's
// palette, which no sheet gives, takes the colour of the entry its low bits
// name rather than reading past the end.
void find_used_colours(const Palette* bmp_palette, int bit_count, const bool used[index_values],
                       PngPalette* palette)
{
    const int index_mask = (1 << bit_count) - 1;
    for (int index = 0; index < index_values; ++index) {
        if (!used[index])
            continue;
        const Palette* bgr = bmp_palette + 4 * (index & index_mask);
        const std::uint8_t rgb[3] = {bgr[2], bgr[1], bgr[0]};
        int entry = find_colour(*palette, rgb);
        if (entry < 0)
            entry = append_colour(palette, rgb);
        palette->entry_of_index[index] = static_cast<std::uint8_t>(entry);
    }
}

// The slot that holds the key, or the free slot where it belongs.
int slot_of(const PngPalette& palette, std::uint32_t key)
{
    int slot = first_slot(key);
    while (palette.slot_keys[slot] != 0 && palette.slot_keys[slot] != key)
        slot = (slot + 1) & (png_colour_slots - 1);
    return slot;
}

// Stops at the first colour past the palette's capacity: the picture is then
// stored as RGB.
void find_direct_colours(const PngPicture& picture, PngPalette* palette)
{
    const int pixel_bytes = picture.bit_count / 8;
    const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
    std::uint32_t last_key = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint8_t rgb[3];
        read_direct_colour(picture.pixels + i * pixel_bytes, picture.bit_count, rgb);
        const std::uint32_t key = colour_key(rgb);
        if (key == last_key)
            continue;
        last_key = key;
        const int slot = slot_of(*palette, key);
        if (palette->slot_keys[slot] == key)
            continue;
        if (palette->count == png_palette_capacity) {
            palette->count = 0;
            return;
        }
        palette->slot_keys[slot] = key;
        palette->slot_entries[slot] = static_cast<std::uint8_t>(append_colour(palette, rgb));
    }
}

}  // namespace

void find_png_palette(const PngPicture& picture, PngPalette* palette)
{
    *palette = {};
    if (!is_indexed_picture(picture.bit_count)) {
        find_direct_colours(picture, palette);
        return;
    }
    bool used[index_values];
    mark_indices(picture, used);
    find_used_colours(picture.palette, picture.bit_count, used, palette);
}

void find_png_palette_of_indices(const Palette* bmp_palette, int bit_count,
                                 const bool used[png_palette_capacity], PngPalette* palette)
{
    *palette = {};
    find_used_colours(bmp_palette, bit_count, used, palette);
}

int png_palette_depth(const PngPalette& palette)
{
    int depth = 1;
    while ((1 << depth) < palette.count)
        depth *= 2;
    return depth;
}

std::size_t packed_row_bytes(int width, int depth)
{
    return (static_cast<std::size_t>(width) * depth + 7) / 8;
}

namespace {

// Packs the entry of each pixel, as entry(x) gives it, at Depth bits; the
// last byte's unused low bits stay 0.
template <int Depth, typename EntryOf>
void pack_row(int width, EntryOf entry, std::uint8_t* packed)
{
    constexpr int per_byte = 8 / Depth;
    const int whole = width - width % per_byte;
    int x = 0;
    for (; x < whole; x += per_byte) {
        unsigned byte = 0;
        for (int k = 0; k < per_byte; ++k)
            byte = byte << Depth | entry(x + k);
        *packed++ = static_cast<std::uint8_t>(byte);
    }
    if (x == width)
        return;
    unsigned byte = 0;
    for (int k = 0; k < per_byte; ++k)
        byte = byte << Depth | (x + k < width ? entry(x + k) : 0u);
    *packed = static_cast<std::uint8_t>(byte);
}

template <typename EntryOf>
void pack_row_at(int depth, int width, EntryOf entry, std::uint8_t* packed)
{
    switch (depth) {
    case 1:
        pack_row<1>(width, entry, packed);
        break;
    case 2:
        pack_row<2>(width, entry, packed);
        break;
    case 4:
        pack_row<4>(width, entry, packed);
        break;
    default:
        pack_row<8>(width, entry, packed);
        break;
    }
}

}  // namespace

void pack_indexed_row(const PngPalette& palette, const std::uint8_t* row, int width, int depth,
                      std::uint8_t* packed)
{
    const std::uint8_t* entry_of = palette.entry_of_index;
    pack_row_at(depth, width, [row, entry_of](int x) -> unsigned { return entry_of[row[x]]; },
                packed);
}

void pack_direct_row(const PngPalette& palette, const std::uint8_t* row, int width, int bit_count,
                     int depth, std::uint8_t* packed)
{
    const int pixel_bytes = bit_count / 8;
    std::uint32_t last_key = 0;
    unsigned last_entry = 0;
    auto entry = [&](int x) -> unsigned {
        std::uint8_t rgb[3];
        read_direct_colour(row + x * pixel_bytes, bit_count, rgb);
        const std::uint32_t key = colour_key(rgb);
        if (key != last_key) {
            last_key = key;
            last_entry = palette.slot_entries[slot_of(palette, key)];
        }
        return last_entry;
    };
    pack_row_at(depth, width, entry, packed);
}
