// The signs of SIGNS.DAT. The file begins with 33 16-bit offsets, one per
// place of signs: 0 the world (surface and underworld), 1 to 32 the
// small-map places in the order of world/places.h; each is the offset of the
// place's first sign, or 0 when it has none. From 0x42 the signs follow, one
// record each: place, z (signed; in the world 0 is the surface and -1 the
// underworld, on a small map the level), x, y, then the text (world/
// sign_text.h) ending in a NUL. Four zero bytes end the list; zero bytes may
// pad the file after them.
//
// The records are read one after the other, so the reader needs the table
// of offsets only to be there: a file shorter than the table cannot be read
// at all. A sign that cannot stand is left out alone: one of no place
// (above 32), one of the world on a level other than 0 or -1, one of a
// small map off its 32 x 32 tiles (world/world.h leaves out those on a level
// their place has not). Where a record runs past the end of the file, or
// the list has no end before it, the signs before it stay. What the offsets
// say and what follows the list's end are not read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gamedata/file_faults.h"
#include "gamedata/gamedata.h"
#include "world/sign_text.h"

extern const char* const signs_file_name;  // "SIGNS.DAT"

constexpr int sign_places = 33;
constexpr int sign_table_bytes = 2 * sign_places;  // 0x42
constexpr int world_sign_place = 0;
constexpr int surface_level = 0;
constexpr int underworld_level = -1;
constexpr int small_map_side = 32;  // tiles a side of a small map
// A sign on the surface stands on a signpost.
constexpr int signpost_tile = 164;

struct Sign {
    int place;   // world_sign_place, or 1 + the small-map place (0..31)
    int z;       // the world: surface_level or underworld_level; a small map: its level
    int x;
    int y;
    int offset;  // of its record in the file
    SignText text;
};

struct SignList {
    std::vector<Sign> signs;  // in the file's order
};

// "the sign at 0x0042", as the lines name a sign.
std::string sign_at(std::size_t offset);

// Reads the signs of a SIGNS.DAT held in memory: 0, with the signs left out
// counted in *faults, or file_unreadable when the file cannot be read at all (the list
// then empty, the reason in *faults).
int read_signs(const std::uint8_t* bytes, std::size_t size, SignList* list, FileFaults* faults);
