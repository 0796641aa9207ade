/*
 * Draws a combat room into a canvas of one byte per pixel, cell by cell. For each cell the room's
 * data, the catalogue entry and the settings are first settled into a CellLayers: terrain, item,
 * figure and the switch, change and hidden flags. The drawing step then picks one layer or mark
 * for each pixel and looks at the room no more. The steps that settle a cell run in a fixed order,
 * as later ones read or overwrite what earlier ones left.
 */
#include "vaultcell/compose.h"

#include <cstddef>

#include "vaultcell/colour_tables.h"
#include "vaultcell/combat_room.h"

// Places in random_enemy_tiles, one for each of the tiles 492 to 495, so each must lie in 0..5.
// With random_draws[1] at 2, tile 493 is drawn as 408.
int random_draws[4];
const int random_enemy_tiles[6] = {400, 404, 408, 416, 444, 452};

namespace {

constexpr int no_tile = -1;
constexpr int hidden_terrain_a = 135;
constexpr int hidden_terrain_b = 255;
constexpr int last_item_tile = 319;
constexpr int first_random_enemy = 492;
constexpr int last_random_enemy = 495;
constexpr int first_party_tile = 320;
constexpr int enemy_mode_random = 2;
constexpr int mark_width = 2;  // border pixels on each side of a cell

// Enemy tiles drawn in place of others whatever the settings.
struct TileSubstitute {
    int tile;
    int drawn;
};
constexpr TileSubstitute enemy_substitutes[] = {
    {480, 482},
    {500, 502},
    {504, 506},
};
constexpr int mimic_tile = 424;
constexpr int mimic_drawn = 425;

// A figure standing on one of these terrains is drawn in another pose.
struct PoseChange {
    int terrain;
    int drawn;
};
constexpr PoseChange pose_changes[] = {
    {132, 352},
    {133, 356},
    {144, 304},
    {145, 305},
    {146, 306},
    {147, 307},
    {171, 282},
    {200, 279},
    {201, 280},
};

// What one cell shows. An item or enemy tile of -1 means that layer is empty; enemy_tile also
// holds the party's figures. terrain_tile may be changed by triggers, while raw_terrain keeps what
// the room stores.
struct CellLayers {
    int terrain_tile;
    int raw_terrain;
    int item_tile;
    int enemy_tile;
    bool is_switch;
    bool is_change;
    bool is_hidden;
};

bool is_hidden_terrain(int tile) { return tile == hidden_terrain_a || tile == hidden_terrain_b; }

bool trigger_exists(const CombatRoom* room, int k)
{
    // The range test comes first because a remapped slot can hand in k = -1, which would otherwise
    // read outside the trigger's fields. A trigger tile of 0 marks an unused trigger.
    return k >= 0 && k < room_trigger_slots && room[room_trigger_tile + k] != 0;
}

bool is_change_tile(const CombatRoom* room, int k, int x, int y)
{
    if (!trigger_exists(room, k))
        return false;
    // A trigger changes up to two cells, and either one counts.
    return (room[room_target1_x + k] == x && room[room_target1_y + k] == y) ||
           (room[room_target2_x + k] == x && room[room_target2_y + k] == y);
}

bool is_switch_tile(const CombatRoom* room, int k, int x, int y)
{
    return trigger_exists(room, k) && room[room_trigger_x + k] == x &&
           room[room_trigger_y + k] == y;
}

bool is_trick_stage(const RoomEntry* entry)
{
    return entry->trigger_mask != 0 && entry->trigger_mask != -1;
}

// Trigger k whose change tiles count for slot s of a plain entry, -1 for none.
void plain_entry_triggers(const RoomEntry* entry, int slot_trigger[trigger_count])
{
    // Without a remap each slot stands for its own trigger, taken in the room's order.
    for (int s = 0; s < trigger_count; ++s)
        slot_trigger[s] = s;
    for (const TriggerRemap& remap : trigger_remap_table) {
        if (remap.dungeon == entry->dungeon && remap.room == entry->room) {
            // The table counts from 1, so an order of 3 gives trigger index 2, and 0 gives -1,
            // which trigger_exists turns down.
            for (int s = 0; s < trigger_count; ++s)
                slot_trigger[s] = remap.order[s] - 1;
            return;
        }
    }
}

// Settles a trick stage in two steps: triggers already fired lay down their terrain whatever the
// sign of trick_mode, then the stage's active triggers go over them. Active ones flag their cells
// in either case but change the terrain only when trick_mode is above 0.
void apply_stage_triggers(const CombatRoom* room, const RoomEntry* entry, int trick_mode, int x,
                          int y, CellLayers* cell)
{
    for (int number : entry->fired_triggers) {
        int k = number - 1;
        if (number != 0 && is_change_tile(room, k, x, y))
            cell->terrain_tile = room[room_trigger_tile + k];
    }
    // Bit k stands for trigger k + 1, so a mask of 5 makes triggers 1 and 3 active. Where two of
    // them change the same cell, the higher one's tile stays.
    for (int k = 0; k < trigger_count; ++k) {
        if ((entry->trigger_mask & (1 << k)) == 0 || !is_change_tile(room, k, x, y))
            continue;
        cell->is_change = true;
        if (trick_mode > 0)
            cell->terrain_tile = room[room_trigger_tile + k];
    }
    for (int k = 0; k < trigger_count; ++k)
        if ((entry->trigger_mask & (1 << k)) != 0 && is_switch_tile(room, k, x, y))
            cell->is_switch = true;
}

void apply_plain_triggers(const CombatRoom* room, const int slot_trigger[trigger_count],
                          int trick_mode, int x, int y, CellLayers* cell)
{
    // The last slot that changes a cell decides its terrain, which is why the order of the slots
    // matters for a plain entry.
    for (int s = 0; s < trigger_count; ++s) {
        int k = slot_trigger[s];
        if (!is_change_tile(room, k, x, y))
            continue;
        cell->is_change = true;
        if (trick_mode > 0)
            cell->terrain_tile = room[room_trigger_tile + k];
    }
    // Switches are looked up by the room's own trigger numbers, not through slot_trigger: a
    // trigger the remap leaves out still has its switch flagged.
    for (int k = 0; k < trigger_count; ++k)
        if (is_switch_tile(room, k, x, y))
            cell->is_switch = true;
}

int drawn_enemy_tile(int tile, const RoomSettings* settings)
{
    // Random mode is asked first, and the tiles it covers never reach the fixed substitutes.
    if (settings->enemy_mode == enemy_mode_random && tile >= first_random_enemy && tile <= last_random_enemy)
        return random_enemy_tiles[random_draws[tile - first_random_enemy]];
    if (settings->mimic && tile == mimic_tile)
        return mimic_drawn;
    for (const TileSubstitute& substitute : enemy_substitutes)
        if (tile == substitute.tile)
            return substitute.drawn;
    return tile;
}

void place_objects(const CombatRoom* room, const RoomSettings* settings, int x, int y,
                   CellLayers* cell)
{
    // Items and figures go to separate layers, so one cell can hold both; of two objects of the
    // same kind on a cell, the later slot wins.
    for (int j = 0; j < room_object_slots; ++j) {
        int stored = room[room_object_tile + j];
        if (stored == 0 || room[room_object_x + j] != x || room[room_object_y + j] != y)
            continue;
        int tile = stored + object_tile_base;
        if (tile <= last_item_tile) {
            if (settings->draw_items)
                cell->item_tile = tile;
        } else if (settings->enemy_mode != 0) {
            cell->enemy_tile = drawn_enemy_tile(tile, settings);
        }
    }
}

void place_party(const CombatRoom* room, const RoomSettings* settings, int x, int y,
                 CellLayers* cell)
{
    const std::uint8_t* xs = party_x(room, settings->entry_direction);
    const std::uint8_t* ys = party_y(room, settings->entry_direction);
    // The first negative entry of party_order ends the party. Members count from 1, four tiles
    // apart: member 2 gives 320 + 4 * 1 = 324, and the mask brings member 5 round to 320 again.
    for (int m = 0; m < room_party_slots && settings->party_order[m] >= 0; ++m)
        if (xs[m] == x && ys[m] == y)
            cell->enemy_tile = first_party_tile + 4 * ((settings->party_order[m] - 1) & 3);
}

// The figures that have other poses: the party's and some enemies'.
bool takes_poses(int tile) { return (tile >= 320 && tile <= 351) || (tile >= 360 && tile <= 367); }

int posed_tile(int enemy_tile, int terrain_tile)
{
    // The pose depends on the terrain alone, so any figure that takes poses becomes the same tile
    // on that terrain.
    for (const PoseChange& pose : pose_changes)
        if (terrain_tile == pose.terrain)
            return pose.drawn;
    return enemy_tile;
}

CellLayers resolve_cell(const CombatRoom* room, const RoomEntry* entry,
                        const RoomSettings* settings, const int slot_trigger[trigger_count],
                        int x, int y)
{
    CellLayers cell = {};
    cell.raw_terrain = terrain(room, x, y);
    cell.terrain_tile = cell.raw_terrain;
    cell.item_tile = no_tile;
    cell.enemy_tile = no_tile;

    if (settings->trick_mode != 0) {
        if (is_trick_stage(entry))
            apply_stage_triggers(room, entry, settings->trick_mode, x, y, &cell);
        else
            apply_plain_triggers(room, slot_trigger, settings->trick_mode, x, y, &cell);
    }
    if (settings->enemy_mode != 0 || settings->draw_items)
        place_objects(room, settings, x, y, &cell);
    // This must come before the party is placed, since both share enemy_tile and a party member on
    // a change tile is to stay. The test uses the stored terrain, not the tile a trigger has put
    // there.
    if (settings->hide_enemy_on_change_tile && cell.is_change &&
        !is_hidden_terrain(cell.raw_terrain))
        cell.enemy_tile = no_tile;
    if (settings->entry_direction != direction_none)
        place_party(room, settings, x, y, &cell);
    // Runs after triggers and party, so the pose fits the terrain as drawn and party members can
    // take it too. An empty layer, -1, is in neither range and stays empty.
    if (settings->change_pose && takes_poses(cell.enemy_tile))
        cell.enemy_tile = posed_tile(cell.enemy_tile, cell.terrain_tile);
    if (settings->hide_item_under_enemy && cell.item_tile >= 0 && cell.enemy_tile >= 0)
        cell.item_tile = no_tile;
    // Judged by the terrain after the triggers: a cell whose hidden terrain a trigger has replaced
    // shows its contents normally, and one that has become hidden follows the show_hidden
    // settings.
    if (is_hidden_terrain(cell.terrain_tile)) {
        cell.is_hidden = true;
        if (!settings->show_hidden_items)
            cell.item_tile = no_tile;
        if (!settings->show_hidden_enemies)
            cell.enemy_tile = no_tile;
    }
    return cell;
}

// The bg mark for a pixel of value 0, or 0 when the cell has none there.
int background_mark(const CellLayers& cell, const RoomSettings* settings, bool odd)
{
    // A switch's mark goes before a change tile's where a cell is both. The mesh variant fills the
    // even pixels, leaving the odd ones to the mesh that draw_cell lays over the picture.
    int switch_marks = settings->switch_tile_marks;
    int change_marks = settings->change_tile_marks;
    if (cell.is_switch &&
        ((switch_marks & mark_bg) != 0 || ((switch_marks & mark_bg_mesh) != 0 && !odd)))
        return mark_indices[mark_switch_bg];
    if (cell.is_change &&
        ((change_marks & mark_bg) != 0 || ((change_marks & mark_bg_mesh) != 0 && !odd)))
        return mark_indices[mark_change_bg];
    return 0;
}

void draw_cell(const CellLayers& cell, const RoomSettings* settings,
               const ShapeSheet* shape_sheet, const ShapeSheet* mask_sheet, PixelBuffer* canvas,
               int x, int y)
{
    const int width = settings->tile_width;
    const int height = settings->tile_height;
    const bool switch_border = cell.is_switch && (settings->switch_tile_marks & mark_border) != 0;
    const bool change_border = cell.is_change && (settings->change_tile_marks & mark_border) != 0;
    const bool switch_mesh = cell.is_switch && (settings->switch_tile_marks & mark_mesh) != 0;
    const bool change_mesh = cell.is_change && (settings->change_tile_marks & mark_mesh) != 0;
    // While tricks are shown, cells that take no part in them can be dimmed so that switches and
    // change tiles stand out.
    const bool dim_all = settings->trick_mode != 0 && settings->half_tone && !cell.is_switch &&
                         !cell.is_change;
    const std::size_t canvas_width = static_cast<std::size_t>(room_cells) * width;

    for (int r = 0; r < height; ++r) {
        auto row_start = [&](const ShapeSheet* sheet, int tile) {
            // Gives null for an empty layer or a missing sheet. The item and enemy rows are tested
            // for that below, but the terrain row is not: shape_sheet must be there and the
            // terrain tile not negative.
            return tile_pixel(sheet, tile, 0, r, width, height, 1);
        };
        const std::uint8_t* terrain_row = row_start(shape_sheet, cell.terrain_tile);
        const std::uint8_t* item_row = row_start(shape_sheet, cell.item_tile);
        const std::uint8_t* item_mask = row_start(mask_sheet, cell.item_tile);
        const std::uint8_t* enemy_row = row_start(shape_sheet, cell.enemy_tile);
        const std::uint8_t* enemy_mask = row_start(mask_sheet, cell.enemy_tile);
        std::uint8_t* out = canvas + (static_cast<std::size_t>(y) * height + r) * canvas_width +
                            static_cast<std::size_t>(x) * width;
        const bool border_row = r < mark_width || r >= height - mark_width;

        for (int c = 0; c < width; ++c) {
            const bool border = border_row || c < mark_width || c >= width - mark_width;
            // A checkerboard within the cell: column 0 of row 0 is even, its neighbours to the
            // right and below are odd.
            const bool odd = ((c + r) & 1) != 0;
            int v;
            bool half = false;
            // The first match wins: borders, then meshes, then the figure, the item and the
            // terrain, with the switch before the change tile. A mask value other than 0 lets the
            // layer below show through; without a mask sheet the whole tile covers it.
            if (switch_border && border) {
                v = mark_indices[mark_switch_border];
            } else if (change_border && border) {
                v = mark_indices[mark_change_border];
            } else if (switch_mesh && odd) {
                v = mark_indices[mark_switch_mesh];
            } else if (change_mesh && odd) {
                v = mark_indices[mark_change_mesh];
            } else if (enemy_row != nullptr && (enemy_mask == nullptr || enemy_mask[c] == 0)) {
                v = enemy_row[c];
                half = cell.is_hidden;
            } else if (item_row != nullptr && (item_mask == nullptr || item_mask[c] == 0)) {
                v = item_row[c];
                half = cell.is_hidden;
            } else {
                v = terrain_row[c];
            }

            // Value 0 is the background whichever layer it came from, so it can take a mark and is
            // not dimmed. Marks keep their full colour: half is set only for figures and items,
            // and dim_all is off in marked cells.
            if (v == 0)
                v = background_mark(cell, settings, odd);
            else if (half || dim_all)
                v = half_tone_table[v];
            out[c] = static_cast<std::uint8_t>(v);
        }
    }
}

}  // namespace

