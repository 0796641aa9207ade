// The atlas's PNG files read back with libpng: an indexed picture keeps only
// the colours it shows, at the fewest bits that hold them, a direct-colour one
// is indexed up to 256 colours and RGB past that, every pixel decodes to its
// colour, and a failed write leaves the old file in place.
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
#include "png/png_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Odd, so that packed rows end in part of a byte; 273 pixels, so that a
// picture can show all 256 entries.
constexpr int width = 13;
constexpr int height = 21;
constexpr int pixel_count = width * height;

// Entry i: blue 3 i, green 255 - i, red i * 7, fourth byte 0xAA (never
// written): every entry a colour of its own.
Bytes test_palette(int bit_count)
{
    Bytes palette;
    for (int i = 0; i < (1 << bit_count); ++i)
        palette.insert(palette.end(),
                       {static_cast<std::uint8_t>(3 * i), static_cast<std::uint8_t>(255 - i),
                        static_cast<std::uint8_t>(i * 7), 0xAA});
    return palette;
}

// What a viewer shows for the indexed pixels, as red, green, blue.
Bytes colours_of(const Bytes& palette, const Bytes& pixels)
{
    Bytes colours;
    for (std::uint8_t index : pixels)
        colours.insert(colours.end(),
                       {palette[4 * index + 2], palette[4 * index + 1], palette[4 * index]});
    return colours;
}

struct IndexedCase {
    const char* label;
    int bit_count;              // the picture's
    std::vector<int> indices;   // the ones its pixels use, in turn
    int stored_depth;           // the file's bits a pixel
};

void PrintTo(const IndexedCase& c, std::ostream* out)
{
    *out << c.label;
}

std::vector<int> index_range(int first, int last)
{
    std::vector<int> indices;
    for (int i = first; i <= last; ++i)
        indices.push_back(i);
    return indices;
}

// The indices in turn, pixel after pixel.
Bytes pixels_using(const std::vector<int>& indices)
{
    Bytes pixels;
    for (int i = 0; i < pixel_count; ++i)
        pixels.push_back(static_cast<std::uint8_t>(indices[i % indices.size()]));
    return pixels;
}

class IndexedPng : public testing::TestWithParam<IndexedCase> {};

TEST_P(IndexedPng, KeepsTheColoursShownAtTheFewestBits)
{
    const IndexedCase& c = GetParam();
    const Bytes palette = test_palette(c.bit_count);
    const Bytes pixels = pixels_using(c.indices);
    TempFolder folder;
    const std::string path = folder.file("picture.png");

    ASSERT_EQ(save_png_file(path, {width, height, c.bit_count, palette.data(), pixels.data()}), 0);

    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.bit_depth, c.stored_depth);
    EXPECT_EQ(png.width, width);
    EXPECT_EQ(png.height, height);
    EXPECT_EQ(png.palette.size(), 3 * c.indices.size());
    EXPECT_EQ(decoded_colours(png), colours_of(palette, pixels));
    EXPECT_FALSE(file_exists(path + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    PngFile, IndexedPng,
    testing::Values(IndexedCase{"one_bit_both_entries", 1, {0, 1}, 1},
                    IndexedCase{"one_bit_second_entry_alone", 1, {1}, 1},
                    IndexedCase{"four_bits_three_entries", 4, {3, 9, 15}, 2},
                    IndexedCase{"four_bits_every_entry", 4, index_range(0, 15), 4},
                    IndexedCase{"eight_bits_four_entries", 8, {0, 77, 128, 255}, 2},
                    IndexedCase{"eight_bits_five_entries", 8, {1, 2, 3, 4, 5}, 4},
                    IndexedCase{"eight_bits_far_end_of_the_palette", 8, index_range(250, 255), 4},
                    IndexedCase{"eight_bits_sixteen_entries", 8, index_range(100, 115), 4},
                    IndexedCase{"eight_bits_seventeen_entries", 8, index_range(100, 116), 8},
                    IndexedCase{"eight_bits_every_entry", 8, index_range(0, 255), 8}),
    CaseName());

// Two entries of one colour are stored once; the picture still decodes as
// before.
TEST(PngFile, EntriesOfOneColourShareOneStoredEntry)
{
    Bytes palette = test_palette(8);
    std::copy(palette.begin() + 4 * 40, palette.begin() + 4 * 41, palette.begin() + 4 * 200);
    const Bytes pixels = pixels_using({40, 200, 7});
    TempFolder folder;
    const std::string path = folder.file("picture.png");

    ASSERT_EQ(save_png_file(path, {width, height, 8, palette.data(), pixels.data()}), 0);

    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_EQ(png.bit_depth, 1);
    EXPECT_EQ(png.palette.size(), 2 * 3u);
    EXPECT_EQ(decoded_colours(png), colours_of(palette, pixels));
}

// A row far wider than any picture of the atlas is written all the same (the
// tests' reader refuses rows of more than a million pixels).
TEST(PngFile, RowsWiderThanTheKeptMemoryAreWritten)
{
    constexpr int wide = 600000;
    const Bytes palette = test_palette(8);
    Bytes pixels(2 * static_cast<std::size_t>(wide));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 97 + i / 1000);
    TempFolder folder;
    const std::string path = folder.file("picture.png");

    ASSERT_EQ(save_png_file(path, {wide, 2, 8, palette.data(), pixels.data()}), 0);

    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_EQ(png.width, wide);
    EXPECT_EQ(png.bit_depth, 8);
    EXPECT_TRUE(decoded_colours(png) == colours_of(palette, pixels));
}

