#include <cstdio>
#include <string>
#include <vector>

#include "dungeon/sheet_layout.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/town_pages/talk_section.h"
#include "vaultatlas/town_pages/shop_sections.h"
#include "vaultatlas/town_pages/town_sections.h"
#include "vaultatlas/town_pages/town_words.h"

// A level is its picture under a grid of 32 x 32 cells in reading order,
// each named in a caption under the pointer, on Tab and on a tap: no cell
// needs a style or a title of its own. The figures lie over the grid, each
// at its cell in percent of the picture, cut from the room sheet's picture
// (--sheet, set where they are); a figure shows at each clock hour its
// classes name (t5 for 5:00), and the radio buttons #time-5 ... choose the
// hour, one for each hour at which anybody of the place moves; a figure of
// the class all shows whatever is checked. Cells of the grid's east half,
// and figures from 93.75%, show their captions to the west, as the shared
// rules do for the others.
const char town_page_style[] =
    ".floors { display: flex; flex-wrap: wrap; gap: 1.5rem; list-style: none; padding: 0; }\n"
    ".floors > li { min-width: 0; max-width: 100%; }\n"
    ".town { position: relative; width: 32rem; max-width: 100%; "
    "box-shadow: 0 0 0 2px #5a5346; }\n"
    ".town img { width: 100%; height: auto; }\n"
    ".cells { position: absolute; inset: 0; display: grid; "
    "grid-template: repeat(32, 1fr) / repeat(32, 1fr); }\n"
    ".cells > * { position: relative; }\n"
    ".cells > a { outline: 2px dashed #ffd400; outline-offset: -2px; }\n"
    ".cells > .s { outline: 2px dotted #ff3fd2; outline-offset: -2px; }\n"
    ".town [aria-label]:hover, .town [aria-label]:focus { outline: 3px solid #1d4f91; "
    "outline-offset: -2px; }\n"
    ".cells > :target { z-index: 2; outline: 3px solid #d4145a; outline-offset: -2px; "
    "background: rgba(255, 212, 0, 0.45); }\n"
    ".town > .f { position: absolute; display: none; width: 3.125%; height: 3.125%; }\n"
    ".f, .people .t { background-image: var(--sheet); background-size: 1600% 3200%; "
    "image-rendering: crisp-edges; image-rendering: pixelated; }\n"
    "#time-0:checked ~ * .f.t0, #time-1:checked ~ * .f.t1, "
    "#time-2:checked ~ * .f.t2, #time-3:checked ~ * .f.t3, "
    "#time-4:checked ~ * .f.t4, #time-5:checked ~ * .f.t5, "
    "#time-6:checked ~ * .f.t6, #time-7:checked ~ * .f.t7, "
    "#time-8:checked ~ * .f.t8, #time-9:checked ~ * .f.t9, "
    "#time-10:checked ~ * .f.t10, #time-11:checked ~ * .f.t11, "
    "#time-12:checked ~ * .f.t12, #time-13:checked ~ * .f.t13, "
    "#time-14:checked ~ * .f.t14, #time-15:checked ~ * .f.t15, "
    "#time-16:checked ~ * .f.t16, #time-17:checked ~ * .f.t17, "
    "#time-18:checked ~ * .f.t18, #time-19:checked ~ * .f.t19, "
    "#time-20:checked ~ * .f.t20, #time-21:checked ~ * .f.t21, "
    "#time-22:checked ~ * .f.t22, #time-23:checked ~ * .f.t23, "
    ".town > .f.all { display: block; }\n"
    ".times { display: inline-block; margin: 0 0.6rem 1rem 0; }\n"
    "input[name=time] + label { margin-right: 0.8rem; }\n"
    "input[name=time]:checked + label { font-weight: bold; }\n"
    ".times.compact ~ input[name=time] { margin: 0 0.1rem 0 0; }\n"
    ".times.compact ~ input[name=time] + label { margin-right: 0.35rem; "
    "font-size: 0.85rem; }\n"
    ".town > [style^=\"left: 9\"], .cells > :is(:nth-child(32n+17), :nth-child(32n+18), "
    ":nth-child(32n+19), :nth-child(32n+20), :nth-child(32n+21), :nth-child(32n+22), "
    ":nth-child(32n+23), :nth-child(32n+24), :nth-child(32n+25), :nth-child(32n+26), "
    ":nth-child(32n+27), :nth-child(32n+28), :nth-child(32n+29), :nth-child(32n+30), "
    ":nth-child(32n+31), :nth-child(32n)) { --east: 1; }\n"
    ".people { border-collapse: collapse; margin: 1rem 0; }\n"
    ".people th, .people td { border: 1px solid #c9c1ae; padding: 0.2rem 0.5rem; "
    "text-align: left; vertical-align: top; }\n"
    ".people .t { display: block; width: 2rem; }\n"
    ".people tr:target { background: rgba(255, 212, 0, 0.45); }\n"
    "@media (max-width: 40rem) { .people { display: block; overflow-x: auto; } }\n"
    ".talk { border-top: 1px solid #c9c1ae; margin-top: 1.2rem; overflow-wrap: anywhere; }\n"
    ".talk dt { margin-top: 0.3rem; }\n"
    ".talk dd { margin-left: 1.5rem; }\n"
    ".talk .label { margin: 0.6rem 0; padding-left: 0.6rem; border-left: 3px solid #c9c1ae; }\n"
    ".talk .answers { margin: 0.2rem 0; padding-left: 1.5rem; }\n"
    ".talk :target, .talk:target { background: rgba(255, 212, 0, 0.3); }\n"
    ".deed { color: #6a4a1a; }\n"
    ".fault { color: #a0262c; font-size: 0.9em; }\n"
    ".runes { letter-spacing: 0.12em; }\n"
    ".you { font-style: italic; }\n"
    "#hide-answers:checked ~ .talk .said { display: none; }\n";

