// vaultcell/, on render/: the program vaultcell, its command line, usage
// text and run as a core library and a thin main.
//
// The run of vaultcell: sheets, room file, then one picture per catalogue entry.
#pragma once

#include "dungeon/catalogue.h"
#include "dungeon/room_record.h"
#include "render/room_options.h"
#include "vaultcell/settings.h"

// Returns the exit status: 0 after the whole catalogue, 2 after a failure.
int run_rooms(RoomSettings* settings, RoomRandom* random);

// Whether a run with these settings draws a picture for the entry of the room.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room, const RoomSettings* settings);
