/*
 * Reads whole talk scripts: the fixed lines, then the keyword groups, then the labelled sections,
 * and from these the lines to show. read_talk bounds a script by the next higher offset in the
 * table and looks for its end bytes within that extent before anything is decoded. The section
 * readers then share one ScriptBytes, whose position moves forward as lines are taken, so they
 * must run in the order of the script. Lines that fit no group are kept as groups with a fault,
 * while a script without an end is left out and reported.
 */
#include "world/talk/talk.h"

#include <cctype>
#include <cstring>

#include "base/byte_order.h"
#include "world/world_file.h"

namespace {

constexpr std::size_t count_bytes = 2;
constexpr std::size_t pair_bytes = 4;
constexpr std::uint8_t script_end[] = {0x90, 0x9F, 0xC0};
constexpr std::uint8_t first_character_byte = 0xA0;
constexpr std::uint8_t last_character_byte = 0xFA;
constexpr std::uint8_t character_offset = 0x80;
constexpr const char* name_closing = " .,;:!";

// The bytes of a script up to its end, read line by line.
struct ScriptBytes {
    const std::uint8_t* bytes;
    // Reading stops here, so the three end bytes never become part of a line.
    std::size_t end;  // where 0x90 0x9F 0xC0 begins
    std::size_t at;
    const std::string* words;
};

struct LineBytes {
    const std::uint8_t* bytes;
    std::size_t length;
};

bool at_end(const ScriptBytes& script)
{
    return script.at >= script.end;
}

// A line runs to its NUL or to the script's end.
LineBytes next_line(ScriptBytes* script)
{
    // The NUL is consumed but not counted: from 10 with a NUL at 12 the length is 2 and the next
    // line starts at 13. A line cut off by the script's end leaves at equal to end. The result
    // points into the file's bytes and copies nothing.
    const std::size_t start = script->at;
    std::size_t i = start;
    while (i < script->end && script->bytes[i] != 0)
        ++i;
    script->at = i < script->end ? i + 1 : i;
    return {script->bytes + start, i - start};
}

TalkLine read_line(ScriptBytes* script)
{
    const LineBytes line = next_line(script);
    return decode_talk_items(line.bytes, line.length, script->words);
}

// Looks at one byte, so it tells a section's start only when the position is at the start of a
// line.
bool section_ends(const ScriptBytes& script)
{
    return at_end(script) || script.bytes[script.at] == talk_label_section;
}

bool is_or(const LineBytes& line)
{
    return line.length == 1 && line.bytes[0] == talk_or;
}

// An empty line is no keyword; without that test the loop would accept it, having no byte to
// refuse.
bool is_keyword(const LineBytes& line)
{
    if (line.length == 0)
        return false;
    for (std::size_t i = 0; i < line.length; ++i)
        if (line.bytes[i] < first_character_byte || line.bytes[i] > last_character_byte)
            return false;
    return true;
}

// Needs a line that is_keyword accepted, since a byte below 0x80 would go negative. 0xEA becomes
// 0x6A, 'j'.
std::string keyword_text(const LineBytes& line)
{
    std::string text;
    for (std::size_t i = 0; i < line.length; ++i)
        text += static_cast<char>(line.bytes[i] - character_offset);
    return text;
}

// What the line read last was, which names a stray line after it.
enum class Follows { start, answer, reply, misplaced_or, stray };

// A stray line at the start, or after another stray, has no more telling cause and gets the
// general fault.
TalkGroupFault stray_fault(Follows follows)
{
    switch (follows) {
    case Follows::answer: return TalkGroupFault::split_answer;
    case Follows::reply: return TalkGroupFault::lone_answer;
    case Follows::misplaced_or: return TalkGroupFault::cut_by_or;
    case Follows::start:
    case Follows::stray: break;
    }
    return TalkGroupFault::stray;
}

// An OR where no keyword comes before it: the group before, if an answer
// ended it, took what should have been a keyword as its answer.
void misplace_or(std::vector<TalkGroup>* groups, Follows follows)
{
    // back() has a group to return, because follows becomes answer only once read_groups has
    // pushed one. A fault already set is kept.
    if (follows == Follows::answer && groups->back().fault == TalkGroupFault::none)
        groups->back().fault = TalkGroupFault::answer_is_keyword;
}

// Keyword groups until a line begins with 0x90 or the script ends.
std::vector<TalkGroup> read_groups(ScriptBytes* script, Follows follows)
{
    std::vector<TalkGroup> groups;
    TalkGroup open;
    bool keywords_read = false;  // open holds keywords and waits for its answer
    bool or_read = false;        // and an OR after them, so a keyword comes next
    // Keyword, OR, keyword, answer makes one group of two keywords: the OR sets or_read, the
    // second keyword clears it, and the next line is then taken as the answer.
    while (!section_ends(*script)) {
        const LineBytes line = next_line(script);
        if (is_or(line)) {
            if (!keywords_read)
                misplace_or(&groups, follows);
            // With keywords open, follows goes on telling what came before them. A second OR in a
            // row changes nothing.
            follows = keywords_read ? follows : Follows::misplaced_or;
            or_read = keywords_read;
            continue;
        }
        // This must come before the keyword test: an answer made wholly of character bytes looks
        // just like a keyword, and only its place after a keyword without an OR tells them apart.
        if (keywords_read && !or_read) {
            open.answer = decode_talk_items(line.bytes, line.length, script->words);
            groups.push_back(std::move(open));
            // A group that has been moved from has unspecified contents, so it is made new before
            // the next keywords go in.
            open = TalkGroup{};
            keywords_read = false;
            follows = Follows::answer;
            continue;
        }
        if (is_keyword(line)) {
            open.keywords.push_back(keyword_text(line));
            keywords_read = true;
            or_read = false;
            continue;
        }
        // Keywords and an OR are followed by a line that is no keyword. The open group is closed
        // without an answer, and the line itself is then kept as a stray.
        if (keywords_read) {
            open.fault = TalkGroupFault::no_answer;
            groups.push_back(std::move(open));
            open = TalkGroup{};
            keywords_read = false;
        }
        TalkGroup stray;
        stray.answer = decode_talk_items(line.bytes, line.length, script->words);
        stray.fault = stray_fault(follows);
        groups.push_back(std::move(stray));
        follows = Follows::stray;
    }
    // The section ended while keywords still waited for their answer; they are kept with the
    // fault.
    if (keywords_read) {
        open.fault = TalkGroupFault::no_answer;
        groups.push_back(std::move(open));
    }
    return groups;
}

// From its 0x90 to the next, or to the script's end.
TalkLabel read_label(ScriptBytes* script)
{
    TalkLabel label{0, -1, TalkLabelKind::statement, {}, {}, false, {}};
    // Steps over the 0x90 that section_ends stopped at. This also makes sure that the caller's
    // loop moves on with each label, even an empty one.
    ++script->at;
    // The script may end right after the 0x90; the label then keeps its initial byte and number,
    // and its text is read from no bytes.
    if (!at_end(*script)) {
        label.byte = script->bytes[script->at++];
        label.number = talk_label_number(label.byte);
    }
    label.text = read_line(script);
    // A label with one line is a statement. Further lines before the next section make it a
    // question: the first is the reply, the others form keyword groups.
    if (section_ends(*script))
        return label;
    label.kind = TalkLabelKind::question;
    label.reply = read_line(script);
    label.reply_unreachable = line_leaves(label.text);
    label.groups = read_groups(script, Follows::reply);
    return label;
}

std::string without_trailing(std::string text, const char* characters)
{
    // When nothing but the given characters is found, last is npos and the whole text is erased.
    const std::size_t last = text.find_last_not_of(characters);
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

// What the look goes on with after its first command, the line breaks and
// spaces at its start left out.
TalkLine look_goes_on(const TalkLine& look)
{
    TalkLine rest;
    std::size_t i = 0;
    // Leading text items are passed over because the description already shows them.
    while (i < look.items.size() && look.items[i].kind == TalkItemKind::text)
        ++i;
    while (i < look.items.size() && look.items[i].kind == TalkItemKind::line_break)
        ++i;
    for (; i < look.items.size(); ++i) {
        TalkItem item = look.items[i];
        const bool leading_text = (item.kind == TalkItemKind::text ||
                                   item.kind == TalkItemKind::runes) &&
                                  spoken_words(rest).empty();
        // For a text of spaces alone find_first_not_of gives npos, so erase empties it and the
        // next test drops the item. "  Hello" becomes "Hello". Once rest holds spoken words, items
        // are copied unchanged.
        if (leading_text)
            item.text.erase(0, item.text.find_first_not_of(' '));
        if (!leading_text || !item.text.empty())
            rest.items.push_back(std::move(item));
    }
    return rest;
}

// Needs the fixed lines and the labels already read, since the job may be found in a label.
void read_shown_lines(TalkScript* script)
{
    script->name = without_trailing(text_before_command(fixed_line(*script, TalkFixed::name)),
                                    name_closing);
    const TalkLine& look = fixed_line(*script, TalkFixed::look);
    script->description = text_before_command(look);
    script->first_words = look_goes_on(look);
    script->greeting = spoken_words(fixed_line(*script, TalkFixed::greeting));
    const TalkLine& job = fixed_line(*script, TalkFixed::job);
    script->job = spoken_words(job);
    const TalkLabel* goes_on = find_label(*script, line_jump(job));
    // A job line with no words of its own borrows those of the label it jumps to. One jump is
    // followed, not a chain.
    if (script->job.empty() && goes_on != nullptr)
        script->job = spoken_words(goes_on->text);
}

TalkScript read_script(const std::uint8_t* bytes, int dialogue, std::size_t offset,
                       std::size_t extent_end, std::size_t end,
                       const std::string words[common_word_count])
{
    TalkScript script;
    script.dialogue = dialogue;
    script.offset = static_cast<int>(offset);
    // The extent runs to the next script or the file's end, so it also counts the end bytes and
    // whatever follows them.
    script.extent = static_cast<int>(extent_end - offset);
    ScriptBytes body{bytes, end, offset, words};
    // A script that ends early leaves its remaining fixed lines as they were constructed.
    for (TalkLine& line : script.fixed)
        if (!at_end(body))
            line = read_line(&body);
    script.groups = read_groups(&body, Follows::start);
    // read_groups and read_label both stop at a 0x90 or at the end, so read_label starts on a 0x90
    // here.
    while (!at_end(body))
        script.labels.push_back(read_label(&body));
    read_shown_lines(&script);
    return script;
}

// Where the script's end begins inside its extent; false where it has none.
bool find_end(const std::uint8_t* bytes, std::size_t offset, std::size_t extent_end,
              std::size_t* end)
{
    // Written as a sum so that an extent shorter than three bytes is not searched; a subtraction
    // could wrap below zero.
    for (std::size_t i = offset; i + sizeof script_end <= extent_end; ++i)
        if (std::memcmp(bytes + i, script_end, sizeof script_end) == 0) {
            *end = i;
            return true;
        }
    return false;
}

// The next higher offset of the table, else the end of the file.
std::size_t extent_end_of(const std::uint8_t* bytes, std::size_t size, std::size_t count,
                          std::size_t offset)
{
    // The table need not be sorted, so all of it is searched. With offsets 0x40, 0x90 and 0x60,
    // the script at 0x40 ends at 0x60 and the one at 0x90 at the file's end. Scripts that share an
    // offset do not cut each other short.
    std::size_t end = size;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t other = get_le16(bytes + count_bytes + i * pair_bytes + 2);
        if (other > offset && other < end)
            end = other;
    }
    return end;
}

std::string script_at(int dialogue, std::size_t offset)
{
    return "script " + std::to_string(dialogue) + " (at " + hex_text(offset, 4) + ")";
}

// Must succeed before any pair is read: a count of 2 needs 2 + 2 * 4 = 10 bytes.
bool read_table(const std::uint8_t* bytes, std::size_t size, FileFaults* faults)
{
    if (size < count_bytes) {
        faults->unreadable = std::to_string(size) + " bytes, too short for its count of scripts";
        return false;
    }
    const std::size_t count = get_le16(bytes);
    const std::size_t table_end = count_bytes + count * pair_bytes;
    if (table_end > size) {
        faults->unreadable = "its table of " + std::to_string(count) +
                             " scripts runs past the end (" + std::to_string(table_end) +
                             " bytes, the file " + std::to_string(size) + ")";
        return false;
    }
    return true;
}

}  // namespace

