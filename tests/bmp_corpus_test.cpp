/*
 * Runs read_bitmap() over a corpus of BMP files and checks it against results obtained
 * independently. predict() works out the status, the messages and the number of readable rows from
 * the raw bytes, while read_corpus_file() runs the real reader on the same file and captures what
 * it prints and allocates. The main test compares the two for each path in index.tsv, then
 * compares checksums of the decoded buffers with a table. Two smaller tests check single pixels
 * and the exact messages for two bad headers. The order of checks in predict() matters, because
 * the first one that fails decides which lines are expected.
 */
#include "base/buffer.h"
#include "base/byte_order.h"
#include "bitmap/bitmap.h"
#include "fixtures/file_bytes.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const std::string corpus_dir = BMPSUITE_DIR;

const std::string reader_header_line = "error: read_bitmap() - can't read bitmap header";

std::string hex(std::uint32_t value)
{
    // The longest result, "0xFFFFFFFF" and its terminator, takes 11 bytes. Digits are not padded,
    // so 1024 gives "0x400", and the expected messages depend on that form.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

// Pixel bytes of a file row: (width * multiply + add) / divide, truncated
// toward zero as the format's 32-bit arithmetic does; rounded up to 4 bytes
// unless the rows are 32-bit.
struct RowRule {
    // For a width of 127, 1 bit gives (127 + 7) / 8 = 16 bytes, 4 bits give (127 + 1) / 2 = 64,
    // and 24 bits give 381, rounded up to 384.
    int bit_count;
    std::int64_t multiply;
    std::int64_t add;
    std::int64_t divide;
    bool rounded;
    std::uint32_t palette_bytes;
    // Bytes per pixel in the decoded buffer, not in the file: 1-bit and 4-bit pixels are unpacked
    // to one byte each, and decoded rows have no padding.
    int pixel_bytes;
};

const RowRule row_rules[] = {
    {1, 1, 7, 8, true, 8, 1},
    {4, 1, 1, 2, true, 64, 1},
    {8, 1, 0, 1, true, 1024, 1},
    {16, 2, 0, 1, true, 0, 2},
    {24, 3, 0, 1, true, 0, 3},
    {32, 4, 0, 1, false, 0, 4},
};

// The result points into row_rules, so it stays valid for the whole run; null means the bit count
// is not supported.
const RowRule* rule_for(int bit_count)
{
    for (const RowRule& rule : row_rules) {
        if (rule.bit_count == bit_count)
            return &rule;
    }
    return nullptr;
}

// What reading a file must give, worked out from its bytes alone.
struct Prediction {
    int status = 0;
    std::vector<std::string> lines;
    std::int64_t rows_read = 0;   // bottom rows that reached the buffer
    // Null when the header was refused. It is set once the header passes, even if the palette or
    // pixel data is then cut short and status is -1.
    const RowRule* rule = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Builds the outcome of a rejected header: the given lines, then the reader's own closing line. An
// empty list therefore still expects one message.
Prediction refused(std::vector<std::string> lines)
{
    Prediction prediction;
    prediction.status = -1;
    prediction.lines = std::move(lines);
    prediction.lines.push_back(reader_header_line);
    return prediction;
}

Prediction predict(const Bytes& file)
{
    // The size test comes first so that the indexing here and the header fields below stay inside
    // the file.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        return refused({});
    const std::uint32_t file_size = get_le32(&file[2]);
    const std::uint32_t data_offset = get_le32(&file[10]);
    const std::uint32_t header_size = get_le32(&file[14]);
    const std::int32_t width = static_cast<std::int32_t>(get_le32(&file[18]));
    const std::int32_t height = static_cast<std::int32_t>(get_le32(&file[22]));
    const std::uint16_t planes = get_le16(&file[26]);
    const std::uint16_t bit_count = get_le16(&file[28]);
    const std::uint32_t compression = get_le32(&file[30]);
    std::uint32_t data_size = get_le32(&file[34]);

    if (header_size != 40)
        return refused({"error: check_bitmap_header() - not supported header type - support only Windows V3"});
    if (planes != 1)
        return refused({});
    if (compression != 0)
        return refused({"error: check_bitmap_header() - not support compression"});
    const RowRule* rule = rule_for(bit_count);
    if (!rule)
        return refused({"error: check_bitmap_header() - unknown bit count"});

    std::int64_t row = (width * rule->multiply + rule->add) / rule->divide;
    if (rule->rounded)
        row = (row + 3) & ~std::int64_t{3};
    // The length is deliberately cut to 32 bits at each step, so that the hex values in the
    // messages match for absurd sizes too. The product is taken in 64 bits to avoid signed
    // overflow before it is cut.
    const std::int32_t row32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(row));
    const std::uint32_t offset = 54 + rule->palette_bytes;
    const std::uint32_t data_length = static_cast<std::uint32_t>(std::int64_t{row32} * height);
    const std::uint32_t file_length = data_length + offset;

    std::vector<std::string> lines;
    if (data_offset != offset)
        return refused({"error: check_bitmap_header() - offset size " + hex(data_offset) + " != " + hex(offset)});
    // A zero size is replaced by the computed one, so the mismatch test below can't fail for it.
    // The warning stays in the list and precedes any later error.
    if (data_size == 0) {
        data_size = data_length;
        lines.push_back("warning: check_bitmap_header() - data length is 0 ... corrected: " + hex(data_length));
    }
    if (data_size != data_length) {
        lines.push_back("error: check_bitmap_header() - data length " + hex(data_size) + " != " + hex(data_length));
        return refused(lines);
    }
    // This compares the size field of the header, not the real length of the file, which counts
    // only when the rows are worked out below. Too large a field is just a warning; too small a
    // one is a refusal.
    if (file_size > file_length) {
        lines.push_back("warning: check_bitmap_header() - file length " + hex(file_size) + " > " + hex(file_length));
    } else if (file_size < file_length) {
        lines.push_back("error: check_bitmap_header() - file length " + hex(file_size) + " < " + hex(file_length));
        return refused(lines);
    }
    // Coming after the length tests, this is reached only when the lengths agree. Two negative
    // dimensions can do that, since their product may be positive.
    if (width < 0 || height < 0) {
        lines.push_back("error: check_bitmap_header() - negative width or height");
        return refused(lines);
    }
    const std::uint64_t limit = 0xFFFFFFFFu;
    // Uses the full 64-bit row, not row32, so a size that wrapped to a plausible length is still
    // caught. Both dimensions are known to be non-negative here, which makes the unsigned casts
    // exact.
    if (static_cast<std::uint64_t>(row) * static_cast<std::uint64_t>(height) > limit ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * rule->pixel_bytes > limit) {
        lines.push_back("error: check_bitmap_header() - image too large");
        return refused(lines);
    }

    Prediction prediction;
    prediction.rule = rule;
    prediction.width = width;
    prediction.height = height;
    prediction.lines = lines;
    if (file.size() < 54 + rule->palette_bytes) {
        prediction.status = -1;
        prediction.lines.push_back("error: read_bitmap() - can't read palette");
        return prediction;
    }
    // The palette test above guarantees that the file is at least offset bytes long, so the
    // subtraction can't wrap. A zero-width image has empty rows, and all of them count as read,
    // which also avoids dividing by zero.
    std::int64_t rows_in_file = row == 0 ? height : static_cast<std::int64_t>(file.size() - offset) / row;
    prediction.rows_read = rows_in_file < height ? rows_in_file : height;
    if (prediction.rows_read < height) {
        prediction.status = -1;
        prediction.lines.push_back("error: read_bitmap() - can't read bitmap data");
    }
    return prediction;
}

// A final newline adds no empty element, and empty text gives an empty list, so a silent read
// compares equal to a prediction without lines.
std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Bitwise CRC-32 in its reflected form; zero bytes give 0.
std::uint32_t crc32(const unsigned char* bytes, std::size_t count)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// Checksums (CRC-32) of the pixel buffers and palettes, computed with a
// separate decoder written for the purpose and checked by looking at the
// decoded pictures: the suite's picture (colour bands with the letters "BMP"),
// upright and in the right colours. For a file cut short they cover the rows
// that were read. pal1bg, baddens1 and the rest share pal1's pixels.
struct KnownPicture {
    const char* path;
    std::uint32_t pixels_crc;
    std::uint32_t palette_crc;   // 0 without a palette
};

const KnownPicture known_pictures[] = {
    {"g/pal1.bmp", 0x83E390FE, 0x969B1007},
    {"g/pal1bg.bmp", 0x83E390FE, 0xDDCF854F},
    {"g/pal1wb.bmp", 0x9C52DB7C, 0x359B3873},
    {"g/pal8-0.bmp", 0xF836876A, 0x87AF6AAF},
    {"g/rgb16.bmp", 0x3DC6D784, 0},
    {"g/rgb24.bmp", 0x515D2836, 0},
    {"g/rgb32.bmp", 0xB60C34A6, 0},
    {"q/rgb16faketrns.bmp", 0x588DAA9E, 0},
    {"q/rgb32fakealpha.bmp", 0x23821D77, 0},
    {"b/baddens1.bmp", 0x83E390FE, 0x969B1007},
    {"b/baddens2.bmp", 0x83E390FE, 0x969B1007},
    {"b/badfilesize.bmp", 0x83E390FE, 0x969B1007},
    {"b/shortfile.bmp", 0xB3218686, 0x969B1007},  // its 13 bottom rows, the same as pal1's
};

// Single pixels read off the decoded pictures: the top left corner is pure
// red, the bottom left black, the top right a light grey-blue.
struct KnownPixel {
    const char* path;
    int row;
    int column;
    // Its length also tells the test how many bytes one pixel takes in the buffer.
    Bytes value;
};

const KnownPixel known_pixels[] = {
    {"g/rgb24.bmp", 0, 0, {0x00, 0x00, 0xFF}},
    {"g/rgb24.bmp", 0, 126, {0xBD, 0x9F, 0x9F}},
    {"g/rgb24.bmp", 63, 0, {0x00, 0x00, 0x00}},
    {"g/rgb24.bmp", 63, 126, {0x7E, 0x60, 0x60}},
    {"g/rgb32.bmp", 0, 0, {0x00, 0x00, 0xFF, 0x00}},
    {"g/rgb32.bmp", 63, 126, {0x7E, 0x60, 0x60, 0x00}},
    {"g/rgb16.bmp", 0, 0, {0x00, 0x7C}},   // red 31, green 0, blue 0
    {"g/pal1.bmp", 0, 0, {1}},
    {"g/pal1.bmp", 63, 0, {0}},
    {"g/pal1wb.bmp", 0, 0, {0}},
    {"g/pal1wb.bmp", 63, 0, {1}},
};

std::vector<std::string> corpus_paths()
{
    std::ifstream index(corpus_dir + "/index.tsv");
    std::vector<std::string> paths;
    std::string line;
    std::getline(index, line);   // column names
    while (std::getline(index, line)) {
        // A line without a tab is taken whole, because find() then returns npos.
        if (!line.empty())
            paths.push_back(line.substr(0, line.find('\t')));
    }
    return paths;
}

struct ReadOutcome {
    int status;
    std::vector<std::string> lines;
    OwnedBuffer palette;
    OwnedBuffer pixels;
};

ReadOutcome read_corpus_file(const std::string& path)
{
    ReadOutcome outcome{};
    std::FILE* stream = std::fopen((corpus_dir + "/" + path).c_str(), "rb");
    if (!stream) {
        // ASSERT macros need a function returning void, so the failure is recorded here and an
        // outcome with status 0 and null buffers is returned.
        ADD_FAILURE() << "can't open " << path;
        return outcome;
    }
    BitmapHeader header;
    Palette* palette = nullptr;
    PixelBuffer* pixels = nullptr;
    // Created just before the call and emptied right after it, so that outcome.lines holds only
    // what this read printed.
    MessageCatcher messages;
    outcome.status = read_bitmap(stream, &header, &palette, &pixels, 0);
    outcome.lines = split_lines(messages.take());
    std::fclose(stream);
    // Ownership passes to the outcome whatever the status, so buffers left by a partly failed read
    // are released too.
    outcome.palette.reset(palette);
    outcome.pixels.reset(pixels);
    return outcome;
}

class BmpCorpus : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so a missing corpus is
        // reported once instead of as a series of mismatches.
        ASSERT_TRUE(file_exists(corpus_dir + "/index.tsv")) << "the BMP corpus is missing: " << corpus_dir;
    }
};

