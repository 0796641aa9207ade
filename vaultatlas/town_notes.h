// What of the towns, dwellings, castles and keeps a run leaves out because a
// file is not among the game's files, in sentences: the index shows them all
// and each place's page those of its group, and the run prints them as
// lines "note: ..." on standard error. A game without DATA.OVL, or without
// any of the twelve small-map files, has one note for all of them, and then
// prints that one alone: a folder of other files says it once.
#pragma once

#include <string>
#include <vector>

#include "world/towns.h"
#include "world/world.h"

constexpr int every_group = -1;

struct TownNote {
    int group;  // the PlaceGroup (0..3) whose places it concerns, or every_group
    std::string words;  // a sentence but for its first letter, which may be small
    bool printed;
};

std::vector<TownNote> town_notes(const World& world, const Towns& towns);

// The notes of a place (0..31): those of every group and of its own.
std::vector<std::string> place_notes(const std::vector<TownNote>& notes, int place);

void print_town_notes(const std::vector<TownNote>& notes);
