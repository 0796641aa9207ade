/*
 * Turns the coded bytes of one talk line into a list of items and renders such lists as plain
 * text. decode_talk_items walks the bytes once, sending words and characters to an ItemWriter and
 * the rest through read_command, which also steps over operands. The writer holds the state that
 * spans bytes: whether a rune span is open, whether a word still owes a space, and the last
 * character written. trim_lines runs once the whole line is read, and the functions that take a
 * TalkLine rely on its result.
 */
#include "world/talk/talk_text.h"

#include <cstring>

const char* const player_name_stand_in = "Avatar";

namespace {

constexpr std::uint8_t last_word_byte = 0x80;
constexpr std::uint8_t first_character_byte = 0xA0;
constexpr std::uint8_t last_character_byte = 0xFA;
// Maps a byte to ASCII by subtraction: 0xC1 less 0x80 is 0x41, 'A', and the last one, 0xFA, gives
// 0x7A, 'z'.
constexpr std::uint8_t character_offset = 0x80;
constexpr std::uint8_t first_digit_byte = 0xB0;
constexpr std::uint8_t last_digit_byte = 0xB9;
constexpr int amount_digits = 3;
constexpr std::uint8_t no_operation = 0xFF;
// The space is in this list too, so a space written in the script takes the place of the one a
// word owes and the two do not double up.
constexpr const char* space_swallowers = " .,;:!?'\")";

namespace command {
constexpr std::uint8_t ends_talk = 0x82;
constexpr std::uint8_t pause = 0x83;
constexpr std::uint8_t joins_party = 0x84;
constexpr std::uint8_t pays_gold = 0x85;
constexpr std::uint8_t gives_item = 0x86;
constexpr std::uint8_t asks_name = 0x88;
constexpr std::uint8_t karma_up = 0x89;
constexpr std::uint8_t karma_down = 0x8A;
constexpr std::uint8_t calls_guards = 0x8B;
constexpr std::uint8_t if_knows_name = 0x8C;
constexpr std::uint8_t runes = 0x8E;
constexpr std::uint8_t wait_for_key = 0x8F;
constexpr std::uint8_t karma_test = 0xFE;
}  // namespace command

struct SimpleCommand {
    std::uint8_t byte;
    TalkItemKind kind;
};

// Commands without operands that become one item of their own kind with number 0. A command that
// takes operands must not be listed here, since read_command looks here first and would then read
// its operands as text.
constexpr SimpleCommand simple_commands[] = {
    {command::ends_talk, TalkItemKind::ends_talk},
    {command::pause, TalkItemKind::pause},
    {command::joins_party, TalkItemKind::joins_party},
    {command::asks_name, TalkItemKind::asks_name},
    {command::calls_guards, TalkItemKind::calls_guards},
    {talk_line_break, TalkItemKind::line_break},
    {command::wait_for_key, TalkItemKind::wait_for_key},
};

struct ItemName {
    int item;
    const char* name;
};

constexpr ItemName item_names[] = {
    {0x41, "food"},    {0x43, "a key"},   {0x46, "a grapple"}, {0x49, "a spyglass"},
    {0x4A, "a badge"}, {0x4B, "a skull key"}, {0x08, "a weapon"}, {0x1C, "a weapon"},
};

bool is_character(std::uint8_t byte)
{
    return byte >= first_character_byte && byte <= last_character_byte;
}

// The kinds that put something visible on a line. Trimming looks at these alone and steps over
// deeds.
bool is_text(TalkItemKind kind)
{
    return kind == TalkItemKind::text || kind == TalkItemKind::runes ||
           kind == TalkItemKind::player_name;
}

// Builds a line item by item. Spacing is settled late: a word only notes that it owes a space, and
// what comes next decides whether that space is written.
struct ItemWriter {
    TalkLine line;
    bool in_runes = false;
    bool space_owed = false;  // after a word or the player's name
    char last = '\0';         // the text's last character so far; '\0' none yet

    // The run that text goes to now. A new one opens when the last item is of another kind, so a
    // deed or a rune switch splits the text while plain letters in a row share one item.
    std::string& run()
    {
        const TalkItemKind kind = in_runes ? TalkItemKind::runes : TalkItemKind::text;
        if (line.items.empty() || line.items.back().kind != kind)
            line.items.push_back({kind, "", 0, 0});
        return line.items.back().text;
    }

    // A space between words goes with the run before it, so that a rune
    // span holds its letters alone.
    void space()
    {
        // After a deed, the player's name or at the line's start there is no run to extend, so the
        // space opens one of the current kind.
        const bool after_run = !line.items.empty() && (line.items.back().kind == TalkItemKind::text ||
                                                       line.items.back().kind == TalkItemKind::runes);
        (after_run ? line.items.back().text : run()) += ' ';
    }

