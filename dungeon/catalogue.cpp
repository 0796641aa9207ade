// The room catalogue and the parts of its file names, all fixed at compile
// time.
#include "dungeon/catalogue.h"

#include <cstdio>

namespace {

// Added to a grid cell: the room is shown by its trick stages in trick mode.
constexpr int T = 0x100;

// Entrances of every room (direction bits), rows by dungeon, columns rooms 1 to 16.
constexpr int room_grid[room_dungeons][rooms_per_dungeon] = {
    //              1     2     3     4     5     6     7     8     9     10    11    12    13    14    15    16
    /* Deceit   */ {1,    15,   5,    15+T, 12,   4+T,  5,    6,    11,   8,    4,    7,    14,   7,    11,   5+T},
    /* Destard  */ {4,    4,    15,   15,   5,    2,    12,   2,    1,    4,    15,   8,    15,   7,    15+T, 15},
    /* Wrong    */ {15,   4,    1,    2,    8,    2,    8,    4+T,  4,    4+T,  4+T,  2,    8,    4+T,  15,   12},
    /* Covetous */ {8,    2,    4,    1,    10,   5,    3,    6,    12,   9,    14+T, 11,   10+T, 12,   4,    2},
    /* Shame    */ {5+T,  8,    1,    15,   4,    4,    15,   14,   11,   1+T,  1,    2,    9+T,  4,    4+T,  1},
    /* Hythloth */ {15,   2,    10,   4,    1,    1,    4,    15+T, 6,    2,    8+T,  15,   1,    8+T,  2,    6},
    /* Doom     */ {15,   10,   4,    5,    12,   15,   1+T,  15,   5,    13+T, 4,    9,    3+T,  6,    5,    1},
};

// Splits one grid cell into the two facts packed in it, the trick stage flag and the entrance
// bits. The room counts from 1 and the grid's columns from 0, hence the minus one. Room 4 of
// dungeon 0 holds 15+T, which is 0x10F, so its entry gets trigger_mask_by_stages and entrances 15.
// Room 1 holds 1, so it gets trigger_mask_plain and the north entrance alone.
constexpr RoomEntry plain_entry(int dungeon, int room)
{
    const int cell = room_grid[dungeon][room - 1];
    // The flag has to come off before the cell is stored, since entry_directions holds entrance
    // bits alone. It lies above the four bits 1, 2, 4 and 8, so adding it in the grid never
    // disturbs them. The empty braces zero the fired slots, and zero means an empty slot.
    return {dungeon, room, nullptr, {}, cell & T ? trigger_mask_by_stages : trigger_mask_plain,
            cell & ~T};
}

}  // namespace

// The 16 plain entries of one dungeon, in room order.
#define PLAIN_ENTRIES(d)                                                                   \
    plain_entry(d, 1), plain_entry(d, 2), plain_entry(d, 3), plain_entry(d, 4),            \
        plain_entry(d, 5), plain_entry(d, 6), plain_entry(d, 7), plain_entry(d, 8),        \
        plain_entry(d, 9), plain_entry(d, 10), plain_entry(d, 11), plain_entry(d, 12),     \
        plain_entry(d, 13), plain_entry(d, 14), plain_entry(d, 15), plain_entry(d, 16)

