// A person's day by the clock, from the four entries of their schedule:
// entry k (0-3) sends them at its hour to place 0, 1, 2 and 1 again of the
// schedule. At clock hour H they are at the place of the entry with the
// greatest hour at most H; where no entry's hour is at most H, at that of
// the entry with the greatest hour of all (the day before's last change).
// Of entries that share an hour the earlier wins. An hour above 23 never
// comes, and its entry never wins; where no hour of the four comes, the
// person is at place 0 all day.
//
// The game's own schedules mostly run in order (a first place, mostly a
// bed, from hour[0] to hour[1] and so on round the clock), but many repeat
// an hour or run out of order, and some put the first place in the daytime:
// the rule takes them as they come, and a part of the day is named by its
// hours, not by the entry that begins it.
#pragma once

#include <vector>

constexpr int day_hours = 24;
constexpr int schedule_switches = 4;
constexpr int schedule_places = 3;

struct SchedulePlace {
    int x;
    int y;
    int level;  // relative to the entry map: 0 the ground floor
};

// A run of hours at one spot: from from_hour until to_hour, the hour the
// next part begins (round the clock); a part alone lasts the whole day, its
// to_hour equal to its from_hour.
struct DayPart {
    int from_hour;
    int to_hour;
    int entry;  // 0..3: the entry in force at from_hour
    int place;  // 0..2 of the schedule
    int x;
    int y;
    int level;
};

struct ScheduleDay {
    int hours[schedule_switches];  // as the schedule has them
    // The four hours are 0-23, apart, and come round in their order from
    // hour[0]; the game's own schedules mostly are.
    bool regular;
    std::vector<DayPart> parts;  // by from_hour, the earliest of the clock first
    int part_at[day_hours];      // the index in parts of the part in force at each hour
};

// The entry in force at an hour 0-23 by the rule above; -1 where no hour
// of the four ever comes.
int entry_at_hour(const int hours[schedule_switches], int hour);

ScheduleDay schedule_day(const int hours[schedule_switches],
                         const SchedulePlace places[schedule_places]);

// The part the person is in at an hour 0-23: its index in day.parts, or -1
// for another hour.
int part_at_hour(const ScheduleDay& day, int hour);

// Whether the person moves at the hour: the part in force changes then.
bool moves_at_hour(const ScheduleDay& day, int hour);
