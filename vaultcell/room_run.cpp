#include "bitmap/message.h"
#include "vaultcell/room_run.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bitmap/bitmap.h"
#include "bitmap/bitmap_file.h"
#include "bitmap/buffer.h"
#include "gamedata/gamedata.h"
#include "dungeon/catalogue.h"
#include "render/room_style.h"
#include "dungeon/room_record.h"
#include "render/compose.h"
#include "render/room_sheets.h"

namespace {

constexpr int status_done = 0;
constexpr int status_failed = 2;

// 43 of the 256 byte values give each of 0 to 4, 41 give 5.
constexpr int random_draw_divisor = 43;

void init_picture_header(BitmapHeader* header, const RoomSettings* settings)
{
    init_bitmap_header(header, room_cells * settings->tile_width,
                       room_cells * settings->tile_height, 8);
}

// Rooms are composed straight into the rows of the picture's file, which
// keep its header, palette and row padding from one picture to the next.
int open_picture(RoomRun* run, const RoomSettings* settings, PictureRows* rows)
{
    BitmapHeader header;
    init_picture_header(&header, settings);
    if (make_picture_file(&run->picture_file, &header) < 0)
        return -1;
    *rows = open_picture_rows(&run->picture_file, &header, output_palette);
    return 0;
}

void draw_random_values(RoomRandom* random)
{
    for (int& draw : random_draws)
        draw = static_cast<int>((*random)() & 0xFF) / random_draw_divisor;
}

int write_picture(RoomRun* run, const RoomSettings* settings)
{
    BitmapHeader header;
    init_picture_header(&header, settings);
    return write_picture_rows(&run->picture_file, run->file_name, &header);
}

int write_pictures(RoomRun* run, const RoomSettings* settings, const PictureRows& rows)
{
    for (const RoomEntry& entry : room_catalogue) {
        int record = entry.dungeon * rooms_per_dungeon + entry.room - 1;
        const CombatRoom* room = run->rooms + record * combat_room_bytes;
        if (!entry_is_drawn(&entry, room, settings))
            continue;
        ready_room_tiles(run, room, &entry, settings);
        compose_room_rows(room, &entry, settings, run->shape_sheet.get(),
                          run->toned_sheet.get(), run->mask_sheet.get(), rows.top, rows.step);
        make_room_picture_name(run->file_name, &entry, settings->entry_direction,
                               settings->trick_mode != TrickMode::off);
        if (write_picture(run, settings) < 0)
            return -1;
    }
    return 0;
}

int run_steps(RoomRun* run, RoomSettings* settings, RoomRandom* random)
{
    PictureRows rows = {};
    if (load_shape_sheet(run, settings) < 0 || load_mask_sheet(run, settings) < 0 ||
        open_picture(run, settings, &rows) < 0)
        return -1;
    if (read_port_file(settings->port, settings->disk_image, settings->room_file, run->rooms,
                       room_file_bytes) < 0)
        return -1;
    draw_random_values(random);
    return write_pictures(run, settings, rows);
}

}  // namespace

// The tests run in this order; the first that applies skips the entry.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room, const RoomSettings* settings)
{
    if ((settings->dungeon_mask & (1 << entry->dungeon)) == 0)
        return false;
    const bool trick = settings->trick_mode != TrickMode::off;
    if (!trick && is_trick_stage(entry))
        return false;
    if (trick && entry->trigger_mask == trigger_mask_by_stages)
        return false;
    if (trick && !room_has_trigger(room))
        return false;
    const EntryDirection direction = settings->entry_direction;
    if (direction == EntryDirection::none)
        return true;
    if ((entry->entry_directions & entrance_bit(direction)) == 0)
        return false;
    return party_x(room, direction)[0] != 0 || party_y(room, direction)[0] != 0;
}

int run_rooms(RoomSettings* settings, RoomRandom* random)
{
    settings->disk_image = port_disk_image(settings->port, settings->disk_image);
    build_output_palette();
    resolve_mark_colours(settings->switch_tile_colours, settings->change_tile_colours);

    RoomRun run = {};
    return run_steps(&run, settings, random) < 0 ? status_failed : status_done;
}