// A picture of a few tiles laid at random, like a world map: the writer's
// greater effort makes it smaller and it shows the same pixels.
TEST(PngFile, MoreEffortMakesATiledPictureSmaller)
{
    constexpr int tile = 16;
    constexpr int tiles_a_side = 64;
    constexpr int side = tile * tiles_a_side;
    const Bytes palette = test_palette(8);
    Bytes pixels(static_cast<std::size_t>(side) * side);
    std::uint32_t random = 12345;
    std::vector<int> kinds(tiles_a_side * tiles_a_side);
    for (int& kind : kinds) {
        random = random * 1103515245u + 12345u;
        kind = static_cast<int>(random >> 16) % 6;
    }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels[static_cast<std::size_t>(y) * side + x] = static_cast<std::uint8_t>(
                kinds[y / tile * tiles_a_side + x / tile] * 3 + (x * 7 + y * 5) % 11 / 4);
    TempFolder folder;
    const PngPicture picture = {side, side, 8, palette.data(), pixels.data()};
    ASSERT_EQ(save_png_file(folder.file("usual.png"), picture), 0);
    ASSERT_EQ(save_png_file(folder.file("more.png"), picture, 8), 0);

    const PngFile more = read_png(folder.file("more.png"));
    ASSERT_TRUE(more.read);
    EXPECT_TRUE(decoded_colours(more) == colours_of(palette, pixels));
    EXPECT_LT(read_file(folder.file("more.png")).size(),
              read_file(folder.file("usual.png")).size());
}

// The number of IDAT chunks of the file.
int idat_chunks(const Bytes& file)
{
    int count = 0;
    for (std::size_t at = 8; at + 8 <= file.size();) {
        const std::size_t length = static_cast<std::size_t>(file[at]) << 24 | file[at + 1] << 16 |
                                   file[at + 2] << 8 | file[at + 3];
        count += std::string(file.begin() + at + 4, file.begin() + at + 8) == "IDAT";
        at += length + 12;
    }
    return count;
}

// Rows of noise over all 256 entries, more than a megabyte of them, do not
// compress to half their size: they are stored as they are, a block to an
// IDAT chunk, and still decode to their colours.
TEST(PngFile, RowsThatDoNotCompressAreStored)
{
    constexpr int noisy_width = 1200;
    constexpr int noisy_height = 1000;
    const Bytes palette = test_palette(8);
    Bytes pixels(static_cast<std::size_t>(noisy_width) * noisy_height);
    std::uint32_t random = 99;
    for (std::uint8_t& pixel : pixels) {
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        pixel = static_cast<std::uint8_t>(random);
    }
    TempFolder folder;
    const std::string path = folder.file("noise.png");

    ASSERT_EQ(save_png_file(path, {noisy_width, noisy_height, 8, palette.data(), pixels.data()},
                            12),
              0);

    const Bytes file = read_file(path);
    EXPECT_GT(file.size(), pixels.size() + noisy_height);
    EXPECT_GT(idat_chunks(file), 1);
    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_TRUE(decoded_colours(png) == colours_of(palette, pixels));
}

class PngLevel : public testing::TestWithParam<int> {};

// Every level gives a file that decodes to the picture.
TEST_P(PngLevel, DecodesToThePicture)
{
    const Bytes palette = test_palette(8);
    const Bytes pixels = pixels_using(index_range(20, 60));
    TempFolder folder;
    const std::string path = folder.file("picture.png");

    ASSERT_EQ(save_png_file(path, {width, height, 8, palette.data(), pixels.data()}, GetParam()),
              0);

    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_EQ(decoded_colours(png), colours_of(palette, pixels));
}

INSTANTIATE_TEST_SUITE_P(PngFile, PngLevel, testing::Values(1, 5, 7, 9, 10, 12));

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

