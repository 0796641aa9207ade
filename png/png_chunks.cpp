/*
 * Writes a complete PNG to an open stdio stream, front to back without seeking. The signature,
 * IHDR and any palette go first, then the image data from one of two sources: the finished zlib
 * stream, or, when that has no bytes, the rows themselves, wrapped here as a stored zlib stream.
 * Every byte passes through put, which notes a failed write in the shared ChunkOut. Nothing stops
 * early on a failure; the caller learns of it once, from the final result.
 */
#include "png/png_chunks.h"

#include <algorithm>
#include <cstdint>

#include <libdeflate.h>

namespace {

constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int ihdr_bytes = 13;
constexpr std::uint8_t colour_type_rgb = 2;
constexpr std::uint8_t colour_type_palette = 3;
// Deflate, the one filter method and no interlacing.
constexpr std::uint8_t compression_method = 0;
constexpr std::uint8_t filter_method = 0;
constexpr std::uint8_t interlace_none = 0;

// A chunk's data may take 2^31 - 1 bytes; a stream larger than this goes
// into several IDAT chunks, one after the other.
constexpr std::size_t idat_piece_bytes = std::size_t{1} << 30;

// A stored stream: zlib's header for deflate with a 32 KiB window and no
// dictionary, blocks of at most 65,535 bytes each after a 5-byte header,
// then the Adler-32 of the data.
constexpr std::uint8_t zlib_header[] = {0x78, 0x01};
constexpr std::size_t stored_block_bytes = 65535;

void put_u32(std::uint8_t* bytes, std::uint32_t value)
{
    // PNG integers are stored most significant byte first: a width of 640, 0x280, becomes 00 00 02
    // 80.
    bytes[0] = static_cast<std::uint8_t>(value >> 24);
    bytes[1] = static_cast<std::uint8_t>(value >> 16);
    bytes[2] = static_cast<std::uint8_t>(value >> 8);
    bytes[3] = static_cast<std::uint8_t>(value);
}

struct ChunkOut {
    std::FILE* file;
    bool written;
};

void put(ChunkOut* out, const void* bytes, std::size_t size)
{
    // The flag is only ever cleared, so one failed write makes the result false even if later
    // writes succeed.
    if (size > 0 && std::fwrite(bytes, 1, size, out->file) != size)
        out->written = false;
}

// A chunk whose data is the parts given, in turn.
struct ChunkPart {
    const std::uint8_t* bytes;
    std::size_t size;
};

void put_chunk(ChunkOut* out, const char type[4], const ChunkPart* parts, int part_count)
{
    std::size_t length = 0;
    for (int i = 0; i < part_count; ++i)
        length += parts[i].size;
    std::uint8_t head[8];
    // The length counts the data alone, not the type or the CRC.
    put_u32(head, static_cast<std::uint32_t>(length));
    std::copy(type, type + 4, head + 4);
    // The CRC covers the type and the data but not the length, so it starts at head + 4 and is
    // carried on through the parts.
    std::uint32_t crc = libdeflate_crc32(0, head + 4, 4);
    put(out, head, sizeof head);
    for (int i = 0; i < part_count; ++i) {
        crc = libdeflate_crc32(crc, parts[i].bytes, parts[i].size);
        put(out, parts[i].bytes, parts[i].size);
    }
    std::uint8_t tail[4];
    put_u32(tail, crc);
    put(out, tail, sizeof tail);
}

void put_header(ChunkOut* out, const PngRows& rows)
{
    std::uint8_t ihdr[ihdr_bytes];
    put_u32(ihdr, static_cast<std::uint32_t>(rows.width));
    put_u32(ihdr + 4, static_cast<std::uint32_t>(rows.height));
    ihdr[8] = static_cast<std::uint8_t>(rows.depth);
    ihdr[9] = rows.indexed ? colour_type_palette : colour_type_rgb;
    ihdr[10] = compression_method;
    ihdr[11] = filter_method;
    ihdr[12] = interlace_none;
    put(out, signature, sizeof signature);
    const ChunkPart header = {ihdr, sizeof ihdr};
    put_chunk(out, "IHDR", &header, 1);
    if (rows.indexed) {
        // PLTE has to stand before the first IDAT, and takes three bytes an entry.
        const ChunkPart palette = {rows.palette_rgb,
                                   static_cast<std::size_t>(3 * rows.palette_count)};
        put_chunk(out, "PLTE", &palette, 1);
    }
}

void put_compressed(ChunkOut* out, const PngStream& stream)
{
    // Readers join the data of successive IDAT chunks, so a cut may fall anywhere in the stream:
    // 2.5 GiB goes out as pieces of 1, 1 and 0.5 GiB.
    for (std::size_t start = 0; start < stream.size; start += idat_piece_bytes) {
        const ChunkPart piece = {stream.bytes + start,
                                 std::min(idat_piece_bytes, stream.size - start)};
        put_chunk(out, "IDAT", &piece, 1);
    }
}

// One IDAT chunk per stored block, the zlib header in the first and the
// Adler-32 in the last.
void put_stored(ChunkOut* out, const PngRows& rows)
{
    const std::uint8_t* data = rows.memory.get();
    // The checksum is taken over the uncompressed rows; 1 is Adler-32's starting value.
    const std::uint32_t adler = libdeflate_adler32(1, data, rows.rows_bytes);
    std::size_t start = 0;
    // The body runs at least once, so that even empty rows give a stream with a final block.
    do {
        const std::size_t size = std::min(stored_block_bytes, rows.rows_bytes - start);
        const bool last = start + size == rows.rows_bytes;
        // The final-block flag, then the size and its complement, low byte first. For 70,000 bytes
        // the headers are 00 FF FF 00 00 for 65,535 bytes and 01 71 11 8E EE for the remaining
        // 4,465.
        const std::uint8_t block[5] = {static_cast<std::uint8_t>(last ? 1 : 0),
                                       static_cast<std::uint8_t>(size),
                                       static_cast<std::uint8_t>(size >> 8),
                                       static_cast<std::uint8_t>(~size),
                                       static_cast<std::uint8_t>(~size >> 8)};
        std::uint8_t check[4];
        put_u32(check, adler);
        // A part of size 0 adds nothing to the chunk's length, CRC or output.
        const ChunkPart parts[] = {{zlib_header, start == 0 ? sizeof zlib_header : 0},
                                   {block, sizeof block},
                                   {data + start, size},
                                   {check, last ? sizeof check : 0}};
        put_chunk(out, "IDAT", parts, 4);
        start += size;
    } while (start < rows.rows_bytes);
}

}  // namespace

bool write_png_chunks(std::FILE* file, const PngRows& rows, const PngStream& stream)
{
    ChunkOut out = {file, true};
    put_header(&out, rows);
    if (stream.size > 0)
        put_compressed(&out, stream);
    else
        put_stored(&out, rows);
    put_chunk(&out, "IEND", nullptr, 0);
    return out.written;
}
