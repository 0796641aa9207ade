// What a room picture shows: the plain record handed to the room drawing,
// which each program fills from its own command line or views.
#pragma once

#include "dungeon/entry_direction.h"
#include "dungeon/room_record.h"

// Bits of switch_tile_marks and change_tile_marks.
constexpr int mark_border = 1;
constexpr int mark_mesh = 2;
constexpr int mark_bg = 4;
constexpr int mark_bg_mesh = 8;

// Trick pictures show every room with triggers once per stage, its switch
// and change tiles marked; with new_tiles the change tiles also take the tile
// the trigger puts there, with marks_only they keep their stored tiles.
enum class TrickMode { off, marks_only, new_tiles };

// With random, each random small monster is drawn as the monster the
// random draws pick for it.
enum class EnemyMode { none, drawn, random };

// The party members in the slots when nothing else is asked.
constexpr int default_party_order[room_party_slots] = {0, 1, 2, 3, 1, 2};
// One draw for each of the random small monsters' units.
constexpr int random_draw_count = last_random_monster_byte - first_random_monster_byte + 1;

struct RoomDrawOptions {
    int tile_width;   // pixels of a tile of the sheets
    int tile_height;
    bool draw_items;
    bool show_hidden_items;
    bool hide_item_under_enemy;
    EnemyMode enemy_mode;
    bool show_hidden_enemies;
    bool hide_enemy_on_change_tile;
    bool mimic;
    bool change_pose;
    TrickMode trick_mode;
    bool half_tone;
    int switch_tile_marks;
    int change_tile_marks;
    EntryDirection entry_direction;
    int party_order[room_party_slots];      // 0..3, or -1 for an empty slot
    int random_draws[random_draw_count];    // 0..5: the picks of the random monsters

    friend bool operator==(const RoomDrawOptions&, const RoomDrawOptions&) = default;
};
