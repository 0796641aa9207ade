/*
 * Builds test fixtures in memory. The setters write single bytes into a room record that
 * room_record locates inside the file's buffer. The sheet functions compute a picture pixel by
 * pixel from a rule, with make_mask_sheet built on make_shape_sheet, and sheet_bmp_bytes turns any
 * of these pictures into a BMP file. Between these steps a 1-bit picture still holds one byte per
 * pixel; its bits are packed only when the file is made.
 */
#include "support/room_builder.h"

#include <cstddef>

#include "bitmap/bitmap.h"
#include "vaultcell/combat_room.h"

namespace {

constexpr int sheet_tile_columns = 16;
constexpr int mask_tile_rows = 32;
constexpr int tile_shift = 37;  // coprime to sheet_pixel_modulus

// A 1-bit picture also counts as one byte per pixel, since this describes the pixels in memory and
// not those in the file.
int bytes_per_pixel(int bit_count) { return bit_count == 24 ? 3 : 1; }

}  // namespace

std::vector<std::uint8_t> make_room_file()
{
    return std::vector<std::uint8_t>(room_file_size, 0);
}

std::uint8_t* room_record(std::vector<std::uint8_t>& room_file, int dungeon, int room)
{
    // Dungeons count from 0 but rooms from 1, so dungeon 6, room 16 is record 96 + 15 = 111, the
    // last one. The pointer returned goes stale if the vector reallocates.
    std::size_t record = static_cast<std::size_t>(16 * dungeon + room - 1);
    return room_file.data() + record * room_record_size;
}

void set_terrain(std::uint8_t* record, int x, int y, int tile)
{
    record[terrain_offset(x, y)] = static_cast<std::uint8_t>(tile);
}

void fill_terrain(std::uint8_t* record, int tile)
{
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            set_terrain(record, x, y, tile);
}

void set_trigger(std::uint8_t* record, int k, int tile, CellPosition switch_position,
                 CellPosition change1, CellPosition change2)
{
    // Each field has its own run of bytes, one per trigger, so k is added to the start of every
    // run instead of being multiplied by a trigger size.
    record[room_trigger_tile + k] = static_cast<std::uint8_t>(tile);
    record[room_trigger_x + k] = static_cast<std::uint8_t>(switch_position.x);
    record[room_trigger_y + k] = static_cast<std::uint8_t>(switch_position.y);
    record[room_target1_x + k] = static_cast<std::uint8_t>(change1.x);
    record[room_target1_y + k] = static_cast<std::uint8_t>(change1.y);
    record[room_target2_x + k] = static_cast<std::uint8_t>(change2.x);
    record[room_target2_y + k] = static_cast<std::uint8_t>(change2.y);
}

void set_object(std::uint8_t* record, int j, int tile_byte, CellPosition position)
{
    record[room_object_tile + j] = static_cast<std::uint8_t>(tile_byte);
    record[room_object_x + j] = static_cast<std::uint8_t>(position.x);
    record[room_object_y + j] = static_cast<std::uint8_t>(position.y);
}

void set_party_start(std::uint8_t* record, int direction,
                     const std::array<CellPosition, 6>& slots)
{
    for (int m = 0; m < room_party_slots; ++m) {
        record[party_x_offset(direction) + m] = static_cast<std::uint8_t>(slots[m].x);
        record[party_y_offset(direction) + m] = static_cast<std::uint8_t>(slots[m].y);
    }
}

std::uint8_t sheet_pixel_value(int tile, int column, int row)
{
    // Tile 2, column 3, row 1 gives 74 + 10 + 3 = 87 and so the value 88; tile 3, column 2, row 0
    // gives 113, which wraps to 1. The added 1 keeps 0 out of the results for non-negative
    // arguments.
    int shifted = tile * tile_shift + row * 10 + column;
    return static_cast<std::uint8_t>(1 + shifted % sheet_pixel_modulus);
}

SheetPicture make_shape_sheet(int tile_width, int tile_height, int tile_rows,
                              const SheetPixelRule& rule, const std::vector<std::uint8_t>& palette)
{
    SheetPicture sheet;
    sheet.width = sheet_tile_columns * tile_width;
    sheet.height = tile_rows * tile_height;
    sheet.bit_count = 8;
    sheet.palette = palette;
    if (sheet.palette.empty()) {
        // The fourth byte of each entry stays 0; the loop sets only blue, green and red.
        sheet.palette.assign(256 * 4, 0);
        for (int i = 0; i < 256; ++i)
            for (int b = 0; b < 3; ++b)
                sheet.palette[4 * i + b] = static_cast<std::uint8_t>(i);
    }
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 0);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            // With 16 x 16 tiles, the pixel at x 20, y 35 belongs to tile 2 * 16 + 1 = 33, at
            // column 4 and row 3 inside it.
            int tile = (y / tile_height) * sheet_tile_columns + x / tile_width;
            sheet.pixels[static_cast<std::size_t>(y) * sheet.width + x] =
                rule(tile, x % tile_width, y % tile_height);
        }
    return sheet;
}

