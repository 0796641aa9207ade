/*
 * Loads the packed tile file and unpacks its LZW data into the caller's buffer, which must hold
 * tile_file_bytes. The bytes are read whole, the length in the header is checked, and the codes
 * then pass through a BitReader and an LzwDictionary. These two must stay in step, since the
 * entries added so far set the width of the next code. The decoders report an LzwStatus and print
 * nothing; print_status words it, and read_tile_file adds the line that names the file.
 */
#include "gamedata/tiles_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "base/buffer.h"
#include "base/byte_order.h"
#include "base/file_failure.h"
#include "base/message.h"
#include "bitmap/bitmap.h"

namespace {

// A valid file is far smaller: even one 12-bit code per output byte with a
// reset between every two codes stays below this.
constexpr std::size_t largest_file_bytes = 1 << 20;

// Codes of up to 12 bits, least significant bit first.
struct BitReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t bit_position;

    // Takes the next width bits and moves past them. From the bytes 00 03 a width of 9 gives 256,
    // as bit 8 is the lowest bit of the second byte. A second read of 9 would need 18 bits of the
    // 16, so it gives false and leaves the position and *code alone.
    bool read(int width, int* code)
    {
        if (bit_position + static_cast<std::size_t>(width) > size * 8)
            return false;
        int value = 0;
        for (int i = 0; i < width; ++i) {
            std::size_t bit = bit_position + static_cast<std::size_t>(i);
            value |= (data[bit / 8] >> (bit % 8) & 1) << i;
        }
        bit_position += static_cast<std::size_t>(width);
        *code = value;
        return true;
    }
};

// Entry c is entry prefix[c] followed by byte suffix[c]; codes below 256
// are the bytes themselves.
struct LzwDictionary {
    std::uint16_t prefix[lzw_code_count];
    std::uint8_t suffix[lzw_code_count];
    // The first byte of each entry's string, copied from its prefix when the entry is added, so
    // that decode_codes need not walk the chain to find it.
    std::uint8_t first[lzw_code_count];
    // The length of each entry's string: it lets decode_codes test the room left before expand
    // writes, and tells expand where the last byte goes.
    std::uint16_t length[lzw_code_count];
    int next_free;
    int width;
};

// Entries from next_free up keep their old contents, but decode_codes refuses codes above
// next_free and fills that one before using it. The prefix of a byte code is left unset because
// expand stops before reading it.
void reset_dictionary(LzwDictionary* dictionary)
{
    for (int code = 0; code < 256; ++code) {
        dictionary->suffix[code] = static_cast<std::uint8_t>(code);
        dictionary->first[code] = static_cast<std::uint8_t>(code);
        dictionary->length[code] = 1;
    }
    dictionary->next_free = lzw_first_free_code;
    dictionary->width = lzw_first_width;
}

void add_entry(LzwDictionary* dictionary, int previous, std::uint8_t byte)
{
    // A full dictionary stays as it is, and decoding goes on with its entries until a reset code
    // comes.
    if (dictionary->next_free == lzw_code_count)
        return;
    int code = dictionary->next_free++;
    dictionary->prefix[code] = static_cast<std::uint16_t>(previous);
    dictionary->suffix[code] = byte;
    dictionary->first[code] = dictionary->first[previous];
    dictionary->length[code] = static_cast<std::uint16_t>(dictionary->length[previous] + 1);
    // The width grows as soon as next_free no longer fits. Once entry 0x1FF is added, the next
    // code read may be 0x200, equal to next_free, and that needs 10 bits.
    int grown = dictionary->next_free;
    if ((grown == 0x200 || grown == 0x400 || grown == 0x800) &&
        dictionary->width < lzw_last_width)
        ++dictionary->width;
}

// Writes the string of code backwards from its last byte.
void expand(const LzwDictionary* dictionary, int code, std::uint8_t* target)
{
    // Each step stores the last byte of the current entry and moves to its prefix. A string of 3
    // fills target[2], then target[1], and the byte code that remains gives target[0]. The caller
    // must have made sure of the room.
    for (int i = dictionary->length[code] - 1; i > 0; --i) {
        target[i] = dictionary->suffix[code];
        code = dictionary->prefix[code];
    }
    target[0] = dictionary->suffix[code];
}

LzwStatus decode_codes(BitReader* reader, LzwDictionary* dictionary, std::uint8_t* output,
                       std::size_t output_size)
{
    std::size_t written = 0;
    int previous = -1;
    int code = 0;
    // Running out of bits ends the loop just as the end code does; the number of bytes written
    // then decides between done and ends_early.
    while (reader->read(dictionary->width, &code) && code != lzw_end_code) {
        if (code == lzw_reset_code) {
            reset_dictionary(dictionary);
            previous = -1;
            continue;
        }
        // The first code at the start or after a reset has no predecessor and must be a plain
        // byte. Later ones may go up to next_free itself, the entry about to be added.
        if (previous < 0 ? code >= lzw_reset_code : code > dictionary->next_free)
            return LzwStatus::bad_code;
        if (previous >= 0) {
            // A code equal to next_free stands for the previous string plus that string's own
            // first byte. After 'A', such a code adds and writes "AA". The entry must therefore be
            // added before its length is read below.
            int source = code == dictionary->next_free ? previous : code;
            add_entry(dictionary, previous, dictionary->first[source]);
        }
        std::size_t length = dictionary->length[code];
        // written never exceeds output_size, so the subtraction cannot wrap, and the test comes
        // before expand writes anything.
        if (length > output_size - written)
            return LzwStatus::runs_past;
        expand(dictionary, code, output + written);
        written += length;
        previous = code;
    }
    return written == output_size ? LzwStatus::done : LzwStatus::ends_early;
}

