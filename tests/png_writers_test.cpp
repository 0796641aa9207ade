// PNG files written on writer threads: every file comes out byte for byte as
// the drawing thread alone writes it, whatever the threads and however tight
// the bound of bytes waiting, and a writer's failure is printed once, by
// the drawing thread, the first in the pictures' order.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fixtures/file_bytes.h"
#include "png/png_file.h"
#include "png/png_writers.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int side = 96;
constexpr int picture_count = 24;

Bytes grey_palette()
{
    Bytes palette;
    for (int i = 0; i < 256; ++i)
        palette.insert(palette.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i),
                                       static_cast<std::uint8_t>(i), 0});
    return palette;
}

// Picture p shows 2 + p * 11 % 200 grey levels in bands and specks, so that
// the pictures differ in size, depth and content.
Bytes picture_pixels(int p)
{
    const int levels = 2 + p * 11 % 200;
    Bytes pixels(static_cast<std::size_t>(side) * side);
    std::uint32_t random = 977u * static_cast<std::uint32_t>(p + 1);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        random = random * 1103515245u + 12345u;
        const int band = static_cast<int>(i / side / 8);
        pixels[i] = static_cast<std::uint8_t>((band + (random >> 28 == 0 ? random >> 16 : 0)) %
                                              levels);
    }
    return pixels;
}

std::set<std::string> files_in_folder(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string picture_name(int p)
{
    return "picture-" + std::to_string(p) + ".png";
}

struct PoolCase {
    const char* label;
    int threads;
    std::size_t byte_bound;
    int level;
};

void PrintTo(const PoolCase& c, std::ostream* out)
{
    *out << c.label;
}

class PngWriterPool : public testing::TestWithParam<PoolCase> {};

TEST_P(PngWriterPool, WritesTheFilesTheDrawingThreadAloneWrites)
{
    const PoolCase& c = GetParam();
    const Bytes palette = grey_palette();
    TempFolder alone;
    TempFolder pooled;
    std::vector<Bytes> pictures;
    for (int p = 0; p < picture_count; ++p) {
        pictures.push_back(picture_pixels(p));
        ASSERT_EQ(save_png_file(alone.file(picture_name(p)),
                                {side, side, 8, palette.data(), pictures.back().data()}, c.level),
                  0);
    }
    {
        PngWriters writers;
        start_png_writers(&writers, c.threads, c.byte_bound);
        for (int p = 0; p < picture_count; ++p)
            ASSERT_EQ(queue_png_file(&writers, pooled.file(picture_name(p)),
                                     {side, side, 8, palette.data(), pictures[p].data()}, c.level),
                      0);
        EXPECT_EQ(finish_png_writers(&writers), 0);
    }
    for (int p = 0; p < picture_count; ++p)
        EXPECT_EQ(read_file(pooled.file(picture_name(p))), read_file(alone.file(picture_name(p))))
            << picture_name(p);
    EXPECT_EQ(files_in_folder(pooled.path()).size(), static_cast<std::size_t>(picture_count));
}

INSTANTIATE_TEST_SUITE_P(
    PngWriters, PngWriterPool,
    testing::Values(PoolCase{"no_threads", 1, std::size_t{1} << 20, 6},
                    PoolCase{"two_threads", 2, std::size_t{1} << 20, 9},
                    PoolCase{"four_threads", 4, std::size_t{1} << 20, 1},
                    // Each picture alone passes the bound: one waits at a time.
                    PoolCase{"bound_below_one_picture", 4, 1, 7},
                    PoolCase{"most_threads", png_most_writer_threads, std::size_t{1} << 24, 12}),
    CaseName());

// The first picture cannot be opened: the writers go on with nothing more of
// what is queued, and the drawing thread prints the line once, whether at its
// next picture or at the end.
TEST(PngWriters, AWritersFailureIsPrintedOnceByTheDrawingThread)
{
    const Bytes palette = grey_palette();
    const Bytes pixels = picture_pixels(3);
    TempFolder folder;
    const std::string missing = folder.file("missing/picture.png");
    MessageCatcher catcher;
    int last = 0;
    {
        PngWriters writers;
        start_png_writers(&writers, 3, std::size_t{1} << 20);
        last = queue_png_file(&writers, missing, {side, side, 8, palette.data(), pixels.data()}, 6);
        for (int p = 0; p < 200 && last == 0; ++p)
            last = queue_png_file(&writers, folder.file(picture_name(p)),
                                  {side, side, 8, palette.data(), pixels.data()}, 6);
        EXPECT_EQ(finish_png_writers(&writers), -1);
    }
    EXPECT_EQ(catcher.take(), "error: open '" + missing + "'\n");
    for (const std::string& name : files_in_folder(folder.path()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// Two pictures fail: the one handed over first is the one reported, however
// the threads finish them.
TEST(PngWriters, TheFirstFailureInOrderIsTheOneReported)
{
    const Bytes palette = grey_palette();
    const Bytes large = Bytes(std::size_t{1024} * 1024, 7);
    const Bytes small = picture_pixels(5);
    TempFolder folder;
    MessageCatcher catcher;
    {
        PngWriters writers;
        start_png_writers(&writers, 2, std::size_t{1} << 24);
        // The first mostly takes longer to compress than the second; where
        // it fails before the second is handed over, handing that over
        // reports the failure already.
        ASSERT_EQ(queue_png_file(&writers, folder.file("one/a.png"),
                                 {1024, 1024, 8, palette.data(), large.data()}, 12),
                  0);
        const int second = queue_png_file(&writers, folder.file("two/b.png"),
                                          {side, side, 8, palette.data(), small.data()}, 1);
        const int finished = finish_png_writers(&writers);
        EXPECT_TRUE(second < 0 || finished < 0) << second << " " << finished;
    }
    EXPECT_EQ(catcher.take(), "error: open '" + folder.file("one/a.png") + "'\n");
}

TEST(PngWriters, ThreadsForJobs)
{
    EXPECT_EQ(png_writer_threads(1), 1);
    EXPECT_EQ(png_writer_threads(3), 3);
    EXPECT_EQ(png_writer_threads(1000), png_most_writer_threads);
    const int machine = png_writer_threads(0);
    EXPECT_GE(machine, 1);
    EXPECT_LE(machine, png_most_writer_threads);
}

}  // namespace
