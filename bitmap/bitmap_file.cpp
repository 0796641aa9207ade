#include "bitmap/bitmap_file.h"
#include "base/file_failure.h"
#include "base/message.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bitmap/bmp_layout.h"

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
        print_file_failure("open", FileStep::read, path, system_reason(errno));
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
        print_out_of_memory();
        return -1;
    }
    return 0;
}

namespace {

// One write of the first size bytes of file.
int write_file_bytes(const PictureFile* file, const char* path, std::size_t size)
{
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

}  // namespace

int save_picture_file(PictureFile* file, const char* path, const BitmapHeader* header,
                      const Palette* palette, const PixelBuffer* pixels)
{
    std::size_t size = 0;
    if (!bitmap_file_bytes(&size, header) || size > file->size)
        return save_bitmap_file(path, header, palette, pixels);
    lay_out_bitmap(file->bytes.get(), header, palette, pixels);
    return write_file_bytes(file, path, size);
}

PictureRows open_picture_rows(PictureFile* file, const BitmapHeader* header,
                              const Palette* palette)
{
    std::size_t size = 0;
    bitmap_file_bytes(&size, header);
    std::uint8_t* rows = lay_out_bitmap_prefix(file->bytes.get(), header, palette);
    std::memset(rows, 0, size - static_cast<std::size_t>(rows - file->bytes.get()));
    const std::ptrdiff_t row_bytes = bitmap_padded_row_bytes(header->width, header->bit_count);
    const std::ptrdiff_t last_row = header->height > 0 ? header->height - 1 : 0;
    return {rows + last_row * row_bytes, -row_bytes};
}

int write_picture_rows(const PictureFile* file, const char* path, const BitmapHeader* header)
{
    std::size_t size = 0;
    bitmap_file_bytes(&size, header);
    return write_file_bytes(file, path, size);
}
