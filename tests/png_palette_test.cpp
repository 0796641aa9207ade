// The palette a PNG file stores and its packed rows: one entry per colour
// shown, in the palette's order or the order the rows show them, the fewest
// bits that number them, and rows packed with the leftmost pixel in the high
// bits, a row's last byte padded with zero bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/support/case_name.h"
#include "png/png_palette.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// BMP palette entries (blue, green, red, fourth byte) of the colours given as
// red, green, blue.
Bytes bmp_palette(const std::vector<Bytes>& colours)
{
    Bytes palette;
    for (const Bytes& c : colours)
        palette.insert(palette.end(), {c[2], c[1], c[0], 0});
    return palette;
}

Bytes stored_colours(const PngPalette& palette)
{
    return Bytes(palette.rgb, palette.rgb + 3 * palette.count);
}

TEST(PngPalette, IndexedPictureKeepsItsColoursInPaletteOrderOnceEach)
{
    // Entries 1 and 3 are one colour; entry 2 is never shown; the rest of
    // the 16 entries are black but for entry 14.
    Bytes palette = bmp_palette({{0, 0, 0}, {10, 20, 30}, {1, 2, 3}, {10, 20, 30}});
    palette.resize(4 * 16);
    std::copy_n(bmp_palette({{5, 5, 5}}).begin(), 4, palette.begin() + 4 * 14);
    const Bytes pixels = {3, 3, 14, 1, 0, 3, 15};
    PngPalette found;

    find_png_palette({7, 1, 4, palette.data(), pixels.data()}, &found);

    EXPECT_EQ(stored_colours(found), (Bytes{0, 0, 0, 10, 20, 30, 5, 5, 5}));
    EXPECT_EQ(found.entry_of_index[0], 0);
    EXPECT_EQ(found.entry_of_index[1], 1);
    EXPECT_EQ(found.entry_of_index[3], 1);
    EXPECT_EQ(found.entry_of_index[14], 2);
    EXPECT_EQ(found.entry_of_index[15], 0);
}

// A 1-bit picture's palette has two entries: a pixel of 5, which no sheet
// gives, takes entry 1's colour and reads nothing past the palette (the
// sanitizer build would see it).
TEST(PngPalette, IndexPastThePaletteTakesTheEntryOfItsLowBits)
{
    const Bytes palette = bmp_palette({{1, 1, 1}, {200, 100, 50}});
    const Bytes pixels = {5, 0};
    PngPalette found;

    find_png_palette({2, 1, 1, palette.data(), pixels.data()}, &found);

    EXPECT_EQ(stored_colours(found), (Bytes{1, 1, 1, 200, 100, 50}));
    EXPECT_EQ(found.entry_of_index[5], 1);
}

struct DepthCase {
    const char* label;
    int entries;
    int depth;
};

void PrintTo(const DepthCase& c, std::ostream* out)
{
    *out << c.label;
}

class PaletteDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(PaletteDepth, FewestBitsThatNumberEveryEntry)
{
    PngPalette palette = {};
    palette.count = GetParam().entries;
    EXPECT_EQ(png_palette_depth(palette), GetParam().depth);
}

INSTANTIATE_TEST_SUITE_P(PngPalette, PaletteDepth,
                         testing::Values(DepthCase{"one", 1, 1}, DepthCase{"two", 2, 1},
                                         DepthCase{"three", 3, 2}, DepthCase{"four", 4, 2},
                                         DepthCase{"five", 5, 4}, DepthCase{"sixteen", 16, 4},
                                         DepthCase{"seventeen", 17, 8},
                                         DepthCase{"all", 256, 8}),
                         CaseName());

struct PackCase {
    const char* label;
    int depth;
    Bytes entries;  // of the row's pixels, left to right
    Bytes packed;
};

void PrintTo(const PackCase& c, std::ostream* out)
{
    *out << c.label;
}

class PackedRow : public testing::TestWithParam<PackCase> {};

