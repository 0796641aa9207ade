// What a reader could not take of one of the game's files. A player's files
// come from any release, patched or modded, so a reader refuses only what
// it cannot read at all: then the whole file (its size, its table of
// offsets, a terminator missing), whose parts are left out as if the file
// were absent, or one record (a person off the map, a script past the end
// of the file), which is left out alone while the rest of the file stays.
// Readers print nothing of it: the program says once what it left out.
#pragma once

#include <string>

// The status of a reader whose file cannot be read at all, besides 0,
// file_absent (gamedata/gamedata.h) and -1, a failure of the run (out of
// memory) after its line.
constexpr int file_unreadable = 2;

struct FileFaults {
    std::string unreadable;  // why the whole file cannot be read; empty: it can
    int left_out = 0;        // records left out alone
    std::string first;       // the first of them and why: "slot 5 of Yew ..."
};

// Counts one record left out, keeping the first reason.
void leave_out(FileFaults* faults, const std::string& why);

// Whether everything of the file was used.
bool used_whole(const FileFaults& faults);

// The words of a warning about the file, after its name and before what
// the program leaves out with it: "1000 bytes, not the 4608 of 8 places",
// "2 of its records cannot stand and are left out, the first: ...". Empty
// for a file used whole.
std::string fault_words(const FileFaults& faults);
