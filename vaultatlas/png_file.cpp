#include "vaultatlas/png_file.h"

#include <csetjmp>
#include <cstdint>
#include <cstdlib>

#include <png.h>

#include "base/buffer.h"
#include "base/interruption.h"
#include "base/message.h"
#include "base/replaced_file.h"
#include "vaultatlas/png_palette.h"

namespace {

// Chosen on the sample set with bench/atlas_bench.sh. Rows of packed entries
// compress best with no row filter: the sub and up filters made them a tenth
// and a third larger at every level. zlib's default level keeps them within a
// tenth of what optipng -o2 makes of them; level 3, at half the time, leaves
// them a third larger, and level 9 saves 7 % more at four times the time.
// zlib's other strategies only lose: run-length matching alone makes them
// five times larger. The world's maps, 65,536 tiles of a few dozen kinds,
// are another matter: level 8 makes them a quarter to a third smaller than
// the default level does, at twice its time, which keeps the whole atlas
// within a tenth of optipng -o2; level 9, optipng's own choice for them,
// saves a tenth more of a map painted from a tile file at five times the
// default level's time.
constexpr int usual_level = 6;
constexpr int more_level = 8;
constexpr int row_filters = PNG_FILTER_NONE;

constexpr int rgb_bytes = 3;

// zlib's state for one picture takes a quarter of a megabyte. Taken from the
// heap and given back after every picture, its pages went back to the system
// and were faulted in afresh for the next one, which took six times as long
// as all the rest of the atlas of the sample set. libpng takes its memory, and
// zlib's, from this block instead, kept for the whole run and handed out
// afresh for each picture: twice what a picture 4096 pixels wide takes. What
// does not fit comes from the heap, as with libpng's own allocation. The
// sanitizer build takes everything from the heap, so that an overrun is
// caught.
constexpr std::size_t kept_memory_bytes = std::size_t{1} << 19;
constexpr std::size_t kept_memory_alignment = 16;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool keep_memory = false;
#else
constexpr bool keep_memory = true;
#endif

alignas(kept_memory_alignment) std::uint8_t kept_memory[kept_memory_bytes];
std::size_t kept_memory_used = 0;

png_voidp take_memory(png_structp, png_alloc_size_t size)
{
    const std::size_t rounded = (size + kept_memory_alignment - 1) & ~(kept_memory_alignment - 1);
    if (!keep_memory || rounded < size || rounded > kept_memory_bytes - kept_memory_used)
        return std::malloc(size);
    void* memory = kept_memory + kept_memory_used;
    kept_memory_used += rounded;
    return memory;
}

void give_back_memory(png_structp, png_voidp memory)
{
    const std::uint8_t* address = static_cast<const std::uint8_t*>(memory);
    if (address < kept_memory || address >= kept_memory + kept_memory_bytes)
        std::free(memory);
}

// libpng reports through these; the run prints its own line afterwards.
void stop_on_error(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

void set_palette(png_structp png, png_infop info, const PngPalette& palette)
{
    png_color entries[png_palette_capacity];
    for (int i = 0; i < palette.count; ++i) {
        const std::uint8_t* entry = palette.rgb + 3 * i;
        entries[i] = {entry[0], entry[1], entry[2]};
    }
    png_set_PLTE(png, info, entries, palette.count);
}

// Each row as the file stores it, in row: packed entries, or RGB where the
// picture has more colours than a palette holds. An interrupted run stops
// between two rows, so that the largest pictures stop within moments too.
void write_rows(png_structp png, const PngPicture& picture, const PngPalette& palette, int depth,
                std::uint8_t* row)
{
    const int pixel_bytes = (picture.bit_count + 7) / 8;
    const std::size_t row_bytes = static_cast<std::size_t>(picture.width) * pixel_bytes;
    const std::uint8_t* pixels = picture.pixels;
    for (int y = 0; y < picture.height; ++y, pixels += row_bytes) {
        if (interrupted())
            png_error(png, "interrupted");
        if (is_indexed_picture(picture.bit_count)) {
            pack_indexed_row(palette, pixels, picture.width, depth, row);
        } else if (palette.count > 0) {
            pack_direct_row(palette, pixels, picture.width, picture.bit_count, depth, row);
        } else {
            for (int x = 0; x < picture.width; ++x)
                read_direct_colour(pixels + x * pixel_bytes, picture.bit_count,
                                   row + x * rgb_bytes);
        }
        png_write_row(png, row);
    }
}

// The file's chunks, the rows put together in row; libpng jumps back here
// on an error.
int write_png(png_structp png, png_infop info, std::FILE* stream, const PngPicture& picture,
              const PngPalette& palette, int depth, std::uint8_t* row, PngEffort effort)
{
    if (setjmp(png_jmpbuf(png)))
        return -1;
    png_init_io(png, stream);
    png_set_compression_level(png, effort == PngEffort::more ? more_level : usual_level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, row_filters);
#if defined(PNG_CHECK_FOR_INVALID_INDEX_SUPPORTED)
    // Every entry written is one of the palette's, by its making: libpng's
    // check of each pixel against the palette's size would only cost time.
    png_set_check_for_invalid_index(png, 0);
#endif
    const bool stored_indexed = palette.count > 0;
    png_set_IHDR(png, info, picture.width, picture.height, depth,
                 stored_indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (stored_indexed)
        set_palette(png, info, palette);
    png_write_info(png, info);
    write_rows(png, picture, palette, depth, row);
    png_write_end(png, info);
    return 0;
}

// An indexed picture's packed row comes from libpng's memory and goes back
// with it; direct_row, a direct-colour picture's row, belongs to the caller.
int encode(std::FILE* stream, const PngPicture& picture, const PngPalette& palette,
           std::uint8_t* direct_row, PngEffort effort)
{
    png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, stop_on_error,
                                                ignore_warning, nullptr, take_memory,
                                                give_back_memory);
    if (png == nullptr)
        return -1;
    const int depth = palette.count > 0 ? png_palette_depth(palette) : 8;
    png_infop info = png_create_info_struct(png);
    png_bytep packed_row = nullptr;
    if (info != nullptr && direct_row == nullptr)
        packed_row = static_cast<png_bytep>(
            png_malloc_warn(png, packed_row_bytes(picture.width, depth)));
    png_bytep row = direct_row != nullptr ? direct_row : packed_row;
    int result = -1;
    if (info != nullptr && row != nullptr)
        result = write_png(png, info, stream, picture, palette, depth, row, effort);
    png_free(png, packed_row);
    png_destroy_write_struct(&png, &info);
    return result;
}

int encode_with_kept_memory(std::FILE* stream, const PngPicture& picture,
                            const PngPalette& palette, std::uint8_t* direct_row, PngEffort effort)
{
    const int result = encode(stream, picture, palette, direct_row, effort);
    kept_memory_used = 0;
    return result;
}

}  // namespace

int save_png_file(const std::string& path, const PngPicture& picture, PngEffort effort)
{
    PngPalette palette;
    find_png_palette(picture, &palette);
    OwnedBuffer row_buffer;
    if (!is_indexed_picture(picture.bit_count)) {
        std::size_t row_bytes = 0;
        if (checked_size(&row_bytes, picture.width, rgb_bytes))
            row_buffer.reset(allocate_buffer(row_bytes));
        if (row_buffer == nullptr) {
            print_out_of_memory();
            return -1;
        }
    }
    ReplacedFile file;
    if (open_replacement(path, &file) < 0)
        return -1;
    bool written =
        encode_with_kept_memory(file.stream, picture, palette, row_buffer.get(), effort) == 0;
    return finish_replacement(&file, written);
}
