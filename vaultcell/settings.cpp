#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "base/message.h"
#include "dungeon/dungeons.h"
#include "dungeon/sheet_layout.h"
#include "gamedata/command_line.h"
#include "render/room_style.h"
#include "vaultcell/number_arguments.h"
#include "vaultcell/settings.h"
#include "vaultcell/usage.h"

namespace {

constexpr std::uint32_t min_tile_size = 1;
constexpr std::uint32_t max_tile_size = 64;
constexpr std::uint32_t max_colour_value = 255;
constexpr int all_dungeons = 255;
constexpr int all_colours = -1;  // a colour option that sets border, mesh and bg at once


// Marks accumulate, except that bg and bg-mesh push each other out.
struct MarkOption {
    const char* name;
    int RoomDrawOptions::*marks;
    int gains;
    int loses;
};

constexpr MarkOption mark_options[] = {
    {"--switch-tile-border",  &RoomDrawOptions::switch_tile_marks, mark_border,  0},
    {"--switch-tile-mesh",    &RoomDrawOptions::switch_tile_marks, mark_mesh,    0},
    {"--switch-tile-bg",      &RoomDrawOptions::switch_tile_marks, mark_bg,      mark_bg_mesh},
    {"--switch-tile-bg-mesh", &RoomDrawOptions::switch_tile_marks, mark_bg_mesh, mark_bg},
    {"--change-tile-border",  &RoomDrawOptions::change_tile_marks, mark_border,  0},
    {"--change-tile-mesh",    &RoomDrawOptions::change_tile_marks, mark_mesh,    0},
    {"--change-tile-bg",      &RoomDrawOptions::change_tile_marks, mark_bg,      mark_bg_mesh},
    {"--change-tile-bg-mesh", &RoomDrawOptions::change_tile_marks, mark_bg_mesh, mark_bg},
};

struct ColourOption {
    const char* name;
    std::uint8_t (RoomSettings::*colours)[3][3];
    int which;  // colour_border, colour_mesh, colour_bg or all_colours
};

constexpr ColourOption colour_options[] = {
    {"--switch-tile-color",        &RoomSettings::switch_tile_colours, all_colours},
    {"--switch-tile-border-color", &RoomSettings::switch_tile_colours, colour_border},
    {"--switch-tile-mesh-color",   &RoomSettings::switch_tile_colours, colour_mesh},
    {"--switch-tile-bg-color",     &RoomSettings::switch_tile_colours, colour_bg},
    {"--change-tile-color",        &RoomSettings::change_tile_colours, all_colours},
    {"--change-tile-border-color", &RoomSettings::change_tile_colours, colour_border},
    {"--change-tile-mesh-color",   &RoomSettings::change_tile_colours, colour_mesh},
    {"--change-tile-bg-color",     &RoomSettings::change_tile_colours, colour_bg},
};

struct DirectionOption {
    const char* name;
    EntryDirection direction;
};

constexpr DirectionOption direction_options[] = {
    {"--north", EntryDirection::north},
    {"--east",  EntryDirection::east},
    {"--south", EntryDirection::south},
    {"--west",  EntryDirection::west},
};

// Another spelling of Destard's option.
constexpr const char* dastard_option = "--dastard";
constexpr const char* destard_option = "--destard";

bool same(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

// Whether the option is "--" and the dungeon's name in lower case.
bool names_dungeon(const char* option, const char* dungeon)
{
    if (std::strncmp(option, "--", 2) != 0)
        return false;
    for (option += 2; *dungeon != '\0'; ++option, ++dungeon)
        if (*option != std::tolower(static_cast<unsigned char>(*dungeon)))
            return false;
    return *option == '\0';
}

void set_default_settings(RoomSettings* s)
{
    *s = RoomSettings{};
    s->port = Port::pc;
    s->disk_image = nullptr;
    s->room_file = room_file_name;
    s->room_sheet = room_sheet_file_name;
    s->mask_file = nullptr;
    s->draw.change_pose = true;
    for (int which = 0; which < 3; ++which) {
        std::memcpy(s->switch_tile_colours[which], default_switch_tile_colour, 3);
        std::memcpy(s->change_tile_colours[which], default_change_tile_colour, 3);
    }
    for (int slot = 0; slot < room_party_slots; ++slot)
        s->draw.party_order[slot] = default_party_order[slot];
}

// A random pick of enemies stays on whatever comes after it.
void draw_enemies(RoomSettings* s)
{
    if (s->draw.enemy_mode == EnemyMode::none)
        s->draw.enemy_mode = EnemyMode::drawn;
}

// The options without values that set plain fields. Returns 1 when name was
// one of them.
int take_flag_option(const char* name, RoomSettings* s)
{
    if (same(name, "--item")) {
        s->draw.draw_items = true;
    } else if (same(name, "--show-hidden-item")) {
        s->draw.draw_items = true;
        s->draw.show_hidden_items = true;
    } else if (same(name, "--hide-item-under-enemy")) {
        s->draw.hide_item_under_enemy = true;
    } else if (same(name, "--enemy")) {
        draw_enemies(s);
    } else if (same(name, "--show-hidden-enemy")) {
        draw_enemies(s);
        s->draw.show_hidden_enemies = true;
    } else if (same(name, "--hide-enemy-on-change-tile")) {
        s->draw.hide_enemy_on_change_tile = true;
    } else if (same(name, "--mimic")) {
        s->draw.mimic = true;
    } else if (same(name, "--change-pose")) {
        s->draw.change_pose = true;
    } else if (same(name, "--no-change-pose")) {
        s->draw.change_pose = false;
    } else if (same(name, "--trick")) {
        s->draw.trick_mode = TrickMode::new_tiles;
    } else if (same(name, "--half-tone")) {
        s->draw.half_tone = true;
    } else {
        return 0;
    }
    return 1;
}

// Asking for a mark without "--trick" draws the trick pictures with the
// change tiles left as they are stored.
int take_mark_option(const char* name, RoomSettings* s)
{
    for (const MarkOption& option : mark_options) {
        if (!same(name, option.name))
            continue;
        s->draw.*option.marks = (s->draw.*option.marks & ~option.loses) | option.gains;
        if (s->draw.trick_mode == TrickMode::off)
            s->draw.trick_mode = TrickMode::marks_only;
        return 1;
    }
    return 0;
}

int take_direction_option(const char* name, RoomSettings* s)
{
    for (const DirectionOption& option : direction_options) {
        if (same(name, option.name)) {
            s->draw.entry_direction = option.direction;
            return 1;
        }
    }
    return 0;
}

// Each dungeon with rooms has an option of its name, which sets bit n for
// room dungeon n; Despise has no rooms and no option.
int take_dungeon_option(const char* name, RoomSettings* s)
{
    if (same(name, dastard_option))
        name = destard_option;
    for (int room_dungeon = 0; room_dungeon < room_dungeons; ++room_dungeon) {
        if (names_dungeon(name, dungeons[map_dungeon_of(room_dungeon)].name)) {
            s->dungeon_mask |= 1 << room_dungeon;
            return 1;
        }
    }
    return 0;
}

// The option name is args[0]; count arguments remain, the name included.
// Each function returns the number of arguments used, or -1 after printing
// why the command line is refused.

int take_tile_size(int count, char* const* args, RoomSettings* s)
{
    int sizes[2];
    for (int i = 0; i < 2; ++i) {
        if (1 + i >= count) {
            print_message("no size value\n");
            return -1;
        }
        std::uint32_t value = 0;
        if (read_number_argument(args[1 + i], &value) < 0 || value < min_tile_size ||
            value > max_tile_size) {
            print_message("illegal size value\n");
            return -1;
        }
        sizes[i] = static_cast<int>(value);
    }
    s->draw.tile_width = sizes[0];
    s->draw.tile_height = sizes[1];
    return 3;
}

// A bad seed does not stop the command line: the generator gets seed 0.
int take_seed(int count, char* const* args, RoomSettings* s, RoomRandom* random)
{
    if (count < 2) {
        print_message("no seed value\n");
        return -1;
    }
    s->draw.enemy_mode = EnemyMode::random;
    std::uint32_t seed = 0;
    if (read_number_argument(args[1], &seed) < 0) {
        print_message("illegal seed value '%s' ... use 0\n", args[1]);
        seed = 0;
    }
    if (random != nullptr)
        random->seed(seed);
    return 2;
}

// Only the first six characters are looked at; the slots after the last
// digit read stay empty (-1).
int take_party_order(int count, char* const* args, RoomSettings* s)
{
    if (count < 2) {
        print_message("no party order\n");
        return -1;
    }
    const char* digits = args[1];
    int order[room_party_slots];
    int read = 0;
    while (read < room_party_slots && digits[read] != '\0') {
        char digit = digits[read];
        if (digit < '0' || digit > '3') {
            print_message("illegal order parameter '%s'\n", digits);
            return -1;
        }
        order[read] = digit - '0';
        ++read;
    }
    if (read == 0) {
        print_message("no party member\n");
        return -1;
    }
    for (int slot = 0; slot < room_party_slots; ++slot)
        s->draw.party_order[slot] = slot < read ? order[slot] : -1;
    return 2;
}

// Returns 0 when args[0] is no colour option.
int take_colour_option(int count, char* const* args, RoomSettings* s)
{
    for (const ColourOption& option : colour_options) {
        if (!same(args[0], option.name))
            continue;
        std::uint8_t (&colours)[3][3] = s->*option.colours;
        for (int component = 0; component < 3; ++component) {
            if (1 + component >= count) {
                print_message("no rgb value\n");
                return -1;
            }
            std::uint32_t value = 0;
            if (read_number_argument(args[1 + component], &value) < 0 ||
                value > max_colour_value) {
                print_message("illegal rgb value\n");
                return -1;
            }
            for (int which = 0; which < 3; ++which) {
                if (option.which == all_colours || option.which == which)
                    colours[which][component] = static_cast<std::uint8_t>(value);
            }
        }
        return 4;
    }
    return 0;
}

// What the walk hands the options of vaultcell's own.
struct RoomOptions {
    RoomSettings* settings;
    RoomRandom* random;  // may be null
};

// Returns the number of arguments used, 0 when args[0] is none of
// vaultcell's own options, or -1 after printing a refusal.
int take_room_option(void* context, int count, char* const* args)
{
    RoomOptions* options = static_cast<RoomOptions*>(context);
    RoomSettings* s = options->settings;
    const char* name = args[0];
    if (take_flag_option(name, s) || take_mark_option(name, s) ||
        take_direction_option(name, s) || take_dungeon_option(name, s))
        return 1;
    if (same(name, "--shape-size"))
        return take_tile_size(count, args, s);
    if (same(name, "--srand"))
        return take_seed(count, args, s, options->random);
    if (same(name, "--order"))
        return take_party_order(count, args, s);
    return take_colour_option(count, args, s);
}

}  // namespace

int parse_room_arguments(int count, char* const* args, RoomSettings* settings,
                         RoomRandom* random)
{
    // Built aside and handed over only when the whole command line is
    // accepted, so that a refusal leaves the caller's record untouched.
    RoomSettings s;
    set_default_settings(&s);
    RoomOptions options = {&s, random};
    const char** const names[] = {&s.room_sheet, &s.mask_file};
    const CommandLine line = {
        .name_slots = names,
        .name_slot_count = static_cast<int>(std::size(names)),
        .port = &s.port,
        .disk_image = &s.disk_image,
        .print_usage = print_room_usage,
        .version_title = "vaultcell",
        .take_option = take_room_option,
        .options = &options,
        .refusal_name = nullptr,
        .help = HelpConvention::status_one,
    };
    int status = 0;
    if (!walk_command_line(count, args, &line, &status))
        return status;
    if (s.dungeon_mask == 0)
        s.dungeon_mask = all_dungeons;
    *settings = s;
    return 0;
}
