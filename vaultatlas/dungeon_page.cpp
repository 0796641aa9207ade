/*
 * Builds the page of one dungeon as a single HTML string, from its entrance and introduction
 * through the level maps to the legend and the rooms. Each map is a picture with one element per
 * cell laid over it; a cell is decoded from the map data, put into words, given a link and then
 * placed. Hidden cells are written in two tellings, and a checkbox with style rules alone picks
 * the one to show, without any script. Those rules reach only what comes after the checkbox, so
 * the order in which the parts are added matters.
 */
#include <cstdio>
#include <string>

#include "dungeon/dungeons.h"
#include "dungeon/map_cell.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/cell_guide.h"
#include "vaultatlas/dungeon_sections.h"
#include "vaultatlas/page_parts.h"
#include "vaultatlas/world_links.h"

// Every cell of a map has an element laid over it that names it. A hidden
// cell has two, the one telling its secret (.h) and the one telling what a
// player sees (.p); the switch #reveal shows one or the other, and with it
// the marks of hidden things and their rows in the legend. Each map sits in
// a faded frame of the cells across its edges, as the level wraps around.
const char dungeon_page_style[] =
    ".frame { position: relative; width: 24rem; background-repeat: repeat; "
    "background-size: 80% 80%; background-position: center; "
    "image-rendering: crisp-edges; image-rendering: pixelated; }\n"
    ".frame::before { content: \"\"; position: absolute; inset: 0; "
    "background: rgba(244, 241, 234, 0.72); }\n"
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
    ".legend td:nth-child(n+3) { text-align: right; min-width: 1.5rem; }\n"
    ".legend .h td:nth-child(2)::after { content: \" (hidden)\"; color: #d4145a; }\n"
    ".legend caption { text-align: left; padding-bottom: 0.4rem; }\n"
    ".legend .t { display: block; width: 2rem; background-size: 1600% 1700%; "
    "image-rendering: crisp-edges; image-rendering: pixelated; }\n"
    ".rooms { display: flex; flex-wrap: wrap; gap: 1rem; list-style: none; padding: 0; }\n"
    ".rooms li { width: 9rem; }\n"
    ".rooms a { font-weight: bold; }\n"
    ".rooms img { width: 9rem; height: auto; }\n"
    ".rooms p { margin: 0.2rem 0; font-size: 0.9rem; }\n";

