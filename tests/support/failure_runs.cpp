/*
 * Makes the input files of the failure tests in memory, puts them in a folder and collects the
 * pictures a run leaves there. lay_out writes a file set, and pictures_with_bytes returns one of
 * the same form, so the results of two runs can be compared directly. For runs as another user,
 * ReachableProgram opens a temporary folder and copies the program into it.
 */
#include "tests/support/failure_runs.h"

#include <algorithm>
#include <filesystem>

#include "fixtures/bmp_fixture.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "fixtures/room_builder.h"

namespace fs = std::filesystem;

FileBytes level_sheet_file(int bit_count, int tile_size)
{
    const int width = 16 * tile_size;
    const int height = 17 * tile_size;
    return build_bmp(width, height, bit_count, full_test_palette(bit_count),
                     test_pixels(width, height, bit_count, 11));
}

FileBytes level_map_file()
{
    // 37 is odd, so i * 37 takes all 256 byte values within each block of 256, and i / 256 shifts
    // each block by one: byte 0 is 0, byte 256 is 1.
    FileBytes map(4096);
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<std::uint8_t>(i * 37 + i / 256);
    return map;
}

FileBytes room_sheet_file(int bit_count, int tile_size)
{
    SheetPicture sheet = make_tile_sheet(tile_size, tile_size);
    if (bit_count == 24)
        sheet = expand_to_24_bits(sheet);
    return sheet_bmp_bytes(sheet);
}

FileBytes room_mask_file(int tile_size)
{
    return sheet_bmp_bytes(make_mask_sheet(
        tile_size, tile_size, [](int tile, int column, int row) { return (tile + column + row) % 3 == 0; }));
}

FileBytes disk_image_with(const std::string& name, const FileBytes& contents, bool fdi_header)
{
    constexpr int sectors_before_data = 11;  // boot sector, two FATs, root directory
    // Rounds up to whole sectors; with 512-byte sectors, 4096 bytes take 8 clusters, 19 sectors in
    // all. An empty file takes none, and the minimum of 12 still leaves one data sector.
    const int clusters =
        static_cast<int>((contents.size() + Fat12Disk::sector_bytes - 1) / Fat12Disk::sector_bytes);
    Fat12Disk disk(std::max(12, sectors_before_data + clusters));
    disk.add_file(name, contents);
    return fdi_header ? disk.fdi() : disk.disk();
}

void lay_out(const TempFolder& folder, const FileSet& files)
{
    for (const auto& [name, bytes] : files)
        write_file(folder.file(name), bytes);
}

FileSet pictures_with_bytes(const std::string& folder)
{
    FileSet pictures;
    for (const std::string& name : pictures_in(folder))
        pictures[name] = read_file(folder + "/" + name);
    return pictures;
}

void open_folder(const std::string& folder, bool writable)
{
    fs::perms perms = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    if (writable)
        perms |= fs::perms::group_write | fs::perms::others_write;
    fs::permissions(folder, perms);
}

ReachableProgram::ReachableProgram(const std::string& program)
    : path_(folder_.file(fs::path(program).filename().string()))
{
    // mkdtemp lets only the owner in, so the folder must be opened to others. The owner keeps the
    // write right that the copy needs.
    open_folder(folder_.path(), false);
    fs::copy_file(program, path_);
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
}
