// The run of vaultatlas: sheets and game data, then every picture, then the pages.
#pragma once

#include "vaultatlas/atlas_settings.h"

// Returns the exit status: 0 after the whole atlas, 2 after a failure.
int run_atlas(const AtlasSettings* settings);
