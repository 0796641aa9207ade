#include "vaultatlas/atlas_run.h"

#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "base/buffer.h"
#include "base/interruption.h"
#include "base/message.h"
#include "base/replaced_file.h"
#include "dungeon/catalogue.h"
#include "dungeon/dungeons.h"
#include "dungeon/sheet_layout.h"
#include "gamedata/gamedata.h"
#include "gamedata/tiles_file.h"
#include "png/png_writers.h"
#include "render/compose.h"
#include "render/level_draw.h"
#include "render/room_sheets.h"
#include "render/room_style.h"
#include "render/sheet_input.h"
#include "render/tile_sheets.h"
#include "vaultatlas/atlas_contents.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/closing_line.h"
#include "vaultatlas/file_notes.h"
#include "vaultatlas/page_kinds.h"
#include "vaultatlas/picture_levels.h"
#include "vaultatlas/tile_map_rows.h"
#include "vaultatlas/dungeon_pages/room_views.h"
#include "vaultatlas/town_pages/town_pictures.h"
#include "vaultatlas/world_pages/world_view_picture.h"
#include "world/towns/towns.h"
#include "world/world.h"

namespace {

constexpr int status_done = 0;
constexpr int status_failed = 2;
constexpr int status_partial = 3;  // written, but something of a present file left out

// Everything one run holds; the room part is released on every way out.
struct AtlasRun {
    LevelSheet level_sheet;
    OwnedBuffer level_picture;
    std::size_t level_picture_bytes;
    RoomStyle style;
    RoomSheets sheets;
    std::uint8_t rooms[room_file_bytes];
    RoomDrawOptions view_options[room_view_count];
    OwnedBuffer room_canvas;  // 11 x 11 tiles of the room sheet
    std::uint8_t map[map_file_bytes];
    AtlasContents contents;
    std::string pictures;  // the picture folder inside the atlas
    World world;
    Towns towns;
    LookFileRead look;
    PngWriters writers;
};

// The rows of the pictures waiting for a writer thread and in its hands: the
// two world maps of a sheet of 16-pixel tiles in 16 colours together, with
// the stream's room of each.
constexpr std::size_t waiting_picture_bytes = std::size_t{32} << 20;

bool file_exists(const char* path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool sheet_named_or_here(const AtlasSettings* settings)
{
    return settings->level_sheet != nullptr || settings->room_sheet != nullptr ||
           file_exists(level_sheet_file_name) || file_exists(room_sheet_file_name);
}

// The tile file to paint the sheets from into *tile_file, null when they
// are read from files. Without sheets and without a tile file the folder
// is not a game folder, and the run says so before it reads anything.
int find_painting_source(const AtlasSettings* settings, const char** tile_file)
{
    *tile_file = nullptr;
    if (sheet_named_or_here(settings))
        return 0;
    *tile_file = find_tile_file();
    if (*tile_file != nullptr)
        return 0;
    print_message("error: neither the sheets '%s' and '%s' nor the game's '%s' are here: run "
                  "vaultatlas in the game folder, or name the sheets with --plan-sheet and "
                  "--room-sheet\n",
                  level_sheet_file_name, room_sheet_file_name, tile_file_name);
    return -1;
}

// Where each sheet comes from: the files named, the default files, or the
// sheets painted in memory.
struct AtlasSheets {
    SheetInput level;
    SheetInput room;
    SheetInput mask;
};

AtlasSheets sheet_files(const AtlasSettings* settings)
{
    const char* mask = settings->mask_sheet;
    if (mask == nullptr && file_exists(room_mask_file_name))
        mask = room_mask_file_name;
    return {sheet_file(settings->level_sheet != nullptr ? settings->level_sheet
                                                        : level_sheet_file_name),
            sheet_file(settings->room_sheet != nullptr ? settings->room_sheet
                                                       : room_sheet_file_name),
            sheet_file(mask)};
}

// A mask named on the command line is read even with painted sheets.
AtlasSheets painted_sheets(const AtlasSettings* settings, const char* tile_file,
                           TileSheets* painted)
{
    return {{tile_file, &painted->level},
            {tile_file, &painted->room},
            settings->mask_sheet != nullptr ? sheet_file(settings->mask_sheet)
                                            : SheetInput{tile_file, &painted->mask}};
}

int load_room_sheets(AtlasRun* run, const AtlasSheets& inputs)
{
    // The sheets are loaded once for every view, with the toned sheet when a
    // view tones cells.
    bool tone_cells = false;
    for (int v = 0; v < room_view_count; ++v) {
        run->view_options[v] = room_views[v].options;
        tone_cells = tone_cells || rooms_tone_cells(&run->view_options[v]);
    }
    int tile_width = 0;
    int tile_height = 0;
    if (load_room_sheet(&run->sheets, inputs.room, &run->style, tone_cells, &tile_width,
                         &tile_height) < 0 ||
        load_mask_sheet(&run->sheets, inputs.mask, tile_width, tile_height) < 0)
        return -1;
    for (RoomDrawOptions& view : run->view_options) {
        view.tile_width = tile_width;
        view.tile_height = tile_height;
    }
    run->contents.room_width = room_cells * tile_width;
    run->contents.room_height = room_cells * tile_height;
    std::size_t canvas_size = 0;
    run->room_canvas.reset(allocate_checked(&canvas_size, room_cells * room_cells,
                                            tile_width, tile_height));
    if (run->room_canvas == nullptr) {
        print_out_of_memory();
        return -1;
    }
    return 0;
}

int load_level_data(AtlasRun* run, const AtlasSheets& inputs)
{
    if (load_level_sheet(inputs.level, &run->level_sheet) < 0)
        return -1;
    run->level_picture = allocate_level_picture(run->level_sheet, &run->level_picture_bytes);
    if (run->level_picture == nullptr)
        return -1;
    run->contents.level_width = level_cells * run->level_sheet.tile_width;
    run->contents.level_height = level_cells * run->level_sheet.tile_height;
    run->contents.map = run->map;
    run->contents.room_file = run->rooms;
    return 0;
}

// The world's files are read with the rest, before anything is written.
// The picture of a world map is as large as 256 x 256 tiles of the room
// sheet; that of its views a few pixels a tile.
int load_world_data(AtlasRun* run, const AtlasSettings* settings)
{
    if (load_world(settings->port, settings->disk_image, &run->world) < 0)
        return -1;
    run->contents.world = &run->world;
    bool any_map = false;
    for (WorldLevel level : world_levels)
        any_map = any_map || world_level_state(run->world, level) == PartState::ready;
    if (!any_map)
        return 0;
    const RoomDrawOptions& tiles = run->view_options[0];
    run->contents.world_width = world_side * tiles.tile_width;
    run->contents.world_height = world_side * tiles.tile_height;
    run->contents.world_view_side = world_view_side(tiles.tile_width, tiles.tile_height);
    return 0;
}

// What became of the world's, the towns' and the names' files, printed
// once, each file as the run read it (on a disk image, after the image),
// and kept for the pages.
void note_files(AtlasRun* run, const AtlasSettings* settings)
{
    const std::string prefix =
        settings->port == Port::pc
            ? ""
            : std::string(port_disk_image(settings->port, settings->disk_image)) + "/";
    print_file_notes(file_notes(run->world, run->towns, run->look, prefix), settings->quiet);
    run->contents.file_notes = file_notes(run->world, run->towns, run->look, "");
}

// The world and the towns, whose files cost only their own parts when they
// are absent or cannot be read.
int load_places(AtlasRun* run, const AtlasSettings* settings)
{
    if (load_world_data(run, settings) < 0 ||
        load_towns(settings->port, settings->disk_image, run->world, &run->towns) < 0)
        return -1;
    run->contents.towns = &run->towns;
    note_files(run, settings);
    return 0;
}

int load_inputs(AtlasRun* run, const AtlasSettings* settings)
{
    make_default_room_style(&run->style);
    TileSheets painted;
    const char* tile_file = nullptr;
    if (find_painting_source(settings, &tile_file) < 0)
        return -1;
    AtlasSheets inputs = sheet_files(settings);
    if (tile_file != nullptr) {
        LevelTable table;
        load_built_in_table(&table);
        if (paint_tile_file_sheets(tile_file, &table, &painted) < 0)
            return -1;
        inputs = painted_sheets(settings, tile_file, &painted);
    }
    if (load_level_data(run, inputs) < 0 || load_room_sheets(run, inputs) < 0)
        return -1;
    if (read_port_file(settings->port, settings->disk_image, settings->map_file, run->map,
                       map_file_bytes) < 0)
        return -1;
    if (read_port_file(settings->port, settings->disk_image, settings->room_file, run->rooms,
                       room_file_bytes, "room file") < 0)
        return -1;
    if (load_tile_names(settings->port, settings->disk_image, settings->names_file,
                        &run->contents.names, &run->look.status, &run->look.faults) < 0)
        return -1;
    return load_places(run, settings);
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
            if (queue_png_file(&run->writers, run->pictures + "/" + level_picture_name(d, level),
                               picture, level_map_level) < 0)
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
    if (queue_png_file(&run->writers, run->pictures + "/" + sheet_picture, picture,
                       sheet_picture_level) < 0)
        return -1;
    run->contents.level_sheet = sheet_picture;
    return 0;
}

// The one place the atlas draws a room, as vaultcell does for each picture.
void draw_room(AtlasRun* run, const CombatRoom* room, const RoomEntry* entry,
               const RoomDrawOptions* options)
{
    ready_room_tiles(&run->sheets, &run->style, room, entry, options);
    compose_room(room, entry, options, &run->style, room_tiles(run->sheets),
                 run->room_canvas.get());
}

// Draws and writes the entry's picture in the view when vaultcell would draw
// it with the view's options, and lists it for the room's page.
int write_room_picture(AtlasRun* run, int view, int entry_index)
{
    const RoomEntry& entry = room_catalogue[entry_index];
    const CombatRoom* room = run->rooms + room_record_offset(entry.dungeon, entry.room);
    const RoomDrawOptions& options = run->view_options[view];
    if (!entry_is_drawn(&entry, room, &options))
        return 0;
    draw_room(run, room, &entry, &options);
    const PngPicture picture = {run->contents.room_width, run->contents.room_height, 8,
                                run->style.palette, run->room_canvas.get()};
    if (queue_png_file(&run->writers,
                       run->pictures + "/" + room_picture_name(entry, room_views[view]), picture,
                       room_picture_level) < 0)
        return -1;
    RoomPictures& pictures = run->contents.rooms[room_record_index(entry.dungeon, entry.room)];
    if (pictures.count < max_room_pictures)
        pictures.list[pictures.count++] = {view, entry_index};
    return 0;
}

// A room's pictures in the order of the views; its trick stages in
// catalogue order. The catalogue holds the plain entry of every room at the
// room's record index.
int write_room_pictures(AtlasRun* run)
{
    for (int record = 0; record < room_records; ++record)
        for (int view = 0; view < room_view_count; ++view) {
            if (room_views[view].view != RoomView::trick) {
                if (write_room_picture(run, view, record) < 0)
                    return -1;
                continue;
            }
            for (int e = 0; e < room_catalogue_size; ++e) {
                const RoomEntry& entry = room_catalogue[e];
                if (room_record_index(entry.dungeon, entry.room) == record &&
                    write_room_picture(run, view, e) < 0)
                    return -1;
            }
        }
    return 0;
}

// The room sheet cut to its 16 x 32 tiles, on the room pictures' palette,
// for the bestiary's pictures of the monsters and items.
int write_room_sheet(AtlasRun* run)
{
    const RoomDrawOptions& options = run->view_options[0];
    ready_every_room_tile(&run->sheets, &run->style, &options);
    const PngPicture picture = {sheet_tile_columns * options.tile_width,
                                room_sheet_tile_rows * options.tile_height, 8, run->style.palette,
                                run->sheets.room_sheet.get()};
    if (queue_png_file(&run->writers, run->pictures + "/" + room_sheet_picture_name, picture,
                       sheet_picture_level) < 0)
        return -1;
    run->contents.room_sheet = room_sheet_picture_name;
    return 0;
}

// Each world map that was read, laid from the room sheet on the rooms'
// palette straight into the rows of its file.
int write_world_pictures(AtlasRun* run)
{
    const TileMapSheet sheet = {&run->sheets, &run->style, run->view_options[0].tile_width,
                                run->view_options[0].tile_height};
    for (WorldLevel level : world_levels) {
        if (world_level_state(run->world, level) != PartState::ready)
            continue;
        const std::uint8_t* tiles = world_level_map(run->world, level).tiles.get();
        PngRows rows;
        if (lay_tile_map_rows(sheet, tiles, world_side, &rows) < 0 ||
            queue_png_rows(&run->writers, run->pictures + "/" + world_picture_name(level), &rows,
                           world_map_level) < 0 ||
            queue_world_view_picture(&run->writers, run->pictures, level, tiles, sheet,
                                     run->contents.world_view_side) < 0)
            return -1;
    }
    return 0;
}

// The pages need only what drawing the pictures noted: they are written while
// the writer threads finish the last pictures, and stop at a writer's
// failure. The index, the last page, waits until every picture is in place,
// so that a run that stops leaves no index.
int write_pages(const AtlasContents& contents, const std::string& folder, PngWriters* writers)
{
    if (write_text_file(folder + "/" + style_sheet_name, style_sheet_text()) < 0)
        return -1;
    for (const PageKind& kind : page_kinds) {
        if (&kind == std::end(page_kinds) - 1 && finish_png_writers(writers) < 0)
            return -1;
        for (int page = 0; page < kind.page_count; ++page) {
            if (png_writers_failed(writers))
                return finish_png_writers(writers);
            if (page_written(kind, contents, page) &&
                write_text_file(folder + "/" + kind.file_name(page),
                                kind.write(contents, page)) < 0)
                return -1;
        }
    }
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
    const TileMapSheet town_sheet = {&run->sheets, &run->style, run->view_options[0].tile_width,
                                     run->view_options[0].tile_height};
    // The world's maps first: one of them is the longest single picture.
    start_png_writers(&run->writers, png_writer_threads(settings->jobs), waiting_picture_bytes);
    if (write_world_pictures(run) < 0 || write_level_pictures(run) < 0 ||
        write_level_sheet(run) < 0 || write_room_pictures(run) < 0 ||
        write_room_sheet(run) < 0 ||
        write_town_pictures(run->towns, town_sheet, run->pictures, &run->writers,
                            &run->contents) < 0)
        return -1;
    return write_pages(run->contents, folder, &run->writers);
}

}  // namespace

int run_atlas(const AtlasSettings* settings)
{
    const std::string folder = settings->out_folder;
    if (check_folder_path(folder + "/" + picture_folder) < 0)
        return status_failed;
    AtlasRun run{};
    ReplacedFileTally written;
    tally_replaced_files(&written);
    const int steps = run_steps(&run, settings);
    tally_replaced_files(nullptr);
    if (steps < 0)
        return status_failed;
    std::vector<std::string> left_out;
    for (const FileNote& note : run.contents.file_notes)
        if (note.printed && !note.left_out.empty())
            left_out.push_back(note.left_out);
    if (!settings->quiet && !interrupted())
        print_message(MessageStream::data, "%s\n", closing_line(written, folder, left_out).c_str());
    return left_out.empty() ? status_done : status_partial;
}
