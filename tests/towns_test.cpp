// The towns, dwellings, castles and keeps read whole from a folder or a disk
// image: each group's maps, people and talk as parts of their own, the
// people with their scripts, each place's signs with their levels, and what
// each part needs.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "fixtures/town_files.h"
#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
#include "world/towns/place_signs.h"
#include "world/towns/towns.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;  // an empty file is left out

// Every tile of map m is m.
Bytes numbered_dat()
{
    // Each tile holds its map's own number, so reading one tile tells which of the file's 16 maps
    // a place was given. Yew's basement must read 6 and its ground floor 7.
    SmallMapSet maps{};
    for (std::size_t m = 0; m < maps.size(); ++m)
        maps[m].fill(static_cast<std::uint8_t>(m));
    return build_small_map_file(maps);
}

// Builds one slot's schedule. The stops keep the order bed, work, rest as places 0, 1 and 2, and
// those are the numbers in the expected fault lines: "place 1 of its schedule" is the work stop.
// Everyone shares the same four hours, so the people differ just by type, dialogue number and
// stops.
NpcEntry entry(int type, int dialogue, NpcStop bed, NpcStop work, NpcStop rest)
{
    return {type, dialogue, {bed, work, rest}, {21, 7, 12, 18}};
}

// The made-up overlay (its entry maps give the game's layouts, its word c
// "word" and c) with towns and keeps: Yew's beggar sleeps in the basement,
// Serpent's Hold's knight goes from its basement to its first floor, a
// merchant sells weapons; CASTLE and DWELLING have no files.
Files made_up_files()
{
    // The whole and valid set that the tests start from. Each call builds a new one, so a case can
    // damage its copy without touching the next. Expected counts further down, such as Yew's 2
    // people or the talk file's 63 bytes, follow from what is put in here.
    Files files;
    files["DATA.OVL"] = build_overlay(made_up_overlay_contents());
    // A sign's first number is the place's index plus one: 4 is Yew (3), 1 is place 0 and 32 is
    // Serpent's Hold (31). The 0 of "Road" stands for no place, so that sign must not turn up at
    // place 0. Level, x and y follow. Yew's two signs lie apart in the list, so they have to be
    // gathered by place.
    files["SIGNS.DAT"] = build_signs_file({
        {4, -1, 5, 26, rune_sign_text("CELLAR")},
        {1, 0, 10, 5, plain_sign_text("Inn")},
        {0, 0, 3, 3, plain_sign_text("Road")},
        {32, 1, 31, 0, plain_sign_text("Hall")},
        {4, 0, 6, 6, plain_sign_text("Shop")},
    });
    // The first index is the place within its group, the second the slot. Slots left zeroed count
    // as nobody, which is why Yew is expected to have exactly 2 people and most of its neighbours
    // none.
    std::array<NpcBlock, 8> towns{};
    // A stop is x, y, level and one more number. Dialogue 2 has a script in TOWNE.TLK below, 129
    // makes the second person a weapons merchant without a script, and type 144 with dialogue 0 is
    // read as a creature.
    towns[3][1] = entry(108, 2, {6, 24, -1, 0}, {15, 20, 0, 0}, {16, 20, 0, 0});
    towns[3][2] = entry(84, 129, {8, 8, 0, 0}, {9, 8, 0, 0}, {9, 9, 0, 0});
    towns[0][7] = entry(144, 0, {1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0});
    files["TOWNE.DAT"] = numbered_dat();
    files["TOWNE.NPC"] = build_people_file(towns);
    // Script 2 is the beggar's; script 9 is asked for by nobody and must still be kept in the
    // group. Two scripts need a table of 2 + 2 * 4 = 10 bytes, which puts script 9's offset at
    // byte 8, the byte one of the cases below overwrites. The {1} and {2} become words of the
    // overlay when the text is read.
    files["TOWNE.TLK"] =
        build_talk_file({talk_script(2, {"Tom{1}Beggar", "a thin man{2}\"", "Alms?", "I beg."}),
                         talk_script(9, {"Nobody", "", "", ""})});
    std::array<NpcBlock, 8> keeps{};
    // Block 7 of the fourth group is place 3 * 8 + 7 = 31. This knight's stops use levels 1, -1
    // and 0, so he can stand only if all three of the hold's maps, 13 to 15, are given to it.
    keeps[7][3] = entry(72, 1, {6, 6, 1, 0}, {10, 20, -1, 0}, {15, 18, 0, 0});
    keeps[7][4] = entry(72, 7, {7, 6, 1, 0}, {11, 20, 0, 0}, {15, 19, 0, 0});  // no script 7
    files["KEEP.DAT"] = numbered_dat();
    files["KEEP.NPC"] = build_people_file(keeps);
    files["KEEP.TLK"] =
        build_talk_file({talk_script(1, {"Sir Dorn", "a knight", "Hail.", "I guard."})});
    return files;
}

