/*
 * Writes the quest's facts into a page the caller has already begun. One entry point writes a
 * whole section, made of the words of power, the places of the quest's things and links to the
 * shrines. The other writes a single dungeon's word as a paragraph, and both get their words
 * through the same lookup. The tests for what the contents hold come first, and the helpers that
 * write each part rely on them before they follow the contents' pointers. Each function ends the
 * elements it begins, so the page is left at the nesting it had.
 */
#include "vaultatlas/quest_sections.h"

#include <string>
#include <vector>

#include "dungeon/dungeons.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/town_pages/town_sections.h"
#include "vaultatlas/town_pages/town_words.h"
#include "vaultatlas/world_pages/world_links.h"
#include "world/towns/quest_things.h"

namespace {

// The things are shown where they stand at noon.
constexpr int shown_hour = 12;

const std::string& power_word(const AtlasContents& contents, int map_dungeon)
{
    // Static because the function returns a reference: an empty string made on the spot would be
    // gone before the caller read it.
    static const std::string none;
    // places_known is asked before contents.world is followed, so callers need no test of their
    // own and take an empty word as none.
    return places_known(contents) ? contents.world->overlay.power_words[map_dungeon] : none;
}

// Uses the same test for emptiness as the list in add_power_words, so a true result means that
// list has at least one entry.
bool any_power_word(const AtlasContents& contents)
{
    for (int d = 0; d < map_dungeons; ++d)
        if (!power_word(contents, d).empty())
            return true;
    return false;
}

// Behind a disclosure, as the index has no switch of its own.
void add_power_words(HtmlPage* page, const AtlasContents& contents)
{
    add_element(page, "h3", {}, "Words of power");
    begin_element(page, "details");
    add_element(page, "summary", {}, "Show the word that opens each dungeon");
    begin_element(page, "ul", {{"class", "places"}});
    for (int d = 0; d < map_dungeons; ++d) {
        const std::string& word = power_word(contents, d);
        if (word.empty())
            continue;
        begin_element(page, "li");
        add_element(page, "a", {{"href", dungeon_page_name(d)}}, dungeons[d].name);
        add_text(page, ": " + word);
        end_element(page);
    }
    // Ends go to the innermost open element: this one closes the list, the next the disclosure
    // around it.
    end_element(page);
    end_element(page);
}

// One group that is ready is enough. A true result also means contents.towns is not null, which
// add_things needs.
bool people_read(const AtlasContents& contents)
{
    if (contents.towns == nullptr)
        return false;
    for (const TownGroup& group : contents.towns->groups)
        if (group.people_state == PartState::ready)
            return true;
    return false;
}

// "the Sample Crown, in Lord British's Castle at (15, 8), third floor", the
// name a link to its cell, or to its row where the page shows no map of it.
void add_found_thing(HtmlPage* page, const AtlasContents& contents, const FoundThing& found)
{
    const TownPlace& place = contents.towns->places[found.place];
    const ScheduleDay& day = found.slot->resident.day;
    // part_at turns an hour into an index into parts: if part_at[12] is 1, parts[1] gives the
    // level, x and y used for both the link and the words.
    const DayPart& part = day.parts[static_cast<std::size_t>(day.part_at[shown_hour])];
    // When this is empty the name stays plain text, since a link of only "#" and an id would point
    // into the page being written.
    const std::string own_page = place_page_link(contents, found.place);
    const std::string name = tile_name(&contents.names, found.slot->resident.tile);
    if (own_page.empty())
        add_text(page, name);
    else
        add_element(page, "a",
                    {{"href", own_page + "#" +
                                  (shows_level(place, part.level)
                                       ? town_cell_id(part.level, part.x, part.y)
                                       : person_row_id(found.slot->resident))}},
                    name);
    add_text(page, ", in " + place_name(*contents.world, found.place) + " at " +
                       spot_words(place, part.x, part.y, part.level));
}

void add_things(HtmlPage* page, const AtlasContents& contents)
{
    // Searched once, then scanned for each thing, so the list follows the order of quest_things
    // and a thing found twice stays on one line.
    const std::vector<FoundThing> found = find_quest_things(*contents.towns, contents.names);
    add_element(page, "h3", {}, "The Crown, the Sceptre and the sandalwood box");
    begin_element(page, "ul", {{"class", "places"}});
    for (QuestThing thing : quest_things) {
        begin_element(page, "li");
        add_text(page, capitalised(quest_thing_word(thing)) + ": ");
        bool any = false;
        for (const FoundThing& one : found)
            if (one.thing == thing) {
                // The separator goes before each find but the first: two finds read "first;
                // second".
                if (any)
                    add_text(page, "; ");
                add_found_thing(page, contents, one);
                any = true;
            }
        // Still false when no find matched, so the line says so instead of ending at its colon.
        if (!any)
            add_text(page, "no thing of the people's files has a name that holds it");
        end_element(page);
    }
    end_element(page);
}

// The index lists the shrines already: a link to each line.
void add_shrine_links(HtmlPage* page, const AtlasContents& contents)
{
    add_element(page, "h3", {}, "Shrines and mantras");
    begin_element(page, "p");
    add_text(page, "Each shrine has its mantra, listed with the shrine's place under ");
    add_element(page, "a", {{"href", "#shrines"}}, "Shrines");
    add_text(page, ": ");
    for (int s = 0; s < shrine_count; ++s) {
        if (s > 0)
            add_text(page, ", ");
        // The target must be the id that the shrine's own line carries, so both have to come from
        // shrine_anchor.
        add_element(page, "a", {{"href", "#" + shrine_anchor(s)}},
                    contents.world->shrines[s].virtue);
    }
    add_text(page, ".");
    end_element(page);
}

}  // namespace

// Writes nothing for a dungeon without a word, so a caller may call it for any map_dungeon from 0
// to map_dungeons - 1.
void add_power_word(HtmlPage* page, const AtlasContents& contents, int map_dungeon)
{
    const std::string& word = power_word(contents, map_dungeon);
    if (word.empty())
        return;
    begin_element(page, "p", {{"class", "word"}});
    add_text(page, std::string("The word of power that opens ") + dungeons[map_dungeon].name +
                       ": ");
    add_element(page, "strong", {{"class", "h"}}, word);
    add_element(page, "span", {{"class", "p"}}, "shown with the hidden things");
    add_text(page, ".");
    end_element(page);
}

void add_quest_section(HtmlPage* page, const AtlasContents& contents)
{
    const bool words = any_power_word(contents);
    const bool things = people_read(contents);
    // With none of the three parts to show, the heading and its introduction are left out too.
    if (!words && !things && !places_known(contents))
        return;
    add_element(page, "h2", {{"id", "quest"}}, "The quest in the game's files");
    add_element(page, "p", {},
                "What the quest needs and where the game's files put it: the words that open "
                "the dungeons, the things the people's files hold and the shrines' mantras.");
    if (words)
        add_power_words(page, contents);
    if (things)
        add_things(page, contents);
    if (places_known(contents))
        add_shrine_links(page, contents);
}
