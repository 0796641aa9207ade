// The figures a picture of a room shows, cell by cell: items, monsters and
// the party at an entrance, exactly where the drawing lays them, each named
// by what it is rather than by the pose the drawing gives it on some
// terrain.
#pragma once

#include <string>

#include "dungeon/catalogue.h"
#include "dungeon/room_record.h"
#include "dungeon/tile_names.h"
#include "render/room_options.h"

constexpr int no_figure = -1;

struct CellFigures {
    RoomPlace place;
    int item_tile;    // the item's tile, or no_figure
    // The tile that names the figure standing there, or no_figure: a monster
    // kind's first tile, 492 to 495 for a small monster drawn at random, or
    // the tile of a member of the party.
    int figure_tile;
};

// Every cell of the room, at most.
constexpr int max_figure_cells = room_cells * room_cells;

struct DrawnFigures {
    CellFigures cells[max_figure_cells];  // in reading order, rows north to south
    int count;
};

DrawnFigures drawn_figures(const CombatRoom* room, const RoomEntry* entry,
                           const RoomDrawOptions& options);

// "an orc", "an orc on a chest", "a chest", "a small monster drawn at random".
std::string figure_words(const CellFigures& cell, const TileNames* names);
