// Every setting of one vaultatlas run, and the command line that makes it.
#pragma once

#include "gamedata/gamedata.h"

struct AtlasSettings {
    Port port;
    const char* disk_image;  // null: the port's default image
    const char* map_file;
    const char* room_file;
    const char* level_sheet;  // null: the default sheet, or painted (see atlas_run.h)
    const char* room_sheet;  // null: the default sheet, or painted
    const char* mask_sheet;  // null: the default mask, when that file exists
    const char* names_file;  // null: the game's tile names, or ours, unchanged
    const char* out_folder;
    bool quiet;  // no closing line and no notes
    int jobs;  // pictures written at once; 0: as many as the machine has cores
};

// Reads the arguments (without the program name) into *settings. True when
// the run is to start; else false with *status the exit status: 0 after
// the usage text or the version, 1 after a refusal.
bool parse_atlas_arguments(int count, char* const* args, AtlasSettings* settings, int* status);
