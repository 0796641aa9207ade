#include <cstdio>
#include <string>

#include "dungeon/dungeons.h"
#include "dungeon/map_cell.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/cell_guide.h"
#include "vaultatlas/dungeon_pages/dungeon_sections.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/quest_sections.h"
#include "vaultatlas/world_pages/world_links.h"

// Every cell of a map has an element laid over it that names it. A hidden
// cell has two, the one telling its secret (.h) and the one telling what a
// player sees (.p); the switch #reveal shows one or the other, and with it
// the marks of hidden things and their rows in the legend. Each map sits in
// a faded frame of the cells across its edges, as the level wraps around:
// ten cells wide, 30rem or the page's width where that is less, the frame's
// padding a tenth of it on each side (set with the picture, in percent of
// the width, which is what padding counts in), and the column and row
// numbers in its top and left strips, beside the cells they count.
const char dungeon_page_style[] =
    ".levels > li { width: 30rem; max-width: 100%; }\n"
    ".frame { position: relative; background-repeat: repeat; "
    "background-size: 80% 80%; background-position: center; "
    "image-rendering: crisp-edges; image-rendering: pixelated; }\n"
    ".frame::before { content: \"\"; position: absolute; inset: 0; "
    "background: rgba(244, 241, 234, 0.72); }\n"
    ".frame .edge { position: absolute; box-sizing: border-box; display: flex; "
    "justify-content: space-around; align-items: flex-end; pointer-events: none; "
    "font: bold 0.75rem/1 sans-serif; color: #3d372c; }\n"
    ".frame .edge span { padding: 0.1rem 0.25rem; border-radius: 0.2rem; "
    "background: rgba(244, 241, 234, 0.9); }\n"
    ".frame .columns { left: 10%; right: 10%; top: 0; height: 10%; padding-bottom: 0.2rem; }\n"
    ".frame .rows { top: 10%; bottom: 10%; left: 0; width: 10%; padding-right: 0.2rem; "
    "flex-direction: column; }\n"
    ".map { position: relative; box-shadow: 0 0 0 2px #5a5346; }\n"
    ".map img { width: 100%; height: auto; }\n"
    ".map > :not(img) { position: absolute; width: 12.5%; height: 12.5%; }\n"
    ".map > span > * { position: absolute; inset: 0; }\n"
    ".map a[href$=\".html\"] { outline: 2px dashed #ffd400; outline-offset: -2px; }\n"
    ".map [title]:hover, .map [title]:focus { outline: 3px solid #1d4f91; outline-offset: -3px; "
    "z-index: 1; }\n"
    ".map :target { z-index: 2; outline: 4px solid #d4145a; outline-offset: -2px; "
    "background: rgba(255, 212, 0, 0.45); }\n"
    ".map .h { outline: 2px dashed #d4145a; outline-offset: -3px; }\n"
    ".map .h::before, .map .h::after { position: absolute; left: 50%; "
    "transform: translateX(-50%); font: bold 0.6rem/1 sans-serif; color: #fff; "
    "background: #d4145a; padding: 0.1rem 0.2rem; border-radius: 0.2rem; }\n"
    ".map .h::after { bottom: 0.2rem; }\n"
    ".map .h::before { top: 0.2rem; }\n"
    ".map .sd::after { content: \"SD\"; }\n"
    ".map .pit::after { content: \"PIT\"; }\n"
    ".map .bomb::after { content: \"BOMB\"; }\n"
    ".map .hole::before { content: \"HOLE\"; }\n"
    "#reveal:checked ~ * .p, #reveal:not(:checked) ~ * .h { display: none; }\n"
    "#reveal + label { font-weight: bold; }\n"
    ".legend { border-collapse: collapse; margin: 1rem 0; }\n"
    ".legend th, .legend td { border: 1px solid #c9c1ae; padding: 0.2rem 0.5rem; }\n"
    ".legend th { text-align: left; }\n"
    ".legend th[colspan], .legend tr + tr th { text-align: center; }\n"
    ".legend td:nth-child(n+3) { text-align: right; min-width: 1.5rem; }\n"

    ".legend .h td:nth-child(2)::after { content: \" (hidden)\"; color: #d4145a; }\n"
    ".legend caption { text-align: left; padding-bottom: 0.4rem; }\n"
    ".legend .t { display: block; width: 2rem; background-size: 1600% 1700%; "
    "image-rendering: crisp-edges; image-rendering: pixelated; }\n"
    "@media (max-width: 32rem) { .legend { font-size: 0.85rem; display: block; "
    "overflow-x: auto; } .legend th, .legend td { padding: 0.2rem; } "
    ".legend td:nth-child(n+3) { min-width: 0; } .legend .t { width: 1.5rem; } }\n"
    ".rooms { display: flex; flex-wrap: wrap; gap: 1rem; list-style: none; padding: 0; }\n"
    ".rooms li { width: 9rem; }\n"
    ".rooms a { font-weight: bold; }\n"
    ".rooms img { width: 9rem; height: auto; }\n"
    ".rooms p { margin: 0.2rem 0; font-size: 0.9rem; }\n";

