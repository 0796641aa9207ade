// The signs of SIGNS.DAT. The file begins with 33 16-bit offsets, one per
// place of signs: 0 the world (surface and underworld), 1 to 32 the
// small-map places in the order of world/places.h; each is the offset of the
// place's first sign, or 0 when it has none. From 0x42 the signs follow, one
// record each: place, z (signed; in the world 0 is the surface and -1 the
// underworld, on a small map the level), x, y, then the text (world/
// sign_text.h) ending in a NUL. Four zero bytes end the list; zero bytes may
// pad the file after them.
//
// What the reader refuses, in one line "error: world 'SOURCE': ...": a file
// shorter than its table; an offset into the table or past the end, or one
// that is not the start of its place's first sign, or 0 for a place that
// has signs; a sign that runs past the end of the file, a text without its
// NUL, a text that does not decode; a sign of no place (above 32), a sign of
// the world on a level other than 0 or -1, a sign of a small map off its
// 32 x 32 tiles; a list without its end; anything but zeros after the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

// Reads the signs of a SIGNS.DAT held in memory. 0, or -1 after one line,
// the list then empty.
int read_signs(const std::uint8_t* bytes, std::size_t size, const char* source, SignList* list);

// The same from the port's SIGNS.DAT: 0, file_absent with nothing printed,
// or -1 after one line.
int load_signs(Port port, const char* disk_image, SignList* list);
