#include "vaultcell/room_run.h"

#include <cstdint>

#include "bitmap/bitmap.h"
#include "bitmap/bitmap_file.h"
#include "gamedata/gamedata.h"
#include "render/compose.h"
#include "render/room_sheets.h"
#include "render/room_style.h"

namespace {

constexpr int status_done = 0;
constexpr int status_failed = 2;

// 43 of the 256 byte values give each of 0 to 4, 41 give 5.
constexpr int random_draw_divisor = 43;

// The record owns every buffer it holds, so each one is freed on every way
// out of the run. Files are opened and closed by the library's whole-file
// routines, so none stays open between steps.
struct RoomRun {
    RoomStyle style;
    RoomSheets sheets;
    PictureFile picture_file;  // a picture's file, its rows drawn into
    std::uint8_t rooms[room_file_bytes];
    char file_name[picture_name_bytes];
};

void init_picture_header(BitmapHeader* header, const RoomDrawOptions* options)
{
    init_bitmap_header(header, room_cells * options->tile_width,
                       room_cells * options->tile_height, 8);
}

// Rooms are composed straight into the rows of the picture's file, which
// keep its header, palette and row padding from one picture to the next.
int open_picture(RoomRun* run, const RoomDrawOptions* options, PictureRows* rows)
{
    BitmapHeader header;
    init_picture_header(&header, options);
    if (make_picture_file(&run->picture_file, &header) < 0)
        return -1;
    *rows = open_picture_rows(&run->picture_file, &header, run->style.palette);
    return 0;
}

void draw_random_values(RoomRandom* random, int draws[random_draw_count])
{
    for (int i = 0; i < random_draw_count; ++i)
        draws[i] = static_cast<int>((*random)() & 0xFF) / random_draw_divisor;
}

int write_picture(RoomRun* run, const RoomDrawOptions* options)
{
    BitmapHeader header;
    init_picture_header(&header, options);
    return write_picture_rows(&run->picture_file, run->file_name, &header);
}

int write_pictures(RoomRun* run, const RoomSettings* settings, const RoomDrawOptions* options,
                   const PictureRows& rows)
{
    for (const RoomEntry& entry : room_catalogue) {
        const CombatRoom* room = run->rooms + room_record_offset(entry.dungeon, entry.room);
        if (!entry_is_drawn(&entry, room, settings))
            continue;
        ready_room_tiles(&run->sheets, &run->style, room, &entry, options);
        compose_room_rows(room, &entry, options, &run->style, room_tiles(run->sheets), rows.top,
                          rows.step);
        make_room_picture_name(run->file_name, &entry, options->entry_direction,
                               options->trick_mode != TrickMode::off);
        if (write_picture(run, options) < 0)
            return -1;
    }
    return 0;
}

int run_steps(RoomRun* run, const RoomSettings* settings, RoomRandom* random)
{
    RoomDrawOptions options = settings->draw;
    PictureRows rows = {};
    if (load_room_sheet(&run->sheets, sheet_file(settings->room_sheet), &run->style,
                        rooms_tone_cells(&options), &options.tile_width,
                        &options.tile_height) < 0)
        return -1;
    if (load_mask_sheet(&run->sheets, sheet_file(settings->mask_file), options.tile_width,
                        options.tile_height) < 0 ||
        open_picture(run, &options, &rows) < 0)
        return -1;
    if (read_port_file(settings->port, settings->disk_image, settings->room_file, run->rooms,
                       room_file_bytes) < 0)
        return -1;
    draw_random_values(random, options.random_draws);
    return write_pictures(run, settings, &options, rows);
}

}  // namespace

// Only the dungeons asked for; then what the drawing of the options draws.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room, const RoomSettings* settings)
{
    if ((settings->dungeon_mask & (1 << entry->dungeon)) == 0)
        return false;
    return entry_is_drawn(entry, room, &settings->draw);
}

int run_rooms(RoomSettings* settings, RoomRandom* random)
{
    settings->disk_image = port_disk_image(settings->port, settings->disk_image);
    RoomRun run = {};
    make_room_style(&run.style, settings->switch_tile_colours, settings->change_tile_colours);
    return run_steps(&run, settings, random) < 0 ? status_failed : status_done;
}
