// What each cell of a combat room shows in a picture drawn with the options:
// the tiles of its layers, by the room's record, its triggers and the
// game's rules for figures (dungeon/figure_tiles.h), and its marks. The
// pixels are compose_room's.
#pragma once

#include "dungeon/catalogue.h"
#include "dungeon/room_record.h"
#include "dungeon/sheet_layout.h"
#include "render/room_options.h"

constexpr int no_tile = -1;

// The layers of a cell, bottom up, each a tile or no_tile, and what the
// drawing marks or half-tones there.
struct RoomCellTiles {
    int terrain;
    int item;
    int figure;       // a monster or a member of the party
    int raw_terrain;  // as stored, before a trigger changes it
    bool is_switch;
    bool is_change;
    bool is_hidden;
};

// Whether a drawing with these options draws a picture for the entry of the
// room: trick stages only in trick mode, and an entrance only into a room
// that has it.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room,
                    const RoomDrawOptions* options);

// Every cell of the room, [y][x], as compose_room draws it.
void resolve_room_tiles(const CombatRoom* room, const RoomEntry* entry,
                        const RoomDrawOptions* options,
                        RoomCellTiles tiles[room_cells][room_cells]);

// Sets used[tile] for every tile of the sheets that compose_room reads to
// draw the room with these options: the layers of each cell.
void mark_room_tiles(const CombatRoom* room, const RoomEntry* entry,
                     const RoomDrawOptions* options, bool used[game_tile_count]);
