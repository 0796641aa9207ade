#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "bitmap/message.h"
#include "vaulttiles/tile_sheets.h"

namespace {

constexpr int max_sheets = 3;
constexpr int path_bytes = 4096;
constexpr const char* temporary_suffix = ".part";

struct SheetPaths {
    char target[path_bytes];
    char temporary[path_bytes];
};

bool ends_in_separator(const char* folder)
{
    std::size_t length = std::strlen(folder);
    return length > 0 && (folder[length - 1] == '/' || folder[length - 1] == '\\');
}

// False when the paths do not fit.
bool make_paths(const char* folder, const char* name, SheetPaths* paths)
{
    int length = 0;
    if (folder == nullptr)
        length = std::snprintf(paths->target, path_bytes, "%s", name);
    else
        length = std::snprintf(paths->target, path_bytes, "%s%s%s", folder,
                               ends_in_separator(folder) ? "" : "/", name);
    if (length < 0 || length >= path_bytes)
        return false;
    length = std::snprintf(paths->temporary, path_bytes, "%s%s", paths->target, temporary_suffix);
    return length >= 0 && length < path_bytes;
}

void remove_file(const char* path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// 0, or -1 after the message, with the temporary file removed.
int write_temporary(const SheetFile& sheet, const SheetPaths& paths)
{
    std::FILE* file = std::fopen(paths.temporary, "wb");
    if (file == nullptr) {
        print_message("error: open '%s'\n", paths.target);
        return -1;
    }
    BitmapHeader header;
    init_bitmap_header(&header, sheet_width, sheet.height, sheet.bit_count);
    int result = write_bitmap(file, &header, sheet.palette, sheet.pixels);
    // The close flushes the last buffered bytes: a full disk may only show here.
    if (std::fclose(file) != 0)
        result = -1;
    if (result < 0) {
        print_message("error: write '%s'\n", paths.target);
        remove_file(paths.temporary);
        return -1;
    }
    return 0;
}

int rename_over_target(const SheetPaths& paths)
{
    std::error_code error;
    std::filesystem::rename(paths.temporary, paths.target, error);
    if (error) {
        print_message("error: write '%s'\n", paths.target);
        return -1;
    }
    return 0;
}

}  // namespace

int save_sheets(const char* folder, const SheetFile* sheets, int count)
{
    SheetPaths paths[max_sheets];
    for (int i = 0; i < count; ++i) {
        if (i >= max_sheets || !make_paths(folder, sheets[i].name, &paths[i])) {
            print_message("error: open '%s'\n", sheets[i].name);
            return -1;
        }
    }
    int written = 0;
    while (written < count && write_temporary(sheets[written], paths[written]) == 0)
        ++written;
    int renamed = 0;
    while (written == count && renamed < count && rename_over_target(paths[renamed]) == 0)
        ++renamed;
    for (int i = renamed; i < written; ++i)
        remove_file(paths[i].temporary);
    return renamed == count ? 0 : -1;
}