// Because empty contents are skipped, a case makes a file absent by clearing its bytes. A file
// that is there but too short therefore needs at least one byte.
void write_files(const TempFolder& folder, const Files& files)
{
    for (const auto& [name, bytes] : files)
        if (!bytes.empty())
            write_file(folder.file(name), bytes);
}

// What one load gives back. The world is kept beside the towns because the faults of DATA.OVL are
// stored there, and faults_of needs both.
struct Loaded {
    int world_status;
    int towns_status;
    std::string messages;
    std::unique_ptr<World> world;
    std::unique_ptr<Towns> towns;
};

// Enters the folder first, since the loaders are given no folder and look in the current one. The
// message catcher must exist before the first loader runs and be emptied after the last, or
// messages would be missed.
Loaded load_in(const TempFolder& folder, Port port = Port::pc)
{
    InFolder here(folder.path());
    Loaded loaded{0, 0, "", std::make_unique<World>(), std::make_unique<Towns>()};
    MessageCatcher catcher;
    loaded.world_status = load_world(port, nullptr, loaded.world.get());
    // The towns are built from the loaded world, so this call has to come second. The world's
    // status is not checked in between: a missing or short DATA.OVL is one of the cases, and
    // load_towns has to cope with it.
    loaded.towns_status = load_towns(port, nullptr, *loaded.world, loaded.towns.get());
    loaded.messages = catcher.take();
    return loaded;
}

// What the readers of DATA.OVL and of a group's files could not take, a
// line a file: "TOWNE.NPC: ...".
std::string faults_of(const Loaded& loaded, int group)
{
    // An empty result means that no file has a fault to report. A file that is absent has none
    // either, so the tests tell absent from ready by the part's state.
    const TownGroup& part = loaded.towns->groups[group];
    const std::string stem = small_map_file_stem(static_cast<PlaceGroup>(group));
    // The order here is the order of the lines in the result, and expected texts naming several
    // files must follow it. DATA.OVL belongs to the world, so its faults show up whichever group
    // is asked for.
    const std::pair<std::string, const FileFaults*> files[] = {
        {"DATA.OVL", &loaded.world->overlay_faults},
        {stem + ".DAT", &part.maps_faults},
        {stem + ".NPC", &part.people_faults},
        {stem + ".TLK", &part.talk_faults}};
    std::string text;
    for (const auto& [name, faults] : files)
        if (!used_whole(*faults))
            text += name + ": " + fault_words(*faults) + "\n";
    return text;
}

Loaded load_files(const Files& files)
{
    TempFolder folder;
    write_files(folder, files);
    return load_in(folder);
}

// Indices into Towns::places, counted through all groups at eight a group: Yew is place 3 of group
// 0, Serpent's Hold place 7 of group 3.
constexpr int yew = 3;
constexpr int serpents_hold = 31;

