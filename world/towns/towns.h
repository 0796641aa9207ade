// The towns, dwellings, castles and keeps as the atlas reads them: for each
// of the 32 small-map places its levels (world/towns/small_maps.h), its people
// with their days and what they say (world/towns/people.h, world/talk/talk.h) and its
// signs (world/towns/place_signs.h). Each file of a group is a part of its own,
// and what it needs:
// - the maps: DATA.OVL's entry maps (for the levels) and the group's .DAT;
// - the people: the .NPC and the levels, so DATA.OVL, not the .DAT;
// - what people say: the .TLK and DATA.OVL's common words.
// A part whose file is absent is left out; a part without a DATA.OVL that
// is ready waits for it (needs_overlay); a part whose file cannot be read
// at all is left out as if it were absent (failed, its faults saying why);
// the records a reader leaves out are counted in the part's faults. A place
// whose entry maps give it no maps (DATA.OVL's fault, world/world.h) has
// neither maps nor people. Memory: at most the 16 maps of each file, four
// people files and the scripts, read whole, with a copy for each person who
// speaks one.
#pragma once

#include <vector>

#include "gamedata/gamedata.h"
#include "world/towns/people.h"
#include "world/towns/place_signs.h"
#include "world/places.h"
#include "world/towns/small_maps.h"
#include "world/talk/talk.h"
#include "world/world.h"

constexpr int small_map_groups = 4;  // towns, dwellings, castles, keeps

struct TownPerson {
    Resident resident;
    bool has_script;    // a script of the file's .TLK for its dialogue number
    TalkScript script;  // the whole script, read
};

struct TownPlace {
    int place;            // 0..31, the order of world/places.h
    bool levels_known;    // with DATA.OVL ready and its entry maps following the rule
    SmallMapLevels levels;
    std::vector<SmallMapLevel> maps;  // lowest first, with the maps ready
    std::vector<TownPerson> people;   // with the people ready
    std::vector<PlaceSign> signs;
};

struct TownGroup {
    PartState maps_state;
    PartState people_state;
    PartState talk_state;
    FileFaults maps_faults;  // of the .DAT, .NPC and .TLK
    FileFaults people_faults;
    FileFaults talk_faults;
    TalkFile talk;
};

struct Towns {
    TownGroup groups[small_map_groups];  // in the order of PlaceGroup
    TownPlace places[small_map_place_count];
};

// Reads every group's files by port, with the world already loaded (its
// DATA.OVL, places and signs). A file that is absent or cannot be read
// leaves its part out and is no failure: 0, or -1 when memory ran out
// (after its line).
int load_towns(Port port, const char* disk_image, const World& world, Towns* towns);
