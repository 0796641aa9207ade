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

int run_steps(RoomRun* run, RoomSettings* settings, RoomRandom* random)
{
    const int no_draws[random_draw_count] = {};
    RoomDrawOptions options = room_draw_options(settings, no_draws);
    PictureRows rows = {};
    if (load_room_sheet(&run->sheets, sheet_file(settings->room_sheet), &run->style,
                         rooms_tone_cells(&options), &settings->tile_width,
                         &settings->tile_height) < 0)
        return -1;
    options.tile_width = settings->tile_width;
    options.tile_height = settings->tile_height;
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

RoomDrawOptions room_draw_options(const RoomSettings* settings,
                                  const int random_draws[random_draw_count])
{
    RoomDrawOptions options = {};
    options.tile_width = settings->tile_width;
    options.tile_height = settings->tile_height;
    options.draw_items = settings->draw_items;
    options.show_hidden_items = settings->show_hidden_items;
    options.hide_item_under_enemy = settings->hide_item_under_enemy;
    options.enemy_mode = settings->enemy_mode;
    options.show_hidden_enemies = settings->show_hidden_enemies;
    options.hide_enemy_on_change_tile = settings->hide_enemy_on_change_tile;
    options.mimic = settings->mimic;
    options.change_pose = settings->change_pose;
    options.trick_mode = settings->trick_mode;
    options.half_tone = settings->half_tone;
    options.switch_tile_marks = settings->switch_tile_marks;
    options.change_tile_marks = settings->change_tile_marks;
    options.entry_direction = settings->entry_direction;
    for (int m = 0; m < room_party_slots; ++m)
        options.party_order[m] = settings->party_order[m];
    for (int i = 0; i < random_draw_count; ++i)
        options.random_draws[i] = random_draws[i];
    return options;
}

// Only the dungeons asked for; then what the drawing of the options draws.
bool entry_is_drawn(const RoomEntry* entry, const CombatRoom* room, const RoomSettings* settings)
{
    if ((settings->dungeon_mask & (1 << entry->dungeon)) == 0)
        return false;
    const int no_draws[random_draw_count] = {};
    const RoomDrawOptions options = room_draw_options(settings, no_draws);
    return entry_is_drawn(entry, room, &options);
}

int run_rooms(RoomSettings* settings, RoomRandom* random)
{
    settings->disk_image = port_disk_image(settings->port, settings->disk_image);
    RoomRun run = {};
    make_room_style(&run.style, settings->switch_tile_colours, settings->change_tile_colours);
    return run_steps(&run, settings, random) < 0 ? status_failed : status_done;
}
