/*
 * Turns four switch hours into the parts of a day and finds the part for an hour or a time of day.
 * schedule_day makes a part for each switch that governs, ending where the next governing one
 * comes, and the lookups search those parts. Differences between hours go through hours_after,
 * which lets a part cross midnight. schedule_day leaves at least one part, and part_for_time
 * depends on that.
 */
#include "world/schedule_day.h"

namespace {

// The place of the schedule each switch leads to.
constexpr int switch_places[schedule_switches] = {0, 1, 2, 1};

bool comes(int hour)
{
    return hour >= 0 && hour < day_hours;
}

// The hours from `from` round to `hour`: 0 to 23.
int hours_after(int from, int hour)
{
    // Adding 24 keeps the remainder from going negative: from 22 to 6 is (6 - 22 + 24) % 24 = 8.
    return (hour - from + day_hours) % day_hours;
}

// Whether switch k governs its hour: it comes, and no later switch shares it.
bool governs(const int hours[schedule_switches], int k)
{
    if (!comes(hours[k]))
        return false;
    for (int later = k + 1; later < schedule_switches; ++later)
        if (hours[later] == hours[k])
            return false;
    return true;
}

bool is_regular(const int hours[schedule_switches])
{
    for (int k = 0; k < schedule_switches; ++k)
        if (!comes(hours[k]))
            return false;
    for (int k = 1; k < schedule_switches; ++k) {
        const int gap = hours_after(hours[0], hours[k]);
        // Hours 22, 6, 12, 18 give gaps 8, 14, 20, which rise, so they are regular.
        if (gap == 0 || (k > 1 && gap <= hours_after(hours[0], hours[k - 1])))
            return false;
    }
    return true;
}

DayPart part_of(int k, int from, int to, const SchedulePlace places[schedule_places])
{
    const SchedulePlace& place = places[switch_places[k]];
    return {static_cast<DayTime>(k), from, to, switch_places[k], place.x, place.y, place.level};
}

}  // namespace

ScheduleDay schedule_day(const int hours[schedule_switches],
                         const SchedulePlace places[schedule_places])
{
    ScheduleDay day{};
    for (int k = 0; k < schedule_switches; ++k)
        day.hours[k] = hours[k];
    day.regular = is_regular(hours);
    for (int k = 0; k < schedule_switches; ++k) {
        if (!governs(hours, k))
            continue;
        // The next part begins at the nearest other governing hour after it.
        int to = hours[k];
        // Above the largest gap, 23, so any other governing hour beats it. With none, to stays the
        // part's own hour, which marks a whole day.
        int nearest = day_hours;
        for (int other = 0; other < schedule_switches; ++other) {
            const int after = hours_after(hours[k], hours[other]);
            if (governs(hours, other) && after > 0 && after < nearest) {
                nearest = after;
                to = hours[other];
            }
        }
        day.parts.push_back(part_of(k, hours[k], to, places));
    }
    if (day.parts.empty())
        day.parts.push_back(part_of(0, 0, 0, places));
    return day;
}

int part_at_hour(const ScheduleDay& day, int hour)
{
    if (!comes(hour))
        return -1;
    for (std::size_t i = 0; i < day.parts.size(); ++i) {
        const DayPart& part = day.parts[i];
        const bool whole_day = part.from_hour == part.to_hour;
        // A part from 22 to 6 holds hour 3, as 5 < 8. A whole day would measure 0 hours, hence its
        // own test.
        if (whole_day || hours_after(part.from_hour, hour) < hours_after(part.from_hour, part.to_hour))
            return static_cast<int>(i);
    }
    return -1;
}

// The reference points into day.parts, so it must not outlive day.
const DayPart& part_for_time(const ScheduleDay& day, DayTime time)
{
    for (const DayPart& part : day.parts)
        if (part.time == time)
            return part;
    const int at = part_at_hour(day, day.hours[static_cast<int>(time)]);
    return day.parts[at < 0 ? 0 : static_cast<std::size_t>(at)];
}

const char* day_time_word(DayTime time)
{
    switch (time) {
    case DayTime::night: return "night";
    case DayTime::morning: return "morning";
    case DayTime::afternoon: return "afternoon";
    case DayTime::evening: return "evening";
    }
    return "night";
}
