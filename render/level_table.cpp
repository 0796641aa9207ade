#include "render/level_table.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/message.h"
#include "base/text_lines.h"
#include "dungeon/map_cell.h"
#include "dungeon/sheet_layout.h"
#include "render/pixel_font.h"

namespace {

// The tiles are the fan notes' ones; kinds that no single game tile shows,
// and the hidden things that would look like the passage or wall they lie
// in, get a label over the tile. Which byte is which kind is the model's
// reading (dungeon/map_cell.cpp), which settles where fan engines read a
// byte otherwise; a table file can change any byte's tile.
constexpr int floor_tile = 68;
constexpr int trap_tile = 140;
constexpr char unknown_label[] = "?";
constexpr char ceiling_hole_label = 'H';  // the hole a grapple climbs, under a pit above

// Indexed by CellKind; the variants of traps and fields follow.
constexpr LevelTableCell kind_cells[16] = {
    {floor_tile, ""},     // passage
    {200, ""},            // ladder up
    {201, ""},            // ladder down
    {floor_tile, "UD"},   // ladder up and down
    {257, ""},            // chest
    {216, ""},            // fountain, every kind
    {trap_tile, "?"},     // trap: by kind below
    {floor_tile, "OC"},   // open chest
    {floor_tile, "?"},    // magic field: by kind below
    {floor_tile, "?"},    // unused
    {floor_tile, "?"},    // cleared room
    {79, ""},             // wall
    {77, ""},             // scenery wall
    {78, "SD"},           // secret door
    {184, ""},            // door
    {floor_tile, "R*"},   // combat room entrance
};

// Indexed by TrapKind and FieldKind, the unknown last.
constexpr LevelTableCell trap_cells[4] = {
    {trap_tile, "P"}, {trap_tile, "T"}, {trap_tile, "B"}, {floor_tile, "?"}};
constexpr LevelTableCell field_cells[5] = {
    {489, ""}, {488, ""}, {490, ""}, {491, ""}, {floor_tile, "?"}};

LevelTableCell built_in_cell(int byte)
{
    const MapCell cell = read_map_cell(byte, 0);
    LevelTableCell table_cell = kind_cells[static_cast<int>(cell.kind)];
    if (cell.kind == CellKind::trap)
        table_cell = trap_cells[static_cast<int>(cell.trap)];
    if (cell.kind == CellKind::magic_field)
        table_cell = field_cells[static_cast<int>(cell.field)];
    const std::size_t length = std::strlen(table_cell.label);
    if (cell.ceiling_hole && std::strcmp(table_cell.label, unknown_label) != 0)
        table_cell.label[length] = ceiling_hole_label;
    return table_cell;
}

bool parse_label(const char* token, char* label)
{
    std::size_t length = std::strlen(token);
    if (length == 0 || length > level_label_length)
        return false;
    if (std::strchr(token, level_label_room) != std::strrchr(token, level_label_room))
        return false;
    for (std::size_t i = 0; i <= length; ++i) {
        char character = static_cast<char>(std::toupper(static_cast<unsigned char>(token[i])));
        if (character != '\0' && character != level_label_room && !font_has_glyph(character))
            return false;
        label[i] = character;
    }
    return true;
}

// Splits the line at blanks into up to four tokens, the comment cut off.
int split_line(char* line, char* tokens[4])
{
    char* comment = std::strchr(line, '#');
    if (comment != nullptr)
        *comment = '\0';
    int count = 0;
    for (char* token = std::strtok(line, " \t\r\n"); token != nullptr && count < 4;
         token = std::strtok(nullptr, " \t\r\n"))
        tokens[count++] = token;
    return count;
}

// Null when the line is good (and applied to the table), else what is wrong.
const char* apply_line(char* line, LevelTable* table, bool* covered)
{
    char* tokens[4] = {};
    int count = split_line(line, tokens);
    if (count == 0)
        return nullptr;
    int first = 0;
    int last = 0;
    int tile = 0;
    LevelTableCell cell{};
    if (count > 3)
        return "more than three fields";
    if (!parse_range(tokens[0], level_table_bytes - 1, &first, &last))
        return "bytes are not FIRST or FIRST-LAST from 0 to 255";
    if (count < 2 || !parse_number(tokens[1], game_tile_count - 1, &tile))
        return "tile is not a number from 0 to 511";
    if (count == 3 && !parse_label(tokens[2], cell.label))
        return "label is not 1 to 3 of 0-9 A-Z ? - + and one *";
    cell.tile = tile;
    for (int byte = first; byte <= last; ++byte) {
        table->cells[byte] = cell;
        covered[byte] = true;
    }
    return nullptr;
}

struct TableReading {
    LevelTable* table;
    bool covered[level_table_bytes];
};

const char* take_table_line(char* line, void* context)
{
    TableReading* reading = static_cast<TableReading*>(context);
    return apply_line(line, reading->table, reading->covered);
}

bool same_cell(const LevelTableCell& a, const LevelTableCell& b)
{
    return a.tile == b.tile && std::strcmp(a.label, b.label) == 0;
}

void print_line(const LevelTable* table, int first, int last)
{
    const LevelTableCell& cell = table->cells[first];
    char range[16];
    if (first == last)
        std::snprintf(range, sizeof range, "0x%02X", first);
    else
        std::snprintf(range, sizeof range, "0x%02X-0x%02X", first, last);
    print_message(MessageStream::data, "%-10s %3d %-3s  # %s\n", range, cell.tile, cell.label,
                  map_byte_kind(first).c_str());
}

}  // namespace

