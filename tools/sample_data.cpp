// sample_data FOLDER: writes a made-up data set for the programs into the
// folder (made if missing): the game files (levels, rooms, tile names, the
// world's files and the small maps with their people and talk) as plain
// files and on both disk images, a tile file, and numbered template tile
// sheets. The same bytes on every run.
#include <array>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/message.h"
#include "dungeon/dungeons.h"
#include "dungeon/tile_names.h"
#include "gamedata/gamedata.h"
#include "gamedata/tiles_file.h"
#include "tools/sample_disks.h"
#include "tools/sample_files.h"
#include "tools/sample_levels.h"
#include "tools/sample_names.h"
#include "tools/sample_rooms.h"
#include "tools/sample_tiles.h"
#include "tools/sample_towns.h"
#include "tools/sample_world.h"
#include "tools/template_sheets.h"
#include "world/overlay_tables.h"
#include "world/signs.h"
#include "world/world_map.h"

namespace {

// A folder that is there already is used as it is.
int make_folder(const char* folder)
{
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (!error)
        return 0;
    print_message("error: make folder '%s'\n", folder);
    return -1;
}

int write_sample_set(const char* folder)
{
    const std::vector<std::uint8_t> levels = make_sample_levels();
    const std::vector<std::uint8_t> rooms = make_sample_rooms();
    const std::vector<std::uint8_t> names = make_sample_look_file();
    const SampleWorld world = make_sample_world();
    const std::array<SampleTownFile, 4> towns = make_sample_towns();
    std::vector<SampleFile> game_files = {
        {map_file_name, &levels},             {room_file_name, &rooms},
        {look_file_name, &names},             {overlay_file_name, &world.overlay},
        {surface_file_name, &world.surface},  {underworld_file_name, &world.underworld},
        {signs_file_name, &world.signs},
    };
    std::vector<std::string> town_names;
    for (const SampleTownFile& file : towns)
        for (const char* extension : {".DAT", ".NPC", ".TLK"})
            town_names.push_back(std::string(file.stem) + extension);
    for (std::size_t i = 0; i < towns.size(); ++i) {
        game_files.push_back({town_names[3 * i].c_str(), &towns[i].maps});
        game_files.push_back({town_names[3 * i + 1].c_str(), &towns[i].people});
        game_files.push_back({town_names[3 * i + 2].c_str(), &towns[i].talk});
    }
    for (const SampleFile& file : game_files)
        if (write_sample_bytes(folder, file.name, *file.bytes) != 0)
            return -1;
    if (write_sample_bytes(folder, port_disk_image(Port::pc98, nullptr),
                           make_pc98_image(game_files)) != 0 ||
        write_sample_bytes(folder, port_disk_image(Port::x68k, nullptr),
                           make_x68k_image(game_files)) != 0 ||
        write_sample_bytes(folder, tile_file_name, make_sample_tile_file()) != 0)
        return -1;
    return write_template_sheets(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '-') {
        print_message("usage: sample_data FOLDER\n");
        return 1;
    }
    if (make_folder(argv[1]) != 0)
        return 1;
    // The disk and sheet builders report running out of memory by throwing.
    try {
        return write_sample_set(argv[1]) == 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        print_message("error: %s\n", failure.what());
        return 1;
    }
}
