// The disk image reader on any image: the image file's bytes, its length,
// the disk offset, the file name and the length to copy all come from the
// input. The image is written to a memory file and read by its path, as the
// programs read theirs.
//
// Input: offset kind (0: 0, 1: 4096, 2: the next two bytes), name kind (7:
// a length byte and that many characters follow), the length to copy (three
// bytes), flags (bit 0: ignore case, bit 1: open and copy step by step), the
// image size (three bytes), then the image's bytes; past them the image
// holds zeros, and bytes past the image size are dropped.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#include "fuzz/fuzz_input.h"
#include "gamedata/gamedata.h"

namespace {

constexpr std::uint32_t largest_image = 1u << 17;
constexpr std::uint32_t largest_length = 1u << 17;
constexpr int flag_ignore_case = 1;
constexpr int flag_step_by_step = 2;
constexpr std::int64_t root_directory_end = 11264;

const char* const fixed_names[] = {
    "DUNGEON.DAT", "DUNGEON.CBT", "dungeon.dat", "AB.X.Y", "ABCDEFGHI.DAT", "", ".CBT",
};
constexpr int fixed_name_count = sizeof fixed_names / sizeof fixed_names[0];

int image_file = -1;
char image_path[64];

int disk_offset_of(FuzzInput& input)
{
    switch (input.pick(3)) {
    case 0:
        return 0;
    case 1:
        return 4096;
    default:
        return static_cast<int>(input.le16());
    }
}

void read_name(FuzzInput& input, char name[16])
{
    const int kind = input.pick(fixed_name_count + 1);
    if (kind < fixed_name_count) {
        std::strcpy(name, fixed_names[kind]);
        return;
    }
    const int length = input.pick(13);
    for (int i = 0; i < length; ++i)
        name[i] = static_cast<char>(input.byte());
    name[length] = '\0';
}

bool write_image(FuzzInput& input)
{
    const std::uint32_t image_size = input.le24() % (largest_image + 1);
    std::size_t payload = input.rest_size() < image_size ? input.rest_size() : image_size;
    if (ftruncate(image_file, 0) != 0 || ftruncate(image_file, image_size) != 0)
        return false;
    return pwrite(image_file, input.rest(), payload, 0) == static_cast<ssize_t>(payload);
}

bool record_is_clear(const DiskImage& image)
{
    return image.image_bytes == nullptr && image.fat == nullptr && image.image_size == 0 &&
           image.cluster_count == 0 && image.disk_offset == 0;
}

void open_and_copy(const char* name, std::uint8_t* buffer, int length, int disk_offset,
                   int ignore_case)
{
    DiskImage image{};
    if (open_disk_image(&image, image_path, disk_offset) != 0) {
        FUZZ_CHECK(record_is_clear(image));
        return;
    }
    FUZZ_CHECK(image.image_bytes != nullptr && image.fat != nullptr);
    FUZZ_CHECK(image.disk_offset == disk_offset);
    FUZZ_CHECK(std::int64_t{image.image_size} >= disk_offset + root_directory_end);
    const int result = copy_image_file(&image, name, buffer, length, ignore_case);
    FUZZ_CHECK(result == 0 || result == -1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    image_file = memfd_create("disk-image", 0);
    if (image_file < 0)
        return 1;
    std::snprintf(image_path, sizeof image_path, "/proc/self/fd/%d", image_file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    const int disk_offset = disk_offset_of(input);
    char name[16];
    read_name(input, name);
    const int length = static_cast<int>(input.le24() % (largest_length + 1));
    const int flags = input.byte();
    if (!write_image(input))
        return 0;

    std::uint8_t* buffer = new std::uint8_t[static_cast<std::size_t>(length)];
    if ((flags & flag_step_by_step) != 0) {
        open_and_copy(name, buffer, length, disk_offset, flags & flag_ignore_case);
    } else {
        const int result = read_image_file(image_path, name, buffer, length, disk_offset);
        FUZZ_CHECK(result == 0 || result == -1);
    }
    delete[] buffer;
    return 0;
}