TEST(LoadTowns, ReadsEachPlacesLevelsPeopleAndScripts)
{
    const Loaded loaded = load_files(made_up_files());
    EXPECT_EQ(loaded.messages, "");
    // The two groups without files are in this loop too: being absent must not count as a fault.
    for (int group = 0; group < small_map_groups; ++group)
        EXPECT_EQ(faults_of(loaded, group), "") << group;
    const Towns& towns = *loaded.towns;
    const TownGroup& town_group = towns.groups[0];
    EXPECT_EQ(town_group.maps_state, PartState::ready);
    EXPECT_EQ(town_group.people_state, PartState::ready);
    EXPECT_EQ(town_group.talk_state, PartState::ready);
    const TownPlace& place = towns.places[yew];
    EXPECT_EQ(place.place, yew);
    EXPECT_TRUE(place.levels_known);
    // Maps run from the lowest level up. Yew's entry map is 7 with one basement, so maps[0] is map
    // 6 at level -1 and maps[1] is map 7 at level 0.
    ASSERT_EQ(place.maps.size(), 2u);
    EXPECT_EQ(place.maps[0].level, -1);
    EXPECT_EQ(small_map_tile(place.maps[0], 4, 4), 6);
    EXPECT_EQ(small_map_tile(place.maps[1], 4, 4), 7);
    // People keep the order of their slots: slot 1 comes first although slot 0 is empty. The size
    // is asserted because the next lines index into the list.
    ASSERT_EQ(place.people.size(), 2u);
    const TownPerson& beggar = place.people[0];
    EXPECT_EQ(beggar.resident.slot, 1);
    EXPECT_EQ(beggar.resident.day.parts.back().place, 0);  // asleep last of the clock
    EXPECT_EQ(beggar.resident.day.parts.back().level, -1);
    ASSERT_TRUE(beggar.has_script);
    // The code {1} gives word 1 with a space on each side, although the stored text has none
    // there. In the description the closing quote after {2} is dropped.
    EXPECT_EQ(beggar.script.name, "Tom word1 Beggar");
    EXPECT_EQ(beggar.script.description, "a thin man word2");
    EXPECT_EQ(beggar.script.job, "I beg.");
    const TownPerson& merchant = place.people[1];
    // Dialogue 129 is a trade and not a script number, so the missing script is no fault.
    EXPECT_EQ(merchant.resident.role, TalkRole::weapons);
    EXPECT_FALSE(merchant.has_script);
    ASSERT_EQ(towns.places[0].people.size(), 1u);
    EXPECT_EQ(towns.places[0].people[0].resident.figure, FigureClass::creature);
    for (int p : {1, 2, 4, 5, 6, 7})
        EXPECT_TRUE(towns.places[p].people.empty()) << p;
    EXPECT_EQ(town_group.talk.scripts.size(), 2u);

    const TownPlace& hold = towns.places[serpents_hold];
    ASSERT_EQ(hold.maps.size(), 3u);
    // With entry map 14 the hold's levels -1, 0 and 1 are maps 13, 14 and 15, the last of the
    // file.
    EXPECT_EQ(hold.maps[2].map, 15);
    ASSERT_EQ(hold.people.size(), 2u);
    EXPECT_EQ(hold.people[0].script.name, "Sir Dorn");
    // Slot 4 asks for script 7, which KEEP.TLK has not. He stays in the hold with the role of
    // someone who talks by script, so callers must look at has_script before using the script.
    EXPECT_FALSE(hold.people[1].has_script);
    EXPECT_EQ(hold.people[1].resident.role, TalkRole::script);
}

TEST(LoadTowns, LeaveGroupsWithoutFilesOutWithoutALine)
{
    const Loaded loaded = load_files(made_up_files());
    // Groups 1 and 2 cover places 8 to 23. All three of their parts must be absent, not failed.
    for (int group : {1, 2}) {
        const TownGroup& part = loaded.towns->groups[group];
        EXPECT_EQ(part.maps_state, PartState::absent);
        EXPECT_EQ(part.people_state, PartState::absent);
        EXPECT_EQ(part.talk_state, PartState::absent);
        for (int p = group * 8; p < group * 8 + 8; ++p) {
            // A place's levels come from the entry maps in DATA.OVL, so they are known even where
            // no map file exists to fill them.
            EXPECT_TRUE(loaded.towns->places[p].levels_known);
            EXPECT_TRUE(loaded.towns->places[p].maps.empty());
            EXPECT_TRUE(loaded.towns->places[p].people.empty());
        }
    }
}

