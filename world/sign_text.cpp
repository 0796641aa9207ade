/*
 * Turns the bytes of one sign into lines of readable text and decides whether the sign counts as
 * runic. The top bit of a byte sends it to the plain or the rune reader, and both feed the same
 * SignReading, so the two codings can mix within a line. That shared state drops lines without a
 * letter and squeezes runs of spaces; the lines kept are then trimmed and joined by newlines.
 */
#include "world/sign_text.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::uint8_t first_plain_byte = 0x80;
constexpr std::uint8_t plain_line_break = 0x8A;
constexpr std::uint8_t rune_line_break = 0x0A;
constexpr std::uint8_t blank_half_byte = 0x0A;
constexpr char word_gap = '@';
constexpr char frame_side = 'g';

struct Digraph {
    char rune;
    const char* letters;
};

constexpr Digraph digraphs[] = {
    {'[', "TH"},
    {']', "NG"},
    {'^', "EA"},
    {'\\', "EE"},
    {'_', "ST"},
};

// The sign as it is read: its lines so far and its letters of each kind.
struct SignReading {
    std::vector<std::string> lines;
    std::string line;
    bool line_has_letter = false;
    int rune_letters = 0;
    int plain_letters = 0;

    // The text is cleared even when the line is dropped, so the spaces between two frame sides do
    // not leak into the next line.
    void end_line()
    {
        if (line_has_letter)
            lines.push_back(line);
        line.clear();
        line_has_letter = false;
    }

    void space()
    {
        if (!line.empty() && line.back() != ' ')
            line += ' ';
    }

    void letters(const char* text)
    {
        line += text;
        line_has_letter = true;
    }
};

bool is_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void read_plain(std::uint8_t byte, SignReading* sign)
{
    // 0xC1 gives 0x41, 'A'; 0xFF gives 127, which is past '~' and adds nothing.
    const int character = byte - first_plain_byte;
    if (byte == plain_line_break) {
        sign->end_line();
    } else if (character == ' ') {
        sign->space();
    } else if (character > ' ' && character <= '~') {
        const char text[] = {static_cast<char>(character), '\0'};
        sign->letters(text);
        sign->plain_letters += is_letter(text[0]);
    }
}

void read_rune(std::uint8_t byte, SignReading* sign)
{
    const char rune = static_cast<char>(byte);
    if (rune == frame_side || byte == rune_line_break) {
        sign->end_line();
        return;
    }
    if (rune == word_gap || rune == ' ') {
        sign->space();
        return;
    }
    if (rune >= 'A' && rune <= 'Z') {
        const char text[] = {rune, '\0'};
        sign->letters(text);
        ++sign->rune_letters;
        return;
    }
    for (const Digraph& digraph : digraphs)
        if (digraph.rune == rune) {
            // A digraph adds two characters but counts as one letter: '[' appends "TH" and raises
            // rune_letters by 1.
            sign->letters(digraph.letters);
            ++sign->rune_letters;
            return;
        }
    // The frame and the bytes that stand for nothing add no letter.
}

std::string trimmed(const std::string& line)
{
    const std::size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? "" : line.substr(0, end + 1);
}

}  // namespace

SignText decode_sign_text(const std::uint8_t* bytes, std::size_t length)
{
    SignText sign{};
    sign.raw.assign(reinterpret_cast<const char*>(bytes), length);
    if (length == 1 && bytes[0] == blank_half_byte) {
        sign.blank_half = true;
        return sign;
    }
    SignReading reading;
    for (std::size_t at = 0; at < length; ++at) {
        if (bytes[at] >= first_plain_byte)
            read_plain(bytes[at], &reading);
        else
            read_rune(bytes[at], &reading);
    }
    // The last line may lack a closing frame side or break, so it is ended here.
    reading.end_line();
    for (const std::string& line : reading.lines)
        sign.text += (sign.text.empty() ? "" : "\n") + trimmed(line);
    // A tie goes to runes: 3 and 3 give true. Without the first test, a sign of digits alone, 0
    // and 0, would count as runic.
    sign.runes = reading.rune_letters > 0 && reading.rune_letters >= reading.plain_letters;
    return sign;
}
