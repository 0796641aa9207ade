// What of the towns, dwellings, castles and keeps a run leaves out because a
// file is not among the game's files, in the words of the world's notes
// ("no 'TOWNE.NPC': the atlas leaves out the towns' people"): the index
// shows them all and each place's page those of its group, and the run
// prints them as lines "note: ..." on standard error, but for those of
// DATA.OVL and SIGNS.DAT, which the world's lines say. A game without any of
// the twelve small-map files has one note for all of them.
#pragma once

#include <string>
#include <vector>

#include "world/towns.h"
#include "world/world.h"

constexpr int every_group = -1;

struct TownNote {
    int group;  // the PlaceGroup (0..3) whose places it concerns, or every_group
    std::string words;  // a sentence but for its first letter and its full stop
    bool printed;
};

// source_prefix goes before each file's name: "" for the files of the
// folder, "IMAGE/" for those of a disk image.
std::vector<TownNote> town_notes(const World& world, const Towns& towns,
                                 const std::string& source_prefix);

// The notes of a place (0..31): those of every group and of its own.
std::vector<std::string> place_notes(const std::vector<TownNote>& notes, int place);

void print_town_notes(const std::vector<TownNote>& notes);