TEST(PlaceSigns, GiveEachPlacesSignsWithTheirLevelsAndTheOverlaysInSerpentsHold)
{
    const Loaded loaded = load_files(made_up_files());
    const Towns& towns = *loaded.towns;
    // Signs keep the order they have in SIGNS.DAT: "CELLAR" is listed before "Shop", with other
    // places' signs between them.
    ASSERT_EQ(towns.places[yew].signs.size(), 2u);
    EXPECT_EQ(towns.places[yew].signs[0].level, -1);
    EXPECT_EQ(towns.places[yew].signs[0].text.text, "CELLAR");
    EXPECT_TRUE(towns.places[yew].signs[0].text.runes);
    EXPECT_EQ(towns.places[yew].signs[1].level, 0);
    EXPECT_EQ(towns.places[yew].signs[1].text.text, "Shop");
    ASSERT_EQ(towns.places[0].signs.size(), 1u);
    EXPECT_EQ(towns.places[0].signs[0].x, 10);
    EXPECT_FALSE(towns.places[0].signs[0].in_overlay);
    // The sign held in DATA.OVL comes after those of SIGNS.DAT, and in_overlay tells the two kinds
    // apart.
    const std::vector<PlaceSign>& hold = towns.places[serpents_hold].signs;
    ASSERT_EQ(hold.size(), 2u);
    EXPECT_EQ(hold[0].level, 1);
    EXPECT_EQ(hold[0].text.text, "Hall");
    EXPECT_TRUE(hold[1].in_overlay);
    EXPECT_EQ(hold[1].level, 0);  // map 14, Serpent's Hold's entry
    EXPECT_EQ(hold[1].x, 15);
    EXPECT_EQ(hold[1].y, 19);
    EXPECT_EQ(hold[1].text.text, "THE SIGN\nOF PLACE");
    for (int p : {1, 2, 8, 16, 30})
        EXPECT_TRUE(towns.places[p].signs.empty()) << p;
}

TEST(PlaceSigns, TakeTheOverlaysLevelFromTheEntryMap)
{
    Files files = made_up_files();
    // The overlay's sign stays on map 14 while the ground floor moves to map 15, so its level
    // becomes 14 - 15 = -1. A level fixed at 0 would pass the test before this one and be caught
    // here.
    files["DATA.OVL"][overlay_at::entry_maps + serpents_hold] = 15;  // map 14 its basement
    files["SIGNS.DAT"].clear();
    // With the last of the 16 maps as its entry the hold has no level 1, where both knights sleep.
    // Their file is left out, so the test is about the sign alone.
    files.erase("KEEP.NPC");
    const Loaded loaded = load_files(files);
    const std::vector<PlaceSign>& hold = loaded.towns->places[serpents_hold].signs;
    ASSERT_EQ(hold.size(), 1u);
    EXPECT_EQ(hold[0].level, -1);
    EXPECT_TRUE(hold[0].in_overlay);
}

TEST(PlaceSigns, OfAWorldWithoutItsFilesAreNone)
{
    World world{};
    // Two different ways of having no signs, absent and failed, are set at once. Neither may be
    // read as a list or keep place_signs from answering for any place number.
    world.overlay_state = PartState::absent;
    world.signs_state = PartState::failed;
    for (int p = 0; p < small_map_place_count; ++p)
        EXPECT_TRUE(place_signs(world, p).empty()) << p;
}

