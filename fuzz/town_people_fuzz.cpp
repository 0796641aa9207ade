// A .NPC on any bytes, read for the places of one file with the levels the
// game's layouts give them. No read past the file; a refused file keeps
// nobody; a file read gives only people (type not 0, slots 1 to 31) whose
// three places lie on the map and on levels of their place, with a day whose
// parts cover every hour once, each part at one of those places.
//
// Input: a mode byte (bits 0-1: the file's group; bit 2: the bytes as they
// are, else cut or padded with zeros to the 4,608 bytes of a whole file),
// then the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fixtures/world_files.h"
#include "fuzz/fuzz_input.h"
#include "world/overlay_tables.h"
#include "world/towns/people.h"
#include "world/places.h"

namespace {

constexpr int mode_group = 3;
constexpr int mode_as_given = 4;

struct Layouts {
    SmallMapLevels levels[small_map_place_count];
};

// The levels of every small-map place from the made-up overlay's entry maps.
const Layouts& layouts()
{
    static const Layouts made = [] {
        Layouts layouts{};
        const WorldBytes file = build_overlay(made_up_overlay_contents());
        auto tables = std::make_unique<OverlayTables>();
        FileFaults faults;
        read_overlay_tables(file.data(), file.size(), tables.get(), &faults);
        Place places[place_count];
        read_places(*tables, nullptr, places);
        for (int p = 0; p < small_map_place_count; ++p)
            small_map_levels(places, p, &layouts.levels[p]);
        return layouts;
    }();
    return made;
}

bool same_spot(const DayPart& part, const SchedulePlace& place)
{
    return part.x == place.x && part.y == place.y && part.level == place.level;
}

void check_resident(const Resident& resident, const SmallMapLevels& levels)
{
    FUZZ_CHECK(resident.slot >= 1 && resident.slot < people_slots);
    FUZZ_CHECK(resident.type > 0 && resident.tile == resident.type + figure_tile_base);
    FUZZ_CHECK(resident.role == talk_role(resident.dialogue));
    FUZZ_CHECK((resident.kind != PersonKind::not_a_person) ==
               (resident.figure == FigureClass::person));
    for (const SchedulePlace& place : resident.places) {
        FUZZ_CHECK(place.x >= 0 && place.x < 32 && place.y >= 0 && place.y < 32);
        FUZZ_CHECK(place.level >= levels.lowest_level &&
                   place.level < levels.lowest_level + levels.map_count);
    }
    const ScheduleDay& day = resident.day;
    FUZZ_CHECK(!day.parts.empty() && day.parts.size() <= schedule_switches);
    for (const DayPart& part : day.parts) {
        FUZZ_CHECK(part.from_hour >= 0 && part.from_hour < day_hours);
        FUZZ_CHECK(part.to_hour >= 0 && part.to_hour < day_hours);
        FUZZ_CHECK(part.place >= 0 && part.place < schedule_places);
        FUZZ_CHECK(same_spot(part, resident.places[part.place]));
    }
    // Each hour's part stands where the entry in force sends the person.
    constexpr int entry_places[schedule_switches] = {0, 1, 2, 1};
    for (int hour = 0; hour < day_hours; ++hour) {
        const int part = part_at_hour(day, hour);
        FUZZ_CHECK(part >= 0 && part < static_cast<int>(day.parts.size()));
        const int entry = entry_at_hour(day.hours, hour);
        const SchedulePlace& spot = resident.places[entry < 0 ? 0 : entry_places[entry]];
        FUZZ_CHECK(same_spot(day.parts[static_cast<std::size_t>(part)], spot));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    const int mode = input.byte();
    const int group = mode & mode_group;
    std::vector<std::uint8_t> bytes(input.rest(), input.rest() + input.rest_size());
    if ((mode & mode_as_given) == 0)
        bytes.resize(people_file_bytes, 0);
    // An exact-size copy, so that a read past the end is caught.
    const std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    const SmallMapLevels* levels = layouts().levels + group * places_per_group;
    const bool known[places_per_group] = {true, true, true, true, true, true, true, true};
    PeopleFile people;
    FileFaults faults;
    const int status = read_people(file.data(), file.size(), group * places_per_group, levels,
                                   known, &people, &faults);
    FUZZ_CHECK(status == 0 || status == file_unreadable);
    FUZZ_CHECK((status == 0) == (file.size() == static_cast<std::size_t>(people_file_bytes)));
    FUZZ_CHECK(faults.left_out >= 0 && (faults.left_out == 0) == faults.first.empty());
    for (int p = 0; p < places_per_group; ++p) {
        FUZZ_CHECK(status == 0 || people.places[p].empty());
        for (const Resident& resident : people.places[p])
            check_resident(resident, levels[p]);
    }
    return 0;
}
