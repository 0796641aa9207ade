#include "vaultatlas/png_file.h"

#include <csetjmp>
#include <cstdint>
#include <cstdlib>

#include <png.h>
#include <zlib.h>

#include "base/buffer.h"
#include "base/message.h"
#include "base/replaced_file.h"

namespace {

// Chosen on the sample set (bench/atlas_bench.sh): deflate level 1 with no
// row filter writes the pictures in half the time of level 6, for files a
// half larger (still a thirteenth of the BMP files). Row filters cost time
// and gain nothing on these tile mosaics; run-length matching alone nearly
// doubles the size.
constexpr int compression_level = 1;
constexpr int compression_strategy = Z_DEFAULT_STRATEGY;
constexpr int row_filters = PNG_FILTER_NONE;

constexpr int rgb_bytes = 3;
constexpr int max_palette_entries = 256;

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

bool is_indexed(int bit_count)
{
    return bit_count <= 8;
}

void set_palette(png_structp png, png_infop info, const PngPicture& picture)
{
    png_color entries[max_palette_entries];
    const int count = 1 << picture.bit_count;
    for (int i = 0; i < count; ++i) {
        const Palette* entry = picture.palette + 4 * i;
        entries[i] = {entry[2], entry[1], entry[0]};
    }
    png_set_PLTE(png, info, entries, count);
}

void write_rows(png_structp png, const PngPicture& picture, std::uint8_t* rgb_row)
{
    const int pixel_bytes = (picture.bit_count + 7) / 8;
    const std::size_t row_bytes = static_cast<std::size_t>(picture.width) * pixel_bytes;
    const std::uint8_t* row = picture.pixels;
    for (int y = 0; y < picture.height; ++y, row += row_bytes) {
        if (is_indexed(picture.bit_count)) {
            png_write_row(png, row);
            continue;
        }
        for (int x = 0; x < picture.width; ++x)
            read_direct_colour(row + x * pixel_bytes, picture.bit_count, rgb_row + x * rgb_bytes);
        png_write_row(png, rgb_row);
    }
}

// Nothing here owns memory beyond libpng's own structures, which the jump
// back after an error releases below; rgb_row belongs to the caller.
int encode(std::FILE* stream, const PngPicture& picture, std::uint8_t* rgb_row)
{
    png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, stop_on_error,
                                                ignore_warning, nullptr, take_memory,
                                                give_back_memory);
    if (png == nullptr)
        return -1;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return -1;
    }
    png_init_io(png, stream);
    png_set_compression_level(png, compression_level);
    png_set_compression_strategy(png, compression_strategy);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, row_filters);
    const bool indexed = is_indexed(picture.bit_count);
    png_set_IHDR(png, info, picture.width, picture.height, indexed ? picture.bit_count : 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (indexed)
        set_palette(png, info, picture);
    png_write_info(png, info);
    // Indexed rows hold one pixel per byte; libpng packs 1- and 4-bit ones.
    if (indexed)
        png_set_packing(png);
    write_rows(png, picture, rgb_row);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return 0;
}

int encode_with_kept_memory(std::FILE* stream, const PngPicture& picture,
                            std::uint8_t* rgb_row)
{
    const int result = encode(stream, picture, rgb_row);
    kept_memory_used = 0;
    return result;
}

}  // namespace

int save_png_file(const std::string& path, const PngPicture& picture)
{
    OwnedBuffer rgb_row;
    if (!is_indexed(picture.bit_count)) {
        std::size_t row_bytes = 0;
        if (checked_size(&row_bytes, picture.width, rgb_bytes))
            rgb_row.reset(allocate_buffer(row_bytes));
        if (rgb_row == nullptr) {
            print_out_of_memory();
            return -1;
        }
    }
    ReplacedFile file;
    if (open_replacement(path, &file) < 0)
        return -1;
    bool written = encode_with_kept_memory(file.stream, picture, rgb_row.get()) == 0;
    return finish_replacement(&file, written);
}
