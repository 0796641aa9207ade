// The floor of bench/atlas_bench.sh: what a plain PNG writer spends on
// compressing the atlas's pictures. Reads every PNG file under a folder back
// with libpng and holds its pixels in memory at one byte a pixel (an indexed
// picture's indices; a picture stored as RGB keeps its three bytes), then
// deflates them all, one after the other, at zlib's default level through one
// stream that is reset between pictures, so that only the compression is
// timed. Prints the processor time that took, in nanoseconds, and the bytes
// it wrote.
// usage: deflate_floor FOLDER
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int floor_level = Z_DEFAULT_COMPRESSION;

void stop(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void quiet(png_structp, png_const_charp) {}

// The rows of the picture one after the other, unpacked to a byte a pixel at
// least; false for a file libpng refuses.
bool read_pixels(std::FILE* stream, Bytes* pixels)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, quiet);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, stream);
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    png_bytepp rows = png_get_rows(png, info);
    for (png_uint_32 y = 0; y < height; ++y)
        pixels->insert(pixels->end(), rows[y], rows[y] + row_bytes);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool read_picture(const fs::path& path, Bytes* pixels)
{
    std::FILE* stream = std::fopen(path.string().c_str(), "rb");
    if (stream == nullptr)
        return false;
    const bool read = read_pixels(stream, pixels);
    std::fclose(stream);
    return read;
}

// Every PNG file under the folder, in the order of their paths.
std::vector<fs::path> png_files(const fs::path& folder)
{
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The bytes deflate wrote for the picture, or -1 after a zlib failure.
long long deflate_one(z_stream* stream, const Bytes& picture, Bytes* out)
{
    if (deflateReset(stream) != Z_OK)
        return -1;
    stream->next_in = const_cast<Bytes::value_type*>(picture.data());
    stream->avail_in = static_cast<uInt>(picture.size());
    stream->next_out = out->data();
    stream->avail_out = static_cast<uInt>(out->size());
    if (deflate(stream, Z_FINISH) != Z_STREAM_END)
        return -1;
    return static_cast<long long>(stream->total_out);
}

long long deflate_all(z_stream* stream, const std::vector<Bytes>& pictures, Bytes* out)
{
    long long written = 0;
    for (const Bytes& picture : pictures) {
        const long long bytes = deflate_one(stream, picture, out);
        if (bytes < 0)
            return -1;
        written += bytes;
    }
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: deflate_floor FOLDER\n");
        return 1;
    }
    std::vector<Bytes> pictures;
    std::size_t largest = 0;
    for (const fs::path& path : png_files(argv[1])) {
        pictures.emplace_back();
        if (!read_picture(path, &pictures.back())) {
            std::fprintf(stderr, "error: read '%s'\n", path.string().c_str());
            return 1;
        }
        largest = std::max(largest, pictures.back().size());
    }
    if (pictures.empty()) {
        std::fprintf(stderr, "error: no PNG file under '%s'\n", argv[1]);
        return 1;
    }
    z_stream stream = {};
    if (deflateInit(&stream, floor_level) != Z_OK) {
        std::fprintf(stderr, "error: deflateInit\n");
        return 1;
    }
    // One picture before the clock starts, so that the stream's memory and
    // the output buffer are in place, as a writer's are after its first file.
    Bytes out(deflateBound(&stream, static_cast<uLong>(largest)), 0);
    if (deflate_one(&stream, pictures.front(), &out) < 0) {
        std::fprintf(stderr, "error: deflate\n");
        deflateEnd(&stream);
        return 1;
    }
    const std::clock_t start = std::clock();
    const long long written = deflate_all(&stream, pictures, &out);
    const std::clock_t end = std::clock();
    deflateEnd(&stream);
    if (written < 0) {
        std::fprintf(stderr, "error: deflate\n");
        return 1;
    }
    const double nanoseconds = 1e9 * static_cast<double>(end - start) / CLOCKS_PER_SEC;
    std::printf("%.0f %lld\n", nanoseconds, written);
    return 0;
}
