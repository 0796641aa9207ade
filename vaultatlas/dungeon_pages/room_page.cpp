/*
 * Builds the HTML page of one combat room and returns it as a string. room_page decodes the room's
 * record, looks up the pictures the atlas drew of it, and passes both to helpers that write the
 * entrances, the contents, the pictures and the tricks. The helpers work together through the
 * HtmlPage they append to, so the order of calls is the order on the page, and an element opened
 * on one path has to be closed on that same path. The pictures are laid out in two passes over one
 * list, first the views without tricks, then the trick views.
 */
#include <string>
#include <vector>

#include "dungeon/dungeons.h"
#include "dungeon/room_entrances.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_census.h"
#include "vaultatlas/dungeon_pages/room_figures.h"
#include "vaultatlas/dungeon_pages/room_words.h"

// The marks laid over a room picture are a cell wide and high; a figure's
// shows only under the pointer or with the focus, a plate's and a changed
// cell's always. A picture is 22rem wide, or the page's width where that is
// less, and a caption's command breaks only between its words, so that it
// reads as one.
const char room_page_style[] =
    ".pictures > li { width: 22rem; max-width: 100%; }\n"
    "figure { margin: 0; }\n"
    "figure img { width: 100%; height: auto; }\n"
    "figcaption { margin-top: 0.4rem; font-size: 0.9rem; }\n"
    ".room { position: relative; }\n"
    ".room span { position: absolute; width: calc(100% / 11); height: calc(100% / 11); }\n"
    ".room span:hover, .room span:focus { outline: 2px solid #1d4f91; outline-offset: -2px; }\n"
    ".room .plate { outline: 2px dashed #ffd400; outline-offset: -2px; }\n"
    ".room .changed { outline: 2px dotted #ff3fd2; outline-offset: -2px; }\n"
    ".command span { white-space: nowrap; }\n"
    ".contents dt { font-weight: bold; margin-top: 0.5rem; }\n"
    ".contents dd { margin-left: 1.5rem; }\n"
    ".tricks li { margin: 0.3rem 0; }\n";

