#include "render/compose.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "dungeon/room_record.h"

const int random_enemy_tiles[6] = {400, 404, 408, 416, 444, 452};

namespace {

constexpr int no_tile = -1;
constexpr int first_random_enemy = 492;
constexpr int last_random_enemy = 495;
constexpr int mark_width = 2;  // border pixels on each side of a cell

// Enemy tiles drawn in place of others whatever the options.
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

struct CellLayers {
    int terrain_tile;
    int raw_terrain;
    int item_tile;
    int enemy_tile;
    bool is_switch;
    bool is_change;
    bool is_hidden;
};

bool is_change_tile(const CombatRoom* room, int k, int x, int y)
{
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
void plain_entry_triggers(const RoomEntry* entry, int slot_trigger[trigger_count])
{
    for (int s = 0; s < trigger_count; ++s)
        slot_trigger[s] = s;
    for (const TriggerRemap& remap : trigger_remap_table) {
        if (remap.dungeon == entry->dungeon && remap.room == entry->room) {
            for (int s = 0; s < trigger_count; ++s)
                slot_trigger[s] = remap.order[s] - 1;
            return;
        }
    }
}

void apply_stage_triggers(const CombatRoom* room, const RoomEntry* entry, TrickMode trick_mode,
                          int x, int y, CellLayers* cell)
{
    for (int number : entry->fired_triggers) {
        int k = number - 1;
        if (number != 0 && is_change_tile(room, k, x, y))
            cell->terrain_tile = room[room_trigger_tile + k];
    }
    for (int k = 0; k < trigger_count; ++k) {
        if ((entry->trigger_mask & (1 << k)) == 0 || !is_change_tile(room, k, x, y))
            continue;
        cell->is_change = true;
        if (trick_mode == TrickMode::new_tiles)
            cell->terrain_tile = room[room_trigger_tile + k];
    }
    for (int k = 0; k < trigger_count; ++k)
        if ((entry->trigger_mask & (1 << k)) != 0 && is_switch_tile(room, k, x, y))
            cell->is_switch = true;
}

void apply_plain_triggers(const CombatRoom* room, const int slot_trigger[trigger_count],
                          TrickMode trick_mode, int x, int y, CellLayers* cell)
{
    for (int s = 0; s < trigger_count; ++s) {
        int k = slot_trigger[s];
        if (!is_change_tile(room, k, x, y))
            continue;
        cell->is_change = true;
        if (trick_mode == TrickMode::new_tiles)
            cell->terrain_tile = room[room_trigger_tile + k];
    }
    for (int k = 0; k < trigger_count; ++k)
        if (is_switch_tile(room, k, x, y))
            cell->is_switch = true;
}

int drawn_enemy_tile(int tile, const RoomDrawOptions* options)
{
    if (options->enemy_mode == EnemyMode::random && tile >= first_random_enemy &&
        tile <= last_random_enemy)
        return random_enemy_tiles[options->random_draws[tile - first_random_enemy]];
    if (options->mimic && tile == mimic_tile)
        return mimic_drawn;
    for (const TileSubstitute& substitute : enemy_substitutes)
        if (tile == substitute.tile)
            return substitute.drawn;
    return tile;
}

void place_objects(const CombatRoom* room, const RoomDrawOptions* options, int x, int y,
                   CellLayers* cell)
{
    for (int j = 0; j < room_object_slots; ++j) {
        int stored = room[room_object_tile + j];
        if (stored == 0 || room[room_object_x + j] != x || room[room_object_y + j] != y)
            continue;
        int tile = stored + object_tile_base;
        if (tile <= last_item_tile) {
            if (options->draw_items)
                cell->item_tile = tile;
        } else if (options->enemy_mode != EnemyMode::none) {
            cell->enemy_tile = drawn_enemy_tile(tile, options);
        }
    }
}

void place_party(const CombatRoom* room, const RoomDrawOptions* options, int x, int y,
                 CellLayers* cell)
{
    const std::uint8_t* xs = party_x(room, options->entry_direction);
    const std::uint8_t* ys = party_y(room, options->entry_direction);
    for (int m = 0; m < room_party_slots && options->party_order[m] >= 0; ++m)
        if (xs[m] == x && ys[m] == y)
            cell->enemy_tile = first_party_tile + tiles_per_figure * ((options->party_order[m] - 1) & 3);
}

// The figures that have other poses: the party's and some enemies'.
bool takes_poses(int tile) { return (tile >= 320 && tile <= 351) || (tile >= 360 && tile <= 367); }

int posed_tile(int enemy_tile, int terrain_tile)
{
    for (const PoseChange& pose : pose_changes)
        if (terrain_tile == pose.terrain)
            return pose.drawn;
    return enemy_tile;
}

CellLayers resolve_cell(const CombatRoom* room, const RoomEntry* entry,
                        const RoomDrawOptions* options, const int slot_trigger[trigger_count],
                        int x, int y)
{
    CellLayers cell = {};
    cell.raw_terrain = terrain(room, x, y);
    cell.terrain_tile = cell.raw_terrain;
    cell.item_tile = no_tile;
    cell.enemy_tile = no_tile;

    if (options->trick_mode != TrickMode::off) {
        if (is_trick_stage(entry))
            apply_stage_triggers(room, entry, options->trick_mode, x, y, &cell);
        else
            apply_plain_triggers(room, slot_trigger, options->trick_mode, x, y, &cell);
    }
    if (options->enemy_mode != EnemyMode::none || options->draw_items)
        place_objects(room, options, x, y, &cell);
    if (options->hide_enemy_on_change_tile && cell.is_change &&
        !is_hidden_terrain(cell.raw_terrain))
        cell.enemy_tile = no_tile;
    if (options->entry_direction != EntryDirection::none)
        place_party(room, options, x, y, &cell);
    if (options->change_pose && takes_poses(cell.enemy_tile))
        cell.enemy_tile = posed_tile(cell.enemy_tile, cell.terrain_tile);
    if (options->hide_item_under_enemy && cell.item_tile >= 0 && cell.enemy_tile >= 0)
        cell.item_tile = no_tile;
    if (is_hidden_terrain(cell.terrain_tile)) {
        cell.is_hidden = true;
        if (!options->show_hidden_items)
            cell.item_tile = no_tile;
        if (!options->show_hidden_enemies)
            cell.enemy_tile = no_tile;
    }
    return cell;
}

// What the drawing of one room reads besides the cells themselves.
struct RoomDrawing {
    const RoomDrawOptions* options;
    const RoomStyle* style;
    const ShapeSheet* shape_sheet;
    const ShapeSheet* toned_sheet;
    const ShapeSheet* mask_sheet;
    std::uint8_t* top;  // the picture's top row
    std::ptrdiff_t step;
};

constexpr int no_mark = -1;

// Everything about a cell's pixels but the choice of a layer, settled once
// per cell: whether its terrain and its figures (item and enemy) are
// half-toned, the value a pixel of value 0 becomes, by parity of c + r (a bg
// mark, or 0), and the marks of the border and of the odd pixels (no_mark
// where off).
struct CellStyle {
    bool terrain_toned;
    bool figure_toned;
    std::uint8_t zero[2];
    int border;
    int mesh;
};

// A switch mark wins over a change mark of the same kind.
int first_mark(const std::uint8_t marks[mark_colour_count], int switch_marks, int change_marks,
               int kind, int switch_index, int change_index)
{
    if ((switch_marks & kind) != 0)
        return marks[switch_index];
    if ((change_marks & kind) != 0)
        return marks[change_index];
    return no_mark;
}

std::uint8_t background_mark(const std::uint8_t marks[mark_colour_count], int switch_marks,
                             int change_marks, bool odd)
{
    if ((switch_marks & mark_bg) != 0 || ((switch_marks & mark_bg_mesh) != 0 && !odd))
        return marks[mark_switch_bg];
    if ((change_marks & mark_bg) != 0 || ((change_marks & mark_bg_mesh) != 0 && !odd))
        return marks[mark_change_bg];
    return 0;
}

CellStyle cell_style(const CellLayers& cell, const RoomDrawing& drawing)
{
    const RoomDrawOptions* options = drawing.options;
    const int switch_marks = cell.is_switch ? options->switch_tile_marks : 0;
    const int change_marks = cell.is_change ? options->change_tile_marks : 0;
    const bool dim_all = options->trick_mode != TrickMode::off && options->half_tone &&
                         !cell.is_switch && !cell.is_change;

    const std::uint8_t* marks = drawing.style->marks;
    CellStyle style;
    style.terrain_toned = dim_all;
    style.figure_toned = dim_all || cell.is_hidden;
    style.zero[0] = background_mark(marks, switch_marks, change_marks, false);
    style.zero[1] = background_mark(marks, switch_marks, change_marks, true);
    style.border = first_mark(marks, switch_marks, change_marks, mark_border, mark_switch_border,
                              mark_change_border);
    style.mesh = first_mark(marks, switch_marks, change_marks, mark_mesh, mark_switch_mesh,
                            mark_change_mesh);
    return style;
}

// The top row of the tile, or null for no tile or no sheet.
const std::uint8_t* tile_top(const RoomDrawing& drawing, const ShapeSheet* sheet, int tile)
{
    return tile_pixel(sheet, tile, 0, 0, drawing.options->tile_width,
                      drawing.options->tile_height, 1);
}

std::uint8_t* cell_top(const RoomDrawing& drawing, int x, int y)
{
    const std::ptrdiff_t width = drawing.options->tile_width;
    const std::ptrdiff_t height = drawing.options->tile_height;
    return drawing.top + y * height * drawing.step + x * width;
}

// One tile row of a layer: where its mask is 0 (opaque; everywhere when it
// has no mask) its finished pixel replaces what lies below. A pixel is
// finished from the value drawn (the sheet's, or the toned sheet's) unless
// the sheet's own value is 0, which takes the bg mark: a pixel that
// half-tones to 0 is not a pixel of value 0.
struct LayerRow {
    const std::uint8_t* pixels;
    const std::uint8_t* source;
    const std::uint8_t* mask;
};

// Without lookups or branches the loops compile to vector compares and
// blends; an unmasked row without bg marks is a plain copy, as the toned
// sheet keeps 0 where the sheet has 0.
void lay_row(std::uint8_t* out, const LayerRow& layer, const std::uint8_t zero[2], int r,
             int width)
{
    const std::uint8_t* in = layer.pixels;
    const std::uint8_t* source = layer.source;
    const std::uint8_t* mask = layer.mask;
    const std::uint8_t even_zero = zero[r & 1];
    const std::uint8_t odd_zero = zero[(r + 1) & 1];
    if (mask == nullptr && even_zero == 0 && odd_zero == 0) {
        std::memcpy(out, in, static_cast<std::size_t>(width));
    } else if (mask == nullptr) {
        for (int c = 0; c < width; ++c)
            out[c] = source[c] != 0 ? in[c] : (c & 1) != 0 ? odd_zero : even_zero;
    } else {
        for (int c = 0; c < width; ++c) {
            const std::uint8_t finished =
                source[c] != 0 ? in[c] : (c & 1) != 0 ? odd_zero : even_zero;
            out[c] = mask[c] == 0 ? finished : out[c];
        }
    }
}

// The cell's share of the picture: its top row and the strides from one row
// to the next in the picture and in the sheets.
struct CellArea {
    std::uint8_t* top;
    std::ptrdiff_t step;
    std::size_t sheet_width;
    int width;
    int height;
};

void next_row(LayerRow* layer, std::size_t sheet_width)
{
    layer->pixels += sheet_width;
    layer->source += sheet_width;
    if (layer->mask != nullptr)
        layer->mask += sheet_width;
}

// One layer over the whole cell. Each pixel keeps the topmost layer that
// shows there, so the layers can be laid one after the other, each with its
// row loop chosen once.
void lay_layer(LayerRow layer, const CellStyle& style, const CellArea& area)
{
    std::uint8_t* out = area.top;
    for (int r = 0; r < area.height; ++r) {
        lay_row(out, layer, style.zero, r, area.width);
        out += area.step;
        next_row(&layer, area.sheet_width);
    }
}

// A mark of index 0 counts as a pixel of value 0 and gives way to a bg mark.
std::uint8_t finished_mark(int mark, const CellStyle& style, int parity)
{
    return mark != 0 ? static_cast<std::uint8_t>(mark) : style.zero[parity];
}

void paint_border(std::uint8_t* out, const CellStyle& style, int r, int from, int to)
{
    for (int c = from; c < to; ++c)
        out[c] = finished_mark(style.border, style, (c + r) & 1);
}

// The marks over a laid row, which they cover whatever its layers: the mesh
// on the odd pixels, then the border, which wins, two pixels wide on every
// side.
void mark_row(std::uint8_t* out, const CellStyle& style, int r, int width, int height)
{
    if (style.mesh != no_mark) {
        const std::uint8_t mesh = finished_mark(style.mesh, style, 1);
        for (int c = 0; c < width; ++c)
            out[c] = ((c + r) & 1) != 0 ? mesh : out[c];
    }
    if (style.border == no_mark)
        return;
    if (r < mark_width || r >= height - mark_width) {
        paint_border(out, style, r, 0, width);
        return;
    }
    paint_border(out, style, r, 0, std::min(mark_width, width));
    paint_border(out, style, r, std::max(0, width - mark_width), width);
}

void mark_cell(const CellStyle& style, const CellArea& area)
{
    std::uint8_t* out = area.top;
    for (int r = 0; r < area.height; ++r) {
        mark_row(out, style, r, area.width, area.height);
        out += area.step;
    }
}

// The layers in a painter's order: terrain, item, enemy, each laid where its
// mask lets it show, so the topmost opaque pixel is the one that stays.
// The terrain has no mask, and without a mask sheet the topmost layer covers
// the whole cell and the ones below it are left out. Fills the top rows of
// the layers to lay and returns their number.
int visible_layers(const CellLayers& cell, const CellStyle& style, const RoomDrawing& drawing,
                   LayerRow layers[3])
{
    const int stack[3] = {cell.terrain_tile, cell.item_tile, cell.enemy_tile};
    const bool toned[3] = {style.terrain_toned, style.figure_toned, style.figure_toned};
    const bool masked = drawing.mask_sheet != nullptr;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (stack[i] == no_tile)
            continue;
        if (!masked)
            count = 0;
        const ShapeSheet* mask = i == 0 ? nullptr : drawing.mask_sheet;
        const std::uint8_t* source = tile_top(drawing, drawing.shape_sheet, stack[i]);
        const ShapeSheet* drawn = toned[i] ? drawing.toned_sheet : drawing.shape_sheet;
        layers[count] = {tile_top(drawing, drawn, stack[i]), source,
                         tile_top(drawing, mask, stack[i])};
        ++count;
    }
    return count;
}

void draw_cell(const CellLayers& cell, const RoomDrawing& drawing, int x, int y)
{
    const int width = drawing.options->tile_width;
    const CellArea area = {cell_top(drawing, x, y), drawing.step,
                           static_cast<std::size_t>(sheet_tile_columns) * width, width,
                           drawing.options->tile_height};
    const CellStyle style = cell_style(cell, drawing);
    LayerRow layers[3];
    const int count = visible_layers(cell, style, drawing, layers);
    for (int i = 0; i < count; ++i)
        lay_layer(layers[i], style, area);
    if (style.border != no_mark || style.mesh != no_mark)
        mark_cell(style, area);
}

// Every cell of the room with its layers resolved: the drawing and the
// marking of the tiles it reads take the same cells from this one place.
template <typename Visit>
void for_each_cell(const CombatRoom* room, const RoomEntry* entry, const RoomDrawOptions* options,
                   Visit visit)
{
    int slot_trigger[trigger_count];
    plain_entry_triggers(entry, slot_trigger);
    for (int y = 0; y < room_cells; ++y)
        for (int x = 0; x < room_cells; ++x)
            visit(resolve_cell(room, entry, options, slot_trigger, x, y), x, y);
}

}  // namespace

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

