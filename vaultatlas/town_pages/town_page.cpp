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
// (--sheet, set where they are); a figure shows at each time of day its
// classes name (n, m, a, e), and the radio buttons #time-... choose the
// time. Cells of the grid's east half, and figures from 93.75%, show their
// captions to the west, as the shared rules do for the others.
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
    "#time-night:checked ~ * .f.n, #time-morning:checked ~ * .f.m, "
    "#time-afternoon:checked ~ * .f.a, #time-evening:checked ~ * .f.e { display: block; }\n"
    ".times { display: inline-block; margin: 0 0.6rem 1rem 0; }\n"
    "input[name=time] + label { margin-right: 0.8rem; }\n"
    "input[name=time]:checked + label { font-weight: bold; }\n"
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

struct TimeChoice {
    DayTime time;
    const char* id;
    const char* figure_class;
};

constexpr TimeChoice time_choices[] = {
    {DayTime::night, "time-night", "n"},
    {DayTime::morning, "time-morning", "m"},
    {DayTime::afternoon, "time-afternoon", "a"},
    {DayTime::evening, "time-evening", "e"},
};

// Room enough for most cells' markup, so that a page of five levels is not
// copied as it grows.
constexpr std::size_t reserved_cell_bytes = 100;

// The view the page opens with: people at work.
constexpr DayTime first_shown_time = DayTime::morning;

// A figure where a resident stands at one or more times of day.
struct FigureSpot {
    int level;
    int x;
    int y;
    std::string classes;  // "f" and a letter for each time
};

std::vector<FigureSpot> figure_spots(const Resident& resident)
{
    std::vector<FigureSpot> spots;
    for (const TimeChoice& choice : time_choices) {
        const DayPart& part = part_for_time(resident.day, choice.time);
        FigureSpot* spot = nullptr;
        for (FigureSpot& listed : spots)
            if (listed.level == part.level && listed.x == part.x && listed.y == part.y)
                spot = &listed;
        if (spot == nullptr) {
            spots.push_back({part.level, part.x, part.y, "f"});
            spot = &spots.back();
        }
        spot->classes += ' ';
        spot->classes += choice.figure_class;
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
            if (passage.far_spot_known && passage.far_level == level.level)
                target(&cells, passage.x, passage.y);
    for (const PlaceSign& sign : place.signs)
        if (sign.level == level.level) {
            cells.signs[sign.y * small_map_side + sign.x] = &sign;
            target(&cells, sign.x, sign.y);
        }
    for (const TownPerson& person : place.people) {
        for (const TimeChoice& choice : time_choices) {
            const DayPart& part = part_for_time(person.resident.day, choice.time);
            if (part.level == level.level)
                target(&cells, part.x, part.y);
        }
        // The shops link to where their keepers work, whatever their hours.
        ShopKind kind;
        const SchedulePlace& work = keeper_work_place(person);
        if (shop_kind_of(person.resident.role, &kind) && work.level == level.level)
            target(&cells, work.x, work.y);
    }
    return cells;
}

std::string passage_href(const Passage& passage)
{
    if (passage.far_spot_known)
        return "#" + town_cell_id(passage.far_level, passage.x, passage.y);
    if (passage.way == PassageWay::up || passage.way == PassageWay::down)
        return "#" + place_level_anchor(passage.far_level);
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
                 const SmallMapLevel& level)
{
    for (const TownPerson& person : place.people) {
        const std::string label = figure_label(place, person, &contents.names);
        const std::string tile = sheet_tile_position(person.resident.tile, room_sheet_tile_rows);
        for (const FigureSpot& spot : figure_spots(person.resident))
            if (spot.level == level.level)
                add_cell_overlay(page, {.words = label,
                                        .href = "#" + figure_target(person),
                                        .classes = spot.classes,
                                        .place = spot_place(spot.x, spot.y) + tile});
    }
}

void add_level(HtmlPage* page, const AtlasContents& contents, const TownPlace& place,
               const std::string& name, const SmallMapLevel& level)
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
        add_figures(page, contents, place, level);
    end_element(page);
    end_element(page);
}

// The radio buttons come before the maps, whose figures they show and hide.
void add_time_switch(HtmlPage* page)
{
    add_element(page, "p", {{"class", "times"}}, "Show everybody where they are at:");
    for (const TimeChoice& choice : time_choices) {
        add_empty_element(page, "input",
                          {{"type", "radio"},
                           {"name", "time"},
                           {"id", choice.id},
                           {choice.time == first_shown_time ? "checked" : nullptr, ""}});
        add_element(page, "label", {{"for", choice.id}}, day_time_word(choice.time));
    }
}

void add_reading_help(HtmlPage* page, const TownPlace& place)
{
    add_element(page, "p", {},
                "Tap any cell of a map, point at it or reach it with Tab to read what it is and "
                "its position (x, y), counted from (0, 0) in the north-west corner. Ladders link "
                "to the same cell on the other level, stairs to the level they lead to; signs "
                "are outlined dotted and say their words. Each figure names the person, "
                "creature or thing, what they do and their day, and links to their row below.");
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
        if (contents.room_sheet != nullptr && !place.people.empty())
            add_time_switch(&page);
        begin_element(&page, "ul", {{"class", "floors"}});
        for (const SmallMapLevel& level : place.maps)
            add_level(&page, contents, place, name, level);
        end_element(&page);
    }
    add_passage_list(&page, place);
    add_sign_list(&page, place);
    add_shop_list(&page, contents, place);
    add_people_tables(&page, contents, place);
    add_talk_section(&page, contents, place);
    return end_page(&page);
}
