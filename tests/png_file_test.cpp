// The atlas's PNG files: every bit count read back with libpng, the palette
// kept whole, direct colour widened, and a failed write that leaves the old
// file in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/message.h"
#include "fixtures/file_bytes.h"
#include "tests/png_picture.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
#include "vaultatlas/png_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int width = 13;  // odd, so that packed 1- and 4-bit rows end in part of a byte
constexpr int height = 5;

// Entry i: blue 3 i, green 255 - i, red i * 7, fourth byte 0xAA (never written).
Bytes test_palette(int bit_count)
{
    Bytes palette;
    for (int i = 0; i < (1 << bit_count); ++i)
        palette.insert(palette.end(),
                       {static_cast<std::uint8_t>(3 * i), static_cast<std::uint8_t>(255 - i),
                        static_cast<std::uint8_t>(i * 7), 0xAA});
    return palette;
}

struct IndexedCase {
    const char* label;
    int bit_count;
};

void PrintTo(const IndexedCase& c, std::ostream* out)
{
    *out << c.label;
}

class IndexedPng : public testing::TestWithParam<IndexedCase> {};

TEST_P(IndexedPng, KeepsEveryIndexAndTheWholePalette)
{
    const int bits = GetParam().bit_count;
    const Bytes palette = test_palette(bits);
    Bytes pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.push_back(static_cast<std::uint8_t>((i * 37 + 11) % (1 << bits)));
    TempFolder folder;
    const std::string path = folder.file("picture.png");

    ASSERT_EQ(save_png_file(path, {width, height, bits, palette.data(), pixels.data()}), 0);

    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.bit_depth, bits);
    EXPECT_EQ(png.width, width);
    EXPECT_EQ(png.height, height);
    EXPECT_EQ(png.pixels, pixels);
    Bytes expected_palette;
    for (int i = 0; i < (1 << bits); ++i)
        expected_palette.insert(expected_palette.end(),
                                {palette[4 * i + 2], palette[4 * i + 1], palette[4 * i]});
    EXPECT_EQ(png.palette, expected_palette);
    EXPECT_FALSE(file_exists(path + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(PngFile, IndexedPng,
                         testing::Values(IndexedCase{"one_bit", 1}, IndexedCase{"four_bits", 4},
                                         IndexedCase{"eight_bits", 8}),
                         CaseName());

struct DirectCase {
    const char* label;
    int bit_count;
    Bytes pixel;     // as it stands in the BMP
    Bytes expected;  // red, green, blue
};

void PrintTo(const DirectCase& c, std::ostream* out)
{
    *out << c.label;
}

class DirectPng : public testing::TestWithParam<DirectCase> {};

TEST_P(DirectPng, WritesEightBitRgb)
{
    const DirectCase& c = GetParam();
    Bytes pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), c.pixel.begin(), c.pixel.end());
    TempFolder folder;
    const std::string path = folder.file("picture.png");

    ASSERT_EQ(save_png_file(path, {width, height, c.bit_count, nullptr, pixels.data()}), 0);

    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(png.bit_depth, 8);
    ASSERT_EQ(png.pixels.size(), static_cast<std::size_t>(3 * width * height));
    for (int i = 0; i < width * height; ++i)
        ASSERT_EQ(Bytes(png.pixels.begin() + 3 * i, png.pixels.begin() + 3 * i + 3), c.expected)
            << "pixel " << i;
}

// A 16-bit pixel is x rrrrr ggggg bbbbb, low byte first; a 5-bit component
// c widens to c << 3 | c >> 2, so 31 becomes 255 and 1 becomes 8.
INSTANTIATE_TEST_SUITE_P(
    PngFile, DirectPng,
    testing::Values(DirectCase{"sixteen_bits_white", 16, {0xFF, 0x7F}, {255, 255, 255}},
                    DirectCase{"sixteen_bits_ones", 16, {0x21, 0x04}, {8, 8, 8}},
                    DirectCase{"sixteen_bits_red_only_top_bit_ignored", 16, {0x00, 0xFC},
                               {255, 0, 0}},
                    DirectCase{"sixteen_bits_mixed", 16, {0x4A, 0x29}, {82, 82, 82}},
                    DirectCase{"twenty_four_bits", 24, {1, 2, 3}, {3, 2, 1}},
                    DirectCase{"thirty_two_bits_fourth_byte_ignored", 32, {10, 20, 30, 99},
                               {30, 20, 10}}),
    CaseName());

TEST(PngFile, FailedOpenSaysSoAndWritesNothing)
{
    TempFolder folder;
    const std::string path = folder.file("missing/picture.png");
    const Bytes palette = test_palette(8);
    const Bytes pixels(width * height, 1);
    MessageCatcher catcher;
    int result = save_png_file(path, {width, height, 8, palette.data(), pixels.data()});
    const std::string messages = catcher.take();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(messages, "error: open '" + path + "'\n");
}

// The temporary file lands on a full device: the write fails and the good
// picture from before stays as it was.
TEST(PngFile, FullDeviceKeepsTheOldPicture)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no full device";
    TempFolder folder;
    const std::string path = folder.file("picture.png");
    const Bytes old_bytes = {'o', 'l', 'd'};
    write_file(path, old_bytes);
    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    const Bytes palette = test_palette(8);
    const Bytes pixels(width * height, 1);

    MessageCatcher catcher;
    int result = save_png_file(path, {width, height, 8, palette.data(), pixels.data()});
    const std::string messages = catcher.take();

    EXPECT_EQ(result, -1);
    EXPECT_EQ(messages, "error: write '" + path + "'\n");
    EXPECT_EQ(read_file(path), old_bytes);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
}

}  // namespace
