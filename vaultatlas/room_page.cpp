/*
 * Builds the HTML page of one combat room: its entrances, what stands in it, its pictures and its
 * tricks. room_page reads the room's record and its list of pictures and hands them down to
 * helpers, which append to one HtmlPage in reading order. end_element names no element, so a
 * helper must close what it opened before it returns. The pictures are split by view: those of
 * trick stages go under "Tricks", the others under "Pictures", with marks laid over them that
 * carry the words for a cell.
 */
#include <string>

#include "dungeon/dungeons.h"
#include "dungeon/room_entrances.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_parts.h"
#include "vaultatlas/room_census.h"
#include "vaultatlas/room_figures.h"
#include "vaultatlas/room_words.h"

// The marks laid over a room picture are a cell wide and high; a figure's
// shows only under the pointer or with the focus, a plate's and a changed
// cell's always.
const char room_page_style[] =
    "figure { margin: 0; width: 22rem; }\n"
    "figure img { width: 100%; height: auto; }\n"
    "figcaption { margin-top: 0.4rem; font-size: 0.9rem; }\n"
    ".room { position: relative; }\n"
    ".room span { position: absolute; width: calc(100% / 11); height: calc(100% / 11); }\n"
    ".room span:hover, .room span:focus { outline: 2px solid #1d4f91; outline-offset: -2px; }\n"
    ".room .plate { outline: 2px dashed #ffd400; outline-offset: -2px; }\n"
    ".room .changed { outline: 2px dotted #ff3fd2; outline-offset: -2px; }\n"
    ".contents dt { font-weight: bold; margin-top: 0.5rem; }\n"
    ".contents dd { margin-left: 1.5rem; }\n"
    ".tricks li { margin: 0.3rem 0; }\n";

