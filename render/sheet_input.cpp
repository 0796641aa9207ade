/*
 * Fetches a tile sheet into the caller's buffers, by moving a painted one or by loading a file.
 */
#include "render/sheet_input.h"

#include <utility>

#include "bitmap/bitmap_file.h"

int take_sheet(const SheetInput& input, BitmapHeader* header, OwnedBuffer* palette,
               OwnedBuffer* pixels)
{
    if (input.painted != nullptr) {
        *header = input.painted->header;
        *palette = std::move(input.painted->palette);
        *pixels = std::move(input.painted->pixels);
        return 0;
    }
    Palette* read_palette = nullptr;
    PixelBuffer* read_pixels = nullptr;
    const int result = load_bitmap_file(input.path, header, &read_palette, &read_pixels);
    // Handed over before the result is checked, so buffers stored ahead of a failure still get an
    // owner.
    palette->reset(read_palette);
    pixels->reset(read_pixels);
    return result < 0 ? -1 : 0;
}
