// A picture made small for its view: each pixel the most common colour of
// the block it stands for, ties to the lowest index; and the pixels a tile
// a view of world tiles of a size takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/shrunk_picture.h"
#include "tests/support/case_name.h"

namespace {

// Drives shrink_by_most_common and view_pixels_a_tile from tables of cases. A picture is written
// as a string of digits, one colour index a pixel, which pixels_of turns into bytes. The shrunken
// bytes are turned back into digits before they are compared, so a failure shows both pictures
// whole. PrintTo gives each case its label, and CaseName makes the test name from it.
struct ShrinkCase {
    const char* label;
    int width;
    int height;
    const char* large;  // row by row, a digit a pixel
    int small_width;
    int small_height;
    const char* small;
};

void PrintTo(const ShrinkCase& c, std::ostream* out)
{
    *out << c.label;
}

std::vector<std::uint8_t> pixels_of(const char* digits)
{
    std::vector<std::uint8_t> pixels;
    for (const char* d = digits; *d != '\0'; ++d)
        pixels.push_back(static_cast<std::uint8_t>(*d - '0'));
    return pixels;
}

// In the case that does not divide, 5 pixels go into 2. Cut as 12|333 or as 123|33, the ties give
// 1 and the rest gives 3, so the case does not pin where the cut falls.
const ShrinkCase shrink_cases[] = {
    {"blocks of one colour keep it", 4, 2,
     "1122"
     "1122",
     2, 1, "12"},
    {"the majority of a block wins", 4, 4,
     "1121"
     "3122"
     "5566"
     "5766",
     2, 2, "1256"},
    {"a tie goes to the lowest index", 2, 2,
     "93"
     "39",
     1, 1, "3"},
    {"a tie goes to the lowest index whatever comes first", 2, 2,
     "39"
     "93",
     1, 1, "3"},
    {"a tile's ground wins over its details", 4, 4,
     "0000"
     "0550"
     "0550"
     "0000",
     1, 1, "0"},
    {"sides that do not divide", 5, 1, "12333", 2, 1, "13"},
    {"the same size copies", 3, 1, "415", 3, 1, "415"},
};

class ShrunkPicture : public testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrunkPicture, TakesTheMostCommonColourOfEachBlock)
{
    const ShrinkCase& c = GetParam();
    const std::vector<std::uint8_t> large = pixels_of(c.large);
    // Stops on a mistyped table row, which would otherwise let the shrinking read past the end of
    // the vector.
    ASSERT_EQ(large.size(), static_cast<std::size_t>(c.width * c.height));
    // No digit gives 99, so a pixel left unwritten shows up in the text.
    std::vector<std::uint8_t> small(static_cast<std::size_t>(c.small_width * c.small_height), 99);
    shrink_by_most_common(large.data(), c.width, c.height, small.data(), c.small_width,
                          c.small_height);
    std::string text;
    for (std::uint8_t pixel : small)
        text += static_cast<char>('0' + pixel);
    EXPECT_EQ(text, c.small);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ShrunkPicture, testing::ValuesIn(shrink_cases), CaseName());

TEST(ViewPixelsATile, AreFourOrLessForSmallTiles)
{
    // The shorter side decides: 4 or more gives 4, 3 and 2 give 2, and 1 gives 1, whichever way
    // round the sides are.
    const struct {
        int width;
        int height;
        int pixels;
    } cases[] = {{16, 16, 4}, {4, 4, 4}, {16, 8, 4}, {3, 16, 2},
                 {16, 2, 2},  {2, 2, 2}, {1, 8, 1},  {8, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(view_pixels_a_tile(c.width, c.height), c.pixels) << c.width << " x " << c.height;
}

}  // namespace
