/*
 * Writes the part of the index page that leads to the towns, dwellings, castles and keeps and to
 * their people. Both functions append to the page they are given, so the order of the calls is the
 * order of the sections.
 */
#include "vaultatlas/town_index.h"

#include <string>

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/room_words.h"
#include "vaultatlas/town_notes.h"
#include "vaultatlas/town_words.h"
#include "world/places.h"

namespace {

constexpr const char* group_headings[small_map_groups] = {"Towns", "Dwellings", "Castles",
                                                          "Keeps"};

}  // namespace

void add_people_link(HtmlPage* page)
{
    add_element(page, "h2", {{"id", "people"}}, "People");
    begin_element(page, "p");
    add_text(page, "Who lives where, and what they do: ");
    add_element(page, "a", {{"href", people_page_name}},
                "everybody with a name, and the keepers of shops and services");
    add_text(page, ".");
    end_element(page);
}

void add_town_index(HtmlPage* page, const AtlasContents& contents)
{
    const World& world = *contents.world;
    // The "All places" link of town_page leads to this id, so the two must change together.
    begin_element(page, "section", {{"id", "places"}});
    add_element(page, "h2", {}, "Towns, dwellings, castles and keeps");
    add_element(page, "p", {},
                "Each place's page shows its levels with every cell named, where its people are "
                "at each time of day, its ladders, stairs and signs, and its shops.");
    for (const TownNote& note : town_notes(world, *contents.towns))
        add_element(page, "p", {{"class", "note"}}, capitalised(note.words));
    for (int group = 0; group < small_map_groups; ++group) {
        add_element(page, "h3", {}, group_headings[group]);
        begin_element(page, "ul");
        // A place's number holds its group: with 8 places to a group, group 1 lists places 8 to
        // 15. place_notes divides by the same constant to get the group back.
        for (int place = group * places_per_group; place < (group + 1) * places_per_group;
             ++place) {
            begin_element(page, "li");
            add_element(page, "a", {{"href", place_page_name(place)}}, place_name(world, place));
            // The kind is read only when the overlay is ready; otherwise the link stands without
            // the word in brackets.
            if (world.overlay_state == PartState::ready)
                add_text(page, std::string(" (") + place_kind_word(world.places[place].kind) + ")");
            end_element(page);
        }
        end_element(page);
    }
    end_element(page);
}