// The tests run in this order; the first that applies skips the entry.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room,
                    const RoomDrawOptions* options)
{
    const bool trick = options->trick_mode != TrickMode::off;
    if (!trick && is_trick_stage(entry))
        return false;
    if (trick && entry->trigger_mask == trigger_mask_by_stages)
        return false;
    if (trick && !room_has_trigger(room))
        return false;
    const EntryDirection direction = options->entry_direction;
    if (direction == EntryDirection::none)
        return true;
    if ((entry->entry_directions & entrance_bit(direction)) == 0)
        return false;
    return party_x(room, direction)[0] != 0 || party_y(room, direction)[0] != 0;
}

bool rooms_tone_cells(const RoomDrawOptions* options)
{
    return (options->trick_mode != TrickMode::off && options->half_tone) ||
           options->show_hidden_items || options->show_hidden_enemies;
}

void tone_area(const RoomStyle* style, const ShapeSheet* sheet, std::size_t sheet_width,
               const PictureArea& area, ShapeSheet* toned)
{
    std::uint8_t tone[output_palette_entries];
    std::memcpy(tone, style->half_tone, sizeof tone);
    tone[0] = 0;
    for (std::size_t row = area.top; row < area.top + area.height; ++row) {
        const std::size_t first = row * sheet_width + area.left;
        for (std::size_t i = first; i < first + area.width; ++i)
            toned[i] = tone[sheet[i]];
    }
}

