// A person's day from the four hours of their schedule: the parts it gives,
// in any order of hours, and which part an hour or a time of day falls in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "world/schedule_day.h"

namespace {

// Each place of the schedule at a spot of its own: place k at (k, 10 + k)
// on level k - 1.
const SchedulePlace places[schedule_places] = {{0, 10, -1}, {1, 11, 0}, {2, 12, 1}};

// A part as "time from-to @place".
std::string parts_text(const ScheduleDay& day)
{
    // Writes the parts in the order the day holds them, so a comparison of the text checks their
    // order too.
    std::string text;
    for (const DayPart& part : day.parts) {
        if (!text.empty())
            text += ", ";
        text += std::string(day_time_word(part.time)) + " " + std::to_string(part.from_hour) + "-" +
                std::to_string(part.to_hour) + " @" + std::to_string(part.place);
    }
    return text;
}

// The hours are those at which night, morning, afternoon and evening begin, in that order.
struct DayCase {
    const char* label;
    int hours[schedule_switches];
    bool regular;
    const char* parts;
};

// googletest finds this by argument-dependent lookup when it prints a case, so it has to stay in
// DayCase's namespace.
void PrintTo(const DayCase& c, std::ostream* out)
{
    *out << c.label;
}

// Where switches share an hour the last of them wins, so {21, 9, 9, 18} loses its morning. A
// switch at 24 or more never comes and drops out. Each part lasts until the next hour round the
// clock, and if none comes the night fills the day. The days marked regular have their hours go
// round the clock once from the night's, with no two alike.
const DayCase day_cases[] = {
    {"a usual day", {21, 7, 12, 18}, true,
     "night 21-7 @0, morning 7-12 @1, afternoon 12-18 @2, evening 18-21 @1"},
    {"night from midnight", {0, 6, 12, 18}, true,
     "night 0-6 @0, morning 6-12 @1, afternoon 12-18 @2, evening 18-0 @1"},
    {"evening past midnight", {3, 9, 14, 23}, true,
     "night 3-9 @0, morning 9-14 @1, afternoon 14-23 @2, evening 23-3 @1"},
    {"hours of one each", {5, 6, 7, 8}, true,
     "night 5-6 @0, morning 6-7 @1, afternoon 7-8 @2, evening 8-5 @1"},
    {"morning before night", {12, 6, 18, 22}, false,
     "night 12-18 @0, morning 6-12 @1, afternoon 18-22 @2, evening 22-6 @1"},
    {"afternoon and evening swapped", {22, 6, 18, 12}, false,
     "night 22-6 @0, morning 6-12 @1, afternoon 18-22 @2, evening 12-18 @1"},
    {"morning and afternoon at one hour", {21, 9, 9, 18}, false,
     "night 21-9 @0, afternoon 9-18 @2, evening 18-21 @1"},
    {"evening at night's hour", {20, 8, 12, 20}, false,
     "morning 8-12 @1, afternoon 12-20 @2, evening 20-8 @1"},
    {"all four at one hour", {7, 7, 7, 7}, false, "evening 7-7 @1"},
    {"all at midnight", {0, 0, 0, 0}, false, "evening 0-0 @1"},
    {"an hour that never comes", {21, 7, 24, 18}, false,
     "night 21-7 @0, morning 7-18 @1, evening 18-21 @1"},
    {"only the night comes", {2, 99, 200, 255}, false, "night 2-2 @0"},
    {"no hour comes", {24, 30, 99, 255}, false, "night 0-0 @0"},
    {"three at one hour and one apart", {4, 16, 16, 16}, false, "night 4-16 @0, evening 16-4 @1"},
};

class ScheduleDays : public testing::TestWithParam<DayCase> {};

TEST_P(ScheduleDays, GiveAPartForEachSwitchThatLasts)
{
    const DayCase& c = GetParam();
    const ScheduleDay day = schedule_day(c.hours, places);
    EXPECT_EQ(parts_text(day), c.parts);
    EXPECT_EQ(day.regular, c.regular);
    for (int k = 0; k < schedule_switches; ++k)
        EXPECT_EQ(day.hours[k], c.hours[k]);
    // Every hour of the day falls in exactly one part.
    for (int hour = 0; hour < day_hours; ++hour) {
        int in = 0;
        for (const DayPart& part : day.parts) {
            // Equal hours mean the whole day, which the length below cannot express because it
            // comes out as 0.
            const bool whole = part.from_hour == part.to_hour;
            // Adding day_hours keeps the difference from going negative past midnight. For a part
            // 21-7 the length is 10: hour 3 is 6 hours in and falls inside, hour 7 is 10 in and
            // falls outside.
            const int from = (hour - part.from_hour + day_hours) % day_hours;
            const int length = (part.to_hour - part.from_hour + day_hours) % day_hours;
            in += whole || from < length;
        }
        EXPECT_EQ(in, 1) << "hour " << hour;
        EXPECT_GE(part_at_hour(day, hour), 0) << "hour " << hour;
    }
}

INSTANTIATE_TEST_SUITE_P(Hours, ScheduleDays, testing::ValuesIn(day_cases), CaseName());

TEST(ScheduleDays, PartsStandAtTheirPlacesOfTheSchedule)
{
    const int hours[] = {21, 7, 12, 18};
    const ScheduleDay day = schedule_day(hours, places);
    ASSERT_EQ(day.parts.size(), 4u);
    // Four switches share three places, so the evening goes back to place 1, the morning's.
    const int expected_places[] = {0, 1, 2, 1};
    for (std::size_t i = 0; i < day.parts.size(); ++i) {
        const DayPart& part = day.parts[i];
        const SchedulePlace& place = places[expected_places[i]];
        EXPECT_EQ(part.place, expected_places[i]);
        EXPECT_EQ(part.x, place.x);
        EXPECT_EQ(part.y, place.y);
        EXPECT_EQ(part.level, place.level);
    }
}

struct HourCase {
    int hours[schedule_switches];
    int hour;
    int part;  // index in the day's parts, -1 for none
};

// With no label, the hours and the hour asked for are what tell the cases apart.
void PrintTo(const HourCase& c, std::ostream* out)
{
    *out << c.hours[0] << "_" << c.hours[1] << "_" << c.hours[2] << "_" << c.hours[3] << "_at_"
         << c.hour;
}

class PartAtHour : public testing::TestWithParam<HourCase> {};

TEST_P(PartAtHour, IsThePartInForceThen)
{
    const HourCase& c = GetParam();
    EXPECT_EQ(part_at_hour(schedule_day(c.hours, places), c.hour), c.part);
}

// The hour of a switch belongs to the new part: 6 is night, 7 is morning. 24 and -1 are no hours
// and give -1. A day of one part gives 0 at any real hour, so {7, 7, 7, 7} at 3 does too.
INSTANTIATE_TEST_SUITE_P(
    Hours, PartAtHour,
    testing::Values(HourCase{{21, 7, 12, 18}, 21, 0}, HourCase{{21, 7, 12, 18}, 23, 0},
                    HourCase{{21, 7, 12, 18}, 0, 0}, HourCase{{21, 7, 12, 18}, 6, 0},
                    HourCase{{21, 7, 12, 18}, 7, 1}, HourCase{{21, 7, 12, 18}, 11, 1},
                    HourCase{{21, 7, 12, 18}, 12, 2}, HourCase{{21, 7, 12, 18}, 18, 3},
                    HourCase{{21, 7, 12, 18}, 20, 3}, HourCase{{21, 7, 12, 18}, 24, -1},
                    HourCase{{21, 7, 12, 18}, -1, -1}, HourCase{{7, 7, 7, 7}, 3, 0},
                    HourCase{{24, 30, 99, 255}, 12, 0}),
    CaseName());

struct TimeCase {
    const char* label;
    int hours[schedule_switches];
    DayTime time;
    DayTime shown;  // the part's own time
    int place;
};

void PrintTo(const TimeCase& c, std::ostream* out)
{
    *out << c.label;
}

class PartForTime : public testing::TestWithParam<TimeCase> {};

TEST_P(PartForTime, IsThePartOfThatNameOrTheOneInForceAtItsHour)
{
    const TimeCase& c = GetParam();
    // Kept in a named local because the part may be a reference into it.
    const ScheduleDay day = schedule_day(c.hours, places);
    const DayPart& part = part_for_time(day, c.time);
    EXPECT_EQ(part.time, c.shown);
    EXPECT_EQ(part.place, c.place);
}

// A time that lost its part is answered by the one that took over its hour: morning in {21, 9, 9,
// 18} gives the afternoon, in force at 9. An hour that never comes cannot be looked up, and these
// cases then expect the night.
INSTANTIATE_TEST_SUITE_P(
    Times, PartForTime,
    testing::Values(
        TimeCase{"its own night", {21, 7, 12, 18}, DayTime::night, DayTime::night, 0},
        TimeCase{"its own afternoon", {21, 7, 12, 18}, DayTime::afternoon, DayTime::afternoon, 2},
        TimeCase{"morning lost to the afternoon", {21, 9, 9, 18}, DayTime::morning,
                 DayTime::afternoon, 2},
        TimeCase{"night lost to the evening", {20, 8, 12, 20}, DayTime::night, DayTime::evening, 1},
        TimeCase{"afternoon that never comes", {21, 7, 24, 18}, DayTime::afternoon,
                 DayTime::night, 0},
        TimeCase{"no hour comes", {24, 30, 99, 255}, DayTime::evening, DayTime::night, 0}),
    CaseName());

TEST(DayTimes, HaveAWordEach)
{
    // parts_text builds on these words, so the expected texts of the day cases change with them.
    EXPECT_STREQ(day_time_word(DayTime::night), "night");
    EXPECT_STREQ(day_time_word(DayTime::morning), "morning");
    EXPECT_STREQ(day_time_word(DayTime::afternoon), "afternoon");
    EXPECT_STREQ(day_time_word(DayTime::evening), "evening");
}

}  // namespace
