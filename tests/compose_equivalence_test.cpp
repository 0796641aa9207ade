// compose_room draws whole tile rows at a time. These tests hold it against a
// plain reference that resolves every cell and then chooses each pixel on
// its own, trying marks, enemy, item and terrain in their order of
// precedence, on many random rooms, entries, settings, tables and sheets,
// and compare whole canvases.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "dungeon/catalogue.h"
#include "dungeon/figure_tiles.h"
#include "dungeon/room_record.h"
#include "render/compose.h"
#include "render/room_style.h"

namespace {

// What one cell shows once triggers, units, party and hiding have been settled. Tiles are numbers
// into the sheet, with -1 for an item or figure that is not drawn; the terrain is always there.
struct ReferenceCell {
    int terrain_tile;
    // The stored terrain byte, kept because the triggers may replace terrain_tile while one later
    // rule asks about the terrain before that.
    int raw_terrain;
    int item_tile;
    int figure_tile;
    bool is_switch;
    bool is_change;
    bool is_hidden;
};

// What the random rooms exercised, so a generator that stops reaching a
// branch of the pixel choice shows up as a failure instead of a silent pass.
struct Coverage {
    // Counted per cell up to dimmed_cells and per pixel from bg_zero_pixels on, and added up over
    // all rooms drawn by the reference.
    int marked_cells = 0;
    int hidden_figures = 0;
    int marked_hidden_figures = 0;
    int dimmed_cells = 0;
    int bg_zero_pixels = 0;
    int zero_mark_pixels = 0;
    int toned_to_zero = 0;
    int masked_figure_pixels = 0;
};

bool hidden_terrain(int tile) { return tile == 135 || tile == 255; }

// Trigger k, counted from 0, changes up to two cells; a trigger tile of 0 marks the slot as empty,
// whatever its coordinates say.
bool change_tile_of(const CombatRoom* room, int k, int x, int y)
{
    if (room[room_trigger_tile + k] == 0)
        return false;
    return (room[room_target1_x + k] == x && room[room_target1_y + k] == y) ||
           (room[room_target2_x + k] == x && room[room_target2_y + k] == y);
}

bool switch_tile_of(const CombatRoom* room, int k, int x, int y)
{
    return room[room_trigger_tile + k] != 0 && room[room_trigger_x + k] == x &&
           room[room_trigger_y + k] == y;
}

// Works out which triggers touch the cell. A mask that is neither of the two special values
// describes one stage: fired triggers have already changed the terrain, and the bits of the mask
// pick the triggers still shown as marks. With a special value, all eight slots count, in the
// order of the remap table if it lists the room.
void reference_triggers(const CombatRoom* room, const RoomEntry& entry, TrickMode trick_mode,
                        int x, int y, ReferenceCell* cell)
{
    const bool stage = entry.trigger_mask != trigger_mask_plain &&
                       entry.trigger_mask != trigger_mask_by_stages;
    if (stage) {
        // Fired triggers are numbered from 1, with 0 for none, and a later one overwrites an
        // earlier one on the same cell. Their tiles are laid in either trick mode, since the test
        // for new_tiles applies only to the triggers picked by the mask.
        for (int number : entry.fired_triggers)
            if (number != 0 && change_tile_of(room, number - 1, x, y))
                cell->terrain_tile = room[room_trigger_tile + number - 1];
        // Runs after the fired triggers, so in new_tiles mode a pending trigger's tile wins over a
        // fired one. Bit k stands for slot k: a mask of 5 picks slots 0 and 2.
        for (int k = 0; k < 8; ++k) {
            if ((entry.trigger_mask & (1 << k)) != 0 && change_tile_of(room, k, x, y)) {
                cell->is_change = true;
                if (trick_mode == TrickMode::new_tiles)
                    cell->terrain_tile = room[room_trigger_tile + k];
            }
        }
        for (int k = 0; k < 8; ++k)
            if ((entry.trigger_mask & (1 << k)) != 0 && switch_tile_of(room, k, x, y))
                cell->is_switch = true;
        return;
    }
    const TriggerRemap* remap = nullptr;
    for (const TriggerRemap& record : trigger_remap_table) {
        if (record.dungeon == entry.dungeon && record.room == entry.room) {
            remap = &record;
            break;
        }
    }
    for (int s = 0; s < 8; ++s) {
        // The order holds trigger numbers from 1, so a 3 means slot 2 and a 0 becomes -1 and is
        // skipped. The order matters only where two triggers change the same cell, as the last
        // tile laid stays.
        const int k = remap != nullptr ? remap->order[s] - 1 : s;
        if (k >= 0 && change_tile_of(room, k, x, y)) {
            cell->is_change = true;
            if (trick_mode == TrickMode::new_tiles)
                cell->terrain_tile = room[room_trigger_tile + k];
        }
    }
    // Switches are looked up over all slots and not through the remap order, so a trigger the
    // order leaves out still marks its switch.
    for (int k = 0; k < 8; ++k)
        if (switch_tile_of(room, k, x, y))
            cell->is_switch = true;
}

// Maps a unit's tile to the one drawn.
int reference_enemy(int t, const RoomDrawOptions& settings)
{
    // Tiles 492 to 495 each have a draw of their own, so equal tiles in a room turn into equal
    // monsters. The pick is returned at once and does not pass through the substitutions below.
    if (settings.enemy_mode == EnemyMode::random && t >= 492 && t <= 495)
        return random_monster_picks[settings.random_draws[t - 492]];
    if (settings.mimic && t == 424)
        return 425;
    if (t == 480)
        return 482;
    if (t == 500)
        return 502;
    if (t == 504)
        return 506;
    return t;
}

// Picks the pose by the terrain under the figure; the four terrains 144 to 147 map to 304 to 307.
// Other terrains keep the figure as it is.
int reference_pose(int enemy, int terrain)
{
    switch (terrain) {
    case 132: return 352;
    case 133: return 356;
    case 144: case 145: case 146: case 147: return terrain + 160;
    case 171: return 282;
    case 200: return 279;
    case 201: return 280;
    default: return enemy;
    }
}

// Settles one cell from scratch. The steps depend on their order: triggers fix the terrain and the
// change flag, units are placed, an enemy on a change tile may go, the party covers what is left,
// and only then are poses, covered items and hidden cells handled.
ReferenceCell reference_resolve(const CombatRoom* room, const RoomEntry& entry,
                                const RoomDrawOptions& settings, int x, int y)
{
    ReferenceCell cell = {};
    // Terrain rows lie 32 bytes apart although a room is 11 cells wide.
    cell.raw_terrain = room[32 * y + x];
    cell.terrain_tile = cell.raw_terrain;
    cell.item_tile = -1;
    cell.figure_tile = -1;
    if (settings.trick_mode != TrickMode::off)
        reference_triggers(room, entry, settings.trick_mode, x, y, &cell);
    if (settings.enemy_mode != EnemyMode::none || settings.draw_items) {
        // No break here: when several units share a cell, the last slot wins, separately for items
        // and for figures.
        for (int j = 0; j < 16; ++j) {
            const int stored = room[room_unit_tile + j];
            if (stored == 0 || room[room_unit_x + j] != x || room[room_unit_y + j] != y)
                continue;
            // Units are stored as tile number minus 256, so bytes 1 to 63 are items, tiles 257 to
            // 319, and 64 to 255 are figures, tiles 320 to 511.
            const int t = stored + 256;
            if (t <= 319) {
                if (settings.draw_items)
                    cell.item_tile = t;
            } else if (settings.enemy_mode != EnemyMode::none) {
                cell.figure_tile = reference_enemy(t, settings);
            }
        }
    }
    // Asks about the stored terrain, so an enemy stays if its cell was a hiding one before the
    // triggers changed it. This runs before the party is placed, so it cannot remove a party
    // member.
    if (settings.hide_enemy_on_change_tile && cell.is_change && !hidden_terrain(cell.raw_terrain))
        cell.figure_tile = -1;
    if (settings.entry_direction != EntryDirection::none) {
        const std::uint8_t* xs = party_x(room, settings.entry_direction);
        const std::uint8_t* ys = party_y(room, settings.entry_direction);
        // The first negative entry ends the party, even if later slots hold members.
        for (int m = 0; m < 6 && settings.party_order[m] >= 0; ++m)
            if (xs[m] == x && ys[m] == y)
                cell.figure_tile = 320 + 4 * ((settings.party_order[m] - 1) & 3);
    }
    // Only figures 320 to 351 and 360 to 367 have poses. The terrain used is the one after the
    // triggers, so a changed tile can also change the pose.
    const int e = cell.figure_tile;
    if (settings.change_pose && ((e >= 320 && e <= 351) || (e >= 360 && e <= 367)))
        cell.figure_tile = reference_pose(e, cell.terrain_tile);
    // Comes before the hiding below, so a figure that is then hidden has already removed its item,
    // and the cell ends up with neither.
    if (settings.hide_item_under_enemy && cell.item_tile >= 0 && cell.figure_tile >= 0)
        cell.item_tile = -1;
    if (hidden_terrain(cell.terrain_tile)) {
        cell.is_hidden = true;
        if (!settings.show_hidden_items)
            cell.item_tile = -1;
        if (!settings.show_hidden_enemies)
            cell.figure_tile = -1;
    }
    return cell;
}

// Row r of a tile, by the sheet geometry: 16 tiles to a row of tiles.
const std::uint8_t* reference_row(const std::uint8_t* sheet, int tile, int r, int width,
                                  int height)
{
    if (sheet == nullptr || tile < 0)
        return nullptr;
    // With tiles of 16 by 16, tile 135 lies in tile row 8, column 7, so its row r starts at (128 +
    // r) * 256 + 112. A null result stands for nothing to draw or, for the mask, for a figure
    // without holes.
    const std::size_t row = static_cast<std::size_t>(tile / 16) * height + r;
    return sheet + row * 16 * width + static_cast<std::size_t>(tile % 16) * width;
}

void reference_cell_pixels(const ReferenceCell& cell, const RoomDrawOptions& settings,
                           const RoomStyle& style, const std::uint8_t* room_sheet, const std::uint8_t* mask,
                           std::uint8_t* canvas, int x, int y, Coverage* seen)
{
    const int w = settings.tile_width;
    const int h = settings.tile_height;
    // Bits of the mark settings: 1 draws the border, 2 the odd pixels of the mesh, 4 replaces all
    // pixels of index 0 and 8 only those on even mesh places. A cell without the flag gets 0 and
    // so no marks.
    const int sw = cell.is_switch ? settings.switch_tile_marks : 0;
    const int cw = cell.is_change ? settings.change_tile_marks : 0;
    seen->marked_cells += cell.is_switch || cell.is_change;
    seen->hidden_figures += cell.is_hidden && (cell.item_tile >= 0 || cell.figure_tile >= 0);
    seen->marked_hidden_figures += cell.is_hidden && (cell.is_switch || cell.is_change) &&
                                   (cell.item_tile >= 0 || cell.figure_tile >= 0);
    // Dims whole cells that no trigger touches. The flags decide, not the mark settings, so a
    // switch cell with all its marks turned off is still not dimmed.
    const bool dim_all = settings.trick_mode != TrickMode::off && settings.half_tone &&
                         !cell.is_switch && !cell.is_change;
    seen->dimmed_cells += dim_all;

    for (int r = 0; r < h; ++r) {
        const std::uint8_t* terrain_row = reference_row(room_sheet, cell.terrain_tile, r, w, h);
        const std::uint8_t* item_row = reference_row(room_sheet, cell.item_tile, r, w, h);
        const std::uint8_t* item_mask = reference_row(mask, cell.item_tile, r, w, h);
        const std::uint8_t* figure_row = reference_row(room_sheet, cell.figure_tile, r, w, h);
        const std::uint8_t* enemy_mask = reference_row(mask, cell.figure_tile, r, w, h);
        for (int c = 0; c < w; ++c) {
            // The border is two pixels wide on each side, so a tile with a side of 4 or less has
            // no inside at all. A 6 by 6 tile keeps a 2 by 2 middle.
            const bool border = c < 2 || c >= w - 2 || r < 2 || r >= h - 2;
            // The mesh starts again in each cell, since c and r count from the cell's own corner.
            const bool odd = (c + r) % 2 == 1;
            int v;
            bool half = false;
            bool mark = true;
            // The first match decides the pixel. Both borders come before both meshes, so on a
            // cell that is switch and change alike, a change border covers a switch mesh.
            if (cell.is_switch && (sw & 1) && border) {
                v = style.marks[0];
            } else if (cell.is_change && (cw & 1) && border) {
                v = style.marks[3];
            } else if (cell.is_switch && (sw & 2) && odd) {
                v = style.marks[1];
            } else if (cell.is_change && (cw & 2) && odd) {
                // A mask value of 0 means the figure covers the pixel; otherwise the item, then
                // the terrain, gets its turn. A covering pixel of index 0 still counts as the
                // figure's.
                v = style.marks[4];
            } else if (figure_row != nullptr && (enemy_mask == nullptr || enemy_mask[c] == 0)) {
                v = figure_row[c];
                half = cell.is_hidden;
                mark = false;
                seen->masked_figure_pixels += enemy_mask != nullptr;
            } else if (item_row != nullptr && (item_mask == nullptr || item_mask[c] == 0)) {
                v = item_row[c];
                half = cell.is_hidden;
                mark = false;
                seen->masked_figure_pixels += item_mask != nullptr;
            } else {
                v = terrain_row[c];
                mark = false;
            }

            // Index 0 is the background and is not toned, whatever half_tone[0] holds. A border or
            // mesh mark that is itself 0 also ends up here and can be replaced by a background
            // mark.
            if (v == 0) {
                seen->zero_mark_pixels += mark;
                // A switch without a matching bit falls through to the change mark, so a cell that
                // is both can still get its background from the change settings.
                if (cell.is_switch && ((sw & 4) || ((sw & 8) && !odd)))
                    v = style.marks[2];
                else if (cell.is_change && ((cw & 4) || ((cw & 8) && !odd)))
                    v = style.marks[5];
                seen->bg_zero_pixels += v != 0;
            } else if (half || dim_all) {
                // Toning is the last step: a pixel that becomes 0 here stays 0 and gets no
                // background mark.
                v = style.half_tone[v];
                seen->toned_to_zero += v == 0 && (cell.is_switch || cell.is_change);
            }
            // The canvas is 11 cells wide with no gap between rows. With tiles of 16 by 16, pixel
            // c = 5, r = 4 of cell (3, 2) is at 36 * 176 + 48 + 5 = 6389.
            const std::size_t row = static_cast<std::size_t>(y) * h + r;
            canvas[row * 11 * w + static_cast<std::size_t>(x) * w + c] =
                static_cast<std::uint8_t>(v);
        }
    }
}

void reference_compose(const CombatRoom* room, const RoomEntry& entry,
                       const RoomDrawOptions& settings, const RoomStyle& style,
                       const std::uint8_t* room_sheet,
                       const std::uint8_t* mask, std::uint8_t* canvas, Coverage* seen)
{
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            reference_cell_pixels(reference_resolve(room, entry, settings, x, y), settings, style,
                                  room_sheet, mask, canvas, x, y, seen);
}

using Random = std::mt19937;

// Both ends are included. The distribution's algorithm is left to the standard library, so a seed
// may give another room on another platform.
int pick(Random& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool chance(Random& random, int percent) { return pick(random, 0, 99) < percent; }

// The list must not be empty, or the upper bound would fall below the lower one.
int pick_of(Random& random, const std::vector<int>& values)
{
    return values[static_cast<std::size_t>(pick(random, 0, static_cast<int>(values.size()) - 1))];
}

// Cells 0..10 mostly, now and then one just outside the room.
int coordinate(Random& random)
{
    return chance(random, 8) ? pick(random, 11, 255) : pick(random, 0, 10);
}

// Terrains that hide figures, change their poses, or are plain.
int random_terrain(Random& random)
{
    // Picking evenly from 256 values would seldom hit these, so the special terrains get 20
    // percent each, and the rest may still hit them by chance.
    static const std::vector<int> hiding = {135, 255};
    static const std::vector<int> posing = {132, 133, 144, 145, 146, 147, 171, 200, 201};
    const int kind = pick(random, 0, 99);
    if (kind < 20)
        return pick_of(random, hiding);
    if (kind < 40)
        return pick_of(random, posing);
    return pick(random, 0, 255);
}

// Stored unit bytes: none, items, monsters with substitutes, posing figures.
int random_unit(Random& random)
{
    // With 256 added these are 424, 480, 500, 504 and 492 to 495, the tiles that reference_enemy
    // treats specially.
    static const std::vector<int> special = {168, 224, 244, 248, 236, 237, 238, 239};
    switch (pick(random, 0, 4)) {
    case 0: return 0;
    case 1: return pick(random, 1, 63);
    case 2: return pick_of(random, special);
    // These ranges become tiles 320 to 351 and 360 to 367, the figures that can change their pose.
    case 3: return chance(random, 50) ? pick(random, 64, 95) : pick(random, 104, 111);
    default: return pick(random, 64, 255);
    }
}

std::vector<std::uint8_t> random_room(Random& random)
{
    std::vector<std::uint8_t> room(combat_room_bytes, 0);
    // About half of the cells share this terrain, so rooms have runs of equal tiles as well as
    // mixed ones.
    const int floor = random_terrain(random);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            room[terrain_offset(x, y)] =
                static_cast<std::uint8_t>(chance(random, 50) ? floor : random_terrain(random));
    for (int k = 0; k < room_trigger_slots; ++k) {
        // An empty slot still gets coordinates below, so a drawing that forgot to test the tile
        // for 0 would show marks.
        room[room_trigger_tile + k] =
            static_cast<std::uint8_t>(chance(random, 20) ? 0 : random_terrain(random));
        const int fields[] = {room_trigger_x, room_trigger_y, room_target1_x, room_target1_y,
                              room_target2_x, room_target2_y};
        for (int field : fields)
            room[field + k] = static_cast<std::uint8_t>(coordinate(random));
    }
    for (int j = 0; j < room_unit_slots; ++j) {
        room[room_unit_tile + j] = static_cast<std::uint8_t>(random_unit(random));
        room[room_unit_x + j] = static_cast<std::uint8_t>(coordinate(random));
        room[room_unit_y + j] = static_cast<std::uint8_t>(coordinate(random));
    }
    for (EntryDirection direction : entrance_directions) {
        for (int m = 0; m < room_party_slots; ++m) {
            room[party_x_offset(direction) + m] = static_cast<std::uint8_t>(coordinate(random));
            room[party_y_offset(direction) + m] = static_cast<std::uint8_t>(coordinate(random));
        }
    }
    return room;
}

RoomEntry random_entry(Random& random)
{
    RoomEntry entry = {pick(random, 0, 6), pick(random, 1, 16), nullptr, {}, 0, 15};
    // Steers some rooms to an entry of the remap table, so that the reordered triggers are tested
    // on purpose.
    if (chance(random, 15)) {
        const TriggerRemap& remap = trigger_remap_table[pick(random, 0, trigger_remap_count - 1)];
        entry.dungeon = remap.dungeon;
        entry.room = remap.room;
    }
    // The two special masks get a third of the cases each; the rest draw a mask with at least one
    // bit set.
    switch (pick(random, 0, 2)) {
    case 0: entry.trigger_mask = trigger_mask_plain; break;
    case 1: entry.trigger_mask = trigger_mask_by_stages; break;
    default: entry.trigger_mask = pick(random, 1, 255); break;
    }
    for (int& number : entry.fired_triggers)
        number = chance(random, 40) ? 0 : pick(random, 1, 8);
    return entry;
}

// Tile sizes of 1 to 5 give cells that are all border; odd sizes and
// unequal sides shift the mesh against the row ends.
RoomDrawOptions random_settings(Random& random)
{
    static const std::vector<int> sizes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 16};
    // random_draws stays zero here; compare_random_room fills it in from the draws made with the
    // tables.
    RoomDrawOptions settings = {};
    settings.tile_width = pick_of(random, sizes);
    // At least half of the rooms have square tiles; the rest take a height of their own.
    settings.tile_height = chance(random, 50) ? settings.tile_width : pick_of(random, sizes);
    settings.draw_items = pick(random, 0, 1) != 0;
    settings.show_hidden_items = pick(random, 0, 1) != 0;
    settings.hide_item_under_enemy = pick(random, 0, 1) != 0;
    settings.enemy_mode = static_cast<EnemyMode>(pick(random, 0, 2));
    settings.show_hidden_enemies = pick(random, 0, 1) != 0;
    settings.hide_enemy_on_change_tile = pick(random, 0, 1) != 0;
    settings.mimic = pick(random, 0, 1) != 0;
    settings.change_pose = pick(random, 0, 1) != 0;
    settings.trick_mode = static_cast<TrickMode>(pick(random, 0, 2));
    settings.half_tone = pick(random, 0, 1) != 0;
    settings.switch_tile_marks = pick(random, 0, 15);
    settings.change_tile_marks = pick(random, 0, 15);
    settings.entry_direction = static_cast<EntryDirection>(pick(random, 0, 4));
    // -1 ends the party at that place, so parties from none to full size come up.
    for (int& order : settings.party_order)
        order = chance(random, 15) ? -1 : pick(random, 0, 3);
    return settings;
}

// Zeros everywhere they change the outcome: a half-tone table whose entry 0
// is not 0 and that sends other values to 0, and marks of index 0.
void randomise_tables(Random& random, RoomStyle* style, int draws[random_draw_count])
{
    for (int v = 0; v < 256; ++v)
        style->half_tone[v] =
            static_cast<std::uint8_t>(chance(random, 10) ? 0 : pick(random, 1, 255));
    // Set after the loop, which may have put 0 there. With a value other than 0, a drawing that
    // toned the background would differ from the reference.
    style->half_tone[0] = static_cast<std::uint8_t>(pick(random, 1, 255));
    for (std::uint8_t& mark : style->marks)
        mark = static_cast<std::uint8_t>(chance(random, 20) ? 0 : pick(random, 1, 255));
    // The draws are indices into random_monster_picks, from 0 to 5.
    for (int i = 0; i < random_draw_count; ++i)
        draws[i] = pick(random, 0, 5);
}

// Room sheet pixels, a quarter of them 0.
std::vector<std::uint8_t> random_room_sheet(Random& random, int width, int height)
{
    // 16 tiles across and 32 down, 512 tiles in all.
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(16 * width) * 32 * height);
    for (std::uint8_t& pixel : sheet) {
        // One draw serves both choices: bits 8 and 9 decide on a zero and the low eight bits give
        // the pixel, so the two do not depend on each other.
        const std::uint32_t bits = random();
        pixel = static_cast<std::uint8_t>((bits >> 8) % 4 == 0 ? 0 : bits & 0xFF);
    }
    return sheet;
}

