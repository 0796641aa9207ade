/*
 * Turns the stored bytes of one sign into readable text. The first byte settles whether the sign
 * is runes or plain, and the matching decoder then refuses a byte of the other kind. Decoding and
 * tidying are separate passes: the decoder writes a newline for each line break and leaves spaces
 * as they fall, then the tidying cuts the text into lines, trims them and drops the empty ones
 * that this kind of sign does not keep.
 */
#include "world/sign_text.h"

#include <cstring>
#include <vector>

#include "world/world_file.h"

namespace {

constexpr std::uint8_t first_plain_byte = 0x80;
constexpr std::uint8_t plain_line_break = 0x8A;
constexpr std::uint8_t blank_half_byte = 0x0A;
constexpr char word_gap = '@';
constexpr char line_end_rune = 'g';  // twice in a row; once it is frame
constexpr const char* frame_runes = "abcdefghijklmn&'()*+,-./0189:;";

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

// The position counts from the start of the sign's text, not of the file.
std::string byte_problem(std::uint8_t byte, std::size_t at, const char* what)
{
    return "byte " + hex_text(byte, 2) + " at " + std::to_string(at) + " is " + what;
}

// Adds the letters a rune stands for: one or two, a space for a word gap,
// none for the frame. false for a byte that is no rune.
bool add_rune_letters(char rune, std::string* text)
{
    if ((rune >= 'A' && rune <= 'Z') || rune == word_gap) {
        *text += rune == word_gap ? ' ' : rune;
        return true;
    }
    for (const Digraph& digraph : digraphs)
        if (digraph.rune == rune) {
            *text += digraph.letters;
            return true;
        }
    // strchr also finds the NUL that ends frame_runes, so without the first test a zero byte would
    // pass as frame.
    return rune != '\0' && std::strchr(frame_runes, rune) != nullptr;
}

bool decode_runes(const std::uint8_t* bytes, std::size_t length, std::string* text,
                  std::string* problem)
{
    for (std::size_t at = 0; at < length; ++at) {
        const char rune = static_cast<char>(bytes[at]);
        if (bytes[at] >= first_plain_byte) {
            *problem = "mixes runes and plain letters";
            return false;
        }
        // Must come before the lookup, which would take both runes as frame and lose the line
        // break. If exactly three stand in a row, the first two end the line and the third is
        // frame.
        if (rune == line_end_rune && at + 1 < length && bytes[at + 1] == line_end_rune) {
            *text += '\n';
            ++at;
            continue;
        }
        if (!add_rune_letters(rune, text)) {
            *problem = byte_problem(bytes[at], at, "no rune");
            return false;
        }
    }
    return true;
}

bool decode_plain(const std::uint8_t* bytes, std::size_t length, std::string* text,
                  std::string* problem)
{
    for (std::size_t at = 0; at < length; ++at) {
        if (bytes[at] < first_plain_byte) {
            *problem = "mixes runes and plain letters";
            return false;
        }
        // 0xC1 gives 65, 'A'; 0xFF gives 127, past '~', and is refused.
        const int character = bytes[at] - first_plain_byte;
        if (bytes[at] == plain_line_break) {
            *text += '\n';
        } else if (character >= ' ' && character <= '~') {
            *text += static_cast<char>(character);
        } else {
            *problem = byte_problem(bytes[at], at, "no plain letter");
            return false;
        }
    }
    return true;
}

std::vector<std::string> split_lines(const std::string& text)
{
    // Starts with one empty line so that back() is valid; a newline at the end of the text gives
    // an empty last line.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

std::string trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string single_spaced(const std::string& line)
{
    std::string words;
    for (char c : trimmed(line))
        if (c != ' ' || words.back() != ' ')  // trimmed: the first is no space
            words += c;
    return words;
}

std::string joined(const std::vector<std::string>& lines, std::size_t first, std::size_t end)
{
    std::string text;
    for (std::size_t i = first; i < end; ++i)
        text += (i == first ? "" : "\n") + lines[i];
    return text;
}

// Frame runes add nothing, so a line of frame alone comes out empty or all spaces and is dropped
// here.
std::string tidy_runes(const std::string& text)
{
    std::vector<std::string> kept;
    for (const std::string& line : split_lines(text))
        if (!single_spaced(line).empty())
            kept.push_back(single_spaced(line));
    return joined(kept, 0, kept.size());
}

std::string tidy_plain(const std::string& text)
{
    std::vector<std::string> lines = split_lines(text);
    for (std::string& line : lines)
        line = trimmed(line);
    // Narrows the range from both sides, so gaps inside stay: the lines "", "A", "", "B", "" leave
    // first 1 and end 4, which keeps the empty line between A and B.
    std::size_t first = 0;
    std::size_t end = lines.size();
    while (first < end && lines[first].empty())
        ++first;
    while (end > first && lines[end - 1].empty())
        --end;
    return joined(lines, first, end);
}

}  // namespace

bool decode_sign_text(const std::uint8_t* bytes, std::size_t length, SignText* sign,
                      std::string* problem)
{
    *sign = SignText{};
    sign->raw.assign(reinterpret_cast<const char*>(bytes), length);
    // Tested before the kind is chosen: 0x0A is below 0x80 and would be refused as no rune.
    if (length == 1 && bytes[0] == blank_half_byte) {
        sign->blank_half = true;
        return true;
    }
    // An empty text counts as plain and decodes to an empty string; the length test also keeps
    // bytes[0] from being read.
    sign->runes = length > 0 && bytes[0] < first_plain_byte;
    std::string text;
    const bool decoded = sign->runes ? decode_runes(bytes, length, &text, problem)
                                     : decode_plain(bytes, length, &text, problem);
    if (!decoded) {
        *sign = SignText{};
        return false;
    }
    sign->text = sign->runes ? tidy_runes(text) : tidy_plain(text);
    return true;
}
