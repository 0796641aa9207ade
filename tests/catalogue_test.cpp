/*
 * Checks the static room catalogue as data: a block of plain entries, one per room, followed by
 * the staged entries that some rooms have besides. The tests walk either block by index, or take
 * the staged block through stages_by_room, which gathers neighbouring entries of one room into
 * groups. Because a room's plain entry is found by arithmetic rather than by search, the later
 * tests lean on the order that the first test establishes. The last test looks entries up by key
 * and compares the picture names built from them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/catalogue.h"
#include "vaultcell/settings.h"

namespace {

constexpr int plain_count = room_dungeons * rooms_per_dungeon;
constexpr int stage_count = room_catalogue_size - plain_count;

using Room = std::pair<int, int>;  // dungeon, room

Room room_of(const RoomEntry& e)
{
    return {e.dungeon, e.room};
}

// Rooms count from 1 and dungeons from 0, hence the subtraction: with 16 rooms to a dungeon, {6,
// 13} gives 6 * 16 + 13 - 1 = 108.
int plain_index(Room room)
{
    return room.first * rooms_per_dungeon + room.second - 1;
}

// The stages of each room, in catalogue order.
std::vector<std::pair<Room, std::vector<const RoomEntry*>>> stages_by_room()
{
    // The groups hold pointers into room_catalogue itself, not copies of its entries.
    std::vector<std::pair<Room, std::vector<const RoomEntry*>>> groups;
    for (int i = plain_count; i < room_catalogue_size; ++i) {
        const RoomEntry& e = room_catalogue[i];
        // Only the last group is compared, so a room whose stages are not adjacent yields two
        // groups; the grouping test relies on this to notice a split. The empty check must come
        // first, as back() needs an element.
        if (groups.empty() || groups.back().first != room_of(e))
            groups.push_back({room_of(e), {}});
        groups.back().second.push_back(&e);
    }
    return groups;
}

// A null suffix asks for the plain entry and matches only entries without a suffix. Gives the
// first match, or null when there is none.
const RoomEntry* find_entry(int dungeon, int room, const char* suffix)
{
    for (const RoomEntry& e : room_catalogue) {
        // The entry's own suffix is tested before a string is made from it, since std::string
        // cannot be built from a null pointer.
        const bool same_suffix = suffix ? e.suffix && std::string(e.suffix) == suffix : !e.suffix;
        if (e.dungeon == dungeon && e.room == room && same_suffix)
            return &e;
    }
    return nullptr;
}

TEST(RoomCatalogue, StartsWithOnePlainEntryPerRoomInFileOrder)
{
    // The literal 16s below hold only for this total, 7 * 16, so a different count ends the test
    // here. Entry 17, for example, must be dungeon 1, room 2.
    ASSERT_EQ(plain_count, 112);
    for (int n = 0; n < plain_count; ++n) {
        const RoomEntry& e = room_catalogue[n];
        EXPECT_EQ(e.dungeon, n / 16) << "entry " << n;
        EXPECT_EQ(e.room, n % 16 + 1) << "entry " << n;
        EXPECT_EQ(e.suffix, nullptr) << "entry " << n;
        for (int f : e.fired_triggers)
            EXPECT_EQ(f, 0) << "entry " << n;
        EXPECT_TRUE(e.trigger_mask == trigger_mask_plain || e.trigger_mask == trigger_mask_by_stages)
            << "entry " << n;
        // The directions are a bit mask: at least one must be set, and nothing above the low four
        // bits.
        EXPECT_GE(e.entry_directions, 1) << "entry " << n;
        EXPECT_LE(e.entry_directions, 15) << "entry " << n;
    }
}

TEST(RoomCatalogue, GroupsTheStagesByRoomInPlainEntryOrder)
{
    ASSERT_EQ(stage_count, 68);
    const auto groups = stages_by_room();
    std::set<Room> seen;
    // Starts below index 0 so that the very first room may itself have stages. The strict
    // comparison then demands rising plain indices.
    int previous = -1;
    for (const auto& [room, stages] : groups) {
        EXPECT_TRUE(seen.insert(room).second)
            << "stages of " << room.first << "/" << room.second << " are split";
        EXPECT_GT(plain_index(room), previous) << room.first << "/" << room.second;
        previous = plain_index(room);
        for (const RoomEntry* e : stages) {
            EXPECT_NE(e->suffix, nullptr);
            EXPECT_GT(e->trigger_mask, 0);
            EXPECT_LE(e->trigger_mask, 0xFF);
        }
    }
}

TEST(RoomCatalogue, MarksExactlyTheRoomsThatHaveStages)
{
    std::set<Room> marked;
    for (int n = 0; n < plain_count; ++n)
        if (room_catalogue[n].trigger_mask == trigger_mask_by_stages)
            marked.insert(room_of(room_catalogue[n]));
    std::set<Room> staged;
    for (const auto& group : stages_by_room())
        staged.insert(group.first);
    // Comparing the two sets alone would also pass if both were empty; the fixed count rules that
    // out.
    EXPECT_EQ(marked.size(), 20u);
    EXPECT_EQ(marked, staged);
    // A remap may only name a room that has stages.
    for (const TriggerRemap& remap : trigger_remap_table)
        EXPECT_EQ(marked.count({remap.dungeon, remap.room}), 1u)
            << remap.dungeon << "/" << remap.room;
}

TEST(RoomCatalogue, StagesShareTheirRoomsEntrancesSaveDeceitFourAndSixteen)
{
    for (const auto& [room, stages] : stages_by_room()) {
        const int room_directions = room_catalogue[plain_index(room)].entry_directions;
        // In these two rooms each stage belongs to a single entrance, so its mask is narrower than
        // the room's.
        const bool one_entrance_each = room == Room{0, 4} || room == Room{0, 16};
        for (const RoomEntry* e : stages) {
            if (!one_entrance_each) {
                EXPECT_EQ(e->entry_directions, room_directions) << e->dungeon << "/" << e->room
                                                                << e->suffix;
                continue;
            }
            const int d = e->entry_directions;
            EXPECT_TRUE(d == entrance_north || d == entrance_east || d == entrance_south ||
                        d == entrance_west)
                << e->dungeon << "/" << e->room << e->suffix;
            // The stage's entrance must be one the room has: a room mask of 5 with a stage mask of
            // 2 leaves 2 & ~5 = 2, and fails.
            EXPECT_EQ(d & ~room_directions, 0) << e->dungeon << "/" << e->room << e->suffix;
        }
    }
}

TEST(RoomCatalogue, NumbersTheStagesOfEachRoomFromOne)
{
    for (const auto& [room, stages] : stages_by_room()) {
        // The width depends on the whole group, so that a room with ten stages or more pads its
        // early numbers too: the seventh stage is "-07" there, but "-7" in a room with nine.
        const int width = stages.size() > 9 ? 2 : 1;
        for (std::size_t k = 0; k < stages.size(); ++k) {
            char expected[8];
            std::snprintf(expected, sizeof expected, "-%0*d", width, static_cast<int>(k + 1));
            EXPECT_STREQ(stages[k]->suffix, expected) << room.first << "/" << room.second;
        }
    }
}

TEST(RoomCatalogue, ListsFiredTriggersUsedFirstAndApartFromTheActiveOnes)
{
    for (int i = plain_count; i < room_catalogue_size; ++i) {
        const RoomEntry& e = room_catalogue[i];
        std::set<int> fired;
        // Zero marks an empty place. Once one is met, any later nonzero number breaks the rule
        // that used places come first.
        bool ended = false;
        for (int f : e.fired_triggers) {
            if (f == 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "entry " << i << ": trigger after an empty place";
            EXPECT_GE(f, 1) << "entry " << i;
            EXPECT_LE(f, room_trigger_slots) << "entry " << i;
            EXPECT_TRUE(fired.insert(f).second) << "entry " << i << ": trigger " << f << " twice";
            // The shift binds tighter than the &, so trigger f is looked up at bit f - 1: trigger
            // 3 tests the value 4.
            EXPECT_EQ(e.trigger_mask & 1 << (f - 1), 0)
                << "entry " << i << ": trigger " << f << " both fired and active";
        }
    }
}

TEST(RoomCatalogue, ChoosingAnEntranceLeavesOnlyThatEntrancesStages)
{
    // The suffixes are compared as ordered lists, so catalogue order counts as well as membership.
    // An empty list means that no stage of the room can be reached from that entrance.
    struct {
        int dungeon;
        int room;
        int entrance;
        std::vector<std::string> suffixes;
    } cases[] = {
        {0, 4, entrance_north, {"-4"}},
        {0, 4, entrance_west, {"-1"}},
        {0, 16, entrance_south, {"-07", "-08", "-09", "-10", "-11", "-12"}},
        {0, 16, entrance_west, {}},
        {6, 13, entrance_east, {"-1", "-2", "-3"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> drawn;
        for (int i = plain_count; i < room_catalogue_size; ++i) {
            const RoomEntry& e = room_catalogue[i];
            if (e.dungeon == c.dungeon && e.room == c.room && e.entry_directions & c.entrance)
                drawn.push_back(e.suffix);
        }
        EXPECT_EQ(drawn, c.suffixes) << c.dungeon << "/" << c.room << " from " << c.entrance;
    }
}

TEST(RoomCatalogue, RemapsOnlyWithTriggerNumbersUsedOnce)
{
    for (const TriggerRemap& remap : trigger_remap_table) {
        // Begun anew for each remap: a number may recur in different remaps but not within one.
        // Zeros are skipped and may repeat.
        std::set<int> used;
        for (int t : remap.order) {
            if (t == 0)
                continue;
            EXPECT_GE(t, 1);
            EXPECT_LE(t, room_trigger_slots);
            EXPECT_TRUE(used.insert(t).second) << remap.dungeon << "/" << remap.room;
        }
    }
}

TEST(RoomCatalogue, BuildsFileNamesFromItsEntries)
{
    // The cases cover all seven dungeons and show which parts are optional: no direction part for
    // none, a bare "Trick" when the entry has no suffix, and otherwise the suffix joined straight
    // onto it, as in "Trick-01".
    struct {
        int dungeon;
        int room;
        const char* suffix;
        EntryDirection direction;
        bool trick;
        const char* expected;
    } cases[] = {
        {0, 4, nullptr, EntryDirection::none, false, "u5.Deceit.R04.bmp"},
        {0, 4, "-1", EntryDirection::none, true, "u5.Deceit.R04.Trick-1.bmp"},
        {0, 4, "-1", EntryDirection::west, true, "u5.Deceit.R04.West.Trick-1.bmp"},
        {0, 16, "-01", EntryDirection::none, true, "u5.Deceit.R16.Trick-01.bmp"},
        {0, 9, nullptr, EntryDirection::west, false, "u5.Deceit.R09.West.bmp"},
        {1, 15, nullptr, EntryDirection::north, true, "u5.Destard.R15.North.Trick.bmp"},
        {4, 15, "-5", EntryDirection::south, true, "u5.Shame.R15.South.Trick-5.bmp"},
        {6, 13, "-3", EntryDirection::east, true, "u5.Doom.R13.East.Trick-3.bmp"},
        {5, 1, nullptr, EntryDirection::none, false, "u5.Hythloth.R01.bmp"},
        {2, 10, nullptr, EntryDirection::none, false, "u5.Wrong.R10.bmp"},
        {3, 2, nullptr, EntryDirection::none, false, "u5.Covetous.R02.bmp"},
    };
    for (const auto& c : cases) {
        const RoomEntry* e = find_entry(c.dungeon, c.room, c.suffix);
        // Stops at a failed lookup, so that the name is never built from a null entry.
        ASSERT_NE(e, nullptr) << c.expected;
        char name[picture_name_bytes];
        make_room_picture_name(name, e, c.direction, c.trick);
        EXPECT_STREQ(name, c.expected);
    }
}

}  // namespace