SheetPicture expand_to_24_bits(const SheetPicture& sheet)
{
    SheetPicture wide;
    wide.width = sheet.width;
    wide.height = sheet.height;
    wide.bit_count = 24;
    wide.pixels.reserve(sheet.pixels.size() * 3);
    for (std::uint8_t index : sheet.pixels)
        for (int b = 0; b < 3; ++b)
            wide.pixels.push_back(sheet.palette[4 * index + b]);
    return wide;
}

SheetPicture make_mask_sheet(int tile_width, int tile_height,
                             const std::function<int(int tile, int column, int row)>& rule)
{
    SheetPicture mask = make_shape_sheet(
        tile_width, tile_height, mask_tile_rows,
        [&rule](int tile, int column, int row) {
            // Any nonzero answer becomes 1, so that the pixels are valid indices into the
            // two-entry palette set below.
            return static_cast<std::uint8_t>(rule(tile, column, row) != 0 ? 1 : 0);
        });
    // The picture comes back as an 8-bit one with a grey ramp; only its label and palette change
    // here, and the pixels stay one per byte.
    mask.bit_count = 1;
    mask.palette = {0, 0, 0, 0, 255, 255, 255, 0};
    return mask;
}

std::vector<std::uint8_t> sheet_bmp_bytes(const SheetPicture& sheet)
{
    const std::size_t row_bits = static_cast<std::size_t>(sheet.width) * sheet.bit_count;
    // Rounds a row up to a multiple of 4 bytes: five 24-bit pixels are 120 bits, or 15 bytes, and
    // take 16.
    const std::size_t row_size = (row_bits + 31) / 32 * 4;
    const std::size_t palette_size = sheet.bit_count == 24 ? 0 : sheet.palette.size();
    // The file header takes 14 bytes and the info header 40. Pixels start at 1078 behind 256
    // palette entries, at 62 behind two, and at 54 for 24 bits, where a palette is ignored.
    const std::size_t data_offset = 54 + palette_size;
    const std::size_t data_size = row_size * sheet.height;
    std::vector<std::uint8_t> out(data_offset + data_size, 0);
    out[0] = 'B';
    out[1] = 'M';
    put_le32(&out[2], static_cast<std::uint32_t>(out.size()));
    put_le32(&out[10], static_cast<std::uint32_t>(data_offset));
    put_le32(&out[14], 40);
    put_le32(&out[18], static_cast<std::uint32_t>(sheet.width));
    // A positive height marks the rows as bottom-up, which the row order below must match. Header
    // fields not written here stay 0, among them the compression field, where 0 means
    // uncompressed.
    put_le32(&out[22], static_cast<std::uint32_t>(sheet.height));
    put_le16(&out[26], 1);
    put_le16(&out[28], static_cast<std::uint16_t>(sheet.bit_count));
    put_le32(&out[34], static_cast<std::uint32_t>(data_size));
    put_le32(&out[46], static_cast<std::uint32_t>(palette_size / 4));
    for (std::size_t i = 0; i < palette_size; ++i)
        out[54 + i] = sheet.palette[i];

    const int stride = bytes_per_pixel(sheet.bit_count);
    for (int y = 0; y < sheet.height; ++y) {
        // The top row of the picture, y = 0, lands last in the file. Padding bytes at the end of a
        // row keep the 0 they were created with.
        std::size_t file_row =
            data_offset + row_size * static_cast<std::size_t>(sheet.height - 1 - y);
        const std::uint8_t* source =
            sheet.pixels.data() + static_cast<std::size_t>(y) * sheet.width * stride;
        if (sheet.bit_count == 1) {
            // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1 of the
            // row.
            for (int x = 0; x < sheet.width; ++x)
                if (source[x] != 0)
                    out[file_row + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        } else {
            for (int i = 0; i < sheet.width * stride; ++i)
                out[file_row + i] = source[i];
        }
    }
    return out;
}
