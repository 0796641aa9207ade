#include "bitmap/colour_search.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int max_entries = 256;
constexpr int cell_side = 256 / grid_cells_per_side;

// Squared distances along one axis from each entry's component to each
// slice of cells: the least (0 inside the slice) and the greatest.
struct AxisDistances {
    std::uint16_t least[grid_cells_per_side][max_entries];
    std::uint16_t greatest[grid_cells_per_side][max_entries];
};

struct GridAxes {
    AxisDistances red;
    AxisDistances green;
    AxisDistances blue;
    int count;
};

std::uint16_t square(int value) { return static_cast<std::uint16_t>(value * value); }

void measure_axis(const Palette* palette, int count, int byte, AxisDistances* axis)
{
    for (int slice = 0; slice < grid_cells_per_side; ++slice) {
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

// The least greatest distance of any entry to the cell: no entry whose least
// distance exceeds it can be the nearest to a colour inside.
std::int32_t cell_bound(const GridAxes& axes, int red, int green, int blue)
{
    const std::uint16_t* red_greatest = axes.red.greatest[red];
    const std::uint16_t* green_greatest = axes.green.greatest[green];
    const std::uint16_t* blue_greatest = axes.blue.greatest[blue];
    std::int32_t bound = INT32_MAX;
    for (int j = 0; j < axes.count; ++j) {
        const std::int32_t greatest = red_greatest[j] + green_greatest[j] + blue_greatest[j];
        bound = greatest < bound ? greatest : bound;
    }
    return bound;
}

// Whether entry j stays a candidate of the cell with this bound. Ties are
// kept: an entry as near as the bound may still be the lowest index among
// equally near ones.
bool within_bound(const GridAxes& axes, int red, int green, int blue, std::int32_t bound, int j)
{
    return axes.red.least[red][j] + axes.green.least[green][j] + axes.blue.least[blue][j] <=
           bound;
}

// The length of the cell's list, padded to a whole group. Without a branch
// the count runs as vector compares.
int count_cell(const GridAxes& axes, int red, int green, int blue, std::int32_t bound)
{
    int listed = 0;
    for (int j = 0; j < axes.count; ++j)
        listed += within_bound(axes, red, green, blue, bound, j) ? 1 : 0;
    return (listed + grid_candidate_group - 1) / grid_candidate_group * grid_candidate_group;
}

// Lists the candidates of one cell into out, padded to a whole group by
// repeats of the first, which cannot change a least key.
void list_cell(const GridAxes& axes, const Palette* palette, int red, int green, int blue,
               std::int32_t bound, GridCandidate* out)
{
    int listed = 0;
    for (int j = 0; j < axes.count; ++j) {
        if (!within_bound(axes, red, green, blue, bound, j))
            continue;
        const Palette* entry = palette + 4 * j;
        out[listed++] = {entry[0], entry[1], entry[2], static_cast<std::uint8_t>(j)};
    }
    for (; listed % grid_candidate_group != 0; ++listed)
        out[listed] = out[0];
}

}  // namespace

int make_colour_search(ColourSearch* search, const Palette* palette, int count)
{
    GridAxes axes;
    axes.count = count;
    measure_axis(palette, count, 2, &axes.red);
    measure_axis(palette, count, 1, &axes.green);
    measure_axis(palette, count, 0, &axes.blue);

    // Both passes over the cells use the same bounds, found once.
    std::int32_t bounds[grid_cells];
    std::uint32_t total = 0;
    for (int cell = 0; cell < grid_cells; ++cell) {
        const int red = cell >> (2 * grid_cell_bits);
        const int green = cell >> grid_cell_bits & (grid_cells_per_side - 1);
        const int blue = cell & (grid_cells_per_side - 1);
        bounds[cell] = cell_bound(axes, red, green, blue);
        search->first[cell] = total;
        total += static_cast<std::uint32_t>(count_cell(axes, red, green, blue, bounds[cell]));
    }
    search->first[grid_cells] = total;
    search->candidates.reset(allocate_buffer(total * sizeof(GridCandidate)));
    if (search->candidates == nullptr)
        return -2;
    GridCandidate* candidates = reinterpret_cast<GridCandidate*>(search->candidates.get());
    for (int cell = 0; cell < grid_cells; ++cell)
        list_cell(axes, palette, cell >> (2 * grid_cell_bits),
                  cell >> grid_cell_bits & (grid_cells_per_side - 1),
                  cell & (grid_cells_per_side - 1), bounds[cell],
                  candidates + search->first[cell]);

    for (std::uint32_t& colour : search->recent_colour)
        colour = no_recent_colour;
    std::memset(search->recent_index, 0, sizeof search->recent_index);
    return 0;
}

std::uint32_t colour_search_size(const ColourSearch* search)
{
    return search->first[grid_cells];
}