namespace {

// The levels of the dungeon with an entrance into the room.
void add_level_links(HtmlPage* page, const AtlasContents& contents, int room_dungeon, int room)
{
    // The map numbers the dungeons differently from the room file, so the number is converted
    // before it is used for the levels or the page's name.
    const int map_dungeon = map_dungeon_of(room_dungeon);
    const EntranceLevels entrances = entrance_levels(contents.map, map_dungeon, room);
    for (int i = 0; i < entrances.count; ++i) {
        // Levels count from 0 in the data and from 1 in the words: level 0 is shown as "level 1",
        // while its anchor is made from the unchanged 0.
        const int level = entrances.levels[i];
        add_text(page, " ");
        add_element(page, "a",
                    {{"href", dungeon_page_name(map_dungeon) + "#" + level_anchor(level)}},
                    "level " + std::to_string(level + 1));
    }
    // Keeps the sentence begun with "Entered from" whole when there is no link to put in it.
    if (entrances.count == 0)
        add_text(page, " no level of the map");
}

std::string sentence(const std::string& words)
{
    return capitalised(words) + ".";
}

bool has_trigger(const RoomRecord& record)
{
    // The record's trigger slots may be unused; a slot counts only when its present flag is set.
    for (const RoomTrigger& trigger : record.triggers)
        if (trigger.present)
            return true;
    return false;
}

// True when the room has hidden cells or a trigger, the two cases in which room_page explains how
// cells are counted.
bool mentions_cells(const RoomRecord& record)
{
    return !hidden_cells_words(record).empty() || has_trigger(record);
}

void add_term(HtmlPage* page, const char* term, const std::string& words)
{
    add_element(page, "dt", {}, term);
    add_element(page, "dd", {}, words);
}

// Writes the section from the census and the hidden cells. A kind of content that the room lacks
// gets no entry in the list.
void add_room_contents(HtmlPage* page, const RoomRecord& record, const TileNames* names)
{
    const RoomCensus census = take_room_census(record);
    const std::string monsters = monster_list(census, names);
    const std::string items = item_list(census, names);
    const std::string hidden = hidden_cells_words(record);
    add_element(page, "h2", {}, "What stands in the room");
    if (monsters.empty() && items.empty())
        add_element(page, "p", {}, "No monster and no item stands in this room.");
    // Hidden cells are still listed in a room without monsters or items; only when they are
    // missing too would the list be empty, and then it is not begun.
    if (monsters.empty() && items.empty() && hidden.empty())
        return;
    begin_element(page, "dl", {{"class", "contents"}});
    if (!monsters.empty())
        add_term(page, "Monsters", monsters);
    if (!items.empty())
        add_term(page, "Items", items);
    if (census.random_monsters > 0)
        add_term(page, "Drawn at random", sentence(random_monster_words(names)));
    if (!hidden.empty()) {
        // The second sentence follows the number of cells and what is on them: one hidden cell
        // without a unit gives "Nothing stands on it.", several with units give "On them: " and
        // the units.
        const std::string units = hidden_units_words(record, names);
        const std::string them = hidden_cell_count(record) == 1 ? "it" : "them";
        const std::string on_them =
            units.empty() ? "nothing stands on " + them : "on " + them + ": " + units;
        add_term(page, "Hidden cells", sentence(hidden) + " " + sentence(on_them));
    }
    end_element(page);
}

// Cell-sized elements over the picture that name what is there.
void add_figure_marks(HtmlPage* page, const DrawnFigures& figures, const TileNames* names)
{
    // The marks are placed by room_cells but sized by the style's 100% / 11, so the two must agree
    // or the marks drift off their cells.
    for (int i = 0; i < figures.count; ++i) {
        const CellFigures& cell = figures.cells[i];
        add_cell_overlay(page, {.words = figure_words(cell, names),
                                .place = cell_place(cell.place.x, cell.place.y, room_cells)});
    }
}

void add_trigger_mark(HtmlPage* page, const char* mark_class, RoomPlace place,
                      const std::string& words)
{
    add_cell_overlay(page, {.words = words,
                            .classes = mark_class,
                            .place = cell_place(place.x, place.y, room_cells)});
}

void add_trigger_marks(HtmlPage* page, const RoomRecord& record, const TileNames* names)
{
    for (const RoomTrigger& trigger : record.triggers) {
        if (!trigger.present)
            continue;
        // A plate outside the room has no cell to mark. The cells it changes are still marked
        // below, and its words still stand in the list under "Tricks".
        if (in_room(trigger.plate))
            add_trigger_mark(page, "plate", trigger.plate, sentence(trigger_words(trigger, names)));
        const std::string changed = capitalised(changed_cell_words(trigger, names));
        RoomPlace places[2];
        // changed_places fills at most the two places and returns how many it filled; the rest of
        // the array is not set and must not be read.
        const int count = changed_places(trigger, places);
        for (int c = 0; c < count; ++c)
            add_trigger_mark(page, "changed", places[c], changed);
    }
}

std::string picture_caption(const RoomViewKind& kind, const RoomEntry& entry)
{
    // A trick entry with a suffix is one stage of several and is captioned by its number, as in
    // "Trick stage 2: ..."; one without a suffix keeps the view's own caption.
    if (kind.view == RoomView::trick && entry.suffix != nullptr)
        return "Trick stage " + std::to_string(trick_stage_number(&entry)) +
               ": switch tiles bordered, change tiles meshed";
    return kind.caption;
}

bool is_trick_picture(const RoomPicture& picture)
{
    // picture.view is a row of room_views, not a RoomView value. The four entrances take a row
    // each but share one value, so the trick view is row 6 while its value is 3.
    return room_views[picture.view].view == RoomView::trick;
}

// The picture with its caption; over the plain room the plates and the
// cells they change, over the others the figures they draw.
void add_room_figure(HtmlPage* page, const AtlasContents& contents, const RoomRecord& record,
                     const RoomPicture& picture, const std::string& title)
{
    const RoomViewKind& kind = room_views[picture.view];
    const RoomEntry& entry = room_catalogue[picture.entry];
    const std::string caption = picture_caption(kind, entry);
    begin_element(page, "li");
    begin_element(page, "figure");
    begin_element(page, "div", {{"class", "room"}});
    add_picture(page, room_picture_name(entry, kind), title + ": " + caption,
                contents.room_width, contents.room_height);
    if (kind.view != RoomView::trick)
        add_figure_marks(page,
                         drawn_figures(contents.room_file +
                                           room_record_offset(entry.dungeon, entry.room),
                                       &entry, kind.options),
                         &contents.names);
    // These marks come after those of the figures and so lie on top where a plate or a changed
    // cell also holds a figure.
    if (kind.view == RoomView::plain)
        add_trigger_marks(page, record, &contents.names);
    // The box of the picture is closed before the caption: the marks are measured in percent of
    // that box, and a caption inside it would stretch them.
    end_element(page);
    begin_element(page, "figcaption");
    add_text(page, caption + " \u2014 ");
    // The space is added only when option words follow, so that the plain view reads "vaultcell"
    // with nothing after it.
    add_element(page, "code", {},
                std::string("vaultcell") + (kind.option_words[0] ? " " : "") +
                    kind.option_words);
    // Closes the caption, the figure and the list item, in that order.
    end_element(page);
    end_element(page);
    end_element(page);
}

void add_room_figures(HtmlPage* page, const AtlasContents& contents, const RoomRecord& record,
                      const RoomPictures& pictures, bool tricks, const std::string& title)
{
    begin_element(page, "ul", {{"class", "pictures"}});
    // The flag picks one half of the pictures; calling once with false and once with true shows
    // each picture exactly once.
    for (int i = 0; i < pictures.count; ++i)
        if (is_trick_picture(pictures.list[i]) == tricks)
            add_room_figure(page, contents, record, pictures.list[i], title);
    end_element(page);
}

void add_tricks(HtmlPage* page, const AtlasContents& contents, const RoomRecord& record,
                const RoomPictures& pictures, const std::string& title)
{
    // Triggers and trick pictures are looked for separately, since the section is written when
    // either is there, and each part of it only for its own.
    bool trick_pictures = false;
    for (int i = 0; i < pictures.count; ++i)
        trick_pictures = trick_pictures || is_trick_picture(pictures.list[i]);
    if (!has_trigger(record) && !trick_pictures)
        return;
    add_element(page, "h2", {}, "Tricks");
    if (has_trigger(record)) {
        add_element(page, "p", {},
                    "Stepping on a hidden plate changes cells of the room, most often opening "
                    "a wall. On the picture of the plain room, each plate is outlined dashed in "
                    "yellow and each cell it changes dotted in pink.");
        begin_element(page, "ul", {{"class", "tricks"}});
        for (const RoomTrigger& trigger : record.triggers)
            if (trigger.present)
                add_element(page, "li", {}, sentence(trigger_words(trigger, &contents.names)));
        end_element(page);
    }
    if (trick_pictures)
        add_room_figures(page, contents, record, pictures, true, title);
}

}  // namespace

