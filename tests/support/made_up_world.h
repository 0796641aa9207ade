// A made-up world for the tests of the world's pages, read by the world
// model from its files in a folder of its own, each file left out on
// request. Over the made-up tables of fixtures/world_files.h (place p at
// (3 + 6p, 250 - 5p), shrine 7 at (0, 0)):
// - Moonglow, named, on a town's tile at (232, 135);
// - the surface land but for its last chunk, the Codex at (140, 100), and
//   signposts at (22, 30) with a rune sign of two lines, at (78, 30) with a
//   plain one, at (90, 30) with the blank half of one, and at (50, 30) with
//   none; a plain sign without a signpost at (10, 10);
// - the underworld with a signpost at (60, 60) and a plain sign there, and
//   the keep tile at Ararat's spot (147, 130), plain ground on the surface:
//   Ararat lies below;
// - a sign of Moonglow's own map, which no world page shows.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "fixtures/file_bytes.h"
#include "fixtures/world_files.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
#include "world/world.h"

namespace made_up_world_files {

constexpr int moonglow_x = 232;
constexpr int moonglow_y = 135;
constexpr int ararat_x = 3 + 6 * 24;
constexpr int ararat_y = 250 - 5 * 24;

inline void put(WorldTiles& tiles, int x, int y, std::uint8_t tile)
{
    tiles.at(static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)) = tile;
}

inline std::array<WorldBytes, 4> files()
{
    WorldTiles surface(256 * 256, 5);
    put(surface, moonglow_x, moonglow_y, 20);
    put(surface, 140, 100, 17);
    for (int x : {22, 50, 78, 90})
        put(surface, x, 30, 164);
    std::array<bool, 256> open_sea{};
    open_sea[255] = true;
    const SurfaceFiles cut = build_surface_files(surface, open_sea);
    OverlayContents contents = made_up_overlay_contents();
    contents.chunk_index = cut.chunk_index;
    contents.place_names[0] = "MOONGLOW";
    contents.place_x[0] = moonglow_x;
    contents.place_y[0] = moonglow_y;
    WorldTiles underworld(256 * 256, 7);
    put(underworld, 60, 60, 164);
    put(underworld, ararat_x, ararat_y, 18);
    const WorldBytes signs = build_signs_file({
        {0, 0, 22, 30, rune_sign_text("[E@LO]@ROADggMORE")},
        {0, 0, 78, 30, plain_sign_text("Sample Road\nnorth")},
        {0, 0, 90, 30, WorldBytes{0x0A}},
        {0, 0, 10, 10, plain_sign_text("Off the road")},
        {0, -1, 60, 60, plain_sign_text("Deep below")},
        {1, 0, 5, 5, plain_sign_text("The Inn")},
    });
    return {build_overlay(contents), cut.brit, build_underworld_file(underworld), signs};
}

}  // namespace made_up_world_files

// Which files a made-up world leaves out.
struct WorldFilesLeftOut {
    bool overlay = false;
    bool surface = false;
    bool underworld = false;
    bool signs = false;
};

struct MadeUpWorld {
    std::unique_ptr<World> world = std::make_unique<World>();
    int status = 0;
    std::string messages;  // what loading it printed
};

inline MadeUpWorld made_up_world(WorldFilesLeftOut left_out = {})
{
    const std::array<WorldBytes, 4> bytes = made_up_world_files::files();
    const bool leave[] = {left_out.overlay, left_out.surface, left_out.underworld, left_out.signs};
    const char* const names[] = {"DATA.OVL", "BRIT.DAT", "UNDER.DAT", "SIGNS.DAT"};
    TempFolder folder;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!leave[i])
            write_file(folder.file(names[i]), bytes[i]);
    MadeUpWorld made;
    InFolder here(folder.path());
    MessageCatcher catcher;
    made.status = load_world(Port::pc, nullptr, made.world.get());
    made.messages = catcher.take();
    return made;
}
