/*
 * Turns the coded bytes of one script line into plain text. decode_talk_line walks the bytes once
 * and hands characters, words and breaks to a LineWriter, which decides where spaces go; the
 * finished text then passes through trimmed_lines. Besides the text itself, the owed space is the
 * only state carried from one byte to the next.
 */
#include "world/talk_text.h"

#include <cstring>

const char* const player_name_stand_in = "Avatar";

namespace {

constexpr std::uint8_t last_word_byte = 0x80;
constexpr std::uint8_t first_character_byte = 0xA0;
constexpr std::uint8_t last_character_byte = 0xFA;
constexpr std::uint8_t character_offset = 0x80;
constexpr const char* space_swallowers = " .,;:!?'\")";

struct LineWriter {
    std::string text;
    bool space_owed = false;  // after a word

    // Settles the owed space: written before a letter, dropped before a space or punctuation. c
    // must not be NUL, which strchr would find as the terminator; the lowest byte is_character
    // accepts gives a space, so none arrives.
    void character(char c)
    {
        if (space_owed && std::strchr(space_swallowers, c) == nullptr)
            text += ' ';
        space_owed = false;
        text += c;
    }

    void word(const std::string& word)
    {
        // Returning here leaves space_owed untouched, so an empty word does not lose the space due
        // after the word before it.
        if (word.empty())
            return;
        const bool apart = space_owed || (!text.empty() && text.back() != ' ' &&
                                          text.back() != '"' && text.back() != '\n');
        if (apart)
            text += ' ';
        text += word;
        space_owed = true;
    }

    void line_break()
    {
        space_owed = false;
        text += '\n';
    }
};

bool is_character(std::uint8_t byte)
{
    return byte >= first_character_byte && byte <= last_character_byte;
}

// Spaces off both ends of every line.
std::string trimmed_lines(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        const std::size_t first = line.find_first_not_of(' ');
        // A line of spaces alone adds no text but still gets its break below, so blank lines
        // survive.
        if (first != std::string::npos)
            out += line.substr(first, line.find_last_not_of(' ') - first + 1);
        if (end == std::string::npos)
            return out;
        out += '\n';
        start = end + 1;
    }
}

}  // namespace

std::string decode_talk_line(const std::uint8_t* bytes, std::size_t length,
                             const std::string words[common_word_count], TalkLineKind kind)
{
    const bool short_line = kind == TalkLineKind::name_or_description;
    LineWriter writer;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t byte = bytes[i];
        if (byte <= last_word_byte) {
            writer.word(words[byte]);
            continue;
        }
        if (is_character(byte)) {
            // For example 0xC1 less 0x80 is 0x41, 'A'.
            const char c = static_cast<char>(byte - character_offset);
            if (short_line && c == '"')
                break;
            writer.character(c);
            continue;
        }
        if (short_line)
            break;
        if (byte == talk_line_break)
            writer.line_break();
        else if (byte == talk_player_name)
            writer.word(player_name_stand_in);
    }
    return trimmed_lines(writer.text);
}