// One kind of damage to the made-up files and what must be left of the towns afterwards. The
// change is a plain function pointer, so the lambdas in the table can capture nothing.
struct PartCase {
    const char* label;
    void (*change)(Files& files);
    PartState maps, people, talk;  // of the towns
    int yew_people;                // of 2
    const char* faults;            // as faults_of gives them for the towns
};

void PrintTo(const PartCase& c, std::ostream* out)
{
    *out << c.label;
}

constexpr PartState ready = PartState::ready;
constexpr PartState absent = PartState::absent;
constexpr PartState failed = PartState::failed;
constexpr PartState needs_overlay = PartState::needs_overlay;

// The offsets follow the schedule's layout: bytes 3 to 5 are the x of stops 0 to 2, 6 to 8 their
// y, 9 to 11 their signed levels. So +3 + 1 = 32 moves the merchant's work stop to x 32, and 0xFE
// at +9 makes the beggar's bed level -2. Whole files must fit exactly: 4032 bytes are 7 blocks of
// 576, one short. A count of 100 scripts needs 2 + 100 * 4 = 402 bytes.
const PartCase part_cases[] = {
    {"no DATA.OVL", [](Files& f) { f["DATA.OVL"].clear(); }, needs_overlay, needs_overlay,
     needs_overlay, 0, ""},
    {"DATA.OVL cut short", [](Files& f) { f["DATA.OVL"].resize(10); }, needs_overlay,
     needs_overlay, needs_overlay, 0,
     "DATA.OVL: 10 bytes, not the 48464 of the tables' file, whose tables would lie elsewhere\n"},
    {"no maps", [](Files& f) { f["TOWNE.DAT"].clear(); }, absent, ready, ready, 2, ""},
    {"no people", [](Files& f) { f["TOWNE.NPC"].clear(); }, ready, absent, ready, 0, ""},
    {"no talk", [](Files& f) { f["TOWNE.TLK"].clear(); }, ready, ready, absent, 2, ""},
    {"maps a byte short", [](Files& f) { f["TOWNE.DAT"].pop_back(); }, failed, ready, ready, 2,
     "TOWNE.DAT: 16383 bytes, not the 16384 of 16 maps of 32 x 32 tiles\n"},
    {"maps twice as long", [](Files& f) { f["TOWNE.DAT"].resize(32768); }, failed, ready, ready,
     2, "TOWNE.DAT: 32768 bytes, not the 16384 of 16 maps of 32 x 32 tiles\n"},
    {"people a block short", [](Files& f) { f["TOWNE.NPC"].resize(4032); }, ready, failed, ready,
     0, "TOWNE.NPC: 4032 bytes, not the 4608 of 8 places' blocks of 576\n"},
    {"people a byte long", [](Files& f) { f["TOWNE.NPC"].push_back(0); }, ready, failed, ready, 0,
     "TOWNE.NPC: 4609 bytes, not the 4608 of 8 places' blocks of 576\n"},
    {"a person off the map",
     [](Files& f) { f["TOWNE.NPC"][npc_schedule_at(3, 2) + 3 + 1] = 32; }, ready, ready, ready, 1,
     "TOWNE.NPC: 1 of its records cannot stand and is left out: slot 2 of Yew (type 84) stands "
     "at (32, 8) at place 1 of its schedule, off the 32 x 32 map\n"},
    {"a person below the basement",
     [](Files& f) { f["TOWNE.NPC"][npc_schedule_at(3, 1) + 9] = 0xFE; }, ready, ready, ready, 1,
     "TOWNE.NPC: 1 of its records cannot stand and is left out: slot 1 of Yew (type 108) stands "
     "on level -2 at place 0 of its schedule, which Yew has not (levels -1 to 0)\n"},
    {"a creature upstairs where there is none",
     [](Files& f) { f["TOWNE.NPC"][npc_schedule_at(0, 7) + 9 + 2] = 2; }, ready, ready, ready, 2,
     "TOWNE.NPC: 1 of its records cannot stand and is left out: slot 7 of Moonglow (type 144) "
     "stands on level 2 at place 2 of its schedule, which Moonglow has not (levels 0 to 1)\n"},
    {"talk whose count runs past the end", [](Files& f) { f["TOWNE.TLK"][0] = 100; }, ready,
     ready, failed, 2,
     "TOWNE.TLK: its table of 100 scripts runs past the end (402 bytes, the file 63)\n"},
    {"talk with an offset past the end", [](Files& f) { f["TOWNE.TLK"][8] = 0xF0; }, ready, ready,
     ready, 2,
     "TOWNE.TLK: 1 of its records cannot stand and is left out: script 9 (at 0x00F0) lies past "
     "the end of the file (63 bytes)\n"},
    {"talk cut inside its last script", [](Files& f) { f["TOWNE.TLK"].pop_back(); }, ready, ready,
     ready, 2,
     "TOWNE.TLK: 1 of its records cannot stand and is left out: script 9 (at 0x0032) runs past "
     "the end of the file without reaching 0x90 0x9F 0xC0\n"},
    {"entry maps that give Jhelom no map",
     [](Files& f) { f["DATA.OVL"][overlay_at::entry_maps + 2] = 6; }, ready, ready, ready, 2,
     "DATA.OVL: 1 of its records cannot stand and is left out: entry map 6 gives Place C no maps "
     "of TOWNE.DAT (a place's maps run from its entry less its basements up to the next place's "
     "lowest, within the file's 16)\n"},
    {"all three cut short",
     [](Files& f) {
         f["TOWNE.DAT"].resize(5);
         f["TOWNE.NPC"].resize(5);
         // One byte is less than the two-byte count, so the file fails. Clearing it would make the
         // part absent instead.
         f["TOWNE.TLK"].resize(1);
     },
     failed, failed, failed, 0,
     "TOWNE.DAT: 5 bytes, not the 16384 of 16 maps of 32 x 32 tiles\n"
     "TOWNE.NPC: 5 bytes, not the 4608 of 8 places' blocks of 576\n"
     "TOWNE.TLK: 1 bytes, too short for its count of scripts\n"},
};

