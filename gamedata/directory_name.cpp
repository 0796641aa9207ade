#include "gamedata/gamedata.h"

constexpr int name_bytes = 8;
constexpr int extension_bytes = 3;

// Copies at most limit characters up to a zero byte (and, for the name part,
// a '.'), pads with spaces and gives the first character not copied.
static const char* copy_padded(char* out, const char* from, int limit, bool stop_at_dot)
{
    int i = 0;
    for (; i < limit && from[i] != '\0' && !(stop_at_dot && from[i] == '.'); ++i)
        out[i] = from[i];
    for (int pad = i; pad < limit; ++pad)
        out[pad] = ' ';
    return from + i;
}

int make_directory_name(char out[12], const char* file_name)
{
    const char* rest = copy_padded(out, file_name, name_bytes, true);
    if (*rest == '.')
        rest = copy_padded(out + name_bytes, rest + 1, extension_bytes, false);
    else
        copy_padded(out + name_bytes, "", extension_bytes, false);
    out[name_bytes + extension_bytes] = '\0';
    return *rest == '\0' ? 0 : -1;
}
