/*
 * Writes the legend table and the room index into the page the caller is building, keeping nothing
 * between calls. For the legend, the bytes of the dungeon's levels are tallied by value, values
 * that read alike are merged into rows, and each row becomes a table row. For the index, each
 * room's number leads to its picture, monsters and entrances, gathered into one list item.
 * Elements are opened and closed in nested pairs on the same page, so a path that returns early
 * has to close what it opened.
 */
#include "vaultatlas/dungeon_pages/dungeon_sections.h"

#include <string>
#include <vector>

#include "dungeon/dungeons.h"
#include "dungeon/map_cell.h"
#include "dungeon/room_entrances.h"
#include "dungeon/sheet_layout.h"
#include "render/level_draw.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/markup/cell_guide.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_views.h"

namespace {

// The words are the key by which bytes merge into a row; tile and hidden come from the first byte
// that made the row. counts is indexed by level from 0.
struct LegendRow {
    std::string words;
    int tile;
    bool hidden;
    int counts[dungeon_levels];
};

// A row's words: the phrase its bytes share, and what a reader would miss
// in it: that the row of the room entrances stands for all sixteen, and that
// a kind is seen only during play.
std::string legend_words(const MapCell& cell)
{
    const std::string phrase = map_cell_phrase(cell);
    // entrance_byte counts rooms from 0 while the words count them from 1. The text names the
    // whole range and not the cell's own room, so all entrance bytes get equal words and fall into
    // one row.
    if (cell.kind == CellKind::room_entrance)
        return phrase + " (any of bytes " + std::to_string(entrance_byte(0)) + " to " +
               std::to_string(entrance_byte(rooms_per_dungeon - 1)) + ", rooms 1 to " +
               std::to_string(rooms_per_dungeon) + ")";
    if (only_during_play(cell.kind))
        return phrase + " (seen only during play)";
    return phrase;
}

// One row per phrase of the model: the bytes of one kind that read alike
// (say the 16 room entrances) share a row and show the tile of the first.
std::vector<LegendRow> legend_rows(const AtlasContents& contents, int map_dungeon)
{
    constexpr int byte_values = 256;
    // A cell is one byte, so it can index the 256 rows without a range check.
    int counts[byte_values][dungeon_levels] = {};
    for (int level = 0; level < dungeon_levels; ++level) {
        const std::uint8_t* cells = level_cells_of(contents.map, map_dungeon, level);
        for (int i = 0; i < level_bytes; ++i)
            ++counts[cells[i]][level];
    }
    std::vector<LegendRow> rows;
    // Going up through the byte values sets the order of the rows and makes the lowest byte that
    // occurs the one that gives a row its tile.
    for (int byte = 0; byte < byte_values; ++byte) {
        const MapCell cell = read_map_cell(byte, map_dungeon);
        const std::string words = legend_words(cell);
        LegendRow* row = nullptr;
        for (LegendRow& listed : rows)
            if (listed.words == words)
                row = &listed;
        bool occurs = false;
        for (int level = 0; level < dungeon_levels; ++level)
            occurs = occurs || counts[byte][level] > 0;
        // Skipping comes before a row is made, so no row is all zeros and no tile comes from a
        // byte the dungeon lacks: if two bytes share words and only the second occurs, the row
        // shows the second's tile.
        if (!occurs)
            continue;
        if (row == nullptr) {
            // push_back may move the rows, so the pointer is taken afresh from back() and is not
            // kept for the next byte. The empty braces zero the counts that are added to below.
            rows.push_back({words, level_sheet_tile(byte, map_dungeon), cell.hidden, {}});
            row = &rows.back();
        }
        for (int level = 0; level < dungeon_levels; ++level)
            row->counts[level] += counts[byte][level];
    }
    return rows;
}

void add_legend_row(HtmlPage* page, const AtlasContents& contents, const LegendRow& row)
{
    // The page's style sheet hides class "h" while the reveal switch is unchecked, so the whole
    // row goes with it.
    if (row.hidden)
        begin_element(page, "tr", {{"class", "h"}});
    else
        begin_element(page, "tr");
    begin_element(page, "td");
    // Without a sheet the cell stays, but empty, so that the words and counts keep their columns;
    // the style sheet also finds them by position, the words second and the counts from the third
    // on.
    if (contents.level_sheet != nullptr)
        add_element(page, "span",
                    {{"class", "t"},
                     {"style", sheet_tile_style(contents.level_sheet, row.tile,
                                                level_sheet_tile_rows, contents.level_width,
                                                contents.level_height)}},
                    "");
    end_element(page);
    add_element(page, "td", {}, row.words);
    for (int count : row.counts)
        add_element(page, "td", {}, std::to_string(count));
    end_element(page);
}

// "Entrances on levels 1 and 3.": the levels with an entrance into the room.
std::string entrance_words(const AtlasContents& contents, int map_dungeon, int room)
{
    const EntranceLevels entrances = entrance_levels(contents.map, map_dungeon, room);
    if (entrances.count == 0)
        return "No map cell leads into it.";
    std::string words = entrances.count == 1 ? "Entrance on level " : "Entrances on levels ";
    // Levels 0, 2 and 4 give "1", then ", 3", then " and 5": only the last of several takes "and".
    for (int i = 0; i < entrances.count; ++i) {
        if (i > 0)
            words += i + 1 == entrances.count ? " and " : ", ";
        words += std::to_string(entrances.levels[i] + 1);
    }
    return words + ".";
}

// room counts from 1. The dungeon must have combat rooms, which add_room_index checks before
// calling; map_dungeon serves to search the maps, room_dungeon to find the room's own data.
void add_room_item(HtmlPage* page, const AtlasContents& contents, int map_dungeon, int room)
{
    const int room_dungeon = room_dungeon_of(map_dungeon);
    const std::string thumbnail = room_thumbnail(contents, room_dungeon, room);
    begin_element(page, "li");
    begin_element(page, "a", {{"href", room_page_name(room_dungeon, room)}});
    if (!thumbnail.empty())
        add_picture(page, thumbnail, room_title(room_dungeon, room), contents.room_width,
                    contents.room_height);
    add_text(page, "Room " + std::to_string(room));
    end_element(page);
    add_element(page, "p", {}, room_monster_words(contents, room_dungeon, room));
    add_element(page, "p", {}, entrance_words(contents, map_dungeon, room));
    end_element(page);
}

}  // namespace

