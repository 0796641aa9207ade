#include <string>
#include <vector>

#include "dungeon/map_cell.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/cell_guide.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/world_pages/world_links.h"
#include "vaultatlas/world_pages/world_words.h"
#include "world/sextant.h"

// The map is fitted to the window, below the page's head, or shown at its
// own size in a box that scrolls when the switch #full-size is checked, with the sextant's letters
// along its top and left edges (kept in sight while it scrolls). Each mark
// is a cell of the map, placed from --x and --y; its ring, larger than a
// tile in the fitted map, is drawn under the cells of every mark, so that a
// mark whose ring covers another's cell never takes that cell's pointer. A
// mark with the focus shows its words in a caption under it (over it in the
// southern half), slid west as far as the mark lies east, so that the
// caption stays on the map. In the fitted map faint lines part the sextant's
// bands; at full size nothing covers the tiles but the marks' rings.
const char world_page_style[] =
    "#full-size + label { font-weight: bold; }\n"
    ".world-key { display: flex; flex-wrap: wrap; gap: 0.3rem 1.2rem; list-style: none; "
    "padding: 0; }\n"
    ".world-key li::before { content: \"\"; display: inline-block; width: 0.7rem; "
    "height: 0.7rem; margin-right: 0.35rem; vertical-align: -0.1rem; border-radius: 50%; "
    "border: 2px solid #fff; background: var(--mark); box-shadow: 0 0 0 1px #222; }\n"
    ":is(.world, .world-key) .place { --mark: #1d4f91; }\n"
    ":is(.world, .world-key) .dungeon { --mark: #d4145a; }\n"
    ":is(.world, .world-key) .shrine { --mark: #e0a800; }\n"
    ":is(.world, .world-key) .sign { --mark: #6b5e4a; }\n"
    ".world-view { margin-top: 0.75rem; max-width: 100%; }\n"
    ".world-frame { display: grid; grid-template-columns: 1.2rem max-content; "
    "grid-template-rows: 1.2rem max-content; width: max-content; }\n"
    ".longitude, .latitude { display: grid; margin: 0; padding: 0; list-style: none; "
    "font: bold 0.75rem/1 sans-serif; color: #5a5346; background: #f4f1ea; }\n"
    ".longitude { grid-area: 1 / 2; grid-template-columns: repeat(16, 1fr); }\n"
    ".latitude { grid-area: 2 / 1; grid-template-rows: repeat(16, 1fr); }\n"
    ".longitude li, .latitude li { display: flex; align-items: center; "
    "justify-content: center; }\n"
    ".world { grid-area: 2 / 2; position: relative; isolation: isolate; "
    "width: max(12rem, min(100vw - 5.5rem, 100vh - 17rem)); box-shadow: 0 0 0 2px #5a5346; }\n"
    ".world img { width: 100%; height: auto; }\n"
    ".world::after { content: \"\"; position: absolute; inset: 0; pointer-events: none; "
    "background-image: linear-gradient(to right, rgba(255, 255, 255, 0.35) 1px, "
    "transparent 1px), linear-gradient(to bottom, rgba(255, 255, 255, 0.35) 1px, "
    "transparent 1px); background-size: 6.25% 6.25%; }\n"
    ".world > [aria-label] { position: absolute; left: calc(var(--x) * 100% / 256); "
    "top: calc(var(--y) * 100% / 256); width: calc(100% / 256); height: calc(100% / 256); "
    "--south: clamp(0, (var(--y) - 127) * 256, 1); }\n"
    ".world > [aria-label]::before { content: \"\"; position: absolute; left: 50%; top: 50%; "
    "width: max(100%, 0.9rem); height: max(100%, 0.9rem); transform: translate(-50%, -50%); "
    "box-sizing: border-box; border: 2px solid #fff; border-radius: 50%; "
    "background: var(--mark); box-shadow: 0 0 0 1px #222; z-index: 1; }\n"
    ".world > [aria-label]::after { content: \"\"; position: absolute; inset: 0; z-index: 2; }\n"
    ".world > [aria-label]:hover::before { border-color: #ffd400; }\n"
    ".world > :target::before { box-shadow: 0 0 0 3px #ffd400, 0 0 0 5px #222; }\n"
    ".world > [aria-label]:focus { z-index: 3; outline: none; }\n"
    ".world > [aria-label]:focus::before { box-shadow: 0 0 0 3px #1d4f91; }\n"
    ".world > [aria-label]:focus::after { content: attr(aria-label); inset: auto; left: 50%; "
    "top: calc(50% + (1 - 2 * var(--south)) * 0.8rem); "
    "transform: translate(calc(var(--x) * -100% / 255), calc(var(--south) * -100%)); "
    "width: max-content; max-width: 16rem; padding: 0.3rem 0.5rem; border-radius: 0.3rem; "
    "background: #222; color: #fff; font: 0.85rem/1.3 sans-serif; text-align: left; "
    "pointer-events: none; box-shadow: 0 1px 4px rgba(0, 0, 0, 0.45); }\n"
    "#full-size:checked ~ .world-view { overflow: auto; max-height: 85vh; "
    "outline: 1px solid #c9c1ae; }\n"
    "#full-size:checked ~ .world-view .world { width: var(--full); }\n"
    "#full-size:checked ~ .world-view .world::after { content: none; }\n"
    "#full-size:checked ~ .world-view .world > [aria-label]::before { "
    "width: calc(100% + 6px); height: calc(100% + 6px); border-radius: 3px; "
    "background: none; border-color: var(--mark); box-shadow: 0 0 0 1px #fff; }\n"
    "#full-size:checked ~ .world-view :is(.longitude, .latitude) { position: sticky; "
    "z-index: 4; }\n"
    "#full-size:checked ~ .world-view .longitude { top: 0; }\n"
    "#full-size:checked ~ .world-view .latitude { left: 0; }\n";

