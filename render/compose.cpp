#include "render/compose.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "dungeon/room_record.h"
#include "render/room_cells.h"

namespace {

constexpr int mark_width = 2;  // border pixels on each side of a cell

// What the drawing of one room reads besides the cells themselves.
struct RoomDrawing {
    const RoomDrawOptions* options;
    const RoomStyle* style;
    const ConvertedSheet* room_sheet;
    const ConvertedSheet* toned_sheet;
    const ConvertedSheet* mask_sheet;
    std::uint8_t* top;  // the picture's top row
    std::ptrdiff_t step;
};

constexpr int no_mark = -1;

// Everything about a cell's pixels but the choice of a layer, settled once
// per cell: whether its terrain and what stands on it (item and figure) are
// half-toned, the value a pixel of value 0 becomes, by parity of c + r (a bg
// mark, or 0), and the marks of the border and of the odd pixels (no_mark
// where off).
struct CellStyle {
    bool terrain_toned;
    bool upper_toned;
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

CellStyle cell_style(const RoomCellTiles& cell, const RoomDrawing& drawing)
{
    const RoomDrawOptions* options = drawing.options;
    const int switch_marks = cell.is_switch ? options->switch_tile_marks : 0;
    const int change_marks = cell.is_change ? options->change_tile_marks : 0;
    const bool dim_all = options->trick_mode != TrickMode::off && options->half_tone &&
                         !cell.is_switch && !cell.is_change;

    const std::uint8_t* marks = drawing.style->marks;
    CellStyle style;
    style.terrain_toned = dim_all;
    style.upper_toned = dim_all || cell.is_hidden;
    style.zero[0] = background_mark(marks, switch_marks, change_marks, false);
    style.zero[1] = background_mark(marks, switch_marks, change_marks, true);
    style.border = first_mark(marks, switch_marks, change_marks, mark_border, mark_switch_border,
                              mark_change_border);
    style.mesh = first_mark(marks, switch_marks, change_marks, mark_mesh, mark_switch_mesh,
                            mark_change_mesh);
    return style;
}

// The top row of the tile, or null for no tile or no sheet.
const std::uint8_t* tile_top(const RoomDrawing& drawing, const ConvertedSheet* sheet, int tile)
{
    return sheet_tile_pixel(sheet, tile, 0, 0, drawing.options->tile_width,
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

// The layers in a painter's order: terrain, item, figure, each laid where its
// mask lets it show, so the topmost opaque pixel is the one that stays.
// The terrain has no mask, and without a mask sheet the topmost layer covers
// the whole cell and the ones below it are left out. Fills the top rows of
// the layers to lay and returns their number.
int visible_layers(const RoomCellTiles& cell, const CellStyle& style, const RoomDrawing& drawing,
                   LayerRow layers[3])
{
    const int stack[3] = {cell.terrain, cell.item, cell.figure};
    const bool toned[3] = {style.terrain_toned, style.upper_toned, style.upper_toned};
    const bool masked = drawing.mask_sheet != nullptr;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (stack[i] == no_tile)
            continue;
        if (!masked)
            count = 0;
        const ConvertedSheet* mask = i == 0 ? nullptr : drawing.mask_sheet;
        const std::uint8_t* source = tile_top(drawing, drawing.room_sheet, stack[i]);
        const ConvertedSheet* drawn = toned[i] ? drawing.toned_sheet : drawing.room_sheet;
        layers[count] = {tile_top(drawing, drawn, stack[i]), source,
                         tile_top(drawing, mask, stack[i])};
        ++count;
    }
    return count;
}

void draw_cell(const RoomCellTiles& cell, const RoomDrawing& drawing, int x, int y)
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

}  // namespace

const std::uint8_t* sheet_tile_pixel(const ConvertedSheet* sheet, int tile, int column, int row,
                               int tile_width, int tile_height, int bytes_per_pixel)
{
    if (sheet == nullptr || tile < 0)
        return nullptr;
    std::size_t sheet_row = static_cast<std::size_t>(tile / sheet_tile_columns) * tile_height + row;
    std::size_t pixel = sheet_row * tile_width * sheet_tile_columns +
                        static_cast<std::size_t>(tile % sheet_tile_columns) * tile_width + column;
    return sheet + pixel * bytes_per_pixel;
}

bool rooms_tone_cells(const RoomDrawOptions* options)
{
    return (options->trick_mode != TrickMode::off && options->half_tone) ||
           options->show_hidden_items || options->show_hidden_enemies;
}

void tone_area(const RoomStyle* style, const ConvertedSheet* sheet, std::size_t sheet_width,
               const PictureArea& area, ConvertedSheet* toned)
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

void compose_room_rows(const CombatRoom* room, const RoomEntry* entry,
                       const RoomDrawOptions* options, const RoomStyle* style,
                       const RoomTiles& tiles, std::uint8_t* top, std::ptrdiff_t step)
{
    const RoomDrawing drawing = {options, style, tiles.sheet, tiles.toned, tiles.mask, top, step};
    RoomCellTiles cells[room_cells][room_cells];
    resolve_room_tiles(room, entry, options, cells);
    for (int y = 0; y < room_cells; ++y)
        for (int x = 0; x < room_cells; ++x)
            draw_cell(cells[y][x], drawing, x, y);
}

void compose_room(const CombatRoom* room, const RoomEntry* entry, const RoomDrawOptions* options,
                  const RoomStyle* style, const RoomTiles& tiles, PixelBuffer* canvas)
{
    compose_room_rows(room, entry, options, style, tiles, canvas,
                      static_cast<std::ptrdiff_t>(room_cells) * options->tile_width);
}
