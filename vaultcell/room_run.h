// The run of vaultcell: sheets, room file, then one picture per catalogue entry.
#pragma once

#include "vaultcell/settings.h"

// Returns the exit status: 0 after the whole catalogue, 2 after a failure.
int run_rooms(RoomSettings* settings, RoomRandom* random);
