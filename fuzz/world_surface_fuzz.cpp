// The surface from DATA.OVL's chunk table and BRIT.DAT, as the world reads
// it: the table is read with the rest of the overlay (a made-up one, the
// fuzzer's table put in it) whatever its order, then cuts BRIT.DAT into the
// map. No read past either file; the map is built exactly when BRIT.DAT is
// a whole number of chunks and holds every chunk the table names, each in
// its place and open sea deep water.
//
// Input: a mode byte (bit 0: the table as given, else one made from the
// next 256 bytes' low bits: set for open sea, the other chunks counted up),
// 256 table bytes, then BRIT.DAT.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fixtures/world_files.h"
#include "fuzz/fuzz_input.h"
#include "world/overlay_tables.h"
#include "world/world_map.h"

namespace {

constexpr int mode_table_as_given = 1;

const WorldBytes& overlay_template()
{
    static const WorldBytes overlay = build_overlay(made_up_overlay_contents());
    return overlay;
}

// Every tile where the table and the file put it.
bool map_matches(const WorldMap& map, const std::uint8_t table[world_chunks],
                 const std::vector<std::uint8_t>& brit)
{
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x) {
            const int index = table[chunk_of(x, y)];
            const std::size_t in_chunk =
                static_cast<std::size_t>(y % chunk_side * chunk_side + x % chunk_side);
            const int expected =
                index == open_sea_chunk
                    ? deep_water_tile
                    : brit[static_cast<std::size_t>(index) * chunk_bytes + in_chunk];
            if (tile_at(map, x, y) != expected)
                return false;
        }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    const bool as_given = (input.byte() & mode_table_as_given) != 0;
    std::uint8_t table[world_chunks];
    int next = 0;
    for (int n = 0; n < world_chunks; ++n) {
        const std::uint8_t byte = input.byte();
        if (as_given)
            table[n] = byte;
        else
            table[n] = (byte & 1) != 0 ? open_sea_chunk : static_cast<std::uint8_t>(next++);
    }
    // Exact-size copies, so that a read past the end is caught.
    const std::vector<std::uint8_t> brit(input.rest(), input.rest() + input.rest_size());
    std::vector<std::uint8_t> overlay = overlay_template();
    std::memcpy(overlay.data() + overlay_at::chunk_table, table, world_chunks);

    auto tables = std::make_unique<OverlayTables>();
    FileFaults overlay_faults;
    const int read =
        read_overlay_tables(overlay.data(), overlay.size(), tables.get(), &overlay_faults);
    FUZZ_CHECK(read == 0 && used_whole(overlay_faults));
    FUZZ_CHECK(std::memcmp(tables->chunk_index, table, world_chunks) == 0);

    const std::size_t file_chunks = brit.size() / chunk_bytes;
    bool all_inside = true;
    for (int n = 0; n < world_chunks; ++n)
        all_inside = all_inside && (table[n] == open_sea_chunk || table[n] < file_chunks);
    WorldMap surface;
    FileFaults faults;
    const int built = build_surface(table, brit.data(), brit.size(), &surface, &faults);
    FUZZ_CHECK(built == 0 || built == file_unreadable);
    FUZZ_CHECK((built == 0) == (brit.size() % chunk_bytes == 0 && all_inside));
    FUZZ_CHECK((built == 0) == (surface.tiles != nullptr));
    FUZZ_CHECK((built == 0) == faults.unreadable.empty());
    if (built == 0)
        FUZZ_CHECK(map_matches(surface, table, brit));
    return 0;
}
