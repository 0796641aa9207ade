// The people of the small maps: TOWNE.NPC, DWELLING.NPC, CASTLE.NPC and
// KEEP.NPC, each 8 blocks of 576 bytes, one per place of its file in order
// (exactly 4,608 bytes). A block holds 32 schedules of 16 bytes (3
// behaviour bytes, 3 x, 3 y, 3 signed levels relative to the entry map, 4
// hours: world/towns/schedule_day.h), then 32 type bytes (at +512), then 32
// dialogue numbers (at +544). Entry 0 is never a person and is not read; a
// type of 0 is an empty slot. Lord British is in no file.
//
// Dialogue numbers: 0 says nothing; 1 to 128 is the person's script in the
// .TLK of the place's file; 129 to 136 are the shops and services; 255 is a
// guard who stops the party; any other number is not known.
//
// A file of another length cannot be read at all. Anybody (type not 0) with
// a place of their schedule off the 32 x 32 map, or on a level the place
// has not (by small_map_levels), whether or not its hour ever comes, cannot
// stand and is left out alone. Everything else is content: types that are
// no multiple of 4, slot 0's type byte, the schedules of empty slots,
// hours in any order (an hour past 23 never comes), dialogue numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gamedata/file_faults.h"
#include "world/towns/figures.h"
#include "world/places.h"
#include "world/towns/schedule_day.h"

constexpr int people_slots = 32;
constexpr int schedule_bytes = 16;
constexpr int people_types_at = people_slots * schedule_bytes;  // 512
constexpr int people_dialogues_at = people_types_at + people_slots;  // 544
constexpr int people_block_bytes = people_dialogues_at + people_slots;  // 576
constexpr int people_file_bytes = places_per_group * people_block_bytes;  // 4,608

enum class TalkRole {
    silent,     // 0
    script,     // 1 to 128
    weapons,    // 129 sells weapons and armour
    tavern,     // 130
    horses,     // 131
    ships,      // 132
    magic,      // 133 reagents and magic
    guild,      // 134 a guild master
    healer,     // 135
    inn,        // 136 an innkeeper
    guard_stop, // 255 a guard who stops the party
    unknown,    // any other number
};

struct Resident {
    int slot;  // 1..31 in the block
    int type;
    int tile;  // type + 256
    FigureClass figure;
    PersonKind kind;  // not_a_person unless a person
    int dialogue;
    TalkRole role;
    std::uint8_t behaviour[schedule_places];
    SchedulePlace places[schedule_places];
    ScheduleDay day;
};

struct PeopleFile {
    std::vector<Resident> places[places_per_group];  // slot order, empty slots left out
};

// The role of a dialogue number.
TalkRole talk_role(int dialogue);

// What the role says of a person: "talks" (a script), "says nothing",
// "sells weapons and armour", "keeps a tavern", "sells horses", "sells
// ships", "sells reagents and magic", "is a guild master", "is a healer",
// "is an innkeeper", "stops the party" (the guard), "has dialogue of an
// unknown kind".
const char* talk_role_words(TalkRole role);

// Reads a .NPC held in memory, for the eight places of a file from
// first_place on (0, 8, 16 or 24), with their levels (known: they follow the
// places' rule; the people of a place without levels are not read). 0, with
// the people left out counted in *faults, or file_unreadable, *people then
// empty.
int read_people(const std::uint8_t* bytes, std::size_t size, int first_place,
                const SmallMapLevels levels[places_per_group],
                const bool levels_known[places_per_group], PeopleFile* people,
                FileFaults* faults);
