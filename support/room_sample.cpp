/*
 * Makes a complete, repeatable data set: a room file with all 112 records filled, a shape sheet
 * and a mask sheet. Every value follows from the record number or the position by plain
 * arithmetic, so a test can compute what it expects, for terrain by calling sample_terrain.
 * write_sample_data builds everything in memory and writes three files into the given folder.
 */
#include "support/room_sample.h"

#include <array>

#include "support/process.h"
#include "support/room_builder.h"

namespace {

constexpr int sample_records = 7 * 16;
constexpr int sample_terrain_tiles = 112;

// Object bytes: an item (tile 261) and two enemies (336, and 492, which the
// random picks replace).
constexpr int sample_item = 5;
constexpr int sample_enemy = 80;
constexpr int sample_random_enemy = 236;

void fill_sample_room(std::uint8_t* record, int index)
{
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            set_terrain(record, x, y, sample_terrain(index, x, y));
    // The added 1 keeps the tile from being 0, which would leave the trigger absent. At k = 7 the
    // cells are (8, 1), (8, 5) and (9, 9), still inside the 11 x 11 room.
    for (int k = 0; k < 8; ++k)
        set_trigger(record, k, 1 + (index + 40 + k) % sample_terrain_tiles, {k + 1, 1},
                    {k + 1, 5}, {k + 2, 9});
    set_object(record, 0, sample_item, {5, 5});
    set_object(record, 1, sample_enemy, {3, 6});
    set_object(record, 2, sample_random_enemy, {7, 4});

    std::array<CellPosition, 6> north, east, south, west;
    for (int m = 0; m < 6; ++m) {
        north[m] = {3 + m, 1};
        east[m] = {9, 3 + m};
        south[m] = {3 + m, 9};
        west[m] = {1, 3 + m};
    }
    set_party_start(record, 1, north);
    set_party_start(record, 2, east);
    set_party_start(record, 3, south);
    set_party_start(record, 4, west);
}

// Colours that spread over the whole cube, as a user's sheet would.
std::vector<std::uint8_t> sample_palette()
{
    std::vector<std::uint8_t> palette(256 * 4, 0);
    for (int i = 0; i < 256; ++i) {
        // The cast keeps the low 8 bits. Since 53, 91 and 37 are odd, each channel takes all 256
        // values once, so no two indices share a colour. Index 5 gives 9, 199 and 185.
        palette[4 * i + 0] = static_cast<std::uint8_t>(i * 53);
        palette[4 * i + 1] = static_cast<std::uint8_t>(i * 91);
        palette[4 * i + 2] = static_cast<std::uint8_t>(i * 37);
    }
    return palette;
}

}  // namespace

int sample_terrain(int record, int x, int y)
{
    // Results run from 1 to 112. Record 0 has tile 1 at (0, 0) and, as 120 wraps to 8, tile 9 at
    // (10, 10).
    return 1 + (record + x + 11 * y) % sample_terrain_tiles;
}

std::vector<std::uint8_t> make_sample_room_file()
{
    std::vector<std::uint8_t> rooms = make_room_file();
    for (int index = 0; index < sample_records; ++index)
        fill_sample_room(room_record(rooms, index / 16, index % 16 + 1), index);
    return rooms;
}

void write_sample_data(const std::string& folder, int tile_size)
{
    write_file(folder + "/DUNGEON.CBT", make_sample_room_file());
    SheetPicture shape =
        make_shape_sheet(tile_size, tile_size, 32, sheet_pixel_value, sample_palette());
    write_file(folder + "/vaultcell.bmp", sheet_bmp_bytes(shape));
    // The tile number is ignored, so all tiles share one pattern of diagonal stripes in which
    // every third pixel is 1, transparent. Both sheets are 16 x 32 tiles, so their pixels
    // correspond.
    SheetPicture mask = make_mask_sheet(
        tile_size, tile_size, [](int, int column, int row) { return (column + row) % 3 == 0; });
    write_file(folder + "/mask.bmp", sheet_bmp_bytes(mask));
}
