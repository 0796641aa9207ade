#include "vaultatlas/atlas_run.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "bitmap/buffer.h"
#include "bitmap/message.h"
#include "bitmap/replaced_file.h"
#include "dungeon/sheet_layout.h"
#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/png_file.h"
#include "vaultatlas/room_views.h"
#include "vaultcell/colour_tables.h"
#include "vaultcell/compose.h"
#include "vaultcell/room_run.h"
#include "vaultcell/room_sheets.h"
#include "vaultplan/level_draw.h"
#include "vaultplan/level_plan.h"

namespace {

constexpr int status_done = 0;
constexpr int status_failed = 2;

// Everything one run holds; the room part is released on every way out.
struct AtlasRun {
    LevelSheet level_sheet;
    OwnedBuffer level_picture;
    std::size_t level_picture_bytes;
    RoomRun rooms;
    OwnedBuffer room_canvas;  // 11 x 11 tiles of the room sheet
    std::uint8_t map[map_file_bytes];
    AtlasContents contents;
    std::string pictures;  // the picture folder inside the atlas
};

const char* mask_sheet_of(const AtlasSettings* settings)
{
    if (settings->mask_sheet != nullptr)
        return settings->mask_sheet;
    std::error_code error;
    return std::filesystem::exists(default_mask_sheet, error) ? default_mask_sheet : nullptr;
}

int prepare_view_settings(AtlasContents* contents)
{
    for (int v = 0; v < room_view_count; ++v)
        if (room_view_settings(room_views[v], &contents->view_settings[v]) < 0)
            return -1;
    return 0;
}

int load_room_sheets(AtlasRun* run, const AtlasSettings* settings)
{
    // The sheets are loaded once for every view: with the settings of a view
    // that tones cells, if there is one, so that the toned sheet is made.
    RoomSettings sheets = run->contents.view_settings[0];
    for (const RoomSettings& view : run->contents.view_settings)
        if (rooms_tone_cells(&view))
            sheets = view;
    sheets.shape_file = settings->room_sheet;
    sheets.mask_file = mask_sheet_of(settings);
    if (load_shape_sheet(&run->rooms, &sheets) < 0 || load_mask_sheet(&run->rooms, &sheets) < 0)
        return -1;
    for (RoomSettings& view : run->contents.view_settings) {
        view.tile_width = sheets.tile_width;
        view.tile_height = sheets.tile_height;
    }
    run->contents.room_width = room_cells * sheets.tile_width;
    run->contents.room_height = room_cells * sheets.tile_height;
    std::size_t canvas_size = 0;
    run->room_canvas.reset(allocate_checked(&canvas_size, room_cells * room_cells,
                                            sheets.tile_width, sheets.tile_height));
    if (run->room_canvas == nullptr) {
        print_message("error: memory exhaust!\n");
        return -1;
    }
    return 0;
}

int load_level_data(AtlasRun* run, const AtlasSettings* settings)
{
    if (load_level_sheet(settings->plan_sheet, &run->level_sheet) < 0)
        return -1;
    run->level_picture = allocate_level_picture(run->level_sheet, &run->level_picture_bytes);
    if (run->level_picture == nullptr)
        return -1;
    run->contents.level_width = level_cells * run->level_sheet.tile_width;
    run->contents.level_height = level_cells * run->level_sheet.tile_height;
    run->contents.map = run->map;
    run->contents.room_file = run->rooms.rooms;
    return 0;
}

int load_inputs(AtlasRun* run, const AtlasSettings* settings)
{
    build_output_palette();
    if (prepare_view_settings(&run->contents) < 0)
        return -1;
    const RoomSettings& marks = run->contents.view_settings[room_view_count - 1];
    resolve_mark_colours(marks.switch_tile_colours, marks.change_tile_colours);
    if (load_level_data(run, settings) < 0 || load_room_sheets(run, settings) < 0)
        return -1;
    if (read_port_file(settings->port, settings->disk_image, settings->map_file, run->map,
                       map_file_bytes) < 0)
        return -1;
    if (read_port_file(settings->port, settings->disk_image, settings->room_file,
                       run->rooms.rooms, room_file_bytes) < 0)
        return -1;
    return load_tile_names(settings->port, settings->disk_image, settings->names_file,
                           &run->contents.names);
}

int write_level_pictures(AtlasRun* run)
{
    const LevelSheet& sheet = run->level_sheet;
    const PngPicture picture = {run->contents.level_width, run->contents.level_height,
                                sheet.header.bit_count, sheet.palette.get(),
                                run->level_picture.get()};
    for (int d = 0; d < map_dungeons; ++d)
        for (int level = 0; level < dungeon_levels; ++level) {
            draw_level(sheet, run->map, d, level, run->level_picture.get());
            if (save_png_file(run->pictures + "/" + level_picture_name(d, level), picture) < 0)
                return -1;
        }
    return 0;
}

// The level sheet cropped to its 16 x 17 tiles, for the legends' tiles.
int write_level_sheet(AtlasRun* run)
{
    static const char* const sheet_picture = "level-sheet.png";
    const LevelSheet& sheet = run->level_sheet;
    const PngPicture picture = {sheet_tile_columns * sheet.tile_width,
                                level_sheet_tile_rows * sheet.tile_height,
                                sheet.header.bit_count, sheet.palette.get(), sheet.pixels.get()};
    if (save_png_file(run->pictures + "/" + sheet_picture, picture) < 0)
        return -1;
    run->contents.level_sheet = sheet_picture;
    return 0;
}

// The one place the atlas draws a room, as vaultcell does for each picture.
void draw_room(AtlasRun* run, const CombatRoom* room, const RoomEntry* entry,
               const RoomSettings* settings)
{
    ready_room_tiles(&run->rooms, room, entry, settings);
    compose_room(room, entry, settings, run->rooms.shape_sheet.get(),
                 run->rooms.toned_sheet.get(), run->rooms.mask_sheet.get(),
                 run->room_canvas.get());
}

// Draws and writes the entry's picture in the view when vaultcell would draw
// it with the view's options, and lists it for the room's page.
int write_room_picture(AtlasRun* run, int view, int entry_index)
{
    const RoomEntry& entry = room_catalogue[entry_index];
    const int record = entry.dungeon * rooms_per_dungeon + entry.room - 1;
    const CombatRoom* room = run->rooms.rooms + record * combat_room_bytes;
    const RoomSettings& settings = run->contents.view_settings[view];
    if (!entry_is_drawn(&entry, room, &settings))
        return 0;
    draw_room(run, room, &entry, &settings);
    const PngPicture picture = {run->contents.room_width, run->contents.room_height, 8,
                                output_palette, run->room_canvas.get()};
    if (save_png_file(run->pictures + "/" + room_picture_name(entry, settings, room_views[view]),
                      picture) < 0)
        return -1;
    RoomPictures& pictures = run->contents.rooms[record];
    if (pictures.count < max_room_pictures)
        pictures.list[pictures.count++] = {view, entry_index};
    return 0;
}

// A room's pictures in the order of the views; its trick stages in
// catalogue order.
int write_room_pictures(AtlasRun* run)
{
    for (int record = 0; record < room_dungeons * rooms_per_dungeon; ++record)
        for (int view = 0; view < room_view_count; ++view) {
            if (room_views[view].view != RoomView::trick) {
                if (write_room_picture(run, view, record) < 0)
                    return -1;
                continue;
            }
            for (int e = 0; e < room_catalogue_size; ++e) {
                const RoomEntry& entry = room_catalogue[e];
                if (entry.dungeon * rooms_per_dungeon + entry.room - 1 == record &&
                    write_room_picture(run, view, e) < 0)
                    return -1;
            }
        }
    return 0;
}

int write_pages(const AtlasContents& contents, const std::string& folder)
{
    if (write_text_file(folder + "/" + style_sheet_name, style_sheet_text()) < 0 ||
        write_text_file(folder + "/" + index_page_name, index_page(contents)) < 0)
        return -1;
    for (int d = 0; d < map_dungeons; ++d)
        if (write_text_file(folder + "/" + dungeon_page_name(d), dungeon_page(contents, d)) < 0)
            return -1;
    for (int d = 0; d < room_dungeons; ++d)
        for (int room = 1; room <= rooms_per_dungeon; ++room)
            if (write_text_file(folder + "/" + room_page_name(d, room),
                                room_page(contents, d, room)) < 0)
                return -1;
    return 0;
}

int run_steps(AtlasRun* run, const AtlasSettings* settings)
{
    if (load_inputs(run, settings) < 0)
        return -1;
    const std::string folder = settings->out_folder;
    run->pictures = folder + "/" + picture_folder;
    if (make_folder(run->pictures) < 0)
        return -1;
    if (write_level_pictures(run) < 0 || write_level_sheet(run) < 0 ||
        write_room_pictures(run) < 0)
        return -1;
    return write_pages(run->contents, folder);
}

}  // namespace

int run_atlas(const AtlasSettings* settings)
{
    AtlasRun run{};
    return run_steps(&run, settings) < 0 ? status_failed : status_done;
}