namespace {

constexpr const char* full_size_id = "full-size";
constexpr int sextant_bands = 16;
constexpr int band_tiles = world_side / sextant_bands;

struct WorldMark {
    MapSpot spot;
    std::string words;
    std::string href;  // empty: none
    std::string id;
    const char* kind;  // the class that colours it
};

// The cell of level 8 whose ladder leads down to the underworld, the first
// in reading order; the level itself where none does.
std::string ladder_down_anchor(const AtlasContents& contents, int map_dungeon)
{
    constexpr int last_level = dungeon_levels - 1;
    const std::uint8_t* cells = level_cells_of(contents.map, map_dungeon, last_level);
    for (int y = 0; y < level_cells; ++y)
        for (int x = 0; x < level_cells; ++x) {
            const MapCell cell = read_map_cell(cells[y * level_cells + x], map_dungeon);
            if (guide_cell(contents, map_dungeon, last_level, cell).leads_to == leads_out_down)
                return level_cell_anchor(last_level, x, y);
        }
    return level_anchor(last_level);
}

// A dungeon's mark opens its page, at level 8 where it comes down below; any
// other place's mark its page, or its line in the index where it has none.
std::string place_href(const AtlasContents& contents, int place, bool comes_down)
{
    const Place& spot = contents.world->places[place];
    if (spot.group != PlaceGroup::dungeon) {
        const std::string page = place_page_link(contents, place);
        return page.empty() ? std::string(index_page_name) + "#" + place_anchor(place) : page;
    }
    const std::string page = dungeon_page_name(spot.map_dungeon);
    return comes_down ? page + "#" + ladder_down_anchor(contents, spot.map_dungeon) : page;
}

void add_place_marks(std::vector<WorldMark>* marks, const AtlasContents& contents,
                     WorldLevel level)
{
    for (int p = 0; p < place_count; ++p) {
        const Place& place = contents.world->places[p];
        if (!place_on_level(place, level))
            continue;
        const bool comes_down =
            level == WorldLevel::underworld && dungeon_comes_down_below(place);
        marks->push_back({{place.x, place.y},
                          comes_down ? dungeon_below_label(place) : place_label(place),
                          place_href(contents, p, comes_down),
                          place_anchor(p),
                          place.group == PlaceGroup::dungeon ? "dungeon" : "place"});
    }
}

void add_shrine_marks(std::vector<WorldMark>* marks, const World& world)
{
    for (int s = 0; s < shrine_count; ++s) {
        const Shrine& shrine = world.shrines[s];
        if (shrine.on_map)
            marks->push_back({{shrine.x, shrine.y},
                              shrine_label(shrine),
                              std::string(index_page_name) + "#" + shrine_anchor(s),
                              shrine_anchor(s),
                              "shrine"});
    }
    for (const MapSpot& spot : find_codex(world.surface)) {
        const std::string id = spot_anchor("codex", spot.x, spot.y);
        marks->push_back(
            {spot, codex_label(spot), std::string(index_page_name) + "#" + id, id, "shrine"});
    }
}

// SIGNS.DAT's signs of the level first, in the file's order, then every
// signpost of the map that has none; one mark a spot, found in a table of
// the spots taken, as a map may show a signpost on every tile.
void add_sign_marks(std::vector<WorldMark>* marks, const World& world, WorldLevel level)
{
    const WorldMap& map = world_level_map(world, level);
    const bool signs_read = world.signs_state == PartState::ready;
    std::vector<bool> taken(world_map_bytes);
    auto take = [&taken](MapSpot spot) {
        const std::size_t at = static_cast<std::size_t>(spot.y) * world_side + spot.x;
        const bool free = !taken[at];
        taken[at] = true;
        return free;
    };
    for (const Sign& sign : world.signs.signs) {
        const MapSpot spot = {sign.x, sign.y};
        if (sign.place != world_sign_place || sign.z != world_sign_level(level) || !take(spot))
            continue;
        const bool signpost = tile_at(map, sign.x, sign.y) == signpost_tile;
        marks->push_back({spot, sign_label(spot, signpost, &sign.text, true), "",
                          spot_anchor("sign", sign.x, sign.y), "sign"});
    }
    for (const MapSpot& spot : find_signposts(map))
        if (take(spot))
            marks->push_back({spot, sign_label(spot, true, nullptr, signs_read), "",
                              spot_anchor("sign", spot.x, spot.y), "sign"});
}

std::vector<WorldMark> world_marks(const AtlasContents& contents, WorldLevel level)
{
    std::vector<WorldMark> marks;
    if (places_known(contents)) {
        add_place_marks(&marks, contents, level);
        if (level == WorldLevel::surface)
            add_shrine_marks(&marks, *contents.world);
    }
    add_sign_marks(&marks, *contents.world, level);
    return marks;
}

void add_introduction(HtmlPage* page, WorldLevel level)
{
    const bool surface = level == WorldLevel::surface;
    add_element(page, "p", {},
                capitalised(world_level_name(level)) +
                    " as the game draws it, 256 x 256 tiles, with a mark on every " +
                    (surface ? "place, shrine and signpost" : "dungeon and sign") +
                    ": point at a mark, tap it or reach it with Tab to read what it is and "
                    "where, as the sextant gives it and in tiles (x east, y south, from 0 in "
                    "the north-west corner).");
}

// Below the map, how its marks lead on and how its edges read.
void add_map_notes(HtmlPage* page, WorldLevel level)
{
    const bool surface = level == WorldLevel::surface;
    add_element(page, "p", {},
                surface ? "A place's mark opens its line in the index; a dungeon's opens the "
                          "dungeon's page, whose ladder up out of level 1 comes back here."
                        : "Every dungeon but Doom comes down here from its level 8, at the spot "
                          "of its entrance in Britannia: its mark opens that level of the "
                          "dungeon's page. Doom's entrance is only here; its mark opens Doom's "
                          "page.");
    add_element(page, "p", {},
                "The letters along the edges are the sextant's, one for every 16 tiles: "
                "longitude along the top, latitude down the side. A latitude of I'F\" lies in "
                "the band of I, in its row F, the sixth of its 16 (A is the first).");
}

void add_mark_key(HtmlPage* page, WorldLevel level)
{
    begin_element(page, "ul", {{"class", "world-key"}});
    if (level == WorldLevel::surface)
        add_element(page, "li", {{"class", "place"}}, "towns, dwellings, castles and keeps");
    add_element(page, "li", {{"class", "dungeon"}}, "dungeons");
    if (level == WorldLevel::surface)
        add_element(page, "li", {{"class", "shrine"}}, "shrines");
    add_element(page, "li", {{"class", "sign"}}, "signs");
    end_element(page);
}

// Unchecked, the map fits the window.
void add_size_switch(HtmlPage* page)
{
    add_empty_element(page, "input", {{"type", "checkbox"}, {"id", full_size_id}});
    add_element(page, "label", {{"for", full_size_id}},
                "Full size: a pixel of the picture to a pixel of the screen, every tile as the "
                "game draws it (scroll to move around)");
}

// The sextant's letter of each band of 16 tiles along one edge.
void add_edge(HtmlPage* page, bool longitude)
{
    const char* axis = longitude ? "longitude" : "latitude";
    const char* from = longitude ? "x" : "y";
    begin_element(page, "ol",
                  {{"class", axis}, {"aria-label", std::string(axis) + ", from " + from}});
    for (int band = 0; band < sextant_bands; ++band) {
        const int first = band * band_tiles;
        const auto value = static_cast<std::uint8_t>(first);
        const SextantPosition position = sextant_position(value, value);
        const char letter = longitude ? position.longitude[0] : position.latitude[0];
        add_element(page, "li",
                    {{"title", std::string(axis) + " " + letter + ": " + from + " " +
                                   std::to_string(first) + " to " +
                                   std::to_string(first + band_tiles - 1)}},
                    std::string(1, letter));
    }
    end_element(page);
}

void add_map(HtmlPage* page, const AtlasContents& contents, WorldLevel level)
{
    begin_element(page, "div", {{"class", "world-view"}});
    begin_element(page, "div", {{"class", "world-frame"}});
    add_edge(page, true);
    add_edge(page, false);
    begin_element(page, "div",
                  {{"class", "world"},
                   {"style", "--full: " + std::to_string(contents.world_width) + "px"}});
    add_picture(page, world_picture_name(level),
                capitalised(world_level_name(level)) + ", 256 x 256 tiles", contents.world_width,
                contents.world_height);
    for (const WorldMark& mark : world_marks(contents, level)) {
        const std::string place =
            "--x: " + std::to_string(mark.spot.x) + "; --y: " + std::to_string(mark.spot.y);
        add_cell_overlay(page, {.words = mark.words,
                                .href = mark.href,
                                .classes = mark.kind,
                                .place = place,
                                .id = mark.id});
    }
    end_element(page);
    end_element(page);
    end_element(page);
}

}  // namespace

std::string world_page(const AtlasContents& contents, WorldLevel level)
{
    const std::string title = capitalised(world_level_name(level));
    const WorldLevel other =
        level == WorldLevel::surface ? WorldLevel::underworld : WorldLevel::surface;
    HtmlPage page;
    begin_atlas_page(&page, title);
    if (world_page_written(contents, other))
        add_navigation(&page, {index_link(),
                               {world_page_name(other), capitalised(world_level_name(other))}});
    else
        add_navigation(&page, {index_link()});
    add_element(&page, "h1", {}, title);
    add_introduction(&page, level);
    add_mark_key(&page, level);
    add_size_switch(&page);
    add_map(&page, contents, level);
    add_map_notes(&page, level);
    return end_page(&page);
}
