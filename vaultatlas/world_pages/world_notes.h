// What the atlas leaves out of the world for want of its files, said once
// on standard error and again on the index.
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

// A line for each world file that is not there, in the order DATA.OVL,
// BRIT.DAT, UNDER.DAT, SIGNS.DAT: "no 'BRIT.DAT': the atlas leaves out
// Britannia". Where none of them is there, as in a folder of the dungeons' files
// alone, the one line "none of the world's files (DATA.OVL, BRIT.DAT,
// UNDER.DAT, SIGNS.DAT) is there: the atlas holds the dungeons alone".
// source_prefix goes before each file's name: "" for the files of the
// folder, "IMAGE/" for those of a disk image.
std::vector<std::string> world_absence_notes(const World& world,
                                             const std::string& source_prefix);