TEST_F(BmpCorpus, EveryFileGivesThePredictedOutcome)
{
    const std::vector<std::string> paths = corpus_paths();
    EXPECT_EQ(paths.size(), 90u);
    std::map<std::string, const KnownPicture*> known;
    for (const KnownPicture& picture : known_pictures)
        known[picture.path] = &picture;

    int pixels_checked = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Bytes file = read_file(corpus_dir + "/" + path);
        const Prediction prediction = predict(file);
        ReadOutcome outcome = read_corpus_file(path);
        EXPECT_EQ(outcome.status, prediction.status);
        EXPECT_EQ(outcome.lines, prediction.lines);
        // A refused header must leave both buffers null, and must not belong to a picture with a
        // known checksum.
        if (!prediction.rule) {
            EXPECT_EQ(outcome.pixels, nullptr);
            EXPECT_EQ(outcome.palette, nullptr);
            EXPECT_EQ(known.count(path), 0u) << "a file known to be readable was refused";
            continue;
        }

        ASSERT_NE(outcome.pixels, nullptr);
        auto entry = known.find(path);
        ASSERT_NE(entry, known.end()) << "no known checksum for a file that was read";
        const std::size_t row_bytes = static_cast<std::size_t>(prediction.width) * prediction.rule->pixel_bytes;
        const std::size_t rows = static_cast<std::size_t>(prediction.rows_read);
        // Decoded rows run from top to bottom but the file stores the bottom row first, so a short
        // file fills the end of the buffer. With 13 of 64 rows read at 127 bytes each, the
        // checksum starts at 51 * 127 = 6477 and skips the rows that were never filled.
        const std::size_t bottom = (static_cast<std::size_t>(prediction.height) - rows) * row_bytes;
        EXPECT_EQ(crc32(outcome.pixels.get() + bottom, rows * row_bytes), entry->second->pixels_crc);
        if (prediction.rule->palette_bytes > 0) {
            ASSERT_NE(outcome.palette, nullptr);
            EXPECT_EQ(crc32(outcome.palette.get(), prediction.rule->palette_bytes), entry->second->palette_crc);
        }
        ++pixels_checked;
    }
    // Catches a known picture that is absent from the index, which the loop alone would pass over.
    EXPECT_EQ(pixels_checked, static_cast<int>(std::size(known_pictures)));
}

