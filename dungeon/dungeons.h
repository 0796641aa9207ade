// dungeon/, on gamedata/: the model of the game's facts, each in one
// place: the dungeons (this header), a level map byte's meaning, combat room
// records and the rules of their figures, the catalogue of room pictures,
// the tiles' names and the layouts and names of the tile sheets.
//
// The eight dungeons of the game: their names, what differs between them,
// and where their levels and combat rooms lie in the two data files.
#pragma once

#include <cstdint>

// The level map file: 8 dungeons x 8 levels x 8 x 8 cells, level 1 first,
// rows north to south.
constexpr const char* map_file_name = "DUNGEON.DAT";
constexpr int map_dungeons = 8;
constexpr int dungeon_levels = 8;
constexpr int level_cells = 8;  // a level is 8 x 8 cells
constexpr int level_bytes = level_cells * level_cells;
constexpr int map_file_bytes = map_dungeons * dungeon_levels * level_bytes;  // 4096

// The combat room file: 16 rooms for each dungeon but Despise, in the level
// file's order.
constexpr const char* room_file_name = "DUNGEON.CBT";
constexpr int room_dungeons = 7;  // Deceit, Destard, Wrong, Covetous, Shame, Hythloth, Doom
constexpr int rooms_per_dungeon = 16;
constexpr int room_cells = 11;         // a room is 11 x 11 cells
constexpr int combat_room_bytes = 352;  // 11 rows of 32 bytes
constexpr int room_records = room_dungeons * rooms_per_dungeon;  // 112
constexpr int room_file_bytes = room_records * combat_room_bytes;  // 39424

// The room dungeon of a dungeon without rooms.
constexpr int no_room_dungeon = -1;

// What the scenery walls (map bytes 0xC0 to 0xCF) of a dungeon show.
enum class Scenery { stalactite, caved_in_passage, skeleton };

constexpr int max_chamber_names = 4;

struct Dungeon {
    const char* name;           // "Deceit"
    int room_dungeon;           // index in the room file, or no_room_dungeon
    int tile_for_192;           // level sheet tile drawn for map byte 192
    int tile_for_255;           // level sheet tile drawn for map byte 255
    Scenery scenery;
    int chamber_name_count;
    const char* chamber_names[max_chamber_names];  // walls 0xB1, 0xB2, ... in order
};

// Indexed by map dungeon (the level file's order).
extern const Dungeon dungeons[map_dungeons];

// The room dungeon (0..6) of a map dungeon (0..7), or no_room_dungeon.
int room_dungeon_of(int map_dungeon);
// The map dungeon (0..7) of a room dungeon (0..6).
int map_dungeon_of(int room_dungeon);

// The level sheet's tile that draws the byte in the map dungeon (0..7): the
// byte itself, but for bytes 192 and 255, which some dungeons draw with
// tiles of the sheet's last row.
int level_sheet_tile(int byte, int map_dungeon);

// Offset in the level map file of the 64 bytes of level 0..7.
int level_offset(int map_dungeon, int level);
// The 64 cells of the level, row by row, inside the whole map file.
const std::uint8_t* level_cells_of(const std::uint8_t* map, int map_dungeon, int level);

// Index (0..111) and offset in the room file of room 1..16 of a room dungeon.
int room_record_index(int room_dungeon, int room);
int room_record_offset(int room_dungeon, int room);

constexpr int picture_name_bytes = 256;

// The name of a level's picture file: "u5.Deceit.L1.bmp" for level 0.
void make_level_picture_name(char name[picture_name_bytes], int map_dungeon, int level);
