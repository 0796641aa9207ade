#include <string>
#include <vector>

#include "dungeon/map_cell.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/cell_guide.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/world_pages/moongates.h"
#include "vaultatlas/world_pages/world_links.h"
#include "vaultatlas/world_pages/world_words.h"
#include "world/sextant.h"

// The map is fitted to the window, below the page's head; shown at four
// screen pixels a tile with every place's name beside its mark when the
// switch #view-middle is checked; or at its own size when #full-size is,
// each of the two in a box that scrolls, with the sextant's letters along
// its top and left edges (kept in sight while it scrolls). The fitted and
// middle views show the picture made for them, a few pixels a tile, the
// fitted one smoothed as the window shrinks it; the full view the whole
// picture, loaded only when it is shown. Each mark is a cell of the map,
// placed from --x and --y; its ring, larger than a tile but at full size,
// is drawn under the cells of every mark, so that a mark whose ring covers
// another's cell never takes that cell's pointer; a name takes no pointer
// at all. A mark with the focus shows its words in a caption under it
// (over it in the southern half), slid west as far as the mark lies east,
// so that the caption stays on the map. Faint lines part the sextant's
// bands but at full size, where nothing covers the tiles but the marks'
// rings.
const char world_page_style[] =
    "input[name=view] + label { margin-right: 0.8rem; }\n"
    "input[name=view]:checked + label { font-weight: bold; }\n"
    ".world-key { display: flex; flex-wrap: wrap; gap: 0.3rem 1.2rem; list-style: none; "
    "padding: 0; }\n"
    ".world-key li::before { content: \"\"; display: inline-block; width: 0.7rem; "
    "height: 0.7rem; margin-right: 0.35rem; vertical-align: -0.1rem; border-radius: 50%; "
    "border: 2px solid #fff; background: var(--mark); box-shadow: 0 0 0 1px #222; }\n"
    ":is(.world, .world-key) .place { --mark: #1d4f91; }\n"
    ":is(.world, .world-key) .dungeon { --mark: #d4145a; }\n"
    ":is(.world, .world-key) .shrine { --mark: #e0a800; }\n"
    ":is(.world, .world-key) .sign { --mark: #6b5e4a; }\n"
    ":is(.world, .world-key) .moongate { --mark: #7a3fd2; }\n"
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
    ".world img.view { image-rendering: auto; }\n"
    ".world img.full, .world > .name { display: none; }\n"
    ".world > .name { position: absolute; left: calc((var(--x) + 0.5) * 100% / 256 + 0.55rem); "
    "top: calc((var(--y) + 0.5) * 100% / 256); transform: translateY(-50%); z-index: 1; "
    "pointer-events: none; white-space: nowrap; font: bold 0.7rem/1 sans-serif; color: #fff; "
    "text-shadow: 0 0 2px #000, 0 0 2px #000, 0 0 3px #000; }\n"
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
    ":is(#view-middle, #full-size):checked ~ .world-view { overflow: auto; max-height: 85vh; "
    "outline: 1px solid #c9c1ae; }\n"
    "#view-middle:checked ~ .world-view .world { width: calc(256 * var(--middle)); }\n"
    "#view-middle:checked ~ .world-view .world img.view { image-rendering: crisp-edges; "
    "image-rendering: pixelated; }\n"
    "#view-middle:checked ~ .world-view .world > .name { display: block; }\n"
    "#full-size:checked ~ .world-view .world { width: var(--full); }\n"
    "#full-size:checked ~ .world-view .world img.view { display: none; }\n"
    "#full-size:checked ~ .world-view .world img.full { display: block; }\n"
    "#full-size:checked ~ .world-view .world::after { content: none; }\n"
    "#full-size:checked ~ .world-view .world > [aria-label]::before { "
    "width: calc(100% + 6px); height: calc(100% + 6px); border-radius: 3px; "
    "background: none; border-color: var(--mark); box-shadow: 0 0 0 1px #fff; }\n"
    ":is(#view-middle, #full-size):checked ~ .world-view :is(.longitude, .latitude) { "
    "position: sticky; z-index: 4; }\n"
    ":is(#view-middle, #full-size):checked ~ .world-view .longitude { top: 0; }\n"
    ":is(#view-middle, #full-size):checked ~ .world-view .latitude { left: 0; }\n";

