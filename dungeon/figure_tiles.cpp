/*
 * Turns a figure's tile into the one to draw by searching small constant tables from the top. The
 * substitute and pose lookups hand back the tile they were given when no row matches. The lookups
 * share no state and do not call each other.
 */
#include "dungeon/figure_tiles.h"

const int random_monster_picks[random_monster_pick_count] = {400, 404, 408, 416, 444, 452};

namespace {

struct TileSubstitute {
    int tile;
    int drawn;
};
constexpr TileSubstitute figure_substitutes[] = {
    {480, 482},
    {500, 502},
    {504, 506},
};

// A figure standing on one of these terrains takes this pose.
struct PoseChange {
    int terrain;
    int drawn;
};
constexpr PoseChange pose_changes[] = {
    {132, 352},
    {133, 356},
    {144, 304},
    {145, 305},
    {146, 306},
    {147, 307},
    {171, 282},
    {200, 279},
    {201, 280},
};

// The figures with poses, first and last tile of each run.
struct TileRun {
    int first;
    int last;
};
constexpr TileRun posing_figures[] = {
    {320, 351},
    {360, 367},
};

}  // namespace

int substitute_figure_tile(int tile)
{
    for (const TileSubstitute& substitute : figure_substitutes)
        if (tile == substitute.tile)
            return substitute.drawn;
    return tile;
}

bool takes_poses(int tile)
{
    for (const TileRun& run : posing_figures)
        if (tile >= run.first && tile <= run.last)
            return true;
    return false;
}

// Does not test the figure itself, so takes_poses has to be asked first: terrain 171 gives 282
// whatever tile is passed.
int posed_figure_tile(int tile, int terrain)
{
    for (const PoseChange& pose : pose_changes)
        if (terrain == pose.terrain)
            return pose.drawn;
    return tile;
}