TEST_F(BmpCorpus, KnownPixels)
{
    for (const KnownPixel& known : known_pixels) {
        SCOPED_TRACE(std::string(known.path) + " row " + std::to_string(known.row) + " column " +
                     std::to_string(known.column));
        ReadOutcome outcome = read_corpus_file(known.path);
        ASSERT_EQ(outcome.status, 0);
        const std::size_t pixel_bytes = known.value.size();
        // The pictures in the table are 127 pixels wide. Row 63, column 126 at 3 bytes per pixel
        // starts at (63 * 127 + 126) * 3 = 24381.
        const std::size_t at = (static_cast<std::size_t>(known.row) * 127 + known.column) * pixel_bytes;
        EXPECT_EQ(Bytes(outcome.pixels.get() + at, outcome.pixels.get() + at + pixel_bytes), known.value);
    }
}

// The two files that pass the first tests and only fail on their lengths.
TEST_F(BmpCorpus, OversizedAndNegativeWidthHeadersAreRefusedWithoutAllocating)
{
    struct Case {
        const char* path;
        const char* line;
    };
    // The second length in the badwidth line is -768 as an unsigned number. A width of -127 gives
    // (-127 + 7) / 8 = -15, rounded to -12, and 64 such rows make -768. The length test thus
    // reports the file before the test for negative sizes is reached.
    const Case cases[] = {
        {"b/reallybig.bmp", "error: check_bitmap_header() - data length 0x7EEEEEEE != 0xF39B2000"},
        {"b/badwidth.bmp", "error: check_bitmap_header() - data length 0x400 != 0xFFFFFD00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ReadOutcome outcome = read_corpus_file(c.path);
        EXPECT_EQ(outcome.status, -1);
        EXPECT_EQ(outcome.lines, (std::vector<std::string>{c.line, reader_header_line}));
        EXPECT_EQ(outcome.pixels, nullptr);
    }
}

}  // namespace
