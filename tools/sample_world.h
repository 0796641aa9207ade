// The world of the sample set, made up: "DATA.OVL" with its tables filled,
// "BRIT.DAT" (the surface, without its chunks of open sea), "UNDER.DAT" and
// "SIGNS.DAT". Every place stands on the tile of its kind, the dungeons'
// entrances at the same spots on the surface and below, Doom only below;
// one shrine is at (0, 0), off the map; the virtues and mantras are in
// mixed case; the signs take every way of writing that the game's have
// (rune frames round plain words, three lines in one frame, the frame
// glyphs 0x0D and 0x0E, plain digits among runes), DATA.OVL's sign is two
// strings, and its shops, goods, prices and words of power are those of
// tools/sample_shops.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SampleWorld {
    std::vector<std::uint8_t> overlay;     // DATA.OVL
    std::vector<std::uint8_t> surface;     // BRIT.DAT
    std::vector<std::uint8_t> underworld;  // UNDER.DAT
    std::vector<std::uint8_t> signs;       // SIGNS.DAT
};

SampleWorld make_sample_world();

// DATA.OVL's tables that the sample's small maps follow: the entry map of
// each of the 32 small-map places, and the words of codes 0 to 128 (a few
// empty).
std::array<std::uint8_t, 32> sample_entry_maps();
std::array<std::string, 129> sample_common_words();