namespace {

// The style sheet spells this id out as #reveal, so a change here must be made there too.
constexpr const char* reveal_id = "reveal";

// Gives the link for where a cell leads, or an empty string for nowhere. The two ways out of the
// dungeon are special values of leads_to, so they are tested before it is used as a level number.
// Any other way goes to the cell at the same x and y on another level of this page, which the
// :target rule then highlights.
std::string way_link(const AtlasContents& contents, int map_dungeon, const CellGuide& guide,
                     int x, int y)
{
    if (guide.leads_to == leads_out_up)
        return ladder_out_link(contents, map_dungeon, LadderOut::up);
    if (guide.leads_to == leads_out_down)
        return ladder_out_link(contents, map_dungeon, LadderOut::down);
    return guide.leads_to == leads_nowhere ? "" : "#" + level_cell_anchor(guide.leads_to, x, y);
}

// The marks of what is hidden, as classes the style sheet draws.
std::string mark_classes(const MapCell& cell)
{
    // Every hidden cell gets "h", because the switch finds it by that class; one with no mark of
    // its own still has the dashed outline.
    std::string classes = "h";
    // At most one of these applies, as each draws its label with ::after, of which an element has
    // just one.
    if (cell.kind == CellKind::secret_door)
        classes += " sd";
    else if (cell.kind == CellKind::trap && cell.trap == TrapKind::hidden_pit)
        classes += " pit";
    else if (cell.kind == CellKind::trap && cell.trap == TrapKind::bomb)
        classes += " bomb";
    // The hole is labelled with ::before, at the top, so it can stand beside another mark: a
    // secret door under a hole gets "h sd hole" and shows both SD and HOLE.
    if (cell.ceiling_hole)
        classes += " hole";
    return classes;
}

std::string cell_href(const AtlasContents& contents, int map_dungeon, const MapCell& cell,
                      const CellGuide& guide, int x, int y)
{
    const int room_dungeon = room_dungeon_of(map_dungeon);
    // A room entrance links to its room only when the room file holds this dungeon's rooms;
    // otherwise it falls through to the way of the cell. Rooms count from 0 in the cell and from 1
    // in page names, so room 6 links to page 7.
    if (cell.kind == CellKind::room_entrance && room_dungeon != no_room_dungeon)
        return room_page_name(room_dungeon, cell.room + 1);
    return way_link(contents, map_dungeon, guide, x, y);
}

void add_cell(HtmlPage* page, const AtlasContents& contents, int map_dungeon, int level, int x,
              int y)
{
    // The cells of a level lie row by row: with 8 cells to a row, x 3 and y 2 is index 19.
    const MapCell cell =
        read_map_cell(level_cells_of(contents.map, map_dungeon, level)[y * level_cells + x],
                      map_dungeon);
    const CellGuide guide = guide_cell(contents, map_dungeon, level, cell);
    const std::string href = cell_href(contents, map_dungeon, cell, guide, x, y);
    const std::string place = cell_place(x, y, level_cells);
    const std::string id = level_cell_anchor(level, x, y);
    if (!cell.hidden) {
        // A cell with nothing hidden needs one telling, so its overlay carries the place and the
        // id itself.
        add_cell_overlay(page, {.words = guide.words, .href = href, .place = place, .id = id});
        return;
    }
    // The two tellings of a hidden cell fill one element at its place.
    const MapCell seen = seen_cell(cell, map_dungeon);
    // The second guide is made from the cell as seen, so its words do not give the secret away.
    const CellGuide seen_guide = guide_cell(contents, map_dungeon, level, seen);
    // The place and the id sit on the enclosing span, not on the tellings: an id may occur once in
    // a page, and links to this cell must land whichever telling is shown.
    begin_element(page, "span", {{"style", place}, {"id", id}});
    add_cell_overlay(page, {.words = guide.words, .href = href, .classes = mark_classes(cell)});
    // The link is worked out again from the seen cell, since a way that is still hidden must not
    // show up as a link.
    add_cell_overlay(page, {.words = seen_guide.words,
                            .href = cell_href(contents, map_dungeon, seen, seen_guide, x, y),
                            .classes = "p"});
    end_element(page);
}

// The frame's background is the level's own picture, repeated around it and
// faded, one cell wide on every side.
std::string frame_style(const AtlasContents& contents, const std::string& picture)
{
    // The style sheet draws the background at 80% of the frame: 24rem of map and 3rem on either
    // side make 30rem, and 80% of that is 24rem again, so the repeats line up with the map.
    // Changing the map's width or the border means changing both places.
    constexpr double cell_rem = 3.0;  // a 24rem map of 8 cells
    char padding[64];
    // A cell is as high as the picture's proportions make it: a picture 640 wide and 400 high
    // gives 3 * 400 / 640 = 1.875rem above and below. Multiplying by the double first keeps the
    // division from being cut to a whole number.
    std::snprintf(padding, sizeof padding, "padding: %grem %grem",
                  cell_rem * contents.level_height / contents.level_width, cell_rem);
    return "background-image: url(\"" + std::string(picture_folder) + "/" + picture + "\"); " +
           padding;
}

void add_level(HtmlPage* page, const AtlasContents& contents, int map_dungeon, int level)
{
    // Levels count from 0 in anchors and picture names, and from 1 in what the reader sees.
    const std::string number = std::to_string(level + 1);
    const std::string picture = level_picture_name(map_dungeon, level);
    begin_element(page, "li", {{"id", level_anchor(level)}});
    add_element(page, "h2", {}, "Level " + number);
    begin_element(page, "div", {{"class", "frame"}, {"style", frame_style(contents, picture)}});
    // The map has its own element inside the frame because the cells are placed in percentages of
    // it; measured against the frame, they would be shifted by the border.
    begin_element(page, "div", {{"class", "map"}});
    add_picture(page, picture, std::string(dungeons[map_dungeon].name) + ", level " + number,
                contents.level_width, contents.level_height);
    // Going row by row puts the cells into the page in reading order, which is also the order in
    // which Tab visits them.
    for (int y = 0; y < level_cells; ++y)
        for (int x = 0; x < level_cells; ++x)
            add_cell(page, contents, map_dungeon, level, x, y);
    // Closes the map, the frame and the list item, in that order.
    end_element(page);
    end_element(page);
    end_element(page);
}

void add_introduction(HtmlPage* page, int map_dungeon)
{
    add_element(page, "p", {},
                "Tap any cell of a map, point at it or reach it with Tab to read what it is. "
                "Ladders, pits and holes in the ceiling link to the cell they lead to on the "
                "other level (down, where a cell leads both ways); room entrances link to their "
                "rooms.");
    add_element(page, "p", {},
                "Each level wraps around: walking off one edge enters the opposite edge of "
                "the same level. The faded border around each map shows the cells across its "
                "edges.");
    // The same test as in cell_href, so this notice appears on the pages whose room entrances get
    // no room link.
    if (room_dungeon_of(map_dungeon) == no_room_dungeon)
        add_element(page, "p", {},
                    "The room file holds no combat rooms of this dungeon: its room entrances "
                    "lead nowhere the atlas can show.");
    begin_element(page, "p");
    add_text(page, "On this page: ");
    add_element(page, "a", {{"href", "#" + level_anchor(0)}}, "levels");
    add_text(page, " | ");
    // This target and "#rooms" are written out here, so they must agree with the ids of the
    // sections added after the maps.
    add_element(page, "a", {{"href", "#legend"}}, "legend");
    add_text(page, " | ");
    add_element(page, "a", {{"href", "#rooms"}}, "rooms");
    end_element(page);
}

// Unchecked, the page tells only what a player sees before searching.
void add_reveal_switch(HtmlPage* page)
{
    // The box starts checked, so the page opens with the hidden things shown. The style rules
    // start from this element and look at its later siblings, so it must not be wrapped in an
    // element of its own.
    add_empty_element(page, "input", {{"type", "checkbox"}, {"id", reveal_id}, {"checked", ""}});
    // The label has to follow the box directly for the "#reveal + label" rule to reach it.
    add_element(page, "label", {{"for", reveal_id}},
                "Show hidden things: secret doors, hidden pits, bomb traps and holes in the "
                "ceiling");
}

}  // namespace

// Takes a dungeon's index in the dungeons table, which is used unchecked, and returns the finished
// page as text; writing it to a file is left to the caller.
std::string dungeon_page(const AtlasContents& contents, int map_dungeon)
{
    const char* name = dungeons[map_dungeon].name;
    HtmlPage page;
    begin_atlas_page(&page, name);
    add_navigation(&page, {index_link()});
    add_element(&page, "h1", {}, name);
    add_dungeon_entrance(&page, contents, map_dungeon);
    add_introduction(&page, map_dungeon);
    // Must come before the list of levels and the legend, at the same depth as they are: the
    // switch hides marks inside later siblings only, and anything moved above it would stay as it
    // is whatever the box says.
    add_reveal_switch(&page);
    begin_element(&page, "ul", {{"class", "levels"}});
    for (int level = 0; level < dungeon_levels; ++level)
        add_level(&page, contents, map_dungeon, level);
    end_element(&page);
    add_level_legend(&page, contents, map_dungeon);
    add_room_index(&page, contents, map_dungeon);
    return end_page(&page);
}
