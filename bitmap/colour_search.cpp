#include "bitmap/colour_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int max_entries = 256;

// The grid's cells come in blocks of two on each side, the cells of a
// coarse grid. An entry that cannot be nearest anywhere in a coarse cell
// cannot be nearest in one of its cells either, so each cell weighs only
// the few entries its coarse cell kept rather than the whole palette.
constexpr int coarse_cell_bits = grid_cell_bits - 1;
constexpr int coarse_cells_per_side = 1 << coarse_cell_bits;
constexpr int coarse_cells = coarse_cells_per_side * coarse_cells_per_side * coarse_cells_per_side;

// Squared distances along one axis from each entry's component to each
// slice of cells: the least (0 inside the slice) and the greatest.
struct AxisDistances {
    std::uint16_t least[grid_cells_per_side][max_entries];
    std::uint16_t greatest[grid_cells_per_side][max_entries];
};

// The distances of one grid, fine or coarse.
struct GridAxes {
    AxisDistances red;
    AxisDistances green;
    AxisDistances blue;
    int count;
};

// A cell by its slice on each axis.
struct Cell {
    int red;
    int green;
    int blue;
};

constexpr int axis_count = 3;

// The entries that may be nearest somewhere in one coarse cell, with what
// choosing among them in each of its eight cells takes: the squared
// distances along each axis (red, green, blue) from each entry to the two
// slices of cells that the coarse cell spans, the lower (0) and the upper
// (1). They lie side by side, so that the loops over them run as vector
// operations rather than a lookup per entry and slice.
struct CoarseMembers {
    int count;
    GridCandidate candidate[max_entries];
    std::int32_t least[axis_count][2][max_entries];
    std::int32_t greatest[axis_count][2][max_entries];
};

std::uint16_t square(int value) { return static_cast<std::uint16_t>(value * value); }

void measure_axis(const Palette* palette, int count, int byte, int slices, AxisDistances* axis)
{
    const int cell_side = 256 / slices;
    for (int slice = 0; slice < slices; ++slice) {
        const int low = slice * cell_side;
        const int high = low + cell_side - 1;
        for (int j = 0; j < count; ++j) {
            const int component = palette[4 * j + byte];
            const int below = low - component;
            const int above = component - high;
            axis->least[slice][j] = square(below > 0 ? below : above > 0 ? above : 0);
            axis->greatest[slice][j] =
                square(std::max(std::abs(component - low), std::abs(component - high)));
        }
    }
}

void measure_grid(const Palette* palette, int count, int slices, GridAxes* axes)
{
    axes->count = count;
    measure_axis(palette, count, 2, slices, &axes->red);
    measure_axis(palette, count, 1, slices, &axes->green);
    measure_axis(palette, count, 0, slices, &axes->blue);
}

std::int32_t least_distance(const GridAxes& axes, const Cell& cell, int j)
{
    return axes.red.least[cell.red][j] + axes.green.least[cell.green][j] +
           axes.blue.least[cell.blue][j];
}

std::int32_t greatest_distance(const GridAxes& axes, const Cell& cell, int j)
{
    return axes.red.greatest[cell.red][j] + axes.green.greatest[cell.green][j] +
           axes.blue.greatest[cell.blue][j];
}

Cell cell_at(int cell, int bits)
{
    const int mask = (1 << bits) - 1;
    return {cell >> (2 * bits), cell >> bits & mask, cell & mask};
}

// A set of entries, one bit each, visited in index order.
struct EntrySet {
    std::uint64_t words[max_entries / 64];
};

template <typename Visit>
void for_each_entry(const EntrySet& set, Visit visit)
{
    for (int word = 0; word < max_entries / 64; ++word)
        for (std::uint64_t bits = set.words[word]; bits != 0; bits &= bits - 1)
            visit(word * 64 + std::countr_zero(bits));
}

// An entry whose least distance to a cell exceeds the greatest distance of
// another can never be the nearest there; the set keeps every other entry.
// Ties are kept: an entry as near as the bound may still be the lowest
// index among equally near ones. Over the whole palette the loops that
// measure run without branches, as vector operations.
EntrySet coarse_entries(const GridAxes& axes, const Cell& cell)
{
    std::int32_t bound = INT32_MAX;
    for (int j = 0; j < axes.count; ++j)
        bound = std::min(bound, greatest_distance(axes, cell, j));
    std::uint8_t kept[max_entries] = {};
    for (int j = 0; j < axes.count; ++j)
        kept[j] = least_distance(axes, cell, j) <= bound;
    EntrySet set;
    for (int word = 0; word < max_entries / 64; ++word) {
        std::uint64_t bits = 0;
        for (int bit = 63; bit >= 0; --bit)
            bits = bits << 1 | kept[64 * word + bit];
        set.words[word] = bits;
    }
    return set;
}

// What the lists are found from: the distances of both grids and the sets
// of the coarse cells.
struct GridEntries {
    GridAxes fine;
    GridAxes coarse;
    EntrySet coarse_sets[coarse_cells];
};

