/*
 * Builds the HTML of a town's page around its maps: notes, the place's position, its passages and
 * signs, and two tables of figures. The functions keep no state; they read the contents and the
 * place and append to the page in call order, so each begin_element needs its end_element on every
 * path, or later parts end up nested in the open one. Links to cells go through add_spot_link,
 * which falls back to plain words for a level without a map. One test, is_person, decides which
 * table a figure belongs to.
 */
#include "vaultatlas/town_pages/town_sections.h"

#include "vaultatlas/town_pages/shop_sections.h"

#include "dungeon/sheet_layout.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/town_pages/talk_section.h"
#include "vaultatlas/town_pages/town_words.h"
#include "vaultatlas/world_pages/world_links.h"
#include "vaultatlas/world_pages/world_words.h"
#include "world/towns/figures.h"

namespace {

// A link to the cell where the page shows the level, else the words alone.
void add_spot_link(HtmlPage* page, const TownPlace& place, int x, int y, int level,
                   const std::string& words)
{
    if (shows_level(place, level))
        add_element(page, "a", {{"href", "#" + town_cell_id(level, x, y)}}, words);
    else
        add_text(page, words);
}

// After a passage's words, a link to each cell it lands on.
void add_landing_links(HtmlPage* page, const TownPlace& place, const Passage& passage)
{
    // Two landings A and B give " (lands on A, or B)", one gives " (lands on A)". The bracket is
    // closed inside the loop, so a passage without landings adds nothing, not even an empty pair.
    for (int i = 0; i < passage.landing_count; ++i) {
        const Landing& landing = passage.landings[i];
        add_text(page, i == 0 ? " (lands on " : ", or ");
        add_spot_link(page, place, landing.x, landing.y, landing.level,
                      spot_words(place, landing.x, landing.y, landing.level));
        if (i + 1 == passage.landing_count)
            add_text(page, ")");
    }
}

// The cell is written even without a room sheet, so the row keeps its columns. A small map has
// small_map_side tiles both across and down, so its width to height is also that of one tile:
// tiles of 8 by 7 pixels give the ratio 8 / 7. The map sizes in contents must therefore be set
// whenever room_sheet is.
void add_figure_cell(HtmlPage* page, const AtlasContents& contents, const Resident& resident)
{
    begin_element(page, "td");
    if (contents.room_sheet != nullptr)
        add_element(page, "span",
                    {{"class", "t"},
                     {"style", sheet_tile_position(resident.tile, room_sheet_tile_rows) + "; aspect-ratio: " +
                                   std::to_string(contents.small_map_width) + " / " +
                                   std::to_string(contents.small_map_height)}},
                    "");
    end_element(page);
}

// The person's day, part by part, each spot a link to its cell.
void add_day_cell(HtmlPage* page, const TownPlace& place, const ScheduleDay& day)
{
    begin_element(page, "td");
    begin_element(page, "ul", {{"class", "day"}});
    for (const DayPart& part : day.parts) {
        begin_element(page, "li");
        // Equal hours mean a part without end or start: 7 and 7 reads "all day at ", where "from
        // 7:00 to 7:00" would look like no time at all.
        add_text(page, part.from_hour == part.to_hour
                           ? "all day at "
                           : "from " + hour_words(part.from_hour) + " to " +
                                 hour_words(part.to_hour) + " at ");
        add_spot_link(page, place, part.x, part.y, part.level,
                      spot_words(place, part.x, part.y, part.level));
        end_element(page);
    }
    end_element(page);
    end_element(page);
}

// Writes six cells in the order of the headings in add_people_table; adding or moving a cell here
// means changing the headings too.
void add_person_row(HtmlPage* page, const AtlasContents& contents, const TownPlace& place,
                    const TownPerson& person)
{
    begin_element(page, "tr", {{"id", person_row_id(person.resident)}});
    add_figure_cell(page, contents, person.resident);
    // A keeper without a name of their own goes by the one the shops' tables give.
    std::string name = person_name(person);
    if (name.empty())
        name = keeper_words(contents, place, person).name;
    // With no name from the script or the shops' tables the cell shows a dash, which also gives
    // the link below something visible to click when a script has no name.
    const std::string shown = name.empty() ? "\u2014" : name;
    if (person.has_script) {
        begin_element(page, "td");
        add_element(page, "a", {{"href", "#" + person_talk_id(person.resident)}}, shown);
        end_element(page);
    } else {
        add_element(page, "td", {}, shown);
    }
    add_element(page, "td", {}, figure_kind(person, &contents.names));
    add_element(page, "td", {}, person.has_script ? one_line(person.script.description) : "");
    add_element(page, "td", {}, person_job(person));
    add_day_cell(page, place, person.resident.day);
    end_element(page);
}

// Four cells, matching the headings in add_thing_table. There is no name or talk link, because
// is_person sends every figure with a script to the other table.
void add_thing_row(HtmlPage* page, const AtlasContents& contents, const TownPlace& place,
                   const TownPerson& thing)
{
    begin_element(page, "tr", {{"id", person_row_id(thing.resident)}});
    add_figure_cell(page, contents, thing.resident);
    add_element(page, "td", {}, figure_kind(thing, &contents.names));
    add_element(page, "td", {}, figure_class_word(thing.resident.figure));
    add_day_cell(page, place, thing.resident.day);
    end_element(page);
}

// A creature or thing with a script is a person with a name.
bool is_person(const TownPerson& person)
{
    // Both tables and count_people split place.people by this test, so each figure gets exactly
    // one row: a rat with a script is listed with the people, a rat without one with the
    // creatures.
    return person.resident.figure == FigureClass::person || person.has_script;
}

void add_people_table(HtmlPage* page, const AtlasContents& contents, const TownPlace& place)
{
    // The sheet is set once, on the table, as a CSS custom property, which the figures' spans
    // inherit; each span then adds just its own tile's position. The table of creatures and things
    // works the same way.
    const std::string sheet = figure_sheet_style(contents);
    begin_element(page, "table", {{"class", "people"}, {sheet.empty() ? nullptr : "style", sheet}});
    begin_element(page, "tr");
    for (const char* heading : {"Figure", "Name", "Kind", "Description", "Job", "Day"})
        add_element(page, "th", {}, heading);
    end_element(page);
    for (const TownPerson& person : place.people)
        if (is_person(person))
            add_person_row(page, contents, place, person);
    end_element(page);
}

void add_thing_table(HtmlPage* page, const AtlasContents& contents, const TownPlace& place)
{
    const std::string sheet = figure_sheet_style(contents);
    begin_element(page, "table", {{"class", "people"}, {sheet.empty() ? nullptr : "style", sheet}});
    begin_element(page, "tr");
    for (const char* heading : {"Figure", "What", "Class", "Day"})
        add_element(page, "th", {}, heading);
    end_element(page);
    for (const TownPerson& thing : place.people)
        if (!is_person(thing))
            add_thing_row(page, contents, place, thing);
    end_element(page);
}

// Counts the persons when people is true and the rest when it is false. The two counts add up to
// the size of place.people.
int count_people(const TownPlace& place, bool people)
{
    int count = 0;
    for (const TownPerson& person : place.people)
        count += is_person(person) == people ? 1 : 0;
    return count;
}

// Where the levels are not known, every sign stands on one.
bool has_level(const TownPlace& place, int level)
{
    // The upper bound is exclusive: with lowest_level -1 and map_count 3 the levels are -1, 0 and
    // 1, and a sign on level 2 is dropped.
    return !place.levels_known ||
           (level >= place.levels.lowest_level &&
            level < place.levels.lowest_level + place.levels.map_count);
}

}  // namespace

