/*
 * Packs the same three game files into a fresh FAT12 disk for each image and returns its bytes,
 * through fdi() for one and disk() for the other.
 */
#include "tools/sample_disks.h"

#include "dungeon/dungeons.h"
#include "dungeon/tile_names.h"
#include "fixtures/fat12_writer.h"

// The three vectors share one type, so swapped arguments would still compile and put contents
// under the wrong file name.
std::vector<std::uint8_t> make_pc98_image(const std::vector<std::uint8_t>& levels,
                                          const std::vector<std::uint8_t>& rooms,
                                          const std::vector<std::uint8_t>& names)
{
    Fat12Disk disk;
    disk.add_file(map_file_name, levels);
    disk.add_file(room_file_name, rooms);
    disk.add_file(look_file_name, names);
    return disk.fdi();
}

std::vector<std::uint8_t> make_x68k_image(const std::vector<std::uint8_t>& levels,
                                          const std::vector<std::uint8_t>& rooms,
                                          const std::vector<std::uint8_t>& names)
{
    Fat12Disk disk;
    disk.add_file(look_file_name, names);
    disk.add_file(room_file_name, rooms);
    disk.add_file(map_file_name, levels);
    return disk.disk();
}
