#include "bitmap/message.h"
#include "bitmap/bitmap_file.h"

#include <cstdio>

namespace {

// The stream buffer of a picture read or written row by row. A picture that
// fits it reaches the file only at the close, so a failed write of such a
// picture shows at the close alone; a larger one fails at a row.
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
    // Sheets are read row by row; the default buffer of a few KiB would take
    // a system call every row or two of a large sheet.
    char buffer[write_buffer_bytes];
    std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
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

int make_picture_file(PictureFile* file, const BitmapHeader* header)
{
    file->size = 0;
    if (bitmap_file_bytes(&file->size, header))
        file->bytes.reset(allocate_buffer(file->size));
    if (file->bytes == nullptr) {
        print_message("error: memory exhaust!\n");
        return -1;
    }
    return 0;
}

int save_picture_file(PictureFile* file, const char* path, const BitmapHeader* header,
                      const Palette* palette, const PixelBuffer* pixels)
{
    std::size_t size = 0;
    if (!bitmap_file_bytes(&size, header) || size > file->size)
        return save_bitmap_file(path, header, palette, pixels);
    lay_out_bitmap(file->bytes.get(), header, palette, pixels);

    std::FILE* stream = std::fopen(path, "wb");
    if (stream == nullptr) {
        print_message("error: open '%s'\n", path);
        return -1;
    }
    std::setvbuf(stream, nullptr, _IONBF, 0);
    const bool written = std::fwrite(file->bytes.get(), 1, size, stream) == size;
    if (!written && size > write_buffer_bytes)
        print_message("error: write_bitmap() - can't write bitmap data\n");
    if (std::fclose(stream) != 0 || !written) {
        print_message("error: write '%s'\n", path);
        return -1;
    }
    return 0;
}
