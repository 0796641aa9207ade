// The world's tables of DATA.OVL (see world/overlay_layout.h for where they
// lie), read into a plain record. A player's DATA.OVL may come from another
// release or a patched game, so the reader takes what the tables hold and
// refuses only what it cannot read:
// - the whole file, when it is not the 48,464 bytes of the PC/AT release's,
//   as its tables would then lie elsewhere;
// - one entry, left out alone: a name or word whose offset lies past the end
//   of the file or whose string has no NUL there (a place then keeps its
//   built-in name, a word is empty), the sign when either of its strings
//   has no NUL within its bytes, and what world/shop_tables.h leaves out.
// Everything else is content: the chunk table's indices in any order (the
// surface's reader checks them against BRIT.DAT), entry maps (the places'
// rule checks them, world/places.h), the bytes of names and words, kept in
// their case (game_text below).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/file_faults.h"
#include "gamedata/gamedata.h"
#include "world/overlay_layout.h"
#include "world/shop_tables.h"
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
    std::string place_names[place_count];  // empty where the game keeps none
    std::uint8_t shrine_x[shrine_count];
    std::uint8_t shrine_y[shrine_count];
    std::string virtues[shrine_count];  // empty where none could be read
    std::string mantras[shrine_count];
    std::string common_words[common_word_count];
    bool sign_read;  // Serpent's Hold's sign, see overlay_layout.h
    SignText sign;
    ShopTables shops;
    std::string power_words[power_word_count];  // empty where none could be read
};

// The text of a table's string as a page can show it: its printable ASCII
// characters kept as they are, every other byte (a control byte, a byte of
// another code page) passed over.
std::string game_text(std::string_view bytes);

// The string that entry `entry` of a table of 16-bit offsets leads to, as
// game_text gives it: empty for an offset of 0, and empty and left out in
// *faults, as `what`, where it cannot be read.
std::string overlay_table_string(const std::uint8_t* bytes, std::size_t size, int table,
                                 int entry, const std::string& what, FileFaults* faults);

// Reads the tables of a DATA.OVL held in memory: 0, with the entries left
// out counted in *faults, or file_unreadable when the file cannot be read at all (the
// reason in *faults, *tables then cleared).
int read_overlay_tables(const std::uint8_t* bytes, std::size_t size, OverlayTables* tables,
                        FileFaults* faults);
