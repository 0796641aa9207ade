// The tile file of the sample set, "TILES.16": 512 made-up tiles in the 16
// EGA colours, each showing its own id, packed by the test LZW encoder.
#pragma once

#include <cstdint>
#include <vector>

// Palette index (0 to 15) of pixel (column, row) of a sample tile. Terrain
// tiles are coloured by tile row with a grid line; item and enemy tiles hold
// a box on black, so that the black around it reads as transparent.
int sample_tile_pixel(int tile, int column, int row);

// The unpacked tiles, 128 bytes a tile, the left pixel in the high nibble.
std::vector<std::uint8_t> make_sample_tiles();

// The whole file: length, then the packed tiles.
std::vector<std::uint8_t> make_sample_tile_file();
