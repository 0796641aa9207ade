// Which game tile, and which label over it, stands for each byte of a level
// map on the level sheet. The tile numbers come from fan notes, so a
// user can replace the whole table with a file of the same form as the one
// --print-table prints:
//
//   # a comment runs to the end of the line
//   FIRST[-LAST] TILE [LABEL]
//
// FIRST and LAST are map bytes 0 to 255 and TILE a game tile 0 to 511, in
// decimal or with 0x in hexadecimal. LABEL is 1 to 3 characters of 0-9, A-Z,
// "?", "-", "+" and at most one "*", which stands for the room an entrance leads to
// (the byte's low nibble + 1); it is printed over the tile. Later lines
// override earlier ones, and every byte must be given a tile.
#pragma once

constexpr int level_table_bytes = 256;
constexpr int level_label_length = 3;
constexpr char level_label_room = '*';

struct LevelTableCell {
    int tile;
    char label[level_label_length + 1];  // empty: the tile alone
};

struct LevelTable {
    LevelTableCell cells[level_table_bytes];
};

void load_built_in_table(LevelTable* table);

// 0, or -1 after "error: open '%s'" or one line with the file name and line
// number of the first bad line, or one that names a byte left without a tile.
int read_level_table(const char* path, LevelTable* table);

// Prints the table in the file form, one line per run of equal bytes.
void print_level_table(const LevelTable* table);

// The label printed over the tile of byte, with a room number in place of
// level_label_room (a label holds at most one). text holds
// level_label_text_bytes.
constexpr int level_label_text_bytes = level_label_length + 2;
void level_label_text(const LevelTable* table, int byte, char* text);
