// Inputs on which a fuzz target caught a broken promise, rebuilt in code or
// read from fuzz/regressions/ so that each fault stays fixed in every build;
// scripts/fuzz replays the raw inputs through the targets too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "dungeon/tile_names.h"
#include "fixtures/bmp_fixture.h"
#include "fixtures/file_bytes.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Source {
    memory,  // cannot seek past its end
    pipe,    // cannot seek at all
};

// A stream over the bytes that reads them the way the source does. The
// bytes must outlive the stream.
StreamHandle open_source(Source source, Bytes& bytes)
{
    if (source == Source::memory)
        return StreamHandle(fmemopen(bytes.data(), bytes.size(), "rb"));
    int ends[2];
    if (pipe(ends) != 0)
        return nullptr;
    // The files here are far smaller than a pipe's capacity.
    const bool written = write(ends[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(ends[1]);
    if (!written) {
        close(ends[0]);
        return nullptr;
    }
    return StreamHandle(fdopen(ends[0], "rb"));
}

// read_bitmap without a place for the palette used to skip it with a seek:
// on a stream that cannot seek past its end, or at all, the reader stayed in
// the palette and took its bytes for pixel rows, so a file cut inside the
// palette read as whole (found by the BMP fuzz target) and a whole file from
// a pipe read as the wrong picture.
struct SkippedPaletteCase {
    const char* label;
    int bit_count;
    int width;
    int height;
    std::size_t kept;  // bytes of the file kept; 0 keeps it whole
    Source source;
};

void PrintTo(const SkippedPaletteCase& c, std::ostream* out)
{
    *out << c.label;
}

class SkippedPalette : public testing::TestWithParam<SkippedPaletteCase> {};

TEST_P(SkippedPalette, ReadsTheRowsBehindThePalette)
{
    const SkippedPaletteCase& c = GetParam();
    const Bytes pixels = test_pixels(c.width, c.height, c.bit_count, 3);
    Bytes file = build_bmp(c.width, c.height, c.bit_count, full_test_palette(c.bit_count), pixels);
    const bool whole = c.kept == 0;
    if (!whole)
        file.resize(c.kept);
    StreamHandle stream = open_source(c.source, file);
    ASSERT_NE(stream, nullptr);

    BitmapHeader header{};
    PixelBuffer* read_pixels = nullptr;
    MessageCatcher messages;
    const int result = read_bitmap(stream.get(), &header, nullptr, &read_pixels, 0);
    const std::string output = messages.take();
    OwnedBuffer owned(read_pixels);

    if (whole) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(output, "");
        ASSERT_NE(read_pixels, nullptr);
        EXPECT_EQ(Bytes(read_pixels, read_pixels + pixels.size()), pixels);
    } else {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(output, "error: read_bitmap() - can't read bitmap data\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    FuzzRegression, SkippedPalette,
    testing::Values(
        // The fuzzer's input: 5 x 3 pixels at 4 bits, cut 35 bytes short of
        // the end of the palette.
        SkippedPaletteCase{"bits4_cut_in_palette_in_memory", 4, 5, 3, 83, Source::memory},
        SkippedPaletteCase{"bits8_cut_in_palette_in_memory", 8, 4, 40, 1000, Source::memory},
        SkippedPaletteCase{"bits4_cut_in_palette_from_pipe", 4, 5, 3, 83, Source::pipe},
        SkippedPaletteCase{"bits4_whole_from_pipe", 4, 5, 3, 0, Source::pipe},
        SkippedPaletteCase{"bits8_whole_from_pipe", 8, 7, 5, 0, Source::pipe},
        SkippedPaletteCase{"bits8_whole_in_memory", 8, 7, 5, 0, Source::memory}),
    CaseName());

// A LOOK2.DAT name longer than a name may be, whose first 47 bytes were
// blanks, was cut to its blanks and kept as an empty name (found by the tile
// name fuzz target, whose own check then read the byte before the name). The
// raw input: a mode byte (0, a LOOK2.DAT), a 16-bit tile and a count, then
// the file, every tile's offset pointing at 47 blanks and "a ghost".
TEST(FuzzRegression, LookNameCutToItsBlanksIsTrimmedFirst)
{
    const std::vector<std::uint8_t> input =
        read_file(FUZZ_REGRESSIONS_DIR "/tile_names/name-cut-to-its-blanks");
    constexpr std::size_t control_bytes = 4;
    ASSERT_GT(input.size(), control_bytes);
    const std::vector<std::uint8_t> file(input.begin() + control_bytes, input.end());
    TileNames names{};
    load_built_in_names(&names);
    FileFaults faults;
    EXPECT_EQ(apply_look_file(file.data(), file.size(), &names, &faults), 0);
    EXPECT_TRUE(used_whole(faults)) << fault_words(faults);
    for (const auto& text : names.text) {
        const std::size_t length = strnlen(text, tile_name_bytes);
        ASSERT_GT(length, 0u);
        ASSERT_LT(length, static_cast<std::size_t>(tile_name_bytes));
        EXPECT_NE(text[0], ' ');
        EXPECT_NE(text[length - 1], ' ');
    }
    EXPECT_STREQ(names.text[300], "a ghost");
}

}  // namespace
