/*
 * Turns the bytes of a people file into residents, block by block. read_people checks the length,
 * then read_blocks walks the eight blocks, builds each filled slot with read_resident and tests it
 * with check_resident before keeping it. The first failure ends the walk with its text in
 * *problem; read_people then empties the result and prints that text, so a caller gets the whole
 * file or nobody. talk_role and talk_role_words are plain lookups, the first also used while a
 * resident is read.
 */
#include "world/people.h"

#include <iterator>
#include <string>

#include "world/signs.h"
#include "world/world_file.h"

namespace {

// Offsets in a schedule.
constexpr int behaviour_at = 0;
// Bytes 0-2 are behaviours, 3-5 x, 6-8 y, 9-11 levels and 12-15 hours, which fills the 16 bytes of
// a schedule.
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
// Taken from the table, so a service added at its end also widens the range talk_role accepts.
constexpr int service_count = static_cast<int>(std::size(services));

// Checks nothing itself: the block must be whole and the slot below 32. The tile has to be set
// before the figure and the kind, which are worked out from it.
Resident read_resident(const std::uint8_t* block, int slot)
{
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
        // The level is a signed byte: 0xFF must become -1, the basement, since 255 would be
        // refused as a level no place has.
        resident.places[i] = {schedule[x_at + i], schedule[y_at + i],
                              static_cast<std::int8_t>(schedule[level_at + i])};
    }
    int hours[schedule_switches];
    for (int k = 0; k < schedule_switches; ++k)
        hours[k] = schedule[hours_at + k];
    // Needs the places filled in above, as each part of the day copies its coordinates from them.
    resident.day = schedule_day(hours, resident.places);
    return resident;
}

std::string levels_text(const SmallMapLevels& levels)
{
    // The highest level counts: from -1 with 3 maps it is -1 + 3 - 1 = 1.
    const int highest = levels.lowest_level + levels.map_count - 1;
    if (highest == levels.lowest_level)
        return "only level " + std::to_string(highest);
    return "levels " + std::to_string(levels.lowest_level) + " to " + std::to_string(highest);
}

// Every place of the schedule on the map and on a level of the place.
bool check_resident(const Resident& resident, int place, const SmallMapLevels& levels,
                    std::string* problem)
{
    const std::string who = "slot " + std::to_string(resident.slot) + " of " +
                            built_in_place_name(place) + " (type " +
                            std::to_string(resident.type) + ")";
    for (int i = 0; i < schedule_places; ++i) {
        const SchedulePlace& at = resident.places[i];
        const std::string where = " at place " + std::to_string(i) + " of its schedule";
        // The coordinates come from unsigned bytes, so only the upper bound needs a test.
        if (at.x >= small_map_side || at.y >= small_map_side) {
            *problem = who + " stands at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                       ")" + where + ", off the 32 x 32 map";
            return false;
        }
        // With a lowest level of -1 and 2 maps, levels -1 and 0 pass and 1 is refused. A map count
        // of 0 refuses every level.
        if (at.level < levels.lowest_level || at.level >= levels.lowest_level + levels.map_count) {
            *problem = who + " stands on level " + std::to_string(at.level) + where + ", which " +
                       built_in_place_name(place) + " has not (" + levels_text(levels) + ")";
            return false;
        }
    }
    return true;
}

// On failure the residents already added stay in *people; the caller clears them.
bool read_blocks(const std::uint8_t* bytes, int first_place,
                 const SmallMapLevels levels[places_per_group], PeopleFile* people,
                 std::string* problem)
{
    for (int p = 0; p < places_per_group; ++p) {
        const std::uint8_t* block = bytes + p * people_block_bytes;
        for (int slot = 1; slot < people_slots; ++slot) {
            // Skipped before its schedule is read, so leftover bytes in an empty slot cannot fail
            // the file.
            if (block[people_types_at + slot] == 0)
                continue;
            const Resident resident = read_resident(block, slot);
            if (!check_resident(resident, first_place + p, levels[p], problem))
                return false;
            // Empty slots leave no gap, so an index in this list is not the slot number;
            // resident.slot keeps that.
            people->places[p].push_back(resident);
        }
    }
    return true;
}

}  // namespace

TalkRole talk_role(int dialogue)
{
    if (dialogue == 0)
        return TalkRole::silent;
    if (dialogue <= last_script)
        return TalkRole::script;
    // 131 gives services[2], horses; 137 is the first number past the table and falls through.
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

int read_people(const std::uint8_t* bytes, std::size_t size, const char* source, int first_place,
                const SmallMapLevels levels[places_per_group], PeopleFile* people)
{
    *people = PeopleFile{};
    std::string problem;
    if (size != static_cast<std::size_t>(people_file_bytes))
        problem = std::to_string(size) + " bytes, not the " + std::to_string(people_file_bytes) +
                  " of 8 places' blocks of " + std::to_string(people_block_bytes);
    // A wrong length leaves a problem text, which keeps read_blocks from running: it indexes the
    // bytes without any bounds check of its own.
    if (!problem.empty() || !read_blocks(bytes, first_place, levels, people, &problem)) {
        *people = PeopleFile{};
        print_world_problem(source, problem);
        return -1;
    }
    return 0;
}