// The section has to follow the reveal checkbox as a later sibling, since the style sheet's rule
// for hidden rows reaches only what comes after it.
void add_level_legend(HtmlPage* page, const AtlasContents& contents, int map_dungeon)
{
    begin_element(page, "section", {{"id", "legend"}});
    add_element(page, "h2", {}, "Legend");
    begin_element(page, "table", {{"class", "legend"}});
    add_element(page, "caption", {},
                std::string("Every kind of cell in ") + dungeons[map_dungeon].name +
                    ", with how many cells of it each level holds.");
    // The levels' numbers under one heading keep the table narrow enough for
    // a phone.
    begin_element(page, "tr");
    // Tile and Cell span both heading rows, so the first level number in the second row lands in
    // the third column, above the first count.
    add_element(page, "th", {{"rowspan", "2"}}, "Tile");
    add_element(page, "th", {{"rowspan", "2"}}, "Cell");
    add_element(page, "th", {{"colspan", std::to_string(dungeon_levels)}}, "Cells on level");
    end_element(page);
    begin_element(page, "tr");
    for (int level = 0; level < dungeon_levels; ++level)
        add_element(page, "th", {}, std::to_string(level + 1));
    end_element(page);
    for (const LegendRow& row : legend_rows(contents, map_dungeon))
        add_legend_row(page, contents, row);
    end_element(page);
    end_element(page);
}

std::string room_thumbnail(const AtlasContents& contents, int room_dungeon, int room)
{
    const RoomPictures& pictures = contents.rooms[room_record_index(room_dungeon, room)];
    int chosen = -1;
    for (int i = 0; i < pictures.count; ++i) {
        const RoomView view = room_views[pictures.list[i].view].view;
        // An occupied view replaces whatever was chosen, a plain one only fills an empty choice.
        // With plain, occupied, plain, chosen goes 0, 1 and stays 1, so the order of the list
        // doesn't matter between the two kinds.
        if (view == RoomView::occupied || (view == RoomView::plain && chosen < 0))
            chosen = i;
    }
    if (chosen < 0)
        return "";
    const RoomPicture& picture = pictures.list[chosen];
    return room_picture_name(room_catalogue[picture.entry], room_views[picture.view]);
}

void add_room_index(HtmlPage* page, const AtlasContents& contents, int map_dungeon)
{
    begin_element(page, "section", {{"id", "rooms"}});
    add_element(page, "h2", {}, "Rooms");
    // The section and its id are written even without rooms, so the link to "#rooms" in the
    // introduction still has a target.
    if (room_dungeon_of(map_dungeon) == no_room_dungeon) {
        add_element(page, "p", {},
                    "The game has no combat rooms for " + std::string(dungeons[map_dungeon].name) +
                        ".");
        end_element(page);
        return;
    }
    begin_element(page, "ul", {{"class", "rooms"}});
    for (int room = 1; room <= rooms_per_dungeon; ++room)
        add_room_item(page, contents, map_dungeon, room);
    end_element(page);
    end_element(page);
}
