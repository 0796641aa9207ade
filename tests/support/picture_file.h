// Reading back a BMP file that a program or tool wrote, for end-to-end tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "tests/support/message_catcher.h"

struct Picture {
    BitmapHeader header{};
    std::vector<std::uint8_t> palette;  // 4 << bit_count bytes at 1, 4 and 8 bits
    std::vector<std::uint8_t> pixels;   // rows top down, as read_bitmap gives them
};

// Reads the picture with the library's reader. A file that cannot be read, or
// one that makes the reader print anything (a warning included: a program
// must write exact headers), is a test failure and gives an empty picture.
inline Picture read_picture(const std::string& path)
{
    Picture picture;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << path;
    if (file == nullptr)
        return picture;
    Palette* palette = nullptr;
    PixelBuffer* pixels = nullptr;
    MessageCatcher messages;
    int result = read_bitmap(file, &picture.header, &palette, &pixels, 0);
    std::string printed = messages.take();
    std::fclose(file);
    EXPECT_EQ(result, 0) << path;
    EXPECT_EQ(printed, "") << path;
    if (result == 0) {
        std::size_t bytes = static_cast<std::size_t>(picture.header.width) *
                            picture.header.height * ((picture.header.bit_count + 7) / 8);
        picture.pixels.assign(pixels, pixels + bytes);
        if (palette != nullptr)
            picture.palette.assign(palette, palette + (4u << picture.header.bit_count));
    }
    release_buffer(palette);
    release_buffer(pixels);
    return picture;
}