// The position of an entry is its number. The plain entries come first, so room r of dungeon d
// sits at d * 16 + r - 1, and the stages start at 112; a row put in the middle renumbers those
// after it. Each cell marked T in the grid has its stage rows here, and their entrances together
// make up the cell's. In entry 135, triggers 1 and 6 have fired, the 0x21 of entry 134, and 0x0E
// makes 2, 3 and 4 active. A room can hold two sequences: entry 125 starts afresh with nothing
// fired, for the south entrance.
constexpr RoomEntry room_catalogue[room_catalogue_size] = {
    PLAIN_ENTRIES(0),
    PLAIN_ENTRIES(1),
    PLAIN_ENTRIES(2),
    PLAIN_ENTRIES(3),
    PLAIN_ENTRIES(4),
    PLAIN_ENTRIES(5),
    PLAIN_ENTRIES(6),

    // dungeon, room, suffix, fired triggers, active triggers, entrances; entry number
    {0, 4,  "-1",  {},                    0x03, 8},       // 112
    {0, 4,  "-2",  {},                    0x0C, 4},       // 113
    {0, 4,  "-3",  {},                    0x30, 2},       // 114
    {0, 4,  "-4",  {},                    0xC0, 1},       // 115
    {0, 6,  "-1",  {},                    0x03, 4},       // 116
    {0, 6,  "-2",  {1, 2},                0x0C, 4},       // 117
    {0, 6,  "-3",  {1, 2, 3, 4},          0xF0, 4},       // 118
    {0, 16, "-01", {},                    0x01, 1},       // 119
    {0, 16, "-02", {1},                   0x04, 1},       // 120
    {0, 16, "-03", {1, 3},                0x08, 1},       // 121
    {0, 16, "-04", {1, 3, 4},             0x10, 1},       // 122
    {0, 16, "-05", {1, 3, 4, 5},          0x20, 1},       // 123
    {0, 16, "-06", {1, 3, 4, 5, 6},       0x80, 1},       // 124
    {0, 16, "-07", {},                    0x02, 4},       // 125
    {0, 16, "-08", {2},                   0x04, 4},       // 126
    {0, 16, "-09", {2, 3},                0x08, 4},       // 127
    {0, 16, "-10", {2, 3, 4},             0x10, 4},       // 128
    {0, 16, "-11", {2, 3, 4, 5},          0x20, 4},       // 129
    {0, 16, "-12", {2, 3, 4, 5, 6},       0x40, 4},       // 130
    {1, 15, "-1",  {},                    0x3F, 15},      // 131
    {1, 15, "-2",  {},                    0x40, 15},      // 132
    {1, 15, "-3",  {7},                   0x80, 15},      // 133
    {2, 8,  "-1",  {},                    0x21, 4},       // 134
    {2, 8,  "-2",  {1, 6},                0x0E, 4},       // 135
    {2, 8,  "-3",  {1, 6, 2, 3, 4},       0x10, 4},       // 136
    {2, 10, "-1",  {},                    0x3F, 4},       // 137
    {2, 10, "-2",  {1, 2, 3, 4, 5, 6},    0xC0, 4},       // 138
    {2, 11, "-1",  {},                    0x07, 4},       // 139
    {2, 11, "-2",  {1, 2, 3},             0x80, 4},       // 140
    {2, 11, "-3",  {1, 2, 3, 8},          0x38, 4},       // 141
    {2, 11, "-4",  {1, 2, 3, 8, 4, 5, 6}, 0x40, 4},       // 142
    {2, 14, "-1",  {},                    0xC3, 4},       // 143
    {2, 14, "-2",  {1, 2, 7, 8},          0x0C, 4},       // 144
    {2, 14, "-3",  {1, 2, 7, 8, 3, 4},    0x30, 4},       // 145
    {3, 11, "-1",  {},                    0x07, 14},      // 146
    {3, 11, "-2",  {1, 2, 3},             0xF8, 14},      // 147
    {3, 13, "-1",  {},                    0x0F, 10},      // 148
    {3, 13, "-2",  {1, 2, 3, 4},          0x70, 10},      // 149
    {3, 13, "-3",  {1, 2, 3, 4, 5, 6, 7}, 0x80, 10},      // 150
    {4, 1,  "-1",  {},                    0x03, 5},       // 151
    {4, 1,  "-2",  {1, 2},                0x1C, 5},       // 152
    {4, 1,  "-3",  {1, 2, 3, 4, 5},       0x20, 5},       // 153
    {4, 10, "-1",  {},                    0x80, 1},       // 154
    {4, 10, "-2",  {8},                   0x7F, 1},       // 155
    {4, 13, "-1",  {},                    0x03, 9},       // 156
    {4, 13, "-2",  {1, 2},                0x0C, 9},       // 157
    {4, 13, "-3",  {1, 2, 3, 4},          0x30, 9},       // 158
    {4, 13, "-4",  {1, 2, 3, 4, 5, 6},    0xC0, 9},       // 159
    {4, 15, "-1",  {},                    0x38, 4},       // 160
    {4, 15, "-2",  {4, 5, 6},             0x40, 4},       // 161
    {4, 15, "-3",  {4, 5, 6, 7},          0x80, 4},       // 162
    {4, 15, "-4",  {4, 5, 6, 7, 8},       0x01, 4},       // 163
    {4, 15, "-5",  {},                    0x06, 4},       // 164
    {5, 8,  "-1",  {},                    0x1F, 15},      // 165
    {5, 8,  "-2",  {1, 2, 3, 4, 5},       0x60, 15},      // 166
    {5, 11, "-1",  {},                    0x0F, 8},       // 167
    {5, 11, "-2",  {1, 2, 3, 4},          0x70, 8},       // 168
    {5, 14, "-1",  {},                    0x01, 8},       // 169
    {5, 14, "-2",  {1},                   0xFE, 8},       // 170
    {6, 7,  "-1",  {},                    0x0F, 1},       // 171
    {6, 7,  "-2",  {1, 2, 3, 4},          0x30, 1},       // 172
    {6, 7,  "-3",  {1, 2, 3, 4, 5, 6},    0xC0, 1},       // 173
    {6, 10, "-1",  {},                    0x03, 13},      // 174
    {6, 10, "-2",  {1, 2},                0x0C, 13},      // 175
    {6, 10, "-3",  {1, 2, 3, 4},          0x30, 13},      // 176
    {6, 13, "-1",  {},                    0x0F, 3},       // 177
    {6, 13, "-2",  {1, 2, 3, 4},          0x70, 3},       // 178
    {6, 13, "-3",  {1, 2, 3, 4, 5, 6, 7}, 0x80, 3},       // 179
};