// Mask tiles that are wholly opaque (0), wholly clear (1), or mixed pixel by
// pixel.
std::vector<std::uint8_t> random_mask_sheet(Random& random, int width, int height)
{
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(16 * width) * 32 * height);
    // Kinds 0 and 1 fill the tile with that value; 2 and 3 both mean mixed, so about half of the
    // tiles are.
    int tile_kinds[512];
    for (int& kind : tile_kinds)
        kind = pick(random, 0, 3);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        const std::size_t column = i % (16 * width);
        const std::size_t row = i / (16 * width);
        const int tile = static_cast<int>((row / height) * 16 + column / width);
        const int kind = tile_kinds[tile];
        sheet[i] = static_cast<std::uint8_t>(kind < 2 ? kind : random() & 1);
    }
    return sheet;
}

// The reference writes each pixel of the canvas, so one that compose_room skips keeps this value
// and differs wherever another is expected.
constexpr std::uint8_t unwritten = 0xA5;

// The sheet with every pixel of the tiles that mark_room_tiles left out
// flipped: a run converts only the marked tiles, so a drawing that read
// another one would come out different.
std::vector<std::uint8_t> spoil_unmarked_tiles(std::vector<std::uint8_t> sheet,
                                               const bool used[game_tile_count], int width,
                                               int height, std::uint8_t flip)
{
    const std::size_t sheet_width = static_cast<std::size_t>(16 * width);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        // Finds the tile from the pixel's place: in a sheet of 8 by 8 tiles, 128 pixels wide,
        // pixel 1000 is in row 7, column 104, and so in tile 13.
        const std::size_t tile = i / sheet_width / height * 16 + i % sheet_width / width;
        // The range test comes first and keeps the lookup in used within its bounds.
        if (tile >= game_tile_count || !used[tile])
            sheet[i] ^= flip;
    }
    return sheet;
}

