#include <cstdio>

#include "bitmap/bitmap.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/buffer.h"
#include "vaultplan/level_draw.h"
#include "vaultplan/level_plan.h"

namespace {

void init_level_header(BitmapHeader* header, const LevelSheet& sheet)
{
    init_bitmap_header(header, level_cells * sheet.tile_width, level_cells * sheet.tile_height,
                       sheet.header.bit_count);
}

int write_levels(const LevelSheet& sheet, const std::uint8_t* map, PixelBuffer* picture,
                 PictureFile* file)
{
    const Palette* palette = sheet.header.bit_count <= 8 ? sheet.palette.get() : nullptr;
    for (int d = 0; d < map_dungeons; ++d) {
        for (int level = 0; level < dungeon_levels; ++level) {
            draw_level(sheet, map, d, level, picture);

            char name[256];
            std::snprintf(name, sizeof name, dungeon_table[d].name_format, level + 1);
            BitmapHeader header;
            init_level_header(&header, sheet);
            if (save_picture_file(file, name, &header, palette, picture) < 0)
                return -1;
        }
    }
    return 0;
}

}  // namespace

int run_levels(const LevelSettings* settings)
{
    LevelSheet sheet{};
    if (load_level_sheet(settings->shape_file, &sheet) < 0)
        return 1;

    std::size_t picture_bytes = 0;
    OwnedBuffer picture = allocate_level_picture(sheet, &picture_bytes);
    if (picture == nullptr)
        return 1;
    BitmapHeader header;
    init_level_header(&header, sheet);
    PictureFile file{};
    if (make_picture_file(&file, &header) < 0)
        return 1;

    std::uint8_t map[map_file_bytes];
    if (read_port_file(settings->port, settings->disk_image, settings->map_file, map,
                       map_file_bytes) < 0)
        return 1;

    return write_levels(sheet, map, picture.get(), &file) < 0 ? 1 : 0;
}
