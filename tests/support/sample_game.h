// The sample set as a player's PC/AT game folder holds it, made in memory
// (tools/sample_*): the dungeons, the rooms, the tile file, the tiles'
// names, the world's files and the towns', dwellings', castles' and keeps'.
// The atlas paints its sheets from the tile file there.
#pragma once

#include <array>
#include <string>

#include "tests/support/failure_runs.h"
#include "tools/sample_levels.h"
#include "tools/sample_names.h"
#include "tools/sample_rooms.h"
#include "tools/sample_tiles.h"
#include "tools/sample_towns.h"
#include "tools/sample_world.h"

inline FileSet sample_game_folder()
{
    const SampleWorld world = make_sample_world();
    FileSet files = {{"DUNGEON.DAT", make_sample_levels()},
                     {"DUNGEON.CBT", make_sample_rooms()},
                     {"TILES.16", make_sample_tile_file()},
                     {"LOOK2.DAT", make_sample_look_file()},
                     {"DATA.OVL", world.overlay},
                     {"BRIT.DAT", world.surface},
                     {"UNDER.DAT", world.underworld},
                     {"SIGNS.DAT", world.signs}};
    for (const SampleTownFile& town : make_sample_towns()) {
        const std::string stem = town.stem;
        files[stem + ".DAT"] = town.maps;
        files[stem + ".NPC"] = town.people;
        files[stem + ".TLK"] = town.talk;
    }
    return files;
}