// The picture's index i shows entry entries[i]: its indices are numbered in
// a palette whose colours repeat with the entries, so each index's entry is
// known, and the row is packed through that map.
TEST_P(PackedRow, LeftmostPixelInTheHighBits)
{
    const PackCase& c = GetParam();
    const int width = static_cast<int>(c.entries.size());
    PngPalette palette = {};
    palette.count = 1 << c.depth;
    Bytes row;
    for (int x = 0; x < width; ++x) {
        // Index 255 - x shows the pixel's entry, so that the map is used.
        row.push_back(static_cast<std::uint8_t>(255 - x));
        palette.entry_of_index[255 - x] = c.entries[x];
    }
    ASSERT_EQ(packed_row_bytes(width, c.depth), c.packed.size());
    Bytes packed(c.packed.size() + 1, 0xEE);

    pack_indexed_row(palette, row.data(), width, c.depth, packed.data());

    EXPECT_EQ(Bytes(packed.begin(), packed.end() - 1), c.packed);
    EXPECT_EQ(packed.back(), 0xEE) << "written past the row";
}

INSTANTIATE_TEST_SUITE_P(
    PngPalette, PackedRow,
    testing::Values(PackCase{"one_bit_whole_byte", 1, {1, 0, 1, 1, 0, 0, 0, 1}, {0xB1}},
                    PackCase{"one_bit_part_byte", 1, {1, 0, 1, 1, 0, 0, 0, 1, 1, 1}, {0xB1, 0xC0}},
                    PackCase{"two_bits", 2, {3, 0, 1, 2, 2, 1}, {0xC6, 0x90}},
                    PackCase{"four_bits_odd_width", 4, {15, 1, 10, 0, 7}, {0xF1, 0xA0, 0x70}},
                    PackCase{"four_bits_one_pixel", 4, {9}, {0x90}},
                    PackCase{"eight_bits", 8, {200, 0, 17}, {200, 0, 17}}),
    CaseName());

// 24-bit pixels, blue first: entries in the order the row first shows their
// colours, the row packed at 2 bits.
TEST(PngPalette, DirectColoursNumberedInTheOrderShown)
{
    const Bytes pixels = {9, 8, 7, 1, 2, 3, 9, 8, 7, 4, 5, 6, 1, 2, 3};
    PngPalette found;

    find_png_palette({5, 1, 24, nullptr, pixels.data()}, &found);
    ASSERT_EQ(stored_colours(found), (Bytes{7, 8, 9, 3, 2, 1, 6, 5, 4}));
    Bytes packed(2);
    pack_direct_row(found, pixels.data(), 5, 24, png_palette_depth(found), packed.data());

    EXPECT_EQ(packed, (Bytes{0x12, 0x40}));  // entries 0 1 0 2, then 1
}

struct CountCase {
    const char* label;
    int colours;
    int stored;  // 0: past a palette's capacity
};

void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.label;
}

class DirectColourCount : public testing::TestWithParam<CountCase> {};

// Pixel i of a 32-bit picture is colour i, the same colour repeated at the
// end; slots collide as they will.
TEST_P(DirectColourCount, PaletteHoldsUpTo256Colours)
{
    const CountCase& c = GetParam();
    Bytes pixels;
    for (int i = 0; i <= c.colours; ++i) {
        const int n = i % c.colours;
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(n * 13), static_cast<std::uint8_t>(n),
                                     static_cast<std::uint8_t>(n >> 8), 0});
    }
    PngPalette found;

    find_png_palette({c.colours + 1, 1, 32, nullptr, pixels.data()}, &found);

    EXPECT_EQ(found.count, c.stored);
}

INSTANTIATE_TEST_SUITE_P(PngPalette, DirectColourCount,
                         testing::Values(CountCase{"one", 1, 1}, CountCase{"full", 256, 256},
                                         CountCase{"one_past", 257, 0},
                                         CountCase{"many_past", 5000, 0}),
                         CaseName());

}  // namespace
