// The surface and the underworld: chunks put in their places by the chunk
// table (open sea as deep water), UNDER.DAT's chunks in order, and files of
// the wrong length refused.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "world/world_map.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A tile that tells its spot: no two chunks, rows or columns of a chunk
// alike, and never deep water.
std::uint8_t tile_of(int x, int y)
{
    // The remainder keeps the sum within 2 to 251, so it fits a byte. At (5, 9) it is 2 + (35 +
    // 117) % 250 = 154. Distant spots may share a tile, which the search for a tile's spots below
    // makes use of.
    return static_cast<std::uint8_t>(2 + (x * 7 + y * 13 + (x / 16) * 31 + (y / 16) * 5) % 250);
}

// The tiles lie row by row over the whole map, not chunk by chunk. The fixture builders do the
// cutting into chunks, so a reader that mixed up the two orders would give wrong tiles.
WorldTiles pattern_tiles()
{
    WorldTiles tiles(static_cast<std::size_t>(world_side) * world_side);
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            tiles[static_cast<std::size_t>(y * world_side + x)] = tile_of(x, y);
    return tiles;
}

// What one build call gave back. The map comes along even after a failure, so that tests can check
// that it holds no tiles.
struct Built {
    int status;
    FileFaults faults;
    WorldMap map;
};

// The table has a fixed 256 entries and goes without a length, while the chunk file's length is
// passed on. For an empty file data() may be null, so the length is what counts.
Built surface_from(const std::array<std::uint8_t, 256>& table, const Bytes& brit)
{
    Built built{0, {}, {}};
    built.status = build_surface(table.data(), brit.data(), brit.size(), &built.map, &built.faults);
    return built;
}

Built underworld_from(const Bytes& under)
{
    Built built{0, {}, {}};
    built.status = build_underworld(under.data(), under.size(), &built.map, &built.faults);
    return built;
}

TEST(WorldMap, NumbersChunksRowByRow)
{
    EXPECT_EQ(chunk_of(0, 0), 0);
    EXPECT_EQ(chunk_of(15, 15), 0);
    EXPECT_EQ(chunk_of(16, 0), 1);
    EXPECT_EQ(chunk_of(0, 16), 16);
    // Column 224 / 16 = 14 and row 133 / 16 = 8 give chunk 8 * 16 + 14 = 142. Swapping x and y
    // would give 232 here, which the corner cases (0, 0) and (255, 255) could not show.
    EXPECT_EQ(chunk_of(224, 133), 8 * 16 + 14);
    EXPECT_EQ(chunk_of(255, 255), 255);
}

// A plain function pointer is enough for at_sea, since the lambdas in the cases capture nothing.
struct SeaCase {
    const char* label;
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
    // The builder makes the chunk table and the chunk file together, so this is a round trip: what
    // it cuts apart, build_surface has to put back in place.
    const SurfaceFiles files = build_surface_files(tiles, open_sea);
    const Built built = surface_from(files.chunk_index, files.brit);
    ASSERT_EQ(built.status, 0) << built.faults.unreadable;
    EXPECT_TRUE(used_whole(built.faults));
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x) {
            const bool sea = open_sea[static_cast<std::size_t>(chunk_of(x, y))];
            // An assertion rather than an expectation, so that a misplaced chunk stops the test at
            // its first wrong tile instead of reporting thousands.
            ASSERT_EQ(tile_at(built.map, x, y), sea ? deep_water_tile : tile_of(x, y))
                << "x " << x << " y " << y;
        }
}

// The edge case takes the first and last column and the first and last row of chunks. As a row has
// 16 chunks, an odd number means an odd column, so every other chunk makes stripes from north to
// south.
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
    int land_chunks;  // the first ones, named 0 to land_chunks - 1
    int length;
    const char* unreadable;  // "": the surface is read
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.label;
}

class SurfaceLengths : public testing::TestWithParam<LengthCase> {};

TEST_P(SurfaceLengths, MustBeWholeChunksHoldingEveryChunkTheTableNames)
{
    std::array<std::uint8_t, 256> table{};
    // The entry 0xFF stands for open sea, so the table starts as all sea and the loop names land
    // from chunk 0 on. With 255 land chunks the highest index is 254, and 0xFF keeps its meaning.
    table.fill(0xFF);
    for (int n = 0; n < GetParam().land_chunks; ++n)
        table[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n);
    const Built built = surface_from(table, Bytes(static_cast<std::size_t>(GetParam().length), 5));
    // An empty text means that the file should be taken, and the status, the fault and the tiles
    // must all agree on it.
    const bool read = *GetParam().unreadable == '\0';
    EXPECT_EQ(built.status, read ? 0 : file_unreadable);
    EXPECT_EQ(built.faults.unreadable, GetParam().unreadable);
    EXPECT_EQ(built.map.tiles != nullptr, read);
}

