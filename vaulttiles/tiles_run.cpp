#include "vaulttiles/tiles_run.h"
#include "base/buffer.h"
#include "base/message.h"
#include "base/replaced_file.h"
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
    return found != nullptr ? found : "TILES.16";
}

int load_table(const TilesSettings* settings, PlanTable* table)
{
    if (settings->table_file == nullptr) {
        load_built_in_table(table);
        return 0;
    }
    return read_plan_table(settings->table_file, table);
}

int make_sheets(const TilesSettings* settings, const PlanTable* table)
{
    TileSheets sheets;
    if (paint_tile_file_sheets(tile_file_of(settings), table, &sheets) < 0)
        return -1;
    const SheetFile files[] = {
        {"vaultcell.bmp", &sheets.cell},
        {"vaultplan.bmp", &sheets.plan},
        {"vaultcell-mask.bmp", &sheets.mask},
    };
    // The folder is made only now, so that a run that fails before leaves none.
    if (settings->out_folder != nullptr && make_folder(settings->out_folder) < 0)
        return -1;
    return save_sheets(settings->out_folder, files, settings->mask ? 3 : 2);
}

}  // namespace

int run_tiles(const TilesSettings* settings)
{
    PlanTable table{};
    if (load_table(settings, &table) < 0)
        return status_failed;
    if (settings->print_table) {
        print_plan_table(&table);
        return status_done;
    }
    return make_sheets(settings, &table) < 0 ? status_failed : status_done;
}
