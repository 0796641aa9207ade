// The pictures vaultcell can make: one plain entry per combat room, then the
// trick stages of the rooms whose triggers fire in a fixed order.
#pragma once

#include <cstdint>

#include "dungeon/dungeons.h"
#include "dungeon/entry_direction.h"
#include "dungeon/room_record.h"

constexpr int fired_trigger_slots = 7;

// The trigger masks of plain entries: a room whose trick picture has all its
// triggers active, and a room shown by its trick stages instead. Any other
// mask is a stage's active triggers, bit k for trigger k+1.
constexpr std::int32_t trigger_mask_plain = 0;
constexpr std::int32_t trigger_mask_by_stages = -1;

struct RoomEntry {
    std::int32_t dungeon;                               // room dungeon, 0..6
    std::int32_t room;                                  // 1..16
    const char* suffix;                                 // null for plain entries
    std::int32_t fired_triggers[fired_trigger_slots];   // 1-based, 0 = empty
    std::int32_t trigger_mask;
    std::int32_t entry_directions;                      // entrance_* bits
};

inline bool is_trick_stage(const RoomEntry* entry)
{
    return entry->trigger_mask != trigger_mask_plain &&
           entry->trigger_mask != trigger_mask_by_stages;
}

// The number of a trick stage, from its suffix ("-1" or "-01" is 1), or 0
// for a plain entry.
int trick_stage_number(const RoomEntry* entry);

constexpr int room_catalogue_size = 180;
extern const RoomEntry room_catalogue[room_catalogue_size];

struct TriggerRemap {
    std::int32_t dungeon;
    std::int32_t room;
    std::int32_t order[room_trigger_slots];  // 1-based trigger numbers, 0 = none
};

constexpr int trigger_remap_count = 2;
extern const TriggerRemap trigger_remap_table[trigger_remap_count];

// The file name of the entry's picture in a run with this entry direction,
// with trick pictures or without.
void make_room_picture_name(char name[picture_name_bytes], const RoomEntry* entry,
                            EntryDirection direction, bool trick);
