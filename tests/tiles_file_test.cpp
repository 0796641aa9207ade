// The tile file's LZW decoder: round trips through the test encoder over
// every width, resets, the code that equals the next free code and a full
// dictionary; hand-made streams that pin down the bit order and the moment
// the width grows; and broken files with the lines they print.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/message.h"
#include "fixtures/file_bytes.h"
#include "fixtures/lzw_encoder.h"
#include "gamedata/tiles_file.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes from a small alphabet: repeats enough to build long strings, varied
// enough to keep adding entries.
Bytes random_bytes(std::size_t size, int alphabet, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random() % static_cast<unsigned>(alphabet));
    return bytes;
}

Bytes decode(const Bytes& stream, std::size_t output_size, LzwStatus* status)
{
    Bytes output(output_size + 1, 0xEE);  // one guard byte
    *status = decode_lzw(stream.data(), stream.size(), output.data(), output_size);
    EXPECT_EQ(output.back(), 0xEE) << "written past the bound";
    output.pop_back();
    return output;
}

struct RoundTripCase {
    const char* label;
    Bytes data;
    LzwEncodeOptions options;
    // What the stream must show, so that the case tests what it says.
    int widest;            // the widest code
    bool resets;           // resets, exactly when asked for
    bool next_free_codes;  // codes equal to the next free code (if set)
    bool filled;           // a dictionary that fills up (if set)
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.label; }

LzwEncodeOptions resetting_every(int codes)
{
    LzwEncodeOptions options;
    options.reset_every = codes;
    return options;
}

LzwEncodeOptions resetting_when_full()
{
    LzwEncodeOptions options;
    options.reset_when_full = true;
    return options;
}

const RoundTripCase round_trip_cases[] = {
    {"OneByte", {0x41}, {}, 9, false, false, false},
    {"RunOfOneByte", Bytes(5000, 0x7A), {}, 9, false, true, false},
    {"WidthsUpTo10", random_bytes(1500, 4, 1), {}, 10, false, false, false},
    {"WidthsUpTo12", random_bytes(40000, 16, 2), {}, 12, false, true, false},
    {"FullDictionaryKeptFull", random_bytes(65536, 256, 3), {}, 12, false, false, true},
    {"FullDictionaryReset", random_bytes(65536, 256, 4), resetting_when_full(), 12, true, false,
     true},
    {"ResetsAt12Bits", random_bytes(65536, 8, 5), resetting_every(3000), 12, true, true, false},
    {"ResetsAt9Bits", random_bytes(20000, 3, 6), resetting_every(7), 9, true, true, false},
    {"RunsAcrossResets", Bytes(20000, 0), resetting_every(2), 9, true, true, false},
};

class LzwRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LzwRoundTrip, GivesBackTheData)
{
    const RoundTripCase& c = GetParam();
    LzwStream stream = encode_lzw(c.data, c.options);
    EXPECT_EQ(stream.widest, c.widest);
    EXPECT_EQ(stream.resets > 0, c.resets);
    EXPECT_TRUE(!c.next_free_codes || stream.next_free_codes > 0);
    EXPECT_TRUE(!c.filled || stream.filled);

    LzwStatus status;
    Bytes output = decode(stream.bytes, c.data.size(), &status);
    EXPECT_EQ(status, LzwStatus::done);
    EXPECT_EQ(output, c.data);
}

INSTANTIATE_TEST_SUITE_P(Streams, LzwRoundTrip, testing::ValuesIn(round_trip_cases),
                         CaseName());

TEST(LzwCodes, AreReadLowBitFirstAndTheNextFreeCodeRepeatsThePreviousString)
{
    // "B" makes 0x102 "AB", which then makes 0x103 "BA"; 0x104, the next
    // free code at that point, is the previous string "AB" and its own first
    // byte "A".
    Bytes stream = pack_lzw_codes({{'A', 9}, {'B', 9}, {0x102, 9}, {0x104, 9}, {lzw_end_code, 9}});
    LzwStatus status;
    EXPECT_EQ(decode(stream, 7, &status), (Bytes{'A', 'B', 'A', 'B', 'A', 'B', 'A'}));
    EXPECT_EQ(status, LzwStatus::done);
}

TEST(LzwCodes, FillEachByteFromItsLowestBit)
{
    // 0x41 in bits 0 to 8, the end code 0x101 in bits 9 to 17: 0x20241.
    LzwStatus status;
    EXPECT_EQ(decode(Bytes{0x41, 0x02, 0x02}, 1, &status), Bytes{0x41});
    EXPECT_EQ(status, LzwStatus::done);
    EXPECT_EQ(pack_lzw_codes({{0x41, 9}, {lzw_end_code, 9}}), (Bytes{0x41, 0x02, 0x02}));
}

TEST(LzwCodes, GrowToTenBitsOnceTheNextFreeCodeReaches0x200)
{
    // The first code adds no entry, each later one adds one: after 255 codes
    // the next free code is 0x200, and the 256th code is 10 bits wide.
    std::vector<LzwCode> codes;
    Bytes expected;
    for (int i = 0; i < 255; ++i) {
        codes.push_back({i % 2 == 0 ? 'x' : 'y', 9});
        expected.push_back(i % 2 == 0 ? 'x' : 'y');
    }
    codes.push_back({'z', 10});
    codes.push_back({lzw_end_code, 10});
    expected.push_back('z');
    LzwStatus status;
    EXPECT_EQ(decode(pack_lzw_codes(codes), expected.size(), &status), expected);
    EXPECT_EQ(status, LzwStatus::done);
}

