#include "vaultatlas/world_pages/world_view_picture.h"

#include "render/shrunk_picture.h"
#include "vaultatlas/atlas_names.h"

int world_view_side(int tile_width, int tile_height)
{
    return world_side * view_pixels_a_tile(tile_width, tile_height);
}

int save_world_view_picture(const std::string& pictures, WorldLevel level,
                            const PngPicture& full, int view_side, PixelBuffer* view)
{
    shrink_by_most_common(full.pixels, full.width, full.height, view, view_side, view_side);
    const PngPicture picture = {view_side, view_side, full.bit_count, full.palette, view};
    // Like the full picture, a large one of few colours in runs.
    return save_png_file(pictures + "/" + world_view_picture_name(level), picture,
                         PngEffort::more);
}
