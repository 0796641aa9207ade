/*
 * Saves a group of sheets in two passes: write_sheet puts each into a temporary file, and
 * save_sheets starts renaming only when all of them are written. The counters written and renamed
 * record how far each pass came and so which temporary files are left to discard.
 */
#include <string>

#include "base/message.h"
#include "base/replaced_file.h"
#include "vaulttiles/tiles_run.h"

namespace {

bool ends_in_separator(const std::string& folder)
{
    return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

std::string sheet_path(const char* folder, const char* name)
{
    if (folder == nullptr)
        return name;
    std::string path = folder;
    if (!ends_in_separator(path))
        path += '/';
    return path + name;
}

// 0 with the sheet whole in its temporary file, or -1 after the message with
// the temporary file removed.
int write_sheet(const char* folder, const SheetFile& sheet, ReplacedFile* file)
{
    if (open_replacement(sheet_path(folder, sheet.name), file) < 0)
        return -1;
    const PaintedSheet& picture = *sheet.picture;
    bool written = write_bitmap(file->stream, &picture.header, picture.palette.get(),
                                picture.pixels.get()) == 0;
    return close_replacement(file, written);
}

}  // namespace

int save_sheets(const char* folder, const SheetFile* sheets, int count)
{
    // Checked before the fixed array is indexed; the message names the first sheet beyond the
    // limit.
    if (count > max_sheet_files) {
        print_message("error: open '%s'\n", sheets[max_sheet_files].name);
        return -1;
    }
    ReplacedFile files[max_sheet_files];
    int written = 0;
    while (written < count && write_sheet(folder, sheets[written], &files[written]) == 0)
        ++written;
    int renamed = 0;
    while (written == count && renamed < count &&
           rename_replacement(files[renamed], RenameFailure::write_line) == 0)
        ++renamed;
    // If the second of 3 renames fails, renamed is 1 and written is 3: entries 1 and 2 are
    // discarded, while sheet 0 stays replaced.
    for (int i = renamed; i < written; ++i)
        discard_replacement(files[i]);
    return renamed == count ? 0 : -1;
}