// Finds a pixel in a sheet whose tiles lie in rows of sheet_tile_columns. The quotient of the tile
// number picks the row of tiles and the remainder the column; whole pixel rows above are counted
// first, then the pixels to the left. No upper bound is checked, so the sheet must hold the tile.
const std::uint8_t* tile_pixel(const ShapeSheet* sheet, int tile, int column, int row,
                               int tile_width, int tile_height, int bytes_per_pixel)
{
    if (sheet == nullptr || tile < 0)
        return nullptr;
    std::size_t sheet_row = static_cast<std::size_t>(tile / sheet_tile_columns) * tile_height + row;
    std::size_t pixel = sheet_row * tile_width * sheet_tile_columns +
                        static_cast<std::size_t>(tile % sheet_tile_columns) * tile_width + column;
    return sheet + pixel * bytes_per_pixel;
}

// The canvas must have room for room_cells * tile_width by room_cells * tile_height bytes; every
// one of them is written, so it needs no clearing first.
void compose_room(const CombatRoom* room, const RoomEntry* entry, const RoomSettings* settings,
                  const ShapeSheet* shape_sheet, const ShapeSheet* mask_sheet,
                  PixelBuffer* canvas)
{
    int slot_trigger[trigger_count];
    // Worked out once, as it depends on the entry and not on the cell; resolve_cell uses it only
    // for entries that are not trick stages.
    plain_entry_triggers(entry, slot_trigger);
    for (int y = 0; y < room_cells; ++y) {
        for (int x = 0; x < room_cells; ++x) {
            CellLayers cell = resolve_cell(room, entry, settings, slot_trigger, x, y);
            draw_cell(cell, settings, shape_sheet, mask_sheet, canvas, x, y);
        }
    }
}
