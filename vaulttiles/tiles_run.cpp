/*
 * Makes the tile sheets from a tile file and a level map table, or just prints that table.
 * run_tiles checks the output folder, loads the table, then either prints it or passes it to
 * make_sheets, which paints the pictures before it makes the folder and saves them. The helpers
 * report failure as a negative number, which run_tiles turns into the exit status.
 */
#include "vaulttiles/tiles_run.h"

#include <string>

#include "base/buffer.h"
#include "base/interruption.h"
#include "base/message.h"
#include "base/replaced_file.h"
#include "dungeon/sheet_layout.h"
#include "gamedata/tiles_file.h"

namespace {

constexpr int status_done = 0;
constexpr int status_failed = 2;

// Without a tile file in the folder, the read names the one it looked for.
const char* tile_file_of(const TilesSettings* settings)
{
    if (settings->tiles_file != nullptr)
        return settings->tiles_file;
    const char* found = find_tile_file();
    return found != nullptr ? found : tile_file_name;
}

int load_table(const TilesSettings* settings, LevelTable* table)
{
    if (settings->table_file == nullptr) {
        load_built_in_table(table);
        return 0;
    }
    return read_level_table(settings->table_file, table);
}

// "wrote vaultcell.bmp, vaultplan.bmp and vaultcell-mask.bmp into 'DIR'".
void print_written_sheets(const SheetFile* sheets, int count, const char* folder)
{
    std::string names;
    for (int i = 0; i < count; ++i) {
        // Of three names the second gets ", " before it and the third " and "; of two, the second
        // is already the last and gets " and ".
        if (i > 0)
            names += i + 1 == count ? " and " : ", ";
        names += sheets[i].name;
    }
    print_message(MessageStream::data, "wrote %s into '%s'\n", names.c_str(),
                  folder != nullptr ? folder : ".");
}

int make_sheets(const TilesSettings* settings, const LevelTable* table)
{
    TileSheets sheets;
    if (paint_tile_file_sheets(tile_file_of(settings), table, &sheets) < 0)
        return -1;
    // The mask stands last, so a count of 2 leaves it out. The entries only point into sheets,
    // which must live until the save is done.
    const SheetFile files[] = {
        {room_sheet_file_name, &sheets.room},
        {level_sheet_file_name, &sheets.level},
        {room_mask_file_name, &sheets.mask},
    };
    const int count = settings->mask ? 3 : 2;
    // The folder is made only now, so that a run that fails before leaves none.
    if (settings->out_folder != nullptr && make_folder(settings->out_folder) < 0)
        return -1;
    if (save_sheets(settings->out_folder, files, count) < 0)
        return -1;
    // After an interruption the closing line is left out, though the result is still 0.
    if (!settings->quiet && !interrupted())
        print_written_sheets(files, count, settings->out_folder);
    return 0;
}

}  // namespace

int run_tiles(const TilesSettings* settings)
{
    // Printing the table writes no sheet, so the folder is not checked then.
    if (!settings->print_table && settings->out_folder != nullptr &&
        check_folder_path(settings->out_folder) < 0)
        return status_failed;
    LevelTable table{};
    if (load_table(settings, &table) < 0)
        return status_failed;
    if (settings->print_table) {
        print_level_table(&table);
        return status_done;
    }
    return make_sheets(settings, &table) < 0 ? status_failed : status_done;
}
