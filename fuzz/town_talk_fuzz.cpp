// A .TLK, or one line of talk, on any bytes, with the made-up overlay's
// common words (codes 5 and 100 empty). No read past the file; a refused
// file keeps no script; a file read gives a script for each entry of its
// table, at an offset inside the file past the table, whose shown lines are
// characters of the coding (space to 'z') and line breaks, without spaces at
// the ends of a line, a name and a description without a quote or a line
// break; the first script of a number is the one found for it.
//
// Input: a mode byte (bit 0: one line, decoded both ways; else a whole
// .TLK), then the line or the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/world_files.h"
#include "fuzz/fuzz_input.h"
#include "world/talk.h"
#include "world/talk_text.h"

namespace {

constexpr int mode_line = 1;

const std::string* words()
{
    static const OverlayContents contents = made_up_overlay_contents();
    return contents.common_words.data();
}

bool reads_well(const std::string& text, bool short_line)
{
    std::size_t line_start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool line_end = i == text.size() || text[i] == '\n';
        if (line_end) {
            if (i > line_start && (text[line_start] == ' ' || text[i - 1] == ' '))
                return false;
            if (i < text.size() && short_line)
                return false;
            line_start = i + 1;
            continue;
        }
        const char c = text[i];
        if (c < ' ' || c > 'z' || (short_line && c == '"'))
            return false;
    }
    return true;
}

// The made-up words are "word" and a number: the coding's characters too.
void check_line(const std::vector<std::uint8_t>& bytes)
{
    FUZZ_CHECK(reads_well(decode_talk_line(bytes.data(), bytes.size(), words(),
                                           TalkLineKind::name_or_description),
                          true));
    FUZZ_CHECK(reads_well(
        decode_talk_line(bytes.data(), bytes.size(), words(), TalkLineKind::spoken), false));
}

void check_file(const std::vector<std::uint8_t>& file)
{
    TalkFile talk;
    FileFaults faults;
    const int status = read_talk(file.data(), file.size(), words(), &talk, &faults);
    FUZZ_CHECK(status == 0 || status == file_unreadable);
    if (status != 0) {
        FUZZ_CHECK(talk.scripts.empty() && !faults.unreadable.empty());
        return;
    }
    const std::size_t count = file[0] | file[1] << 8;
    FUZZ_CHECK(talk.scripts.size() + static_cast<std::size_t>(faults.left_out) == count);
    for (const TalkScript& script : talk.scripts) {
        FUZZ_CHECK(static_cast<std::size_t>(script.offset) >= 2 + 4 * count);
        FUZZ_CHECK(static_cast<std::size_t>(script.offset) < file.size());
        FUZZ_CHECK(reads_well(script.name, true) && reads_well(script.description, true));
        FUZZ_CHECK(reads_well(script.greeting, false) && reads_well(script.job, false));
        const TalkScript* found = find_script(talk, script.dialogue);
        FUZZ_CHECK(found != nullptr && found->dialogue == script.dialogue);
        FUZZ_CHECK(found <= &script);
    }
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
    const bool line = (input.byte() & mode_line) != 0;
    // An exact-size copy, so that a read past the end is caught.
    const std::vector<std::uint8_t> bytes(input.rest(), input.rest() + input.rest_size());
    if (line)
        check_line(bytes);
    else
        check_file(bytes);
    return 0;
}
