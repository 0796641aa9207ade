// The whole world as the atlas reads it, each part from its own files:
// - the tables, places and shrines: DATA.OVL (the places' kinds also from
//   the surface, when it is read);
// - the surface: BRIT.DAT, cut into chunks by DATA.OVL's chunk table;
// - the underworld: UNDER.DAT alone;
// - the signs: SIGNS.DAT alone.
// Memory: the two 64 KiB maps and small tables.
#pragma once

#include <vector>

#include "gamedata/gamedata.h"
#include "world/overlay_tables.h"
#include "world/places.h"
#include "world/shrines.h"
#include "world/signs.h"
#include "world/world_map.h"

enum class PartState {
    ready,          // read, some of its records left out perhaps (its faults say)
    absent,         // its file is not there
    failed,         // its file is there but cannot be read at all (its faults say why)
    needs_overlay,  // its file is there, but no DATA.OVL that is ready to read it with
};

// The state a part is left in by its file's reader's status: 0, file_absent,
// or any other (the file cannot be read).
PartState part_state(int reader_status);

struct World {
    PartState overlay_state;  // also that of the places and shrines
    PartState surface_state;
    PartState underworld_state;
    PartState signs_state;
    FileFaults overlay_faults;  // of DATA.OVL, and so on
    FileFaults surface_faults;
    FileFaults underworld_faults;
    FileFaults signs_faults;
    OverlayTables overlay;
    Place places[place_count];
    Shrine shrines[shrine_count];
    WorldMap surface;
    WorldMap underworld;
    SignList signs;
};

// Reads every part from the port's files: 0, every part that could be read
// ready, the places that lie below moved there where both maps are read; or -1 when memory ran out (after its line). A file that is absent
// or cannot be read leaves its part out and is no failure of the run. With
// the places read, the entries that do not follow the places' rules are
// left out too: a place whose entry maps give it no maps (a fault of
// DATA.OVL), a sign of a small map on a level its place has not (of
// SIGNS.DAT; the sign DATA.OVL keeps stands on the last place's maps,
// which reach it whatever its entry map).
int load_world(Port port, const char* disk_image, World* world);

// The two maps of the world.
enum class WorldLevel { surface, underworld };
constexpr WorldLevel world_levels[] = {WorldLevel::surface, WorldLevel::underworld};

// "Britannia", "the underworld".
const char* world_level_name(WorldLevel level);
// The file the level's map is read from: "BRIT.DAT", "UNDER.DAT".
const char* world_level_file(WorldLevel level);
// The level of SIGNS.DAT's world signs on it: surface_level, underworld_level.
int world_sign_level(WorldLevel level);
PartState world_level_state(const World& world, WorldLevel level);
const WorldMap& world_level_map(const World& world, WorldLevel level);

// Whether the place has its spot on the level: every place but Doom on the
// surface; the dungeons below too, at the same x and y.
bool place_on_level(const Place& place, WorldLevel level);

// The map a place's page and its mark belong to, where it lies: the
// surface, or the underworld for Doom and the places that lie only there.
WorldLevel place_home_level(const Place& place);

// Where a dungeon's ladders out lead. Up out of level 1 is its entrance, on
// the surface, or in the underworld for a dungeon that lies only there
// (Doom). Down from level 8 arrives at its spot in the underworld, for a
// dungeon whose entrance is on the surface; Doom's leads nowhere known.
WorldLevel dungeon_entrance_level(const Place& dungeon);
bool dungeon_comes_down_below(const Place& dungeon);

// Every spot of the map that shows a signpost (signpost_tile), row by row.
std::vector<MapSpot> find_signposts(const WorldMap& map);
