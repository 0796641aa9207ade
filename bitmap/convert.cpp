// Nearest-colour matching and the conversion of a picture onto another bit
// count and palette.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/buffer.h"
#include "base/message.h"
#include "bitmap/bitmap.h"
#include "bitmap/colour_conversion.h"

namespace {

// Stands in for a missing palette at 1 bit: entry 0 black, entry 1 white.
constexpr Palette black_and_white[2 * 4] = {0, 0, 0, 0, 255, 255, 255, 0};

// Larger than any distance between two colours with components 0 to 255, so
// the first entry always replaces it.
constexpr std::int32_t no_distance = 0x30000;

struct Rgb {
    int red;
    int green;
    int blue;
};

// Sets up one side from its bit count. A count above 0 is what later marks the side as indexed;
// direct colour gets 0 and its palette argument is ignored. The side points at the caller's
// palette rather than copying it.
int classify(int bits, const Palette* palette, ConversionSide* side)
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
    // Also the answer when count is 0 and the loop never runs.
    int best_index = 0;
    std::int32_t best_distance = no_distance;
    for (int i = 0; i < count; ++i) {
        const Palette* entry = palette + 4 * i;
        const std::int32_t db = entry[0] - blue;
        const std::int32_t dg = entry[1] - green;
        const std::int32_t dr = entry[2] - red;
        const std::int32_t distance = db * db + dg * dg + dr * dr;
        // Nothing can be nearer than an exact match, and an earlier one would already have
        // returned, so this is still the lowest matching index.
        if (distance == 0)
            return i;
        // The strict comparison leaves ties with the lowest index, the same choice search_nearest
        // makes by putting the index in the low bits of its key.
        if (distance < best_distance) {
            best_distance = distance;
            best_index = i;
        }
    }
    return best_index;
}

// Repeats the top three bits at the bottom so that the full range is reached: 31 gives 248 | 7 =
// 255, and 16 gives 128 | 4 = 132.
inline int widen5(unsigned component)
{
    return static_cast<int>(component << 3 | component >> 2);
}

inline Rgb read_direct(const std::uint8_t* pixel, int bytes)
{
    if (bytes == 2) {
        // The low byte comes first. Red sits in bits 10 to 14, green in 5 to 9 and blue in 0 to 4;
        // bit 15 is ignored.
        const unsigned word = pixel[0] | static_cast<unsigned>(pixel[1]) << 8;
        return {widen5(word >> 10 & 31), widen5(word >> 5 & 31), widen5(word & 31)};
    }
    // Three and four byte pixels share this order, and a fourth byte is not read.
    return {pixel[2], pixel[1], pixel[0]};
}

