// What the atlas made of each of the game's files beyond the dungeons'
// (DATA.OVL, BRIT.DAT, UNDER.DAT, SIGNS.DAT, LOOK2.DAT and the towns',
// dwellings', castles' and keeps' .DAT, .NPC and .TLK): a note for a file
// that is not there, and a warning for one that is there but was not used
// whole, either because it cannot be read at all (its parts are then left
// out as for an absent file) or because records of it cannot stand. The run
// prints each as one line on standard error ("note: no 'BRIT.DAT': the
// atlas leaves out Britannia", "warning: 'CASTLE.NPC': 1000 bytes, not the
// 4608 of 8 places' blocks of 576: the atlas leaves out the castles'
// people") and the pages say them again: the index all of them, a place's
// page those of its group. A run with a warning is a partial atlas.
#pragma once

#include <string>
#include <vector>

#include "gamedata/file_faults.h"
#include "world/towns/towns.h"
#include "world/world.h"

enum class NoteKind { note, warning };

// Whose pages show a note besides the index: every place's, or none.
constexpr int every_group = -1;
constexpr int index_only = -2;

struct FileNote {
    NoteKind kind;
    int group;          // the PlaceGroup (0..3) whose places it concerns, every_group, index_only
    std::string words;  // a sentence but for its first letter and its full stop
    bool printed;       // false where another note's line says it
    // What the atlas leaves out, for the run's closing line: "Britannia",
    // "2 records of 'TOWNE.NPC'"; empty for a note.
    std::string left_out;
};

// LOOK2.DAT as the names were read: its reader's status and faults.
struct LookFileRead {
    int status;
    FileFaults faults;
};

// Every file's note in the order DATA.OVL, BRIT.DAT, UNDER.DAT, SIGNS.DAT,
// LOOK2.DAT, then the towns' files group by group. source_prefix goes
// before each file's name: "" for the files of the folder, "IMAGE/" for
// those of a disk image.
std::vector<FileNote> file_notes(const World& world, const Towns& towns, const LookFileRead& look,
                                 const std::string& source_prefix);

// The words of the notes of a place (0..31): those of every group and of
// its own.
std::vector<std::string> place_notes(const std::vector<FileNote>& notes, int place);

// Prints the notes to be printed, each as one line "note: ..." or
// "warning: ...", the notes left out when quiet.
void print_file_notes(const std::vector<FileNote>& notes, bool quiet);

// Whether some file was not used whole.
bool any_warning(const std::vector<FileNote>& notes);
