#include <cstdio>
#include <cstring>

#include "bitmap/message.h"
#include "bitmap/bitmap.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/buffer.h"
#include "vaultplan/level_plan.h"

namespace {

// Byte 255 in Doom stands for the last tile of the sheet's 17th row.
constexpr int doom_index = 7;
constexpr int doom_tile_for_255 = 271;

// The shape sheet with the sizes of its tiles.
struct LevelSheet {
    BitmapHeader header;
    OwnedBuffer palette;
    OwnedBuffer pixels;
    int tile_width;
    int tile_height;
    int bytes_per_pixel;
};

int load_sheet(const char* path, LevelSheet* sheet)
{
    Palette* palette = nullptr;
    PixelBuffer* pixels = nullptr;
    int result = load_bitmap_file(path, &sheet->header, &palette, &pixels);
    sheet->palette.reset(palette);
    sheet->pixels.reset(pixels);
    if (result < 0)
        return -1;

    sheet->tile_width = sheet->header.width / plan_tile_columns;
    sheet->tile_height = sheet->header.height / plan_tile_rows;
    sheet->bytes_per_pixel = (sheet->header.bit_count + 7) / 8;
    if (sheet->tile_width <= 0 || sheet->tile_height <= 0) {
        print_message("error: illegal shape bitmap is too small\n");
        return -1;
    }
    if (sheet->header.width != plan_tile_columns * sheet->tile_width) {
        print_message("error: shape bitmap size\n");
        return -1;
    }
    return 0;
}

int tile_of(int byte, int dungeon)
{
    int tile = byte;
    if (tile == 255 && dungeon == doom_index)
        tile = doom_tile_for_255;
    if (tile == 192)
        tile = dungeon_table[dungeon].tile_for_192;
    return tile;
}

// Lays the 64 tiles of one level into the picture, one block copy per
// pixel row of a tile; they cover every pixel.
void draw_level(const LevelSheet& sheet, const std::uint8_t* cells, int dungeon,
                PixelBuffer* picture)
{
    const std::size_t tile_row_bytes =
        static_cast<std::size_t>(sheet.tile_width) * sheet.bytes_per_pixel;
    const std::size_t sheet_row_bytes = plan_tile_columns * tile_row_bytes;
    const std::size_t picture_row_bytes = level_cells * tile_row_bytes;

    for (int y = 0; y < level_cells; ++y) {
        for (int x = 0; x < level_cells; ++x) {
            int tile = tile_of(cells[y * level_cells + x], dungeon);
            const std::uint8_t* source =
                sheet.pixels.get() +
                static_cast<std::size_t>(tile / plan_tile_columns) * sheet.tile_height *
                    sheet_row_bytes +
                (tile % plan_tile_columns) * tile_row_bytes;
            std::uint8_t* target = picture +
                                   static_cast<std::size_t>(y) * sheet.tile_height *
                                       picture_row_bytes +
                                   x * tile_row_bytes;
            for (int m = 0; m < sheet.tile_height; ++m) {
                std::memcpy(target, source, tile_row_bytes);
                source += sheet_row_bytes;
                target += picture_row_bytes;
            }
        }
    }
}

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
        const std::uint8_t* cursor = map + dungeon_table[d].map_offset;
        for (int level = 0; level < dungeon_levels; ++level) {
            draw_level(sheet, cursor, d, picture);
            cursor += level_cells * level_cells;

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
    if (load_sheet(settings->shape_file, &sheet) < 0)
        return 1;

    std::size_t picture_bytes = 0;
    OwnedBuffer picture(allocate_checked(&picture_bytes, level_cells * level_cells,
                                         sheet.tile_width, sheet.tile_height,
                                         sheet.bytes_per_pixel));
    if (picture == nullptr) {
        print_message("error: memory exhaust!\n");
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
