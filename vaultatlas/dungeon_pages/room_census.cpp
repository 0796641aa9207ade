/*
 * Tallies the units of a combat room's record and words the tallies as English lists. One pass
 * over the record fills the census; the lists are made from it later, and only they need the tile
 * names.
 */
#include "vaultatlas/dungeon_pages/room_census.h"

const char* const random_monster_name = "a small monster drawn at random";

namespace {

// A linear search keeps first-appearance order: tiles 5, 9, 5 become 5 twice, then 9 once.
// Appending checks no bound, so the array needs room for every distinct tile.
void add_figure(FigureCount* counts, int* kinds, int tile)
{
    for (int i = 0; i < *kinds; ++i)
        if (counts[i].tile == tile) {
            ++counts[i].count;
            return;
        }
    counts[(*kinds)++] = {tile, 1};
}

std::string counted_list(const FigureCount* counts, int kinds, const TileNames* names)
{
    std::string list;
    for (int i = 0; i < kinds; ++i) {
        if (!list.empty())
            list += ", ";
        list += counted_name(tile_name(names, counts[i].tile), counts[i].count);
    }
    return list;
}

}  // namespace

RoomRecord room_record_of(const std::uint8_t* room_file, int room_dungeon, int room)
{
    return read_room_record(room_file + room_record_offset(room_dungeon, room));
}

RoomCensus take_room_census(const RoomRecord& record)
{
    // Zeroing matters: the kind counts say where add_figure appends.
    RoomCensus census = {};
    for (const RoomUnit& unit : record.units) {
        switch (unit.kind) {
        case UnitKind::empty:
            break;
        case UnitKind::random_monster:
            ++census.random_monsters;
            break;
        case UnitKind::monster:
            // Counting by the kind's first tile, kind 2 being two figures' worth of tiles past the
            // base, puts all monsters of a kind in one entry.
            add_figure(census.monsters, &census.monster_kinds,
                       first_figure_tile + unit.monster_kind * tiles_per_figure);
            break;
        // Any other kind of unit lands among the items, under its own tile.
        default:
            add_figure(census.items, &census.item_kinds, unit.tile);
        }
    }
    return census;
}

std::string monster_list(const RoomCensus& census, const TileNames* names)
{
    std::string list = counted_list(census.monsters, census.monster_kinds, names);
    if (census.random_monsters > 0) {
        if (!list.empty())
            list += ", ";
        list += census.random_monsters == 1
                    ? std::string(random_monster_name)
                    : std::to_string(census.random_monsters) + " small monsters drawn at random";
    }
    return list;
}

std::string item_list(const RoomCensus& census, const TileNames* names)
{
    return counted_list(census.items, census.item_kinds, names);
}