// The 205 chunks named need 205 * 256 = 52480 bytes. 52479 is no multiple of 256; 52224 is 204
// whole chunks, 0 to 203, so chunk 204 is missing. Spare chunks past the named ones do no harm,
// and an all-sea table is content with an empty file.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceLengths,
    testing::Values(LengthCase{"a byte short", 205, 52479,
                               "52479 bytes, no whole number of chunks of 256"},
                    LengthCase{"a chunk short", 205, 52224,
                               "holds no chunk 204 (its 204 chunks count from 0), which DATA.OVL's "
                               "chunk table names"},
                    LengthCase{"a chunk more", 205, 52736, ""},
                    LengthCase{"all 256 chunks for 255", 255, 65536, ""},
                    LengthCase{"empty for one chunk", 1, 0,
                               "holds no chunk 0 (its 0 chunks count from 0), which DATA.OVL's "
                               "chunk table names"},
                    LengthCase{"a chunk for an all-sea table", 0, 256, ""},
                    LengthCase{"empty for an all-sea table", 0, 0, ""}),
    CaseName());

// A table that names chunks in any order and one twice is taken as it is;
// a chunk past the file is never read.
TEST(SurfaceChunks, LieWhereATableInAnyOrderSays)
{
    std::array<std::uint8_t, 256> table{};
    table.fill(0xFF);
    table[0] = 1;
    table[1] = 0;
    table[17] = 1;
    // Two chunks of 256 bytes: the file's chunk 0 is all 4 and its chunk 1 all 6. Entry 17 is the
    // chunk at (16, 16), so it shows 6 as entry 0 does.
    Bytes brit(512, 4);
    std::fill(brit.begin() + 256, brit.end(), 6);
    const Built built = surface_from(table, brit);
    ASSERT_EQ(built.status, 0);
    EXPECT_EQ(tile_at(built.map, 0, 0), 6);
    EXPECT_EQ(tile_at(built.map, 16, 0), 4);
    EXPECT_EQ(tile_at(built.map, 16, 16), 6);
    EXPECT_EQ(tile_at(built.map, 32, 0), deep_water_tile);
    // The file holds chunks 0 and 1, so index 2 is the first one past its end.
    table[1] = 2;
    const Built past = surface_from(table, brit);
    EXPECT_EQ(past.status, file_unreadable);
    EXPECT_EQ(past.faults.unreadable,
              "holds no chunk 2 (its 2 chunks count from 0), which DATA.OVL's chunk table names");
}

TEST(Underworld, HoldsAll256ChunksInOrder)
{
    // The underworld has no chunk table, so a chunk's place in the file is its place on the map
    // and no tile is turned into sea.
    const Built built = underworld_from(build_underworld_file(pattern_tiles()));
    ASSERT_EQ(built.status, 0) << built.faults.unreadable;
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            ASSERT_EQ(tile_at(built.map, x, y), tile_of(x, y)) << "x " << x << " y " << y;
}

class UnderworldLengths : public testing::TestWithParam<int> {};

TEST_P(UnderworldLengths, OtherThan65536BytesCannotBeRead)
{
    const Built built = underworld_from(Bytes(static_cast<std::size_t>(GetParam()), 3));
    EXPECT_EQ(built.status, file_unreadable);
    EXPECT_EQ(built.faults.unreadable, std::to_string(GetParam()) +
                                           " bytes, not the 65536 of the 256 chunks of the whole map");
    EXPECT_EQ(built.map.tiles, nullptr);
}

// 65535 and 65537 are a byte off on either side. 256 and 131072 are whole chunks and are still
// refused, because the underworld must have its 256 chunks exactly.
INSTANTIATE_TEST_SUITE_P(Lengths, UnderworldLengths, testing::Values(0, 256, 65535, 65537, 131072));

TEST(WorldMap, FindsEverySpotOfATileRowByRow)
{
    const Built built = underworld_from(build_underworld_file(pattern_tiles()));
    ASSERT_EQ(built.status, 0);
    const std::vector<MapSpot> spots = find_tile_spots(built.map, tile_of(5, 9));
    ASSERT_FALSE(spots.empty());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(tile_at(built.map, spots[i].x, spots[i].y), tile_of(5, 9));
        if (i > 0) {
            // Strictly rising positions prove the order and also that no spot is given twice.
            // Together with the matching tiles and the count below, that makes the list exactly
            // the right one.
            EXPECT_LT(spots[i - 1].y * world_side + spots[i - 1].x, spots[i].y * world_side + spots[i].x);
        }
    }
    int count = 0;
    // Counts the spots from the pattern itself, without the map or the search, adding 1 for each
    // comparison that holds.
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            count += tile_of(x, y) == tile_of(5, 9);
    EXPECT_EQ(static_cast<int>(spots.size()), count);
    EXPECT_TRUE(find_tile_spots(built.map, deep_water_tile).empty());
}

}  // namespace
