// The tile name readers on any data: a whole LOOK2.DAT held in memory, or one
// line of a names file. Neither may read past its input; a refusal changes no
// name, and every name kept is a whole string that fits its place, from
// which the phrases are made.
//
// Input: a mode byte (bit 0: a names file line, else a LOOK2.DAT), a tile
// and a count for the phrases, then the file or the line.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/tile_names.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr int mode_names_line = 1;
// The names file reader hands lines of at most this many bytes to the parser.
constexpr std::size_t longest_line = 255;

bool same_names(const TileNames& a, const TileNames& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool whole_names(const TileNames& names)
{
    for (const auto& text : names.text) {
        const void* end = std::memchr(text, 0, tile_name_bytes);
        if (end == nullptr || end == text)
            return false;
    }
    return true;
}

// A name kept from a LOOK2.DAT is never empty and has no outer blanks.
bool printable_trimmed(const char* name)
{
    const std::size_t length = std::strlen(name);
    if (length == 0 || name[0] == ' ' || name[length - 1] == ' ')
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (name[i] < ' ' || name[i] > '~')
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    const bool names_line = (input.byte() & mode_names_line) != 0;
    const int tile = static_cast<int>(input.le16() % game_tile_count);
    const int count = static_cast<int>(input.byte());

    TileNames names{};
    load_built_in_names(&names);
    const TileNames before = names;
    if (names_line) {
        std::size_t length = input.rest_size() < longest_line ? input.rest_size() : longest_line;
        std::vector<char> line(input.rest(), input.rest() + length);
        line.push_back('\0');
        const char* problem = apply_name_line(line.data(), &names);
        FUZZ_CHECK(problem == nullptr || same_names(names, before));
    } else {
        // An exact-size copy, so that a read past the end is caught.
        std::vector<std::uint8_t> file(input.rest(), input.rest() + input.rest_size());
        FileFaults faults;
        const int status = apply_look_file(file.data(), file.size(), &names, &faults);
        FUZZ_CHECK(status == 0 || status == file_unreadable);
        FUZZ_CHECK((status == 0) == faults.unreadable.empty());
        FUZZ_CHECK(status == 0 || same_names(names, before));
        if (status == 0)
            for (int t = 0; t < game_tile_count; ++t)
                FUZZ_CHECK(std::strcmp(names.text[t], before.text[t]) == 0 ||
                           printable_trimmed(names.text[t]));
    }
    FUZZ_CHECK(whole_names(names));
    const std::string phrase = counted_name(tile_name(&names, tile), count);
    FUZZ_CHECK(!phrase.empty());
    FUZZ_CHECK(bare_noun(names.text[tile]).size() <= std::strlen(names.text[tile]));
    return 0;
}
