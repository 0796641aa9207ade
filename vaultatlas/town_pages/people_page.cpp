#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/town_pages/shop_sections.h"
#include "vaultatlas/town_pages/town_sections.h"
#include "vaultatlas/town_pages/town_words.h"

// Plain tables, so that the browser's find answers "who is the healer in
// Minoc?" in one search.
const char people_page_style[] =
    ".everyone { border-collapse: collapse; margin: 1rem 0; }\n"
    ".everyone th, .everyone td { border: 1px solid #c9c1ae; padding: 0.2rem 0.5rem; "
    "text-align: left; vertical-align: top; }\n"
    "@media (max-width: 40rem) { .everyone { display: block; overflow-x: auto; } }\n";

namespace {

struct Listed {
    int place;
    const TownPerson* person;
    std::string name;
    std::string job;
    std::string shop;  // its title, where the shops' tables list the keeper's
};

std::string lower_case(std::string words)
{
    for (char& c : words)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return words;
}

// Named people by name, without regard to case, then by place and slot; the
// keepers of shops and services by place. A keeper is named by the shops'
// tables, with their shop as their job.
std::vector<Listed> listed_people(const AtlasContents& contents, bool named)
{
    std::vector<Listed> listed;
    for (const TownPlace& place : contents.towns->places)
        for (const TownPerson& person : place.people) {
            const KeeperWords keeper_of = keeper_words(contents, place, person);
            std::string name = person_name(person);
            if (name.empty())
                name = keeper_of.name;
            const bool keeper = service_name(person.resident.role) != nullptr;
            const std::string job = keeper_of.job.empty() ? person_job(person) : keeper_of.job;
            if (named ? !name.empty() : keeper && name.empty())
                listed.push_back({place.place, &person, name, job, keeper_of.shop});
        }
    if (named)
        std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
            const std::string key_a = lower_case(a.name);
            const std::string key_b = lower_case(b.name);
            if (key_a != key_b)
                return key_a < key_b;
            return a.place != b.place ? a.place < b.place
                                      : a.person->resident.slot < b.person->resident.slot;
        });
    return listed;
}

void add_place_cell(HtmlPage* page, const AtlasContents& contents, const Listed& listed)
{
    begin_element(page, "td");
    add_element(page, "a",
                {{"href", place_page_name(listed.place) + "#" +
                              person_row_id(listed.person->resident)}},
                place_name(*contents.world, listed.place));
    end_element(page);
}

void add_named_table(HtmlPage* page, const AtlasContents& contents)
{
    const std::vector<Listed> named = listed_people(contents, true);
    add_element(page, "h2", {{"id", "named"}}, "Everybody with a name");
    if (named.empty()) {
        add_element(page, "p", {}, "Nobody of the towns' files has a name the atlas can read.");
        return;
    }
    begin_element(page, "table", {{"class", "everyone"}});
    begin_element(page, "tr");
    for (const char* heading : {"Name", "Place", "Job", "Description", "Day"})
        add_element(page, "th", {}, heading);
    end_element(page);
    for (const Listed& listed : named) {
        const TownPerson& person = *listed.person;
        const TownPlace& place = contents.towns->places[listed.place];
        begin_element(page, "tr");
        add_element(page, "td", {}, listed.name);
        add_place_cell(page, contents, listed);
        add_element(page, "td", {}, listed.job);
        add_element(page, "td", {}, one_line(person.script.description));
        add_element(page, "td", {}, capitalised(day_words(place, person.resident.day)));
        end_element(page);
    }
    end_element(page);
}

void add_keeper_table(HtmlPage* page, const AtlasContents& contents)
{
    const std::vector<Listed> keepers = listed_people(contents, false);
    if (keepers.empty())
        return;
    add_element(page, "h2", {{"id", "keepers"}}, "Shops and services");
    add_element(page, "p", {},
                "The keepers of shops and services without a name of their own, by place.");
    begin_element(page, "table", {{"class", "everyone"}});
    begin_element(page, "tr");
    for (const char* heading : {"Service", "Place", "Keeper", "Day"})
        add_element(page, "th", {}, heading);
    end_element(page);
    for (const Listed& listed : keepers) {
        const TownPerson& person = *listed.person;
        begin_element(page, "tr");
        const std::string service = service_name(person.resident.role);
        add_element(page, "td", {}, listed.shop.empty() ? service : service + ": " + listed.shop);
        add_place_cell(page, contents, listed);
        add_element(page, "td", {}, figure_kind(person, &contents.names));
        add_element(page, "td", {},
                    capitalised(day_words(contents.towns->places[listed.place],
                                          person.resident.day)));
        end_element(page);
    }
    end_element(page);
}

}  // namespace

std::string people_page(const AtlasContents& contents)
{
    HtmlPage page;
    begin_atlas_page(&page, "People");
    add_navigation(&page, {{index_page_name + std::string("#places"), "All places"}});
    add_element(&page, "h1", {}, "People");
    add_element(&page, "p", {},
                "Every person of the towns, dwellings, castles and keeps who has a name, with "
                "their place, their job in their own words, what they look like and where they "
                "are through the day, the keepers of shops named with their shops; then the "
                "keepers of shops and services without a name. Positions are "
                "(x, y) on the place's maps, from (0, 0) in the north-west corner.");
    for (const FileNote& note : contents.file_notes)
        if (note.group != index_only)
            add_note(&page, note.words);
    add_named_table(&page, contents);
    add_keeper_table(&page, contents);
    return end_page(&page);
}
