/*
 * Works out which tiles each cell of a combat room shows, without touching pixels. One pass per
 * cell starts from the stored terrain, then lets triggers, units, the party, poses and the hiding
 * rules change the result in a fixed order, later steps relying on what earlier ones left in the
 * cell. The same resolved cells also serve to collect the set of tiles a picture needs, so that
 * set follows the same options. Everything is computed from the arguments; no state is kept
 * between calls.
 */
#include "render/room_cells.h"

#include <initializer_list>

#include "dungeon/figure_tiles.h"

namespace {

bool is_change_tile(const CombatRoom* room, int k, int x, int y)
{
    // The fields of a trigger count only if it exists; otherwise its stored coordinates could
    // match a cell by chance.
    if (!trigger_exists(room, k))
        return false;
    return (room[room_target1_x + k] == x && room[room_target1_y + k] == y) ||
           (room[room_target2_x + k] == x && room[room_target2_y + k] == y);
}

bool is_switch_tile(const CombatRoom* room, int k, int x, int y)
{
    return trigger_exists(room, k) && room[room_trigger_x + k] == x &&
           room[room_trigger_y + k] == y;
}

// Trigger k whose change tiles count for slot s of a plain entry, -1 for none.
void plain_entry_triggers(const RoomEntry* entry, int slot_trigger[room_trigger_slots])
{
    // Without a matching remap, slot s stands for trigger s.
    for (int s = 0; s < room_trigger_slots; ++s)
        slot_trigger[s] = s;
    for (const TriggerRemap& remap : trigger_remap_table) {
        if (remap.dungeon == entry->dungeon && remap.room == entry->room) {
            // The table's order counts triggers from 1: an entry of 3 becomes index 2, and 0
            // becomes -1.
            for (int s = 0; s < room_trigger_slots; ++s)
                slot_trigger[s] = remap.order[s] - 1;
            return;
        }
    }
}

// Triggers fired in earlier stages change the terrain first, in their listed order and in either
// trick mode, but leave no change mark. The triggers in the mask come after them, so where both
// touch a cell the mask's tile wins under new_tiles.
void apply_stage_triggers(const CombatRoom* room, const RoomEntry* entry, TrickMode trick_mode,
                          int x, int y, RoomCellTiles* cell)
{
    for (int number : entry->fired_triggers) {
        int k = number - 1;
        // A 0 is an empty place in the list; testing it first keeps index -1 away from the room's
        // record.
        if (number != 0 && is_change_tile(room, k, x, y))
            cell->terrain = room[room_trigger_tile + k];
    }
    for (int k = 0; k < room_trigger_slots; ++k) {
        // Bit k stands for trigger k: a mask of 5 selects triggers 0 and 2.
        if ((entry->trigger_mask & (1 << k)) == 0 || !is_change_tile(room, k, x, y))
            continue;
        cell->is_change = true;
        if (trick_mode == TrickMode::new_tiles)
            cell->terrain = room[room_trigger_tile + k];
    }
    for (int k = 0; k < room_trigger_slots; ++k)
        if ((entry->trigger_mask & (1 << k)) != 0 && is_switch_tile(room, k, x, y))
            cell->is_switch = true;
}

void apply_plain_triggers(const CombatRoom* room, const int slot_trigger[room_trigger_slots],
                          TrickMode trick_mode, int x, int y, RoomCellTiles* cell)
{
    // Slots are applied in order, so when two triggers change the same cell the later slot's tile
    // stays. That is why the remapped order matters here.
    for (int s = 0; s < room_trigger_slots; ++s) {
        int k = slot_trigger[s];
        if (!is_change_tile(room, k, x, y))
            continue;
        cell->is_change = true;
        if (trick_mode == TrickMode::new_tiles)
            cell->terrain = room[room_trigger_tile + k];
    }
    // Switch marks do not depend on the order, so this loop goes over the triggers directly and
    // ignores the remap.
    for (int k = 0; k < room_trigger_slots; ++k)
        if (is_switch_tile(room, k, x, y))
            cell->is_switch = true;
}

int drawn_figure_tile(int tile, const RoomDrawOptions* options)
{
    // The random pick comes first and is returned as it is, without passing through the mimic or
    // substitution rules.
    if (options->enemy_mode == EnemyMode::random && is_random_monster_tile(tile))
        return random_monster_picks[options->random_draws[tile - first_random_monster_tile]];
    if (options->mimic && tile == mimic_tile)
        return mimic_shown_tile;
    return substitute_figure_tile(tile);
}

void place_units(const CombatRoom* room, const RoomDrawOptions* options, int x, int y,
                 RoomCellTiles* cell)
{
    // Items and figures fill separate layers, so a cell can hold one of each. When two units of
    // the same layer share the cell, the higher slot wins.
    for (int j = 0; j < room_unit_slots; ++j) {
        int stored = room[room_unit_tile + j];
        if (stored == 0 || room[room_unit_x + j] != x || room[room_unit_y + j] != y)
            continue;
        int tile = stored + unit_tile_base;
        if (tile <= last_item_tile) {
            if (options->draw_items)
                cell->item = tile;
        } else if (options->enemy_mode != EnemyMode::none) {
            cell->figure = drawn_figure_tile(tile, options);
        }
    }
}

void place_party(const CombatRoom* room, const RoomDrawOptions* options, int x, int y,
                 RoomCellTiles* cell)
{
    const std::uint8_t* xs = party_x(room, options->entry_direction);
    const std::uint8_t* ys = party_y(room, options->entry_direction);
    // The first negative entry ends the party, so members listed after a gap are not placed.
    for (int m = 0; m < room_party_slots && options->party_order[m] >= 0; ++m)
        if (xs[m] == x && ys[m] == y)
            cell->figure =
                first_party_tile + tiles_per_figure * ((options->party_order[m] - 1) & 3);
}

RoomCellTiles resolve_cell(const CombatRoom* room, const RoomEntry* entry,
                           const RoomDrawOptions* options,
                           const int slot_trigger[room_trigger_slots], int x, int y)
{
    RoomCellTiles cell = {};
    cell.raw_terrain = terrain(room, x, y);
    cell.terrain = cell.raw_terrain;
    cell.item = no_tile;
    cell.figure = no_tile;

    if (options->trick_mode != TrickMode::off) {
        if (is_trick_stage(entry))
            apply_stage_triggers(room, entry, options->trick_mode, x, y, &cell);
        else
            apply_plain_triggers(room, slot_trigger, options->trick_mode, x, y, &cell);
    }
    if (options->enemy_mode != EnemyMode::none || options->draw_items)
        place_units(room, options, x, y, &cell);
    // This must come before the party is placed, or it would remove members standing on a change
    // tile. A cell whose stored terrain is hidden keeps its monster.
    if (options->hide_enemy_on_change_tile && cell.is_change &&
        !is_hidden_terrain(cell.raw_terrain))
        cell.figure = no_tile;
    if (options->entry_direction != EntryDirection::none)
        place_party(room, options, x, y, &cell);
    // The pose depends on the terrain left by the triggers, and on the final figure, so it follows
    // both steps.
    if (options->change_pose && takes_poses(cell.figure))
        cell.figure = posed_figure_tile(cell.figure, cell.terrain);
    // Runs before hidden figures are dropped: an item under a hidden monster goes too, even if the
    // monster itself is then not shown. A party member covers an item just as a monster does.
    if (options->hide_item_under_enemy && cell.item >= 0 && cell.figure >= 0)
        cell.item = no_tile;
    // Tests the terrain after the triggers, so a changed tile can hide or reveal what stands on
    // it.
    if (is_hidden_terrain(cell.terrain)) {
        cell.is_hidden = true;
        if (!options->show_hidden_items)
            cell.item = no_tile;
        if (!options->show_hidden_enemies)
            cell.figure = no_tile;
    }
    return cell;
}

}  // namespace

