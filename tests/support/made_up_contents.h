// Atlas contents for pages written without a run, over a level map and a
// room file a test makes up: the built-in tile names, pictures of the sizes
// the tests' sheets would give (8 x 8 level tiles of 16 x 8 pixels, 11 x 11
// room tiles of 16 x 16, 32 x 32 town tiles of 16 x 16), and a world and
// towns whose files are all absent, and the notes of their files; a test
// that puts in a world or towns of its own notes their files again.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeons.h"
#include "dungeon/tile_names.h"
#include "fixtures/file_bytes.h"
#include "fixtures/room_builder.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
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

// The world and the towns the model reads from the files of a folder (or
// laid out in a folder of their own), none of them worth a line, and the
// contents a run would hand the pages, with the notes of the files.
struct MadeUpPlaces {
    std::vector<std::uint8_t> map = std::vector<std::uint8_t>(map_file_bytes, 0);
    std::vector<std::uint8_t> rooms = make_room_file();
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<Towns> towns = std::make_unique<Towns>();
    AtlasContents contents{};

    explicit MadeUpPlaces(const std::map<std::string, std::vector<std::uint8_t>>& files)
    {
        TempFolder folder;
        for (const auto& [name, bytes] : files)
            write_file(folder.file(name), bytes);
        load(folder.path());
    }

    explicit MadeUpPlaces(const std::string& folder) { load(folder); }

    void load(const std::string& folder)
    {
        {
            InFolder here(folder);
            MessageCatcher catcher;
            EXPECT_EQ(load_world(Port::pc, nullptr, world.get()), 0);
            EXPECT_EQ(load_towns(Port::pc, nullptr, *world, towns.get()), 0);
            EXPECT_EQ(catcher.take(), "");
        }
        make_up_contents(&contents, map.data(), rooms.data());
        contents.world = world.get();
        contents.towns = towns.get();
        note_made_up_files(&contents);
        contents.room_sheet = "room-sheet.png";
    }
};
