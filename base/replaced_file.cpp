/*
 * Writes a file in three steps, open, close and rename, with the ReplacedFile carrying the names
 * and the stream from one to the next. A failed close or rename prints its line and removes the
 * temporary file, so the caller has nothing left to clean up. write_text_file runs the whole
 * sequence for a text held in memory.
 */
#include "base/replaced_file.h"

#include <filesystem>
#include <system_error>

#include "base/message.h"

int open_replacement(const std::string& target, ReplacedFile* file)
{
    file->target = target;
    file->temporary = target + replacement_suffix;
    file->stream = std::fopen(file->temporary.c_str(), "wb");
    if (file->stream == nullptr) {
        print_message("error: open '%s'\n", target.c_str());
        return -1;
    }
    return 0;
}

int close_replacement(ReplacedFile* file, bool written)
{
    // The close flushes the last buffered bytes: a full disk may only show here.
    if (std::fclose(file->stream) != 0)
        written = false;
    // fclose ends the stream even when it fails, so the pointer is dropped in both cases.
    file->stream = nullptr;
    if (!written) {
        print_message("error: write '%s'\n", file->target.c_str());
        discard_replacement(*file);
        return -1;
    }
    return 0;
}

int rename_replacement(const ReplacedFile& file, RenameFailure failure)
{
    // With an error_code, a failure comes back here instead of as an exception, and the temporary
    // file can still be removed.
    std::error_code error;
    std::filesystem::rename(file.temporary, file.target, error);
    if (error) {
        const char* step = failure == RenameFailure::rename_line ? "rename" : "write";
        print_message("error: %s '%s'\n", step, file.target.c_str());
        discard_replacement(file);
        return -1;
    }
    return 0;
}

int finish_replacement(ReplacedFile* file, bool written)
{
    if (close_replacement(file, written) < 0)
        return -1;
    return rename_replacement(*file, RenameFailure::rename_line);
}

void discard_replacement(const ReplacedFile& file)
{
    std::error_code ignored;
    std::filesystem::remove(file.temporary, ignored);
}

int write_text_file(const std::string& path, const std::string& text)
{
    ReplacedFile file;
    if (open_replacement(path, &file) < 0)
        return -1;
    // Items of one byte make the count a byte count; an empty text writes 0 of 0 and gives an
    // empty file.
    bool written = std::fwrite(text.data(), 1, text.size(), file.stream) == text.size();
    return finish_replacement(&file, written);
}

int make_folder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The second test makes sure that what now stands at path is a folder and not some other kind
    // of file.
    if (error || !std::filesystem::is_directory(path, error)) {
        print_message("error: create folder '%s'\n", path.c_str());
        return -1;
    }
    return 0;
}
