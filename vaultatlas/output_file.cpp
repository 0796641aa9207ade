/*
 * Writes a file in three steps: open_output, the caller's writes to the stream, then
 * finish_output. Each successful open needs its finish_output, even after a failed write, because
 * that is what closes the stream and clears away the temporary file. write_text_file runs all
 * three.
 */
#include "vaultatlas/output_file.h"

#include <filesystem>
#include <system_error>

#include "bitmap/message.h"

namespace {

// Appended to the whole path, which keeps both names in one folder, as a rename cannot cross file
// systems.
constexpr const char* temporary_suffix = ".tmp";

}  // namespace

int open_output(const std::string& target, OutputFile* file)
{
    file->target = target;
    file->temporary = target + temporary_suffix;
    file->stream = std::fopen(file->temporary.c_str(), "wb");
    // Nothing is open after this failure, so finish_output must not be called.
    if (file->stream == nullptr) {
        print_message("error: open '%s'\n", target.c_str());
        return -1;
    }
    return 0;
}

int finish_output(OutputFile* file, bool written)
{
    // The close flushes the last buffered bytes: a full disk may only show here.
    if (std::fclose(file->stream) != 0)
        written = false;
    file->stream = nullptr;
    std::error_code error;
    if (!written) {
        print_message("error: write '%s'\n", file->target.c_str());
        std::filesystem::remove(file->temporary, error);
        return -1;
    }
    std::filesystem::rename(file->temporary, file->target, error);
    if (error) {
        print_message("error: rename '%s'\n", file->target.c_str());
        std::filesystem::remove(file->temporary, error);
        return -1;
    }
    return 0;
}

int write_text_file(const std::string& path, const std::string& text)
{
    OutputFile file;
    if (open_output(path, &file) < 0)
        return -1;
    // An empty text writes 0 of 0 bytes, which counts as written.
    bool written = std::fwrite(text.data(), 1, text.size(), file.stream) == text.size();
    return finish_output(&file, written);
}

int make_output_folder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so its result is not
    // used.
    if (error || !std::filesystem::is_directory(path, error)) {
        print_message("error: create folder '%s'\n", path.c_str());
        return -1;
    }
    return 0;
}