// The members of a coarse cell, from its set.
void gather_members(const GridEntries& grid, const Palette* palette, int coarse,
                    CoarseMembers* members)
{
    const Cell cell = cell_at(coarse, coarse_cell_bits);
    const AxisDistances* fine[axis_count] = {&grid.fine.red, &grid.fine.green, &grid.fine.blue};
    const int lower_slice[axis_count] = {2 * cell.red, 2 * cell.green, 2 * cell.blue};
    int m = 0;
    for_each_entry(grid.coarse_sets[coarse], [&](int j) {
        const Palette* entry = palette + 4 * j;
        members->candidate[m] = {entry[0], entry[1], entry[2], static_cast<std::uint8_t>(j)};
        for (int axis = 0; axis < axis_count; ++axis) {
            for (int half = 0; half < 2; ++half) {
                members->least[axis][half][m] = fine[axis]->least[lower_slice[axis] + half][j];
                members->greatest[axis][half][m] = fine[axis]->greatest[lower_slice[axis] + half][j];
            }
        }
        ++m;
    });
    members->count = m;
}

// The same rule for one of the coarse cell's eight cells, by its half on
// each axis, out of the coarse cell's members: kept[m] tells whether member
// m is listed there.
void keep_members(const CoarseMembers& members, const int half[axis_count], std::uint8_t* kept)
{
    const std::int32_t* least[axis_count];
    const std::int32_t* greatest[axis_count];
    for (int axis = 0; axis < axis_count; ++axis) {
        least[axis] = members.least[axis][half[axis]];
        greatest[axis] = members.greatest[axis][half[axis]];
    }
    std::int32_t bound = INT32_MAX;
    for (int m = 0; m < members.count; ++m)
        bound = std::min(bound, greatest[0][m] + greatest[1][m] + greatest[2][m]);
    for (int m = 0; m < members.count; ++m)
        kept[m] = least[0][m] + least[1][m] + least[2][m] <= bound;
}

int kept_count(const CoarseMembers& members, const std::uint8_t* kept)
{
    int count = 0;
    for (int m = 0; m < members.count; ++m)
        count += kept[m];
    return count;
}

// A list's length, padded to a whole group.
std::uint32_t padded_length(int listed)
{
    return static_cast<std::uint32_t>((listed + grid_candidate_group - 1) / grid_candidate_group *
                                      grid_candidate_group);
}

// Lists the kept members into out, padded to a whole group by repeats of the
// first, which cannot change a least key. They are gathered without branches
// first, so that nothing is written past the list.
void list_members(const CoarseMembers& members, const std::uint8_t* kept, GridCandidate* out)
{
    GridCandidate gathered[max_entries];
    int listed = 0;
    for (int m = 0; m < members.count; ++m) {
        gathered[listed] = members.candidate[m];
        listed += kept[m];
    }
    std::memcpy(out, gathered, static_cast<std::size_t>(listed) * sizeof *out);
    for (; listed % grid_candidate_group != 0; ++listed)
        out[listed] = out[0];
}

// Visits the eight cells of each coarse cell with the coarse cell's members
// and the cell's index in the grid.
template <typename Visit>
void for_each_cell(const GridEntries& grid, const Palette* palette, Visit visit)
{
    CoarseMembers members;
    for (int coarse = 0; coarse < coarse_cells; ++coarse) {
        gather_members(grid, palette, coarse, &members);
        const Cell lower = cell_at(coarse, coarse_cell_bits);
        for (int corner = 0; corner < 8; ++corner) {
            const int half[axis_count] = {corner >> 2, corner >> 1 & 1, corner & 1};
            const int cell = (2 * lower.red + half[0]) << (2 * grid_cell_bits) |
                             (2 * lower.green + half[1]) << grid_cell_bits |
                             (2 * lower.blue + half[2]);
            visit(members, half, cell);
        }
    }
}

}  // namespace

int make_colour_search(ColourSearch* search, const Palette* palette, int count)
{
    GridEntries grid;
    measure_grid(palette, count, grid_cells_per_side, &grid.fine);
    measure_grid(palette, count, coarse_cells_per_side, &grid.coarse);
    for (int cell = 0; cell < coarse_cells; ++cell)
        grid.coarse_sets[cell] = coarse_entries(grid.coarse, cell_at(cell, coarse_cell_bits));

    // The lists are found twice, to count and then to fill them: that costs
    // less than keeping them all in between.
    std::uint8_t kept[max_entries];
    for_each_cell(grid, palette, [&](const CoarseMembers& members, const int* half, int cell) {
        keep_members(members, half, kept);
        search->first[cell] = padded_length(kept_count(members, kept));
    });
    std::uint32_t total = 0;
    for (int cell = 0; cell < grid_cells; ++cell)
        total += std::exchange(search->first[cell], total);
    search->first[grid_cells] = total;
    search->candidates.reset(allocate_buffer(total * sizeof(GridCandidate)));
    if (search->candidates == nullptr)
        return -2;
    GridCandidate* candidates = reinterpret_cast<GridCandidate*>(search->candidates.get());
    for_each_cell(grid, palette, [&](const CoarseMembers& members, const int* half, int cell) {
        keep_members(members, half, kept);
        list_members(members, kept, candidates + search->first[cell]);
    });

    for (std::uint32_t& colour : search->recent_colour)
        colour = no_recent_colour;
    std::memset(search->recent_index, 0, sizeof search->recent_index);
    return 0;
}

std::uint32_t colour_search_size(const ColourSearch* search)
{
    return search->first[grid_cells];
}