// Where the two canvases first differ, as cell and pixel, or "" when equal.
std::string first_difference(const std::vector<std::uint8_t>& expected,
                             const std::vector<std::uint8_t>& actual, int width, int height)
{
    // Goes by the length of expected, so actual must be at least as long.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] == actual[i])
            continue;
        const std::size_t column = i % (11 * width);
        const std::size_t row = i / (11 * width);
        return "cell (" + std::to_string(column / width) + ", " + std::to_string(row / height) +
               ") pixel (" + std::to_string(column % width) + ", " + std::to_string(row % height) +
               "): expected " + std::to_string(expected[i]) + ", got " +
               std::to_string(actual[i]);
    }
    return "";
}

// One random room drawn both ways, with and without the mask sheet, and once
// more from sheets that keep only the tiles mark_room_tiles marks. A tile
// side of 0 is left to chance.
void compare_random_room(std::uint32_t seed, int tile_width, int tile_height, Coverage* seen)
{
    // All of the case comes from this one generator, so adding, removing or swapping draws below
    // changes the rooms that the seeds stand for.
    Random random(seed);
    RoomStyle style = {};
    int draws[random_draw_count];
    randomise_tables(random, &style, draws);
    const std::vector<std::uint8_t> room = random_room(random);
    const RoomEntry entry = random_entry(random);
    RoomDrawOptions settings = random_settings(random);
    for (int i = 0; i < random_draw_count; ++i)
        settings.random_draws[i] = draws[i];
    // Has to come before the sheets are made, since their sizes follow the tile size. The sizes
    // drawn by random_settings are still used up, so room, entry and settings stay the same for a
    // seed whichever sides are fixed.
    if (tile_width != 0)
        settings.tile_width = tile_width;
    if (tile_height != 0)
        settings.tile_height = tile_height;
    const int width = settings.tile_width;
    const int height = settings.tile_height;
    const std::vector<std::uint8_t> room_sheet = random_room_sheet(random, width, height);
    const std::vector<std::uint8_t> mask = random_mask_sheet(random, width, height);
    // Toned cells come from the toned sheet, which is left out when the
    // settings tone no cell.
    std::vector<std::uint8_t> toned(room_sheet.size());
    // Tones the whole sheet in one go, as an area one row high and as long as the buffer.
    tone_area(&style, room_sheet.data(), room_sheet.size(), {0, 0, room_sheet.size(), 1}, toned.data());
    const std::uint8_t* toned_sheet = rooms_tone_cells(&settings) ? toned.data() : nullptr;
    const std::size_t canvas_size = static_cast<std::size_t>(121) * width * height;

    const std::uint8_t* const mask_sheets[] = {mask.data(), nullptr};
    // Without a mask sheet items and figures cover their whole tile.
    for (const std::uint8_t* mask_sheet : mask_sheets) {
        std::vector<std::uint8_t> expected(canvas_size, unwritten);
        std::vector<std::uint8_t> actual(canvas_size, unwritten);
        reference_compose(room.data(), entry, settings, style, room_sheet.data(), mask_sheet,
                          expected.data(), seen);
        compose_room(room.data(), &entry, &settings, &style, {room_sheet.data(), toned_sheet, mask_sheet},
                     actual.data());
        EXPECT_EQ(first_difference(expected, actual, width, height), "")
            << "seed " << seed << (mask_sheet != nullptr ? " with" : " without")
            << " mask, tiles " << width << " x " << height;
    }

    // Starts all false, so that what is true afterwards was marked by the call below.
    bool used[game_tile_count] = {};
    mark_room_tiles(room.data(), &entry, &settings, used);
    // Flipping with 0xFF changes each bit of a colour index, while a mask needs only its lowest
    // bit turned to swap opaque and clear.
    const std::vector<std::uint8_t> marked_sheet = spoil_unmarked_tiles(room_sheet, used, width, height, 0xFF);
    const std::vector<std::uint8_t> marked_toned = spoil_unmarked_tiles(toned, used, width, height, 0xFF);
    const std::vector<std::uint8_t> marked_mask = spoil_unmarked_tiles(mask, used, width, height, 1);
    std::vector<std::uint8_t> expected(canvas_size, unwritten);
    std::vector<std::uint8_t> actual(canvas_size, unwritten);
    // Here compose_room is held against itself, on whole and on spoiled sheets; the whole sheets
    // with the mask were already held against the reference above.
    compose_room(room.data(), &entry, &settings, &style, {room_sheet.data(), toned_sheet, mask.data()},
                 expected.data());
    compose_room(room.data(), &entry, &settings, &style,
                 {marked_sheet.data(), toned_sheet != nullptr ? marked_toned.data() : nullptr,
                  marked_mask.data()},
                 actual.data());
    EXPECT_EQ(first_difference(expected, actual, width, height), "")
        << "seed " << seed << ": a tile left unmarked was drawn";
}

}  // namespace

