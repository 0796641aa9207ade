// What a cell of a level map tells the reader of a guide: its words and the
// level it leads to, as the atlas knows the cell and as a player sees it
// before finding what is hidden.
#pragma once

#include <string>

#include "dungeon/map_cell.h"
#include "vaultatlas/atlas_contents.h"

constexpr int leads_nowhere = -1;
// A ladder up out of level 1 or down from level 8 that leads to the
// dungeon's mark on a world page (vaultatlas/world_pages/world_links.h).
constexpr int leads_out_up = -2;
constexpr int leads_out_down = -3;

struct CellGuide {
    std::string words;  // "ladder down to level 4", "room 7: 3 orcs"
    // The level (0..7) whose same cell it leads to, leads_out_up,
    // leads_out_down or leads_nowhere.
    int leads_to;
};

// The cell as a player sees it before searching, as the model has it
// (seen_map_cell).
MapCell seen_cell(const MapCell& cell, int map_dungeon);

// The words and the way of a cell on level (0..7) of the map dungeon. Where
// a cell leads both up and down, its way is the one down; a ladder leads
// out of the dungeon where the atlas shows the spot it comes out at.
CellGuide guide_cell(const AtlasContents& contents, int map_dungeon, int level,
                     const MapCell& cell);

// "3 orcs, a skeleton", or "no monsters", for room 1..16 of a room dungeon.
std::string room_monster_words(const AtlasContents& contents, int room_dungeon, int room);