// Each picture shows its colour and black, so it is stored with a palette of
// two entries, the widened colour among them.
TEST_P(DirectPng, DecodesToTheWidenedColour)
{
    const DirectCase& c = GetParam();
    const int pixel_bytes = c.bit_count / 8;
    Bytes pixels;
    Bytes expected;
    for (int i = 0; i < pixel_count; ++i) {
        const bool black = i % 5 == 3;
        if (black)
            pixels.insert(pixels.end(), pixel_bytes, 0);
        else
            pixels.insert(pixels.end(), c.pixel.begin(), c.pixel.end());
        const Bytes colour = black ? Bytes{0, 0, 0} : c.expected;
        expected.insert(expected.end(), colour.begin(), colour.end());
    }
    TempFolder folder;
    const std::string path = folder.file("picture.png");

    ASSERT_EQ(save_png_file(path, {width, height, c.bit_count, nullptr, pixels.data()}), 0);

    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.bit_depth, 1);
    EXPECT_EQ(png.palette.size(), 2 * 3u);
    EXPECT_EQ(decoded_colours(png), expected);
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

std::uint8_t widen5(unsigned component)
{
    return static_cast<std::uint8_t>(component << 3 | component >> 2);
}

struct ColourCountCase {
    const char* label;
    int bit_count;
    int colours;
    int colour_type;
    int stored_depth;
};

void PrintTo(const ColourCountCase& c, std::ostream* out)
{
    *out << c.label;
}

class DirectColourCount : public testing::TestWithParam<ColourCountCase> {};

// Pixel i shows colour i % colours, each one of its own in every bit count;
// 256 colours still fit a palette, the 257th makes the file RGB.
TEST_P(DirectColourCount, IndexedUpToAPaletteAndRgbPastIt)
{
    const ColourCountCase& c = GetParam();
    const int pixel_bytes = c.bit_count / 8;
    Bytes pixels;
    Bytes expected;
    for (int i = 0; i < pixel_count; ++i) {
        const int n = i % c.colours;
        if (c.bit_count == 16) {
            // Blue n % 32 and green n / 32, each widened from 5 bits.
            const unsigned word = static_cast<unsigned>(n / 32) << 5 | n % 32;
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(word & 0xFF),
                                         static_cast<std::uint8_t>(word >> 8)});
            expected.insert(expected.end(), {0, widen5(n / 32), widen5(n % 32)});
            continue;
        }
        const Bytes bgr = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n / 2), 9};
        pixels.insert(pixels.end(), bgr.begin(), bgr.end());
        pixels.insert(pixels.end(), pixel_bytes - 3, 0x55);
        expected.insert(expected.end(), {bgr[2], bgr[1], bgr[0]});
    }
    TempFolder folder;
    const std::string path = folder.file("picture.png");

    ASSERT_EQ(save_png_file(path, {width, height, c.bit_count, nullptr, pixels.data()}), 0);

    const PngFile png = read_png(path);
    ASSERT_TRUE(png.read);
    EXPECT_EQ(png.colour_type, c.colour_type);
    EXPECT_EQ(png.bit_depth, c.stored_depth);
    EXPECT_EQ(decoded_colours(png), expected);
}

INSTANTIATE_TEST_SUITE_P(
    PngFile, DirectColourCount,
    testing::Values(
        ColourCountCase{"twenty_four_bits_three_colours", 24, 3, PNG_COLOR_TYPE_PALETTE, 2},
        ColourCountCase{"twenty_four_bits_256_colours", 24, 256, PNG_COLOR_TYPE_PALETTE, 8},
        ColourCountCase{"twenty_four_bits_257_colours", 24, 257, PNG_COLOR_TYPE_RGB, 8},
        ColourCountCase{"thirty_two_bits_257_colours", 32, 257, PNG_COLOR_TYPE_RGB, 8},
        ColourCountCase{"sixteen_bits_256_colours", 16, 256, PNG_COLOR_TYPE_PALETTE, 8},
        ColourCountCase{"sixteen_bits_273_colours", 16, 273, PNG_COLOR_TYPE_RGB, 8}),
    CaseName());

TEST(PngFile, FailedOpenSaysSoAndWritesNothing)
{
    TempFolder folder;
    const std::string path = folder.file("missing/picture.png");
    const Bytes palette = test_palette(8);
    const Bytes pixels(pixel_count, 1);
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
    const Bytes pixels(pixel_count, 1);

    MessageCatcher catcher;
    int result = save_png_file(path, {width, height, 8, palette.data(), pixels.data()});
    const std::string messages = catcher.take();

    EXPECT_EQ(result, -1);
    EXPECT_EQ(messages, "error: write '" + path + "'\n");
    EXPECT_EQ(read_file(path), old_bytes);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
}

}  // namespace