// Groups closed for want of an answer still have keywords, so they are not strays.
bool is_stray(const TalkGroup& group)
{
    return group.keywords.empty();
}

// The reference points into the script and lasts no longer than it does.
const TalkLine& fixed_line(const TalkScript& script, TalkFixed line)
{
    return script.fixed[static_cast<int>(line)];
}

const TalkLabel* find_label(const TalkScript& script, int number)
{
    // 0 stands for no label, so a line without a jump can be looked up directly. Where numbers
    // repeat, the first label wins.
    if (number == 0)
        return nullptr;
    for (const TalkLabel& label : script.labels)
        if (label.number == number)
            return &label;
    return nullptr;
}

int read_talk(const std::uint8_t* bytes, std::size_t size,
              const std::string words[common_word_count], TalkFile* talk, FileFaults* faults)
{
    *talk = TalkFile{};
    if (!read_table(bytes, size, faults))
        return file_unreadable;
    const std::size_t count = get_le16(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pair = bytes + count_bytes + i * pair_bytes;
        const int dialogue = get_le16(pair);
        const std::size_t offset = get_le16(pair + 2);
        // Has to come before the search for the extent, which takes the offset to lie inside the
        // file.
        if (offset >= size) {
            leave_out(faults, script_at(dialogue, offset) + " lies past the end of the file (" +
                                  std::to_string(size) + " bytes)");
            continue;
        }
        const std::size_t extent_end = extent_end_of(bytes, size, count, offset);
        std::size_t end = 0;
        if (!find_end(bytes, offset, extent_end, &end)) {
            leave_out(faults, script_at(dialogue, offset) +
                                  (extent_end == size
                                       ? " runs past the end of the file"
                                       : " runs past its end at " + hex_text(extent_end, 4) +
                                             ", where the next script begins,") +
                                  " without reaching 0x90 0x9F 0xC0");
            continue;
        }
        talk->scripts.push_back(read_script(bytes, dialogue, offset, extent_end, end, words));
    }
    return 0;
}

std::string keyword_key(const std::string& keyword)
{
    std::string key = keyword.substr(0, keyword_letters_compared);
    // Folding the case and cutting the length make keywords that differ only in case or in later
    // letters share a key. The cast to unsigned char is needed because tolower is undefined for
    // most negative values.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

const TalkScript* find_script(const TalkFile& talk, int dialogue)
{
    // With a repeated dialogue number the earliest script read wins; the pointer holds only while
    // talk.scripts is unchanged.
    for (const TalkScript& script : talk.scripts)
        if (script.dialogue == dialogue)
            return &script;
    return nullptr;
}
