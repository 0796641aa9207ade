// The small maps of the sample set, made up: TOWNE, DWELLING, CASTLE and
// KEEP, each a .DAT of 16 maps, a .NPC of its eight places' people and a
// .TLK of their scripts, following the sample's DATA.OVL (its entry maps
// and common words) and its signs. Every file has people somewhere, and
// the set holds: basements with people and creatures in them; people whose
// days cross levels, and one with hours out of order; every shop and
// service (129 to 136), kept where the sample's shops' tables put them
// (tools/sample_shops.h) and a healer they do not name, and guards who stop
// the party (255); creatures and things among the people, the Crown, the
// Sceptre and the sandalwood box of the quest among them, and creatures
// that talk; two prisoners who share one script; places with nobody in
// them; ladders up and down joining levels, one whose top is a grate;
// stairs on the lowest, middle and highest levels; and what the game's
// files hold besides people: types no multiple of 4, a type byte in slot 0,
// empty slots with schedules and a dialogue number. What the people say is
// tools/sample_scripts.h's.
#pragma once

#include <array>

#include "fixtures/town_files.h"

struct SampleTownFile {
    const char* stem;  // "TOWNE", "DWELLING", "CASTLE", "KEEP"
    TownBytes maps;    // .DAT
    TownBytes people;  // .NPC
    TownBytes talk;    // .TLK
};

std::array<SampleTownFile, 4> make_sample_towns();
