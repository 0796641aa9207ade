// compose_room with any room record, any catalogue entry (one of the
// catalogue's or one made up within the record's ranges), any settings the
// command line can make and any random draws, on sheets of the geometry the
// run guarantees: a room sheet 16 tiles wide and at least 32 high, and an
// optional mask sheet of exactly 16 x 32 tiles. Each sheet and the canvas
// have exactly the size the run gives them, so a stray read or write shows.
//
// Input: the settings and the entry (a fixed number of control bytes, see
// read_settings and read_entry), the 352 bytes of the room record, then the
// pixel values of the sheets, used over and over.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dungeon/catalogue.h"
#include "dungeon/room_record.h"
#include "fuzz/fuzz_input.h"
#include "render/compose.h"
#include "render/room_style.h"

namespace {

constexpr int largest_tile = 8;
constexpr int random_choices = 6;

bool bit(int byte, int which) { return ((byte >> which) & 1) != 0; }

int read_marks(FuzzInput& input)
{
    const int byte = input.byte();
    const int backgrounds[3] = {0, mark_bg, mark_bg_mesh};
    return (byte & (mark_border | mark_mesh)) | backgrounds[(byte >> 2) % 3];
}

// Only combinations that the command line can make: showing hidden items
// draws items, showing hidden enemies draws enemies, a mark turns trick
// pictures on, the party order is filled from its first slot.
void read_settings(FuzzInput& input, RoomDrawOptions* s, std::uint8_t switch_tile_colours[3][3],
                   std::uint8_t change_tile_colours[3][3])
{
    *s = RoomDrawOptions{};
    s->tile_width = 1 + input.pick(largest_tile);
    s->tile_height = 1 + input.pick(largest_tile);
    const int flags = input.byte();
    s->draw_items = bit(flags, 0);
    s->show_hidden_items = bit(flags, 1);
    s->hide_item_under_enemy = bit(flags, 2);
    s->show_hidden_enemies = bit(flags, 3);
    s->hide_enemy_on_change_tile = bit(flags, 4);
    s->mimic = bit(flags, 5);
    s->change_pose = bit(flags, 6);
    s->half_tone = bit(flags, 7);
    if (s->show_hidden_items)
        s->draw_items = true;
    s->enemy_mode = static_cast<EnemyMode>(input.pick(3));
    if (s->show_hidden_enemies && s->enemy_mode == EnemyMode::none)
        s->enemy_mode = EnemyMode::drawn;
    s->trick_mode = static_cast<TrickMode>(input.pick(3));
    s->switch_tile_marks = read_marks(input);
    s->change_tile_marks = read_marks(input);
    if ((s->switch_tile_marks != 0 || s->change_tile_marks != 0) && s->trick_mode == TrickMode::off)
        s->trick_mode = TrickMode::marks_only;
    for (int colour = 0; colour < 3; ++colour)
        for (int component = 0; component < 3; ++component)
            switch_tile_colours[colour][component] = input.byte();
    for (int colour = 0; colour < 3; ++colour)
        for (int component = 0; component < 3; ++component)
            change_tile_colours[colour][component] = input.byte();
    s->entry_direction = static_cast<EntryDirection>(input.pick(entry_direction_count));
    const int filled = 1 + input.pick(room_party_slots);
    for (int m = 0; m < room_party_slots; ++m)
        s->party_order[m] = m < filled ? input.pick(4) : -1;
}

// Catalogue entries hold dungeons 0..6, rooms 1..16, fired triggers 0..8,
// a trigger mask of -1, 0 or bits 0..7, and entrance bits 0..15.
RoomEntry read_entry(FuzzInput& input)
{
    const int kind = input.byte();
    if (kind < room_catalogue_size)
        return room_catalogue[kind];
    RoomEntry entry{};
    entry.dungeon = input.pick(room_dungeons);
    entry.room = 1 + input.pick(rooms_per_dungeon);
    for (std::int32_t& fired : entry.fired_triggers)
        fired = input.pick(room_trigger_slots + 1);
    const int mask = input.byte();
    entry.trigger_mask = mask == 255 ? trigger_mask_by_stages : mask;
    entry.entry_directions = input.pick(16);
    return entry;
}

void fill_pixels(std::uint8_t* pixels, std::size_t count, const FuzzInput& input, int modulus)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t value = input.rest_size() > 0 ? input.rest()[i % input.rest_size()]
                                                         : static_cast<std::uint8_t>(i * 31);
        pixels[i] = static_cast<std::uint8_t>(value % modulus);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input{data, size};
    RoomDrawOptions settings;
    std::uint8_t switch_tile_colours[3][3];
    std::uint8_t change_tile_colours[3][3];
    read_settings(input, &settings, switch_tile_colours, change_tile_colours);
    const RoomEntry entry = read_entry(input);
    for (int& draw : settings.random_draws)
        draw = input.pick(random_choices);
    const bool with_mask = (input.byte() & 1) != 0;
    const int extra_rows = input.pick(2 * settings.tile_height + 1);
    // The palette and its half-tone table are the same for every input;
    // only the marks follow the input's colours.
    static const RoomStyle base = [] {
        RoomStyle made;
        make_default_room_style(&made);
        return made;
    }();
    static RoomStyle style;
    style = base;
    set_room_marks(&style, switch_tile_colours, change_tile_colours);

    std::uint8_t* room = new std::uint8_t[combat_room_bytes];
    for (int i = 0; i < combat_room_bytes; ++i)
        room[i] = input.byte();

    const std::size_t sheet_width = std::size_t{sheet_tile_columns} * settings.tile_width;
    const std::size_t mask_bytes = sheet_width * room_sheet_tile_rows * settings.tile_height;
    const std::size_t sheet_bytes = sheet_width * (room_sheet_tile_rows * settings.tile_height + extra_rows);
    const std::size_t canvas_bytes = std::size_t{room_cells} * room_cells * settings.tile_width *
                                     settings.tile_height;
    ConvertedSheet* sheet = new ConvertedSheet[sheet_bytes];
    ConvertedSheet* mask = with_mask ? new ConvertedSheet[mask_bytes] : nullptr;
    PixelBuffer* canvas = new PixelBuffer[canvas_bytes];
    fill_pixels(sheet, sheet_bytes, input, 256);
    if (mask != nullptr)
        fill_pixels(mask, mask_bytes, input, 2);
    std::memset(canvas, 0, canvas_bytes);
    // Only as large as the room sheet, and absent when no cell is toned.
    ConvertedSheet* toned = rooms_tone_cells(&settings) ? new ConvertedSheet[sheet_bytes] : nullptr;
    if (toned != nullptr)
        tone_area(&style, sheet, sheet_bytes, {0, 0, sheet_bytes, 1}, toned);

    compose_room(room, &entry, &settings, &style, {sheet, toned, mask}, canvas);

    delete[] toned;
    delete[] canvas;
    delete[] mask;
    delete[] sheet;
    delete[] room;
    return 0;
}
