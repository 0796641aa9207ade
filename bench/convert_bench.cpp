// Conversion of a full tile sheet onto the output palette, beside a plain
// copy of the same sheet for scale, and the grid search beside the plain
// pass of nearest_colour over every entry for every pixel.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "render/room_style.h"

namespace {

// 16 x 32 tiles of 64 x 64 pixels.
constexpr int sheet_width = 1024;
constexpr int sheet_height = 2048;
constexpr int tile_size = 64;
constexpr std::size_t sheet_pixels = static_cast<std::size_t>(sheet_width) * sheet_height;

// A repeatable scramble: the product wraps at 32 bits and its top byte is kept, so 1 gives 0x9E.
// Every run therefore times the same sheets.
std::uint8_t mix(std::uint32_t value)
{
    return static_cast<std::uint8_t>(value * 2654435761u >> 24);
}

// Each tile shades its own base colour across its width and height, with a
// little noise, so that few pixels hit a palette entry exactly.
std::vector<std::uint8_t> make_sheet_24()
{
    std::vector<std::uint8_t> pixels(sheet_pixels * 3);
    for (int y = 0; y < sheet_height; ++y) {
        for (int x = 0; x < sheet_width; ++x) {
            // Tiles are numbered row by row, 16 to a row: the pixel at x 70, y 130 lies in tile 2
            // * 16 + 1 = 33.
            const int tile = (y / tile_size) * (sheet_width / tile_size) + x / tile_size;
            const int u = x % tile_size;
            const int v = y % tile_size;
            const std::uint32_t noise = mix(static_cast<std::uint32_t>(y * sheet_width + x)) & 15;
            std::uint8_t* p = &pixels[3 * (static_cast<std::size_t>(y) * sheet_width + x)];
            // Blue comes first in memory. The sums may pass 255 and wrap in the cast, which puts a
            // sharp step into some tiles' shading.
            p[0] = static_cast<std::uint8_t>(mix(3 * tile) + 2 * v + noise);
            p[1] = static_cast<std::uint8_t>(mix(3 * tile + 1) + 3 * u + noise);
            p[2] = static_cast<std::uint8_t>(mix(3 * tile + 2) + u + v);
        }
    }
    return pixels;
}

// Successive pixels step through the cube by an odd stride: every pixel a
// colour of its own.
std::vector<std::uint8_t> make_distinct_sheet()
{
    std::vector<std::uint8_t> pixels(sheet_pixels * 3);
    for (std::uint32_t i = 0; i < sheet_pixels; ++i) {
        // An odd stride shares no factor with 2^24, so no colour repeats within 2^24 steps, and
        // the sheet has only 2^21 pixels. The wrap at 32 bits leaves the low 24 bits exact.
        const std::uint32_t colour = i * 0x9E3779u & 0xFFFFFF;
        pixels[3 * i + 0] = static_cast<std::uint8_t>(colour);
        pixels[3 * i + 1] = static_cast<std::uint8_t>(colour >> 8);
        pixels[3 * i + 2] = static_cast<std::uint8_t>(colour >> 16);
    }
    return pixels;
}

constexpr std::uint8_t ega_colours[16][3] = {
    {0, 0, 0},      {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},    {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},   {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},  {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
};

// Only the sixteen EGA colours, in short runs.
std::vector<std::uint8_t> make_ega_sheet()
{
    std::vector<std::uint8_t> pixels(sheet_pixels * 3);
    for (std::uint32_t i = 0; i < sheet_pixels; ++i) {
        // Dividing by 3 gives three pixels in a row the same colour; neighbouring runs may still
        // draw the same entry and merge.
        const std::uint8_t* colour = ega_colours[mix(i / 3) & 15];
        // The table holds red, green, blue and the pixels blue first, so the order is turned
        // round.
        pixels[3 * i + 0] = colour[2];
        pixels[3 * i + 1] = colour[1];
        pixels[3 * i + 2] = colour[0];
    }
    return pixels;
}

// A palette of 256 entries, four bytes each with the last one zero, and one index byte per pixel.
struct IndexedSheet {
    std::vector<std::uint8_t> palette;
    std::vector<std::uint8_t> pixels;
};

IndexedSheet make_sheet_8()
{
    IndexedSheet sheet{std::vector<std::uint8_t>(4 * 256), std::vector<std::uint8_t>(sheet_pixels)};
    for (std::uint32_t i = 0; i < 4 * 256; ++i)
        sheet.palette[i] = i % 4 == 3 ? 0 : mix(i + 7);
    // Runs of four equal pixels, shifted per band of rows.
    for (std::size_t i = 0; i < sheet_pixels; ++i) {
        // A band is four rows, 4096 pixels, and its scrambled number shifts all its indices alike.
        const std::uint32_t band = static_cast<std::uint32_t>(i / (4 * sheet_width));
        // The first term runs from 0 to 255 across a row, so each row uses every palette entry for
        // one run of four, whatever the shift.
        sheet.pixels[i] = static_cast<std::uint8_t>((i % sheet_width) / 4 + mix(band));
    }
    return sheet;
}

// The timed body shared by the conversion benchmarks. The style and the target buffer are made
// before the loop, so neither counts towards the time.
void convert_sheet(benchmark::State& state, int bits, const Palette* palette,
                   const PixelBuffer* pixels, std::size_t source_bytes)
{
    RoomStyle style;
    make_default_room_style(&style);
    OwnedBuffer target(allocate_buffer(sheet_pixels));
    for (auto _ : state) {
        // Set anew in each round, because the conversion gets the address of out and not just its
        // value.
        PixelBuffer* out = target.get();
        const int result = convert_to_indexed(sheet_width, sheet_height, bits, palette, pixels, 8,
                                              style.palette, &out);
        if (result != 0) {
            state.SkipWithError("conversion failed");
            break;
        }
        // Makes the compiler treat the output as read, so that it cannot drop the work as unused.
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    // Counts source bytes: 6 MiB a round for a 24-bit sheet but 2 MiB for an 8-bit one, so rates
    // at different depths do not compare pixel for pixel.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source_bytes));
}

void BM_Convert24BitSheet(benchmark::State& state)
{
    const std::vector<std::uint8_t> sheet = make_sheet_24();
    convert_sheet(state, 24, nullptr, sheet.data(), sheet.size());
}

void BM_ConvertDistinctSheet(benchmark::State& state)
{
    const std::vector<std::uint8_t> sheet = make_distinct_sheet();
    convert_sheet(state, 24, nullptr, sheet.data(), sheet.size());
}

void BM_ConvertEgaSheet(benchmark::State& state)
{
    const std::vector<std::uint8_t> sheet = make_ega_sheet();
    convert_sheet(state, 24, nullptr, sheet.data(), sheet.size());
}

// What the conversion of a 24-bit sheet costs with a pass over the whole
// palette per pixel.
void plain_pass(benchmark::State& state, const std::vector<std::uint8_t>& sheet)
{
    RoomStyle style;
    make_default_room_style(&style);
    std::vector<std::uint8_t> out(sheet_pixels);
    for (auto _ : state) {
        for (std::size_t i = 0; i < sheet_pixels; ++i) {
            const std::uint8_t* p = &sheet[3 * i];
            // The colour is passed red first, the reverse of its order in memory.
            out[i] = static_cast<std::uint8_t>(
                nearest_colour(p[2], p[1], p[0], style.palette, output_palette_entries));
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sheet.size()));
}

// The sheet is built as the argument, before the timed loop is entered.
void BM_PlainPassDistinctSheet(benchmark::State& state) { plain_pass(state, make_distinct_sheet()); }

void BM_PlainPassEgaSheet(benchmark::State& state) { plain_pass(state, make_ega_sheet()); }

void BM_Convert8BitSheet(benchmark::State& state)
{
    const IndexedSheet sheet = make_sheet_8();
    // Only the indices count as source bytes; the palette is left out.
    convert_sheet(state, 8, sheet.palette.data(), sheet.pixels.data(), sheet.pixels.size());
}

void BM_Copy24BitSheet(benchmark::State& state)
{
    const std::vector<std::uint8_t> sheet = make_sheet_24();
    // Allocated and filled before the loop, so the rounds time the copy alone and not the first
    // touch of its pages.
    std::vector<std::uint8_t> copy(sheet.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), sheet.data(), sheet.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sheet.size()));
}

}  // namespace

// The distinct and EGA conversions each stand directly before the plain pass over the same sheet,
// so that the two results can be read as a pair.
BENCHMARK(BM_Convert24BitSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertDistinctSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPassDistinctSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertEgaSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPassEgaSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Convert8BitSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Copy24BitSheet)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
