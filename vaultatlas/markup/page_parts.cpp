#include "vaultatlas/markup/page_parts.h"

#include <cstdio>

#include "dungeon/dungeons.h"
#include "dungeon/sheet_layout.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/dungeon_pages/room_words.h"

// Pictures scale by whole pixels: "pixelated" comes last so that browsers
// that know it take it over "crisp-edges". An overlay with the focus shows
// its words in a caption under its cell, above the cells around it and
// letting taps through to them. A caption runs east from its cell's west
// edge, or, for a cell of the grid's east half (left: 50% and more; the
// room grid's 9.09% is west), west from its east edge: 12rem of words stay
// on the 24rem level maps and the 22rem room pictures.
const char shared_page_style[] =
    "body { font-family: sans-serif; margin: 1.5rem; background: #f4f1ea; color: #222; }\n"
    "@media (max-width: 32rem) { body { margin: 1rem 0.75rem; } }\n"
    "a { color: #1d4f91; }\n"
    "nav { margin-bottom: 1rem; }\n"
    "img { image-rendering: crisp-edges; image-rendering: pixelated; display: block; }\n"
    ".dungeons, .levels, .pictures { display: flex; flex-wrap: wrap; gap: 1.5rem; "
    "list-style: none; padding: 0; }\n"
    ".dungeons img { width: 8rem; height: auto; }\n"
    ".dungeons a { display: block; text-align: center; text-decoration: none; }\n"
    "code { background: #e4dfd3; padding: 0 0.2rem; }\n"
    ".note { color: #6b5e4a; border-left: 4px solid #d4145a; padding-left: 0.6rem; }\n"
    ":is(.map, .room, .town) > :is([style^=\"left: 5\"], [style^=\"left: 6\"], [style^=\"left: 7\"], "
    "[style^=\"left: 8\"], [style^=\"left: 90\"]) { --east: 1; }\n"
    ":is(.map, .room, .town) [aria-label]:focus, .cells > :hover { z-index: 3; }\n"
    ":is(.map, .room, .town) [aria-label]:focus::after, .cells > [aria-label]:hover::after { "
    "content: attr(aria-label); "
    "position: absolute; top: 100%; bottom: auto; left: calc(var(--east, 0) * 100%); "
    "right: auto; transform: translateX(calc(var(--east, 0) * -100%)); z-index: 3; "
    "width: max-content; max-width: 12rem; margin-top: 0.25rem; padding: 0.3rem 0.5rem; "
    "border-radius: 0.3rem; background: #222; color: #fff; font: 0.85rem/1.3 sans-serif; "
    "text-align: left; pointer-events: none; box-shadow: 0 1px 4px rgba(0, 0, 0, 0.45); }\n";

void begin_atlas_page(HtmlPage* page, const std::string& title)
{
    begin_page(page, title, style_sheet_name);
}

void add_navigation(HtmlPage* page, std::initializer_list<PageLink> links)
{
    begin_element(page, "nav");
    for (const PageLink& link : links) {
        if (&link != links.begin())
            add_text(page, " | ");
        add_element(page, "a", {{"href", link.href}}, link.words);
    }
    end_element(page);
}

PageLink index_link()
{
    return {index_page_name, "Atlas"};
}

PageLink dungeon_link(int map_dungeon)
{
    return {dungeon_page_name(map_dungeon), dungeons[map_dungeon].name};
}

void add_picture(HtmlPage* page, const std::string& name, const std::string& alt, int width,
                 int height)
{
    add_empty_element(page, "img",
                      {{"src", std::string(picture_folder) + "/" + name},
                       {"alt", alt},
                       {"width", std::to_string(width)},
                       {"height", std::to_string(height)}});
}

std::string sheet_tile_position(int tile, int rows)
{
    char style[64];
    std::snprintf(style, sizeof style, "background-position: %g%% %g%%",
                  (tile % sheet_tile_columns) * 100.0 / (sheet_tile_columns - 1),
                  (tile / sheet_tile_columns) * 100.0 / (rows - 1));
    return style;
}

std::string sheet_tile_style(const char* picture, int tile, int rows, int width, int height)
{
    return sheet_tile_position(tile, rows) + "; aspect-ratio: " + std::to_string(width) + " / " +
           std::to_string(height) + "; background-image: url(\"" + picture_folder + "/" +
           picture + "\")";
}

std::string room_title(int room_dungeon, int room)
{
    return std::string(dungeons[map_dungeon_of(room_dungeon)].name) + ", room " +
           std::to_string(room);
}

namespace {

// The percent at which each cell of a grid starts, written once for every
// grid the pages lay over a picture: formatting them anew for each of the
// thousands of cells was a tenth of a run.
constexpr int max_grid_cells = 11;

struct GridPercents {
    char text[max_grid_cells + 1][max_grid_cells][16];  // [cells][index]
};

GridPercents write_grid_percents()
{
    GridPercents percents = {};
    for (int cells = 1; cells <= max_grid_cells; ++cells)
        for (int index = 0; index < cells; ++index)
            std::snprintf(percents.text[cells][index], sizeof percents.text[cells][index], "%g",
                          index * (100.0 / cells));
    return percents;
}

const char* cell_percent(int index, int cells)
{
    static const GridPercents percents = write_grid_percents();
    return percents.text[cells][index];
}

}  // namespace

std::string cell_place(int x, int y, int cells)
{
    std::string place = "left: ";
    place += cell_percent(x, cells);
    place += "%; top: ";
    place += cell_percent(y, cells);
    place += '%';
    return place;
}

namespace {

// An attribute the overlay has only when its value is given.
HtmlAttribute given(const char* name, std::string_view value)
{
    return {value.empty() ? nullptr : name, value};
}

}  // namespace

void add_cell_overlay(HtmlPage* page, const CellOverlay& overlay)
{
    const bool link = !overlay.href.empty();
    add_element(page, link ? "a" : "span",
                {given("class", overlay.classes),
                 given("href", overlay.href),
                 given("style", overlay.place),
                 given("id", overlay.id),
                 {link ? nullptr : "role", "img"},
                 {link ? nullptr : "tabindex", "0"},
                 {overlay.titled ? "title" : nullptr, overlay.words},
                 {"aria-label", overlay.words}},
                "");
}

void add_note(HtmlPage* page, const std::string& words)
{
    add_element(page, "p", {{"class", "note"}}, capitalised(words) + ".");
}
