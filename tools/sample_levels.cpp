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
        int byte = next_below(random, door_one_in) == 0 ? level_byte::door : level_byte::corridor;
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
            at(level, passage) = level_byte::corridor;
            ++opened;
        }
    }
}

// Features go on nodes that still hold a plain corridor.
int free_node(const Level& level, SampleRandom* random)
{
    for (;;) {
        int node = next_below(random, node_count);
        Cell cell = node_cell(node);
        if (level[static_cast<std::size_t>(cell.y * level_side + cell.x)] == level_byte::corridor)
            return node;
    }
}

void place(Level& level, int node, int byte)
{
    at(level, node_cell(node)) = static_cast<std::uint8_t>(byte);
}

Level make_level(int dungeon, int level_index, int stairs_up_node, int stairs_down_node)
{
    SampleRandom random = sample_random(static_cast<std::uint32_t>(dungeon * levels + level_index + 1));
    Level level;
    level.fill(level_byte::wall);
    for (int node = 0; node < node_count; ++node)
        place(level, node, level_byte::corridor);
    carve_maze(level, &random);
    open_extra_passages(level, &random);

    if (stairs_up_node == stairs_down_node)
        place(level, stairs_up_node, level_byte::stairs_both);
    else {
        place(level, stairs_up_node, level_byte::stairs_up);
        if (stairs_down_node >= 0)
            place(level, stairs_down_node, level_byte::stairs_down);
    }
    for (int room = 2 * level_index; room < 2 * level_index + 2; ++room)
        place(level, free_node(level, &random), level_byte::room_entrance + room);
    place(level, free_node(level, &random), level_byte::chest + next_below(&random, 16));
    const int occasional[] = {level_byte::fountain, level_byte::trap, level_byte::field};
    for (int byte : occasional)
        if (next_below(&random, 2) == 0)
            place(level, free_node(level, &random), byte);
    return level;
}

}  // namespace

std::vector<std::uint8_t> make_sample_levels()
{
    std::vector<std::uint8_t> map(sample_map_bytes, 0);
    for (int dungeon = 0; dungeon < dungeons; ++dungeon) {
        SampleRandom random = sample_random(static_cast<std::uint32_t>(100 + dungeon));
        // Stairs down from level l lead to the same cell of level l + 1;
        // now and then a staircase goes on down from where it arrives.
        int stairs_up_node = next_below(&random, node_count);
        for (int l = 0; l < levels; ++l) {
            int stairs_down_node = -1;
            if (l + 1 < levels)
                stairs_down_node = next_below(&random, 3) == 0 ? stairs_up_node
                                                               : next_below(&random, node_count);
            Level level = make_level(dungeon, l, stairs_up_node, stairs_down_node);
            std::size_t offset = static_cast<std::size_t>(dungeon * dungeon_bytes + l * level_side * level_side);
            for (std::size_t i = 0; i < level.size(); ++i)
                map[offset + i] = level[i];
            stairs_up_node = stairs_down_node;
        }
    }
    return map;
}