// Links and the cells they point at must both take their id from here, or they stop matching. A
// level below zero keeps its minus sign: level -1, cell (3, 4) gives "l-1-3-4".
std::string town_cell_id(int level, int x, int y)
{
    return "l" + std::to_string(level) + "-" + std::to_string(x) + "-" + std::to_string(y);
}

std::string passage_line_id(const Passage& passage)
{
    // The prefix keeps the line's id apart from the id of the cell itself, as both can stand on
    // the same page.
    return "way-" + town_cell_id(passage.level, passage.x, passage.y);
}

// The id holds the slot but not the place, so it is unique only among the figures of one place.
std::string person_row_id(const Resident& resident)
{
    return "who-" + std::to_string(resident.slot);
}

bool shows_level(const TownPlace& place, int level)
{
    // Looks at the maps that were read, not at place.levels: a level the place is known to have
    // still counts as not shown when its map is absent.
    for (const SmallMapLevel& shown : place.maps)
        if (shown.level == level)
            return true;
    return false;
}

void add_town_notes(HtmlPage* page, const std::vector<std::string>& notes)
{
    for (const std::string& note : notes)
        add_note(page, note);
}

void add_people_notes(HtmlPage* page, const AtlasContents& contents)
{
    for (const FileNote& note : contents.file_notes)
        if (note.group != index_only)
            add_note(page, note.words);
}

