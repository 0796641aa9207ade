// The coding of what people say (the lines of a .TLK script):
// - bytes 0xA0 to 0xFA are the characters byte - 0x80 (space to 'z');
// - bytes 0x01 to 0x80 are common words, the byte the word's code in
//   DATA.OVL's table (OverlayTables::common_words); an empty word adds
//   nothing, not even a space;
// - every other byte from 0x81 is a command: 0x81 the player's name, 0x8D a
//   line break.
// A word stands apart: a space goes before it unless the text so far is
// empty or ends in a space, a quote or a line break, and one after it,
// which is written only when a character other than a space or punctuation
// (. , ; : ! ? ' " ) follows; at a line break or the line's end it is
// dropped. So "Marta", the code of "the", "Weaver" reads "Marta the Weaver",
// and "a tall", the code of "man", "." reads "a tall man.". Spaces at the
// ends of each line of the text are dropped.
//
// A name or a description ends at its first quote or command byte. The
// other lines shown keep their line breaks, write the player's name as
// "Avatar", standing apart as a word does, and pass over other commands,
// which do things in play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "world/overlay_layout.h"

constexpr std::uint8_t talk_player_name = 0x81;
constexpr std::uint8_t talk_line_break = 0x8D;
extern const char* const player_name_stand_in;  // "Avatar"

enum class TalkLineKind {
    name_or_description,  // ends at a quote or command
    spoken,               // greeting, job: line breaks and the player's name
};

// The text of length bytes (no NUL among them).
std::string decode_talk_line(const std::uint8_t* bytes, std::size_t length,
                             const std::string words[common_word_count], TalkLineKind kind);
