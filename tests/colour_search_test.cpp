// The grid search must give exactly what the plain pass of nearest_colour
// gives: the nearest entry, the lowest index among equally near ones.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "bitmap/colour_search.h"
#include "render/room_style.h"
#include "tests/support/case_name.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Optimised builds try every colour of the cube against the output palette
// and the short palettes, and every seventh colour against the other long
// ones; the sanitizer and debug builds, some hundred times slower, a dense
// sample that still visits every grid cell.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr std::uint32_t every_colour = 97;
constexpr std::uint32_t sampled_colours = 97;
#else
constexpr std::uint32_t every_colour = 1;
constexpr std::uint32_t sampled_colours = 7;
#endif
constexpr std::uint32_t cube_colours = 1u << 24;

struct PaletteCase {
    const char* label;
    Bytes palette;  // blue, green, red, 0 per entry
    int count;
    std::uint32_t colour_step;
};

void PrintTo(const PaletteCase& c, std::ostream* out) { *out << c.label; }

Bytes entries(const std::vector<std::array<int, 3>>& colours)
{
    Bytes palette;
    for (const auto& [red, green, blue] : colours) {
        palette.push_back(static_cast<std::uint8_t>(blue));
        palette.push_back(static_cast<std::uint8_t>(green));
        palette.push_back(static_cast<std::uint8_t>(red));
        palette.push_back(0);
    }
    return palette;
}

Bytes output_palette_copy()
{
    RoomStyle style;
    make_default_room_style(&style);
    return Bytes(style.palette, style.palette + 4 * output_palette_entries);
}

// Components on a coarse even lattice: many colours lie halfway between two
// entries, and some entries repeat.
Bytes lattice_palette()
{
    std::vector<std::array<int, 3>> colours;
    for (int i = 0; i < 256; ++i)
        colours.push_back({(i * 40) % 256 / 8 * 8, (i * 24 + 16) % 256 / 16 * 16, (i % 4) * 64});
    return entries(colours);
}

std::vector<PaletteCase> palette_cases()
{
    return {
        {"output_palette", output_palette_copy(), 256, every_colour},
        {"duplicates", entries({{10, 10, 10}, {200, 40, 40}, {10, 10, 10}, {200, 40, 40},
                                {90, 90, 250}, {90, 90, 250}}),
         6, every_colour},
        // Every colour with red 120 is as near to the first as to the second.
        {"equal_distances", entries({{100, 50, 50}, {140, 50, 50}, {120, 50, 10}, {120, 50, 90},
                                     {0, 0, 0}, {255, 255, 255}}),
         6, every_colour},
        // Equally near entries with the higher index listed first in colour.
        {"tie_with_later_twin", entries({{255, 255, 255}, {64, 64, 64}, {0, 0, 0}, {64, 64, 64},
                                         {32, 32, 32}}),
         5, every_colour},
        // At the corner (31, 31, 31) of the block of cells from 0 to 31 both
        // entries are equally near, and the first wins there, though it lies
        // outside the block and the second inside.
        {"tie_at_a_block_corner", entries({{62, 62, 62}, {0, 0, 0}}), 2, every_colour},
        {"black_and_white", entries({{0, 0, 0}, {255, 255, 255}}), 2, every_colour},
        {"single_entry", entries({{77, 13, 200}}), 1, every_colour},
        {"lattice", lattice_palette(), 256, sampled_colours},
        {"count_below_the_palette", output_palette_copy(), 100, sampled_colours},
    };
}

class ColourSearchAgreement : public testing::TestWithParam<PaletteCase> {};

TEST_P(ColourSearchAgreement, MatchesThePlainPassOnTheWholeCube)
{
    const PaletteCase& c = GetParam();
    auto search = std::make_unique<ColourSearch>();
    ASSERT_EQ(make_colour_search(search.get(), c.palette.data(), c.count), 0);
    int mismatches = 0;
    for (std::uint32_t colour = 0; colour < cube_colours && mismatches < 10;
         colour += c.colour_step) {
        const int red = static_cast<int>(colour >> 16);
        const int green = static_cast<int>(colour >> 8 & 0xFF);
        const int blue = static_cast<int>(colour & 0xFF);
        const int expected = nearest_colour(red, green, blue, c.palette.data(), c.count);
        const int found = search_nearest(search.get(), red, green, blue);
        if (found != expected) {
            ++mismatches;
            ADD_FAILURE() << "colour (" << red << ", " << green << ", " << blue << "): expected "
                          << expected << ", found " << found;
        }
    }
}

