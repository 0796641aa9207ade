/*
 * Replaces files by writing a temporary one and renaming it over the target, and makes or checks
 * folders. A ReplacedFile carries the state: open_replacement sets its names and stream, the
 * caller writes to the stream, close_replacement records the length, and rename_replacement puts
 * the file in place and counts it. The close must come before a rename or a discard, as neither
 * closes the stream.
 */
#include "base/replaced_file.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "base/file_failure.h"
#include "base/interruption.h"
#include "base/message.h"

namespace {

// Files are put in place from the atlas's writer threads too.
ReplacedFileTally* open_tally = nullptr;
// Guards both the pointer and the counts behind it; a tally must stay alive until another or null
// takes its place.
std::mutex tally_lock;

#if defined(_WIN32)
constexpr const char* path_separators = "/\\";
#else
constexpr const char* path_separators = "/";
#endif

// The path as far as the folders on the way to it go: the first part of
// it, itself included, that is there and is no folder, or "" where there is
// none. A part that cannot be looked at ends the search: its making tells.
std::string file_on_the_way(const std::string& path)
{
    const std::string::size_type last = path.find_last_not_of(path_separators);
    if (last == std::string::npos)
        return "";
    // The search starts at 1 so that a leading separator ends no empty part: "/a/b/" is looked at
    // as "/a", then "/a/b", its trailing separator lying past last.
    for (std::string::size_type end = path.find_first_of(path_separators, 1);;
         end = path.find_first_of(path_separators, end + 1)) {
        if (end == std::string::npos || end > last)
            end = last + 1;
        // Skips the empty part between doubled separators: in "a//b" the end at 2 follows a
        // separator, and "a" was looked at already.
        if (std::string(path_separators).find(path[end - 1]) == std::string::npos) {
            const std::string part = path.substr(0, end);
            std::error_code error;
            const std::filesystem::file_status status = std::filesystem::status(part, error);
            if (error || !std::filesystem::exists(status))
                return "";
            if (!std::filesystem::is_directory(status))
                return part;
        }
        if (end == last + 1)
            return "";
    }
}

std::string not_a_folder(const std::string& part)
{
    return "'" + part + "' is not a folder";
}

// Why the writes of a stream failed: the error the failing call left, else
// the plain failure of a write.
std::string write_reason(int error_number)
{
    return system_reason(error_number != 0 ? error_number : EIO);
}

}  // namespace

void tally_replaced_files(ReplacedFileTally* tally)
{
    const std::lock_guard<std::mutex> counting(tally_lock);
    open_tally = tally;
}

int open_replacement(const std::string& target, ReplacedFile* file)
{
    file->target = target;
    file->temporary = target + replacement_suffix;
    file->stream = nullptr;
    if (interrupted())
        return -1;
    file->stream = std::fopen(file->temporary.c_str(), "wb");
    if (file->stream == nullptr) {
        print_file_failure("open", FileStep::write, target, system_reason(errno));
        return -1;
    }
    return 0;
}

int close_replacement(ReplacedFile* file, bool written)
{
    // errno is taken before ftell and fclose can change it, so after a failed write the caller
    // must make no call that could set it.
    int error_number = written ? 0 : errno;
    // The position stands for the length, so the writer must leave it at the end of the file; a
    // failed ftell gives -1, counted as 0 below.
    const long length = std::ftell(file->stream);
    // The close flushes the last buffered bytes: a full disk may only show here.
    if (std::fclose(file->stream) != 0) {
        if (written)
            error_number = errno;
        written = false;
    }
    file->stream = nullptr;
    // Looked at only after the close, since Windows does not remove a file that is still open this
    // way; even a completely written file is dropped here.
    if (interrupted()) {
        discard_replacement(*file);
        return -1;
    }
    if (!written) {
        print_file_failure("write", FileStep::write, file->target, write_reason(error_number));
        discard_replacement(*file);
        return -1;
    }
    file->bytes = length > 0 ? static_cast<std::uintmax_t>(length) : 0;
    return 0;
}

int rename_replacement(const ReplacedFile& file, RenameFailure failure)
{
    std::error_code error;
    std::filesystem::rename(file.temporary, file.target, error);
    if (error) {
        const char* step = failure == RenameFailure::rename_line ? "rename" : "write";
        print_file_failure(step, FileStep::write, file.target, system_reason(error));
        discard_replacement(file);
        return -1;
    }
    const std::lock_guard<std::mutex> counting(tally_lock);
    if (open_tally != nullptr) {
        ++open_tally->files;
        open_tally->bytes += file.bytes;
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
    bool written = std::fwrite(text.data(), 1, text.size(), file.stream) == text.size();
    return finish_replacement(&file, written);
}

int make_folder(const std::string& path)
{
    if (interrupted())
        return -1;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories also returns false for a folder already there, so the error and a look at
    // the path decide instead.
    if (!error && std::filesystem::is_directory(path, error))
        return 0;
    const std::string file = file_on_the_way(path);
    const std::string reason = !file.empty() ? not_a_folder(file)
                               : error       ? system_reason(error)
                                             : system_reason(ENOTDIR);
    print_file_failure("create folder", FileStep::create_folder, path, reason);
    return -1;
}

int check_folder_path(const std::string& path)
{
    const std::string file = file_on_the_way(path);
    // Empty also covers a part that could not be looked at, so 0 does not promise that make_folder
    // will succeed.
    if (file.empty())
        return 0;
    print_file_failure("create folder", FileStep::create_folder, path, not_a_folder(file));
    return -1;
}
