#include <filesystem>
#include <system_error>

#include "bitmap/buffer.h"
#include "bitmap/message.h"
#include "bitmap/replaced_file.h"
#include "gamedata/tiles_file.h"
#include "vaulttiles/tile_sheets.h"

namespace {

constexpr int status_done = 0;
constexpr int status_failed = 2;

// The file's name in the PC/AT game folder; a copy from a case-folding
// file system may have it in lower case.
const char* const tile_file_names[] = {"TILES.16", "tiles.16"};

const char* find_tile_file(const TilesSettings* settings)
{
    if (settings->tiles_file != nullptr)
        return settings->tiles_file;
    std::error_code ignored;
    for (const char* name : tile_file_names)
        if (std::filesystem::exists(name, ignored))
            return name;
    return tile_file_names[0];
}

int load_table(const TilesSettings* settings, PlanTable* table)
{
    if (settings->table_file == nullptr) {
        load_built_in_table(table);
        return 0;
    }
    return read_plan_table(settings->table_file, table);
}

struct Sheets {
    OwnedBuffer tiles;
    OwnedBuffer cell;
    OwnedBuffer plan;
    OwnedBuffer mask;
};

int allocate_sheets(Sheets* sheets)
{
    sheets->tiles.reset(allocate_buffer(tile_file_bytes));
    std::size_t cell_bytes = 0;
    std::size_t plan_bytes = 0;
    if (checked_size(&cell_bytes, sheet_width, cell_sheet_height) &&
        checked_size(&plan_bytes, sheet_width, plan_sheet_height)) {
        sheets->cell.reset(allocate_buffer(cell_bytes));
        sheets->plan.reset(allocate_buffer(plan_bytes));
        sheets->mask.reset(allocate_buffer(cell_bytes));
    }
    if (!sheets->tiles || !sheets->cell || !sheets->plan || !sheets->mask) {
        print_message("error: memory exhaust!\n");
        return -1;
    }
    return 0;
}

int make_sheets(const TilesSettings* settings, const PlanTable* table)
{
    Sheets sheets;
    if (allocate_sheets(&sheets) < 0 ||
        read_tile_file(find_tile_file(settings), sheets.tiles.get()) < 0)
        return -1;
    paint_cell_sheet(sheets.tiles.get(), sheets.cell.get());
    paint_plan_sheet(sheets.tiles.get(), table, sheets.plan.get());
    paint_cell_mask(sheets.tiles.get(), sheets.mask.get());
    const SheetFile files[] = {
        {"vaultcell.bmp", cell_sheet_height, 4, ega_palette, sheets.cell.get()},
        {"vaultplan.bmp", plan_sheet_height, 4, ega_palette, sheets.plan.get()},
        {"vaultcell-mask.bmp", cell_sheet_height, 1, mask_palette, sheets.mask.get()},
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
