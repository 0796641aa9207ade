// A person's day by the clock from the four hours of their schedule: where
// the rule puts them at every hour, the parts of the day it gives, and the
// hours at which they move.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"
#include "world/towns/schedule_day.h"

namespace {

// Each place of the schedule at a spot of its own: place k at (k, 10 + k)
// on level k - 1.
const SchedulePlace places[schedule_places] = {{0, 10, -1}, {1, 11, 0}, {2, 12, 1}};

// The place (0-2) the day puts the person at, hour by hour from 0:00.
std::string places_by_hour(const ScheduleDay& day)
{
    std::string text;
    for (int hour = 0; hour < day_hours; ++hour) {
        const int part = part_at_hour(day, hour);
        text += part < 0 ? '?' : static_cast<char>('0' + day.parts[static_cast<std::size_t>(part)].place);
    }
    return text;
}

// The parts as "from-to @place".
std::string parts_text(const ScheduleDay& day)
{
    std::string text;
    for (const DayPart& part : day.parts) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(part.from_hour) + "-" + std::to_string(part.to_hour) + " @" +
                std::to_string(part.place);
    }
    return text;
}

struct ClockCase {
    const char* label;
    int hours[schedule_switches];
    bool regular;
    const char* by_hour;  // the place at 0:00, 1:00, ... 23:00
    const char* parts;
};

void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << c.label;
}

const ClockCase clock_cases[] = {
    {"in order", {21, 7, 12, 18}, true, "000000011111222222111000",
     "7-12 @1, 12-18 @2, 18-21 @1, 21-7 @0"},
    {"in order from midnight", {0, 6, 12, 18}, true, "000000111111222222111111",
     "0-6 @0, 6-12 @1, 12-18 @2, 18-0 @1"},
    {"wrapping past midnight", {3, 9, 14, 23}, true, "111000000111112222222221",
     "3-9 @0, 9-14 @1, 14-23 @2, 23-3 @1"},
    {"the first place in the daytime", {5, 15, 20, 23}, true, "111110000000000111112221",
     "5-15 @0, 15-20 @1, 20-23 @2, 23-5 @1"},
    {"hours of one each", {5, 6, 7, 8}, true, "111110121111111111111111",
     "5-6 @0, 6-7 @1, 7-8 @2, 8-5 @1"},
    {"a repeated hour the earlier entry wins", {21, 9, 9, 18}, false,
     "000000000111111111111000", "9-21 @1, 21-9 @0"},
    {"the first entry wins over the last", {20, 8, 12, 20}, false, "000000001111222222220000",
     "8-12 @1, 12-20 @2, 20-8 @0"},
    {"the first entry wins over the third", {9, 3, 9, 20}, false, "111111111000000000001111",
     "9-20 @0, 20-9 @1"},
    {"out of order", {12, 6, 18, 22}, false, "111111111111000000222211",
     "12-18 @0, 18-22 @2, 22-12 @1"},
    {"afternoon and evening swapped", {22, 6, 18, 12}, false, "000000111111111111222200",
     "6-18 @1, 18-22 @2, 22-6 @0"},
    {"an hour past 23", {21, 7, 24, 18}, false, "000000011111111111111000",
     "7-21 @1, 21-7 @0"},
    {"three at one hour and one apart", {4, 16, 16, 16}, false, "111100000000000011111111",
     "4-16 @0, 16-4 @1"},
    {"all equal", {7, 7, 7, 7}, false, "000000000000000000000000", "0-0 @0"},
    {"all at midnight", {0, 0, 0, 0}, false, "000000000000000000000000", "0-0 @0"},
    {"only the first comes", {2, 99, 200, 255}, false, "000000000000000000000000", "0-0 @0"},
    {"only the third comes", {24, 30, 13, 255}, false, "222222222222222222222222", "0-0 @2"},
    {"no hour comes", {24, 30, 99, 255}, false, "000000000000000000000000", "0-0 @0"},
};

class ClockRule : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockRule, PutsThePersonWhereTheEntryInForceSendsThem)
{
    const ClockCase& c = GetParam();
    const ScheduleDay day = schedule_day(c.hours, places);
    EXPECT_EQ(places_by_hour(day), c.by_hour);
    EXPECT_EQ(parts_text(day), c.parts);
    EXPECT_EQ(day.regular, c.regular);
    for (int k = 0; k < schedule_switches; ++k)
        EXPECT_EQ(day.hours[k], c.hours[k]);
    // Each part stands at its place's spot, and the person moves at the
    // hours the parts begin, and only then.
    for (const DayPart& part : day.parts) {
        const SchedulePlace& spot = places[part.place];
        EXPECT_EQ(part.x, spot.x);
        EXPECT_EQ(part.y, spot.y);
        EXPECT_EQ(part.level, spot.level);
    }
    for (int hour = 0; hour < day_hours; ++hour) {
        const bool changes = c.by_hour[hour] != c.by_hour[(hour + day_hours - 1) % day_hours];
        EXPECT_EQ(moves_at_hour(day, hour), changes) << "hour " << hour;
    }
}

INSTANTIATE_TEST_SUITE_P(Schedules, ClockRule, testing::ValuesIn(clock_cases), CaseName());

struct EntryCase {
    int hours[schedule_switches];
    int hour;
    int entry;
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.hours[0] << "_" << c.hours[1] << "_" << c.hours[2] << "_" << c.hours[3] << "_at_"
         << c.hour;
}

class EntryAtHour : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryAtHour, IsTheEntryOfTheGreatestHourAtMostIt)
{
    const EntryCase& c = GetParam();
    EXPECT_EQ(entry_at_hour(c.hours, c.hour), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, EntryAtHour,
    testing::Values(EntryCase{{21, 7, 12, 18}, 6, 0}, EntryCase{{21, 7, 12, 18}, 7, 1},
                    EntryCase{{21, 7, 12, 18}, 20, 3}, EntryCase{{12, 6, 18, 22}, 3, 3},
                    EntryCase{{10, 10, 10, 10}, 10, 0}, EntryCase{{10, 10, 10, 10}, 9, 0},
                    EntryCase{{21, 9, 9, 18}, 9, 1}, EntryCase{{5, 24, 3, 3}, 4, 2},
                    EntryCase{{24, 25, 26, 255}, 12, -1}),
    CaseName());

TEST(ClockRule, MergesEntriesThatStandAtOneSpot)
{
    // Places 0 and 1 share a spot: the person moves only to and from place 2.
    const SchedulePlace shared[schedule_places] = {{4, 4, 0}, {4, 4, 0}, {9, 9, 1}};
    const int hours[] = {21, 7, 12, 18};
    const ScheduleDay day = schedule_day(hours, shared);
    EXPECT_EQ(parts_text(day), "12-18 @2, 18-12 @1");
    EXPECT_FALSE(moves_at_hour(day, 7));
    EXPECT_FALSE(moves_at_hour(day, 21));
    EXPECT_TRUE(moves_at_hour(day, 12));
    EXPECT_EQ(part_at_hour(day, 24), -1);
    EXPECT_EQ(part_at_hour(day, -1), -1);
}

}  // namespace
