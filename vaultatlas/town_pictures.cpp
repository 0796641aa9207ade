/*
 * Draws every town level that has a map onto one shared canvas and saves it as a PNG, then saves
 * the room sheet if a place with a map also has people. Tiles are made ready in the sheet before
 * each drawing, and the picture size is noted in contents before the first file. Work stops with
 * -1 at the first failure; files already saved stay.
 */
#include "vaultatlas/town_pictures.h"

#include "base/buffer.h"
#include "base/message.h"
#include "render/small_map_draw.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/png_file.h"

namespace {

bool has_maps(const Towns& towns)
{
    for (const TownPlace& place : towns.places)
        if (!place.maps.empty())
            return true;
    return false;
}

bool has_people(const Towns& towns)
{
    for (const TownPlace& place : towns.places)
        if (!place.maps.empty() && !place.people.empty())
            return true;
    return false;
}

// Marks the tiles the level uses, so that only these are asked for. A tile is a byte used as an
// index, so game_tile_count must exceed the highest tile number in the maps.
void ready_level_tiles(const TownSheet& sheet, const SmallMapLevel& level)
{
    bool used[game_tile_count] = {};
    for (std::uint8_t tile : level.tiles)
        used[tile] = true;
    ready_sheet_tiles(sheet.sheets, sheet.style, sheet.tile_width, sheet.tile_height, used);
}

// The picture shows the canvas.
int write_levels(const Towns& towns, const TownSheet& sheet, const std::string& folder,
                 PixelBuffer* canvas, const PngPicture& picture)
{
    for (const TownPlace& place : towns.places)
        for (const SmallMapLevel& level : place.maps) {
            // The order is fixed: ready the tiles, draw from them, save. The picture points at the
            // canvas, which the next level draws over, so each file must be written before the
            // loop goes on.
            ready_level_tiles(sheet, level);
            draw_small_map(sheet.sheets->room_sheet.get(), level, sheet.tile_width,
                           sheet.tile_height, canvas);
            if (save_png_file(folder + "/" + small_map_picture_name(place.place, level.level),
                              picture) < 0)
                return -1;
        }
    return 0;
}

// Only the sheet's 32 rows of tiles: rows below them are allowed and unused.
int write_room_sheet(const TownSheet& sheet, const std::string& folder)
{
    // A figure may use any tile, so all are made ready here, not just those the maps needed.
    bool every_tile[game_tile_count];
    for (bool& used : every_tile)
        used = true;
    ready_sheet_tiles(sheet.sheets, sheet.style, sheet.tile_width, sheet.tile_height, every_tile);
    const PngPicture picture = {sheet_tile_columns * sheet.tile_width,
                                room_sheet_tile_rows * sheet.tile_height, 8, sheet.style->palette,
                                sheet.sheets->room_sheet.get()};
    return save_png_file(folder + "/" + room_sheet_picture_name, picture);
}

}  // namespace

int write_town_pictures(const Towns& towns, const TownSheet& sheet, const std::string& folder,
                        AtlasContents* contents)
{
    if (!has_maps(towns))
        return 0;
    std::size_t canvas_bytes = 0;
    OwnedBuffer canvas(allocate_checked(&canvas_bytes, small_map_side * small_map_side,
                                        sheet.tile_width, sheet.tile_height));
    if (canvas == nullptr) {
        print_out_of_memory();
        return -1;
    }
    contents->small_map_width = small_map_side * sheet.tile_width;
    contents->small_map_height = small_map_side * sheet.tile_height;
    // Holds a plain pointer to the canvas, which must outlive every save made through it.
    const PngPicture picture = {contents->small_map_width, contents->small_map_height, 8,
                                sheet.style->palette, canvas.get()};
    if (write_levels(towns, sheet, folder, canvas.get(), picture) < 0)
        return -1;
    if (!has_people(towns))
        return 0;
    if (write_room_sheet(sheet, folder) < 0)
        return -1;
    // Set last, so the pages refer to the sheet only after its file has been written.
    contents->room_sheet = room_sheet_picture_name;
    return 0;
}
