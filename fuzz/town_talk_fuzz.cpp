// A .TLK, or one line of talk, on any bytes, with the made-up overlay's
// common words (codes 5 and 100 empty). No read past the file, no hang; a
// refused file keeps no script and says why; a file read keeps each entry
// of its table or counts it left out, each script inside the file with its
// extent; every line's text is characters of the coding (space to 'z'),
// without line breaks inside its runs or spaces at the ends of its lines;
// names and descriptions without a quote or a line break; keywords of
// characters only; labels, jumps, amounts and items in their ranges; the
// first script of a number is the one found for it.
//
// Input: a mode byte (bit 0: one line, decoded both ways; else a whole
// .TLK), then the line or the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/world_files.h"
#include "fuzz/fuzz_input.h"
#include "world/talk/talk.h"
#include "world/talk/talk_text.h"

namespace {

constexpr int mode_line = 1;

const std::string* words()
{
    static const OverlayContents contents = made_up_overlay_contents();
    return contents.common_words.data();
}

bool is_shown(char c)
{
    return c >= ' ' && c <= 'z';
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
        if (!is_shown(text[i]) || (short_line && text[i] == '"'))
            return false;
    }
    return true;
}

bool label_in_range(int number)
{
    return number >= 0 && number <= talk_label_count;
}

bool item_well_formed(const TalkItem& item)
{
    switch (item.kind) {
    case TalkItemKind::text:
    case TalkItemKind::runes:
        if (item.text.empty())
            return false;
        for (char c : item.text)
            if (!is_shown(c))
                return false;
        return true;
    case TalkItemKind::pays_gold: return item.number >= -1 && item.number <= 999;
    case TalkItemKind::gives_item: return item.number >= -1 && item.number <= 255;
    case TalkItemKind::karma_up:
    case TalkItemKind::karma_down: return item.number >= 1;
    case TalkItemKind::if_knows_name: return label_in_range(item.number);
    case TalkItemKind::karma_test:
        return label_in_range(item.number) && item.karma >= 0 && item.karma <= 255;
    case TalkItemKind::jump: return item.number >= 1 && item.number <= talk_label_count;
    case TalkItemKind::unknown: return item.number >= 0x81 && item.number <= 0xFF;
    default: return item.text.empty();
    }
}

bool line_well_formed(const TalkLine& line)
{
    for (const TalkItem& item : line.items)
        if (!item_well_formed(item))
            return false;
    return reads_well(spoken_words(line), false);
}

bool groups_well_formed(const std::vector<TalkGroup>& groups)
{
    for (const TalkGroup& group : groups) {
        if (!line_well_formed(group.answer))
            return false;
        const bool stray_fault = group.fault == TalkGroupFault::stray ||
                                 group.fault == TalkGroupFault::split_answer ||
                                 group.fault == TalkGroupFault::lone_answer ||
                                 group.fault == TalkGroupFault::cut_by_or;
        if (is_stray(group) != stray_fault)
            return false;
        for (const std::string& keyword : group.keywords) {
            if (keyword.empty())
                return false;
            for (char c : keyword)
                if (!is_shown(c))
                    return false;
        }
    }
    return true;
}

void check_script(const TalkScript& script, std::size_t size)
{
    FUZZ_CHECK(script.offset >= 0 && static_cast<std::size_t>(script.offset) < size);
    FUZZ_CHECK(script.extent >= 3 &&
               static_cast<std::size_t>(script.offset + script.extent) <= size);
    FUZZ_CHECK(reads_well(script.name, true) && reads_well(script.description, true));
    FUZZ_CHECK(reads_well(script.greeting, false) && reads_well(script.job, false));
    for (const TalkLine& line : script.fixed)
        FUZZ_CHECK(line_well_formed(line));
    FUZZ_CHECK(line_well_formed(script.first_words));
    FUZZ_CHECK(groups_well_formed(script.groups));
    for (const TalkLabel& label : script.labels) {
        FUZZ_CHECK(label_in_range(label.number) && label.byte >= -1 && label.byte <= 255);
        FUZZ_CHECK(line_well_formed(label.text) && line_well_formed(label.reply));
        FUZZ_CHECK(groups_well_formed(label.groups));
        FUZZ_CHECK(label.kind == TalkLabelKind::question ||
                   (label.groups.empty() && label.reply.items.empty()));
    }
}

// The made-up words are "word" and a number: the coding's characters too.
void check_line(const std::vector<std::uint8_t>& bytes)
{
    FUZZ_CHECK(reads_well(decode_talk_line(bytes.data(), bytes.size(), words(),
                                           TalkLineKind::name_or_description),
                          true));
    FUZZ_CHECK(reads_well(
        decode_talk_line(bytes.data(), bytes.size(), words(), TalkLineKind::spoken), false));
    FUZZ_CHECK(line_well_formed(decode_talk_items(bytes.data(), bytes.size(), words())));
}

void check_file(const std::vector<std::uint8_t>& file)
{
    TalkFile talk;
    FileFaults faults;
    const int status = read_talk(file.data(), file.size(), words(), &talk, &faults);
    FUZZ_CHECK(status == 0 || status == file_unreadable);
    FUZZ_CHECK((status == 0) == faults.unreadable.empty());
    if (status != 0) {
        FUZZ_CHECK(talk.scripts.empty() && faults.left_out == 0);
        return;
    }
    const std::size_t count = file[0] | file[1] << 8;
    FUZZ_CHECK(talk.scripts.size() + static_cast<std::size_t>(faults.left_out) == count);
    FUZZ_CHECK((faults.left_out == 0) == faults.first.empty());
    for (const TalkScript& script : talk.scripts) {
        check_script(script, file.size());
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
