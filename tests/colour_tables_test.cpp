/*
 * Checks the 256-entry output palette, the half-tone table and the six mark indices that
 * make_room_style puts into a RoomStyle. The fixture makes a fresh style with the default mark
 * colours before each test, and the tests read it back through entry(), which turns a palette
 * index into red, green and blue. The tests follow the table from its start: 216 cube colours, 37
 * extra colours, then three black entries. The mark test makes the style again for each of its
 * cases, so it does not depend on the fixture's colours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bitmap/bitmap.h"
#include "render/room_style.h"
#include "tests/support/colour.h"

namespace {

const std::uint8_t default_switch[3][3] = {{255, 255, 0}, {255, 255, 0}, {255, 255, 0}};
const std::uint8_t default_change[3][3] = {{255, 0, 255}, {255, 0, 255}, {255, 0, 255}};

class OutputPalette : public testing::Test {
protected:
    // Garbage first, so that every byte the making leaves alone shows.
    void SetUp() override
    {
        std::memset(&style, 0x77, sizeof style);
        make_room_style(&style, default_switch, default_change);
    }

    Colour entry(int index) const
    {
        // An entry takes four bytes, stored blue, green, red and a fourth byte, so the return
        // below reads them backwards.
        const Palette* e = style.palette + 4 * index;
        return {e[2], e[1], e[0]};
    }

    RoomStyle style;
};

TEST_F(OutputPalette, HoldsTheColourCubeWithBlueSlowest)
{
    const int levels[] = {0, 51, 102, 153, 204, 255};
    for (int b = 0; b < 6; ++b)
        for (int g = 0; g < 6; ++g)
            for (int r = 0; r < 6; ++r)
                EXPECT_EQ(entry(36 * b + 6 * g + r), (Colour{levels[r], levels[g], levels[b]}));

    // Grey 51 is level 1 in each channel, so its index is 36 + 6 + 1 = 43; level 4 gives 4 * 43 =
    // 172.
    struct {
        int index;
        Colour colour;
    } named[] = {{0, {0, 0, 0}}, {5, {255, 0, 0}}, {30, {0, 255, 0}}, {180, {0, 0, 255}},
                 {215, {255, 255, 255}}, {43, {51, 51, 51}}, {172, {204, 204, 204}}};
    for (const auto& n : named)
        EXPECT_EQ(entry(n.index), n.colour) << "index " << n.index;
}

// The sixteen-colour set: bit 0 blue, bit 1 green, bit 2 red at 170, bit 3
// adds 85 to each; colour 6 has its green halved to 85.
Colour sixteen_colour(int c)
{
    const int bright = c & 8 ? 85 : 0;
    Colour colour{(c & 4 ? 170 : 0) + bright, (c & 2 ? 170 : 0) + bright,
                  (c & 1 ? 170 : 0) + bright};
    if (c == 6)
        colour.green = 85;
    return colour;
}

TEST_F(OutputPalette, HoldsTheExtraColoursAfterTheCube)
{
    std::vector<Colour> expected;
    // Colours 0 and 15 are left out because black and white are already in the cube, at 0 and 215.
    for (int c = 1; c <= 14; ++c)
        expected.push_back(sixteen_colour(c));
    const int thirds[] = {0, 128, 255};
    for (int b : thirds)
        for (int g : thirds)
            for (int r : thirds)
                if (r == 128 || g == 128 || b == 128)
                    expected.push_back({r, g, b});
    expected.push_back({192, 64, 208});
    expected.push_back({32, 144, 240});
    expected.push_back({224, 112, 16});
    expected.push_back({64, 192, 48});
    // 14 colours, 27 - 8 = 19 mixes with at least one 128, and 4 singles make 37, which fill
    // indices 216 to 252.
    ASSERT_EQ(expected.size(), 37u);

    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(entry(216 + i), expected[i]) << "index " << 216 + i;
}

TEST_F(OutputPalette, EndsInBlackAndKeepsEveryFourthByteZero)
{
    for (int i = 253; i < 256; ++i)
        EXPECT_EQ(entry(i), (Colour{0, 0, 0})) << "index " << i;
    for (int i = 0; i < output_palette_entries; ++i)
        EXPECT_EQ(style.palette[4 * i + 3], 0) << "index " << i;
}

TEST_F(OutputPalette, HalfToneTableDimsEachColour)
{
    // Pure red at 5 halves to (128, 0, 0), the first of the mixes at 216 + 14 = 230.
    struct {
        int index;
        int half;
    } rows[] = {{0, 0},     {43, 0},    {5, 230},   {30, 231},  {180, 235},
                {215, 239}, {239, 43},  {172, 86},  {222, 223}, {216, 72}};
    for (const auto& row : rows)
        EXPECT_EQ(style.half_tone[row.index], row.half) << "index " << row.index;
    // Dimming must not land on the three black entries at the end; black is reached as index 0.
    for (int i = 0; i < 256; ++i)
        EXPECT_LT(style.half_tone[i], 253) << "index " << i;
}

struct MarkCase {
    const char* name;
    std::uint8_t switch_colours[3][3];
    std::uint8_t change_colours[3][3];
    // The three switch marks come first, then the three change marks, as palette indices.
    std::uint8_t expected[6];
};

TEST_F(OutputPalette, ResolvesMarkColoursInTheirOrder)
{
    const MarkCase cases[] = {
        {"defaults",
         {{255, 255, 0}, {255, 255, 0}, {255, 255, 0}},
         {{255, 0, 255}, {255, 0, 255}, {255, 0, 255}},
         {35, 35, 35, 185, 185, 185}},
        {"one colour per place",
         {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
         {{0, 0, 0}, {255, 255, 255}, {128, 128, 128}},
         {5, 30, 180, 0, 215, 239}},
        {"nearest, not exact",
         {{250, 6, 3}, {10, 10, 10}, {120, 10, 5}},
         {{1, 1, 1}, {190, 68, 200}, {84, 86, 254}},
         {5, 0, 230, 0, 249, 224}},
    };
    for (const MarkCase& c : cases) {
        std::memset(&style, 0x77, sizeof style);
        make_room_style(&style, c.switch_colours, c.change_colours);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(style.marks[i], c.expected[i]) << c.name << ", place " << i;
    }
}

}  // namespace
