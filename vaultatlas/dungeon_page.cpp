#include <string>

#include "dungeon/dungeons.h"
#include "dungeon/map_cell.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_parts.h"

const char* const dungeon_page_style =
    ".map { position: relative; width: 24rem; }\n"
    ".map img { width: 100%; height: auto; }\n"
    ".map a { position: absolute; width: 12.5%; height: 12.5%; "
    "outline: 2px dashed #ffd400; outline-offset: -2px; }\n"
    ".map a:hover, .map a:focus { outline: 3px solid #1d4f91; outline-offset: -3px; }\n";

namespace {

// The links laid over the level map, one per room entrance cell; Despise's
// entrances lead into no room the room file holds.
void add_entrance_links(HtmlPage* page, const AtlasContents& contents, int map_dungeon,
                        int level)
{
    const int room_dungeon = room_dungeon_of(map_dungeon);
    if (room_dungeon == no_room_dungeon)
        return;
    const std::uint8_t* cells = level_cells_of(contents.map, map_dungeon, level);
    for (int y = 0; y < level_cells; ++y)
        for (int x = 0; x < level_cells; ++x) {
            const MapCell cell = read_map_cell(cells[y * level_cells + x], map_dungeon);
            if (cell.kind != CellKind::room_entrance)
                continue;
            const int room = cell.room + 1;
            const std::string title = room_title(room_dungeon, room);
            add_element(page, "a",
                        {{"href", room_page_name(room_dungeon, room)},
                         {"style", cell_place(x, y, level_cells)},
                         {"title", title},
                         {"aria-label", title}},
                        "");
        }
}

void add_level(HtmlPage* page, const AtlasContents& contents, int map_dungeon, int level)
{
    const std::string number = std::to_string(level + 1);
    begin_element(page, "li", {{"id", level_anchor(level)}});
    add_element(page, "h2", {}, "Level " + number);
    begin_element(page, "div", {{"class", "map"}});
    add_picture(page, level_picture_name(map_dungeon, level),
                std::string(dungeons[map_dungeon].name) + ", level " + number,
                contents.level_width, contents.level_height);
    add_entrance_links(page, contents, map_dungeon, level);
    end_element(page);
    end_element(page);
}

}  // namespace

std::string dungeon_page(const AtlasContents& contents, int map_dungeon)
{
    const char* name = dungeons[map_dungeon].name;
    HtmlPage page;
    begin_atlas_page(&page, name);
    add_navigation(&page, no_dungeon_link);
    add_element(&page, "h1", {}, name);
    add_element(&page, "p", {},
                room_dungeon_of(map_dungeon) == no_room_dungeon
                    ? "The room file holds no combat rooms of this dungeon."
                    : "Each room entrance on a map leads to its room.");
    begin_element(&page, "ul", {{"class", "levels"}});
    for (int level = 0; level < dungeon_levels; ++level)
        add_level(&page, contents, map_dungeon, level);
    return end_page(&page);
}
