/*
 * Appends the world's part of the index to a page being built: linked pictures of the levels,
 * notes on files, the places by kind, then the shrines. add_world_sections sets the order and
 * turns away a null world before its helpers read through it. The maps hang on each level's own
 * state, the place and shrine lists on the overlay's, so either can appear without the other.
 * Lines and map marks build their ids from the same anchor functions, which is what lets links run
 * both ways.
 */
#include "vaultatlas/world_pages/index_world.h"

#include <iterator>
#include <string>
#include <vector>

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/world_pages/world_links.h"
#include "vaultatlas/world_pages/world_words.h"

namespace {

// Indexed by PlaceKind.
constexpr const char* kind_headings[] = {
    "Towns", "Villages", "Castles", "Keeps", "Lighthouses", "Huts", "Caves", "Mines", "Dungeons",
};
// Ties the number of headings to the enum: with dungeon at 8 there must be nine. Only the count is
// checked, so the headings have to be kept in the enum's order by hand.
static_assert(std::size(kind_headings) == static_cast<std::size_t>(PlaceKind::dungeon) + 1);

bool any_world_page(const AtlasContents& contents)
{
    // world_page_written answers false for a null world, so this can be asked before any null
    // check, as index_holds_world does.
    for (WorldLevel level : world_levels)
        if (world_page_written(contents, level))
            return true;
    return false;
}

void add_world_maps(HtmlPage* page, const AtlasContents& contents)
{
    // Without this the page would get an empty list when no level was read.
    if (!any_world_page(contents))
        return;
    begin_element(page, "ul", {{"class", "worlds"}});
    for (WorldLevel level : world_levels) {
        if (!world_page_written(contents, level))
            continue;
        const std::string name = capitalised(world_level_name(level));
        begin_element(page, "li");
        begin_element(page, "a", {{"href", world_page_name(level)}});
        add_picture(page, world_view_picture_name(level), name + ", the whole map",
                    contents.world_view_side, contents.world_view_side);
        add_text(page, name);
        end_element(page);
        end_element(page);
    }
    end_element(page);
}

// The notes of the files left out, then the files not used whole.
void add_notes(HtmlPage* page, const AtlasContents& contents)
{
    // The first pass writes the notes and only remembers whether a warning exists, so that the
    // heading below never stands over an empty list. A note not marked printed is passed over in
    // both passes.
    bool any_warning = false;
    for (const FileNote& note : contents.file_notes)
        if (note.printed && note.kind == NoteKind::note)
            add_note(page, note.words);
        else if (note.printed)
            any_warning = true;
    if (!any_warning)
        return;
    add_element(page, "p", {{"class", "note"}, {"id", "files"}},
                "Files not used whole (the atlas holds the rest of the game's files):");
    begin_element(page, "ul", {{"class", "note"}});
    for (const FileNote& note : contents.file_notes)
        if (note.printed && note.kind == NoteKind::warning)
            add_element(page, "li", {}, note.words + ".");
    end_element(page);
}

// A text that links where the link is known.
void add_link_or_text(HtmlPage* page, const std::string& href, const std::string& text)
{
    if (href.empty())
        add_text(page, text);
    else
        add_element(page, "a", {{"href", href}}, text);
}

// "Moonglow, town: latitude ...", the name a link to the place's page, or
// to its mark where it has none, and a link after it to its mark.
void add_place_line(HtmlPage* page, const AtlasContents& contents, int p)
{
    // Reads through contents.world unchecked: callers must have made sure of the places first.
    const Place& place = contents.world->places[p];
    const WorldLevel level = place_home_level(place);
    const std::string mark = place_mark_link(contents, p, level);
    const std::string label = place_label(place);
    const std::string own_page = place_page_link(contents, p);
    begin_element(page, "li", {{"id", place_anchor(p)}});
    // The name goes to the place's own page, else to its mark, else stays plain text when both
    // links are empty.
    add_link_or_text(page, own_page.empty() ? mark : own_page, place.name);
    // Relies on the label beginning with the name: cutting the 8 letters of "Moonglow" from
    // "Moonglow, town: ..." leaves ", town: ...". A label shorter than the name would make substr
    // throw.
    add_text(page, label.substr(place.name.size()));
    // Without a page of its own the name already links to the mark, so a second link would only
    // repeat it.
    if (!own_page.empty() && !mark.empty()) {
        add_text(page, " (");
        add_element(page, "a", {{"href", mark}},
                    std::string("on the map of ") + world_level_name(level));
        add_text(page, ")");
    }
    end_element(page);
}

void add_places(HtmlPage* page, const AtlasContents& contents)
{
    add_element(page, "h2", {{"id", "places"}}, "Places");
    for (int k = 0; k < static_cast<int>(std::size(kind_headings)); ++k) {
        const auto kind = static_cast<PlaceKind>(k);
        // A kind that no place has gets neither heading nor list.
        bool any = false;
        for (const Place& place : contents.world->places)
            any = any || place.kind == kind;
        if (!any)
            continue;
        add_element(page, "h3", {}, kind_headings[k]);
        begin_element(page, "ul", {{"class", "places"}});
        // Goes by index, not by element, because the line's id and links are made from the place's
        // number. Within a kind the places keep their table order.
        for (int p = 0; p < place_count; ++p)
            if (contents.world->places[p].kind == kind)
                add_place_line(page, contents, p);
        end_element(page);
    }
}

void add_shrines(HtmlPage* page, const AtlasContents& contents)
{
    const World& world = *contents.world;
    // Known places do not imply a surface map: the two come from separate states, so the links to
    // marks need this check of their own.
    const bool surface = world_page_written(contents, WorldLevel::surface);
    const std::string map = world_page_name(WorldLevel::surface) + "#";
    add_element(page, "h2", {{"id", "shrines"}}, "Shrines");
    begin_element(page, "ul", {{"class", "places"}});
    for (int s = 0; s < shrine_count; ++s) {
        const Shrine& shrine = world.shrines[s];
        begin_element(page, "li", {{"id", shrine_anchor(s)}});
        const std::string label = shrine_label(shrine);
        const std::string name = "Shrine of " + shrine.virtue;
        // A shrine off the map has no mark to link to, so its name stays plain text even when the
        // surface page is written.
        add_link_or_text(page, surface && shrine.on_map ? map + shrine_anchor(s) : "", name);
        add_text(page, label.substr(name.size()));
        end_element(page);
    }
    // The codex is found by searching the surface map itself, so it is listed only when that map
    // was read; its link then needs no further check.
    if (surface)
        for (const MapSpot& spot : find_codex(world.surface)) {
            const std::string id = spot_anchor("codex", spot.x, spot.y);
            const std::string label = codex_label(spot);
            // The name is what comes before the first colon. Were there no colon, find would give
            // npos, the name would be the whole label and the text after the link empty.
            const std::string name = label.substr(0, label.find(':'));
            begin_element(page, "li", {{"id", id}});
            add_element(page, "a", {{"href", map + id}}, name);
            add_text(page, label.substr(name.size()));
            end_element(page);
        }
    end_element(page);
}

}  // namespace

bool index_holds_world(const AtlasContents& contents)
{
    // Either half is enough: places without a map, or a map without places.
    return places_known(contents) || any_world_page(contents);
}

void add_world_sections(HtmlPage* page, const AtlasContents& contents)
{
    if (contents.world == nullptr)
        return;
    // Maps and notes come before the check of the places because they do not depend on it: a level
    // may be ready without the overlay, and the notes matter most when something is absent.
    add_world_maps(page, contents);
    add_notes(page, contents);
    if (!places_known(contents))
        return;
    add_places(page, contents);
    add_shrines(page, contents);
}
