// The name file of the sample set, "LOOK2.DAT", in our own words.
#pragma once

#include <cstdint>
#include <vector>

// The game's layout, with what a real file has: strings that several tiles
// share, the "x" and "*" of tiles without a plain name, and a name that ends
// in a space. Terrain tiles are named by their row of the sheet, item tiles
// one by one, monster tiles by their kind of four tiles; the Crown, the
// Sceptre and the sandalwood box of the quest have names of their own.
std::vector<std::uint8_t> make_sample_look_file();
