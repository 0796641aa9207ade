// The nearest entry of a palette for many colours: the exact answer of
// nearest_colour without a pass over the whole palette per colour.
#pragma once

#include <cstdint>

#include "base/buffer.h"
#include "bitmap/bitmap.h"

// The colour cube is cut into grid_cells_per_side^3 cells. Each cell lists,
// in index order, every entry that is nearest to some colour inside it: an
// entry whose least distance to the cell exceeds the greatest distance of
// some other entry can never win there. A colour then needs a pass over its
// cell's short list only. A small table remembers the colours met lately.
constexpr int grid_cell_bits = 4;
constexpr int grid_cells_per_side = 1 << grid_cell_bits;
constexpr int grid_cells = grid_cells_per_side * grid_cells_per_side * grid_cells_per_side;
constexpr int recent_colour_slots = 4096;
// Lists are searched this many candidates at a time.
constexpr int grid_candidate_group = 4;

// An entry of a cell's list: its colour and its index in the palette.
struct GridCandidate {
    std::uint8_t blue;
    std::uint8_t green;
    std::uint8_t red;
    std::uint8_t index;
};

struct ColourSearch {
    std::uint32_t first[grid_cells + 1];  // cell c lists candidates[first[c]] to [first[c + 1]]
    OwnedBuffer candidates;               // GridCandidate records
    // A slot holds the colour (red << 16 | green << 8 | blue) it answers, or
    // no_recent_colour while empty.
    std::uint32_t recent_colour[recent_colour_slots];
    std::uint8_t recent_index[recent_colour_slots];
};

constexpr std::uint32_t no_recent_colour = 0xFFFFFFFF;

// For the first count (1 to 256) entries of the palette. 0, or -2 when
// memory is exhausted (nothing printed).
int make_colour_search(ColourSearch* search, const Palette* palette, int count);

// The index nearest_colour gives, for components 0 to 255. Inline: it runs
// once per pixel of a direct-colour picture.
inline int search_nearest(ColourSearch* search, int red, int green, int blue)
{
    const std::uint32_t colour = static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
    const std::uint32_t slot = colour * 2654435761u >> 20 & (recent_colour_slots - 1);
    if (search->recent_colour[slot] == colour)
        return search->recent_index[slot];

    constexpr int drop = 8 - grid_cell_bits;
    const int cell = (red >> drop) << (2 * grid_cell_bits) | (green >> drop) << grid_cell_bits |
                     blue >> drop;
    const GridCandidate* candidate =
        reinterpret_cast<const GridCandidate*>(search->candidates.get()) + search->first[cell];
    const GridCandidate* end = candidate + (search->first[cell + 1] - search->first[cell]);
    // The least key distance * 256 + index is the nearest entry of lowest
    // index; a minimum without branches costs less than the mispredicted
    // jumps of a compare per entry.
    std::int32_t least = INT32_MAX;
    for (; candidate != end; candidate += grid_candidate_group) {
        for (int k = 0; k < grid_candidate_group; ++k) {
            const std::int32_t db = candidate[k].blue - blue;
            const std::int32_t dg = candidate[k].green - green;
            const std::int32_t dr = candidate[k].red - red;
            const std::int32_t key = (db * db + dg * dg + dr * dr) << 8 | candidate[k].index;
            least = key < least ? key : least;
        }
    }
    const int best_index = least & 0xFF;
    search->recent_colour[slot] = colour;
    search->recent_index[slot] = static_cast<std::uint8_t>(best_index);
    return best_index;
}

// The number of candidates listed over all cells.
std::uint32_t colour_search_size(const ColourSearch* search);
