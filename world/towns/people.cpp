/*
 * Turns the raw bytes of a .NPC held in memory into residents, place by place. read_people checks
 * the length before any block is touched and hands each place with known levels to read_block,
 * which decodes a slot in full, checks it with misplaced and either keeps the resident or passes
 * the reason to leave_out. Tile, figure, kind, role and day are worked out once, while decoding. A
 * resident holds values and no pointer into the file's bytes.
 */
#include "world/towns/people.h"

#include <iterator>
#include <string>

#include "world/signs.h"

namespace {

// Offsets in a schedule.
constexpr int behaviour_at = 0;
// A schedule is stored field by field, not place by place, so place 1 has its x at byte 4, its y
// at 7 and its level at 10.
constexpr int x_at = 3;
constexpr int y_at = 6;
constexpr int level_at = 9;
constexpr int hours_at = 12;

constexpr int last_script = 128;
constexpr int first_service = 129;
constexpr int guard_stop_dialogue = 255;

// 129 to 136 in order.
constexpr TalkRole services[] = {TalkRole::weapons, TalkRole::tavern, TalkRole::horses,
                                 TalkRole::ships,   TalkRole::magic,  TalkRole::guild,
                                 TalkRole::healer,  TalkRole::inn};
constexpr int service_count = static_cast<int>(std::size(services));

Resident read_resident(const std::uint8_t* block, int slot)
{
    // For slot 2 the schedule begins at byte 32 of the block, the type is byte 514 and the
    // dialogue number byte 546.
    const std::uint8_t* schedule = block + slot * schedule_bytes;
    Resident resident{};
    resident.slot = slot;
    resident.type = block[people_types_at + slot];
    resident.tile = resident.type + figure_tile_base;
    resident.figure = figure_class(resident.tile);
    resident.kind = person_kind(resident.tile);
    resident.dialogue = block[people_dialogues_at + slot];
    resident.role = talk_role(resident.dialogue);
    for (int i = 0; i < schedule_places; ++i) {
        resident.behaviour[i] = schedule[behaviour_at + i];
        // The cast gives the level byte its sign: 255 becomes -1, the level below the entry map,
        // where a plain widening would make it level 255.
        resident.places[i] = {schedule[x_at + i], schedule[y_at + i],
                              static_cast<std::int8_t>(schedule[level_at + i])};
    }
    int hours[schedule_switches];
    for (int k = 0; k < schedule_switches; ++k)
        hours[k] = schedule[hours_at + k];
    // Needs the places filled in above, since the parts of the day are cut where the spot changes.
    resident.day = schedule_day(hours, resident.places);
    return resident;
}

// Why the resident cannot stand where the schedule puts them; empty when
// every place of it is on the map and on a level of the place.
std::string misplaced(const Resident& resident, int place, const SmallMapLevels& levels)
{
    const std::string who = "slot " + std::to_string(resident.slot) + " of " +
                            built_in_place_name(place) + " (type " +
                            std::to_string(resident.type) + ")";
    // The first place that does not fit ends the check, so a resident yields one reason however
    // many places are wrong.
    for (int i = 0; i < schedule_places; ++i) {
        const SchedulePlace& at = resident.places[i];
        const std::string where = " at place " + std::to_string(i) + " of its schedule";
        // x and y come from unsigned bytes and cannot be negative, so the upper bound is enough.
        if (at.x >= small_map_side || at.y >= small_map_side)
            return who + " stands at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                   ")" + where + ", off the 32 x 32 map";
        if (!has_level(levels, at.level))
            return who + " stands on level " + std::to_string(at.level) + where + ", which " +
                   built_in_place_name(place) + " has not (" + levels_text(levels) + ")";
    }
    return "";
}

void read_block(const std::uint8_t* block, int place, const SmallMapLevels& levels,
                std::vector<Resident>* residents, FileFaults* faults)
{
    for (int slot = 1; slot < people_slots; ++slot) {
        // Tested before decoding, so that leftover bytes in an empty slot's schedule are never
        // reported as a fault.
        if (block[people_types_at + slot] == 0)
            continue;
        const Resident resident = read_resident(block, slot);
        const std::string why = misplaced(resident, place, levels);
        // Empty and misplaced slots leave no gap in the list, so an index in it is not a slot
        // number; resident.slot keeps that.
        if (why.empty())
            residents->push_back(resident);
        else
            leave_out(faults, why);
    }
}

}  // namespace

TalkRole talk_role(int dialogue)
{
    if (dialogue == 0)
        return TalkRole::silent;
    if (dialogue <= last_script)
        return TalkRole::script;
    // Scripts are already ruled out, so the index cannot be negative: 131 gives services[2],
    // horses. The eight services end at 136, and 137 to 254 fall through to unknown.
    if (dialogue < first_service + service_count)
        return services[dialogue - first_service];
    return dialogue == guard_stop_dialogue ? TalkRole::guard_stop : TalkRole::unknown;
}

const char* talk_role_words(TalkRole role)
{
    switch (role) {
    case TalkRole::silent: return "says nothing";
    case TalkRole::script: return "talks";
    case TalkRole::weapons: return "sells weapons and armour";
    case TalkRole::tavern: return "keeps a tavern";
    case TalkRole::horses: return "sells horses";
    case TalkRole::ships: return "sells ships";
    case TalkRole::magic: return "sells reagents and magic";
    case TalkRole::guild: return "is a guild master";
    case TalkRole::healer: return "is a healer";
    case TalkRole::inn: return "is an innkeeper";
    case TalkRole::guard_stop: return "stops the party";
    case TalkRole::unknown: return "has dialogue of an unknown kind";
    }
    return "has dialogue of an unknown kind";
}

int read_people(const std::uint8_t* bytes, std::size_t size, int first_place,
                const SmallMapLevels levels[places_per_group],
                const bool levels_known[places_per_group], PeopleFile* people,
                FileFaults* faults)
{
    *people = PeopleFile{};
    // An exact length keeps every later offset inside the buffer: the last byte read is at most 7
    // * 576 + 575 = 4,607.
    if (size != static_cast<std::size_t>(people_file_bytes)) {
        faults->unreadable = std::to_string(size) + " bytes, not the " +
                             std::to_string(people_file_bytes) + " of 8 places' blocks of " +
                             std::to_string(people_block_bytes);
        return file_unreadable;
    }
    // A place without known levels keeps an empty list and adds no fault. With first_place 8,
    // block 3 starts at byte 1,728 and belongs to place 11.
    for (int p = 0; p < places_per_group; ++p)
        if (levels_known[p])
            read_block(bytes + p * people_block_bytes, first_place + p, levels[p],
                       &people->places[p], faults);
    return 0;
}
