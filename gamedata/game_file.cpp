#include <cstdio>

#include "bitmap/message.h"
#include "gamedata/gamedata.h"

int read_game_file(const char* path, std::uint8_t* buffer, int length)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        print_message("error: open '%s'\n", path);
        return -1;
    }
    // Item-wise so that a length of 0 counts as read; the bytes after the
    // first length are left unread.
    int status = 0;
    if (length < 0 || std::fread(buffer, 1, static_cast<std::size_t>(length), file) !=
                          static_cast<std::size_t>(length)) {
        print_message("error: read MAP '%s'\n", path);
        status = -1;
    }
    std::fclose(file);
    return status;
}