namespace {

constexpr const char* fitted_id = "view-fitted";
constexpr const char* middle_id = "view-middle";
constexpr const char* full_size_id = "full-size";
// Screen pixels a tile of the middle view, between the fitted view's one or
// two and the full view's sixteen.
constexpr int middle_view_pixels = 4;
constexpr int sextant_bands = 16;
constexpr int band_tiles = world_side / sextant_bands;

struct WorldMark {
    MapSpot spot;
    std::string words;
    std::string href;  // empty: none
    std::string id;
    const char* kind;  // the class that colours it
    std::string name;  // written beside it in the middle view; empty: none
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
                          place.group == PlaceGroup::dungeon ? "dungeon" : "place",
                          place.name});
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
                              "shrine",
                              "Shrine of " + shrine.virtue});
    }
    for (const MapSpot& spot : find_codex(world.surface)) {
        const std::string id = spot_anchor("codex", spot.x, spot.y);
        marks->push_back({spot, codex_label(spot), std::string(index_page_name) + "#" + id, id,
                          "shrine", "Shrine of the Codex"});
    }
}

// The gates of the atlas's own table, where no mark of the files stands.
void add_moongate_marks(std::vector<WorldMark>* marks, const World& world)
{
    std::vector<bool> taken(world_map_bytes);
    for (const WorldMark& mark : *marks)
        taken[static_cast<std::size_t>(mark.spot.y) * world_side + mark.spot.x] = true;
    for (int g = 0; g < moongate_count; ++g) {
        const Moongate& gate = moongates[g];
        if (taken[static_cast<std::size_t>(gate.y) * world_side + gate.x])
            continue;
        marks->push_back({{gate.x, gate.y}, moongate_label(world, gate), "", moongate_anchor(g),
                          "moongate", std::string("Moongate by ") + gate.by});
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
                          spot_anchor("sign", sign.x, sign.y), "sign", ""});
    }
    for (const MapSpot& spot : find_signposts(map))
        if (take(spot))
            marks->push_back({spot, sign_label(spot, true, nullptr, signs_read), "",
                              spot_anchor("sign", spot.x, spot.y), "sign", ""});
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
    if (level == WorldLevel::surface)
        add_moongate_marks(&marks, *contents.world);
    return marks;
}

// Whether a town, dwelling, castle or keep has its mark on the level.
bool any_small_map_place(const AtlasContents& contents, WorldLevel level)
{
    if (!places_known(contents))
        return false;
    for (int p = 0; p < first_dungeon_place; ++p)
        if (place_on_level(contents.world->places[p], level))
            return true;
    return false;
}

void add_introduction(HtmlPage* page, const AtlasContents& contents, WorldLevel level)
{
    const bool surface = level == WorldLevel::surface;
    const bool places = any_small_map_place(contents, level);
    add_element(page, "p", {},
                capitalised(world_level_name(level)) +
                    " as the game draws it, 256 x 256 tiles, with a mark on every " +
                    (surface ? "place, shrine, moongate and signpost"
                             : places ? "place, dungeon and sign" : "dungeon and sign") +
                    ": point at a mark, tap it or reach it with Tab to read what it is and "
                    "where, as the sextant gives it and in tiles (x east, y south, from 0 in "
                    "the north-west corner).");
}

// Below the map, how its marks lead on and how its edges read.
void add_map_notes(HtmlPage* page, const AtlasContents& contents, WorldLevel level)
{
    const bool surface = level == WorldLevel::surface;
    add_element(page, "p", {},
                surface ? "A place's mark opens its page, or its line in the index; a dungeon's "
                          "opens the dungeon's page, whose ladder up out of level 1 comes back "
                          "here."
                        : "Every dungeon but Doom comes down here from its level 8, at the spot "
                          "of its entrance in Britannia: its mark opens that level of the "
                          "dungeon's page. Doom's entrance is only here; its mark opens Doom's "
                          "page.");
    if (!surface && any_small_map_place(contents, level))
        add_element(page, "p", {},
                    "A place marked here lies only in the underworld: its mark opens its page, "
                    "and walking off its edges comes back here.");
    if (surface)
        add_element(page, "p", {},
                    "The moongates are not in the game's data files: the atlas marks them where "
                    "guides give them. " +
                        midnight_words(*contents.world));
    add_element(page, "p", {},
                "The letters along the edges are the sextant's, one for every 16 tiles: "
                "longitude along the top, latitude down the side. A latitude of I'F\" lies in "
                "the band of I, in its row F, the sixth of its 16 (A is the first).");
}

