/*
 * Fills a Towns from a World that is already loaded, one group of places at a time. The levels of
 * a group's places come first, as the readers of its maps and of its people both use them. Its
 * three files are then read independently, and their statuses become part states. The people wait
 * in a local PeopleFile until the talk is read too, and are then seated in their places with their
 * scripts.
 */
#include "world/towns/towns.h"

#include <string>

#include "base/message.h"
#include "world/overlay_tables.h"
#include "world/world_file.h"

namespace {

std::string file_name(int group, const char* extension)
{
    return std::string(small_map_file_stem(static_cast<PlaceGroup>(group))) + extension;
}

int read_maps(const std::uint8_t* bytes, std::size_t size, int group, Towns* towns,
              FileFaults* faults)
{
    // read_place_levels is given no size, so the file's length has to be checked before it is
    // called.
    if (!check_small_map_file(size, &faults->unreadable))
        return file_unreadable;
    // A group is a run of consecutive places: with 8 to a group, group 2 covers places 16 to 23.
    for (int p = group * places_per_group; p < (group + 1) * places_per_group; ++p)
        if (towns->places[p].levels_known)
            towns->places[p].maps = read_place_levels(bytes, towns->places[p].levels);
    return 0;
}

int read_group_people(const std::uint8_t* bytes, std::size_t size, int group,
                      const Towns& towns, PeopleFile* people, FileFaults* faults)
{
    // read_people takes arrays counted from 0 within the group, so the levels are copied out of
    // the table of all places.
    SmallMapLevels levels[places_per_group];
    bool known[places_per_group];
    for (int i = 0; i < places_per_group; ++i) {
        levels[i] = towns.places[group * places_per_group + i].levels;
        known[i] = towns.places[group * places_per_group + i].levels_known;
    }
    return read_people(bytes, size, group * places_per_group, levels, known, people, faults);
}

// Each person with the script of their dialogue number, when there is one.
void seat_people(const PeopleFile& people, const TownGroup& group_part, int group, Towns* towns)
{
    for (int i = 0; i < places_per_group; ++i)
        for (const Resident& resident : people.places[i]) {
            TownPerson person{};
            person.resident = resident;
            // Without a ready .TLK the people are still seated, only with no script.
            const TalkScript* script = resident.role == TalkRole::script &&
                                               group_part.talk_state == PartState::ready
                                           ? find_script(group_part.talk, resident.dialogue)
                                           : nullptr;
            person.has_script = script != nullptr;
            if (script != nullptr)
                person.script = *script;
            towns->places[group * places_per_group + i].people.push_back(person);
        }
}

// 0, or -1 when memory ran out.
int load_group(Port port, const char* disk_image, const World& world, int group, Towns* towns)
{
    TownGroup& part = towns->groups[group];
    if (world.overlay_state != PartState::ready) {
        part.maps_state = part.people_state = part.talk_state = PartState::needs_overlay;
        return 0;
    }
    // This has to run before the files are read: the readers below test levels_known and take the
    // levels from here.
    for (int p = group * places_per_group; p < (group + 1) * places_per_group; ++p)
        towns->places[p].levels_known =
            small_map_levels(world.places, p, &towns->places[p].levels);
    PeopleFile people;
    const int maps = load_world_file(port, disk_image, file_name(group, ".DAT").c_str(),
                                     &part.maps_faults,
                                     [&](const std::uint8_t* bytes, std::size_t size) {
                                         return read_maps(bytes, size, group, towns,
                                                          &part.maps_faults);
                                     });
    const int residents = load_world_file(port, disk_image, file_name(group, ".NPC").c_str(),
                                          &part.people_faults,
                                          [&](const std::uint8_t* bytes, std::size_t size) {
                                              return read_group_people(bytes, size, group, *towns,
                                                                       &people,
                                                                       &part.people_faults);
                                          });
    const int talk = load_world_file(port, disk_image, file_name(group, ".TLK").c_str(),
                                     &part.talk_faults,
                                     [&](const std::uint8_t* bytes, std::size_t size) {
                                         return read_talk(bytes, size, world.overlay.common_words,
                                                          &part.talk, &part.talk_faults);
                                     });
    // The states are stored before seat_people runs, because it looks at talk_state.
    part.maps_state = part_state(maps);
    part.people_state = part_state(residents);
    part.talk_state = part_state(talk);
    // The sign alone tells exhausted memory from an absent or unreadable file, so the statuses of
    // those two must not be negative.
    if (maps < 0 || residents < 0 || talk < 0)
        return -1;
    if (part.people_state == PartState::ready)
        seat_people(people, part, group, towns);
    return 0;
}

}  // namespace

int load_towns(Port port, const char* disk_image, const World& world, Towns* towns)
{
    *towns = Towns{};
    // Numbers and signs are set for all places before a group is loaded, so a place has them even
    // when its group's files give nothing.
    for (int p = 0; p < small_map_place_count; ++p) {
        towns->places[p].place = p;
        towns->places[p].signs = place_signs(world, p);
    }
    // After -1 the groups not reached keep their zeroed states, and zero is PartState::ready, so
    // the states mean nothing unless 0 was returned.
    for (int group = 0; group < small_map_groups; ++group)
        if (load_group(port, disk_image, world, group, towns) < 0)
            return -1;
    return 0;
}
