#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "bitmap/message.h"
#include "vaulttiles/tile_sheets.h"

namespace {

constexpr int max_sheets = 3;
constexpr const char* temporary_suffix = ".part";

struct SheetPaths {
    std::string target;
    std::string temporary;
};

// 0, or -1 after the message, with the temporary file removed.
int write_temporary(const SheetFile& sheet, const SheetPaths& paths)
{
    std::FILE* file = std::fopen(paths.temporary.c_str(), "wb");
    if (file == nullptr) {
        print_message("error: open '%s'\n", paths.target.c_str());
        return -1;
    }
    BitmapHeader header;
    init_bitmap_header(&header, sheet_width, sheet.height, sheet.bit_count);
    int result = write_bitmap(file, &header, sheet.palette, sheet.pixels);
    // The close flushes the last buffered bytes: a full disk may only show here.
    if (std::fclose(file) != 0)
        result = -1;
    if (result < 0) {
        print_message("error: write '%s'\n", paths.target.c_str());
        std::error_code ignored;
        std::filesystem::remove(paths.temporary, ignored);
        return -1;
    }
    return 0;
}

void remove_temporaries(const SheetPaths* paths, int first, int count)
{
    std::error_code ignored;
    for (int i = first; i < count; ++i)
        std::filesystem::remove(paths[i].temporary, ignored);
}

}  // namespace

int save_sheets(const char* folder, const SheetFile* sheets, int count)
{
    SheetPaths paths[max_sheets];
    if (count > max_sheets)
        return -1;
    for (int i = 0; i < count; ++i) {
        paths[i].target = folder == nullptr
                              ? std::string(sheets[i].name)
                              : (std::filesystem::path(folder) / sheets[i].name).string();
        paths[i].temporary = paths[i].target + temporary_suffix;
    }
    int written = 0;
    while (written < count && write_temporary(sheets[written], paths[written]) == 0)
        ++written;
    int renamed = 0;
    std::error_code error;
    while (written == count && renamed < count && !error) {
        std::filesystem::rename(paths[renamed].temporary, paths[renamed].target, error);
        if (error)
            print_message("error: write '%s'\n", paths[renamed].target.c_str());
        else
            ++renamed;
    }
    remove_temporaries(paths, renamed, written);
    return renamed == count ? 0 : -1;
}
