// The coding of what people say (the lines of a .TLK script), read into
// items: runs of text, rune spans, the player's name, line breaks and the
// deeds of the commands.
// - bytes 0xA0 to 0xFA are the characters byte - 0x80 (space to 'z');
// - bytes 0x01 to 0x80 are common words, the byte the word's code in
//   DATA.OVL's table (OverlayTables::common_words); an empty word adds
//   nothing, not even a space;
// - every other byte from 0x81 is a command; 0x85 takes the three digit
//   characters of an amount after it, 0x86 an item byte, 0x8C a label byte
//   (or 0xFF), 0xFE a value and a label byte. An operand is never a word or
//   a character, whatever its value; a line that ends before its operands
//   leaves them unknown. 0xFF does nothing; bytes the coding does not
//   define (0x87 and 0x90 inside a line, 0x9B to 0x9F, 0xFB to 0xFD) are
//   kept as unknown items, which nothing shows.
// A word stands apart: a space goes before it unless the text so far is
// empty or ends in a space, a quote or a line break, and one after it,
// which is written only when a character other than a space or punctuation
// (. , ; : ! ? ' " ) follows; at a line break or the line's end it is
// dropped. The player's name stands apart as a word does. So "Marta", the
// code of "the", "Weaver" reads "Marta the Weaver", and "a tall", the code
// of "man", "." reads "a tall man.". Spaces at the ends of each line of the
// text are dropped.
//
// A name or a description ends at its first quote or command byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/overlay_layout.h"

constexpr std::uint8_t talk_player_name = 0x81;
constexpr std::uint8_t talk_line_break = 0x8D;
constexpr std::uint8_t talk_or = 0x87;
constexpr std::uint8_t talk_label_section = 0x90;
constexpr std::uint8_t talk_first_label = 0x91;  // label 1; 0x9A label 10
constexpr int talk_label_count = 10;
extern const char* const player_name_stand_in;  // "Avatar"

// The number of a label byte, 1 to 10; 0 for any other byte.
int talk_label_number(int byte);

enum class TalkItemKind {
    text,
    runes,         // text between the two bytes 0x8E of a pair, in rune letters
    player_name,   // 0x81
    line_break,    // 0x8D
    pause,         // 0x83
    wait_for_key,  // 0x8F
    pays_gold,     // 0x85: number the amount, -1 where its digits are not all there
    gives_item,    // 0x86: number the item byte, -1 where the line ends before it
    karma_up,      // 0x89: number the steps, one per byte in a row
    karma_down,    // 0x8A
    calls_guards,  // 0x8B
    joins_party,   // 0x84
    ends_talk,     // 0x82
    asks_name,     // 0x88
    if_knows_name, // 0x8C T: number the label T jumps to, 0 for 0xFF (the line just stops)
    karma_test,    // 0xFE V L: karma V, number the label L
    jump,          // 0x91 to 0x9A: number the label, 1 to 10
    nothing,       // 0xFF, which does nothing but end a name or a look
    unknown,       // number the byte
};

struct TalkItem {
    TalkItemKind kind;
    std::string text;  // of text and runes
    int number = 0;    // as the kind says; a label outside 1 to 10 is 0
    int karma = 0;     // of a karma test: at least this much
};

struct TalkLine {
    std::vector<TalkItem> items;
};

// The items of length bytes (no NUL among them).
TalkLine decode_talk_items(const std::uint8_t* bytes, std::size_t length,
                           const std::string words[common_word_count]);

// What is said, without the deeds: text and runes as letters, the player's
// name as "Avatar", line breaks as '\n'.
std::string spoken_words(const TalkLine& line);

// What a name or a description shows: the line's text up to its first
// command, cut at its first quote, without spaces at its end.
std::string text_before_command(const TalkLine& line);

// The label a line jumps to as its last item (1 to 10), else 0.
int line_jump(const TalkLine& line);

// Whether the line's last item leaves it for good: the conversation ends
// or it jumps to a label.
bool line_leaves(const TalkLine& line);

// The name of what 0x86 gives: "food", "a key", "a grapple", "a spyglass",
// "a badge", "a skull key", "a weapon" (0x08, 0x1C), else "an item".
const char* given_item_name(int item);

enum class TalkLineKind {
    name_or_description,  // ends at a quote or command
    spoken,               // every word said, without the deeds
};

// The text of length bytes (no NUL among them): text_before_command or
// spoken_words of their items.
std::string decode_talk_line(const std::uint8_t* bytes, std::size_t length,
                             const std::string words[common_word_count], TalkLineKind kind);
