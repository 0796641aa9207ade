#include "tools/sample_disks.h"

#include "fixtures/fat12_writer.h"

std::vector<std::uint8_t> make_pc98_image(const std::vector<std::uint8_t>& levels,
                                          const std::vector<std::uint8_t>& rooms,
                                          const std::vector<std::uint8_t>& names)
{
    Fat12Disk disk;
    disk.add_file("DUNGEON.DAT", levels);
    disk.add_file("DUNGEON.CBT", rooms);
    disk.add_file("LOOK2.DAT", names);
    return disk.fdi();
}

std::vector<std::uint8_t> make_x68k_image(const std::vector<std::uint8_t>& levels,
                                          const std::vector<std::uint8_t>& rooms,
                                          const std::vector<std::uint8_t>& names)
{
    Fat12Disk disk;
    disk.add_file("LOOK2.DAT", names);
    disk.add_file("DUNGEON.CBT", rooms);
    disk.add_file("DUNGEON.DAT", levels);
    return disk.disk();
}
