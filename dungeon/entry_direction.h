// The entrance a party comes in by, and what each one stands for in the
// catalogue and in the picture names.
#pragma once

// Bits of a catalogue entry's entry_directions.
constexpr int entrance_north = 1;
constexpr int entrance_east = 2;
constexpr int entrance_south = 4;
constexpr int entrance_west = 8;

// none draws the room without the party.
enum class EntryDirection { none, north, east, south, west };

constexpr int entry_direction_count = 5;

struct EntryDirectionInfo {
    int entrance;        // entry_directions bit, 0 for none
    const char* suffix;  // file-name part
};

// Indexed by EntryDirection.
constexpr EntryDirectionInfo entry_direction_table[entry_direction_count] = {
    {0,              ""},
    {entrance_north, ".North"},
    {entrance_east,  ".East"},
    {entrance_south, ".South"},
    {entrance_west,  ".West"},
};

constexpr const EntryDirectionInfo& direction_info(EntryDirection direction)
{
    return entry_direction_table[static_cast<int>(direction)];
}

constexpr int entrance_bit(EntryDirection direction) { return direction_info(direction).entrance; }

constexpr const char* direction_suffix(EntryDirection direction)
{
    return direction_info(direction).suffix;
}

// The four entrances, in the order of their bits.
constexpr EntryDirection entrance_directions[4] = {EntryDirection::north, EntryDirection::east,
                                                   EntryDirection::south, EntryDirection::west};