namespace {

// "You enter this room from level 1 or level 3 of Deceit.", each level a link
// to its map.
void add_entrance_sentence(HtmlPage* page, const AtlasContents& contents, int room_dungeon,
                           int room)
{
    // Dungeons carry two numberings, one for the rooms and one for the level maps. The name, the
    // entrances and the link below go by the map number, so the conversion comes first.
    const int map_dungeon = map_dungeon_of(room_dungeon);
    const std::string name = dungeons[map_dungeon].name;
    const EntranceLevels entrances = entrance_levels(contents.map, map_dungeon, room);
    // Returns early because the sentence below needs at least one level between "from" and "of".
    if (entrances.count == 0) {
        add_text(page, "No cell of " + name + "'s level maps leads into this room.");
        return;
    }
    add_text(page, "You enter this room from ");
    for (int i = 0; i < entrances.count; ++i) {
        // With three levels the second is joined by a comma (i is 1, and 2 is not 3) and the third
        // by " or " (i is 2).
        if (i > 0)
            add_text(page, i + 1 == entrances.count ? " or " : ", ");
        // Levels count from 0 in the data and from 1 in the text: a stored 0 reads "level 1". The
        // anchor is made from the stored number, not from the shown one.
        const int level = entrances.levels[i];
        add_element(page, "a",
                    {{"href", dungeon_page_name(map_dungeon) + "#" + level_anchor(level)}},
                    "level " + std::to_string(level + 1));
    }
    add_text(page, " of " + name + ".");
}

// Turns a phrase of room_words into a sentence of its own. Words that already end in a full stop
// get no second one, so whole sentences may pass through as well.
std::string sentence(const std::string& words)
{
    return ended_sentence(capitalised(words));
}

bool has_trigger(const RoomRecord& record)
{
    for (const RoomTrigger& trigger : record.triggers)
        if (trigger.present)
            return true;
    return false;
}

// hidden_cells_words is empty exactly when the record hides no cell, so it serves as the test. In
// either case the page prints places as (x, y), and room_page then explains how they count.
bool mentions_cells(const RoomRecord& record)
{
    return !hidden_cells_words(record).empty() || has_trigger(record);
}

// Needs the dl that add_room_contents has open around it.
void add_term(HtmlPage* page, const char* term, const std::string& words)
{
    add_element(page, "dt", {}, term);
    add_element(page, "dd", {}, words);
}

void add_room_contents(HtmlPage* page, const RoomRecord& record, const TileNames* names)
{
    const RoomCensus census = take_room_census(record);
    const std::string monsters = monster_list(census, names);
    const std::string items = item_list(census, names);
    const std::string hidden = hidden_cells_words(record);
    add_element(page, "h2", {}, "What stands in the room");
    if (monsters.empty() && items.empty())
        add_element(page, "p", {}, "No monster and no item stands in this room.");
    // A room with hidden cells alone gets both the paragraph above and the list. With nothing to
    // list, the return keeps an empty dl off the page.
    if (monsters.empty() && items.empty() && hidden.empty())
        return;
    begin_element(page, "dl", {{"class", "contents"}});
    if (!monsters.empty())
        add_term(page, "Monsters", monsters);
    if (!items.empty())
        add_term(page, "Items", items);
    if (census.random_monsters > 0)
        add_term(page, "Drawn at random", random_monster_words(names));
    // For a chest on one of two hidden cells this gives "2 hidden cells, at (4, 5) and (6, 5): the
    // pictures do not show what stands on them. On them: a chest at (4, 5)." The pronoun follows
    // the count of cells, not of units, to agree with the singular or plural of the first
    // sentence.
    if (!hidden.empty()) {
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
    // Only the first count entries of the fixed array are filled, so the loop stops there and not
    // at the array's size.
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
        // A plate outside the room has no cell to lay a mark on. The cells it names inside the
        // room are still marked below, with words saying that they would be turned.
        if (in_room(trigger.plate))
            add_trigger_mark(page, "plate", trigger.plate, sentence(trigger_words(trigger, names)));
        const std::string changed = capitalised(changed_cell_words(trigger, names));
        RoomPlace places[2];
        // One trigger may give no mark, one or two: changed_places leaves out cells outside the
        // room and a repeat of the same cell, so two marks of one trigger never lie on each other.
        const int count = changed_places(trigger, places);
        for (int c = 0; c < count; ++c)
            add_trigger_mark(page, "changed", places[c], changed);
    }
}

std::string picture_caption(const RoomViewKind& kind, const RoomEntry& entry)
{
    // An entry with a suffix is captioned by its stage number. A trick picture without one falls
    // through to the caption of the view, which speaks of all its plates.
    if (kind.view == RoomView::trick && entry.suffix != nullptr)
        return "Stage " + std::to_string(trick_stage_number(&entry)) +
               ": its plates framed in yellow, the cells they change meshed in pink";
    return kind.caption;
}

// picture.view is an index into room_views, not a RoomView: four rows of that table share
// RoomView::entrance. The kind has to be read from the row.
bool is_trick_picture(const RoomPicture& picture)
{
    return room_views[picture.view].view == RoomView::trick;
}

// Whether the trick picture of the entry frames the plate of trigger k: a
// stage frames the plates that fire at that stage, a room shown in one
// picture all of them.
bool frames_plate(const RoomEntry& entry, int k)
{
    // Bit k of the mask stands for trigger k. A stage with mask 5 (binary 101) frames triggers 0
    // and 2 and not 1. The mask is consulted for stages alone; other entries frame every trigger.
    // Callers test separately that the trigger is present.
    return !is_trick_stage(&entry) || (entry.trigger_mask & (1 << k)) != 0;
}

// What each plate the trick picture frames does, or that none fires.
void add_framed_plates(HtmlPage* page, const RoomRecord& record, const RoomEntry& entry,
                       const TileNames* names)
{
    // Looks for a framed plate before opening the list, so that a picture without one gets a
    // paragraph in place of an empty ul.
    bool any = false;
    for (int k = 0; k < room_trigger_slots; ++k)
        any = any || (record.triggers[k].present && frames_plate(entry, k));
    if (!any) {
        add_element(page, "p", {}, "No plate fires in this picture.");
        return;
    }
    begin_element(page, "ul", {{"class", "tricks"}});
    for (int k = 0; k < room_trigger_slots; ++k)
        if (record.triggers[k].present && frames_plate(entry, k))
            add_element(page, "li", {}, sentence(trigger_words(record.triggers[k], names)));
    end_element(page);
}

// vaultcell and its options, each word kept whole when the caption breaks,
// and the words apart by single spaces, so that the command copies as one.
void add_command(HtmlPage* page, const RoomViewKind& kind)
{
    begin_element(page, "code", {{"class", "command"}});
    add_element(page, "span", {}, "vaultcell");
    const std::string options = kind.option_words;
    // For "--item --enemy" the first pass takes characters 0 to 5 and moves start to 7; the second
    // finds no further space, takes the rest and moves start past the end, which stops the loop.
    // Empty options, as in the plain view, leave the bare command. Two spaces in a row would yield
    // an empty span, hence the rule of single spaces in the table.
    for (std::size_t start = 0; start < options.size();) {
        std::size_t end = options.find(' ', start);
        if (end == std::string::npos)
            end = options.size();
        add_text(page, " ");
        add_element(page, "span", {}, options.substr(start, end - start));
        start = end + 1;
    }
    end_element(page);
}

// The picture with its caption; over the plain room the plates and the
// cells they change, over the others but the trick pictures the figures
// they draw, and under a trick picture what its plates do.
void add_room_figure(HtmlPage* page, const AtlasContents& contents, const RoomRecord& record,
                     const RoomPicture& picture, const std::string& title)
{
    // A picture is a pair of indexes: one into the table of views, one into the room catalogue.
    // The caption, the file name, the marks and the command are all derived from these two rows,
    // which keeps them in step.
    const RoomViewKind& kind = room_views[picture.view];
    const RoomEntry& entry = room_catalogue[picture.entry];
    const std::string caption = picture_caption(kind, entry);
    begin_element(page, "li");
    begin_element(page, "figure");
    // This element holds the picture and its marks and nothing else. The marks are placed and
    // sized in percentages of it, so a caption inside would stretch it and shift them off their
    // cells.
    begin_element(page, "div", {{"class", "room"}});
    add_picture(page, room_picture_name(entry, kind), title + ": " + caption,
                contents.room_width, contents.room_height);
    // The figures are worked out with the same entry and options that describe the picture, so the
    // marks follow what this view draws. The room is passed as it lies in the room file, not as
    // the decoded record.
    if (kind.view != RoomView::trick)
        add_figure_marks(page,
                         drawn_figures(contents.room_file +
                                           room_record_offset(entry.dungeon, entry.room),
                                       &entry, kind.options),
                         &contents.names);
    // Only the plain view carries these marks; in the trick view the plates and changed cells are
    // part of the picture, and the list in its caption explains them.
    if (kind.view == RoomView::plain)
        add_trigger_marks(page, record, &contents.names);
    end_element(page);
    begin_element(page, "figcaption");
    add_text(page, caption + " \u2014 ");
    add_command(page, kind);
    if (kind.view == RoomView::trick)
        add_framed_plates(page, record, entry, &contents.names);
    end_element(page);
    end_element(page);
    end_element(page);
}

// Writes one half of the pictures: those whose being a trick picture equals the flag, in the order
// of the list. Called with false and then with true, it covers each picture once.
void add_room_figures(HtmlPage* page, const AtlasContents& contents, const RoomRecord& record,
                      const RoomPictures& pictures, bool tricks, const std::string& title)
{
    begin_element(page, "ul", {{"class", "pictures"}});
    for (int i = 0; i < pictures.count; ++i)
        if (is_trick_picture(pictures.list[i]) == tricks)
            add_room_figure(page, contents, record, pictures.list[i], title);
    end_element(page);
}

void add_pictures(HtmlPage* page, const AtlasContents& contents, const RoomRecord& record,
                  const RoomPictures& pictures, const std::string& title)
{
    add_element(page, "h2", {}, "Pictures");
    std::string words =
        "Tap a figure in a picture, point at it or reach it with Tab to see its name.";
    // The text calls the plain room the first picture, so it relies on the list holding that view
    // ahead of the others.
    if (has_trigger(record))
        words += " On the first picture, the room alone, each hidden plate is outlined dashed "
                 "in yellow and each cell it changes dotted in pink: tap one, point at it or "
                 "reach it with Tab to read what it does.";
    add_element(page, "p", {},
                words + " Under each picture stands the vaultcell command that draws it as a "
                        "BMP file from the same game files and tile sheets.");
    add_room_figures(page, contents, record, pictures, false, title);
}

// The trick pictures that frame the trigger's plate.
int pictures_framing(const RoomPictures& pictures, int k)
{
    // Each term is a bool added as 0 or 1. Pictures of other views count 0 without frames_plate
    // being asked, since && stops at the first false.
    int count = 0;
    for (int i = 0; i < pictures.count; ++i)
        count += is_trick_picture(pictures.list[i]) &&
                 frames_plate(room_catalogue[pictures.list[i].entry], k);
    return count;
}

// What the plates do that no trick picture frames: all of them when the
// atlas drew no trick picture of the room.
void add_unframed_plates(HtmlPage* page, const RoomRecord& record, const RoomPictures& pictures,
                         const TileNames* names, bool trick_pictures)
{
    // If a room has triggers 0, 1 and 2 and two stages with masks 1 and 2, only trigger 2 ends up
    // here. Without trick pictures every present trigger does, as nothing can frame it.
    std::vector<int> unframed;
    for (int k = 0; k < room_trigger_slots; ++k)
        if (record.triggers[k].present && pictures_framing(pictures, k) == 0)
            unframed.push_back(k);
    if (unframed.empty())
        return;
    // This line makes sense only when pictures follow; otherwise the list stands directly under
    // the introduction.
    if (trick_pictures)
        add_element(page, "p", {}, "Plates that no stage below frames:");
    begin_element(page, "ul", {{"class", "tricks"}});
    for (int k : unframed)
        add_element(page, "li", {}, sentence(trigger_words(record.triggers[k], names)));
    end_element(page);
}

// The way the trick pictures read, before them: by stages, or all plates in
// one picture.
std::string tricks_words(const RoomPictures& pictures)
{
    const std::string plates =
        "Stepping on a hidden plate changes cells of the room, most often opening a wall.";
    int trick_pictures = 0;
    // One stage among the trick pictures is enough to choose the text about stages.
    bool stages = false;
    for (int i = 0; i < pictures.count; ++i)
        if (is_trick_picture(pictures.list[i])) {
            ++trick_pictures;
            stages = stages || is_trick_stage(&room_catalogue[pictures.list[i].entry]);
        }
    if (trick_pictures == 0)
        return plates;
    if (!stages)
        return plates + " The picture below frames each plate in yellow and draws the cells it "
                        "changes as they will become, under a pink mesh; the list under it says "
                        "what each plate does.";
    return plates + " Here the plates work in stages, one picture each: the cells that earlier "
                    "stages changed are drawn as they have become, the plates of the stage are "
                    "framed in yellow, and the cells they change are drawn as they will become, "
                    "under a pink mesh. The list under each picture says what its plates do.";
}

void add_tricks(HtmlPage* page, const AtlasContents& contents, const RoomRecord& record,
                const RoomPictures& pictures, const std::string& title)
{
    bool trick_pictures = false;
    for (int i = 0; i < pictures.count; ++i)
        trick_pictures = trick_pictures || is_trick_picture(pictures.list[i]);
    // Either reason alone opens the section. A trick picture of a room without a present trigger
    // is still shown, and its caption then says that no plate fires.
    if (!has_trigger(record) && !trick_pictures)
        return;
    add_element(page, "h2", {}, "Tricks");
    add_element(page, "p", {}, tricks_words(pictures));
    // Has to come before the pictures, because its heading line speaks of the stages "below".
    add_unframed_plates(page, record, pictures, &contents.names, trick_pictures);
    if (trick_pictures)
        add_room_figures(page, contents, record, pictures, true, title);
}

}  // namespace

// Takes the dungeon in the numbering of the rooms, not of the maps; the navigation link and the
// entrances convert it themselves.
std::string room_page(const AtlasContents& contents, int room_dungeon, int room)
{
    const std::string title = room_title(room_dungeon, room);
    const RoomRecord record = room_record_of(contents.room_file, room_dungeon, room);
    const RoomPictures& pictures = contents.rooms[room_record_index(room_dungeon, room)];
    HtmlPage page;
    begin_atlas_page(&page, title);
    add_navigation(&page, {index_link(), dungeon_link(map_dungeon_of(room_dungeon))});
    add_element(&page, "h1", {}, title);
    begin_element(&page, "p");
    add_entrance_sentence(&page, contents, room_dungeon, room);
    // Continues the paragraph of the entrance sentence, hence the leading space. It is left out
    // when the page names no cell by its place.
    if (mentions_cells(record))
        add_text(&page, " Places are given as (x, y): x counts the columns from 0 on the left "
                        "(west), y the rows from 0 at the top (north).");
    end_element(&page);
    add_room_contents(&page, record, &contents.names);
    add_pictures(&page, contents, record, pictures, title);
    add_tricks(&page, contents, record, pictures, title);
    return end_page(&page);
}