void add_mark_key(HtmlPage* page, const AtlasContents& contents, WorldLevel level)
{
    begin_element(page, "ul", {{"class", "world-key"}});
    if (any_small_map_place(contents, level))
        add_element(page, "li", {{"class", "place"}}, "towns, dwellings, castles and keeps");
    add_element(page, "li", {{"class", "dungeon"}}, "dungeons");
    if (level == WorldLevel::surface) {
        add_element(page, "li", {{"class", "shrine"}}, "shrines");
        add_element(page, "li", {{"class", "moongate"}}, "moongates");
    }
    add_element(page, "li", {{"class", "sign"}}, "signs");
    end_element(page);
}

// Radio buttons, no script: the fitted view is checked at first.
void add_view_switch(HtmlPage* page)
{
    struct ViewChoice {
        const char* id;
        const char* words;
    };
    const ViewChoice choices[] = {
        {fitted_id, "Fitted to the window"},
        {middle_id, "Named: 4 screen pixels a tile, every place's name beside its mark"},
        {full_size_id, "Full size: a pixel of the picture to a pixel of the screen, every tile "
                       "as the game draws it"},
    };
    for (const ViewChoice& choice : choices) {
        const bool first = &choice == &choices[0];
        add_empty_element(page, "input",
                          {{"type", "radio"},
                           {"name", "view"},
                           {"id", choice.id},
                           {first ? "checked" : nullptr, ""}});
        add_element(page, "label", {{"for", choice.id}}, choice.words);
    }
    add_element(page, "p", {}, "In the named and full views, scroll to move around.");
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

// The full picture loads only once its view shows it.
void add_world_picture(HtmlPage* page, const char* view, const std::string& name,
                       const std::string& alt, int width, int height)
{
    const bool full = std::string(view) == "full";
    add_empty_element(page, "img",
                      {{"class", view},
                       {"src", std::string(picture_folder) + "/" + name},
                       {"alt", alt},
                       {"width", std::to_string(width)},
                       {"height", std::to_string(height)},
                       {full ? "loading" : nullptr, "lazy"}});
}

void add_map(HtmlPage* page, const AtlasContents& contents, WorldLevel level)
{
    begin_element(page, "div", {{"class", "world-view"}});
    begin_element(page, "div", {{"class", "world-frame"}});
    add_edge(page, true);
    add_edge(page, false);
    begin_element(page, "div",
                  {{"class", "world"},
                   {"style", "--full: " + std::to_string(contents.world_width) + "px; --middle: " +
                                 std::to_string(middle_view_pixels) + "px"}});
    const std::string alt = capitalised(world_level_name(level)) + ", 256 x 256 tiles";
    add_world_picture(page, "view", world_view_picture_name(level), alt, contents.world_view_side,
                      contents.world_view_side);
    add_world_picture(page, "full", world_picture_name(level), alt, contents.world_width,
                      contents.world_height);
    const std::vector<WorldMark> marks = world_marks(contents, level);
    for (const WorldMark& mark : marks) {
        const std::string place =
            "--x: " + std::to_string(mark.spot.x) + "; --y: " + std::to_string(mark.spot.y);
        add_cell_overlay(page, {.words = mark.words,
                                .href = mark.href,
                                .classes = mark.kind,
                                .place = place,
                                .id = mark.id});
    }
    for (const WorldMark& mark : marks)
        if (!mark.name.empty())
            add_element(page, "span",
                        {{"class", "name"},
                         {"aria-hidden", "true"},
                         {"style", "--x: " + std::to_string(mark.spot.x) +
                                       "; --y: " + std::to_string(mark.spot.y)}},
                        mark.name);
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
    add_introduction(&page, contents, level);
    add_mark_key(&page, contents, level);
    add_view_switch(&page);
    add_map(&page, contents, level);
    add_map_notes(&page, contents, level);
    return end_page(&page);
}
