// The world's tables of DATA.OVL (see world/overlay_layout.h for where they
// lie), read into a plain record and checked before use: a table that does
// not read sensibly, as when another release keeps its tables elsewhere, is
// refused in one line rather than drawn as nonsense. What the checks take,
// which is what the game's own tables hold:
// - the file is at least the 48,464 bytes of the PC/AT release's;
// - the chunk table's indices count up from 0 without a gap, in chunk order,
//   0xFF standing for open sea;
// - each entry map is below 16, the maps of a small-map file;
// - every string offset lies inside the file and its string ends in a NUL
//   there; a place name offset of 0 means the game keeps no name;
// - names (of places, virtues and mantras) are capital letters, spaces and
//   apostrophes; common words hold no control byte (below 0x20, or 0x7F),
//   their other bytes kept as they are, and may be empty (a word offset of
//   0 is an empty word too);
// - the sign ends in a NUL within its 0x66 bytes (or right after them) and
//   decodes as sign text does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gamedata/gamedata.h"
#include "world/overlay_layout.h"
#include "world/sign_text.h"
#include "world/world_map.h"

extern const char* const overlay_file_name;  // "DATA.OVL"

// Maps in each small-map file (TOWNE.DAT, DWELLING.DAT, CASTLE.DAT, KEEP.DAT).
constexpr int small_file_maps = 16;

struct OverlayTables {
    std::uint8_t chunk_index[world_chunks];  // BRIT.DAT chunk, or open_sea_chunk
    std::uint8_t entry_map[small_map_place_count];
    std::uint8_t place_x[place_count];
    std::uint8_t place_y[place_count];
    std::string place_names[place_count];  // in capitals; empty where the game keeps none
    std::uint8_t shrine_x[shrine_count];
    std::uint8_t shrine_y[shrine_count];
    std::string virtues[shrine_count];  // in capitals
    std::string mantras[shrine_count];  // in capitals
    std::string common_words[common_word_count];
    SignText sign;  // Serpent's Hold's, see overlay_layout.h
};

// Reads the tables of a DATA.OVL held in memory. 0, or -1 after one line
// "error: world 'SOURCE': what is wrong", *tables then cleared.
int read_overlay_tables(const std::uint8_t* bytes, std::size_t size, const char* source,
                        OverlayTables* tables);

// The same from the port's DATA.OVL: 0, file_absent with nothing printed,
// or -1 after one line.
int load_overlay_tables(Port port, const char* disk_image, OverlayTables* tables);