namespace {

// Room enough for most cells' markup, so that a page of five levels is not
// copied as it grows.
constexpr std::size_t reserved_cell_bytes = 100;

// The page opens with the people where they are at this hour, people at
// work: the last choice at or before it, else the day's last, in force
// since the day before.
constexpr int first_shown_hour = 12;

// More choices than this make the switch compact.
constexpr std::size_t roomy_choices = 8;

// The hours the switch offers: each at which anybody of the place moves,
// in the order of the clock; none where nobody does.
std::vector<int> switch_hours(const TownPlace& place)
{
    std::vector<int> hours;
    for (int hour = 0; hour < day_hours; ++hour)
        for (const TownPerson& person : place.people)
            if (moves_at_hour(person.resident.day, hour)) {
                hours.push_back(hour);
                break;
            }
    return hours;
}

// A figure where a resident stands at one or more of the switch's hours.
struct FigureSpot {
    int level;
    int x;
    int y;
    std::string classes;  // "f" and a class for each hour, or "all"
};

const DayPart& part_at(const ScheduleDay& day, int hour)
{
    return day.parts[static_cast<std::size_t>(part_at_hour(day, hour))];
}

std::vector<FigureSpot> figure_spots(const Resident& resident, const std::vector<int>& hours)
{
    if (hours.empty() || resident.day.parts.size() == 1) {
        const DayPart& part = resident.day.parts.front();
        return {{part.level, part.x, part.y, "f all"}};
    }
    std::vector<FigureSpot> spots;
    for (int hour : hours) {
        const DayPart& part = part_at(resident.day, hour);
        FigureSpot* spot = nullptr;
        for (FigureSpot& listed : spots)
            if (listed.level == part.level && listed.x == part.x && listed.y == part.y)
                spot = &listed;
        if (spot == nullptr) {
            spots.push_back({part.level, part.x, part.y, "f"});
            spot = &spots.back();
        }
        spot->classes += " t" + std::to_string(hour);
    }
    return spots;
}

// "left: 9.375%; top: 81.25%; ": the cell's corner in percent of the picture.
std::string spot_place(int x, int y)
{
    char place[48];
    std::snprintf(place, sizeof place, "left: %g%%; top: %g%%; ", x * 100.0 / small_map_side,
                  y * 100.0 / small_map_side);
    return place;
}

// What one level's cells say and where they lead, cell by cell.
struct LevelCells {
    const Passage* passages[small_map_tiles] = {};
    const PlaceSign* signs[small_map_tiles] = {};
    bool targeted[small_map_tiles] = {};  // a link of the page lands there: it needs an id
};

void target(LevelCells* cells, int x, int y)
{
    cells->targeted[y * small_map_side + x] = true;
}

LevelCells level_cells(const TownPlace& place, const SmallMapLevel& level)
{
    LevelCells cells;
    for (const Passage& passage : level.passages) {
        cells.passages[passage.y * small_map_side + passage.x] = &passage;
        target(&cells, passage.x, passage.y);
    }
    for (const SmallMapLevel& other : place.maps)
        for (const Passage& passage : other.passages)
            for (int i = 0; i < passage.landing_count; ++i)
                if (passage.landings[i].level == level.level)
                    target(&cells, passage.landings[i].x, passage.landings[i].y);
    for (const PlaceSign& sign : place.signs)
        if (sign.level == level.level) {
            cells.signs[sign.y * small_map_side + sign.x] = &sign;
            target(&cells, sign.x, sign.y);
        }
    for (const TownPerson& person : place.people) {
        for (const DayPart& part : person.resident.day.parts)
            if (part.level == level.level)
                target(&cells, part.x, part.y);
        // The shops link to where their keepers work, whatever their hours.
        ShopKind kind;
        const SchedulePlace& work = keeper_work_place(person);
        if (shop_kind_of(person.resident.role, &kind) && work.level == level.level)
            target(&cells, work.x, work.y);
    }
    return cells;
}

// One landing: its cell; two: the line of the list that links to both.
std::string passage_href(const Passage& passage)
{
    if (passage.landing_count == 1)
        return "#" + town_cell_id(passage.landings[0].level, passage.landings[0].x,
                                  passage.landings[0].y);
    if (passage.landing_count > 1)
        return "#" + passage_line_id(passage);
    return "";
}

void add_cell(HtmlPage* page, const AtlasContents& contents, const SmallMapLevel& level,
              const LevelCells& cells, int x, int y)
{
    const int at = y * small_map_side + x;
    std::string words = tile_name(&contents.names, level.tiles[at]);
    words += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    std::string href;
    if (const Passage* passage = cells.passages[at]) {
        words += ": " + passage_words(*passage);
        href = passage_href(*passage);
    }
    if (const PlaceSign* sign = cells.signs[at])
        words += "; " + sign_words(sign->text);
    const std::string id = cells.targeted[at] ? town_cell_id(level.level, x, y) : "";
    add_cell_overlay(page, {.words = words,
                            .href = href,
                            .classes = cells.signs[at] != nullptr ? "s" : "",
                            .id = id,
                            .titled = false});
}

// A figure leads to the person's words where they have any, else to their
// row.
std::string figure_target(const TownPerson& person)
{
    return person.has_script ? person_talk_id(person.resident) : person_row_id(person.resident);
}

void add_figures(HtmlPage* page, const AtlasContents& contents, const TownPlace& place,
                 const SmallMapLevel& level, const std::vector<int>& hours)
{
    for (const TownPerson& person : place.people) {
        const std::string label = figure_label(place, person, &contents.names,
                                               keeper_words(contents, place, person).name);
        const std::string tile = sheet_tile_position(person.resident.tile, room_sheet_tile_rows);
        for (const FigureSpot& spot : figure_spots(person.resident, hours))
            if (spot.level == level.level)
                add_cell_overlay(page, {.words = label,
                                        .href = "#" + figure_target(person),
                                        .classes = spot.classes,
                                        .place = spot_place(spot.x, spot.y) + tile});
    }
}

void add_level(HtmlPage* page, const AtlasContents& contents, const TownPlace& place,
               const std::string& name, const SmallMapLevel& level, const std::vector<int>& hours)
{
    const std::string level_words = level_name(level.level);
    begin_element(page, "li", {{"id", place_level_anchor(level.level)}});
    add_element(page, "h2", {}, capitalised(level_words));
    const std::string sheet = figure_sheet_style(contents);
    begin_element(page, "div", {{"class", "town"}, {sheet.empty() ? nullptr : "style", sheet}});
    add_picture(page, small_map_picture_name(place.place, level.level), name + ", " + level_words,
                contents.small_map_width, contents.small_map_height);
    begin_element(page, "div", {{"class", "cells"}});
    const LevelCells cells = level_cells(place, level);
    for (int y = 0; y < small_map_side; ++y)
        for (int x = 0; x < small_map_side; ++x)
            add_cell(page, contents, level, cells, x, y);
    end_element(page);
    if (contents.room_sheet != nullptr)
        add_figures(page, contents, place, level, hours);
    end_element(page);
    end_element(page);
}

// The radio buttons come before the maps, whose figures they show and hide.
void add_time_switch(HtmlPage* page, const std::vector<int>& hours)
{
    std::size_t shown = hours.size() - 1;
    for (std::size_t i = 0; i < hours.size(); ++i)
        if (hours[i] <= first_shown_hour)
            shown = i;
    add_element(page, "p", {{"class", hours.size() > roomy_choices ? "times compact" : "times"}},
                "Show everybody where they are at:");
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const std::string id = "time-" + std::to_string(hours[i]);
        add_empty_element(page, "input",
                          {{"type", "radio"},
                           {"name", "time"},
                           {"id", id},
                           {i == shown ? "checked" : nullptr, ""}});
        add_element(page, "label", {{"for", id}}, hour_words(hours[i]));
    }
}

