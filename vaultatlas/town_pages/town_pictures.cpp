#include "vaultatlas/town_pages/town_pictures.h"

#include "base/buffer.h"
#include "base/message.h"
#include "render/tile_grid.h"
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

// The picture shows the canvas.
int write_levels(const Towns& towns, const TownSheet& sheet, const std::string& folder,
                 PixelBuffer* canvas, const PngPicture& picture)
{
    for (const TownPlace& place : towns.places)
        for (const SmallMapLevel& level : place.maps) {
            draw_tile_grid(sheet.sheets, sheet.style, level.tiles, small_map_side,
                           sheet.tile_width, sheet.tile_height, canvas);
            if (save_png_file(folder + "/" + small_map_picture_name(place.place, level.level),
                              picture) < 0)
                return -1;
        }
    return 0;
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
    const PngPicture picture = {contents->small_map_width, contents->small_map_height, 8,
                                sheet.style->palette, canvas.get()};
    return write_levels(towns, sheet, folder, canvas.get(), picture);
}