namespace {

constexpr const char* reveal_id = "reveal";

std::string way_link(const AtlasContents& contents, int map_dungeon, const CellGuide& guide,
                     int x, int y)
{
    if (guide.leads_to == leads_out_up)
        return ladder_out_link(contents, map_dungeon, LadderOut::up);
    if (guide.leads_to == leads_out_down)
        return ladder_out_link(contents, map_dungeon, LadderOut::down);
    return guide.leads_to == leads_nowhere ? "" : "#" + level_cell_anchor(guide.leads_to, x, y);
}

// "(3, 5): ladder down to level 4": a guide can cite the cell by its place,
// which the numbers along the map's edges show.
std::string placed_words(int x, int y, const std::string& words)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + words;
}

// The marks of what is hidden, as classes the style sheet draws.
std::string mark_classes(const MapCell& cell)
{
    std::string classes = "h";
    if (cell.kind == CellKind::secret_door)
        classes += " sd";
    else if (cell.kind == CellKind::trap && cell.trap == TrapKind::hidden_pit)
        classes += " pit";
    else if (cell.kind == CellKind::trap && cell.trap == TrapKind::bomb)
        classes += " bomb";
    if (cell.ceiling_hole)
        classes += " hole";
    return classes;
}

std::string cell_href(const AtlasContents& contents, int map_dungeon, const MapCell& cell,
                      const CellGuide& guide, int x, int y)
{
    const int room_dungeon = room_dungeon_of(map_dungeon);
    if (cell.kind == CellKind::room_entrance && room_dungeon != no_room_dungeon)
        return room_page_name(room_dungeon, cell.room + 1);
    return way_link(contents, map_dungeon, guide, x, y);
}

void add_cell(HtmlPage* page, const AtlasContents& contents, int map_dungeon, int level, int x,
              int y)
{
    const MapCell cell =
        read_map_cell(level_cells_of(contents.map, map_dungeon, level)[y * level_cells + x],
                      map_dungeon);
    const CellGuide guide = guide_cell(contents, map_dungeon, level, cell);
    const std::string href = cell_href(contents, map_dungeon, cell, guide, x, y);
    const std::string place = cell_place(x, y, level_cells);
    const std::string id = level_cell_anchor(level, x, y);
    const std::string words = placed_words(x, y, guide.words);
    if (!cell.hidden) {
        add_cell_overlay(page, {.words = words, .href = href, .place = place, .id = id});
        return;
    }
    // The two tellings of a hidden cell fill one element at its place.
    const MapCell seen = seen_cell(cell, map_dungeon);
    const CellGuide seen_guide = guide_cell(contents, map_dungeon, level, seen);
    begin_element(page, "span", {{"style", place}, {"id", id}});
    add_cell_overlay(page, {.words = words, .href = href, .classes = mark_classes(cell)});
    add_cell_overlay(page, {.words = placed_words(x, y, seen_guide.words),
                            .href = cell_href(contents, map_dungeon, seen, seen_guide, x, y),
                            .classes = "p"});
    end_element(page);
}