    void character(char c)
    {
        if (space_owed && std::strchr(space_swallowers, c) == nullptr)
            space();
        // The debt is cleared even when the space was swallowed: after a word and ".", a letter
        // follows the full stop directly unless the script has its own space.
        space_owed = false;
        run() += c;
        last = c;
    }

    void stand_apart()
    {
        if (space_owed || (last != '\0' && last != ' ' && last != '"' && last != '\n'))
            space();
    }

    void word(const std::string& word)
    {
        // Returning before stand_apart keeps an empty word from leaving a space or a debt behind.
        if (word.empty())
            return;
        stand_apart();
        run() += word;
        last = word.back();
        space_owed = true;
    }

    void player_name()
    {
        stand_apart();
        line.items.push_back({TalkItemKind::player_name, "", 0, 0});
        last = 'r';
        space_owed = true;
    }

    // Deeds other than a line break leave space_owed and last alone, so spacing carries across
    // them: a word, a pause, then "W" still gets a space, which opens the run after the pause.
    void deed(TalkItemKind kind, int number = 0, int karma = 0)
    {
        const bool karma_step = kind == TalkItemKind::karma_up || kind == TalkItemKind::karma_down;
        // Only steps directly next to each other merge: 0x89 0x89 gives one item with number 2,
        // but a letter between them gives two items with number 1.
        if (karma_step && !line.items.empty() && line.items.back().kind == kind) {
            ++line.items.back().number;
            return;
        }
        line.items.push_back({kind, "", number, karma});
        if (kind == TalkItemKind::line_break) {
            space_owed = false;
            last = '\n';
        }
    }
};

// The byte at i of the line, or -1 past its end.
int operand(const std::uint8_t* bytes, std::size_t length, std::size_t i)
{
    return i < length ? bytes[i] : -1;
}

// The amount of 0x85's three digits, or -1 where they are not all there.
int gold_amount(const std::uint8_t* bytes, std::size_t length, std::size_t first)
{
    int amount = 0;
    for (int d = 0; d < amount_digits; ++d) {
        const int byte = operand(bytes, length, first + static_cast<std::size_t>(d));
        // The -1 of a missing byte fails the lower bound here, so a short line and a byte that is
        // no digit end the same way.
        if (byte < first_digit_byte || byte > last_digit_byte)
            return -1;
        // Bytes 0xB1 0xB2 0xB5 make 1, then 12, then 125.
        amount = amount * 10 + (byte - first_digit_byte);
    }
    return amount;
}

// The command at bytes[i] with its operands; the index of its last byte.
std::size_t read_command(const std::uint8_t* bytes, std::size_t length, std::size_t i,
                         ItemWriter* writer)
{
    const std::uint8_t byte = bytes[i];
    for (const SimpleCommand& simple : simple_commands)
        if (simple.byte == byte) {
            writer->deed(simple.kind);
            return i;
        }
    switch (byte) {
    case talk_player_name: writer->player_name(); return i;
    // Adds no item, only switches the kind of the runs that follow. Without a second 0x8E the rest
    // of the line stays in runes.
    case command::runes: writer->in_runes = !writer->in_runes; return i;
    case command::karma_up: writer->deed(TalkItemKind::karma_up, 1); return i;
    case command::karma_down: writer->deed(TalkItemKind::karma_down, 1); return i;
    // Kept as an item because text_before_command stops at it.
    case no_operation: writer->deed(TalkItemKind::nothing); return i;
    case command::pays_gold:
        writer->deed(TalkItemKind::pays_gold, gold_amount(bytes, length, i + 1));
        // All three bytes are passed over even when the amount is -1. The index may then lie past
        // the line's end, which simply ends the loop in decode_talk_items.
        return i + amount_digits;
    case command::gives_item:
        writer->deed(TalkItemKind::gives_item, operand(bytes, length, i + 1));
        return i + 1;
    case command::if_knows_name: {
        const int target = operand(bytes, length, i + 1);
        // 0xFF gives 255 - 145 + 1 = 111, outside 1 to 10, so it becomes 0, as a missing operand
        // does.
        writer->deed(TalkItemKind::if_knows_name,
                     talk_label_number(target));
        return i + 1;
    }
    case command::karma_test: {
        const int value = operand(bytes, length, i + 1);
        const int target = operand(bytes, length, i + 2);
        writer->deed(TalkItemKind::karma_test,
                     talk_label_number(target),
                     value < 0 ? 0 : value);
        return i + 2;
    }
    default: break;
    }
    // Reached only by bytes that neither the table nor the switch took, so label bytes become
    // jumps and the rest keep their value as unknown items.
    if (talk_label_number(byte) != 0)
        writer->deed(TalkItemKind::jump, talk_label_number(byte));
    else
        writer->deed(TalkItemKind::unknown, byte);
    return i;
}

void strip_front(std::vector<TalkItem>* items, std::size_t first, std::size_t end)
{
    for (std::size_t i = first; i < end; ++i) {
        TalkItem& item = (*items)[i];
        if (!is_text(item.kind))
            continue;
        if (item.kind == TalkItemKind::player_name)
            return;
        // In a run of spaces alone nothing is found, so the whole run is erased and the loop goes
        // on to the next one.
        item.text.erase(0, item.text.find_first_not_of(' '));
        if (!item.text.empty())
            return;
    }
}

void strip_back(std::vector<TalkItem>* items, std::size_t first, std::size_t end)
{
    for (std::size_t i = end; i-- > first;) {
        TalkItem& item = (*items)[i];
        if (!is_text(item.kind))
            continue;
        if (item.kind == TalkItemKind::player_name)
            return;
        const std::size_t last = item.text.find_last_not_of(' ');
        item.text.erase(last == std::string::npos ? 0 : last + 1);
        if (!item.text.empty())
            return;
    }
}

// Spaces off both ends of every line, and the runs left empty.
void trim_lines(TalkLine* line)
{
    std::vector<TalkItem>& items = line->items;
    std::size_t start = 0;
    // Runs one step past the last item so that the line after the last break, or the only line, is
    // trimmed too.
    for (std::size_t i = 0; i <= items.size(); ++i)
        if (i == items.size() || items[i].kind == TalkItemKind::line_break) {
            strip_front(&items, start, i);
            strip_back(&items, start, i);
            start = i + 1;
        }
    std::vector<TalkItem> kept;
    // Only text and rune runs are dropped when empty. Deeds and the player's name have no text
    // either and must stay.
    for (TalkItem& item : items)
        if (!(item.kind == TalkItemKind::text || item.kind == TalkItemKind::runes) ||
            !item.text.empty())
            kept.push_back(std::move(item));
    items = std::move(kept);
}

}  // namespace

