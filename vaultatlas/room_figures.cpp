/*
 * Works out, for each cell of a room in reading order, which item and which figure a picture drawn
 * with the given settings shows. A cell starts empty, then the units, the party and the hiding
 * rules are applied in that order, so a later step overrides an earlier one. Cells left with
 * neither are dropped, and the words for a kept cell come from its two tiles alone.
 */
#include "vaultatlas/room_figures.h"

#include "dungeon/sheet_layout.h"
#include "vaultatlas/room_census.h"

namespace {

bool at(RoomPlace place, int x, int y)
{
    return place.x == x && place.y == y;
}

// The last unit on the cell wins its layer, as in the drawing.
void place_units(const RoomRecord& record, const RoomSettings& settings, int x, int y,
                 CellFigures* cell)
{
    for (const RoomUnit& unit : record.units) {
        if (unit.kind == UnitKind::empty || !at(unit.place, x, y))
            continue;
        if (unit.tile <= last_item_tile) {
            if (settings.draw_items)
                cell->item_tile = unit.tile;
        } else if (settings.enemy_mode != EnemyMode::none) {
            // A random monster keeps its own tile, by which figure_words knows it again. Another
            // kind gets the first tile of its group: with four tiles to a figure, kind 2 gives
            // first_enemy_tile + 8.
            cell->figure_tile = unit.kind == UnitKind::random_monster
                                    ? unit.tile
                                    : first_enemy_tile + unit.monster_kind * tiles_per_figure;
        }
    }
}

// The party stands over any monster; its members' figures follow the
// settings' order, a number 1..3 picking tile 320, 324 or 328 and 0 the
// fourth figure, 332.
void place_party(const RoomRecord& record, const RoomSettings& settings, int x, int y,
                 CellFigures* cell)
{
    if (settings.entry_direction == EntryDirection::none)
        return;
    const RoomPlace* places = record.party[static_cast<int>(settings.entry_direction)];
    // The first negative number in the order ends the party; member m stands on the m-th place of
    // the chosen entrance.
    for (int m = 0; m < room_party_slots && settings.party_order[m] >= 0; ++m)
        if (at(places[m], x, y))
            cell->figure_tile =
                first_party_tile + tiles_per_figure * ((settings.party_order[m] - 1) & 3);
}

}  // namespace

DrawnFigures drawn_figures(const RoomRecord& record, const RoomSettings& settings)
{
    DrawnFigures figures = {};
    for (int y = 0; y < room_cells; ++y)
        for (int x = 0; x < room_cells; ++x) {
            CellFigures cell = {{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)},
                                no_figure, no_figure};
            place_units(record, settings, x, y, &cell);
            place_party(record, settings, x, y, &cell);
            // Done after the party is placed, so a party member hides the item under it just as a
            // monster does.
            if (settings.hide_item_under_enemy && cell.figure_tile != no_figure)
                cell.item_tile = no_figure;
            if (record.hidden[y][x]) {
                if (!settings.show_hidden_items)
                    cell.item_tile = no_figure;
                if (!settings.show_hidden_enemies)
                    cell.figure_tile = no_figure;
            }
            // Units sharing a cell share one entry; the test of the count keeps the fixed array
            // from overflowing.
            if ((cell.item_tile != no_figure || cell.figure_tile != no_figure) &&
                figures.count < max_figure_cells)
                figures.cells[figures.count++] = cell;
        }
    return figures;
}

std::string figure_words(const CellFigures& cell, const TileNames* names)
{
    std::string figure;
    // unit_kind_of takes a tile counted from object_tile_base, hence the subtraction.
    if (cell.figure_tile != no_figure)
        figure = unit_kind_of(cell.figure_tile - object_tile_base) == UnitKind::random_monster
                     ? random_monster_name
                     : tile_name(names, cell.figure_tile);
    // With neither tile set the result is an empty string.
    if (cell.item_tile == no_figure)
        return figure;
    const std::string item = tile_name(names, cell.item_tile);
    return figure.empty() ? item : figure + " on " + item;
}
