// The whole world as the atlas reads it, each part from its own files:
// - the tables, places and shrines: DATA.OVL (the places' kinds also from
//   the surface, when it is read);
// - the surface: BRIT.DAT, cut into chunks by DATA.OVL's chunk table;
// - the underworld: UNDER.DAT alone;
// - the signs: SIGNS.DAT alone.
// Memory: the two 64 KiB maps and small tables.
#pragma once

#include "gamedata/gamedata.h"
#include "world/overlay_tables.h"
#include "world/places.h"
#include "world/shrines.h"
#include "world/signs.h"
#include "world/world_map.h"

enum class PartState {
    ready,
    absent,         // its file is not there; nothing printed
    failed,         // its file was refused, in one line
    needs_overlay,  // the surface without a DATA.OVL that is ready
};

struct World {
    PartState overlay_state;  // also that of the places and shrines
    PartState surface_state;
    PartState underworld_state;
    PartState signs_state;
    OverlayTables overlay;
    Place places[place_count];
    Shrine shrines[shrine_count];
    WorldMap surface;
    WorldMap underworld;
    SignList signs;
};

// Reads every part from the port's files. 0, or -1 when some part failed
// (after its line); an absent part is no failure.
int load_world(Port port, const char* disk_image, World* world);
