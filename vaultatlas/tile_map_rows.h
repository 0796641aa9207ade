// The world's maps and the towns' levels laid straight into the rows of their
// PNG files, as render/tile_grid.h lays them into a picture: the palette is
// the colours of the tiles the map shows, found from the room sheet rather
// than from the pixels, and each tile's rows are packed once and copied
// where the tile stands. The rows are those the picture drawn whole would
// give (png/png_rows.h), without its picture of a byte a pixel.
#pragma once

#include <cstdint>

#include "png/png_rows.h"
#include "render/room_sheets.h"
#include "render/room_style.h"

struct TileMapSheet {
    RoomSheets* sheets;
    const RoomStyle* style;
    int tile_width;
    int tile_height;
};

// Makes the rows of the side x side map of tile numbers. 0, or -1 after
// "error: memory exhaust!".
int lay_tile_map_rows(const TileMapSheet& sheet, const std::uint8_t* tiles, int side,
                      PngRows* rows);
