#include "tools/sample_levels.h"

#include <array>

#include "tools/sample_random.h"

namespace {

constexpr int dungeons = 8;
constexpr int levels = 8;
constexpr int level_side = 8;
constexpr int dungeon_bytes = levels * level_side * level_side;

// Maze nodes lie on the even cells, 4 x 4 of them; the cell between two
// neighbouring nodes is their passage, and the odd-odd cells stay walls.
constexpr int node_side = level_side / 2;
constexpr int node_count = node_side * node_side;
constexpr int extra_passages = 2;
constexpr int door_one_in = 4;

using Level = std::array<std::uint8_t, level_side * level_side>;

struct Cell {
    int x, y;
};

Cell node_cell(int node)
{
    return {node % node_side * 2, node / node_side * 2};
}

// The passage from a node towards direction 0 (east) or 1 (south); the maps
// wrap, so the last column's east passage is column 7.
Cell passage_cell(int node, int direction)
{
    Cell cell = node_cell(node);
    if (direction == 0)
        ++cell.x;
    else
        ++cell.y;
    return cell;
}

std::uint8_t& at(Level& level, Cell cell)
{
    return level[static_cast<std::size_t>(cell.y * level_side + cell.x)];
}

// A random spanning tree of the node torus, drawn depth first.
void carve_maze(Level& level, SampleRandom* random)
{
    std::array<bool, node_count> visited{};
    std::array<int, node_count> stack{};
    int depth = 0;
    stack[depth++] = next_below(random, node_count);
    visited[static_cast<std::size_t>(stack[0])] = true;
    bool secret_placed = false;
    while (depth > 0) {
        int node = stack[depth - 1];
        int nx = node % node_side, ny = node / node_side;
        // East, south, west, north, with the passage owned by the west or north node.
        const int neighbours[4] = {ny * node_side + (nx + 1) % node_side,
                                   (ny + 1) % node_side * node_side + nx,
                                   ny * node_side + (nx + node_side - 1) % node_side,
                                   (ny + node_side - 1) % node_side * node_side + nx};
        int open[4], open_count = 0;
        for (int d = 0; d < 4; ++d)
            if (!visited[static_cast<std::size_t>(neighbours[d])])
                open[open_count++] = d;
        if (open_count == 0) {
            --depth;
            continue;
        }
        int d = open[next_below(random, open_count)];
        int next = neighbours[d];
        Cell passage = d < 2 ? passage_cell(node, d) : passage_cell(next, d - 2);
        int byte = next_below(random, door_one_in) == 0 ? level_byte::door : level_byte::passage;
        if (!secret_placed && depth > 2) {
            byte = level_byte::secret_door;
            secret_placed = true;
        }
        at(level, passage) = static_cast<std::uint8_t>(byte);
        visited[static_cast<std::size_t>(next)] = true;
        stack[depth++] = next;
    }
}

void open_extra_passages(Level& level, SampleRandom* random)
{
    for (int opened = 0; opened < extra_passages;) {
        Cell passage = passage_cell(next_below(random, node_count), next_below(random, 2));
        if (at(level, passage) == level_byte::wall) {
            at(level, passage) = level_byte::passage;
            ++opened;
        }
    }
}

// Features go on nodes that still hold a plain passage.
int free_node(const Level& level, SampleRandom* random)
{
    for (;;) {
        int node = next_below(random, node_count);
        Cell cell = node_cell(node);
        if (level[static_cast<std::size_t>(cell.y * level_side + cell.x)] == level_byte::passage)
            return node;
    }
}

void place(Level& level, int node, int byte)
{
    at(level, node_cell(node)) = static_cast<std::uint8_t>(byte);
}

// The cells between nodes of odd row and column stay walls whatever the
// maze, so the walls that show something go there.
Cell wall_cell(int index)
{
    return {index % node_side * 2 + 1, index / node_side * 2 + 1};
}

// What lies under the pit of the level above: the passage, a bomb trap or
// another pit, each with the hole in the ceiling that the pit opened.
constexpr int hole_kinds[] = {level_byte::passage, level_byte::bomb_trap, level_byte::open_pit,
                              level_byte::hidden_pit};
constexpr int hole_kind_count = 4;
constexpr int passage_low_bits = 8;
constexpr int fountain_kinds[] = {level_byte::fountain_cures_poison, level_byte::fountain_heals,
                                  level_byte::fountain_poisons, level_byte::fountain_tastes_bad};
constexpr int fountain_kind_count = 4;
constexpr int last_fountain_byte = 0x5F;
constexpr int field_kind_count = 4;
constexpr int named_walls = 15;
constexpr int bomb_trap_one_in = 3;
// Kinds that the game's own file does not hold (two occur only during play,
// one is unused), so that a sheet's table is tried on them: one byte on the
// fourth level of each dungeon, the kinds in turn.
constexpr int play_only_kinds[] = {level_byte::open_chest, level_byte::unused,
                                   level_byte::cleared_room};
constexpr int play_only_kind_count = 3;
constexpr int play_only_level = 3;

bool is_pit(int byte)
{
    int kind = byte & ~level_byte::ceiling_hole;
    return kind == level_byte::open_pit || kind == level_byte::hidden_pit;
}

int hole_byte(int dungeon, int level_index, SampleRandom* random)
{
    int kind = hole_kinds[(dungeon + level_index) % hole_kind_count];
    int low_bits = kind == level_byte::passage ? next_below(random, passage_low_bits) : 0;
    return kind | level_byte::ceiling_hole | low_bits;
}

int fountain_byte(int dungeon, int level_index, SampleRandom* random)
{
    int kind = fountain_kinds[(dungeon + level_index) % fountain_kind_count];
    if (kind == level_byte::fountain_tastes_bad)
        kind += next_below(random, last_fountain_byte - level_byte::fountain_tastes_bad + 1);
    return kind;
}

struct LevelLinks {
    int ladder_up_node;
    int ladder_down_node;  // -1 on the last level
    int hole_node;         // under the pit of the level above; -1 on the first level
};

void place_ladders(Level& level, const LevelLinks& links)
{
    if (links.ladder_up_node == links.ladder_down_node) {
        place(level, links.ladder_up_node, level_byte::ladder_up_down);
        return;
    }
    place(level, links.ladder_up_node, level_byte::ladder_up);
    if (links.ladder_down_node >= 0)
        place(level, links.ladder_down_node, level_byte::ladder_down);
}

// The hole under the pit above, and a pit of this level's own unless the
// hole is one; the node of this level's pit, or -1 on the last level.
int place_hole_and_pit(Level& level, int dungeon, int level_index, const LevelLinks& links,
                       SampleRandom* random)
{
    if (links.hole_node >= 0) {
        int byte = hole_byte(dungeon, level_index, random);
        place(level, links.hole_node, byte);
        if (is_pit(byte))
            return level_index + 1 < levels ? links.hole_node : -1;
    }
    if (level_index + 1 == levels)
        return -1;
    int pit = free_node(level, random);
    place(level, pit, (dungeon + level_index) % 2 == 0 ? level_byte::open_pit
                                                       : level_byte::hidden_pit);
    return pit;
}

void place_rooms(Level& level, int dungeon, int level_index, SampleRandom* random)
{
    for (int room = 2 * level_index; room < 2 * level_index + 2; ++room) {
        if (dungeon == sample_unreached_dungeon && room + 1 == sample_unreached_room)
            continue;
        place(level, free_node(level, random), level_byte::room_entrance + room);
    }
}

void place_features(Level& level, int dungeon, int level_index, SampleRandom* random)
{
    place(level, free_node(level, random), level_byte::chest + next_below(random, 16));
    place(level, free_node(level, random), fountain_byte(dungeon, level_index, random));
    place(level, free_node(level, random),
          level_byte::sleep_field + (dungeon + level_index) % field_kind_count);
    if ((dungeon + level_index) % bomb_trap_one_in == 0)
        place(level, free_node(level, random), level_byte::bomb_trap);
    if (level_index == play_only_level)
        place(level, free_node(level, random),
              play_only_kinds[dungeon % play_only_kind_count] + next_below(random, 16));
    int named = next_below(random, node_count);
    int scenery = (named + 1 + next_below(random, node_count - 1)) % node_count;
    at(level, wall_cell(named)) = static_cast<std::uint8_t>(
        level_byte::named_wall + (dungeon * levels + level_index) % named_walls);
    at(level, wall_cell(scenery)) = level_byte::scenery_wall;
}

struct MadeLevel {
    Level cells;
    int pit_node;
};

MadeLevel make_level(int dungeon, int level_index, const LevelLinks& links)
{
    SampleRandom random = sample_random(static_cast<std::uint32_t>(dungeon * levels + level_index + 1));
    MadeLevel made{};
    Level& level = made.cells;
    level.fill(level_byte::wall);
    for (int node = 0; node < node_count; ++node)
        place(level, node, level_byte::passage);
    carve_maze(level, &random);
    open_extra_passages(level, &random);
    place_ladders(level, links);
    made.pit_node = place_hole_and_pit(level, dungeon, level_index, links, &random);
    place_rooms(level, dungeon, level_index, &random);
    place_features(level, dungeon, level_index, &random);
    return made;
}

// A node for the ladder down from a level: now and then the ladder goes on
// down from where the ladder up arrives; never where the pit above opens
// the ceiling.
int ladder_down_node(int ladder_up_node, int hole_node, SampleRandom* random)
{
    int node = next_below(random, 3) == 0 ? ladder_up_node : next_below(random, node_count);
    while (node == hole_node)
        node = next_below(random, node_count);
    return node;
}

}  // namespace

std::vector<std::uint8_t> make_sample_levels()
{
    std::vector<std::uint8_t> map(sample_map_bytes, 0);
    for (int dungeon = 0; dungeon < dungeons; ++dungeon) {
        SampleRandom random = sample_random(static_cast<std::uint32_t>(100 + dungeon));
        // The ladder down from level l and the pit of level l lead to the
        // same cells of level l + 1.
        LevelLinks links{next_below(&random, node_count), -1, -1};
        for (int l = 0; l < levels; ++l) {
            links.ladder_down_node =
                l + 1 < levels ? ladder_down_node(links.ladder_up_node, links.hole_node, &random)
                               : -1;
            MadeLevel level = make_level(dungeon, l, links);
            std::size_t offset = static_cast<std::size_t>(dungeon * dungeon_bytes + l * level_side * level_side);
            for (std::size_t i = 0; i < level.cells.size(); ++i)
                map[offset + i] = level.cells[i];
            links = {links.ladder_down_node, -1, level.pit_node};
        }
    }
    return map;
}
