// The surface and the underworld: chunks put in their places by the chunk
// table (open sea as deep water), UNDER.DAT's chunks in order, and files of
// the wrong length refused.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/file_bytes.h"
#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"
#include "world/world_map.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A tile that tells its spot: no two chunks, rows or columns of a chunk
// alike, and never deep water.
std::uint8_t tile_of(int x, int y)
{
    // The sum is cut down to 0 to 249 and moved up by 2, so the tiles run from 2 to 251 and fit in
    // a byte. Tile (5, 9) gives 35 + 117 = 152, hence 154; tile (16, 0) gives 112 + 31 = 143,
    // hence 145.
    return static_cast<std::uint8_t>(2 + (x * 7 + y * 13 + (x / 16) * 31 + (y / 16) * 5) % 250);
}

WorldTiles pattern_tiles()
{
    // Tiles lie row by row, with (x, y) at y * world_side + x, which is the layout handed to the
    // fixture builders.
    WorldTiles tiles(static_cast<std::size_t>(world_side) * world_side);
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            tiles[static_cast<std::size_t>(y * world_side + x)] = tile_of(x, y);
    return tiles;
}

// What a build gave back and what it printed meanwhile. The map is kept after a refusal too, so
// that a test can check that it holds no tiles.
struct Built {
    int status;
    std::string messages;
    WorldMap map;
};

Built surface_from(const std::array<std::uint8_t, 256>& table, const Bytes& brit)
{
    Built built{0, "", {}};
    // The catcher must stand before the build starts, or the line of a refusal would not end up in
    // messages.
    MessageCatcher catcher;
    built.status = build_surface(table.data(), brit.data(), brit.size(), "BRIT.DAT", &built.map);
    built.messages = catcher.take();
    return built;
}

Built underworld_from(const Bytes& under)
{
    Built built{0, "", {}};
    MessageCatcher catcher;
    built.status = build_underworld(under.data(), under.size(), "UNDER.DAT", &built.map);
    built.messages = catcher.take();
    return built;
}

TEST(WorldMap, NumbersChunksRowByRow)
{
    EXPECT_EQ(chunk_of(0, 0), 0);
    EXPECT_EQ(chunk_of(15, 15), 0);
    EXPECT_EQ(chunk_of(16, 0), 1);
    EXPECT_EQ(chunk_of(0, 16), 16);
    // 224 / 16 is column 14 and 133 / 16 rounds down to row 8, so the chunk is 8 * 16 + 14 = 142.
    EXPECT_EQ(chunk_of(224, 133), 8 * 16 + 14);
    EXPECT_EQ(chunk_of(255, 255), 255);
}

struct SeaCase {
    const char* label;
    // A plain function pointer, so the lambdas of the cases cannot capture anything.
    bool (*at_sea)(int chunk);
};

void PrintTo(const SeaCase& c, std::ostream* out)
{
    *out << c.label;
}

class SurfaceChunks : public testing::TestWithParam<SeaCase> {};

TEST_P(SurfaceChunks, LieWhereTheTableSaysAndOpenSeaIsDeepWater)
{
    std::array<bool, 256> open_sea{};
    for (int n = 0; n < 256; ++n)
        open_sea[static_cast<std::size_t>(n)] = GetParam().at_sea(n);
    const WorldTiles tiles = pattern_tiles();
    // The chunk table and the file are built from the same tiles and the same sea chunks, so the
    // two agree in number and order.
    const SurfaceFiles files = build_surface_files(tiles, open_sea);
    const Built built = surface_from(files.chunk_index, files.brit);
    ASSERT_EQ(built.status, 0) << built.messages;
    EXPECT_EQ(built.messages, "");
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x) {
            const bool sea = open_sea[static_cast<std::size_t>(chunk_of(x, y))];
            // ASSERT stops at the first tile that differs, where EXPECT could print up to 65536
            // failures.
            ASSERT_EQ(tile_at(built.map, x, y), sea ? deep_water_tile : tile_of(x, y))
                << "x " << x << " y " << y;
        }
}