// The frame's background is the level's own picture, repeated around it and
// faded, one cell wide on every side: a tenth of the frame's width across,
// and the same cell's height, in percent of the width, above and below.
std::string frame_style(const AtlasContents& contents, const std::string& picture)
{
    constexpr double cell_percent = 10.0;  // one cell of the ten the frame is wide
    char padding[64];
    std::snprintf(padding, sizeof padding, "padding: %g%% %g%%",
                  cell_percent * contents.level_height / contents.level_width, cell_percent);
    return "background-image: url(\"" + std::string(picture_folder) + "/" + picture + "\"); " +
           padding;
}

// The numbers of the columns along the top edge and of the rows along the
// left one, in the frame's strips: a reader sees them, the cells' words
// already say their place.
void add_edge_numbers(HtmlPage* page, const char* edge)
{
    begin_element(page, "div", {{"class", edge}, {"aria-hidden", "true"}});
    for (int n = 0; n < level_cells; ++n)
        add_element(page, "span", {}, std::to_string(n));
    end_element(page);
}

void add_level(HtmlPage* page, const AtlasContents& contents, int map_dungeon, int level)
{
    const std::string number = std::to_string(level + 1);
    const std::string picture = level_picture_name(map_dungeon, level);
    begin_element(page, "li", {{"id", level_anchor(level)}});
    add_element(page, "h2", {}, "Level " + number);
    begin_element(page, "div", {{"class", "frame"}, {"style", frame_style(contents, picture)}});
    add_edge_numbers(page, "edge columns");
    add_edge_numbers(page, "edge rows");
    begin_element(page, "div", {{"class", "map"}});
    add_picture(page, picture, std::string(dungeons[map_dungeon].name) + ", level " + number,
                contents.level_width, contents.level_height);
    for (int y = 0; y < level_cells; ++y)
        for (int x = 0; x < level_cells; ++x)
            add_cell(page, contents, map_dungeon, level, x, y);
    end_element(page);
    end_element(page);
    end_element(page);
}

void add_introduction(HtmlPage* page, int map_dungeon)
{
    add_element(page, "p", {},
                "Tap any cell of a map, point at it or reach it with Tab to read where it is "
                "and what it is: (3, 5) is column 3 and row 5, counted from 0 in the top left "
                "corner, as the numbers along each map show. Ladders, pits and holes in the "
                "ceiling take you to the cell they lead to on the other level (a ladder both up "
                "and down, to the level below); room entrances open their rooms.");
    add_element(page, "p", {},
                "Each level wraps around: walking off one edge enters the opposite edge of "
                "the same level. The faded border around each map shows the cells across its "
                "edges.");
    if (room_dungeon_of(map_dungeon) == no_room_dungeon)
        add_element(page, "p", {},
                    "The game has no combat rooms for this dungeon, so its room entrances lead "
                    "nowhere the atlas can show.");
    begin_element(page, "p");
    add_text(page, "On this page: ");
    add_element(page, "a", {{"href", "#" + level_anchor(0)}}, "levels");
    add_text(page, " | ");
    add_element(page, "a", {{"href", "#legend"}}, "legend");
    add_text(page, " | ");
    add_element(page, "a", {{"href", "#rooms"}}, "rooms");
    end_element(page);
}

// Unchecked, the page tells only what a player sees before searching.
void add_reveal_switch(HtmlPage* page)
{
    add_empty_element(page, "input", {{"type", "checkbox"}, {"id", reveal_id}, {"checked", ""}});
    add_element(page, "label", {{"for", reveal_id}},
                "Show hidden things: secret doors, hidden pits, bomb traps and holes in the "
                "ceiling");
}

}  // namespace

std::string dungeon_page(const AtlasContents& contents, int map_dungeon)
{
    const char* name = dungeons[map_dungeon].name;
    HtmlPage page;
    begin_atlas_page(&page, name);
    add_navigation(&page, {index_link()});
    add_element(&page, "h1", {}, name);
    add_dungeon_entrance(&page, contents, map_dungeon);
    add_introduction(&page, map_dungeon);
    add_reveal_switch(&page);
    add_power_word(&page, contents, map_dungeon);
    begin_element(&page, "ul", {{"class", "levels"}});
    for (int level = 0; level < dungeon_levels; ++level)
        add_level(&page, contents, map_dungeon, level);
    end_element(&page);
    add_level_legend(&page, contents, map_dungeon);
    add_room_index(&page, contents, map_dungeon);
    return end_page(&page);
}
