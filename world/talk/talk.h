// What people say: TOWNE.TLK, DWELLING.TLK, CASTLE.TLK and KEEP.TLK, read
// whole. A file begins with a 16-bit count, then that many pairs of 16-bit
// numbers: a dialogue number (the one a person of the file's .NPC carries)
// and the offset of its script. A script is a run of NUL-terminated lines,
// coded as world/talk/talk_text.h says:
// 1. five fixed lines: name, look (the description), greeting, job, bye;
// 2. keyword groups: a keyword line, more keyword lines each after an OR
//    line (the one byte 0x87), then the answer; until a line begins with
//    0x90;
// 3. label sections: 0x90, the label byte (0x91 to 0x9A, labels 1 to 10),
//    a text line; where 0x90 follows, a statement, else a question: the
//    reply to any answer not listed, then its keyword groups;
// 4. the end, 0x90 0x9F 0xC0, which also ends a last line without its NUL.
// A script's extent runs from its offset to the next higher offset of the
// table, or the end of the file; scripts may share one entry's bytes.
//
// A keyword holds characters only; a line of words or commands, or an
// empty one, where a keyword should stand is kept as a stray line, named by
// what it follows: the rest of an answer split from it by an extra NUL,
// a question's answer whose keyword is missing, the answer cut off from its
// group by an OR out of place (whose group then took the next keyword as
// its answer). A statement that ends the conversation or jumps and is
// followed by one more line is read as a question whose reply no answer
// reaches.
//
// The reader refuses only a file that cannot be read at all (too short for
// its count, a table past its end: faults->unreadable says why), and leaves
// out alone a script whose offset lies past the file or that does not reach
// its end inside its extent. Nothing else is refused: every byte inside a
// script reads as something.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/file_faults.h"
#include "world/overlay_layout.h"
#include "world/talk/talk_text.h"

enum class TalkFixed { name, look, greeting, job, bye };
constexpr int talk_fixed_lines = 5;

enum class TalkGroupFault {
    none,
    no_answer,          // its keywords, then the section ends
    answer_is_keyword,  // an OR out of place follows: the answer is the next keyword
    stray,              // a line where a keyword should stand
    split_answer,       // a stray after an answer: its rest, split by an extra NUL
    lone_answer,        // a stray after a question's reply: its keyword is missing
    cut_by_or,          // a stray after an OR out of place: the answer of the group before
};

// A keyword group, or a stray line (no keywords, the line as its answer).
struct TalkGroup {
    std::vector<std::string> keywords;  // as the file spells them
    TalkLine answer;
    TalkGroupFault fault = TalkGroupFault::none;
};

bool is_stray(const TalkGroup& group);

enum class TalkLabelKind { statement, question };

struct TalkLabel {
    int number;  // 1 to 10; 0 for a label byte outside them
    int byte;    // the byte after 0x90; -1 where the script ends first
    TalkLabelKind kind;
    TalkLine text;
    TalkLine reply;          // a question's, to any answer not listed
    bool reply_unreachable;  // the text ends the conversation or jumps
    std::vector<TalkGroup> groups;
};

struct TalkScript {
    int dialogue = 0;
    int offset = 0;
    int extent = 0;  // bytes from the offset to the next higher one, or the file's end
    TalkLine fixed[talk_fixed_lines];
    // The fixed lines in the game's words: the name up to its first quote or
    // command, without closing punctuation (the game frames it: "My name is
    // ..."); the look up to its first line break, quote or command; what the
    // look goes on with after a line break, which the person says at once;
    // the greeting; the job's words, or where an empty job jumps, the words
    // of its label's text.
    std::string name;
    std::string description;
    TalkLine first_words;
    std::string greeting;
    std::string job;
    std::vector<TalkGroup> groups;
    std::vector<TalkLabel> labels;  // in the file's order
};

const TalkLine& fixed_line(const TalkScript& script, TalkFixed line);

// The label of that number, or null.
const TalkLabel* find_label(const TalkScript& script, int number);

struct TalkFile {
    std::vector<TalkScript> scripts;  // in the table's order, those left out left out
};

// Reads a .TLK held in memory with DATA.OVL's common words: 0, with the
// scripts left out counted in *faults, or file_unreadable (the reason in
// faults->unreadable), *talk then empty.
int read_talk(const std::uint8_t* bytes, std::size_t size,
              const std::string words[common_word_count], TalkFile* talk, FileFaults* faults);

// What the game compares of a keyword: its first four letters (all of a
// shorter one), case set aside. "Shards" and "shar" are both "shar".
constexpr std::size_t keyword_letters_compared = 4;
std::string keyword_key(const std::string& keyword);

// The first script of that dialogue number, or null.
const TalkScript* find_script(const TalkFile& talk, int dialogue);