#undef PLAIN_ENTRIES

// Each order matches the sequence in which the room's stage rows above use up its triggers, so a
// change to one calls for the other. For room 8 the masks 0x21, 0x0E and 0x10 give 1 and 6, then
// 2, 3 and 4, then 5, and zeros fill the two slots left. For room 14 the masks 0xC3, 0x0C and 0x30
// give 1, 2, 7, 8, then 3, 4, then 5, 6.
constexpr TriggerRemap trigger_remap_table[trigger_remap_count] = {
    {2, 8, {1, 6, 2, 3, 4, 5, 0, 0}},
    {2, 14, {1, 2, 7, 8, 3, 4, 5, 6}},
};

// Entry 112 with direction west and trick set gives "u5.Deceit.R04.West.Trick-1.bmp"; with
// direction none the direction part vanishes. The direction is not checked against the entry's
// entrances, so that choice stays with the caller. The buffer must hold picture_name_bytes, the
// limit at which snprintf cuts the name off.
void make_room_picture_name(char name[picture_name_bytes], const RoomEntry* entry,
                            EntryDirection direction, bool trick)
{
    // The entry counts dungeons without Despise while the names table includes it, so the index
    // must be converted: room dungeon 1 is Destard, at index 2 of the table. A null suffix becomes
    // an empty string because %s must not be given a null pointer.
    std::snprintf(name, picture_name_bytes, "u5.%s.R%02d%s%s%s.bmp",
                  dungeons[map_dungeon_of(entry->dungeon)].name, entry->room,
                  direction_suffix(direction), trick ? ".Trick" : "",
                  entry->suffix != nullptr ? entry->suffix : "");
}

int trick_stage_number(const RoomEntry* entry)
{
    if (entry->suffix == nullptr)
        return 0;
    int number = 0;
    // Starts past the hyphen and reads decimal digits up to the end, so "-12" goes from 1 to 12
    // and "-01" from 0 to 1. Characters are not checked, so a suffix in the catalogue must be one
    // hyphen followed by digits alone.
    for (const char* digit = entry->suffix + 1; *digit != '\0'; ++digit)
        number = 10 * number + (*digit - '0');
    return number;
}
