// Atlas contents for pages written without a run, over a level map and a
// room file a test makes up: the built-in tile names, pictures of the sizes
// the tests' sheets would give (8 x 8 level tiles of 16 x 8 pixels, 11 x 11
// room tiles of 16 x 16, 32 x 32 town tiles of 16 x 16), and a world and
// towns whose files are all absent, and the notes of their files; a test
// that puts in a world or towns of its own notes their files again.
#pragma once

#include <cstdint>

#include "dungeon/tile_names.h"
#include "vaultatlas/atlas_contents.h"
#include "world/towns/towns.h"
#include "world/world.h"

inline const World& absent_world()
{
    static const World world = [] {
        World made{};
        made.overlay_state = made.surface_state = made.underworld_state = made.signs_state =
            PartState::absent;
        return made;
    }();
    return world;
}

inline const Towns& absent_towns()
{
    static const Towns towns = [] {
        Towns made{};
        for (TownGroup& group : made.groups)
            group.maps_state = group.people_state = group.talk_state = PartState::needs_overlay;
        for (int p = 0; p < small_map_place_count; ++p)
            made.places[p].place = p;
        return made;
    }();
    return towns;
}

// The notes a run would keep of the contents' world and towns, LOOK2.DAT
// absent.
inline void note_made_up_files(AtlasContents* contents)
{
    contents->file_notes =
        file_notes(*contents->world, *contents->towns, LookFileRead{file_absent, {}}, "");
}

inline void make_up_contents(AtlasContents* contents, const std::uint8_t* map,
                             const std::uint8_t* room_file)
{
    contents->map = map;
    contents->room_file = room_file;
    contents->level_width = 128;
    contents->level_height = 64;
    contents->room_width = 176;
    contents->room_height = 176;
    load_built_in_names(&contents->names);
    contents->world = &absent_world();
    contents->towns = &absent_towns();
    contents->small_map_width = 512;
    contents->small_map_height = 512;
    note_made_up_files(contents);
}
