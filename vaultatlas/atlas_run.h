// vaultatlas/, on render/ and png/: the program vaultatlas, its command
// line, run, pictures and pages as a core library and a thin main.
//
// The run of vaultatlas: sheets and game data, then every picture, then the pages.
#pragma once

#include "vaultatlas/atlas_settings.h"

// The sheets are the files named, else the default files; in a game folder
// that holds the tile file and neither default sheet, with no sheet named,
// the level and room sheets and the mask are painted from the tile file in
// memory, so nothing is written beside the game. With neither sheets nor a
// tile file, the run stops before reading anything, with one line that says
// so and what to do; an output folder that is a file, or lies in one, is
// refused before that. A run that wrote the atlas ends with one line on
// standard output that counts the files and names the page to open
// (vaultatlas/closing_line.h), but for a quiet one.
// Returns the exit status: 0 after the whole atlas, 2 after a failure.
int run_atlas(const AtlasSettings* settings);
