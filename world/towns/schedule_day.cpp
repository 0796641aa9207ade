#include "world/towns/schedule_day.h"

namespace {

// The place of the schedule each entry leads to.
constexpr int entry_places[schedule_switches] = {0, 1, 2, 1};

bool comes(int hour)
{
    return hour >= 0 && hour < day_hours;
}

// The hours from `from` round to `hour`: 0 to 23.
int hours_after(int from, int hour)
{
    return (hour - from + day_hours) % day_hours;
}

bool is_regular(const int hours[schedule_switches])
{
    for (int k = 0; k < schedule_switches; ++k)
        if (!comes(hours[k]))
            return false;
    for (int k = 1; k < schedule_switches; ++k) {
        const int gap = hours_after(hours[0], hours[k]);
        if (gap == 0 || (k > 1 && gap <= hours_after(hours[0], hours[k - 1])))
            return false;
    }
    return true;
}

// The entry whose hour is the greatest of those that come and are at most
// `latest`; only a greater hour replaces one found, so the earlier of equal
// hours wins. -1 where none is.
int latest_entry(const int hours[schedule_switches], int latest)
{
    int found = -1;
    for (int k = 0; k < schedule_switches; ++k)
        if (comes(hours[k]) && hours[k] <= latest && (found < 0 || hours[k] > hours[found]))
            found = k;
    return found;
}

bool same_spot(const SchedulePlace& a, const SchedulePlace& b)
{
    return a.x == b.x && a.y == b.y && a.level == b.level;
}

DayPart part_from(int entry, int from, const SchedulePlace places[schedule_places])
{
    const int place = entry_places[entry];
    const SchedulePlace& spot = places[place];
    return {from, from, entry, place, spot.x, spot.y, spot.level};
}

}  // namespace

int entry_at_hour(const int hours[schedule_switches], int hour)
{
    const int found = latest_entry(hours, hour);
    return found >= 0 ? found : latest_entry(hours, day_hours - 1);
}

ScheduleDay schedule_day(const int hours[schedule_switches],
                         const SchedulePlace places[schedule_places])
{
    ScheduleDay day{};
    for (int k = 0; k < schedule_switches; ++k)
        day.hours[k] = hours[k];
    day.regular = is_regular(hours);
    int entries[day_hours];
    for (int hour = 0; hour < day_hours; ++hour) {
        const int entry = entry_at_hour(hours, hour);
        entries[hour] = entry < 0 ? 0 : entry;
    }
    // A part begins at each hour whose spot is not that of the hour before.
    auto spot_at = [&](int hour) -> const SchedulePlace& {
        return places[entry_places[entries[(hour + day_hours) % day_hours]]];
    };
    for (int hour = 0; hour < day_hours; ++hour)
        if (!same_spot(spot_at(hour), spot_at(hour - 1)))
            day.parts.push_back(part_from(entries[hour], hour, places));
    if (day.parts.empty()) {
        day.parts.push_back(part_from(entries[0], 0, places));
        for (int& part : day.part_at)
            part = 0;
        return day;
    }
    const int count = static_cast<int>(day.parts.size());
    for (int i = 0; i < count; ++i)
        day.parts[static_cast<std::size_t>(i)].to_hour =
            day.parts[static_cast<std::size_t>((i + 1) % count)].from_hour;
    for (int hour = 0; hour < day_hours; ++hour) {
        // The part in force is the last to begin at or before the hour,
        // else the last of the day before.
        int in_force = count - 1;
        for (int i = 0; i < count; ++i)
            if (day.parts[static_cast<std::size_t>(i)].from_hour <= hour)
                in_force = i;
        day.part_at[hour] = in_force;
    }
    return day;
}

int part_at_hour(const ScheduleDay& day, int hour)
{
    return comes(hour) ? day.part_at[hour] : -1;
}

bool moves_at_hour(const ScheduleDay& day, int hour)
{
    if (!comes(hour) || day.parts.size() < 2)
        return false;
    for (const DayPart& part : day.parts)
        if (part.from_hour == hour)
            return true;
    return false;
}
