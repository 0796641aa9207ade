/*
 * Reads plain files in two ways: read_game_file fills the caller's buffer with a set number of
 * bytes, while read_whole_game_file measures the file first and allocates a buffer to fit. Once
 * opened, a file is closed on every path. Failures print their line before the status is returned,
 * except that read_whole_game_file reports an absent file by status alone.
 */
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/file_failure.h"
#include "base/message.h"
#include "gamedata/gamedata.h"

int read_game_file(const char* path, std::uint8_t* buffer, int length)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        print_file_failure("open", FileStep::read, path, system_reason(errno));
        return game_file_unopened;
    }
    // Item-wise so that a length of 0 counts as read; the bytes after the
    // first length are left unread.
    int status = 0;
    // The sign is tested first, because a negative length cast to size_t would ask for an enormous
    // read.
    if (length < 0 || std::fread(buffer, 1, static_cast<std::size_t>(length), file) !=
                          static_cast<std::size_t>(length)) {
        print_message("error: read MAP '%s'\n", path);
        status = -1;
    }
    std::fclose(file);
    return status;
}

// The length of an open file, or -1 when it cannot be learnt; the file is
// left at its start.
static long file_length(std::FILE* stream)
{
    if (std::fseek(stream, 0, SEEK_END) != 0)
        return -1;
    long end = std::ftell(stream);
    if (end < 0 || std::fseek(stream, 0, SEEK_SET) != 0)
        return -1;
    return end;
}

static int read_open_file(std::FILE* stream, const char* path, int max_length, WholeFile* file)
{
    long length = file_length(stream);
    if (length < 0) {
        print_message("error: read '%s'\n", path);
        return -1;
    }
    // Tested before allocating; it also keeps the cast of length to int below in range.
    if (length > max_length) {
        print_message("error: read '%s': longer than %d bytes\n", path, max_length);
        return -1;
    }
    std::size_t size = 0;
    file->bytes = OwnedBuffer(allocate_checked(&size, length, 1));
    if (file->bytes == nullptr) {
        print_out_of_memory();
        return file_memory_exhausted;
    }
    if (std::fread(file->bytes.get(), 1, size, stream) != size) {
        print_message("error: read '%s'\n", path);
        return -1;
    }
    file->length = static_cast<int>(length);
    return 0;
}

int read_whole_game_file(const char* path, int max_length, WholeFile* file)
{
    *file = WholeFile{};
    std::FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr) {
        // Saved before exists runs, which may change errno itself.
        const int error_number = errno;
        std::error_code error;
        // Absent only when exists says no without an error. If it cannot tell, as when a directory
        // may not be searched, the failure to open is reported instead.
        if (!std::filesystem::exists(path, error) && !error)
            return file_absent;
        print_file_failure("open", FileStep::read, path, system_reason(error_number));
        return -1;
    }
    int status = read_open_file(stream, path, max_length, file);
    std::fclose(stream);
    if (status != 0)
        *file = WholeFile{};
    return status;
}
