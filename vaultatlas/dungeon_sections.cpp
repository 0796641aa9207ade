/*
 * Writes two sections of a dungeon's page: the legend of its map cells and the index of its combat
 * rooms. The legend counts the cell bytes of each level, merges bytes that read alike into rows
 * and shows each with its tile from the level sheet. The index links to the page of each room,
 * with a thumbnail, its monsters and its entrances. Both take the dungeon by its map number, and
 * the index converts it for whatever is stored by room.
 */
#include "vaultatlas/dungeon_sections.h"

#include <cstdio>
#include <vector>

#include "dungeon/dungeons.h"
#include "dungeon/map_cell.h"
#include "dungeon/room_entrances.h"
#include "dungeon/sheet_layout.h"
#include "render/level_draw.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/cell_guide.h"
#include "vaultatlas/page_parts.h"
#include "vaultatlas/room_views.h"

namespace {

// One line of the legend; counts is indexed by level from 0.
struct LegendRow {
    std::string words;
    int tile;
    bool hidden;
    int counts[dungeon_levels];
};

// One row per phrase of the model: the bytes of one kind that read alike
// (say the 16 room entrances) share a row and show the tile of the first.
std::vector<LegendRow> legend_rows(const AtlasContents& contents, int map_dungeon)
{
    constexpr int byte_values = 256;
    // Counted by byte first, so that the next loop can walk the bytes in rising order. That order
    // fixes the order of the rows and which byte is the first of its phrase.
    int counts[byte_values][dungeon_levels] = {};
    for (int level = 0; level < dungeon_levels; ++level) {
        const std::uint8_t* cells = level_cells_of(contents.map, map_dungeon, level);
        for (int i = 0; i < level_bytes; ++i)
            ++counts[cells[i]][level];
    }
    std::vector<LegendRow> rows;
    for (int byte = 0; byte < byte_values; ++byte) {
        const MapCell cell = read_map_cell(byte, map_dungeon);
        const std::string words = map_cell_phrase(cell);
        // The phrase is the key. If two bytes read alike and a level holds 3 cells of one and 2 of
        // the other, their shared row shows 5 for that level.
        LegendRow* row = nullptr;
        for (LegendRow& listed : rows)
            if (listed.words == words)
                row = &listed;
        bool occurs = false;
        for (int level = 0; level < dungeon_levels; ++level)
            occurs = occurs || counts[byte][level] > 0;
        // Bytes that no level holds are passed over, so they neither make a row of zeros nor lend
        // their tile to a row.
        if (!occurs)
            continue;
        if (row == nullptr) {
            rows.push_back({words, level_sheet_tile(byte, map_dungeon), cell.hidden, {}});
            // The pointer is taken after push_back, which may move the rows in memory. It is used
            // only within this pass of the loop.
            row = &rows.back();
        }
        for (int level = 0; level < dungeon_levels; ++level)
            row->counts[level] += counts[byte][level];
    }
    return rows;
}

// The tile's place on the sheet picture, which the style sheet scales to 16
// x 17 tiles: percentages of background-position count from 0 at the first
// tile to 100 at the last, so the picture fits any tile size.
std::string tile_style(const AtlasContents& contents, int tile)
{
    // Tile 35 lies in column 3 and row 2, so its position is 3 * 100 / 15 = 20% across and 2 * 100
    // / 16 = 12.5% down. The divisors are one less than the columns and rows because the last tile
    // stands at 100%. The 100.0 keeps the division from being cut to whole numbers.
    char style[160];
    std::snprintf(style, sizeof style,
                  "background-position: %g%% %g%%; aspect-ratio: %d / %d; ",
                  (tile % sheet_tile_columns) * 100.0 / (sheet_tile_columns - 1),
                  (tile / sheet_tile_columns) * 100.0 / (level_sheet_tile_rows - 1),
                  contents.level_width, contents.level_height);
    return style + std::string("background-image: url(\"") + picture_folder + "/" +
           contents.level_sheet + "\")";
}

void add_legend_row(HtmlPage* page, const AtlasContents& contents, const LegendRow& row)
{
    if (row.hidden)
        begin_element(page, "tr", {{"class", "h"}});
    else
        begin_element(page, "tr");
    begin_element(page, "td");
    // tile_style needs the name of the sheet. Without a sheet the cell stays empty but is still
    // written, which keeps the other columns under their headings.
    if (contents.level_sheet != nullptr)
        add_element(page, "span", {{"class", "t"}, {"style", tile_style(contents, row.tile)}}, "");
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
    // Stored levels count from 0, so levels 0 and 2 read "Entrances on levels 1 and 3.".
    std::string words = entrances.count == 1 ? "Entrance on level " : "Entrances on levels ";
    for (int i = 0; i < entrances.count; ++i) {
        if (i > 0)
            words += i + 1 == entrances.count ? " and " : ", ";
        words += std::to_string(entrances.levels[i] + 1);
    }
    return words + ".";
}

void add_room_item(HtmlPage* page, const AtlasContents& contents, int map_dungeon, int room)
{
    // The page name, title, thumbnail and monsters go by the room numbering, the entrances by the
    // map numbering. The caller makes sure that the dungeon has rooms, as there is no test here.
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

void add_level_legend(HtmlPage* page, const AtlasContents& contents, int map_dungeon)
{
    begin_element(page, "section", {{"id", "legend"}});
    add_element(page, "h2", {}, "Legend");
    begin_element(page, "table", {{"class", "legend"}});
    add_element(page, "caption", {},
                std::string("Every kind of cell in ") + dungeons[map_dungeon].name +
                    ", with how many cells of it each level holds.");
    begin_element(page, "tr");
    add_element(page, "th", {}, "Tile");
    add_element(page, "th", {}, "Cell");
    // The headings follow the order in which add_legend_row writes its cells: tile, words, then
    // one count per level.
    for (int level = 0; level < dungeon_levels; ++level)
        add_element(page, "th", {}, "Level " + std::to_string(level + 1));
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
        // An occupied picture replaces whatever was chosen, a plain one counts only while nothing
        // is. With plain at 0 and occupied at 1 the choice goes from 0 to 1; in the opposite order
        // it stays at 0. Entrance and trick pictures are never chosen.
        if (view == RoomView::occupied || (view == RoomView::plain && chosen < 0))
            chosen = i;
    }
    // An empty name tells the caller that there is no picture to show.
    if (chosen < 0)
        return "";
    const RoomPicture& picture = pictures.list[chosen];
    return room_picture_name(room_catalogue[picture.entry], room_views[picture.view]);
}

void add_room_index(HtmlPage* page, const AtlasContents& contents, int map_dungeon)
{
    begin_element(page, "section", {{"id", "rooms"}});
    add_element(page, "h2", {}, "Rooms");
    // Has to return before any room is looked up, since no_room_dungeon is no number to index
    // records with. The section is closed on this path too.
    if (room_dungeon_of(map_dungeon) == no_room_dungeon) {
        add_element(page, "p", {},
                    std::string(dungeons[map_dungeon].name) +
                        " has no combat rooms: the room file holds none of it.");
        end_element(page);
        return;
    }
    begin_element(page, "ul", {{"class", "rooms"}});
    // Rooms are numbered from 1, so the last number is included.
    for (int room = 1; room <= rooms_per_dungeon; ++room)
        add_room_item(page, contents, map_dungeon, room);
    end_element(page);
    end_element(page);
}
