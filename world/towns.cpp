/*
 * Fills a Towns with the maps, people and talk of every small-map group, each part with its own
 * PartState so that one bad file does not stop the others. For each group the levels of its places
 * come first, from DATA.OVL's entry maps, since reading the .DAT and .NPC files depends on them.
 * The .TLK file needs only the common words, and is read before people are joined to their
 * scripts. Problems are printed where they are found, and only a state comes back up.
 */
#include "world/towns.h"

#include <string>

#include "base/message.h"
#include "world/overlay_tables.h"
#include "world/world_file.h"

namespace {

// Any status but 0 and file_absent counts as failed, so the loaders can pass on their own -1 or a
// reader's code unchanged.
PartState state_of(int status)
{
    if (status == 0)
        return PartState::ready;
    return status == file_absent ? PartState::absent : PartState::failed;
}

std::string file_name(int group, const char* extension)
{
    return std::string(small_map_file_stem(static_cast<PlaceGroup>(group))) + extension;
}

// The levels of the group's places; false after the line that refuses
// DATA.OVL's entry maps for the first place they give no maps.
bool find_levels(const World& world, int group, Towns* towns)
{
    // A group owns a run of consecutive places, from group * places_per_group up to, but not
    // including, the next group's first. The other loops here rely on the same numbering.
    for (int p = group * places_per_group; p < (group + 1) * places_per_group; ++p) {
        TownPlace& place = towns->places[p];
        place.levels_known = small_map_levels(world.places, p, &place.levels);
        if (!place.levels_known) {
            print_world_problem(overlay_file_name,
                                "entry map " + std::to_string(world.overlay.entry_map[p]) +
                                    " of " + built_in_place_name(p) + " gives it no maps of " +
                                    file_name(group, ".DAT") +
                                    " (a place's maps run from its entry less its basements "
                                    "up to the next place's lowest)");
            // Places before the bad one were already marked known, so the whole group is reset:
            // its levels count together or not at all.
            for (int q = group * places_per_group; q < (group + 1) * places_per_group; ++q)
                towns->places[q].levels_known = false;
            return false;
        }
    }
    return true;
}

// Needs the levels that find_levels stored. Returns 0, the file reader's status, or -1 for a file
// of the wrong size.
int load_maps(Port port, const char* disk_image, int group, Towns* towns)
{
    WorldFile file;
    const int status = read_world_file(port, disk_image, file_name(group, ".DAT").c_str(), &file);
    if (status != 0)
        return status;
    std::string problem;
    // The size must be checked first, because read_place_levels below is given the bytes without
    // their length.
    if (!check_small_map_file(static_cast<std::size_t>(file.contents.length), &problem)) {
        print_world_problem(file.source.c_str(), problem);
        return -1;
    }
    for (int p = group * places_per_group; p < (group + 1) * places_per_group; ++p)
        towns->places[p].maps = read_place_levels(file.contents.bytes.get(), towns->places[p].levels);
    return 0;
}

int load_people(Port port, const char* disk_image, int group, Towns* towns, PeopleFile* people)
{
    WorldFile file;
    const int status = read_world_file(port, disk_image, file_name(group, ".NPC").c_str(), &file);
    if (status != 0)
        return status;
    // read_people takes the levels indexed from 0 within the group, with the group's first place
    // number passed beside them.
    SmallMapLevels levels[places_per_group];
    for (int i = 0; i < places_per_group; ++i)
        levels[i] = towns->places[group * places_per_group + i].levels;
    return read_people(file.contents.bytes.get(), static_cast<std::size_t>(file.contents.length),
                       file.source.c_str(), group * places_per_group, levels, people);
}

int load_talk(Port port, const char* disk_image, const World& world, int group, TalkFile* talk)
{
    WorldFile file;
    const int status = read_world_file(port, disk_image, file_name(group, ".TLK").c_str(), &file);
    if (status != 0)
        return status;
    FileFaults faults;
    const int read = read_talk(file.contents.bytes.get(),
                               static_cast<std::size_t>(file.contents.length),
                               world.overlay.common_words, talk, &faults);
    // An unreadable file fails the part. Scripts merely left out give a warning and still return
    // 0, so the rest of the talk stays usable.
    if (read != 0)
        print_world_problem(file.source.c_str(), faults.unreadable);
    else if (!used_whole(faults))
        print_message("warning: world '%s': %s\n", file.source.c_str(),
                      fault_words(faults).c_str());
    return read;
}

// Each person with the script of their dialogue number, when there is one.
void seat_people(const PeopleFile& people, const TownGroup& group_part, int group, Towns* towns)
{
    // A person is added whether or not a script is found; has_script tells the two apart. Talk
    // that is absent or failed therefore leaves the people in place, without scripts.
    for (int i = 0; i < places_per_group; ++i)
        for (const Resident& resident : people.places[i]) {
            TownPerson person{};
            person.resident = resident;
            const TalkScript* script = resident.role == TalkRole::script &&
                                               group_part.talk_state == PartState::ready
                                           ? find_script(group_part.talk, resident.dialogue)
                                           : nullptr;
            person.has_script = script != nullptr;
            if (script != nullptr)
                person.script = *script;
            // Appends, so it must run once per group on the fresh Towns that load_towns makes, or
            // people would be doubled.
            towns->places[group * places_per_group + i].people.push_back(person);
        }
}

void load_group(Port port, const char* disk_image, const World& world, int group, Towns* towns)
{
    TownGroup& part = towns->groups[group];
    // Without DATA.OVL there are neither entry maps nor common words, so no file is opened.
    // needs_overlay is not a failure to load_towns.
    if (world.overlay_state != PartState::ready) {
        part.maps_state = part.people_state = part.talk_state = PartState::needs_overlay;
        return;
    }
    PeopleFile people;
    if (find_levels(world, group, towns)) {
        part.maps_state = state_of(load_maps(port, disk_image, group, towns));
        part.people_state = state_of(load_people(port, disk_image, group, towns, &people));
    } else {
        // Without levels, neither file is opened. The talk does not depend on them and is still
        // read below.
        part.maps_state = part.people_state = PartState::failed;
    }
    part.talk_state = state_of(load_talk(port, disk_image, world, group, &part.talk));
    // Must follow load_talk, since seat_people looks at talk_state and searches the group's
    // scripts.
    if (part.people_state == PartState::ready)
        seat_people(people, part, group, towns);
}

}  // namespace

// Starts from an empty Towns, so nothing of an earlier load remains. Returns -1 when any part of
// any group failed, with whatever did load still in *towns.
int load_towns(Port port, const char* disk_image, const World& world, Towns* towns)
{
    *towns = Towns{};
    for (int p = 0; p < small_map_place_count; ++p) {
        towns->places[p].place = p;
        towns->places[p].signs = place_signs(world, p);
    }
    bool failed = false;
    for (int group = 0; group < small_map_groups; ++group) {
        load_group(port, disk_image, world, group, towns);
        const TownGroup& part = towns->groups[group];
        // Absent files and a missing overlay do not count here. The loop goes on after a failure,
        // so later groups are loaded all the same.
        failed = failed || part.maps_state == PartState::failed ||
                 part.people_state == PartState::failed || part.talk_state == PartState::failed;
    }
    return failed ? -1 : 0;
}
