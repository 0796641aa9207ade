// A sample data set for whole vaultcell runs: a room file in which every
// room looks different and has triggers, objects and party starts, and the
// shape and mask sheets to draw it with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Terrain tile of cell (x, y) in record 0..111 of the sample room file:
// 1..112, different for every record at the same cell, never a tile that
// hides objects or changes a figure's pose.
int sample_terrain(int record, int x, int y);

// Every room: terrain by sample_terrain, eight triggers, an item and two
// enemies, and a party start away from cell (0, 0) for all four entrances.
std::vector<std::uint8_t> make_sample_room_file();

// Writes DUNGEON.CBT, the shape sheet vaultcell.bmp (8 bits, colours spread
// over the whole cube, 16 x 32 tiles of tile_size pixels) and the mask sheet
// mask.bmp (1 bit) into the folder.
void write_sample_data(const std::string& folder, int tile_size);