void add_reading_help(HtmlPage* page, const TownPlace& place)
{
    add_element(page, "p", {},
                "Tap any cell of a map, point at it or reach it with Tab to read what it is and "
                "its position (x, y), counted from (0, 0) in the north-west corner. Ladders link "
                "to the same cell on the other level, stairs to the cell they land on (where "
                "the same stair stands on the level above or below, or one cell aside); signs "
                "are outlined dotted and say their words. Each figure names the person, "
                "creature or thing, what they do and their day by the clock, and links to their "
                "row below.");
    if (place.maps.size() > 1)
        add_element(page, "p", {}, "The levels are shown from the lowest up.");
}

}  // namespace

std::string town_page(const AtlasContents& contents, int place_index)
{
    const TownPlace& place = contents.towns->places[place_index];
    const std::string name = place_name(*contents.world, place_index);
    HtmlPage page;
    page.text.reserve(place.maps.size() * small_map_tiles * reserved_cell_bytes);
    begin_atlas_page(&page, name);
    add_navigation(&page, {{index_page_name + std::string("#places"), "All places"},
                           {people_page_name, "People"}});
    add_element(&page, "h1", {}, name);
    add_place_facts(&page, contents, place_index);
    add_town_notes(&page,
                   place_notes(contents.file_notes, place_index));
    if (!place.maps.empty()) {
        add_reading_help(&page, place);
        const std::vector<int> hours = switch_hours(place);
        if (contents.room_sheet != nullptr && !hours.empty())
            add_time_switch(&page, hours);
        begin_element(&page, "ul", {{"class", "floors"}});
        for (const SmallMapLevel& level : place.maps)
            add_level(&page, contents, place, name, level, hours);
        end_element(&page);
    }
    add_passage_list(&page, place);
    add_sign_list(&page, place);
    add_shop_list(&page, contents, place);
    add_people_tables(&page, contents, place);
    add_talk_section(&page, contents, place);
    return end_page(&page);
}