// Colours asked again come from the recent table: asking twice, and asking
// a colour that shares its slot, must still give the plain pass's answer.
TEST_P(ColourSearchAgreement, RepeatedColoursKeepTheirAnswers)
{
    const PaletteCase& c = GetParam();
    auto search = std::make_unique<ColourSearch>();
    ASSERT_EQ(make_colour_search(search.get(), c.palette.data(), c.count), 0);
    for (int round = 0; round < 3; ++round) {
        for (std::uint32_t i = 0; i < 20000; ++i) {
            const std::uint32_t colour = (i * 0x9E3779u + static_cast<std::uint32_t>(round)) &
                                         0xFFFFFF;
            const int red = static_cast<int>(colour >> 16);
            const int green = static_cast<int>(colour >> 8 & 0xFF);
            const int blue = static_cast<int>(colour & 0xFF);
            ASSERT_EQ(search_nearest(search.get(), red, green, blue),
                      nearest_colour(red, green, blue, c.palette.data(), c.count))
                << "colour " << colour << " in round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, ColourSearchAgreement, testing::ValuesIn(palette_cases()),
                         CaseName());

TEST(ColourSearch, ListsFewCandidatesForTheOutputPalette)
{
    const Bytes palette = output_palette_copy();
    auto search = std::make_unique<ColourSearch>();
    ASSERT_EQ(make_colour_search(search.get(), palette.data(), 256), 0);
    // A full pass is 256 entries per colour; the lists must hold far fewer.
    EXPECT_LT(colour_search_size(search.get()), 32u * grid_cells);
}

int widen5(int component) { return component << 3 | component >> 2; }

// Every 16-bit word and a sample of 32-bit pixels converted onto the output
// palette, against nearest_colour of the colour each pixel stands for.
TEST(ColourSearch, ConvertsEvery16BitWordAsThePlainPass)
{
    const Bytes palette = output_palette_copy();
    Bytes source;
    for (int word = 0; word < 1 << 16; ++word) {
        source.push_back(static_cast<std::uint8_t>(word & 0xFF));
        source.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    PixelBuffer* out = nullptr;
    ASSERT_EQ(convert_to_indexed(256, 256, 16, nullptr, source.data(), 8, palette.data(), &out), 0);
    OwnedBuffer owned(out);
    for (int word = 0; word < 1 << 16; ++word) {
        const int expected = nearest_colour(widen5(word >> 10 & 31), widen5(word >> 5 & 31),
                                            widen5(word & 31), palette.data(), 256);
        ASSERT_EQ(out[word], expected) << "word " << word;
    }
}

TEST(ColourSearch, Converts32BitPixelsAsThePlainPass)
{
    const Bytes palette = lattice_palette();
    constexpr int pixels = 1 << 16;
    Bytes source;
    for (std::uint32_t i = 0; i < pixels; ++i) {
        const std::uint32_t colour = i * 0x9E3779u >> 4;
        source.push_back(static_cast<std::uint8_t>(colour));
        source.push_back(static_cast<std::uint8_t>(colour >> 8));
        source.push_back(static_cast<std::uint8_t>(colour >> 16));
        source.push_back(static_cast<std::uint8_t>(colour >> 24));
    }
    PixelBuffer* out = nullptr;
    ASSERT_EQ(convert_to_indexed(256, pixels / 256, 32, nullptr, source.data(), 8, palette.data(),
                                 &out),
              0);
    OwnedBuffer owned(out);
    for (int i = 0; i < pixels; ++i) {
        const std::uint8_t* p = source.data() + 4 * i;
        ASSERT_EQ(out[i], nearest_colour(p[2], p[1], p[0], palette.data(), 256)) << "pixel " << i;
    }
}

}  // namespace
