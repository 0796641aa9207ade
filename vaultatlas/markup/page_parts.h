// The pieces every page of the atlas is made of: the page's head, the way
// back to the other pages, pictures, places on a picture's grid and the
// elements laid over its cells.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "vaultatlas/markup/html.h"

// The rules every page shares, first in the style sheet.
extern const char shared_page_style[];

void begin_atlas_page(HtmlPage* page, const std::string& title);

struct PageLink {
    std::string href;
    std::string words;
};

// The way back to the pages above this one, the topmost first.
// "No 'BRIT.DAT': the atlas leaves out Britannia.": a part of the atlas
// left out, and why, from the words of its note.
void add_note(HtmlPage* page, const std::string& words);

void add_navigation(HtmlPage* page, std::initializer_list<PageLink> links);
PageLink index_link();
PageLink dungeon_link(int map_dungeon);

// A picture of the atlas's picture folder at its own size in pixels.
void add_picture(HtmlPage* page, const std::string& name, const std::string& alt, int width,
                 int height);

// "background-position: X% Y%": the place of a tile on a sheet's picture,
// 16 tiles wide and rows high, in percent (0 at the first tile, 100 at the
// last, so the picture fits any tile size). The town's figures take their
// picture from the style that holds them.
std::string sheet_tile_position(int tile, int rows);

// The style of an element that shows one tile of a sheet's picture, 16
// tiles wide and rows high, which the style sheet scales to 16 x rows times
// the element's size: the tile's place in percent (0 at the first tile, 100
// at the last, so the picture fits any tile size), the element's shape, which
// width / height gives, and the picture in the atlas's picture folder.
std::string sheet_tile_style(const char* picture, int tile, int rows, int width, int height);

// "Deceit, room 4".
std::string room_title(int room_dungeon, int room);

// The place of cell (x, y), each 0 to cells - 1, of a grid of cells x cells
// (at most 11), in percent of the picture, as a style: "left: 25%; top: 62.5%".
// The style sheet knows the cells of a grid's east half by its words.
std::string cell_place(int x, int y, int cells);

// The element laid over a cell of a picture that names what is there: a
// link where the cell leads somewhere, else a span that reads as a picture
// of its words and takes the focus like a link. The words are its title and
// its label, and the style sheet shows them in a caption under the cell
// while it has the focus, so that a tap or Tab reads a cell as a pointer
// does. The cells of a town's level, a thousand of them, leave the title out:
// the style sheet shows their caption under the pointer too.
struct CellOverlay {
    std::string_view words;
    std::string_view href = {};     // empty: no link
    std::string_view classes = {};  // empty: none
    std::string_view place = {};    // cell_place's style, or another; empty: fills its parent
    std::string_view id = {};       // empty: none
    bool titled = true;
};

void add_cell_overlay(HtmlPage* page, const CellOverlay& overlay);
