// Builders for room fixtures: the bytes of a "DUNGEON.CBT" room file, its
// 352-byte combat room records, and shape and mask sheets whose pixels tell
// which tile and which pixel of it they are.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

constexpr int room_record_size = 352;
constexpr int room_file_size = 7 * 16 * room_record_size;  // 39424

struct CellPosition {
    int x;
    int y;
};

// A zero-filled room file: every room empty, no triggers, no objects, and no
// party start positions (all at cell 0, 0).
std::vector<std::uint8_t> make_room_file();

// The record of room 1..16 of dungeon 0..6 inside a room file.
std::uint8_t* room_record(std::vector<std::uint8_t>& room_file, int dungeon, int room);

// Each of these writes one field of a 352-byte record. Coordinates are
// stored as given (low 8 bits), so values outside 0..10 can be made.
void set_terrain(std::uint8_t* record, int x, int y, int tile);
void fill_terrain(std::uint8_t* record, int tile);
// Trigger k = 0..7: tile 0 leaves the trigger absent.
void set_trigger(std::uint8_t* record, int k, int tile, CellPosition switch_position,
                 CellPosition change1, CellPosition change2);
// Object j = 0..15; tile_byte is the stored byte (tile id minus 256), 0 = none.
void set_object(std::uint8_t* record, int j, int tile_byte, CellPosition position);
// The six party slots of an entry direction (1 north, 2 east, 3 south, 4 west).
void set_party_start(std::uint8_t* record, int direction,
                     const std::array<CellPosition, 6>& slots);

// A picture held the way the library holds one: rows from the top down with
// no padding, one byte per pixel at 1 and 8 bits, three (blue, green, red)
// at 24 bits. The palette has 4-byte entries (blue, green, red, 0).
struct SheetPicture {
    int width;
    int height;
    int bit_count;
    std::vector<std::uint8_t> palette;
    std::vector<std::uint8_t> pixels;
};

using SheetPixelRule = std::function<std::uint8_t(int tile, int column, int row)>;

// Pixel values 1..sheet_pixel_modulus: distinct for every pixel of one tile
// up to 11 x 11 pixels, and every tile shifted against the others, so a cell
// shows which tile was drawn and whether its rows and columns line up. Tiles
// whose ids differ by a multiple of sheet_pixel_modulus look alike.
constexpr int sheet_pixel_modulus = 113;
std::uint8_t sheet_pixel_value(int tile, int column, int row);

// An 8-bit sheet 16 tiles wide and tile_rows tiles high. The palette (256
// entries of 4 bytes) defaults to a grey ramp when empty.
SheetPicture make_shape_sheet(int tile_width, int tile_height, int tile_rows = 32,
                              const SheetPixelRule& rule = sheet_pixel_value,
                              const std::vector<std::uint8_t>& palette = {});
// The same picture at 24 bits, each pixel the colour its index stands for.
SheetPicture expand_to_24_bits(const SheetPicture& sheet);

// A 1-bit mask sheet of 16 x 32 tiles: the rule gives 0 (black, opaque) or 1
// (white, transparent) per pixel. Pixels are held one per byte.
SheetPicture make_mask_sheet(int tile_width, int tile_height,
                             const std::function<int(int tile, int column, int row)>& rule);

// The whole BMP file of a picture (bottom-up rows padded to 4 bytes, 40-byte
// info header).
std::vector<std::uint8_t> sheet_bmp_bytes(const SheetPicture& sheet);
