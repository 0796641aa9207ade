#include "tools/sample_disks.h"

#include "fixtures/fat12_writer.h"

std::vector<std::uint8_t> make_pc98_image(const std::vector<SampleFile>& files)
{
    Fat12Disk disk;
    for (const SampleFile& file : files)
        disk.add_file(file.name, *file.bytes);
    return disk.fdi();
}

std::vector<std::uint8_t> make_x68k_image(const std::vector<SampleFile>& files)
{
    Fat12Disk disk;
    for (auto file = files.rbegin(); file != files.rend(); ++file)
        disk.add_file(file->name, *file->bytes);
    return disk.disk();
}