void print_status(LzwStatus status)
{
    switch (status) {
    case LzwStatus::short_header:
        print_message("error: tile data is shorter than its header\n");
        break;
    case LzwStatus::wrong_length:
        print_message("error: tile data length is not 0x%X\n", tile_file_bytes);
        break;
    case LzwStatus::bad_code:
        print_message("error: tile data has an LZW code above the next free code\n");
        break;
    case LzwStatus::ends_early:
        print_message("error: tile data ends before 0x%X bytes\n", tile_file_bytes);
        break;
    case LzwStatus::runs_past:
        print_message("error: tile data runs past 0x%X bytes\n", tile_file_bytes);
        break;
    case LzwStatus::no_memory:
        print_out_of_memory();
        break;
    case LzwStatus::done:
        break;
    }
}

// The steps of reading a file: after a refusal the program's own line
// names the file; running out of memory is a line of its own.
constexpr int step_done = 0;
constexpr int step_out_of_memory = -1;
constexpr int step_refused = -2;

// The whole file, up to largest_file_bytes: a longer one is no tile file.
int read_whole_file(std::FILE* file, OwnedBuffer* bytes, std::size_t* size)
{
    // One byte over the limit: if the read fills it, the file is too long, and no separate
    // measuring is needed.
    bytes->reset(allocate_buffer(largest_file_bytes + 1));
    if (*bytes == nullptr) {
        print_out_of_memory();
        return step_out_of_memory;
    }
    *size = std::fread(bytes->get(), 1, largest_file_bytes + 1, file);
    // A count below the size asked for is the usual end of file here, so only ferror tells a
    // failed read.
    if (std::ferror(file) != 0)
        return step_refused;
    if (*size > largest_file_bytes) {
        print_message("error: tile data is longer than 0x%X bytes\n",
                      static_cast<unsigned>(largest_file_bytes));
        return step_refused;
    }
    return step_done;
}

int unpack_tiles(const std::uint8_t* file, std::size_t size, std::uint8_t* tiles)
{
    LzwStatus status = decode_tile_file(file, size, tiles);
    print_status(status);
    if (status == LzwStatus::no_memory)
        return step_out_of_memory;
    return status == LzwStatus::done ? step_done : step_refused;
}

}  // namespace

LzwStatus decode_lzw(const std::uint8_t* data, std::size_t size, std::uint8_t* output,
                     std::size_t output_size)
{
    OwnedBuffer storage(allocate_buffer(sizeof(LzwDictionary)));
    if (storage == nullptr)
        return LzwStatus::no_memory;
    // The new dictionary's fields are not initialised, so reset_dictionary must run before the
    // first code is read. It needs no destructor call; storage releases the memory.
    auto* dictionary = new (storage.get()) LzwDictionary;
    reset_dictionary(dictionary);
    BitReader reader{data, size, 0};
    return decode_codes(&reader, dictionary, output, output_size);
}

// The size is tested first because the length field is read straight from the header. On a failure
// midway, tiles may already be partly written.
LzwStatus decode_tile_file(const std::uint8_t* file, std::size_t size, std::uint8_t* tiles)
{
    if (size < tile_file_header_bytes)
        return LzwStatus::short_header;
    if (get_le32(file, nullptr) != tile_file_bytes)
        return LzwStatus::wrong_length;
    return decode_lzw(file + tile_file_header_bytes, size - tile_file_header_bytes, tiles,
                      tile_file_bytes);
}

// Gives the first of the two names that exists, or null. A name whose check fails with an error
// counts as not there.
const char* find_tile_file()
{
    static const char* const names[] = {tile_file_name, tile_file_folded_name};
    std::error_code ignored;
    for (const char* name : names)
        if (std::filesystem::exists(name, ignored))
            return name;
    return nullptr;
}

int read_tile_file(const char* path, std::uint8_t* tiles)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        print_file_failure("open", FileStep::read, path, system_reason(errno));
        return -1;
    }
    OwnedBuffer bytes;
    std::size_t size = 0;
    int result = read_whole_file(file, &bytes, &size);
    // All the bytes are in memory by now, so the file can be closed before unpacking, whatever the
    // result.
    std::fclose(file);
    if (result == step_done)
        result = unpack_tiles(bytes.get(), size, tiles);
    if (result == step_refused)
        print_message("error: read '%s'\n", path);
    return result == step_done ? 0 : -1;
}
