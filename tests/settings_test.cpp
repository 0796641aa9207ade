/*
 * Feeds command lines to parse_room_arguments and number texts to read_number_argument, then
 * checks the status, the printed text, the settings and the state of the random generator. Most
 * tests walk a table whose rows hold the arguments beside the expected outcome. For a command line
 * row the test builds a ParsedLine, which parses in its constructor, and compares what it holds
 * afterwards. Accepted rows are written as changes to default_settings(), while refused rows must
 * leave the start settings byte for byte as they were. Both kinds start from garbage_settings(),
 * so a field the parser forgets, or touches too early, shows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/message_catcher.h"
#include "vaultcell/number_arguments.h"
#include "vaultcell/settings.h"

namespace {

// One command line and what parsing it gave. The settings point into the
// argument texts, so the object keeps them and stays where it was made.
class ParsedLine {
public:
    // The parse happens here, so a finished object already holds its result. Start is copied into
    // settings first, which lets a test see whether a refused line changed anything.
    ParsedLine(std::vector<std::string> words, RoomRandom* random, const RoomSettings& start)
        : words_(std::move(words)), settings(start)
    {
        // The pointers are taken only after words_ has its final contents. Adding a word later
        // could move the strings and leave args_ and the file names in settings dangling. No
        // program name goes in front, so the count passed on is that of the real arguments.
        for (std::string& word : words_)
            args_.push_back(word.data());
        // The catcher is made just before the parse and emptied right after it, so output belongs
        // to this one command line.
        MessageCatcher messages;
        status = parse_room_arguments(static_cast<int>(args_.size()), args_.data(), &settings,
                                      random);
        output = messages.take();
    }
    // A member by member copy would own new strings, yet its args_ and file names would still
    // point into the first object and dangle once that is gone. Declaring the copy as deleted also
    // keeps the compiler from supplying a move.
    ParsedLine(const ParsedLine&) = delete;
    ParsedLine& operator=(const ParsedLine&) = delete;

private:
    std::vector<std::string> words_;
    std::vector<char*> args_;

public:
    RoomSettings settings;
    // Starts as neither 0, which the tests expect for an accepted line, nor 1, which they expect
    // when the run must stop.
    int status = -1;
    std::string output;
};

// Brackets around each word keep empty arguments and blanks visible in a failure trace: "--order"
// followed by an empty word gives " [--order] []".
std::string joined(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& word : words)
        line += " [" + word + "]";
    return line;
}

// A null name gives (none) without quotes, while real text is quoted, so a missing name cannot be
// mistaken for an empty one or for a file called (none). The null test must come first, because
// building a std::string from null is undefined.
std::string text(const char* value)
{
    return value == nullptr ? "(none)" : "'" + std::string(value) + "'";
}

// The pointers in the result lead nowhere and must not be followed. It is fit to be handed to the
// parser or compared as raw bytes, not to be read field by field.
RoomSettings garbage_settings()
{
    RoomSettings settings;
    std::memset(&settings, 0xA5, sizeof settings);
    return settings;
}

// The settings of a run started without any argument.
RoomSettings default_settings()
{
    // The empty braces give the fields that are not set below, such as the tile size and the
    // marks, a definite value to compare with.
    RoomSettings s{};
    s.port = Port::pc;
    s.disk_image = nullptr;
    s.room_file = "DUNGEON.CBT";
    s.room_sheet = "vaultcell.bmp";
    s.mask_file = nullptr;
    s.draw.change_pose = true;
    // Members 1 and 2 appear twice because four members fill six slots. An empty slot would be -1,
    // which occurs only after an --order with fewer than six digits.
    const int order[room_party_slots] = {0, 1, 2, 3, 1, 2};
    for (int slot = 0; slot < room_party_slots; ++slot)
        s.draw.party_order[slot] = order[slot];
    // The three rows are the colours of border, mesh and background, which start out alike. In
    // red, green, blue order that is yellow for switch tiles and magenta for change tiles.
    for (int which = 0; which < 3; ++which) {
        s.switch_tile_colours[which][0] = 255;
        s.switch_tile_colours[which][1] = 255;
        s.switch_tile_colours[which][2] = 0;
        s.change_tile_colours[which][0] = 255;
        s.change_tile_colours[which][1] = 0;
        s.change_tile_colours[which][2] = 255;
    }
    // Differs from 127, the sum of all seven dungeon options, so "none given" and "all given" stay
    // distinguishable. The first dungeon option has to replace this value, not add to it: --doom
    // alone gives 64.
    s.dungeon_mask = 255;
    return s;
}

// The file names by their text, wherever it lies; then the records whole,
// so that no field is left out.
void expect_same_settings(const RoomSettings& actual, RoomSettings expected)
{
    // Goes through the four names by pointer to member. A file name added to RoomSettings belongs
    // in this list too, or its text is not compared here.
    for (const char* RoomSettings::*name : {&RoomSettings::disk_image, &RoomSettings::room_file,
                                            &RoomSettings::room_sheet, &RoomSettings::mask_file}) {
        EXPECT_EQ(text(actual.*name), text(expected.*name));
        // With the texts already compared, taking over the actual pointer keeps the whole-record
        // comparison from failing over where a text lies. This is why expected is passed by value:
        // the caller's copy stays as it was.
        expected.*name = actual.*name;
    }
    // Comparing draw on its own first tells from the failure whether the difference is in the
    // drawing part or elsewhere.
    EXPECT_TRUE(actual.draw == expected.draw);
    EXPECT_TRUE(actual == expected);
}

// Stores red, green and blue in that order. The casts keep the low eight bits, so a row must stay
// within 0 to 255: 300 would quietly become 44.
void set_colour(std::uint8_t colour[3], int red, int green, int blue)
{
    colour[0] = static_cast<std::uint8_t>(red);
    colour[1] = static_cast<std::uint8_t>(green);
    colour[2] = static_cast<std::uint8_t>(blue);
}

// The order must have at least room_party_slots entries, since the index is not checked. Rows for
// short orders therefore spell out the -1 of their empty slots: "12" is written {1, 2, -1, -1, -1,
// -1}.
void set_order(RoomSettings& s, std::vector<int> order)
{
    for (int slot = 0; slot < room_party_slots; ++slot)
        s.draw.party_order[slot] = order[slot];
}

// One accepted line. A row names only what differs from the defaults, and output is mostly empty
// but holds the warning when a bad seed is replaced by 0. Because change is a plain function
// pointer, the lambdas in the table cannot capture anything.
struct AcceptCase {
    std::vector<std::string> args;
    void (*change)(RoomSettings&);  // turns the default settings into the expected ones
    std::string output;
};

// A row whose lambda does nothing says that the line ends where the defaults stand. In {"--x68k",
// "--pc"} the later port wins, and in {"--no-change-pose", "--change-pose"} the second option
// takes back the first.
const AcceptCase accept_cases[] = {
    {{}, [](RoomSettings&) {}, ""},

    // Ports and disk images.
    {{"--pc98"}, [](RoomSettings& s) { s.port = Port::pc98; }, ""},
    {{"--x68k"}, [](RoomSettings& s) { s.port = Port::x68k; }, ""},
    {{"--x68k", "--pc"}, [](RoomSettings&) {}, ""},
    {{"--pc", "--pc98"}, [](RoomSettings& s) { s.port = Port::pc98; }, ""},
    {{"--disk", "img.fdi"}, [](RoomSettings& s) { s.disk_image = "img.fdi"; }, ""},
    {{"--disk", "img.fdi", "--pc"}, [](RoomSettings&) {}, ""},
    {{"--pc", "--disk", "img.fdi"}, [](RoomSettings& s) { s.disk_image = "img.fdi"; }, ""},
    {{"--disk", "img.fdi", "--pc98"},
     [](RoomSettings& s) {
         // A later --pc98 or --x68k keeps the image, but --pc clears it: the row with --pc after
         // --disk ends with no image, and the one with --pc before it keeps the image.
         s.disk_image = "img.fdi";
         s.port = Port::pc98;
     },
     ""},
    {{"--disk", "img.xdf", "--x68k"},
     [](RoomSettings& s) {
         s.disk_image = "img.xdf";
         s.port = Port::x68k;
     },
     ""},
    {{"--disk", "--pc98"}, [](RoomSettings& s) { s.disk_image = "--pc98"; }, ""},
    {{"--disk", "a", "--disk", "b"}, [](RoomSettings& s) { s.disk_image = "b"; }, ""},

    // File names: the first is the room sheet, the second the mask sheet.
    {{"tiles.bmp"}, [](RoomSettings& s) { s.room_sheet = "tiles.bmp"; }, ""},
    {{"tiles.bmp", "mask.bmp"},
     [](RoomSettings& s) {
         s.room_sheet = "tiles.bmp";
         s.mask_file = "mask.bmp";
     },
     ""},
    {{"", "mask.bmp"},
     [](RoomSettings& s) {
         // An empty argument still uses up the first file name place, so the next name becomes the
         // mask sheet.
         s.room_sheet = "";
         s.mask_file = "mask.bmp";
     },
     ""},
    {{"tiles.bmp", "--item", "mask.bmp"},
     [](RoomSettings& s) {
         // Options between the names do not disturb their counting; mask.bmp is still the second
         // name.
         s.room_sheet = "tiles.bmp";
         s.draw.draw_items = true;
         s.mask_file = "mask.bmp";
     },
     ""},

    // Tile sizes in every number form the conversion knows.
    {{"--shape-size", "0x10", "020"},
     [](RoomSettings& s) {
         // Both texts mean 16: 0x10 is hexadecimal, and the leading 0 makes 020 octal, 2 * 8.
         s.draw.tile_width = 16;
         s.draw.tile_height = 16;
     },
     ""},
    {{"--shape-size", "64", "64"},
     [](RoomSettings& s) {
         // 64 is the largest size taken. The refused rows try 65 in either place.
         s.draw.tile_width = 64;
         s.draw.tile_height = 64;
     },
     ""},
    {{"--shape-size", "1", "0X3f"},
     [](RoomSettings& s) {
         // 1 is the smallest size taken, and 0X3f is 3 * 16 + 15 = 63, just under the upper limit.
         s.draw.tile_width = 1;
         s.draw.tile_height = 63;
     },
     ""},
    {{"--shape-size", " 8", "+24"},
     [](RoomSettings& s) {
         // Blanks and a plus sign are allowed before the digits. After them nothing is, as the
         // refused size "16x" and the seed "12 " show.
         s.draw.tile_width = 8;
         s.draw.tile_height = 24;
     },
     ""},
    {{"--shape-size", "8", "8", "--shape-size", "16", "24"},
     [](RoomSettings& s) {
         // Repeating the option replaces both values of the first pair.
         s.draw.tile_width = 16;
         s.draw.tile_height = 24;
     },
     ""},

    // Items, enemies and the other switches.
    {{"--item"}, [](RoomSettings& s) { s.draw.draw_items = true; }, ""},
    {{"--show-hidden-item"},
     [](RoomSettings& s) {
         // Asking for hidden items also turns on item drawing, so --item is not needed beside it.
         s.draw.draw_items = true;
         s.draw.show_hidden_items = true;
     },
     ""},
    {{"--hide-item-under-enemy"}, [](RoomSettings& s) { s.draw.hide_item_under_enemy = true; }, ""},
    {{"--enemy"}, [](RoomSettings& s) { s.draw.enemy_mode = EnemyMode::drawn; }, ""},
    {{"--show-hidden-enemy"},
     [](RoomSettings& s) {
         // Hidden enemies likewise switch enemy drawing on, but only to drawn; a random mode
         // chosen earlier stays, as a later row checks.
         s.draw.enemy_mode = EnemyMode::drawn;
         s.draw.show_hidden_enemies = true;
     },
     ""},
    {{"--hide-enemy-on-change-tile"},
     [](RoomSettings& s) { s.draw.hide_enemy_on_change_tile = true; }, ""},
    {{"--mimic"}, [](RoomSettings& s) { s.draw.mimic = true; }, ""},
    {{"--srand", "7"}, [](RoomSettings& s) { s.draw.enemy_mode = EnemyMode::random; }, ""},
    {{"--srand", "7", "--enemy"}, [](RoomSettings& s) { s.draw.enemy_mode = EnemyMode::random; }, ""},
    {{"--enemy", "--srand", "7"}, [](RoomSettings& s) { s.draw.enemy_mode = EnemyMode::random; }, ""},
    {{"--srand", "7", "--show-hidden-enemy"},
     [](RoomSettings& s) {
         // Random mode outranks drawn in either order: neither --enemy nor --show-hidden-enemy
         // after --srand lowers it, and --srand after --enemy raises it.
         s.draw.enemy_mode = EnemyMode::random;
         s.draw.show_hidden_enemies = true;
     },
     ""},
    {{"--srand", "abc"}, [](RoomSettings& s) { s.draw.enemy_mode = EnemyMode::random; },
     "illegal seed value 'abc' ... use 0\n"},
    {{"--srand", "-7", "--item"},
     [](RoomSettings& s) {
         // The word after --srand is taken as its value even when it starts with a dash, so "-7"
         // is a seed and not an unknown option. Parsing then goes on with --item.
         s.draw.enemy_mode = EnemyMode::random;
         s.draw.draw_items = true;
     },
     ""},
    {{"--srand", "12 ", "--srand", "0x"}, [](RoomSettings& s) { s.draw.enemy_mode = EnemyMode::random; },
     "illegal seed value '12 ' ... use 0\nillegal seed value '0x' ... use 0\n"},
    {{"--no-change-pose"}, [](RoomSettings& s) { s.draw.change_pose = false; }, ""},
    {{"--no-change-pose", "--change-pose"}, [](RoomSettings&) {}, ""},
    {{"--half-tone"}, [](RoomSettings& s) { s.draw.half_tone = true; }, ""},
    {{"--trick"}, [](RoomSettings& s) { s.draw.trick_mode = TrickMode::new_tiles; }, ""},

    // Marks: they accumulate, bg and bg-mesh push each other out, and they
    // turn trick pictures on with marks only unless "--trick" was or is given.
    {{"--switch-tile-border"},
     [](RoomSettings& s) {
         // Marks are bits that can be combined: border 1, mesh 2, bg 4 and bg-mesh 8. Switch tiles
         // and change tiles use the same values, each in a field of its own.
         s.draw.switch_tile_marks = 1;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--switch-tile-mesh"},
     [](RoomSettings& s) {
         s.draw.switch_tile_marks = 2;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--switch-tile-bg"},
     [](RoomSettings& s) {
         s.draw.switch_tile_marks = 4;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--switch-tile-bg-mesh"},
     [](RoomSettings& s) {
         s.draw.switch_tile_marks = 8;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--change-tile-border"},
     [](RoomSettings& s) {
         s.draw.change_tile_marks = 1;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--change-tile-mesh"},
     [](RoomSettings& s) {
         s.draw.change_tile_marks = 2;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--change-tile-bg"},
     [](RoomSettings& s) {
         s.draw.change_tile_marks = 4;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--change-tile-bg-mesh"},
     [](RoomSettings& s) {
         s.draw.change_tile_marks = 8;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--switch-tile-bg", "--switch-tile-bg-mesh"},
     [](RoomSettings& s) {
         // The later bg-mesh clears bg's 4 before it sets 8, so the result is 8 and not 12.
         s.draw.switch_tile_marks = 8;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--switch-tile-bg", "--switch-tile-bg-mesh", "--switch-tile-border"},
     [](RoomSettings& s) {
         // The border bit joins what is left after the exchange: 8 + 1 = 9.
         s.draw.switch_tile_marks = 9;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--switch-tile-bg-mesh", "--switch-tile-mesh", "--switch-tile-bg"},
     [](RoomSettings& s) {
         // Step by step: bg-mesh gives 8, mesh makes it 10, then bg drops the 8 and adds 4, which
         // leaves 6.
         s.draw.switch_tile_marks = 6;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--change-tile-border", "--change-tile-mesh", "--change-tile-bg-mesh"},
     [](RoomSettings& s) {
         // Border, mesh and bg-mesh do not exclude each other: 1 + 2 + 8 = 11.
         s.draw.change_tile_marks = 11;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--change-tile-bg-mesh", "--change-tile-bg", "--change-tile-bg"},
     [](RoomSettings& s) {
         // Giving bg twice leaves its bit on, so the option sets the bit and does not toggle it.
         s.draw.change_tile_marks = 4;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--switch-tile-mesh", "--change-tile-border"},
     [](RoomSettings& s) {
         s.draw.switch_tile_marks = 2;
         s.draw.change_tile_marks = 1;
         s.draw.trick_mode = TrickMode::marks_only;
     },
     ""},
    {{"--trick", "--switch-tile-mesh"},
     [](RoomSettings& s) {
         // A mark may raise the trick mode from its default to marks_only, but must not lower
         // new_tiles, which --trick has set already.
         s.draw.switch_tile_marks = 2;
         s.draw.trick_mode = TrickMode::new_tiles;
     },
     ""},
    {{"--switch-tile-mesh", "--trick"},
     [](RoomSettings& s) {
         // In the other order --trick replaces the marks_only that the mark has set, and the mark
         // itself stays.
         s.draw.switch_tile_marks = 2;
         s.draw.trick_mode = TrickMode::new_tiles;
     },
     ""},
    {{"--change-tile-bg", "--trick", "--change-tile-border"},
     [](RoomSettings& s) {
         // With --trick between two marks the bits still add up, 4 + 1 = 5, and the second mark
         // leaves new_tiles alone.
         s.draw.change_tile_marks = 5;
         s.draw.trick_mode = TrickMode::new_tiles;
     },
     ""},

    // Colours: each option stores each of its three values; none touches
    // trick mode.
    {{"--switch-tile-color", "1", "2", "3"},
     [](RoomSettings& s) {
         // The option without a kind in its name sets border, mesh and background together.
         for (int which = 0; which < 3; ++which)
             set_colour(s.switch_tile_colours[which], 1, 2, 3);
     },
     ""},
    {{"--switch-tile-border-color", "10", "20", "30"},
     [](RoomSettings& s) { set_colour(s.switch_tile_colours[colour_border], 10, 20, 30); }, ""},
    {{"--switch-tile-mesh-color", "11", "21", "31"},
     [](RoomSettings& s) { set_colour(s.switch_tile_colours[colour_mesh], 11, 21, 31); }, ""},
    {{"--switch-tile-bg-color", "12", "22", "32"},
     [](RoomSettings& s) { set_colour(s.switch_tile_colours[colour_bg], 12, 22, 32); }, ""},
    {{"--change-tile-color", "4", "5", "6"},
     [](RoomSettings& s) {
         for (int which = 0; which < 3; ++which)
             set_colour(s.change_tile_colours[which], 4, 5, 6);
     },
     ""},
    {{"--change-tile-border-color", "40", "50", "60"},
     [](RoomSettings& s) { set_colour(s.change_tile_colours[colour_border], 40, 50, 60); }, ""},
    {{"--change-tile-mesh-color", "41", "51", "61"},
     [](RoomSettings& s) { set_colour(s.change_tile_colours[colour_mesh], 41, 51, 61); }, ""},
    {{"--change-tile-bg-color", "42", "52", "62"},
     [](RoomSettings& s) { set_colour(s.change_tile_colours[colour_bg], 42, 52, 62); }, ""},
    {{"--change-tile-color", "1", "2", "3", "--change-tile-mesh-color", "4", "5", "6"},
     [](RoomSettings& s) {
         // The general option comes first here, so the specific one changes only the mesh and the
         // other two keep 1, 2, 3.
         set_colour(s.change_tile_colours[colour_border], 1, 2, 3);
         set_colour(s.change_tile_colours[colour_mesh], 4, 5, 6);
         set_colour(s.change_tile_colours[colour_bg], 1, 2, 3);
     },
     ""},
    {{"--change-tile-mesh-color", "4", "5", "6", "--change-tile-color", "1", "2", "3"},
     [](RoomSettings& s) {
         // In the opposite order the general option overwrites the mesh colour given before it, so
         // nothing of 4, 5, 6 is left.
         for (int which = 0; which < 3; ++which)
             set_colour(s.change_tile_colours[which], 1, 2, 3);
     },
     ""},
    {{"--switch-tile-bg-color", "", "0xff", "0377"},
     [](RoomSettings& s) { set_colour(s.switch_tile_colours[colour_bg], 0, 255, 255); }, ""},
    {{"--switch-tile-border-color", "-0", "255", "0"},
     [](RoomSettings& s) { set_colour(s.switch_tile_colours[colour_border], 0, 255, 0); }, ""},

    // Entrances: the last one counts.
    {{"--north"}, [](RoomSettings& s) { s.draw.entry_direction = EntryDirection::north; }, ""},
    {{"--east"}, [](RoomSettings& s) { s.draw.entry_direction = EntryDirection::east; }, ""},
    {{"--south"}, [](RoomSettings& s) { s.draw.entry_direction = EntryDirection::south; }, ""},
    {{"--west"}, [](RoomSettings& s) { s.draw.entry_direction = EntryDirection::west; }, ""},
    {{"--west", "--north"}, [](RoomSettings& s) { s.draw.entry_direction = EntryDirection::north; }, ""},

    // Party order: at most six digits are read; the slots after the last
    // one read are empty.
    {{"--order", "12"}, [](RoomSettings& s) { set_order(s, {1, 2, -1, -1, -1, -1}); }, ""},
    {{"--order", "3"}, [](RoomSettings& s) { set_order(s, {3, -1, -1, -1, -1, -1}); }, ""},
    {{"--order", "032110"}, [](RoomSettings& s) { set_order(s, {0, 3, 2, 1, 1, 0}); }, ""},
    {{"--order", "3210329"}, [](RoomSettings& s) { set_order(s, {3, 2, 1, 0, 3, 2}); }, ""},
    {{"--order", "11111" "1x-9 z"}, [](RoomSettings& s) { set_order(s, {1, 1, 1, 1, 1, 1}); },
     ""},
    {{"--order", "0123", "--order", "21"},
     [](RoomSettings& s) { set_order(s, {2, 1, -1, -1, -1, -1}); }, ""},

    // Dungeons accumulate; without any the run takes all of them.
    {{"--doom"}, [](RoomSettings& s) { s.dungeon_mask = 64; }, ""},
    {{"--deceit"}, [](RoomSettings& s) { s.dungeon_mask = 1; }, ""},
    {{"--destard"}, [](RoomSettings& s) { s.dungeon_mask = 2; }, ""},
    {{"--dastard"}, [](RoomSettings& s) { s.dungeon_mask = 2; }, ""},
    {{"--destard", "--dastard"}, [](RoomSettings& s) { s.dungeon_mask = 2; }, ""},
    {{"--wrong"}, [](RoomSettings& s) { s.dungeon_mask = 4; }, ""},
    {{"--covetous"}, [](RoomSettings& s) { s.dungeon_mask = 8; }, ""},
    {{"--shame"}, [](RoomSettings& s) { s.dungeon_mask = 16; }, ""},
    {{"--hythloth"}, [](RoomSettings& s) { s.dungeon_mask = 32; }, ""},
    {{"--deceit", "--wrong", "--hythloth", "--wrong"},
     [](RoomSettings& s) { s.dungeon_mask = 37; }, ""},
    {{"--deceit", "--destard", "--wrong", "--covetous", "--shame", "--hythloth", "--doom"},
     [](RoomSettings& s) { s.dungeon_mask = 127; }, ""},

    // A full command line, read from left to right.
    {{"--pc98", "--disk", "u5.fdi", "--item", "--enemy", "--west", "--order", "21", "--shame",
      "--trick", "--half-tone", "--change-tile-bg-mesh", "--switch-tile-color", "0", "0x80",
      "0377", "sheet.bmp", "mask.bmp"},
     [](RoomSettings& s) {
         s.port = Port::pc98;
         s.disk_image = "u5.fdi";
         s.draw.draw_items = true;
         s.draw.enemy_mode = EnemyMode::drawn;
         s.draw.entry_direction = EntryDirection::west;
         set_order(s, {2, 1, -1, -1, -1, -1});
         // Dungeon options add their bits, so deceit 1, wrong 4 and hythloth 32 make 37 in an
         // earlier row. Here shame alone leaves 16, with none of the default 255 remaining.
         s.dungeon_mask = 16;
         s.draw.trick_mode = TrickMode::new_tiles;
         s.draw.half_tone = true;
         s.draw.change_tile_marks = 8;
         // The three colour values use three notations: 0, 0x80 = 128 and 0377 = 3 * 64 + 7 * 8 +
         // 7 = 255.
         for (int which = 0; which < 3; ++which)
             set_colour(s.switch_tile_colours[which], 0, 128, 255);
         s.room_sheet = "sheet.bmp";
         s.mask_file = "mask.bmp";
     },
     ""},
};

// Starting from garbage proves that the parser writes every default itself and does not count on
// the caller to clear the settings.
TEST(RoomArguments, AcceptedLinesGiveTheirSettings)
{
    for (const AcceptCase& c : accept_cases) {
        SCOPED_TRACE(joined(c.args));
        RoomRandom random;
        ParsedLine line(c.args, &random, garbage_settings());
        EXPECT_EQ(line.output, c.output);
        EXPECT_EQ(line.status, 0);
        // After an unexpected refusal the settings may still be garbage, and comparing them would
        // follow wild name pointers. The failure is already reported, so the loop moves on to the
        // next row.
        if (line.status != 0)
            continue;
        RoomSettings expected = default_settings();
        c.change(expected);
        expect_same_settings(line.settings, expected);
    }
}

// Compares addresses, not texts: the settings must refer to the argument strings themselves. A
// caller therefore has to keep the arguments alive and unchanged for as long as it uses the
// settings.
TEST(RoomArguments, FileNamesPointAtTheArguments)
{
    std::string shape = "tiles.bmp";
    std::string mask = "mask.bmp";
    std::string image = "u5.fdi";
    // The parser takes char*, to which a string literal does not convert, so the option word needs
    // an array that can be written to.
    char disk[] = "--disk";
    char* args[] = {shape.data(), disk, image.data(), mask.data()};
    RoomSettings settings;
    RoomRandom random;
    ASSERT_EQ(parse_room_arguments(4, args, &settings, &random), 0);
    EXPECT_EQ(settings.room_sheet, args[0]);
    EXPECT_EQ(settings.disk_image, args[2]);
    EXPECT_EQ(settings.mask_file, args[3]);
}

// One line that ends the run. Status and settings have no field here because they are the same for
// each row: status 1, settings as before.
struct RefuseCase {
    std::vector<std::string> args;
    std::string output;
};

// Arguments are handled from left to right and the first one that stops the run decides the
// message, so "--bogus --help" reports the option. --version is listed here because it returns 1
// as well. Some values check limits: 4294967312 is 2^32 + 16 and would pass as 16 if it were cut
// to 32 bits, 0400 is octal for 256, and 099 fails because 9 is no octal digit.
const RefuseCase refuse_cases[] = {
    {{"--version"}, "vaultcell version " VAULT_VERSION "\n"},
    {{"--item", "--version", "--help"}, "vaultcell version " VAULT_VERSION "\n"},
    {{"--bogus"}, "unknown option '--bogus'\n"},
    {{"-"}, "unknown option '-'\n"},
    {{"--Help"}, "unknown option '--Help'\n"},
    {{"--item=1"}, "unknown option '--item=1'\n"},
    {{"-item"}, "unknown option '-item'\n"},
    {{"--bogus", "--help"}, "unknown option '--bogus'\n"},
    {{"a.bmp", "b.bmp", "c.bmp"}, "unneeded parameter 'c.bmp'\n"},
    {{"a.bmp", "", ""}, "unneeded parameter ''\n"},
    {{"a.bmp", "b.bmp", "c.bmp", "--bogus"}, "unneeded parameter 'c.bmp'\n"},
    {{"--item", "--enemy", "-x"}, "unknown option '-x'\n"},

    {{"--disk"}, "no disk image\n"},
    {{"--pc98", "--disk"}, "no disk image\n"},

    {{"--shape-size"}, "no size value\n"},
    {{"--shape-size", "16"}, "no size value\n"},
    {{"--shape-size", "65", "16"}, "illegal size value\n"},
    {{"--shape-size", "16", "65"}, "illegal size value\n"},
    {{"--shape-size", "0", "16"}, "illegal size value\n"},
    {{"--shape-size", "16", ""}, "illegal size value\n"},
    {{"--shape-size", "-1", "16"}, "illegal size value\n"},
    {{"--shape-size", "16x", "16"}, "illegal size value\n"},
    {{"--shape-size", "16", "0x41"}, "illegal size value\n"},
    {{"--shape-size", "4294967312", "16"}, "illegal size value\n"},
    // The values are read one after the other, so a bad first value is
    // reported before a missing second one.
    {{"--shape-size", "65"}, "illegal size value\n"},
    {{"--shape-size", "16", "16", "--shape-size", "16", "099"}, "illegal size value\n"},

    {{"--srand"}, "no seed value\n"},
    {{"--srand", "abc", "--srand"}, "illegal seed value 'abc' ... use 0\nno seed value\n"},

    {{"--switch-tile-color"}, "no rgb value\n"},
    {{"--switch-tile-color", "1", "2"}, "no rgb value\n"},
    {{"--switch-tile-border-color", "1", "2"}, "no rgb value\n"},
    {{"--switch-tile-mesh-color", "1"}, "no rgb value\n"},
    {{"--switch-tile-bg-color"}, "no rgb value\n"},
    {{"--change-tile-color", "1", "2"}, "no rgb value\n"},
    {{"--change-tile-border-color", "1"}, "no rgb value\n"},
    {{"--change-tile-mesh-color", "1", "2"}, "no rgb value\n"},
    {{"--change-tile-bg-color"}, "no rgb value\n"},
    {{"--switch-tile-color", "256", "0", "0"}, "illegal rgb value\n"},
    {{"--switch-tile-border-color", "0", "0x100", "0"}, "illegal rgb value\n"},
    {{"--switch-tile-mesh-color", "0", "0", "-1"}, "illegal rgb value\n"},
    {{"--switch-tile-bg-color", "red", "0", "0"}, "illegal rgb value\n"},
    {{"--change-tile-color", "0", "0", "1.5"}, "illegal rgb value\n"},
    {{"--change-tile-border-color", "0", " ", "0"}, "illegal rgb value\n"},
    {{"--change-tile-mesh-color", "0400", "0", "0"}, "illegal rgb value\n"},
    {{"--change-tile-bg-color", "0", "0", "09"}, "illegal rgb value\n"},
    {{"--change-tile-color", "256"}, "illegal rgb value\n"},

    {{"--order"}, "no party order\n"},
    {{"--order", ""}, "no party member\n"},
    {{"--order", "14"}, "illegal order parameter '14'\n"},
    {{"--order", "-1"}, "illegal order parameter '-1'\n"},
    {{"--order", "01234"}, "illegal order parameter '01234'\n"},
    {{"--order", "012 01"}, "illegal order parameter '012 01'\n"},
    {{"--order", "00000" "4" "00000000"}, "illegal order parameter '00000400000000'\n"},
    {{"--order", "12", "--order", "7"}, "illegal order parameter '7'\n"},
};

// Valid options before the bad one must leave no trace either: "--item --enemy -x" keeps
// draw_items and the enemy mode as they were. The parser can meet this only by storing the
// settings once the whole line has passed.
TEST(RoomArguments, RefusedLinesPrintTheirMessageAndLeaveTheSettings)
{
    for (const RefuseCase& c : refuse_cases) {
        SCOPED_TRACE(joined(c.args));
        RoomRandom random;
        // Kept beside the object under test, since the comparison needs the bytes from before the
        // parse.
        const RoomSettings before = garbage_settings();
        ParsedLine line(c.args, &random, before);
        EXPECT_EQ(line.status, 1);
        EXPECT_EQ(line.output, c.output);
        // Raw bytes are compared because the garbage holds pointers that must not be followed.
        EXPECT_EQ(std::memcmp(&line.settings, &before, sizeof before), 0);
    }
}

// The whole help text, written out again so that a change in the program's wording or spacing
// fails the test. Both have to be edited together.
const char* const usage_text =
    "usage: vaultcell [options] [SHAPE-BMP [MASK-BMP]]\n"
    "option: --pc|--pc98|--x68k      specify port of Ultima\n"
    "                                    --pc    PC/AT (default)\n"
    "                                    --pc98  PC-9801\n"
    "                                    --x68k  X68000\n"
    "        --disk DISK-IMG         read room map from specified image\n"
    "                                default image filename is\n"
    "                                    U5_Program.fdi (PC-9801)\n"
    "                                    u5-program.xdf (X68000)\n"
    "        --item                  draw items\n"
    "        --show-hidden-item      draw hidden items\n"
    "        --enemy                 draw enemies\n"
    "        --show-hidden-enemy     draw hidden enemies\n"
    "        --srand NUMBER          seed of random\n"
    "        --help                  print usage\n"
    "\n"
    "other options:\n"
    "        see vaultcell.txt\n"
    "\n"
    "read shape data from 'vaultcell.bmp' if not specified\n";

TEST(RoomArguments, HelpPrintsTheUsageTextAndStops)
{
    // What follows --help is not looked at: neither the unknown option nor c.bmp, which would be a
    // third file name, gets a message. Options before it are dropped too.
    const std::vector<std::string> lines[] = {
        {"--help"},
        {"--help", "--bogus"},
        {"--help", "--version"},
        {"--item", "--pc98", "a.bmp", "b.bmp", "--help", "c.bmp"},
    };
    for (const std::vector<std::string>& args : lines) {
        SCOPED_TRACE(joined(args));
        RoomRandom random;
        const RoomSettings before = garbage_settings();
        ParsedLine line(args, &random, before);
        EXPECT_EQ(line.status, 1);
        EXPECT_EQ(line.output, usage_text);
        EXPECT_EQ(std::memcmp(&line.settings, &before, sizeof before), 0);
    }
}

// A generator moved away from its default start, so that a reseed to the
// default state shows.
RoomRandom used_generator()
{
    RoomRandom random;
    // The count is the same in each call, so two used generators are equal. The seed test relies
    // on this to build its expected state.
    random.discard(17);
    return random;
}

// One line and the effect it has on the generator. When seeded is 0 the seed field is not used.
struct SeedCase {
    std::vector<std::string> args;
    int seeded;                // 0: the generator is left alone
    std::uint32_t seed;
    int status;
    std::string output;
};

// Seeds follow the number rules: 070 is octal for 56, and -3 wraps to 2^32 - 3 = 4294967293. A
// seed that is no number counts as 0 and still reseeds, so "9z" after a good 9 leaves the
// generator at 0.
const SeedCase seed_cases[] = {
    {{"--srand", "7"}, 1, 7, 0, ""},
    {{"--srand", "0x10"}, 1, 16, 0, ""},
    {{"--srand", "070"}, 1, 56, 0, ""},
    {{"--srand", "-3"}, 1, 4294967293u, 0, ""},
    {{"--srand", "2147483650"}, 1, 2147483650u, 0, ""},
    {{"--srand", ""}, 1, 0, 0, ""},
    {{"--srand", "abc"}, 1, 0, 0, "illegal seed value 'abc' ... use 0\n"},
    {{"--srand", "5", "--srand", "9"}, 1, 9, 0, ""},
    {{"--srand", "abc", "--srand", "9"}, 1, 9, 0, "illegal seed value 'abc' ... use 0\n"},
    {{"--srand", "9", "--srand", "9z"}, 1, 0, 0, "illegal seed value '9z' ... use 0\n"},
    {{"--srand", "7", "--bogus"}, 1, 7, 1, "unknown option '--bogus'\n"},
    {{"--item", "--enemy"}, 0, 0, 0, ""},
    {{"--srand"}, 0, 0, 1, "no seed value\n"},
    {{"--bogus", "--srand", "7"}, 0, 0, 1, "unknown option '--bogus'\n"},
};

// Unlike the settings, the generator is not restored when a line is refused: "--srand 7 --bogus"
// returns 1 but has already seeded with 7. An error before --srand leaves it untouched.
TEST(RoomArguments, SeedOptionReseedsTheGeneratorAtOnce)
{
    for (const SeedCase& c : seed_cases) {
        SCOPED_TRACE(joined(c.args));
        RoomRandom random = used_generator();
        ParsedLine line(c.args, &random, default_settings());
        EXPECT_EQ(line.status, c.status);
        EXPECT_EQ(line.output, c.output);
        RoomRandom expected = used_generator();
        if (c.seeded)
            expected.seed(c.seed);
        // The full states are compared before a number is drawn, because the next line moves both
        // generators on.
        EXPECT_EQ(random, expected);
        EXPECT_EQ(random(), expected());
    }
}

// Two runs with one seed must draw alike whatever the generator did before and whatever other
// options stand around --srand. The second generator therefore starts from a used state.
TEST(RoomArguments, SameSeedGivesSameDraws)
{
    RoomRandom first;
    RoomRandom second = used_generator();
    ParsedLine first_line({"--srand", "12345"}, &first, default_settings());
    ParsedLine second_line({"--enemy", "--srand", "12345", "--item"}, &second,
                           default_settings());
    ASSERT_EQ(first_line.status, 0);
    ASSERT_EQ(second_line.status, 0);
    for (int draw = 0; draw < 4; ++draw)
        EXPECT_EQ(first(), second()) << "draw " << draw;

    RoomRandom other;
    ParsedLine other_line({"--srand", "12346"}, &other, default_settings());
    // A fresh generator is needed because the loop has moved first on by four draws; the
    // comparison with the neighbouring seed is between first draws.
    RoomRandom same_seed;
    ParsedLine again({"--srand", "12345"}, &same_seed, default_settings());
    ASSERT_EQ(other_line.status, 0);
    ASSERT_EQ(again.status, 0);
    EXPECT_NE(other(), same_seed());
}

// One text for read_number_argument. The value counts only when status is 0.
struct NumberCase {
    const char* text;
    int status;
    std::uint32_t value;
};

// A minus sign wraps within 32 bits: -0x10 is 2^32 - 16 = 4294967280 and -4294967295 is 1. A
// magnitude above 4294967295 gives 4294967295 whatever its sign, so wrapping never sees a number
// that is too large. An empty text reads as 0, but a lone blank or sign is refused. Binary
// prefixes are refused too, although some C libraries accept them when they choose the base
// themselves.
const NumberCase number_cases[] = {
    {"16", 0, 16},
    {"0x10", 0, 16},
    {"0X1f", 0, 31},
    {"020", 0, 16},
    {"0", 0, 0},
    {"", 0, 0},
    {"  \t\n16", 0, 16},
    {"+16", 0, 16},
    {"-0", 0, 0},
    {"-1", 0, 4294967295u},
    {"-0x10", 0, 4294967280u},
    {"-4294967295", 0, 1},
    {"-4294967296", 0, 4294967295u},
    {"-18446744073709551615", 0, 4294967295u},
    {"4294967295", 0, 4294967295u},
    {"0xffffffff", 0, 4294967295u},
    {"4294967296", 0, 4294967295u},
    {"0x100000010", 0, 4294967295u},
    {"18446744073709551616", 0, 4294967295u},
    {"99999999999999999999999999", 0, 4294967295u},
    {"-99999999999999999999999999", 0, 4294967295u},
    {"16 ", -1, 0},
    {"16x", -1, 0},
    {" ", -1, 0},
    {"-", -1, 0},
    {"+", -1, 0},
    {"--1", -1, 0},
    {"+-1", -1, 0},
    {"- 1", -1, 0},
    {"08", -1, 0},
    {"0x", -1, 0},
    {"0xg", -1, 0},
    {"0b1", -1, 0},
    {"0B1", -1, 0},
    {"-0b1", -1, 0},
    {"1e3", -1, 0},
    {"abc", -1, 0},
};

TEST(RoomArguments, NumbersReadAsThirtyTwoBitUnsignedWithAutomaticBase)
{
    for (const NumberCase& c : number_cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        // No row expects 12345, so a call that reports success without storing anything fails the
        // comparison.
        std::uint32_t value = 12345;
        EXPECT_EQ(read_number_argument(c.text, &value), c.status);
        // After a refusal the test does not look at value, so it makes no promise about what is
        // left there.
        if (c.status == 0) {
            EXPECT_EQ(value, c.value);
        }
    }
}

}  // namespace