std::string room_page(const AtlasContents& contents, int room_dungeon, int room)
{
    const std::string title = room_title(room_dungeon, room);
    const RoomRecord record = room_record_of(contents.room_file, room_dungeon, room);
    // The pictures are found by the same pair of numbers as the record; both must name the same
    // room, or the marks would describe another room than the one shown.
    const RoomPictures& pictures = contents.rooms[room_record_index(room_dungeon, room)];
    HtmlPage page;
    begin_atlas_page(&page, title);
    add_navigation(&page, {index_link(), dungeon_link(map_dungeon_of(room_dungeon))});
    add_element(&page, "h1", {}, title);
    begin_element(&page, "p");
    // No space at the end here: add_level_links begins each of its pieces with one.
    add_text(&page, "Entered from");
    add_level_links(&page, contents, room_dungeon, room);
    add_text(&page, ".");
    if (mentions_cells(record))
        add_text(&page, " Cells are counted (x, y) from (0, 0) in the top left corner, x to the "
                        "east and y to the south, as in the room file.");
    end_element(&page);
    add_room_contents(&page, record, &contents.names);
    add_element(&page, "h2", {}, "Pictures");
    add_element(&page, "p", {},
                "Each caption names the vaultcell options that draw the same picture from the "
                "same data and sheets. Tap a figure in a picture, point at it or reach it with "
                "Tab to see its name.");
    // Trick pictures are left out here and follow in add_tricks, below the words that explain
    // them.
    add_room_figures(&page, contents, record, pictures, false, title);
    add_tricks(&page, contents, record, pictures, title);
    return end_page(&page);
}
