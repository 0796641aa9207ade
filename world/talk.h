// What people say: TOWNE.TLK, DWELLING.TLK, CASTLE.TLK and KEEP.TLK. A file
// begins with a 16-bit count, then that many pairs of 16-bit numbers: a
// dialogue number (the one a person of the file's .NPC carries) and the
// offset of its script. A script is a run of NUL-terminated lines: 0 the
// name, 1 the description (what "look" says), 2 the greeting, 3 the job, 4
// goodbye, then keywords and answers. The atlas shows the first four, coded
// as world/talk_text.h says, and reads no further: the game's own scripts
// use codes of empty words in their later sections, which are no fault.
//
// The scripts serve all eight places of a file, so the reader's words name
// a script by its dialogue number. A file too short for its count, or whose
// table runs past its end, cannot be read at all; a script whose offset
// lies past the end or into the table, or a shown line (name, description,
// greeting, job) without its NUL before the end, cannot stand and is left
// out alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/file_faults.h"
#include "gamedata/gamedata.h"
#include "world/overlay_layout.h"

struct TalkScript {
    int dialogue;
    int offset;
    std::string name;         // "Marta the Weaver"
    std::string description;  // "a tall woman with a cane"
    std::string greeting;
    std::string job;
};

struct TalkFile {
    std::vector<TalkScript> scripts;  // in the table's order
};

// Reads a .TLK held in memory with DATA.OVL's common words: 0, with the
// scripts left out counted in *faults, or file_unreadable, *talk then empty.
int read_talk(const std::uint8_t* bytes, std::size_t size,
              const std::string words[common_word_count], TalkFile* talk, FileFaults* faults);

// The first script of that dialogue number, or null.
const TalkScript* find_script(const TalkFile& talk, int dialogue);
