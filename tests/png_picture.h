// Reading back a PNG file that the atlas wrote, with libpng's own reader.
#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <png.h>

struct PngFile {
    bool read = false;
    int width = 0;
    int height = 0;
    int bit_depth = 0;  // as the file stores it, before unpacking
    int colour_type = 0;
    std::vector<std::uint8_t> palette;  // red, green, blue of every PLTE entry
    std::vector<std::uint8_t> pixels;   // rows top down: an index, or red, green, blue
};

namespace png_reading {

constexpr int ihdr_depth_offset = 24;

inline void stop(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

inline void quiet(png_structp, png_const_charp) {}

// Fills *file from the stream; false for a file libpng refuses.
inline bool decode(std::FILE* stream, PngFile* file)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, quiet);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, stream);
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    file->width = static_cast<int>(png_get_image_width(png, info));
    file->height = static_cast<int>(png_get_image_height(png, info));
    file->colour_type = png_get_color_type(png, info);
    png_colorp entries = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &entries, &count) != 0)
        for (int i = 0; i < count; ++i)
            file->palette.insert(file->palette.end(),
                                 {entries[i].red, entries[i].green, entries[i].blue});
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    png_bytepp rows = png_get_rows(png, info);
    for (int y = 0; y < file->height; ++y)
        file->pixels.insert(file->pixels.end(), rows[y], rows[y] + row_bytes);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace png_reading

// What a viewer shows for every pixel, as red, green and blue: the palette's
// entry for an indexed file, the pixel itself for an RGB one. Empty for
// another colour type or an index past the palette.
inline std::vector<std::uint8_t> decoded_colours(const PngFile& file)
{
    if (file.colour_type == PNG_COLOR_TYPE_RGB)
        return file.pixels;
    std::vector<std::uint8_t> colours;
    if (file.colour_type != PNG_COLOR_TYPE_PALETTE)
        return colours;
    for (std::uint8_t index : file.pixels) {
        if (3u * index + 3 > file.palette.size())
            return {};
        colours.insert(colours.end(), file.palette.begin() + 3 * index,
                       file.palette.begin() + 3 * index + 3);
    }
    return colours;
}

inline PngFile read_png(const std::string& path)
{
    PngFile file;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr)
        return file;
    file.read = png_reading::decode(stream, &file);
    // The reader reports the unpacked depth; the file's own is in IHDR, the
    // first chunk, right after the width and height.
    std::uint8_t header[png_reading::ihdr_depth_offset + 1] = {};
    std::rewind(stream);
    if (std::fread(header, 1, sizeof header, stream) == sizeof header)
        file.bit_depth = header[png_reading::ihdr_depth_offset];
    std::fclose(stream);
    return file;
}
