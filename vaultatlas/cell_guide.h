// What a cell of a level map tells the reader of a guide: its words and the
// level it leads to, as the atlas knows the cell and as a player sees it
// before finding what is hidden.
#pragma once

#include <string>

#include "dungeon/map_cell.h"
#include "vaultatlas/atlas_contents.h"

constexpr int leads_nowhere = -1;

struct CellGuide {
    std::string words;  // "ladder down to level 4", "room 7: 3 orcs"
    int leads_to;       // the level (0..7) whose same cell it leads to, or leads_nowhere
};

// The cell as a player sees it before searching, as the model has it
// (seen_map_cell).
MapCell seen_cell(const MapCell& cell, int map_dungeon);

// The words and the way of a cell on level (0..7) of the map dungeon. Where
// a cell leads both up and down, its way is the one down.
CellGuide guide_cell(const AtlasContents& contents, int map_dungeon, int level,
                     const MapCell& cell);

// "3 orcs, a skeleton", or "no monsters", for room 1..16 of a room dungeon.
std::string room_monster_words(const AtlasContents& contents, int room_dungeon, int room);
