// The figures a picture of a room shows, cell by cell, placed as the drawing
// places them: items, monsters and the party at an entrance, each hidden cell
// hiding its own unless the settings show them. Trick stages are not looked
// at: their figures are not what a reader of a picture looks for.
#pragma once

#include <string>

#include "dungeon/room_record.h"
#include "dungeon/tile_names.h"
#include "vaultcell/settings.h"

constexpr int no_figure = -1;

struct CellFigures {
    RoomPlace place;
    int item_tile;    // the item's tile, or no_figure
    // The tile that names the figure standing there, or no_figure: a monster
    // kind's first tile, 492 to 495 for a small monster drawn at random, or
    // the tile of a member of the party.
    int figure_tile;
};

// Every unit and every party member on a cell of its own, at most.
constexpr int max_figure_cells = room_object_slots + room_party_slots;

struct DrawnFigures {
    CellFigures cells[max_figure_cells];  // in reading order, rows north to south
    int count;
};

DrawnFigures drawn_figures(const RoomRecord& record, const RoomSettings& settings);

// "an orc", "an orc on a chest", "a chest", "a small monster drawn at random".
std::string figure_words(const CellFigures& cell, const TileNames* names);