// Where the place lies, its world's name a link to its mark there.
void add_place_facts(HtmlPage* page, const AtlasContents& contents, int place)
{
    // The number indexes both world.places and contents.towns->places, so the two must list the
    // places in the same order. It is not checked against either size.
    const World& world = *contents.world;
    // Without a ready overlay neither paragraph is written, since both need the place's position.
    if (world.overlay_state != PartState::ready)
        return;
    const Place& spot = world.places[place];
    const WorldLevel level = place_home_level(spot);
    const std::string position = position_words(spot.x, spot.y);
    const std::string mark = place_mark_link(contents, place, level);
    begin_element(page, "p");
    add_text(page, spot.name + " is a " + place_kind_word(spot.kind) + " of ");
    if (mark.empty())
        add_text(page, world_level_name(level));
    else
        add_element(page, "a", {{"href", mark}}, world_level_name(level));
    add_text(page, ", at " + position + ".");
    end_element(page);
    // The edge sentence speaks of maps, so it is left out for a place that has none. It repeats
    // the position above because leaving puts the party back on that same spot.
    if (!contents.towns->places[place].maps.empty())
        add_element(page, "p", {},
                    "Walking off any edge of a map leaves " + spot.name + ": the party is back " +
                        (level == WorldLevel::surface ? "on the surface" : "in the underworld") +
                        ", at " + position + ".");
}

void add_passage_list(HtmlPage* page, const TownPlace& place)
{
    // Looks for a passage on any level first, so that a place without one gets no heading over an
    // empty list.
    bool any = false;
    for (const SmallMapLevel& level : place.maps)
        any = any || !level.passages.empty();
    if (!any)
        return;
    begin_element(page, "section", {{"id", "passages"}});
    add_element(page, "h2", {}, "Ladders and stairs");
    begin_element(page, "ul");
    for (const SmallMapLevel& level : place.maps)
        for (const Passage& passage : level.passages) {
            // The line carries the id that others link to, while the link inside it leads the
            // other way, to the passage's cell on the map.
            begin_element(page, "li", {{"id", passage_line_id(passage)}});
            add_spot_link(page, place, passage.x, passage.y, passage.level,
                          spot_words(place, passage.x, passage.y, passage.level));
            add_text(page, ": " + passage_words(passage));
            add_landing_links(page, place, passage);
            end_element(page);
        }
    end_element(page);
    end_element(page);
}

void add_sign_list(HtmlPage* page, const TownPlace& place)
{
    // Holds pointers into place.signs, which stays unchanged while they are used. Gathering the
    // signs first lets the section be left out when the filter drops them all.
    std::vector<const PlaceSign*> shown;
    for (const PlaceSign& sign : place.signs)
        if (!sign.text.blank_half && has_level(place, sign.level))
            shown.push_back(&sign);
    if (shown.empty())
        return;
    begin_element(page, "section", {{"id", "signs"}});
    add_element(page, "h2", {}, "Signs");
    begin_element(page, "ul");
    for (const PlaceSign* sign : shown) {
        begin_element(page, "li");
        // Names the level even in a place with a single one, unlike spot_words, which adds it only
        // where there are several.
        add_spot_link(page, place, sign->x, sign->y, sign->level,
                      "(" + std::to_string(sign->x) + ", " + std::to_string(sign->y) + "), " +
                          level_name(sign->level));
        add_text(page, ": " + capitalised(sign_words(sign->text)));
        end_element(page);
    }
    end_element(page);
    end_element(page);
}

void add_people_tables(HtmlPage* page, const AtlasContents& contents, const TownPlace& place)
{
    // Counted before anything is written, so a table with headings and no rows does not appear. A
    // place may get both sections, one or neither.
    const int people = count_people(place, true);
    const int things = count_people(place, false);
    if (people > 0) {
        begin_element(page, "section", {{"id", "people"}});
        add_element(page, "h2", {}, "People");
        add_people_table(page, contents, place);
        end_element(page);
    }
    if (things > 0) {
        begin_element(page, "section", {{"id", "creatures"}});
        add_element(page, "h2", {}, "Creatures and things");
        add_thing_table(page, contents, place);
        end_element(page);
    }
}

std::string figure_sheet_style(const AtlasContents& contents)
{
    if (contents.room_sheet == nullptr)
        return "";
    // The leading std::string makes each + join text; two plain character pointers could not be
    // added. The result has the form --sheet: url("folder/file"), with the folder written relative
    // to the page.
    return std::string("--sheet: url(\"") + picture_folder + "/" + contents.room_sheet + "\")";
}
