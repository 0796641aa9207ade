/*
 * Writes one file per call: the byte-vector form wraps its data in a callback and hands it to the
 * general form, which owns the stream and reports failures.
 */
#include "tools/sample_files.h"

#include <string>

#include "base/message.h"

int write_sample_file(const char* folder, const char* name,
                      const std::function<int(std::FILE*)>& write)
{
    std::string path = std::string(folder) + "/" + name;
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) {
        print_message("error: open '%s'\n", path.c_str());
        return -1;
    }
    int status = write(stream);
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    if (std::fclose(stream) != 0)
        status = -1;
    if (status != 0)
        print_message("error: write '%s'\n", path.c_str());
    return status == 0 ? 0 : -1;
}

int write_sample_bytes(const char* folder, const char* name, const std::vector<std::uint8_t>& bytes)
{
    return write_sample_file(folder, name, [&bytes](std::FILE* stream) {
        // An empty vector succeeds, since 0 bytes written equals its size.
        return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() ? 0 : -1;
    });
}
