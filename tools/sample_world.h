// The world of the sample set, made up: "DATA.OVL" with its tables filled,
// "BRIT.DAT" (the surface, without its chunks of open sea), "UNDER.DAT" and
// "SIGNS.DAT". Every place stands on the tile of its kind, the dungeons'
// entrances at the same spots on the surface and below, Doom only below;
// one shrine is at (0, 0), off the map; the signs take every way of writing
// that the game's have.
#pragma once

#include <cstdint>
#include <vector>

struct SampleWorld {
    std::vector<std::uint8_t> overlay;     // DATA.OVL
    std::vector<std::uint8_t> surface;     // BRIT.DAT
    std::vector<std::uint8_t> underworld;  // UNDER.DAT
    std::vector<std::uint8_t> signs;       // SIGNS.DAT
};

SampleWorld make_sample_world();