// The tests run in this order; the first that applies skips the entry.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room,
                    const RoomDrawOptions* options)
{
    const bool trick = options->trick_mode != TrickMode::off;
    if (!trick && is_trick_stage(entry))
        return false;
    // An entry with this mask can have a picture only when trick mode is off.
    if (trick && entry->trigger_mask == trigger_mask_by_stages)
        return false;
    if (trick && !room_has_trigger(room))
        return false;
    const EntryDirection direction = options->entry_direction;
    if (direction == EntryDirection::none)
        return true;
    if ((entry->entry_directions & entrance_bit(direction)) == 0)
        return false;
    // A first party slot at 0, 0 means the room has no start positions for this direction; one
    // coordinate other than 0 is enough to draw it.
    return party_x(room, direction)[0] != 0 || party_y(room, direction)[0] != 0;
}

void resolve_room_tiles(const CombatRoom* room, const RoomEntry* entry,
                        const RoomDrawOptions* options,
                        RoomCellTiles tiles[room_cells][room_cells])
{
    int slot_trigger[room_trigger_slots];
    // The slot order depends on the entry alone, so it is looked up once for all cells.
    plain_entry_triggers(entry, slot_trigger);
    for (int y = 0; y < room_cells; ++y)
        for (int x = 0; x < room_cells; ++x)
            tiles[y][x] = resolve_cell(room, entry, options, slot_trigger, x, y);
}

// Only sets flags and clears none, so calls for several rooms can gather into one array.
void mark_room_tiles(const CombatRoom* room, const RoomEntry* entry,
                     const RoomDrawOptions* options, bool used[game_tile_count])
{
    RoomCellTiles tiles[room_cells][room_cells];
    resolve_room_tiles(room, entry, options, tiles);
    for (const auto& row : tiles)
        for (const RoomCellTiles& cell : row)
            for (int tile : {cell.terrain, cell.item, cell.figure})
                if (tile >= 0 && tile < game_tile_count)
                    used[tile] = true;
}
