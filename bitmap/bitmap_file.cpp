#include "bitmap/message.h"
#include "bitmap/bitmap_file.h"

#include <cstdio>

namespace {

constexpr std::size_t write_buffer_bytes = 1 << 16;

}  // namespace

int load_bitmap_file(const char* path, BitmapHeader* header, Palette** palette,
                     PixelBuffer** pixels)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        print_message("error: open '%s'\n", path);
        return -1;
    }
    int result = read_bitmap(file, header, palette, pixels, 0);
    std::fclose(file);
    if (result < 0) {
        print_message("error: read '%s'\n", path);
        return -1;
    }
    return 0;
}

int save_bitmap_file(const char* path, const BitmapHeader* header, const Palette* palette,
                     const PixelBuffer* pixels)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        print_message("error: open '%s'\n", path);
        return -1;
    }
    // Pictures are written row by row; a larger buffer saves most of the
    // system calls of the default one. It outlives the stream's close below.
    char buffer[write_buffer_bytes];
    std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
    int result = write_bitmap(file, header, palette, pixels);
    // The close flushes the last buffered bytes: a full disk may only show here.
    if (std::fclose(file) != 0)
        result = -1;
    if (result < 0) {
        print_message("error: write '%s'\n", path);
        return -1;
    }
    return 0;
}
