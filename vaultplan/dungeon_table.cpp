#include "vaultplan/level_plan.h"

// Byte 192 stands for a tile that differs between dungeons; the extra tiles
// 256.. sit in the sheet's 17th row.
const DungeonMapEntry dungeon_table[map_dungeons] = {
    //  map_offset  name_format              tile_for_192
    {0,    "u5.Deceit.L%d.bmp",   256},
    {512,  "u5.Despise.L%d.bmp",  192},
    {1024, "u5.Destard.L%d.bmp",  192},
    {1536, "u5.Wrong.L%d.bmp",    256},
    {2048, "u5.Covetous.L%d.bmp", 256},
    {2560, "u5.Shame.L%d.bmp",    257},
    {3072, "u5.Hythloth.L%d.bmp", 257},
    {3584, "u5.Doom.L%d.bmp",     192},
};