TEST(ComposeEquivalence, RandomRoomsMatchPixelByPixelDrawing)
{
    Coverage seen;
    // Stops after the first seed that fails, so one fault does not print up to 1500 differences.
    for (std::uint32_t seed = 1; seed <= 1500 && !HasFailure(); ++seed)
        compare_random_room(seed, 0, 0, &seen);

    // Each branch of the pixel choice must have been reached often enough
    // for the comparison to mean something.
    const struct {
        const char* what;
        int count;
    } reached[] = {
        {"marked cells", seen.marked_cells},
        {"hidden cells showing figures", seen.hidden_figures},
        {"marked hidden cells showing figures", seen.marked_hidden_figures},
        {"dimmed cells", seen.dimmed_cells},
        {"zero pixels given a bg mark", seen.bg_zero_pixels},
        {"marks of index 0", seen.zero_mark_pixels},
        {"marked pixels half-toned to 0", seen.toned_to_zero},
        {"figure pixels through a mask", seen.masked_figure_pixels},
    };
    // The counts come from the reference alone, so they judge the random rooms and not
    // compose_room.
    for (const auto& branch : reached)
        EXPECT_GE(branch.count, 50) << branch.what;
}

// Every width from 1 to 20 against heights of its own and of chance: the
// sizes around the two-pixel border and the lookups taken four at a time.
TEST(ComposeEquivalence, EveryTileWidthFromOneToTwenty)
{
    Coverage seen;
    // A failure ends the run only after all twelve seeds of its width, which shows whether the
    // width or a single room is to blame.
    for (int width = 1; width <= 20 && !HasFailure(); ++width)
        for (std::uint32_t seed = 0; seed < 12; ++seed)
            compare_random_room(100000 + 100 * width + seed, width, seed % 3 == 0 ? width : 0,
                                &seen);
    EXPECT_GE(seen.marked_cells, 50);
}