inline void write_direct(std::uint8_t* pixel, int bytes, Rgb colour)
{
    if (bytes == 2) {
        // Dropping the low three bits undoes widen5 exactly: 132 >> 3 is 16 again. Other values
        // are rounded down, so 135 also becomes 16.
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

void indexed_to_indexed(const ColourConversion& conversion, std::size_t pixels,
                        const std::uint8_t* in, std::uint8_t* out)
{
    // The table covers all 256 byte values, so no index needs a range check. Each pixel is read
    // before its own place is written, which lets in and out be the same buffer.
    for (std::size_t i = 0; i < pixels; ++i)
        out[i] = conversion.translation[in[i]];
}

void indexed_to_direct(const ColourConversion& conversion, std::size_t pixels,
                       const std::uint8_t* in, std::uint8_t* out)
{
    const int bytes = conversion.target.bytes;
    for (std::size_t i = 0; i < pixels; ++i, out += bytes) {
        const Palette* entry = conversion.entries + 4 * in[i];
        write_direct(out, bytes, {entry[2], entry[1], entry[0]});
    }
}

// The conversion is not const here because search_nearest records each colour it looks up in the
// search's table of recent colours.
void direct_to_indexed(ColourConversion* conversion, std::size_t pixels, const std::uint8_t* in,
                       std::uint8_t* out)
{
    const int bytes = conversion->source.bytes;
    for (std::size_t i = 0; i < pixels; ++i, in += bytes) {
        const Rgb colour = read_direct(in, bytes);
        out[i] = static_cast<std::uint8_t>(
            search_nearest(&conversion->search, colour.red, colour.green, colour.blue));
    }
}

void direct_to_direct(const ColourConversion& conversion, std::size_t pixels,
                      const std::uint8_t* in, std::uint8_t* out)
{
    const int in_bytes = conversion.source.bytes;
    const int out_bytes = conversion.target.bytes;
    // Equal sizes mean equal layouts, so the bytes are copied as they are. This keeps bit 15 of a
    // 16-bit pixel and the fourth byte of a 32-bit one, which write_direct would set to 0.
    if (in_bytes == out_bytes) {
        std::memcpy(out, in, pixels * static_cast<std::size_t>(in_bytes));
        return;
    }
    for (std::size_t i = 0; i < pixels; ++i, in += in_bytes, out += out_bytes)
        write_direct(out, out_bytes, read_direct(in, in_bytes));
}

// One run of pixels, by the kinds of the two sides.
void convert_run(ColourConversion* conversion, std::size_t pixels, const std::uint8_t* in,
                 std::uint8_t* out)
{
    const bool indexed_source = conversion->source.count > 0;
    const bool indexed_target = conversion->target.count > 0;
    if (indexed_source && indexed_target)
        indexed_to_indexed(*conversion, pixels, in, out);
    else if (indexed_source)
        indexed_to_direct(*conversion, pixels, in, out);
    else if (indexed_target)
        direct_to_indexed(conversion, pixels, in, out);
    else
        direct_to_direct(*conversion, pixels, in, out);
}

}  // namespace

// Meant for 16, 24 and 32 bits: 16 / 8 selects the two-byte layout, and the other two are read
// alike. The result is in red, green, blue order, the reverse of the pixel's bytes.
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

// Prepares just what convert_run will need for this pair of kinds: a translation table, a copy of
// the source colours, or a search grid. Between two direct-colour sides none is needed, and the
// search is left unset.
int make_colour_conversion(ColourConversion* conversion, int source_bits,
                           const Palette* source_palette, int target_bits,
                           const Palette* target_palette)
{
    ConversionSide* source = &conversion->source;
    ConversionSide* target = &conversion->target;
    if (classify(source_bits, source_palette, source) < 0 ||
        classify(target_bits, target_palette, target) < 0)
        return -1;
    // Cleared before filling because a short source palette sets only the front: at 4 bits,
    // entries 16 to 255 keep this zero.
    std::memset(conversion->translation, 0, sizeof conversion->translation);
    std::memset(conversion->entries, 0, sizeof conversion->entries);
    if (source->count > 0 && target->count > 0) {
        // Each source colour is matched once, at most 256 searches in all, so a pixel later costs
        // a single lookup.
        for (int i = 0; i < source->count; ++i) {
            const Palette* entry = source->palette + 4 * i;
            conversion->translation[i] = static_cast<std::uint8_t>(
                find_nearest(entry[2], entry[1], entry[0], target->palette, target->count));
        }
    } else if (source->count > 0) {
        std::memcpy(conversion->entries, source->palette, 4 * static_cast<std::size_t>(source->count));
    } else if (target->count > 0) {
        // Passes on -2 when the grid's lists cannot be allocated.
        return make_colour_search(&conversion->search, target->palette, target->count);
    }
    return 0;
}

// The area has to lie inside the picture, since its rows are addressed directly. Rows follow each
// other without padding in both buffers.
void convert_area(ColourConversion* conversion, const PixelBuffer* source,
                  std::size_t picture_width, const PictureArea& area, PixelBuffer* target)
{
    const std::size_t in_bytes = static_cast<std::size_t>(conversion->source.bytes);
    const std::size_t out_bytes = static_cast<std::size_t>(conversion->target.bytes);
    // Whole rows are one run: a picture of no width takes no pass per row.
    if (area.left == 0 && area.width == picture_width) {
        const std::size_t first = area.top * picture_width;
        convert_run(conversion, area.width * area.height, source + first * in_bytes,
                    target + first * out_bytes);
        return;
    }
    for (std::size_t row = area.top; row < area.top + area.height; ++row) {
        // Counted in pixels and then scaled for each side: with a width of 100 and a left of 10,
        // row 2 starts at pixel 210, which is byte 630 of a 24-bit source and byte 210 of an
        // indexed target.
        const std::size_t first = row * picture_width + area.left;
        convert_run(conversion, area.width, source + first * in_bytes, target + first * out_bytes);
    }
}

// The conversion record holds a colour search of some 37 KiB besides its
// heap lists; it lives on the stack for the one call.
int convert_to_indexed(int width, int height, int source_bits, const Palette* source_palette,
                       const PixelBuffer* source_pixels, int target_bits,
                       const Palette* target_palette, PixelBuffer** target)
{
    // A null *target asks for a buffer to be allocated; otherwise the caller's buffer is filled
    // and must hold width * height * target_bytes bytes. An allocated buffer stays in *target even
    // if a later step fails, so the caller has it to release.
    if (!source_pixels || !target)
        return -1;
    // Rounds up to whole bytes, so 1, 4 and 8 bits all take one byte and 24 take three. Widening
    // first keeps the addition from overflowing. Unsupported counts such as 12 get through here
    // and are refused by make_colour_conversion.
    const std::int64_t target_bytes = (static_cast<std::int64_t>(target_bits) + 7) / 8;
    if (width < 0 || height < 0 || target_bytes < 0)
        return -1;
    // A size past the address space is memory that cannot be had.
    std::size_t size = 0;
    // Needed for a caller's buffer too, as the clearing below uses the size.
    const bool fits = checked_size(&size, width, height, target_bytes);
    if (fits && !*target)
        *target = allocate_pixel_buffer(&size, width, height, target_bytes);
    if (!fits || !*target) {
        print_out_of_memory();
        return -2;
    }
    // The target is cleared before the source is read, so unlike in convert_area the two must not
    // be the same buffer.
    std::memset(*target, 0, size);

    ColourConversion conversion;
    const int result = make_colour_conversion(&conversion, source_bits, source_palette,
                                              target_bits, target_palette);
    // make_colour_conversion prints nothing itself, so memory exhaustion is reported here; a
    // refused bit count or palette returns -1 silently.
    if (result == -2)
        print_out_of_memory();
    if (result < 0)
        return result;
    const std::size_t picture_width = static_cast<std::size_t>(width);
    convert_area(&conversion, source_pixels, picture_width,
                 {0, 0, picture_width, static_cast<std::size_t>(height)}, *target);
    return 0;
}