void load_built_in_table(LevelTable* table)
{
    for (int byte = 0; byte < level_table_bytes; ++byte)
        table->cells[byte] = built_in_cell(byte);
}

int read_level_table(const char* path, LevelTable* table)
{
    *table = LevelTable{};
    TableReading reading = {table, {}};
    if (read_text_lines(path, "table", take_table_line, &reading) < 0)
        return -1;
    for (int byte = 0; byte < level_table_bytes; ++byte) {
        if (!reading.covered[byte]) {
            print_message("error: table '%s' gives no tile for byte 0x%02X\n", path, byte);
            return -1;
        }
    }
    return 0;
}

void print_level_table(const LevelTable* table)
{
    print_message(MessageStream::data, "# vaulttiles level map table: FIRST[-LAST] TILE [LABEL]\n"
                  "# bytes and tiles in decimal or 0x hexadecimal; a label of up to 3 of\n"
                  "# 0-9 A-Z ? - + is printed over the tile, * is the room an entrance\n"
                  "# leads to; later lines override earlier ones. The kinds follow one\n"
                  "# reading where fan engines differ: 0x61 hidden pit trap, 0x62 bomb\n"
                  "# trap, 0x80 sleep field, 0x81 poison field (one fan engine swaps\n"
                  "# each pair); a ladder's bit 0x08 is a ceiling hole, as a passage's.\n");
    int first = 0;
    for (int byte = 1; byte <= level_table_bytes; ++byte) {
        bool run_ends = byte == level_table_bytes || (byte & 0x0F) == 0 ||
                        !same_cell(table->cells[byte], table->cells[first]) ||
                        map_byte_kind(byte) != map_byte_kind(first);
        if (!run_ends)
            continue;
        print_line(table, first, byte - 1);
        first = byte;
    }
}

void level_label_text(const LevelTable* table, int byte, char* text)
{
    const char* label = table->cells[byte].label;
    int length = 0;
    for (; *label != '\0'; ++label) {
        if (*label == level_label_room)
            length += std::snprintf(text + length, level_label_text_bytes - length, "%d",
                                    (byte & 0x0F) + 1);
        else
            text[length++] = *label;
    }
    text[length] = '\0';
}
