#include "tools/sample_rooms.h"

#include <algorithm>
#include <array>

#include "dungeon/catalogue.h"
#include "fixtures/room_builder.h"
#include "tools/sample_random.h"

namespace {

constexpr int room_side = 11;
constexpr int last_cell = room_side - 1;
constexpr int opening_first = 4;  // each wall is open from cell 4 to 6
constexpr int opening_last = 6;

// Rooms without trick stages have up to this many triggers, some none.
constexpr int plain_room_triggers = 5;
constexpr int hidden_cells_one_in = 3;
constexpr int bed_one_in = 5;
constexpr int scattered_cells = 3;

// Stored unit bytes: items 1..63, monsters 64..255 (tile id = byte + 256).
// The enemies avoid the party figures (64..79) and include the tiles that
// the room program replaces: 424 (168) by the mimic option, 480, 500 and
// 504, and 492..495 (236..239) by random picks.
constexpr int item_bytes[] = {1, 5, 9, 12, 17, 22, 30, 37, 45, 58};
constexpr int enemy_bytes[] = {84, 92, 100, 108, 116, 128, 136, 144, 152, 168,
                               176, 184, 200, 224, 236, 237, 238, 239, 244, 248};

using Grid = std::array<std::array<bool, room_side>, room_side>;

// A cell as seen from the north side, turned to the side of an entrance.
CellPosition turn(CellPosition p, EntryDirection direction)
{
    switch (direction) {
    case EntryDirection::east:
        return {last_cell - p.y, p.x};
    case EntryDirection::south:
        return {p.x, last_cell - p.y};
    case EntryDirection::west:
        return {p.y, p.x};
    default:
        return p;
    }
}

// Party slots 0..5 of an entry direction: the leader in the opening, the
// others beside and behind.
std::array<CellPosition, 6> party_start(EntryDirection direction)
{
    const CellPosition north[6] = {{5, 1}, {4, 1}, {6, 1}, {5, 2}, {4, 2}, {6, 2}};
    std::array<CellPosition, 6> slots;
    for (std::size_t m = 0; m < slots.size(); ++m)
        slots[m] = turn(north[m], direction);
    return slots;
}

bool in_opening(int i)
{
    return i >= opening_first && i <= opening_last;
}

// A wall around the room, open in the middle of each side that is an entrance.
void build_walls(std::uint8_t* record, int entrances)
{
    fill_terrain(record, room_tile::floor);
    auto side_tile = [entrances](int bit, int i) {
        return (entrances & bit) != 0 && in_opening(i) ? room_tile::floor : room_tile::wall;
    };
    for (int i = 0; i < room_side; ++i) {
        set_terrain(record, i, 0, side_tile(entrance_north, i));
        set_terrain(record, last_cell, i, side_tile(entrance_east, i));
        set_terrain(record, i, last_cell, side_tile(entrance_south, i));
        set_terrain(record, 0, i, side_tile(entrance_west, i));
    }
}

// The highest trigger number that a trick stage of the room fires or makes
// active, so that every stage shows its triggers; 0 for a room without stages.
int stage_triggers(int dungeon, int room)
{
    int highest = 0;
    for (const RoomEntry& entry : room_catalogue) {
        if (entry.dungeon != dungeon || entry.room != room || !is_trick_stage(&entry))
            continue;
        for (int k = 0; k < room_trigger_slots; ++k)
            if ((entry.trigger_mask >> k & 1) != 0)
                highest = std::max(highest, k + 1);
        for (int fired : entry.fired_triggers)
            highest = std::max(highest, fired);
    }
    return highest;
}

void put_pattern_cell(std::uint8_t* record, Grid& taken, CellPosition p, int tile)
{
    set_terrain(record, p.x, p.y, tile);
    if (tile != room_tile::rubble)
        taken[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = true;
}

// One of four patterns in the middle of the room, clear of the party.
void build_pattern(std::uint8_t* record, int index, Grid& taken, SampleRandom* random)
{
    switch (index % 4) {
    case 0:
        for (CellPosition p : {CellPosition{3, 3}, {7, 3}, {3, 7}, {7, 7}})
            put_pattern_cell(record, taken, p, room_tile::pillar);
        break;
    case 1:
        for (int y = 4; y <= 6; ++y)
            for (int x = 4; x <= 6; ++x)
                put_pattern_cell(record, taken, {x, y}, room_tile::water);
        break;
    case 2:
        for (int x = 3; x <= 7; ++x)
            if (x != 5)
                put_pattern_cell(record, taken, {x, 5}, room_tile::wall);
        break;
    default:
        for (int i = 0; i < 5; ++i)
            put_pattern_cell(record, taken, {3 + next_below(random, 5), 3 + next_below(random, 5)},
                             room_tile::rubble);
    }
}

// A free cell, marked taken: the first free one from a random start among
// columns and rows 3..7, or 1..9 when wide or when the middle is full.
CellPosition take_cell(Grid& taken, SampleRandom* random, bool wide)
{
    for (int low : {wide ? 1 : 3, 1}) {
        int span = room_side - 2 * low;
        int start = next_below(random, span * span);
        for (int i = 0; i < span * span; ++i) {
            int at = (start + i) % (span * span);
            CellPosition p{low + at % span, low + at / span};
            bool& used = taken[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)];
            if (!used) {
                used = true;
                return p;
            }
        }
    }
    return {0, 0};  // not reached: the rooms never fill up
}

// Trigger k opens two neighbouring wall cells (even k, the north, east,
// south and west walls in turn) or floods two cells inside (odd k); its
// switch tile is a free cell inside.
void build_triggers(std::uint8_t* record, int count, Grid& taken, SampleRandom* random)
{
    for (int k = 0; k < count; ++k) {
        CellPosition switch_cell = take_cell(taken, random, true);
        CellPosition first, second;
        int tile;
        if (k % 2 == 0) {
            int along = 1 + next_below(random, 2) * 7;  // wall cells 1-2 or 8-9
            const EntryDirection side = entrance_directions[k / 2];
            first = turn({along, 0}, side);
            second = turn({along + 1, 0}, side);
            tile = room_tile::floor;
        } else {
            first = take_cell(taken, random, true);
            second = take_cell(taken, random, true);
            tile = k % 4 == 1 ? room_tile::water : room_tile::fire;
        }
        set_trigger(record, k, tile, switch_cell, first, second);
    }
}

// Rubble and moss strewn over free cells, different in every room.
void scatter_floor(std::uint8_t* record, Grid& taken, SampleRandom* random)
{
    for (int i = 0; i < scattered_cells; ++i) {
        CellPosition p = take_cell(taken, random, true);
        set_terrain(record, p.x, p.y, next_below(random, 2) == 0 ? room_tile::rubble : room_tile::moss);
    }
}

void build_units(std::uint8_t* record, int index, Grid& taken, SampleRandom* random)
{
    int items = 1 + next_below(random, 3);
    int enemies = 1 + next_below(random, 3);
    int j = 0;
    CellPosition first_enemy{};
    for (int e = 0; e < enemies; ++e, ++j) {
        CellPosition p = take_cell(taken, random, false);
        if (e == 0)
            first_enemy = p;
        int byte = enemy_bytes[(index * 3 + e * 7) % std::size(enemy_bytes)];
        set_unit(record, j, byte, p);
    }
    for (int i = 0; i < items; ++i, ++j) {
        // Now and then an item lies under the first enemy.
        CellPosition p = i == 0 && index % 4 == 2 ? first_enemy : take_cell(taken, random, false);
        set_unit(record, j, item_bytes[(index + i * 3) % std::size(item_bytes)], p);
    }
    if (index % hidden_cells_one_in == 0) {
        CellPosition hidden = take_cell(taken, random, false);
        CellPosition dark = take_cell(taken, random, false);
        set_terrain(record, hidden.x, hidden.y, room_tile::hidden_floor);
        set_terrain(record, dark.x, dark.y, room_tile::darkness);
        set_unit(record, j++, item_bytes[index % std::size(item_bytes)], hidden);
        set_unit(record, j++, enemy_bytes[index % std::size(enemy_bytes)], dark);
    }
}

// The entrances (and so the party's start positions) are those the room
// catalogue gives the room, and a room with trick stages has every trigger
// its stages name.
void build_room(std::uint8_t* record, int index)
{
    const RoomEntry& entry = room_catalogue[index];
    SampleRandom random = sample_random(static_cast<std::uint32_t>(1000 + index));
    build_walls(record, entry.entry_directions);
    Grid taken{};
    build_pattern(record, index, taken, &random);
    for (EntryDirection direction : entrance_directions) {
        if ((entry.entry_directions & entrance_bit(direction)) == 0)
            continue;
        std::array<CellPosition, 6> slots = party_start(direction);
        set_party_start(record, direction, slots);
        for (CellPosition p : slots)
            taken[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = true;
        // Now and then the leader starts on a bed, where figures change pose.
        if (index % bed_one_in == 1)
            set_terrain(record, slots[0].x, slots[0].y, room_tile::bed);
    }

    int triggers = stage_triggers(entry.dungeon, entry.room);
    if (entry.trigger_mask == trigger_mask_plain)
        triggers = index % (plain_room_triggers + 1);
    build_triggers(record, triggers, taken, &random);
    build_units(record, index, taken, &random);
    scatter_floor(record, taken, &random);
}

}  // namespace

std::vector<std::uint8_t> make_sample_rooms()
{
    std::vector<std::uint8_t> rooms = make_room_file();
    for (int index = 0; index < room_records; ++index)
        build_room(room_record(rooms, index / rooms_per_dungeon, index % rooms_per_dungeon + 1), index);
    return rooms;
}
