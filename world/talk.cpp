/*
 * Reads a file of dialogue scripts: a count, a table of number and offset pairs, then the texts.
 * The table and its offsets are proved to lie within the file before any offset is followed; the
 * ends of the texts can only be checked while reading. Each script yields its first four texts,
 * decoded with the common words the caller supplies, and one bad script empties the whole result.
 */
#include "world/talk.h"

#include <cstring>

#include "base/byte_order.h"
#include "world/talk_text.h"
#include "world/world_file.h"

namespace {

constexpr std::size_t count_bytes = 2;
constexpr std::size_t pair_bytes = 4;

// In the order the texts are stored; read_script pairs them with its texts array by index, so both
// must change together.
constexpr const char* shown_lines[] = {"name", "description", "greeting", "job"};
constexpr int shown_line_count = 4;

std::string script_at(int dialogue, std::size_t offset)
{
    return "script " + std::to_string(dialogue) + " (at " + hex_text(offset, 4) + ")";
}

bool check_table(const std::uint8_t* bytes, std::size_t size, std::string* problem)
{
    if (size < count_bytes) {
        *problem = std::to_string(size) + " bytes, too short for its count of scripts";
        return false;
    }
    const std::size_t count = get_le16(bytes);
    // Ten scripts take 2 + 10 * 4 = 42 bytes, so 42 is the lowest offset a script may have. A
    // count of 0 passes and gives no scripts.
    const std::size_t table_end = count_bytes + count * pair_bytes;
    if (table_end > size) {
        *problem = "its table of " + std::to_string(count) + " scripts runs past the end (" +
                   std::to_string(table_end) + " bytes, the file " + std::to_string(size) + ")";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pair = bytes + count_bytes + i * pair_bytes;
        const int dialogue = get_le16(pair);
        const std::size_t offset = get_le16(pair + 2);
        const std::string what = "offset of script " + std::to_string(dialogue) + " (" +
                                 hex_text(offset, 4) + ")";
        if (offset >= size) {
            *problem = what + " lies past the end of the file";
            return false;
        }
        if (offset < table_end) {
            *problem = what + " points into the table of scripts";
            return false;
        }
    }
    return true;
}

bool read_script(const std::uint8_t* bytes, std::size_t size, int dialogue, std::size_t offset,
                 const std::string words[common_word_count], TalkScript* script,
                 std::string* problem)
{
    *script = TalkScript{};
    script->dialogue = dialogue;
    script->offset = static_cast<int>(offset);
    std::string* texts[shown_line_count] = {&script->name, &script->description,
                                            &script->greeting, &script->job};
    std::size_t at = offset;
    for (int line = 0; line < shown_line_count; ++line) {
        // After a text whose NUL is the file's last byte, at equals size; the test then skips the
        // search and the next line is reported as having no end.
        const void* end = at < size ? std::memchr(bytes + at, 0, size - at) : nullptr;
        if (end == nullptr) {
            *problem = script_at(dialogue, offset) + ": its " + shown_lines[line] +
                       " has no end before the end of the file";
            return false;
        }
        const auto length =
            static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - (bytes + at));
        const TalkLineKind kind =
            line < 2 ? TalkLineKind::name_or_description : TalkLineKind::spoken;
        *texts[line] = decode_talk_line(bytes + at, length, words, kind);
        // Steps over the NUL to the next text. After the job the loop ends, and whatever follows
        // it is left unread.
        at += length + 1;
    }
    return true;
}

bool read_scripts(const std::uint8_t* bytes, std::size_t size,
                  const std::string words[common_word_count], TalkFile* talk,
                  std::string* problem)
{
    const std::size_t count = get_le16(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pair = bytes + count_bytes + i * pair_bytes;
        TalkScript script;
        if (!read_script(bytes, size, get_le16(pair), get_le16(pair + 2), words, &script, problem))
            return false;
        talk->scripts.push_back(script);
    }
    return true;
}

}  // namespace

int read_talk(const std::uint8_t* bytes, std::size_t size, const char* source,
              const std::string words[common_word_count], TalkFile* talk)
{
    *talk = TalkFile{};
    std::string problem;
    // || stops at a failed table check, so read_scripts does not follow unchecked offsets. Scripts
    // read before a failure are dropped with the rest.
    if (!check_table(bytes, size, &problem) || !read_scripts(bytes, size, words, talk, &problem)) {
        *talk = TalkFile{};
        print_world_problem(source, problem);
        return -1;
    }
    return 0;
}

// The first match in table order wins if a number occurs twice. The pointer leads into
// talk.scripts and holds only while that vector is neither changed nor destroyed.
const TalkScript* find_script(const TalkFile& talk, int dialogue)
{
    for (const TalkScript& script : talk.scripts)
        if (script.dialogue == dialogue)
            return &script;
    return nullptr;
}
