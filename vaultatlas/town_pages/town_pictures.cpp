/*
 * Lays out each level's tile map as PNG rows from the tile sheet and queues one picture per level
 * with the writers. With no map in any town it returns 0 and leaves contents alone; otherwise the
 * picture size, the same for each level, is noted before the first level is queued.
 */
#include "vaultatlas/town_pages/town_pictures.h"

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/picture_levels.h"

namespace {

bool has_maps(const Towns& towns)
{
    for (const TownPlace& place : towns.places)
        if (!place.maps.empty())
            return true;
    return false;
}

int write_levels(const Towns& towns, const TileMapSheet& sheet, const std::string& folder,
                 PngWriters* writers)
{
    for (const TownPlace& place : towns.places)
        for (const SmallMapLevel& level : place.maps) {
            // Built anew for each level. If laying out the rows fails, the || stops there and
            // nothing is queued for that level.
            PngRows rows;
            if (lay_tile_map_rows(sheet, level.tiles, small_map_side, &rows) < 0 ||
                queue_png_rows(writers,
                               folder + "/" + small_map_picture_name(place.place, level.level),
                               &rows, town_map_level) < 0)
                return -1;
        }
    return 0;
}

}  // namespace

int write_town_pictures(const Towns& towns, const TileMapSheet& sheet, const std::string& folder,
                        PngWriters* writers, AtlasContents* contents)
{
    if (!has_maps(towns))
        return 0;
    contents->small_map_width = small_map_side * sheet.tile_width;
    contents->small_map_height = small_map_side * sheet.tile_height;
    return write_levels(towns, sheet, folder, writers);
}
