#include "vaultatlas/dungeon_pages/room_figures.h"

#include "dungeon/sheet_layout.h"
#include "render/room_cells.h"
#include "vaultatlas/dungeon_pages/room_census.h"

namespace {

// A monster's or a member's figure is named by its kind, whichever of the
// kind's four tiles is drawn; a small monster drawn at random by its own.
int naming_tile(int enemy_tile)
{
    if (unit_kind_of(enemy_tile - unit_tile_base) == UnitKind::random_monster)
        return enemy_tile;
    return first_figure_tile +
           (enemy_tile - first_figure_tile) / tiles_per_figure * tiles_per_figure;
}

}  // namespace

DrawnFigures drawn_figures(const CombatRoom* room, const RoomEntry* entry,
                           const RoomDrawOptions& options)
{
    // Poses change the tile a figure is drawn with, never where one stands.
    RoomDrawOptions unposed = options;
    unposed.change_pose = false;
    RoomCellTiles tiles[room_cells][room_cells];
    resolve_room_tiles(room, entry, &unposed, tiles);
    DrawnFigures figures = {};
    for (int y = 0; y < room_cells; ++y)
        for (int x = 0; x < room_cells; ++x) {
            const RoomCellTiles& cell = tiles[y][x];
            if (cell.item < 0 && cell.figure < 0)
                continue;
            figures.cells[figures.count++] = {
                {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)},
                cell.item < 0 ? no_figure : cell.item,
                cell.figure < 0 ? no_figure : naming_tile(cell.figure)};
        }
    return figures;
}

std::string figure_words(const CellFigures& cell, const TileNames* names)
{
    std::string figure;
    if (cell.figure_tile != no_figure)
        figure = unit_kind_of(cell.figure_tile - unit_tile_base) == UnitKind::random_monster
                     ? random_monster_name
                     : tile_name(names, cell.figure_tile);
    if (cell.item_tile == no_figure)
        return figure;
    const std::string item = tile_name(names, cell.item_tile);
    return figure.empty() ? item : figure + " on " + item;
}
