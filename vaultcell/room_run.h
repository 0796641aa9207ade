// The run of vaultcell: sheets, room file, then one picture per catalogue entry.
#pragma once

#include "dungeon/catalogue.h"
#include "dungeon/room_record.h"
#include "render/room_options.h"
#include "vaultcell/settings.h"

// Returns the exit status: 0 after the whole catalogue, 2 after a failure.
int run_rooms(RoomSettings* settings, RoomRandom* random);

// What the settings draw, with the run's random draws.
RoomDrawOptions room_draw_options(const RoomSettings* settings,
                                  const int random_draws[random_draw_count]);

// Whether a run with these settings draws a picture for the entry of the room.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room, const RoomSettings* settings);
