// The pictures vaultcell can make: one plain entry per combat room, then the
// trick stages of the rooms whose triggers fire in a fixed order.
#pragma once

#include <cstdint>

constexpr int dungeon_count = 7;      // Deceit, Destard, Wrong, Covetous, Shame, Hythloth, Doom
constexpr int rooms_per_dungeon = 16;
constexpr int fired_trigger_slots = 7;
constexpr int trigger_count = 8;

// entry_directions bits.
constexpr int entrance_north = 1;
constexpr int entrance_east = 2;
constexpr int entrance_south = 4;
constexpr int entrance_west = 8;

struct RoomEntry {
    std::int32_t dungeon;                               // 0..6
    std::int32_t room;                                  // 1..16
    const char* suffix;                                 // null for plain entries
    std::int32_t fired_triggers[fired_trigger_slots];   // 1-based, 0 = empty
    std::int32_t trigger_mask;                          // 0 plain, -1 shown by its stages, else bit k = trigger k+1
    std::int32_t entry_directions;
};

// A trick stage names its active triggers; a plain entry has mask 0 or -1.
inline bool is_trick_stage(const RoomEntry* entry)
{
    return entry->trigger_mask != 0 && entry->trigger_mask != -1;
}

constexpr int room_catalogue_size = 180;
extern const RoomEntry room_catalogue[room_catalogue_size];

struct TriggerRemap {
    std::int32_t dungeon;
    std::int32_t room;
    std::int32_t order[trigger_count];  // 1-based trigger numbers, 0 = none
};

constexpr int trigger_remap_count = 2;
extern const TriggerRemap trigger_remap_table[trigger_remap_count];

// Each takes the room number, the direction part, the trick part and the suffix.
extern const char* const room_name_formats[dungeon_count];
// Indexed by entry_direction.
extern const char* const direction_suffixes[5];
