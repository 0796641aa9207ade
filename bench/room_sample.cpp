// Writes the sample data set of the vaultcell benchmark into a folder:
// room_sample FOLDER TILE-SIZE [SHEET]
// SHEET picks the room sheet: "indexed" (8 bits, the default), "distinct"
// (24 bits, nearly every pixel a colour of its own, stepping through the
// colour cube in order), "random" (24 bits, every pixel a random colour, so
// that nearly all differ and neighbours share no bits) or "ega" (24 bits,
// only the sixteen EGA colours).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "dungeon/sheet_layout.h"
#include "fixtures/file_bytes.h"
#include "fixtures/room_builder.h"
#include "fixtures/room_sample.h"

namespace {

constexpr std::uint8_t ega_colours[16][3] = {
    {0, 0, 0},      {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},    {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},   {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},  {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
};

// A 24-bit sheet of 16 x 32 tiles; colour(x, y) gives red, green, blue.
template <typename Rule>
SheetPicture direct_sheet(int tile_size, Rule colour)
{
    SheetPicture sheet;
    sheet.width = 16 * tile_size;
    sheet.height = 32 * tile_size;
    sheet.bit_count = 24;
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 3);
    std::uint8_t* p = sheet.pixels.data();
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x, p += 3) {
            std::uint8_t rgb[3];
            colour(x, y, rgb);
            p[0] = rgb[2];
            p[1] = rgb[1];
            p[2] = rgb[0];
        }
    return sheet;
}

// Successive pixels step through the cube by an odd stride, which visits
// every colour once before any repeats: no two of the sheet's (at most 2^21)
// pixels share a colour.
void distinct_colour(int x, int y, std::uint8_t rgb[3])
{
    constexpr std::uint32_t stride = 0x9E3779;
    const std::uint32_t value = (static_cast<std::uint32_t>(y) * 1024 + x) * stride & 0xFFFFFF;
    rgb[0] = static_cast<std::uint8_t>(value >> 16);
    rgb[1] = static_cast<std::uint8_t>(value >> 8);
    rgb[2] = static_cast<std::uint8_t>(value);
}

// A fixed seed, so that every run times the same sheet.
void random_colour(int, int, std::uint8_t rgb[3])
{
    static std::mt19937 generator(20240611);
    const std::uint32_t value = generator();
    rgb[0] = static_cast<std::uint8_t>(value >> 16);
    rgb[1] = static_cast<std::uint8_t>(value >> 8);
    rgb[2] = static_cast<std::uint8_t>(value);
}

void ega_colour(int x, int y, std::uint8_t rgb[3])
{
    const std::uint8_t* colour = ega_colours[(x / 3 + y / 2 + x * y / 7) % 16];
    std::memcpy(rgb, colour, 3);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::printf("usage: room_sample FOLDER TILE-SIZE [indexed|distinct|random|ega]\n");
        return 1;
    }
    int tile_size = std::atoi(argv[2]);
    if (tile_size < 1 || tile_size > 64) {
        std::printf("tile size must be 1 to 64\n");
        return 1;
    }
    const std::string kind = argc == 4 ? argv[3] : "indexed";
    if (kind != "indexed" && kind != "distinct" && kind != "random" && kind != "ega") {
        std::printf("unknown sheet '%s'\n", kind.c_str());
        return 1;
    }
    const std::string folder = argv[1];
    const std::string sheet = folder + "/" + room_sheet_file_name;
    write_sample_data(folder, tile_size);
    if (kind == "distinct")
        write_file(sheet, sheet_bmp_bytes(direct_sheet(tile_size, distinct_colour)));
    if (kind == "random")
        write_file(sheet, sheet_bmp_bytes(direct_sheet(tile_size, random_colour)));
    if (kind == "ega")
        write_file(sheet, sheet_bmp_bytes(direct_sheet(tile_size, ega_colour)));
    return 0;
}
