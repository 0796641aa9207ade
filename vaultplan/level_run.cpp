/*
 * Draws each level of the dungeon map file into a BMP of its own. run_levels loads the sheet, sets
 * up the memory for the pictures and reads the map, then write_levels goes through the dungeons
 * level by level. A null picture pointer is the signal, all the way down to write_level, that
 * pixels are drawn straight into the file's rows.
 */
#include <cstdio>

#include "base/buffer.h"
#include "bitmap/bitmap.h"
#include "bitmap/bitmap_file.h"
#include "render/level_draw.h"
#include "vaultplan/level_plan.h"

namespace {

void init_level_header(BitmapHeader* header, const LevelSheet& sheet)
{
    init_bitmap_header(header, level_cells * sheet.tile_width, level_cells * sheet.tile_height,
                       sheet.header.bit_count);
}

// Sheets of whole bytes per pixel are drawn straight into the rows of the
// picture's file; packed ones through a picture laid out at each write.
bool draws_into_file(const LevelSheet& sheet) { return sheet.header.bit_count >= 8; }

int write_level(const LevelSheet& sheet, const std::uint8_t* map, int d, int level,
                PixelBuffer* picture, PictureFile* file, const PictureRows& rows)
{
    char name[picture_name_bytes];
    make_level_picture_name(name, d, level);
    BitmapHeader header;
    init_level_header(&header, sheet);
    // rows.top and rows.step already lead into the file's pixels, so after drawing only the name
    // and header are handed over.
    if (picture == nullptr) {
        draw_level_rows(sheet, map, d, level, rows.top, rows.step);
        return write_picture_rows(file, name, &header);
    }
    draw_level(sheet, map, d, level, picture);
    const Palette* palette = sheet.header.bit_count <= 8 ? sheet.palette.get() : nullptr;
    return save_picture_file(file, name, &header, palette, picture);
}

// picture is null when the levels are drawn into the file.
int write_levels(const LevelSheet& sheet, const std::uint8_t* map, PixelBuffer* picture,
                 PictureFile* file)
{
    // One opening serves all levels, because their size, depth and palette come from the sheet and
    // not from the level.
    PictureRows rows = {};
    if (picture == nullptr) {
        BitmapHeader header;
        init_level_header(&header, sheet);
        const Palette* palette = sheet.header.bit_count <= 8 ? sheet.palette.get() : nullptr;
        rows = open_picture_rows(file, &header, palette);
    }
    // The first failure ends both loops, so later levels are not tried.
    for (int d = 0; d < map_dungeons; ++d)
        for (int level = 0; level < dungeon_levels; ++level)
            if (write_level(sheet, map, d, level, picture, file, rows) < 0)
                return -1;
    return 0;
}

}  // namespace

int run_levels(const LevelSettings* settings)
{
    LevelSheet sheet{};
    if (load_level_sheet(sheet_file(settings->level_sheet), &sheet) < 0)
        return 1;

    std::size_t picture_bytes = 0;
    OwnedBuffer picture;
    // A null picture means drawing into the file, so a failed allocation has to end the run here.
    // Going on would send a packed sheet, say 4 bits per pixel, down the path for whole bytes.
    if (!draws_into_file(sheet)) {
        picture = allocate_level_picture(sheet, &picture_bytes);
        if (picture == nullptr)
            return 1;
    }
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
