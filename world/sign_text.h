// The text of a sign, coded alike in SIGNS.DAT and DATA.OVL. A sign is all
// runes or all plain letters:
// - bytes 0x80 and up are plain characters, byte - 0x80 (printable ASCII),
//   and 0x8A a line break;
// - bytes below 0x80 are runes: A-Z letters, '[' TH, ']' NG, '^' EA, '\' EE,
//   '_' ST, '@' a word gap; a to n and &'()*+,-./0189:; draw the sign's
//   frame and stand for no letter; "gg" ends a line.
// A text of the one byte 0x0A is the blank half of a two-tile sign.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct SignText {
    bool runes;       // written in runes; text holds them transliterated
    bool blank_half;  // the blank half of a two-tile sign; text is empty
    // Lines apart by '\n'. A rune sign's frame is left out, each line's
    // words single-spaced, and lines without a letter dropped; a plain
    // sign's lines are kept as written, without spaces at their ends and
    // without empty lines before the first or after the last.
    std::string text;
    std::string raw;  // the bytes as they are stored, without the NUL
};

// Decodes length bytes (no NUL among them). true with *sign filled, or false
// with what is wrong in *problem, such as "byte 0x32 at 4 is no rune".
bool decode_sign_text(const std::uint8_t* bytes, std::size_t length, SignText* sign,
                      std::string* problem);
