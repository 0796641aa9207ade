// The text of a sign, coded alike in SIGNS.DAT and DATA.OVL, read byte by
// byte, as the game draws it; rune and plain bytes mix in one sign:
// - bytes 0x80 and up are plain characters, byte - 0x80 (printable ASCII),
//   and 0x8A a line break;
// - bytes below 0x80 are runes: A-Z letters, '[' TH, ']' NG, '^' EA, '\' EE,
//   '_' ST, '@' a word gap, 0x20 a space and 0x0A a line break; a to n,
//   &'()*+,-./0189:; and the bytes 0x0D and 0x0E draw the sign's frame and
//   stand for no letter.
// The lines of a sign are the letters between one side of its frame (the
// rune 'g') and the next, or up to a line break; a line without a letter
// (a plain digit or mark counts as one) is no line. So
// "g FOGSBANE g)g VISITORS gg WELCOME g" is three lines. A byte that stands
// for nothing here is passed over. A text of the one byte 0x0A is the
// blank half of a two-tile sign.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct SignText {
    // Its letters are runes: text holds them transliterated. A sign whose
    // letters are plain is plain, whatever its frame is drawn in.
    bool runes;
    bool blank_half;  // the blank half of a two-tile sign; text is empty
    // Lines apart by '\n', each single-spaced, without spaces at its ends.
    std::string text;
    std::string raw;  // the bytes as they are stored, without the NUL
};

// Decodes length bytes (no NUL among them). Every text reads: what stands
// for nothing is passed over.
SignText decode_sign_text(const std::uint8_t* bytes, std::size_t length);
