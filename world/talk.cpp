/*
 * Reads the first four lines of the scripts in a talk file and looks scripts up by dialogue
 * number. read_talk has the table of pairs measured against the file before it follows any offset.
 * A bad table makes the whole file unreadable, whereas a bad script is left out alone and the loop
 * goes on. Scripts that stand keep the order of the table, so a search from the front finds the
 * earliest.
 */
#include "world/talk.h"

#include <cstring>

#include "base/byte_order.h"
#include "world/talk_text.h"
#include "world/world_file.h"

namespace {

constexpr std::size_t count_bytes = 2;
constexpr std::size_t pair_bytes = 4;

constexpr const char* shown_lines[] = {"name", "description", "greeting", "job"};
constexpr int shown_line_count = 4;

std::string script_at(int dialogue, std::size_t offset)
{
    return "script " + std::to_string(dialogue) + " (at " + hex_text(offset, 4) + ")";
}

// Why the file's table cannot be read; empty when it can.
std::string table_problem(const std::uint8_t* bytes, std::size_t size)
{
    if (size < count_bytes)
        return std::to_string(size) + " bytes, too short for its count of scripts";
    const std::size_t count = get_le16(bytes);
    // Three scripts need 2 + 3 * 4 = 14 bytes. A file of exactly that length passes here, but its
    // scripts are then refused one by one, since no offset can lie both after the table and inside
    // the file.
    const std::size_t table_end = count_bytes + count * pair_bytes;
    if (table_end > size)
        return "its table of " + std::to_string(count) + " scripts runs past the end (" +
               std::to_string(table_end) + " bytes, the file " + std::to_string(size) + ")";
    return "";
}

// The script's shown lines; false with why it cannot stand in *why.
bool read_script(const std::uint8_t* bytes, std::size_t size, std::size_t table_end,
                 const std::string words[common_word_count], TalkScript* script,
                 std::string* why)
{
    const std::size_t offset = static_cast<std::size_t>(script->offset);
    if (offset >= size || offset < table_end) {
        *why = script_at(script->dialogue, offset) +
               (offset >= size ? " lies past the end of the file" : " points into the table of scripts");
        return false;
    }
    // The order must match shown_lines and the lines of the script: one index picks the target,
    // the name in the message and the kind of decoding.
    std::string* texts[shown_line_count] = {&script->name, &script->description,
                                            &script->greeting, &script->job};
    std::size_t at = offset;
    for (int line = 0; line < shown_line_count; ++line) {
        // When the line before ended on the file's last byte, at equals size and this line counts
        // as having no end.
        const void* end = at < size ? std::memchr(bytes + at, 0, size - at) : nullptr;
        if (end == nullptr) {
            *why = script_at(script->dialogue, offset) + ": its " + shown_lines[line] +
                   " has no end before the end of the file";
            return false;
        }
        const auto length =
            static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - (bytes + at));
        const TalkLineKind kind =
            line < 2 ? TalkLineKind::name_or_description : TalkLineKind::spoken;
        *texts[line] = decode_talk_line(bytes + at, length, words, kind);
        at += length + 1;
    }
    return true;
}

}  // namespace

int read_talk(const std::uint8_t* bytes, std::size_t size,
              const std::string words[common_word_count], TalkFile* talk, FileFaults* faults)
{
    *talk = TalkFile{};
    faults->unreadable = table_problem(bytes, size);
    if (!faults->unreadable.empty())
        return file_unreadable;
    const std::size_t count = get_le16(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pair = bytes + count_bytes + i * pair_bytes;
        TalkScript script{};
        script.dialogue = get_le16(pair);
        script.offset = get_le16(pair + 2);
        std::string why;
        // A script that fails midway may already hold some lines; it is a local, so they are
        // dropped with it.
        if (read_script(bytes, size, count_bytes + count * pair_bytes, words, &script, &why))
            talk->scripts.push_back(script);
        else
            leave_out(faults, why);
    }
    return 0;
}

const TalkScript* find_script(const TalkFile& talk, int dialogue)
{
    for (const TalkScript& script : talk.scripts)
        if (script.dialogue == dialogue)
            return &script;
    return nullptr;
}