int talk_label_number(int byte)
{
    // 0x91 gives 1 and 0x9A gives 10. A missing operand, -1, gives -145 and so 0.
    const int number = byte - talk_first_label + 1;
    return number >= 1 && number <= talk_label_count ? number : 0;
}

TalkLine decode_talk_items(const std::uint8_t* bytes, std::size_t length,
                           const std::string words[common_word_count])
{
    ItemWriter writer;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t byte = bytes[i];
        // The byte itself is the index, so words must have an entry for each value up to 0x80.
        if (byte <= last_word_byte)
            writer.word(words[byte]);
        else if (is_character(byte))
            writer.character(static_cast<char>(byte - character_offset));
        else
            i = read_command(bytes, length, i, &writer);
    }
    trim_lines(&writer.line);
    return writer.line;
}

std::string spoken_words(const TalkLine& line)
{
    std::string words;
    for (const TalkItem& item : line.items) {
        if (item.kind == TalkItemKind::text || item.kind == TalkItemKind::runes)
            words += item.text;
        else if (item.kind == TalkItemKind::player_name)
            words += player_name_stand_in;
        else if (item.kind == TalkItemKind::line_break)
            words += '\n';
    }
    return words;
}

std::string text_before_command(const TalkLine& line)
{
    std::string text;
    for (const TalkItem& item : line.items) {
        // The player's name, a rune span and a line break end the text here just as a deed does.
        if (item.kind != TalkItemKind::text)
            break;
        text += item.text;
    }
    const std::size_t quote = text.find('"');
    if (quote != std::string::npos)
        text.erase(quote);
    // Trimming again is needed because the cut can bare a space inside the line: Marta "x" is cut
    // to "Marta " first.
    const std::size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

int line_jump(const TalkLine& line)
{
    // Looking at the last item is enough because trim_lines has removed empty runs: spaces after
    // the jump byte do not hide it.
    if (line.items.empty() || line.items.back().kind != TalkItemKind::jump)
        return 0;
    return line.items.back().number;
}

bool line_leaves(const TalkLine& line)
{
    return !line.items.empty() && (line.items.back().kind == TalkItemKind::ends_talk ||
                                   line.items.back().kind == TalkItemKind::jump);
}

const char* given_item_name(int item)
{
    for (const ItemName& named : item_names)
        if (named.item == item)
            return named.name;
    return "an item";
}

std::string decode_talk_line(const std::uint8_t* bytes, std::size_t length,
                             const std::string words[common_word_count], TalkLineKind kind)
{
    const TalkLine line = decode_talk_items(bytes, length, words);
    return kind == TalkLineKind::spoken ? spoken_words(line) : text_before_command(line);
}
