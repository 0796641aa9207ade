#include "render/plan_table.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/message.h"
#include "base/text_lines.h"
#include "render/pixel_font.h"

namespace {

struct TableLine {
    int first;
    int last;
    int tile;
    const char* label;
    const char* kind;  // the notes' name for these bytes, printed with the table
};

// One line per kind of map byte, in the order and with the names of the
// notes on the level file (upper nibble = kind). The tiles are the fan
// notes' ones; kinds that no single game tile shows, and the hidden things
// that would look like the passage or wall they lie in, get a label over
// the tile. A trailing H on a label is the hole in the ceiling (bit 0x08)
// that a grapple climbs, usually under a pit of the level above.
//
// Where the notes give two readings, this table follows one; each is a
// line or two to change:
// - 0x61 hidden pit trap, 0x62 bomb trap (one fan engine swaps the two);
// - 0x80 sleep, 0x81 poison (one fan engine swaps the two: swap their
//   tiles and kinds); the field tiles from 488 are poison, sleep, fire,
//   electric;
// - bit 0x08 of a ladder is a ceiling hole (one fan engine reads a trapped
//   ladder; the game's code has no such trap).
constexpr int floor_tile = 68;
constexpr int ladder_up_tile = 200;
constexpr int ladder_down_tile = 201;
constexpr int fountain_tile = 216;
constexpr int trap_tile = 140;
constexpr int wall_tile = 79;
constexpr TableLine built_in_lines[] = {
    {0x00, 0x07, floor_tile, "", "passage"},
    {0x08, 0x0F, floor_tile, "H", "passage with a ceiling hole"},
    {0x10, 0x17, ladder_up_tile, "", "ladder up"},
    {0x18, 0x1F, ladder_up_tile, "H", "ladder up with a ceiling hole"},
    {0x20, 0x27, ladder_down_tile, "", "ladder down"},
    {0x28, 0x2F, ladder_down_tile, "H", "ladder down with a ceiling hole"},
    {0x30, 0x37, floor_tile, "UD", "ladder up and down"},
    {0x38, 0x3F, floor_tile, "UDH", "ladder up and down with a ceiling hole"},
    {0x40, 0x4F, 257, "", "chest"},
    {0x50, 0x50, fountain_tile, "", "fountain that cures poison"},
    {0x51, 0x51, fountain_tile, "", "fountain that heals"},
    {0x52, 0x52, fountain_tile, "", "fountain that poisons"},
    {0x53, 0x5F, fountain_tile, "", "fountain that tastes bad"},
    {0x60, 0x60, trap_tile, "P", "open pit"},
    {0x61, 0x61, trap_tile, "T", "hidden pit trap"},
    {0x62, 0x62, trap_tile, "B", "bomb trap"},
    {0x63, 0x67, floor_tile, "?", "unknown"},
    {0x68, 0x68, trap_tile, "PH", "open pit with a ceiling hole"},
    {0x69, 0x69, trap_tile, "TH", "hidden pit trap with a ceiling hole"},
    {0x6A, 0x6A, trap_tile, "BH", "bomb trap with a ceiling hole"},
    {0x6B, 0x6F, floor_tile, "?", "unknown"},
    {0x70, 0x7F, floor_tile, "OC", "open chest (only during play)"},
    {0x80, 0x80, 489, "", "sleep field"},
    {0x81, 0x81, 488, "", "poison field"},
    {0x82, 0x82, 490, "", "fire field"},
    {0x83, 0x83, 491, "", "electric field"},
    {0x84, 0x8F, floor_tile, "?", "unknown"},
    {0x90, 0x9F, floor_tile, "?", "unused"},
    {0xA0, 0xAF, floor_tile, "?", "cleared room (only during play)"},
    {0xB0, 0xB0, wall_tile, "", "wall"},
    {0xB1, 0xBF, wall_tile, "", "wall with a chamber name"},
    {0xC0, 0xCF, 77, "", "scenery wall"},
    {0xD0, 0xDF, 78, "SD", "secret door"},
    {0xE0, 0xEF, 184, "", "door"},
    {0xF0, 0xFF, floor_tile, "R*", "combat room entrance"},
};

bool parse_label(const char* token, char* label)
{
    std::size_t length = std::strlen(token);
    if (length == 0 || length > plan_label_length)
        return false;
    if (std::strchr(token, plan_label_room) != std::strrchr(token, plan_label_room))
        return false;
    for (std::size_t i = 0; i <= length; ++i) {
        char character = static_cast<char>(std::toupper(static_cast<unsigned char>(token[i])));
        if (character != '\0' && character != plan_label_room && !font_has_glyph(character))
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
const char* apply_line(char* line, PlanTable* table, bool* covered)
{
    char* tokens[4] = {};
    int count = split_line(line, tokens);
    if (count == 0)
        return nullptr;
    int first = 0;
    int last = 0;
    int tile = 0;
    PlanCell cell{};
    if (count > 3)
        return "more than three fields";
    if (!parse_range(tokens[0], plan_table_bytes - 1, &first, &last))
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
    PlanTable* table;
    bool covered[plan_table_bytes];
};

const char* take_table_line(char* line, void* context)
{
    TableReading* reading = static_cast<TableReading*>(context);
    return apply_line(line, reading->table, reading->covered);
}

bool same_cell(const PlanCell& a, const PlanCell& b)
{
    return a.tile == b.tile && std::strcmp(a.label, b.label) == 0;
}

void print_line(const PlanTable* table, int first, int last)
{
    const PlanCell& cell = table->cells[first];
    char range[16];
    if (first == last)
        std::snprintf(range, sizeof range, "0x%02X", first);
    else
        std::snprintf(range, sizeof range, "0x%02X-0x%02X", first, last);
    print_message(MessageStream::data, "%-10s %3d %-3s  # %s\n", range, cell.tile, cell.label, plan_byte_kind(first));
}

}  // namespace

const char* plan_byte_kind(int byte)
{
    for (const TableLine& line : built_in_lines)
        if (byte >= line.first && byte <= line.last)
            return line.kind;
    return "unknown";
}

void load_built_in_table(PlanTable* table)
{
    for (const TableLine& line : built_in_lines) {
        for (int byte = line.first; byte <= line.last; ++byte) {
            PlanCell& cell = table->cells[byte];
            cell.tile = line.tile;
            std::snprintf(cell.label, sizeof cell.label, "%s", line.label);
        }
    }
}

int read_plan_table(const char* path, PlanTable* table)
{
    *table = PlanTable{};
    TableReading reading = {table, {}};
    if (read_text_lines(path, "table", take_table_line, &reading) < 0)
        return -1;
    for (int byte = 0; byte < plan_table_bytes; ++byte) {
        if (!reading.covered[byte]) {
            print_message("error: table '%s' gives no tile for byte 0x%02X\n", path, byte);
            return -1;
        }
    }
    return 0;
}

void print_plan_table(const PlanTable* table)
{
    print_message(MessageStream::data, "# vaulttiles level map table: FIRST[-LAST] TILE [LABEL]\n"
                  "# bytes and tiles in decimal or 0x hexadecimal; a label of up to 3 of\n"
                  "# 0-9 A-Z ? - + is printed over the tile, * is the room an entrance\n"
                  "# leads to; later lines override earlier ones. The kinds follow one\n"
                  "# reading where fan engines differ: 0x61 hidden pit trap, 0x62 bomb\n"
                  "# trap, 0x80 sleep field, 0x81 poison field (one fan engine swaps\n"
                  "# each pair); a ladder's bit 0x08 is a ceiling hole, as a passage's.\n");
    int first = 0;
    for (int byte = 1; byte <= plan_table_bytes; ++byte) {
        bool run_ends = byte == plan_table_bytes || (byte & 0x0F) == 0 ||
                        !same_cell(table->cells[byte], table->cells[first]) ||
                        std::strcmp(plan_byte_kind(byte), plan_byte_kind(first)) != 0;
        if (!run_ends)
            continue;
        print_line(table, first, byte - 1);
        first = byte;
    }
}

void plan_label_text(const PlanTable* table, int byte, char* text)
{
    const char* label = table->cells[byte].label;
    int length = 0;
    for (; *label != '\0'; ++label) {
        if (*label == plan_label_room)
            length += std::snprintf(text + length, plan_label_text_bytes - length, "%d",
                                    (byte & 0x0F) + 1);
        else
            text[length++] = *label;
    }
    text[length] = '\0';
}
