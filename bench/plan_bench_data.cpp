// Writes the input of the vaultplan benchmark into a folder: a 24-bit sheet
// of 64 x 64-pixel tiles (1024 x 1088 pixels) and a DUNGEON.DAT that uses
// every tile.
#include <cstdio>
#include <string>
#include <vector>

#include "bitmap/bitmap.h"
#include "dungeon/dungeons.h"
#include "dungeon/sheet_layout.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::printf("usage: plan_bench_data FOLDER\n");
        return 1;
    }
    const std::string folder = argv[1];
    // 16 x 17 tiles. A row takes 3072 bytes, a multiple of four, so it needs no padding in a BMP
    // file.
    const int width = 1024, height = 1088;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);

    BitmapHeader header;
    init_bitmap_header(&header, width, height, 24);
    const std::string sheet_path = folder + "/" + level_sheet_file_name;
    std::FILE* sheet = std::fopen(sheet_path.c_str(), "wb");
    // The order matters: nothing is written to a stream that failed to open, and the close comes
    // last because it flushes the final bytes and can still fail.
    if (sheet == nullptr || write_bitmap(sheet, &header, nullptr, pixels.data()) < 0 ||
        std::fclose(sheet) != 0) {
        std::printf("error: write '%s'\n", sheet_path.c_str());
        return 1;
    }

    std::vector<std::uint8_t> map(map_file_bytes);
    // 37 is odd, so each full block of 256 bytes holds every value once; i / 256 shifts each block
    // by one more, so block 0 starts with 0 and block 1 with 1.
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<std::uint8_t>(i * 37 + i / 256);
    const std::string map_path = folder + "/" + map_file_name;
    std::FILE* data = std::fopen(map_path.c_str(), "wb");
    if (data == nullptr || std::fwrite(map.data(), 1, map.size(), data) != map.size() ||
        std::fclose(data) != 0) {
        std::printf("error: write '%s'\n", map_path.c_str());
        return 1;
    }
    return 0;
}
