// The name of every game tile, in words a player reads: the game's own from
// its LOOK2.DAT where the player's game has that file, else a table of our
// own; then the user's corrections from a names file.
//
// LOOK2.DAT (PC/AT port, and on the disk images of the other ports): 512
// little-endian 16-bit offsets from the start of the file, one per tile, each
// to a NUL-terminated ASCII string with its article ("a chest", "an orc",
// "some food"); tiles may share a string. "x" and "*" stand for tiles that
// have no plain name: those keep the built-in name, as does a string of
// blanks or none. Outer blanks are trimmed (the game leaves trailing ones
// for text it appends), a name that ends in a colon, leading in to words the
// game adds in play, loses its last clause ("a clock, showing:" reads "a
// clock"), and a name too long for its place is cut to fit.
//
// A names file holds lines of the form
//
//   # a comment runs to the end of the line
//   FIRST[-LAST] NAME
//
// FIRST and LAST are tiles 0 to 511, in decimal or with 0x in hexadecimal,
// as in the level map table of vaulttiles; NAME is the rest of the line
// without its outer blanks (UTF-8 passes through; control characters are
// refused). Later lines override earlier ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "dungeon/sheet_layout.h"
#include "gamedata/file_faults.h"
#include "gamedata/gamedata.h"

// With the closing NUL. A longer name from LOOK2.DAT is cut to fit; one from
// a names file is refused.
constexpr int tile_name_bytes = 48;

struct TileNames {
    char text[game_tile_count][tile_name_bytes];
};

extern const char* const look_file_name;  // "LOOK2.DAT"
// The longest LOOK2.DAT read: its offsets reach no further.
constexpr int look_file_max_bytes = 65536;

// Our own names: every item and monster tile by its kind, the terrain and
// figure tiles whose picture is known by what it shows ("a telescope",
// "stairs", "Lord British"), and the others by a plain word for their kind
// of cell, "scenery" (0 to 255) or "a figure", as we do not know what they
// show.
void load_built_in_names(TileNames* names);

// The name of a tile, or "an unknown tile" for a number outside 0 to 511.
const char* tile_name(const TileNames* names, int tile);

// Takes the names of a LOOK2.DAT held in memory over *names: 0, with the
// names that cannot be read (an offset into the table or past the end, a
// string without its NUL) left out alone, their tiles keeping the names
// they had; or file_unreadable for a file shorter than its offset table.
// The bytes of a name that are not printable ASCII are passed over.
int apply_look_file(const std::uint8_t* bytes, std::size_t size, TileNames* names,
                    FileFaults* faults);

// The built-in names, then the port's LOOK2.DAT over them when it is there
// (as a plain file, or on the image): 0, file_absent, file_unreadable (the
// built-in names then stand, the reason in *faults), or -1 after the line of
// exhausted memory.
int load_game_names(Port port, const char* disk_image, TileNames* names, FileFaults* faults);

// Applies one line of a names file to *names: null when it is good (a blank
// or comment line does nothing), else what is wrong. The line is changed.
const char* apply_name_line(char* line, TileNames* names);

// Applies a whole names file. 0, or -1 after "error: open 'FILE'" or "error:
// names 'FILE' line N: what is wrong" for the first bad line, with *names
// unchanged.
int read_name_overrides(const char* path, TileNames* names);

// Everything a program needs: load_game_names, its status in *look_status,
// then the names file when overrides is not null. 0, or -1 after the line
// of the names file's failure.
int load_tile_names(Port port, const char* disk_image, const char* overrides, TileNames* names,
                    int* look_status, FileFaults* look_faults);

// The name without a leading article "a", "an", "the" or "some" (any
// letter case of its first letter): "orc" for "an orc", for headings.
std::string bare_noun(const char* name);

// Plain English for count things of the name. A count of 1 is the name
// itself ("an orc"). Any other count of a name with "a" or "an" gives the
// count and the plural of its head noun, the last word before " of " or the
// last word: "3 orcs", "2 giant spiders", "2 sandalwood boxes", "4 fairies",
// "2 keys", "2 bags of coins", "4 chests...?" (marks after the head noun
// stay after its plural), with "children" and an unchanged "headless"
// the only irregular words. Any other name ("some food", "the Crown", a
// proper name) is not counted in words: "3 × food",
// "2 × Crown" (the sign is U+00D7 in UTF-8).
std::string counted_name(const char* name, int count);
