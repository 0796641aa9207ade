/*
 * Checks a tile sheet, sizes a buffer for one level picture and copies the level's tiles into it.
 * Loading must succeed first, since it sets the tile sizes and bytes per pixel from which the
 * other functions work out their buffer sizes and offsets. Pixels are moved as raw bytes, so the
 * picture keeps the sheet's pixel format.
 */
#include "render/level_draw.h"

#include <cstring>

#include "base/message.h"
#include "dungeon/dungeons.h"
#include "dungeon/sheet_layout.h"

int load_level_sheet(const SheetInput& input, LevelSheet* sheet)
{
    if (take_sheet(input, &sheet->header, &sheet->palette, &sheet->pixels) < 0)
        return -1;

    sheet->tile_width = sheet->header.width / sheet_tile_columns;
    sheet->tile_height = sheet->header.height / level_sheet_tile_rows;
    // Rounds up to whole bytes: 4 bits give 1, 24 bits give 3.
    sheet->bytes_per_pixel = (sheet->header.bit_count + 7) / 8;
    if (sheet->tile_width <= 0 || sheet->tile_height <= 0) {
        print_message("error: illegal shape bitmap is too small\n");
        return -1;
    }
    // The drawing takes a sheet row to be exactly sheet_tile_columns tiles long. With 16 columns,
    // a width of 260 gives tiles of 16 and rows of 256, so each row would start 4 pixels further
    // off; such a sheet is refused.
    if (sheet->header.width != sheet_tile_columns * sheet->tile_width) {
        print_message("error: shape bitmap size\n");
        return -1;
    }
    return 0;
}

OwnedBuffer allocate_level_picture(const LevelSheet& sheet, std::size_t* picture_bytes)
{
    OwnedBuffer picture(allocate_checked(picture_bytes, level_cells * level_cells,
                                         sheet.tile_width, sheet.tile_height,
                                         sheet.bytes_per_pixel));
    if (picture == nullptr)
        print_out_of_memory();
    return picture;
}

// Lays the 64 tiles of the level into the picture, one block copy per pixel
// row of a tile; they cover every pixel.
void draw_level_rows(const LevelSheet& sheet, const std::uint8_t* map, int dungeon, int level,
                     std::uint8_t* top, std::ptrdiff_t step)
{
    const std::uint8_t* cells = level_cells_of(map, dungeon, level);
    const std::size_t tile_row_bytes =
        static_cast<std::size_t>(sheet.tile_width) * sheet.bytes_per_pixel;
    const std::size_t sheet_row_bytes = sheet_tile_columns * tile_row_bytes;
    // Signed, so a negative step places later cell rows at lower addresses.
    const std::ptrdiff_t cell_step = step * sheet.tile_height;

    for (int y = 0; y < level_cells; ++y) {
        for (int x = 0; x < level_cells; ++x) {
            int tile = level_sheet_tile(cells[y * level_cells + x], dungeon);
            // With 16 columns, tile 18 starts one tile row down and two tiles across.
            const std::uint8_t* source =
                sheet.pixels.get() +
                static_cast<std::size_t>(tile / sheet_tile_columns) * sheet.tile_height *
                    sheet_row_bytes +
                (tile % sheet_tile_columns) * tile_row_bytes;
            std::uint8_t* target = top + y * cell_step + x * tile_row_bytes;
            for (int m = 0; m < sheet.tile_height; ++m) {
                std::memcpy(target, source, tile_row_bytes);
                source += sheet_row_bytes;
                target += step;
            }
        }
    }
}

void draw_level(const LevelSheet& sheet, const std::uint8_t* map, int dungeon, int level,
                PixelBuffer* picture)
{
    const std::size_t tile_row_bytes =
        static_cast<std::size_t>(sheet.tile_width) * sheet.bytes_per_pixel;
    // Rows follow each other without padding, matching the size from allocate_level_picture.
    draw_level_rows(sheet, map, dungeon, level, picture,
                    static_cast<std::ptrdiff_t>(level_cells * tile_row_bytes));
}
