// A person's day from their schedule: from hour[0] they are at place 0 of
// the schedule (in the game mostly a bed: where they sleep), from hour[1]
// at place 1, from hour[2] at place 2, from hour[3] at place 1 again. Each
// of the four switches gives a part of the day, named after it: night
// (place 0), morning (place 1), afternoon (place 2), evening (place 1).
//
// The hours are taken as the game has them, in any order: at each hour of
// the day the person is where the switch with the latest hour at or before
// it put them, the day running on from the last switch of the day before
// (so a part may run past midnight, from 22 to 6). Where two switches share
// an hour the later of the four wins and the other's part lasts no time; an
// hour above 23 never comes, and its part neither. A part lasts from its
// hour to the next part's; a part alone lasts the whole day, its to_hour
// equal to its from_hour. Where no hour of the four comes, the person is at
// place 0 all day: one night part from 0 to 0.
#pragma once

#include <vector>

enum class DayTime { night, morning, afternoon, evening };

constexpr int day_hours = 24;
constexpr int schedule_switches = 4;
constexpr int schedule_places = 3;

struct SchedulePlace {
    int x;
    int y;
    int level;  // relative to the entry map: 0 the ground floor
};

struct DayPart {
    DayTime time;
    int from_hour;
    int to_hour;  // the hour the next part begins
    int place;    // 0..2 of the schedule
    int x;
    int y;
    int level;
};

struct ScheduleDay {
    int hours[schedule_switches];  // as the schedule has them
    // The four hours are 0-23, apart, and come round in their order from
    // hour[0]; the game's own schedules mostly are.
    bool regular;
    std::vector<DayPart> parts;  // in the order of the switches, night first
};

ScheduleDay schedule_day(const int hours[schedule_switches],
                         const SchedulePlace places[schedule_places]);

// The part the person is in at an hour 0-23: its index in day.parts, or -1
// for another hour.
int part_at_hour(const ScheduleDay& day, int hour);

// The part a view of that time of day shows: the part of that name, else
// (it lasts no time) the one in force at its switch's hour, else the
// first part.
const DayPart& part_for_time(const ScheduleDay& day, DayTime time);

// "night", "morning", "afternoon", "evening".
const char* day_time_word(DayTime time);
