#include "bitmap/colour_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int max_entries = 256;

// The grid's cells come in blocks of two on each side, the cells of a
// coarse grid. An entry that cannot be nearest anywhere in a coarse cell
// cannot be nearest in one of its cells either, so each cell weighs only
// the few entries its coarse cell kept rather than the whole palette.
constexpr int coarse_cells_per_side = grid_cells_per_side / 2;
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

// A set of entries, one bit each, visited in index order.
struct EntrySet {
    std::uint64_t words[max_entries / 64];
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

void add_entry(EntrySet* set, int j, bool added)
{
    set->words[j / 64] |= std::uint64_t{added} << (j % 64);
}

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
// index among equally near ones. Over the whole palette the loops run
// without branches, as vector operations.
EntrySet coarse_entries(const GridAxes& axes, const Cell& cell)
{
    std::int32_t bound = INT32_MAX;
    for (int j = 0; j < axes.count; ++j)
        bound = std::min(bound, greatest_distance(axes, cell, j));
    EntrySet kept = {};
    for (int j = 0; j < axes.count; ++j)
        add_entry(&kept, j, least_distance(axes, cell, j) <= bound);
    return kept;
}

// The same for a cell of the grid, out of the entries of its coarse cell.
EntrySet cell_entries(const GridAxes& axes, const Cell& cell, const EntrySet& coarse)
{
    std::int32_t bound = INT32_MAX;
    for_each_entry(coarse, [&](int j) { bound = std::min(bound, greatest_distance(axes, cell, j)); });
    EntrySet kept = {};
    for_each_entry(coarse, [&](int j) { add_entry(&kept, j, least_distance(axes, cell, j) <= bound); });
    return kept;
}

Cell cell_at(int cell, int bits)
{
    const int mask = (1 << bits) - 1;
    return {cell >> (2 * bits), cell >> bits & mask, cell & mask};
}

// The length of a cell's list, padded to a whole group.
int padded_length(const EntrySet& set)
{
    int listed = 0;
    for (std::uint64_t word : set.words)
        listed += std::popcount(word);
    return (listed + grid_candidate_group - 1) / grid_candidate_group * grid_candidate_group;
}

// Lists the entries into out, padded to a whole group by repeats of the
// first, which cannot change a least key.
void list_entries(const EntrySet& set, const Palette* palette, GridCandidate* out)
{
    int listed = 0;
    for_each_entry(set, [&](int j) {
        const Palette* entry = palette + 4 * j;
        out[listed++] = {entry[0], entry[1], entry[2], static_cast<std::uint8_t>(j)};
    });
    for (; listed % grid_candidate_group != 0; ++listed)
        out[listed] = out[0];
}

// What the entries of each cell are found from: the distances of both
// grids and the sets of the coarse cells.
struct GridEntries {
    GridAxes fine;
    GridAxes coarse;
    EntrySet coarse_sets[coarse_cells];
};

// Found again for the listing rather than kept from the counting: they are
// cheap to find from the coarse sets.
EntrySet entries_of(const GridEntries& grid, int cell)
{
    const Cell fine = cell_at(cell, grid_cell_bits);
    const int coarse = ((fine.red >> 1) * coarse_cells_per_side + (fine.green >> 1)) *
                           coarse_cells_per_side +
                       (fine.blue >> 1);
    return cell_entries(grid.fine, fine, grid.coarse_sets[coarse]);
}

}  // namespace

int make_colour_search(ColourSearch* search, const Palette* palette, int count)
{
    GridEntries grid;
    measure_grid(palette, count, grid_cells_per_side, &grid.fine);
    measure_grid(palette, count, coarse_cells_per_side, &grid.coarse);
    for (int cell = 0; cell < coarse_cells; ++cell)
        grid.coarse_sets[cell] = coarse_entries(grid.coarse, cell_at(cell, grid_cell_bits - 1));

    std::uint32_t total = 0;
    for (int cell = 0; cell < grid_cells; ++cell) {
        search->first[cell] = total;
        total += static_cast<std::uint32_t>(padded_length(entries_of(grid, cell)));
    }
    search->first[grid_cells] = total;
    search->candidates.reset(allocate_buffer(total * sizeof(GridCandidate)));
    if (search->candidates == nullptr)
        return -2;
    GridCandidate* candidates = reinterpret_cast<GridCandidate*>(search->candidates.get());
    for (int cell = 0; cell < grid_cells; ++cell)
        list_entries(entries_of(grid, cell), palette, candidates + search->first[cell]);

    for (std::uint32_t& colour : search->recent_colour)
        colour = no_recent_colour;
    std::memset(search->recent_index, 0, sizeof search->recent_index);
    return 0;
}

std::uint32_t colour_search_size(const ColourSearch* search)
{
    return search->first[grid_cells];
}
