/*
 * Builds one map level's view in a single memory block and queues it as an 8-bit PNG. The map's
 * tiles are marked first, then shrunk into a small sheet at the front of the block, and the grid
 * is laid from that sheet into the view behind it.
 */
#include "vaultatlas/world_pages/world_view_picture.h"

#include "base/buffer.h"
#include "base/message.h"
#include "render/shrunk_picture.h"
#include "render/tile_grid.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/picture_levels.h"

int world_view_side(int tile_width, int tile_height)
{
    return world_side * view_pixels_a_tile(tile_width, tile_height);
}

int queue_world_view_picture(PngWriters* writers, const std::string& pictures, WorldLevel level,
                             const std::uint8_t* tiles, const TileMapSheet& sheet, int view_side)
{
    // view_side must be a multiple of world_side, as world_view_side returns it: 1024 over 256
    // gives 4 pixels a tile. The block is sized from this quotient, but the picture below takes
    // view_side itself.
    const int pixels = view_side / world_side;
    const int sheet_tiles = sheet_tile_columns * room_sheet_tile_rows;
    // The small sheet, then the view: pixels squared bytes a tile of each.
    std::size_t size = 0;
    OwnedBuffer block(allocate_checked(&size, static_cast<std::int64_t>(pixels) * pixels,
                                       sheet_tiles + world_side * world_side));
    if (block == nullptr) {
        print_out_of_memory();
        return -1;
    }
    const std::size_t small_sheet_bytes = static_cast<std::size_t>(pixels) * pixels * sheet_tiles;
    bool shown[game_tile_count] = {};
    mark_grid_tiles(tiles, world_side, shown);
    std::uint8_t* small_sheet = block.get();
    std::uint8_t* view = block.get() + small_sheet_bytes;
    shrink_sheet_tiles(sheet.sheets->room_sheet.get(), sheet.tile_width, sheet.tile_height, shown,
                       pixels, small_sheet);
    // Reads the small sheet, so it has to follow the shrinking.
    lay_tile_grid(tiles, world_side, small_sheet, pixels, pixels, view);
    const PngPicture picture = {view_side, view_side, 8, sheet.style->palette, view};
    return queue_png_file(writers, pictures + "/" + world_view_picture_name(level), picture,
                          world_map_level);
}