void resolve_room_tiles(const CombatRoom* room, const RoomEntry* entry,
                        const RoomDrawOptions* options,
                        RoomCellTiles tiles[room_cells][room_cells])
{
    for_each_cell(room, entry, options, [&](const CellLayers& cell, int x, int y) {
        tiles[y][x] = {cell.terrain_tile, cell.item_tile, cell.enemy_tile};
    });
}

void mark_room_tiles(const CombatRoom* room, const RoomEntry* entry,
                     const RoomDrawOptions* options, bool used[room_sheet_tiles])
{
    for_each_cell(room, entry, options, [&](const CellLayers& cell, int, int) {
        for (int tile : {cell.terrain_tile, cell.item_tile, cell.enemy_tile})
            if (tile >= 0 && tile < room_sheet_tiles)
                used[tile] = true;
    });
}

void compose_room_rows(const CombatRoom* room, const RoomEntry* entry,
                       const RoomDrawOptions* options, const RoomStyle* style,
                       const RoomTiles& tiles, std::uint8_t* top, std::ptrdiff_t step)
{
    const RoomDrawing drawing = {options, style, tiles.shape, tiles.toned, tiles.mask, top, step};
    for_each_cell(room, entry, options,
                  [&](const CellLayers& cell, int x, int y) { draw_cell(cell, drawing, x, y); });
}

void compose_room(const CombatRoom* room, const RoomEntry* entry, const RoomDrawOptions* options,
                  const RoomStyle* style, const RoomTiles& tiles, PixelBuffer* canvas)
{
    compose_room_rows(room, entry, options, style, tiles, canvas,
                      static_cast<std::ptrdiff_t>(room_cells) * options->tile_width);
}