// "The edge at sea" is the outer ring of the 16 by 16 chunks: n % 16 picks the left and right
// columns, n < 16 and n >= 240 the top and bottom rows. That is 60 chunks of sea around 14 * 14 =
// 196 of land.
INSTANTIATE_TEST_SUITE_P(
    Tables, SurfaceChunks,
    testing::Values(SeaCase{"only the last chunk at sea", [](int n) { return n == 255; }},
                    SeaCase{"all sea", [](int) { return true; }},
                    SeaCase{"the edge at sea",
                            [](int n) { return n % 16 == 0 || n % 16 == 15 || n < 16 || n >= 240; }},
                    SeaCase{"every other chunk", [](int n) { return n % 2 == 1; }},
                    SeaCase{"only the last chunk land", [](int n) { return n != 255; }}),
    CaseName());

struct LengthCase {
    const char* label;
    int land_chunks;  // the first ones
    int length;
    const char* message;
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.label;
}

class SurfaceLengths : public testing::TestWithParam<LengthCase> {};

TEST_P(SurfaceLengths, MustHoldExactlyTheChunksTheTableNames)
{
    std::array<std::uint8_t, 256> table{};
    // 0xFF marks open sea, which takes no room in BRIT.DAT. The loop then numbers the land chunks
    // from 0, so 205 of them get 0 to 204 and call for 205 * 256 = 52480 bytes.
    table.fill(0xFF);
    for (int n = 0; n < GetParam().land_chunks; ++n)
        table[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n);
    const Built built = surface_from(table, Bytes(static_cast<std::size_t>(GetParam().length), 5));
    EXPECT_EQ(built.status, -1);
    EXPECT_EQ(built.messages, std::string("error: world 'BRIT.DAT': ") + GetParam().message + "\n");
    EXPECT_EQ(built.map.tiles, nullptr);
}

// A table can number at most 255 land chunks, 0 to 254, as 0xFF is the sea mark. A file of all 256
// chunks is therefore a chunk too long even for the fullest table.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceLengths,
    testing::Values(LengthCase{"a byte short", 205, 52479,
                               "52479 bytes, not the 52480 of the 205 chunks that DATA.OVL's chunk "
                               "table names"},
                    LengthCase{"a chunk more", 205, 52736,
                               "52736 bytes, not the 52480 of the 205 chunks that DATA.OVL's chunk "
                               "table names"},
                    LengthCase{"all 256 chunks for 255", 255, 65536,
                               "65536 bytes, not the 65280 of the 255 chunks that DATA.OVL's chunk "
                               "table names"},
                    LengthCase{"empty for one chunk", 1, 0,
                               "0 bytes, not the 256 of the 1 chunks that DATA.OVL's chunk table "
                               "names"},
                    LengthCase{"a chunk for an all-sea table", 0, 256,
                               "256 bytes, not the 0 of the 0 chunks that DATA.OVL's chunk table "
                               "names"}),
    CaseName());

// A table that the overlay reader would refuse still reads nothing outside
// the file.
TEST(SurfaceLengths, RefuseAChunkPastTheFileThatAnUncheckedTableNames)
{
    std::array<std::uint8_t, 256> table{};
    table.fill(0xFF);
    // Two named chunks make 512 bytes the right length, so the count alone lets this file through.
    // Chunk 200 would start at 200 * 256 = 51200, far past the end, so the index itself must be
    // held against the length too.
    table[0] = 0;
    table[1] = 200;
    const Built built = surface_from(table, Bytes(512, 5));
    EXPECT_EQ(built.status, -1);
    EXPECT_EQ(built.messages,
              "error: world 'BRIT.DAT': holds no chunk 200, which DATA.OVL's chunk table names\n");
}

TEST(Underworld, HoldsAll256ChunksInOrder)
{
    const Built built = underworld_from(build_underworld_file(pattern_tiles()));
    // A refused map has no tiles to read, so the loops may run only after status 0.
    ASSERT_EQ(built.status, 0) << built.messages;
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            ASSERT_EQ(tile_at(built.map, x, y), tile_of(x, y)) << "x " << x << " y " << y;
}