class LoadTownParts : public testing::TestWithParam<PartCase> {};

TEST_P(LoadTownParts, ReadEachFileAsAPartAndLoseOnlyWhatCannotStand)
{
    const PartCase& c = GetParam();
    Files files = made_up_files();
    c.change(files);
    const Loaded loaded = load_files(files);
    EXPECT_EQ(loaded.messages, "");
    // Both calls succeed in every case: a damaged file shows in the part's state and faults, not
    // in a status or a message.
    EXPECT_EQ(loaded.world_status, 0);
    EXPECT_EQ(loaded.towns_status, 0);
    EXPECT_EQ(faults_of(loaded, 0), c.faults);
    const TownGroup& part = loaded.towns->groups[0];
    EXPECT_EQ(part.maps_state, c.maps);
    EXPECT_EQ(part.people_state, c.people);
    EXPECT_EQ(part.talk_state, c.talk);
    // The keeps go on whatever happens to the towns, but without DATA.OVL.
    const bool overlay = c.maps != needs_overlay;
    EXPECT_EQ(loaded.towns->groups[3].people_state, overlay ? ready : needs_overlay);
    EXPECT_EQ(loaded.towns->places[serpents_hold].people.size(), overlay ? 2u : 0u);
    const TownPlace& place = loaded.towns->places[yew];
    EXPECT_EQ(place.maps.size(), c.maps == ready ? 2u : 0u);
    // Asserted, not just expected, because the script check below reads people[0].
    ASSERT_EQ(place.people.size(), static_cast<std::size_t>(c.yew_people));
    // Tom the beggar talks with script 2, which a script left out may be.
    const bool script_left_out = std::string(c.faults).find("script 2 ") != std::string::npos;
    // With one person left, people[0] may be the merchant, who has no script whatever the talk
    // file holds. So the script is checked just when both are there and the beggar is first.
    if (c.yew_people == 2) {
        EXPECT_EQ(place.people[0].has_script, c.talk == ready && !script_left_out);
    }
    EXPECT_EQ(place.levels_known, overlay);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadTownParts, testing::ValuesIn(part_cases), CaseName());

