/*
 * Checks pixel conversion between 1, 4, 8, 16, 24 and 32 bits, with its palettes, allocation and
 * refusals. A picture given as plain colours is encoded into the source format, run through
 * convert_to_indexed, decoded from the target format and compared with the start. One
 * parameterised suite does this for every pair in the format table, while other tests pin down
 * single values, such as ties in nearest_colour. Buffers that the conversion allocates go to an
 * OwnedBuffer or are released by hand; a buffer lent by a test stays with its vector. The last
 * test sets the conversion's own pixel search against nearest_colour.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "base/byte_order.h"
#include "bitmap/bitmap.h"
#include "bitmap/colour_conversion.h"
#include "tests/support/case_name.h"
#include "tests/support/colour.h"
#include "tests/support/message_catcher.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Components that survive the trip through 5 bits, so one picture can be
// compared in every format.
constexpr Colour black{0, 0, 0};
constexpr Colour white{255, 255, 255};
// 66, 132, 198 and 255 are what 8, 16, 24 and 31 widen to: 24 gives 192 | 6 = 198, and 198 >> 3
// gives 24 again.
constexpr Colour rust{198, 66, 0};
constexpr Colour sky{0, 132, 255};
constexpr Colour sage{66, 198, 132};

constexpr int picture_width = 3;
constexpr int picture_height = 2;
// Both pictures must keep picture_width * picture_height = 6 pixels, since the conversions are
// told that size and not the vector's.
const std::vector<Colour> colour_picture = {black, rust, sky, sage, white, rust};
const std::vector<Colour> black_white_picture = {black, white, white, black, black, white};

// Puts a colour at a fixed palette index. The index must be below the count given to make_palette,
// which writes without checking it.
struct Placement {
    Colour colour;
    int index;
};

// Fillers have green 17, which no test colour has, and a reserved byte that
// must never reach a direct-colour pixel.
Bytes make_palette(int count, const std::vector<Placement>& placements)
{
    // An entry is four bytes in the order blue, green, red, reserved.
    Bytes palette(4 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Red rises while blue falls, so no two fillers are alike: entry 1 is red 1, green 17,
        // blue 254.
        palette[4 * i + 0] = static_cast<std::uint8_t>(255 - i);
        palette[4 * i + 1] = 17;
        palette[4 * i + 2] = static_cast<std::uint8_t>(i);
        palette[4 * i + 3] = 0x5A;
    }
    for (const Placement& p : placements) {
        // Only the three colour bytes are replaced, so a placed entry keeps 0x5A in its reserved
        // byte.
        palette[4 * p.index + 0] = static_cast<std::uint8_t>(p.colour.blue);
        palette[4 * p.index + 1] = static_cast<std::uint8_t>(p.colour.green);
        palette[4 * p.index + 2] = static_cast<std::uint8_t>(p.colour.red);
    }
    return palette;
}

// The five colours sit at other indices here than in palette_8, so an index carried over unchanged
// shows up as a wrong colour: rust is 15 here and 77 there.
const Bytes palette_4 =
    make_palette(16, {{black, 3}, {white, 9}, {rust, 15}, {sky, 0}, {sage, 7}});
const Bytes palette_8 =
    make_palette(256, {{black, 200}, {white, 1}, {rust, 77}, {sky, 255}, {sage, 128}});
// White first, so that reading it as the built-in palette swaps every pixel.
const Bytes palette_1_swapped = make_palette(2, {{white, 0}, {black, 1}});

// One way to store a picture. Up to 8 bits a pixel still fills a whole byte, which holds a palette
// index; above that the pixel holds the colour itself and palette stays null.
struct Format {
    const char* name;
    int bits;
    const Bytes* palette;  // null: none given
};

// Some tests pick rows by position, formats[3] for 8 bits and formats[5] for 24, so a row inserted
// before those shifts what they test.
const Format formats[] = {
    {"1", 1, nullptr},
    {"1swapped", 1, &palette_1_swapped},
    {"4", 4, &palette_4},
    {"8", 8, &palette_8},
    {"16", 16, nullptr},
    {"24", 24, nullptr},
    {"32", 32, nullptr},
};

// Null is passed on as it is; at 1 bit the conversion then falls back to its built-in black and
// white.
const Palette* palette_of(const Format& f)
{
    return f.palette ? f.palette->data() : nullptr;
}

// Turns the stored blue, green, red order into Colour's red, green, blue. The caller must keep the
// index inside the palette.
Colour entry_colour(const std::uint8_t* palette, int index)
{
    return {palette[4 * index + 2], palette[4 * index + 1], palette[4 * index + 0]};
}

// Meant for indexed formats, where it gives 2, 16 or 256.
int palette_count(const Format& f)
{
    return f.bits == 1 ? 2 : 1 << f.bits;
}

// Mirrors what the conversion uses for 1 bit without a palette: index 0 black, index 1 white. The
// static table is built once, so the returned reference stays valid between calls.
const Bytes& effective_palette(const Format& f)
{
    static const Bytes black_and_white = make_palette(2, {{black, 0}, {white, 1}});
    return f.palette ? *f.palette : black_and_white;
}

// Repeats the top three of the five bits at the bottom, so that 0 stays 0 and 31 reaches the full
// 255: 31 << 3 is 248 and 31 >> 2 adds 7.
int widen(int five_bits)
{
    return five_bits << 3 | five_bits >> 2;
}

// Source pixels: 16-bit words carry bit 15 and 32-bit pixels a fourth byte,
// both of which the conversion must ignore.
Bytes encode(const std::vector<Colour>& picture, const Format& f)
{
    Bytes out;
    for (const Colour& c : picture) {
        if (f.bits <= 8) {
            const Bytes& palette = effective_palette(f);
            // The lowest matching index is taken. Without a match the expectation fails but the
            // loop goes on, and -1 is stored as 255.
            int found = -1;
            for (int i = 0; i < palette_count(f) && found < 0; ++i)
                if (entry_colour(palette.data(), i) == c)
                    found = i;
            EXPECT_GE(found, 0) << "fixture colour missing from palette " << f.name;
            out.push_back(static_cast<std::uint8_t>(found));
        } else if (f.bits == 16) {
            // Red takes bits 10 to 14, green 5 to 9 and blue 0 to 4. Rust (198, 66, 0) gives 24 <<
            // 10 | 8 << 5 | 0 = 0x6100, and 0xE100 with bit 15 set.
            const int word = 0x8000 | (c.red >> 3) << 10 | (c.green >> 3) << 5 | c.blue >> 3;
            // The two bytes must exist before put_le16 is handed a pointer to them.
            out.resize(out.size() + 2);
            put_le16(&out[out.size() - 2], static_cast<std::uint16_t>(word));
        } else {
            out.push_back(static_cast<std::uint8_t>(c.blue));
            out.push_back(static_cast<std::uint8_t>(c.green));
            out.push_back(static_cast<std::uint8_t>(c.red));
            if (f.bits == 32)
                out.push_back(0xC3);
        }
    }
    return out;
}

// Target pixels: bit 15 and the fourth byte must be written as 0.
std::vector<Colour> decode(const std::uint8_t* pixels, std::size_t count, const Format& f)
{
    std::vector<Colour> colours;
    for (std::size_t i = 0; i < count; ++i) {
        if (f.bits <= 8) {
            const int index = pixels[i];
            // An index past the palette is turned into a colour with components of -1, which no
            // picture holds, so the comparison fails without a read outside the palette.
            EXPECT_LT(index, palette_count(f)) << "pixel " << i;
            colours.push_back(index < palette_count(f)
                                  ? entry_colour(effective_palette(f).data(), index)
                                  : Colour{-1, -1, -1});
        } else if (f.bits == 16) {
            const int word = get_le16(pixels + 2 * i);
            EXPECT_EQ(word & 0x8000, 0) << "pixel " << i;
            // Widening restores the test colours exactly, as their components came from five bits:
            // 132 was stored as 16 and comes back as 132.
            colours.push_back({widen(word >> 10 & 31), widen(word >> 5 & 31), widen(word & 31)});
        } else {
            const std::size_t bytes = static_cast<std::size_t>(f.bits / 8);
            const std::uint8_t* p = pixels + bytes * i;
            if (f.bits == 32) {
                EXPECT_EQ(p[3], 0) << "pixel " << i;
            }
            colours.push_back({p[2], p[1], p[0]});
        }
    }
    return colours;
}

// The formats are copied, but their palette pointers still lead to the palettes above, which live
// as long as the program.
struct FormatPair {
    Format source;
    Format target;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in FormatPair's
// namespace. It yields text such as From4To16.
void PrintTo(const FormatPair& c, std::ostream* out)
{
    *out << "From" << c.source.name << "To" << c.target.name;
}

// Seven formats give 49 pairs, a format paired with itself included.
std::vector<FormatPair> every_format_pair()
{
    std::vector<FormatPair> pairs;
    for (const Format& source : formats)
        for (const Format& target : formats)
            pairs.push_back({source, target});
    return pairs;
}

class ConvertPair : public testing::TestWithParam<FormatPair> {};

TEST_P(ConvertPair, KeepsEveryColourOfThePicture)
{
    const auto& [source, target] = GetParam();
    // A 1-bit side can hold just black and white, so one such side is enough to rule out the
    // colour picture.
    const std::vector<Colour>& picture =
        source.bits == 1 || target.bits == 1 ? black_white_picture : colour_picture;
    const Bytes pixels = encode(picture, source);

    // Null asks the conversion to allocate the target itself.
    PixelBuffer* out = nullptr;
    MessageCatcher messages;
    const int result = convert_to_indexed(picture_width, picture_height, source.bits,
                                          palette_of(source), pixels.data(), target.bits,
                                          palette_of(target), &out);
    EXPECT_EQ(messages.take(), "");
    // Ownership is taken before the fatal assertions, because those leave the test at once.
    OwnedBuffer owned(out);
    ASSERT_EQ(result, 0);
    ASSERT_NE(out, nullptr);
    if (source.bits == target.bits && source.bits > 8) {
        // The same direct format is copied byte for byte, spare bits and all.
        EXPECT_EQ(Bytes(out, out + pixels.size()), pixels);
        // decode insists on cleared spare bits and would fail on a copied bit 15 or 0xC3, so the
        // test has to end before it.
        return;
    }
    EXPECT_EQ(decode(out, picture.size(), target), picture);
}

// A conversion set up once converts any area as the whole picture's
// conversion does, touches nothing outside it, and where both sides take a
// byte per pixel works in place.
TEST_P(ConvertPair, ConvertsEachAreaAsTheWholePicture)
{
    const auto& [source, target] = GetParam();
    const std::vector<Colour>& colours =
        source.bits == 1 || target.bits == 1 ? black_white_picture : colour_picture;
    constexpr std::size_t width = 7;
    constexpr std::size_t height = 5;
    std::vector<Colour> picture;
    // Steps of 5 through six entries reach all of them: the first row takes entries 0, 5, 4, 3, 2,
    // 1 and 0.
    for (std::size_t i = 0; i < width * height; ++i)
        picture.push_back(colours[(i * 5 + i / width) % colours.size()]);
    const Bytes pixels = encode(picture, source);

    PixelBuffer* whole = nullptr;
    ASSERT_EQ(convert_to_indexed(width, height, source.bits, palette_of(source), pixels.data(),
                                 target.bits, palette_of(target), &whole),
              0);
    OwnedBuffer owned(whole);
    // One conversion serves all the areas below, so convert_area must leave it fit for the next
    // call.
    ColourConversion conversion;
    ASSERT_EQ(make_colour_conversion(&conversion, source.bits, palette_of(source), target.bits,
                                     palette_of(target)),
              0);
    const std::size_t bytes = static_cast<std::size_t>(conversion.target.bytes);
    const Bytes expected(whole, whole + width * height * bytes);

    // Areas of every shape: a pixel, part of a row, whole rows, a column.
    const PictureArea areas[] = {{3, 2, 1, 1}, {1, 0, 4, 2}, {0, 2, width, 2}, {6, 0, 1, height}};
    for (const PictureArea& area : areas) {
        SCOPED_TRACE(std::to_string(area.left) + "," + std::to_string(area.top) + " " +
                     std::to_string(area.width) + "x" + std::to_string(area.height));
        // 0xEE marks bytes that were not written. The output has room for the whole picture,
        // because an area lands at its own position in it and not at the start.
        Bytes converted(expected.size(), 0xEE);
        convert_area(&conversion, pixels.data(), width, area, converted.data());
        Bytes in_place = pixels;
        // Sharing one buffer is tried only where a source pixel and its result take the same
        // single byte.
        const bool same_bytes = conversion.source.bytes == 1 && bytes == 1;
        if (same_bytes)
            convert_area(&conversion, in_place.data(), width, area, in_place.data());
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < width; ++x) {
                // The right and bottom edges are exclusive: area {1, 0, 4, 2} covers columns 1 to
                // 4 of rows 0 and 1.
                const bool inside = x >= area.left && x < area.left + area.width &&
                                    y >= area.top && y < area.top + area.height;
                // For pixel (4, 1) in a 24-bit target this is (1 * 7 + 4) * 3 = 33.
                const std::size_t at = (y * width + x) * bytes;
                for (std::size_t b = 0; b < bytes; ++b)
                    EXPECT_EQ(converted[at + b], inside ? expected[at + b] : 0xEE)
                        << "pixel " << x << "," << y;
                if (same_bytes) {
                    EXPECT_EQ(in_place[at], inside ? expected[at] : pixels[at])
                        << "in place, pixel " << x << "," << y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySourceAndTarget, ConvertPair, testing::ValuesIn(every_format_pair()),
                         CaseName());

// count is how many leading entries are searched and may be below the palette's real size;
// expected is the index returned.
struct NearestCase {
    const char* name;
    Colour colour;
    const Bytes* palette;
    int count;
    int expected;
};

// Holds (40, 80, 120) at 5 and 9 and nothing else near it.
const Bytes twin_palette = make_palette(16, {{{40, 80, 120}, 5}, {{40, 80, 120}, 9}});
const Bytes black_white = make_palette(2, {{black, 0}, {white, 1}});
const Bytes ramp = make_palette(4, {{{0, 0, 0}, 0}, {{100, 100, 100}, 1}, {{200, 200, 200}, 2},
                                    {{250, 250, 250}, 3}});

TEST(NearestColour, PicksTheLowestOfTheNearestEntries)
{
    // Grey 127 is 127 away from black and 128 from white in each component, so a single step moves
    // the answer. 160 lies 60 above ramp entry 1 but 40 below entry 2. The last colour is one off
    // in red and blue from filler 1 of palette_4, which is (1, 17, 254); reading those two bytes
    // the wrong way round would pick another entry.
    const NearestCase cases[] = {
        {"exact twin gives the first", {40, 80, 120}, &twin_palette, 16, 5},
        {"near twin gives the first", {42, 79, 121}, &twin_palette, 16, 5},
        {"grey 127 is black", {127, 127, 127}, &black_white, 2, 0},
        {"grey 128 is white", {128, 128, 128}, &black_white, 2, 1},
        {"count 0 gives 0", {255, 255, 255}, &black_white, 0, 0},
        {"count limits the search", {255, 255, 255}, &black_white, 1, 0},
        {"between two steps", {160, 160, 160}, &ramp, 4, 2},
        {"exact match later on", {250, 250, 250}, &ramp, 4, 3},
        {"too far from everything", {-1000, -1000, -1000}, &ramp, 4, 0},
        {"red against the third byte", {0, 17, 255}, &palette_4, 16, 1},
    };
    for (const NearestCase& c : cases)
        EXPECT_EQ(nearest_colour(c.colour.red, c.colour.green, c.colour.blue, c.palette->data(),
                                 c.count),
                  c.expected)
            << c.name;
}

// Read from word to colour when widening to 24 bits, and from colour to word when narrowing to 16.
struct WordCase {
    int word;
    Colour colour;
};

TEST(ConvertTo24Bits, WidensEachFiveBitComponent)
{
    // 31, 16 and 1 widen to 255, 132 and 8: 16 gives 128 | 4, while 1 >> 2 adds nothing to 8.
    // 0x7FFF and 0xFFFF must agree because bit 15 carries no colour.
    const WordCase cases[] = {
        {0x7FFF, white},
        {0xFFFF, white},
        {0x8000, black},
        {31 << 10 | 16 << 5 | 1, {255, 132, 8}},
        {1 << 10 | 31 << 5, {8, 255, 0}},
    };
    for (const WordCase& c : cases) {
        Bytes source(2);
        put_le16(source.data(), static_cast<std::uint16_t>(c.word));
        PixelBuffer* out = nullptr;
        ASSERT_EQ(convert_to_indexed(1, 1, 16, nullptr, source.data(), 24, nullptr, &out), 0);
        OwnedBuffer owned(out);
        EXPECT_EQ((Colour{out[2], out[1], out[0]}), c.colour) << std::hex << c.word;
    }
}

TEST(ConvertTo16Bits, KeepsTheTopFiveBitsOfEachComponent)
{
    // The low three bits are cut off and not rounded: 7 becomes 0, 127 becomes 15, and 248 already
    // reaches 31.
    const WordCase cases[] = {
        {31 << 10 | 1 << 5 | 0, {255, 8, 7}},
        {0, {7, 7, 7}},
        {0x7FFF, {248, 248, 248}},
        {16 << 10 | 15 << 5 | 17, {128, 127, 136}},
    };
    for (const WordCase& c : cases) {
        for (int bits : {24, 32}) {
            // Four bytes serve both widths. The 24-bit run needs the first three, and in the
            // 32-bit run the 0xFF must leave no trace in the word.
            const Bytes source = {static_cast<std::uint8_t>(c.colour.blue),
                                  static_cast<std::uint8_t>(c.colour.green),
                                  static_cast<std::uint8_t>(c.colour.red), 0xFF};
            PixelBuffer* out = nullptr;
            ASSERT_EQ(convert_to_indexed(1, 1, bits, nullptr, source.data(), 16, nullptr, &out), 0);
            OwnedBuffer owned(out);
            EXPECT_EQ(get_le16(out), c.word) << c.colour << " from " << bits << " bits";
        }
    }
}

TEST(ConvertTo8Bits, IgnoresTheFourthByteOfA32BitPixel)
{
    // Three pixels of blue 10, green 90 and red 200 that differ in their fourth byte alone.
    const Bytes source = {10, 90, 200, 0, 10, 90, 200, 255, 10, 90, 200, 77};
    PixelBuffer* out = nullptr;
    ASSERT_EQ(convert_to_indexed(3, 1, 32, nullptr, source.data(), 8, palette_8.data(), &out), 0);
    OwnedBuffer owned(out);
    const int expected = nearest_colour(200, 90, 10, palette_8.data(), 256);
    EXPECT_EQ(out[0], expected);
    EXPECT_EQ(out[1], expected);
    EXPECT_EQ(out[2], expected);
}

TEST(ConvertTo8Bits, OntoItsOwnPaletteMapsEachIndexToTheFirstOfItsColour)
{
    // Rust stands at 12 and at 40, so index 40 must come back as 12. The other entries differ from
    // one another and from rust, so they must map to themselves.
    Bytes palette = make_palette(256, {{rust, 12}, {rust, 40}, {sky, 41}});
    Bytes source(256);
    for (int i = 0; i < 256; ++i)
        source[i] = static_cast<std::uint8_t>(i);
    PixelBuffer* out = nullptr;
    ASSERT_EQ(convert_to_indexed(16, 16, 8, palette.data(), source.data(), 8, palette.data(), &out),
              0);
    OwnedBuffer owned(out);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(out[i], i == 40 ? 12 : i) << "index " << i;
}

TEST(ConvertFromIndexed, PixelValuesPastThePaletteReadEntryZeroOrBlack)
{
    // Pixel 9 is white, which is index 1 in palette_8. Pixel 200 lies past the 16 entries and
    // gives target index 0; going through entry 0 of palette_4, which is sky, would give 255.
    // Pixel 1 is the filler (1, 17, 254), equally near to entries 0 and 2 of palette_8, and the
    // lower one wins.
    const Bytes source = {9, 200, 1};
    PixelBuffer* indexed = nullptr;
    ASSERT_EQ(convert_to_indexed(3, 1, 4, palette_4.data(), source.data(), 8, palette_8.data(),
                                 &indexed),
              0);
    OwnedBuffer owned_indexed(indexed);
    EXPECT_EQ(Bytes(indexed, indexed + 3), (Bytes{1, 0, 0}));

    PixelBuffer* direct = nullptr;
    // The value is not masked to its lowest bit: 9 is odd and still reads as black.
    ASSERT_EQ(convert_to_indexed(3, 1, 1, nullptr, source.data(), 24, nullptr, &direct), 0);
    OwnedBuffer owned_direct(direct);
    EXPECT_EQ(decode(direct, 3, {"24", 24, nullptr}), (std::vector<Colour>{black, black, white}));
}

TEST(ConvertToIndexed, WritesIntoTheCallersBuffer)
{
    const Bytes source = encode(colour_picture, formats[5]);
    Bytes target(colour_picture.size(), 0xEE);
    // A pointer that is not null names the caller's buffer, which needs room for the whole result,
    // here 6 pixels of one byte. The vector keeps it, so no OwnedBuffer may take it.
    PixelBuffer* out = target.data();
    ASSERT_EQ(convert_to_indexed(picture_width, picture_height, 24, nullptr, source.data(), 8,
                                 palette_8.data(), &out),
              0);
    EXPECT_EQ(out, target.data());
    EXPECT_EQ(decode(target.data(), target.size(), formats[3]), colour_picture);
}

// zeroed_bytes is 6 pixels times the target's bytes per pixel, with the bits rounded up to whole
// bytes: 12 bits take 2 bytes, so 12 in all.
struct FailureCase {
    const char* name;
    bool source_given;
    bool target_given;
    int source_bits;
    const Bytes* source_palette;
    int target_bits;
    const Bytes* target_palette;
    std::size_t zeroed_bytes;  // 0: nothing may be allocated
};

TEST(ConvertToIndexed, RefusesBadArgumentsWithMinusOne)
{
    // A missing pointer ends the call before anything is allocated. An unfit bit count or a
    // missing palette is refused later, when the target has already been allocated and zeroed.
    const FailureCase cases[] = {
        {"no source pixels", false, true, 8, &palette_8, 8, &palette_8, 0},
        {"no target pointer", true, false, 8, &palette_8, 8, &palette_8, 0},
        {"source bits 12", true, true, 12, nullptr, 8, &palette_8, 6},
        {"source bits 0", true, true, 0, nullptr, 24, nullptr, 18},
        {"target bits 12", true, true, 24, nullptr, 12, nullptr, 12},
        {"target bits 4 without palette", true, true, 24, nullptr, 4, nullptr, 6},
        {"target bits 8 without palette", true, true, 8, &palette_8, 8, nullptr, 6},
        {"source bits 4 without palette", true, true, 4, nullptr, 32, nullptr, 24},
        {"source bits 8 without palette", true, true, 8, nullptr, 1, nullptr, 6},
    };
    const Bytes source(64, 1);
    for (const FailureCase& c : cases) {
        PixelBuffer* out = nullptr;
        MessageCatcher messages;
        const int result = convert_to_indexed(
            picture_width, picture_height, c.source_bits,
            c.source_palette ? c.source_palette->data() : nullptr,
            c.source_given ? source.data() : nullptr, c.target_bits,
            c.target_palette ? c.target_palette->data() : nullptr, c.target_given ? &out : nullptr);
        EXPECT_EQ(messages.take(), "") << c.name;
        // A call that returns -1 may still leave a buffer in out, and the caller has to release
        // it.
        OwnedBuffer owned(out);
        EXPECT_EQ(result, -1) << c.name;
        if (c.zeroed_bytes == 0) {
            EXPECT_EQ(out, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(out, nullptr) << c.name;
        EXPECT_EQ(Bytes(out, out + c.zeroed_bytes), Bytes(c.zeroed_bytes, 0)) << c.name;
    }
}

TEST(ConvertToIndexed, ZeroFillsTheCallersBufferBeforeRefusingABitCount)
{
    // The refusal here is a 4-bit target without a palette. The caller's old contents are lost
    // although the call fails.
    const Bytes source(6, 1);
    Bytes target(6, 0xEE);
    PixelBuffer* out = target.data();
    EXPECT_EQ(convert_to_indexed(3, 2, 8, palette_8.data(), source.data(), 4, nullptr, &out), -1);
    EXPECT_EQ(out, target.data());
    EXPECT_EQ(target, Bytes(6, 0));
}

TEST(ConvertToIndexed, ReportsMemoryExhaustion)
{
    const std::int32_t huge = 0x7FFFFFFF;
    // Four bytes are enough for so large a picture because the call fails before it reads a pixel.
    const Bytes source(4, 0);
    // (2^31 - 1) squared times 4 bytes is 2^64 - 2^34 + 4, which fits a 64-bit size_t but no
    // memory. 1000 bits are 125 bytes per pixel, and that product overflows. The expected -2 also
    // shows that the size is dealt with before the bit count is refused.
    struct {
        const char* name;
        int target_bits;
    } cases[] = {{"size beyond memory", 32}, {"size beyond a size_t", 1000}};
    for (const auto& c : cases) {
        PixelBuffer* out = nullptr;
        MessageCatcher messages;
        const int result = convert_to_indexed(huge, huge, 24, nullptr, source.data(),
                                              c.target_bits, nullptr, &out);
        EXPECT_EQ(messages.take(), "error: memory exhaust!\n") << c.name;
        EXPECT_EQ(result, -2) << c.name;
        EXPECT_EQ(out, nullptr) << c.name;
    }
}

}  // namespace

namespace {

// The per-pixel search of a direct-colour source is laid out for speed; it
// must choose exactly what nearest_colour chooses, ties and exact matches
// included, for every target size.
TEST(ConvertToIndexed, DirectSourcesChooseWhatNearestColourChooses)
{
    // The fixed seed gives the same palette and pixels on every run. Bits 16 to 23 are used
    // because the low bits of such a generator repeat in short cycles.
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(state >> 16);
    };
    // Coarse components make many equally near entries; repeated entries make
    // ties of distance 0.
    std::vector<std::uint8_t> palette(4 * 256);
    // 0xE0 leaves eight levels per component, 0, 32 and so on to 224. The reserved byte stays
    // arbitrary and must not sway the choice.
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = i % 4 == 3 ? next() : static_cast<std::uint8_t>(next() & 0xE0);
    // Entries 200 to 255 repeat 50 to 105, and of two equal entries the lower index has to win.
    for (int i = 200; i < 256; ++i)
        std::copy_n(&palette[4 * (i - 150)], 4, &palette[4 * i]);

    constexpr int width = 64, height = 64;
    for (int source_bits : {16, 24, 32}) {
        const int bytes = source_bits / 8;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * bytes);
        for (std::uint8_t& byte : pixels)
            byte = next();
        // Three bytes are copied, so a 32-bit pixel keeps its arbitrary fourth byte. A 16-bit
        // pixel has no room for them.
        for (int i = 0; i < 256 && source_bits != 16; ++i)  // exact hits
            std::copy_n(&palette[4 * i], 3, &pixels[static_cast<std::size_t>(i) * bytes]);

        // The palette has 256 entries for both sizes, but at 4 bits the choice must stay within
        // the first 16, which 1 << target_bits also sets for the reference search.
        for (int target_bits : {1, 4, 8}) {
            const Palette* target_palette = target_bits == 1 ? nullptr : palette.data();
            // Spells out the palette that the conversion assumes for 1 bit when it is given null,
            // since nearest_colour needs a real one.
            const std::uint8_t black_white[8] = {0, 0, 0, 0, 255, 255, 255, 0};
            const Palette* search = target_bits == 1 ? black_white : palette.data();
            PixelBuffer* out = nullptr;
            ASSERT_EQ(convert_to_indexed(width, height, source_bits, nullptr, pixels.data(),
                                         target_bits, target_palette, &out),
                      0);
            int mismatches = 0;
            for (int i = 0; i < width * height; ++i) {
                const std::uint8_t* p = &pixels[static_cast<std::size_t>(i) * bytes];
                int red, green, blue;
                if (source_bits == 16) {
                    const unsigned word = get_le16(p);
                    auto widen = [](unsigned x) { return static_cast<int>(x << 3 | x >> 2); };
                    red = widen(word >> 10 & 31), green = widen(word >> 5 & 31),
                    blue = widen(word & 31);
                } else {
                    red = p[2], green = p[1], blue = p[0];
                }
                // Counting over the 4096 pixels leaves one failure per combination in place of
                // thousands.
                mismatches += out[i] != nearest_colour(red, green, blue, search,
                                                       1 << target_bits);
            }
            EXPECT_EQ(mismatches, 0) << source_bits << " -> " << target_bits;
            // Released by hand, so a fatal assertion put between the conversion and this line
            // would lose the buffer.
            release_buffer(out);
        }
    }
}

}  // namespace