TEST(LzwCodes, StartAgainAtNineBitsAfterAReset)
{
    std::vector<LzwCode> codes;
    Bytes expected;
    for (int i = 0; i < 300; ++i) {
        codes.push_back({'a' + i % 3, i < 255 ? 9 : 10});
        expected.push_back(static_cast<std::uint8_t>('a' + i % 3));
    }
    codes.push_back({lzw_reset_code, 10});
    codes.push_back({'q', 9});
    codes.push_back({0x102, 9});  // "q" + "q"
    codes.push_back({lzw_end_code, 9});
    expected.insert(expected.end(), {'q', 'q', 'q'});
    LzwStatus status;
    EXPECT_EQ(decode(pack_lzw_codes(codes), expected.size(), &status), expected);
    EXPECT_EQ(status, LzwStatus::done);
}

TEST(LzwCodes, EndWithTheDataWhenNoEndCodeFollows)
{
    LzwEncodeOptions options;
    options.end_code = false;
    Bytes data = random_bytes(3000, 5, 7);
    LzwStatus status;
    EXPECT_EQ(decode(encode_lzw(data, options).bytes, data.size(), &status), data);
    EXPECT_EQ(status, LzwStatus::done);
}

TEST(LzwCodes, AfterTheEndCodeAreNotRead)
{
    Bytes data = random_bytes(100, 5, 8);
    Bytes stream = encode_lzw(data).bytes;
    stream.insert(stream.end(), 64, 0xFF);
    LzwStatus status;
    EXPECT_EQ(decode(stream, data.size(), &status), data);
    EXPECT_EQ(status, LzwStatus::done);
}

Bytes tiles_stream(std::size_t size, unsigned seed)
{
    return encode_lzw(random_bytes(size, 16, seed)).bytes;
}

struct BrokenFileCase {
    const char* label;
    Bytes file;
    const char* message;  // the line before "error: read '<path>'"
};

void PrintTo(const BrokenFileCase& c, std::ostream* os) { *os << c.label; }

const BrokenFileCase broken_files[] = {
    {"Empty", {}, "error: tile data is shorter than its header\n"},
    {"ThreeBytes", {0x00, 0x00, 0x01}, "error: tile data is shorter than its header\n"},
    {"DeclaresOneByteLess", tile_file_image(0xFFFF, tiles_stream(0xFFFF, 9)),
     "error: tile data length is not 0x10000\n"},
    {"DeclaresFourGigabytes", tile_file_image(0xFFFFFFFF, {}),
     "error: tile data length is not 0x10000\n"},
    {"StartsWithTheNextFreeCode", tile_file_image(0x10000, pack_lzw_codes({{0x102, 9}})),
     "error: tile data has an LZW code above the next free code\n"},
    {"CodeAboveTheNextFreeCode",
     tile_file_image(0x10000, pack_lzw_codes({{'A', 9}, {'B', 9}, {0x104, 9}})),
     "error: tile data has an LZW code above the next free code\n"},
    {"NextFreeCodeRightAfterAReset",
     tile_file_image(0x10000, pack_lzw_codes({{'A', 9}, {'B', 9}, {0x100, 9}, {0x102, 9}})),
     "error: tile data has an LZW code above the next free code\n"},
    {"EndCodeTooSoon", tile_file_image(0x10000, tiles_stream(0xFFFF, 10)),
     "error: tile data ends before 0x10000 bytes\n"},
    {"CutShort",
     [] {
         Bytes file = tile_file_image(0x10000, tiles_stream(0x10000, 11));
         file.resize(file.size() / 2);
         return file;
     }(),
     "error: tile data ends before 0x10000 bytes\n"},
    {"OneByteTooMany", tile_file_image(0x10000, tiles_stream(0x10001, 12)),
     "error: tile data runs past 0x10000 bytes\n"},
    {"LastStringRunsPast", tile_file_image(0x10000, encode_lzw(Bytes(0x10010, 3)).bytes),
     "error: tile data runs past 0x10000 bytes\n"},
    {"LongerThanAnyTileFile", tile_file_image(0x10000, Bytes(1 << 20, 0)),
     "error: tile data is longer than 0x100000 bytes\n"},
};

class BrokenTileFile : public testing::TestWithParam<BrokenFileCase> {};

TEST_P(BrokenTileFile, IsRefusedWithOneLine)
{
    TempFolder folder;
    std::string path = folder.file("TILES.16");
    write_file(path, GetParam().file);
    Bytes tiles(tile_file_bytes);
    MessageCatcher catcher;
    int result = read_tile_file(path.c_str(), tiles.data());
    const std::string messages = catcher.take();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(messages, std::string(GetParam().message) + "error: read '" + path + "'\n");
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenTileFile, testing::ValuesIn(broken_files),
                         CaseName());

TEST(TileFile, UnpacksAWholeFileSilently)
{
    TempFolder folder;
    std::string path = folder.file("TILES.16");
    Bytes data = random_bytes(tile_file_bytes, 16, 13);
    LzwStream stream = encode_lzw(data, resetting_every(1000));
    write_file(path, tile_file_image(tile_file_bytes, stream.bytes));
    Bytes tiles(tile_file_bytes);
    MessageCatcher catcher;
    EXPECT_EQ(read_tile_file(path.c_str(), tiles.data()), 0);
    const std::string messages = catcher.take();
    EXPECT_EQ(messages, "");
    EXPECT_EQ(tiles, data);
}

TEST(TileFile, ThatIsMissingIsNamed)
{
    TempFolder folder;
    std::string path = folder.file("TILES.16");
    Bytes tiles(tile_file_bytes);
    MessageCatcher catcher;
    EXPECT_EQ(read_tile_file(path.c_str(), tiles.data()), -1);
    const std::string messages = catcher.take();
    EXPECT_EQ(messages, "error: open '" + path + "'\n");
}

}  // namespace