// A place whose entry maps give it no maps loses its maps and people alone;
// its neighbours keep theirs.
TEST(LoadTowns, APlaceWithoutMapsCostsOnlyThatPlace)
{
    Files files = made_up_files();
    // Map 20 is past the file's 16, so Yew gets no levels at all.
    files["DATA.OVL"][overlay_at::entry_maps + yew] = 20;
    const Loaded loaded = load_files(files);
    EXPECT_FALSE(loaded.towns->places[yew].levels_known);
    EXPECT_TRUE(loaded.towns->places[yew].maps.empty());
    EXPECT_TRUE(loaded.towns->places[yew].people.empty());
    EXPECT_EQ(loaded.towns->groups[0].people_state, PartState::ready);
    // Yew's people are dropped because the place has no levels, which is a fault of DATA.OVL.
    // TOWNE.NPC itself still counts as used whole.
    EXPECT_TRUE(used_whole(loaded.towns->groups[0].people_faults));
    EXPECT_EQ(loaded.towns->places[0].maps.size(), 2u);
    EXPECT_EQ(loaded.towns->places[0].people.size(), 1u);
    EXPECT_EQ(loaded.world->overlay_faults.left_out, 2);  // Jhelom's maps run into Yew's
}

// A port and the name under which its loader looks for the program disk's image.
struct ImageCase {
    Port port;
    const char* image;
};

void PrintTo(const ImageCase& c, std::ostream* out)
{
    *out << (c.port == Port::pc98 ? "Fdi" : "Xdf");
}

class LoadTownsFromImages : public testing::TestWithParam<ImageCase> {};

TEST_P(LoadTownsFromImages, ReadTheFilesOffTheDiskAndNameTheImageInTheirLines)
{
    Files files = made_up_files();
    // Byte 6 of the schedule is the y of stop 0, so the first knight's bed moves from (6, 6) to
    // (6, 40). This shows that a record's fault is found and worded the same when the file comes
    // off an image.
    files["KEEP.NPC"][npc_schedule_at(7, 3) + 6] = 40;
    Fat12Disk disk;
    for (const auto& [name, bytes] : files)
        disk.add_file(name, bytes);
    TempFolder folder;
    // Both images hold the same disk with the same files; just the container differs by port.
    write_file(folder.file(GetParam().image),
               GetParam().port == Port::pc98 ? disk.fdi() : disk.disk());
    const Loaded loaded = load_in(folder, GetParam().port);
    EXPECT_EQ(loaded.messages, "");
    EXPECT_EQ(faults_of(loaded, 3),
              "KEEP.NPC: 1 of its records cannot stand and is left out: slot 3 of Serpent's Hold "
              "(type 72) stands at (6, 40) at place 0 of its schedule, off the 32 x 32 map\n");
    EXPECT_EQ(loaded.towns->groups[0].people_state, PartState::ready);
    EXPECT_EQ(loaded.towns->groups[3].people_state, PartState::ready);
    // Only the knight with the bad bed is lost. The one in slot 4 stays, and the part stays ready.
    EXPECT_EQ(loaded.towns->places[serpents_hold].people.size(), 1u);
    EXPECT_EQ(loaded.towns->groups[3].maps_state, PartState::ready);
    EXPECT_EQ(loaded.towns->places[yew].people[0].script.name, "Tom word1 Beggar");
}

INSTANTIATE_TEST_SUITE_P(Ports, LoadTownsFromImages,
                         testing::Values(ImageCase{Port::pc98, "U5_Program.fdi"},
                                         ImageCase{Port::x68k, "u5-program.xdf"}),
                         CaseName());

}  // namespace
