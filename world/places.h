// The 40 places of the world, in the order of DATA.OVL's tables: 8 towns,
// 8 dwellings (4 lighthouses, 4 huts), 8 castles, 8 keeps (small-map places,
// each the place of that order in its file TOWNE, DWELLING, CASTLE or KEEP),
// then the 8 dungeons in DUNGEON.DAT's order. Each has its x and y on the
// surface and its name: the game's own from DATA.OVL, or a built-in one where
// the game keeps none (the three huts after Iolo's, the two great castles).
// A dungeon's entrance lies at the same spot on the surface and in the
// underworld; Doom is only in the underworld.
//
// A place's kind comes from the surface, which draws each place with a tile
// of its kind: towns 20, villages 19, keeps 18 (21 for the Lycaeum, Empath
// Abbey and Serpent's Hold), lighthouses 27, huts 16, the great castles 57 to
// 63 (several of them, around their coordinates); cave 22, mine 23 and
// dungeon 24 at a dungeon's entrance. Where the surface shows at a place's
// spot one of the tiles of its group (those of the entrances for a dungeon,
// the others for a small-map place), the place is of that kind; without the
// surface, or where it shows another tile, the place keeps the kind of its
// line in the table (the notes' word for its group: each of the 8 castles a
// castle). A great castle's spot need not show a castle tile.
#pragma once

#include <string>

#include "world/overlay_tables.h"
#include "world/world_map.h"

enum class PlaceGroup { town, dwelling, castle, keep, dungeon };
enum class PlaceKind { town, village, castle, keep, lighthouse, hut, cave, mine, dungeon };

constexpr int places_per_group = 8;
constexpr int first_dungeon_place = small_map_place_count;  // 32

struct Place {
    PlaceGroup group;
    PlaceKind kind;
    int file_place;   // small-map places: 0..7, the order in their file; else -1
    int map_dungeon;  // dungeons: 0..7, the order of DUNGEON.DAT; else -1
    int entry_map;    // small-map places: the map entered, level 0; else -1
    int x;
    int y;
    bool on_surface;     // every place but Doom and those that lie below
    bool in_underworld;  // the dungeons, whose entrance is at x, y below too,
                         // and the small-map places that lie below (world/underworld_places.h)
    std::string name;       // as a reader expects it: "Skara Brae", "Iolo's Hut"
    std::string game_name;  // as DATA.OVL has it, "SKARA BRAE"; empty where it has none
                            // or where it could not be read
    int surface_tile;       // the surface at x, y; -1 without the surface, or for Doom
};

// The name a place goes by when the game keeps none: for the dungeons the
// name of dungeon/dungeons.h.
const char* built_in_place_name(int place);

// Whether the tile is one the maps draw a place of the group with (the
// entrances' for a dungeon, the others for a small-map place): true with
// the kind it shows in *kind, else false with *kind as it was.
bool tile_shows_group(PlaceGroup group, int tile, PlaceKind* kind);

// The small-map file of a group: "TOWNE", "DWELLING", "CASTLE", "KEEP"; null
// for the dungeons. Its maps are FILE.DAT, its people FILE.NPC and FILE.TLK.
const char* small_map_file_stem(PlaceGroup group);

// A word for the kind: "town", "village", "castle", "keep", "lighthouse",
// "hut", "cave", "mine", "dungeon".
const char* place_kind_word(PlaceKind kind);

// The places from the tables, their kinds from the surface when it is
// given (null: the kinds of the table).
void read_places(const OverlayTables& tables, const WorldMap* surface,
                 Place places[place_count]);

// The maps of a small-map place, by the rule that fits every place of the
// game: a place's maps are consecutive, from its entry map less its
// basements (one for Yew, Lord British's castle, Blackthorn's palace and
// Serpent's Hold, none for the others) up to the map before the next place's
// lowest, the last place of a file running to map 15. Level z is map
// entry_map + z.
struct SmallMapLevels {
    int first_map;
    int map_count;
    int lowest_level;  // 0, or -1 with a basement
};

// false for a dungeon, or where the entry maps of the place's file do not
// follow the rule (a map count of 0 or less, a basement below map 0, or
// maps past the 16 of the file).
bool small_map_levels(const Place places[place_count], int place, SmallMapLevels* levels);

// Whether the place has the level.
bool has_level(const SmallMapLevels& levels, int level);

// The levels for a reader's line: "levels -1 to 3", "only level 0".
std::string levels_text(const SmallMapLevels& levels);
