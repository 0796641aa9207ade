/*
 * Says in words what a cell of a level map is, and works out which level it leads to. guide_cell
 * joins the two halves: kind_words makes the phrase, to which a hole in the ceiling is added, and
 * way_of picks the one target. Levels are counted from 0 throughout and turned into the reader's
 * count only by level_words. Nothing is kept between calls.
 */
#include "vaultatlas/markup/cell_guide.h"

#include "dungeon/room_record.h"
#include "vaultatlas/dungeon_pages/room_census.h"
#include "vaultatlas/world_pages/world_links.h"

namespace {

constexpr int top_level = 0;
constexpr int bottom_level = dungeon_levels - 1;

// Levels count from 1 for people.
std::string level_words(int level)
{
    return "level " + std::to_string(level + 1);
}

std::string up_words(int level)
{
    return level == top_level ? "up out of the dungeon" : "up to " + level_words(level - 1);
}

std::string down_words(int level)
{
    return level == bottom_level ? "down to the underworld" : "down to " + level_words(level + 1);
}

// Of the traps only these two drop the player a level; the others lead nowhere.
bool is_pit(const MapCell& cell)
{
    return cell.kind == CellKind::trap &&
           (cell.trap == TrapKind::open_pit || cell.trap == TrapKind::hidden_pit);
}

bool leads_down(const MapCell& cell)
{
    return cell.kind == CellKind::ladder_down || cell.kind == CellKind::ladder_up_down ||
           is_pit(cell);
}

// A hole in the ceiling counts whatever the cell's kind, so a cell with a pit and a hole leads
// both ways.
bool leads_up(const MapCell& cell)
{
    return cell.kind == CellKind::ladder_up || cell.kind == CellKind::ladder_up_down ||
           cell.ceiling_hole;
}

// Ladders alone, where leads_down also takes pits: on the bottom level a ladder may leave the
// dungeon, but a pit may not.
bool climbs_down(const MapCell& cell)
{
    return cell.kind == CellKind::ladder_down || cell.kind == CellKind::ladder_up_down;
}

bool climbs_up(const MapCell& cell)
{
    return cell.kind == CellKind::ladder_up || cell.kind == CellKind::ladder_up_down;
}

// Only ladders lead out of the dungeon, and only where the atlas shows the
// spot they lead to.
int way_of(const AtlasContents& contents, int map_dungeon, const MapCell& cell, int level)
{
    // The order of the tests decides for a cell that leads both ways: a two-way ladder on level
    // index 2 gives 3. On the bottom level, index 7, it gives leads_out_down where the atlas has
    // that link, and otherwise falls through to the upward tests and gives 6.
    if (leads_down(cell) && level < bottom_level)
        return level + 1;
    if (climbs_down(cell) && level == bottom_level &&
        !ladder_out_link(contents, map_dungeon, LadderOut::down).empty())
        return leads_out_down;
    if (leads_up(cell) && level > top_level)
        return level - 1;
    if (climbs_up(cell) && level == top_level &&
        !ladder_out_link(contents, map_dungeon, LadderOut::up).empty())
        return leads_out_up;
    return leads_nowhere;
}

std::string entrance_words(const AtlasContents& contents, int map_dungeon, const MapCell& cell)
{
    const int room_dungeon = room_dungeon_of(map_dungeon);
    if (room_dungeon == no_room_dungeon)
        return "combat room entrance: the game has no rooms for this dungeon";
    // The cell counts rooms from 0; the words and room_monster_words count from 1.
    const int room = cell.room + 1;
    return "room " + std::to_string(room) + ": " +
           room_monster_words(contents, room_dungeon, room);
}

// The words of the cell without its hole in the ceiling.
std::string kind_words(const AtlasContents& contents, int map_dungeon, int level,
                       const MapCell& cell)
{
    // guide_cell adds the words for the hole itself, so the copy is cleared of it to keep them
    // from being said twice.
    MapCell without_hole = cell;
    without_hole.ceiling_hole = false;
    const std::string phrase = map_cell_phrase(without_hole);
    switch (cell.kind) {
    case CellKind::ladder_up:
        return "ladder " + up_words(level);
    case CellKind::ladder_down:
        return "ladder " + down_words(level);
    case CellKind::ladder_up_down:
        return "ladder " + up_words(level) + " and " + down_words(level);
    case CellKind::trap:
        if (!is_pit(cell))
            return phrase;
        // A pit on level index 3 reads "falls to level 5", as level_words adds one more.
        return phrase + (level == bottom_level ? ": leads nowhere the map shows"
                                               : ": falls to " + level_words(level + 1));
    case CellKind::room_entrance:
        return entrance_words(contents, map_dungeon, cell);
    default:
        return phrase;
    }
}

}  // namespace

MapCell seen_cell(const MapCell& cell, int map_dungeon)
{
    return seen_map_cell(cell, map_dungeon);
}

CellGuide guide_cell(const AtlasContents& contents, int map_dungeon, int level,
                     const MapCell& cell)
{
    std::string words = kind_words(contents, map_dungeon, level, cell);
    // On level index 2 the hole leads "up to level 2", which is index 1. On the top level there is
    // nothing above to name.
    if (cell.ceiling_hole)
        words += level == top_level ? ", hole in the ceiling: leads nowhere the map shows"
                                    : ", hole in the ceiling up to " + level_words(level - 1);
    return {words, way_of(contents, map_dungeon, cell, level)};
}

std::string room_monster_words(const AtlasContents& contents, int room_dungeon, int room)
{
    const std::string monsters = monster_list(
        take_room_census(room_record_of(contents.room_file, room_dungeon, room)),
        &contents.names);
    return monsters.empty() ? "no monsters" : monsters;
}