class UnderworldLengths : public testing::TestWithParam<int> {};

TEST_P(UnderworldLengths, OtherThan65536BytesAreRefused)
{
    const Built built = underworld_from(Bytes(static_cast<std::size_t>(GetParam()), 3));
    EXPECT_EQ(built.status, -1);
    EXPECT_EQ(built.messages, "error: world 'UNDER.DAT': " + std::to_string(GetParam()) +
                                  " bytes, not the 65536 of the 256 chunks of the whole map\n");
    EXPECT_EQ(built.map.tiles, nullptr);
}

// The lengths lie a byte either side of 65536, or are whole numbers of chunks (0, 1 and 512) that
// a check for multiples of 256 would let pass.
INSTANTIATE_TEST_SUITE_P(Lengths, UnderworldLengths, testing::Values(0, 256, 65535, 65537, 131072));

TEST(WorldMap, FindsEverySpotOfATileRowByRow)
{
    const Built built = underworld_from(build_underworld_file(pattern_tiles()));
    ASSERT_EQ(built.status, 0);
    const std::vector<MapSpot> spots = find_tile_spots(built.map, tile_of(5, 9));
    // With no spots at all the loop below would check nothing and still pass.
    ASSERT_FALSE(spots.empty());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(tile_at(built.map, spots[i].x, spots[i].y), tile_of(5, 9));
        // Each spot's place in the row-by-row order must be greater than the last one's, which
        // rules out repeats as well as disorder.
        if (i > 0) {
            EXPECT_LT(spots[i - 1].y * world_side + spots[i - 1].x, spots[i].y * world_side + spots[i].x);
        }
    }
    int count = 0;
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            count += tile_of(x, y) == tile_of(5, 9);
    // The spots are distinct and all show the tile, so an equal count proves that none was left
    // out.
    EXPECT_EQ(static_cast<int>(spots.size()), count);
    EXPECT_TRUE(find_tile_spots(built.map, deep_water_tile).empty());
}

// The maps from the files of a folder: absent files are reported as such,
// with nothing printed, and the line of a refused file names it.
TEST(WorldMapFiles, AreAbsentQuietlyAndRefusedByName)
{
    TempFolder folder;
    InFolder here(folder.path());
    std::array<std::uint8_t, 256> table{};
    table.fill(0xFF);
    // Chunk 17 is column 1 of row 1, so the one land chunk covers x and y from 16 to 31. (15, 16),
    // just left of it, is in chunk 16 and stays sea.
    table[17] = 0;
    WorldMap map;
    MessageCatcher catcher;
    EXPECT_EQ(load_surface(Port::pc, nullptr, table.data(), &map), file_absent);
    EXPECT_EQ(load_underworld(Port::pc, nullptr, &map), file_absent);
    // This port reads from a disk image. An absent image is a failure with lines of its own, while
    // an absent file in the PC folder is quiet.
    EXPECT_EQ(load_underworld(Port::pc98, nullptr, &map), -1);
    EXPECT_EQ(catcher.take(), "open error 'U5_Program.fdi'\nerror: read disk image 'U5_Program.fdi'\n");
    write_file(folder.file("BRIT.DAT"), Bytes(256, 9));
    write_file(folder.file("UNDER.DAT"), Bytes(1000, 9));
    MessageCatcher second;
    EXPECT_EQ(load_surface(Port::pc, nullptr, table.data(), &map), 0);
    EXPECT_EQ(tile_at(map, 16, 16), 9);
    EXPECT_EQ(tile_at(map, 15, 16), deep_water_tile);
    EXPECT_EQ(load_underworld(Port::pc, nullptr, &map), -1);
    // The map still held the surface from the load above, so this also shows that a refused load
    // leaves no old tiles behind.
    EXPECT_EQ(map.tiles, nullptr);
    EXPECT_EQ(second.take(),
              "error: world 'UNDER.DAT': 1000 bytes, not the 65536 of the 256 chunks of the whole map\n");
}

}  // namespace
