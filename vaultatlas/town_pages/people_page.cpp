/*
 * Writes an index of the people of all places: links by letter and by place, a table of everybody
 * with a name, and a table of the shop and service keepers without one. listed_people makes both
 * lists from the same walk through the places, chosen by a flag. add_contents and add_named_table
 * each ask for the named list and must see the same order, because the letter links of the one
 * lead to the row ids written by the other. Links into the places' pages are built from the same
 * id functions those pages use.
 */
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/town_pages/talk_section.h"
#include "vaultatlas/town_pages/shop_sections.h"
#include "vaultatlas/town_pages/town_sections.h"
#include "vaultatlas/town_pages/town_words.h"
#include "vaultatlas/world_pages/world_links.h"

// Plain tables, so that the browser's find answers "who is the healer in
// Minoc?" in one search. At a phone's width each row is a block of its own,
// every cell after its heading's word, so that nothing reaches past the
// window's edge.
const char people_page_style[] =
    ".everyone { border-collapse: collapse; margin: 1rem 0; }\n"
    ".everyone th, .everyone td { border: 1px solid #c9c1ae; padding: 0.2rem 0.5rem; "
    "text-align: left; vertical-align: top; }\n"
    ".contents a { white-space: nowrap; margin-right: 0.4rem; }\n"
    "@media (max-width: 40rem) {\n"
    "  .everyone, .everyone tbody, .everyone tr, .everyone td { display: block; }\n"
    "  .everyone tr.head { display: none; }\n"
    "  .everyone tr { border: 1px solid #c9c1ae; margin: 0.5rem 0; padding: 0.2rem 0.4rem; }\n"
    "  .everyone td { border: none; padding: 0.1rem 0; overflow-wrap: anywhere; }\n"
    "  .everyone td:first-child { font-weight: bold; }\n"
    "  .everyone td[data-label]::before { content: attr(data-label) \": \"; "
    "font-style: italic; }\n"
    "}\n";

namespace {

// What a table row needs, worked out once before sorting. The person is borrowed from the
// contents, and the shop is empty for anybody the shops' tables list no shop for.
struct Listed {
    int place;
    const TownPerson* person;
    std::string name;
    std::string job;
    std::string shop;  // its title, where the shops' tables list the keeper's
};

std::string lower_case(std::string words)
{
    // The cast to unsigned char is needed because std::tolower is undefined for the negative
    // values a plain char may hold. The words are a copy, so the caller's name keeps its capitals.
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
            // For the name the person's own script comes first and the shops' tables fill in where
            // it is empty; for the job below it is the other way round, and the tables' words win.
            std::string name = person_name(person);
            if (name.empty())
                name = keeper_of.name;
            const bool keeper = service_name(person.resident.role) != nullptr;
            const std::string job = keeper_of.job.empty() ? person_job(person) : keeper_of.job;
            // The flag picks the test. With it set, everybody with a name is taken, keeper or not;
            // without it, only those in a service role who are still nameless after both sources.
            // So nobody stands in both lists, and a nameless person without a service is in
            // neither.
            if (named ? !name.empty() : keeper && name.empty())
                listed.push_back({place.place, &person, name, job, keeper_of.shop});
        }
    // Only the named list is sorted; the keepers stay in the order of the walk through the places.
    if (named)
        std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
            const std::string key_a = lower_case(a.name);
            const std::string key_b = lower_case(b.name);
            // Place and slot settle the order of people who share a name. std::sort does not keep
            // equal entries in their earlier order, so without them such rows could change places
            // between builds of the program.
            if (key_a != key_b)
                return key_a < key_b;
            return a.place != b.place ? a.place < b.place
                                      : a.person->resident.slot < b.person->resident.slot;
        });
    return listed;
}

// The letter a name is listed under: its first letter in lower case, or
// '#' for a name that begins otherwise.
char index_letter(const std::string& name)
{
    // An empty name counts as '#', which is no letter, and so joins the names that begin with a
    // digit or a sign. "Brenna" gives 'b', "7th guard" gives '#'.
    const auto first = static_cast<unsigned char>(name.empty() ? '#' : name[0]);
    return std::isalpha(first) ? static_cast<char>(std::tolower(first)) : '#';
}

std::string letter_anchor(char letter)
{
    // Makes both the id on a row and the link to it, so that the two agree: 'b' gives "letter-b".
    // The sign '#' gets a word, since in a link it begins the fragment.
    return letter == '#' ? "letter-other" : std::string("letter-") + letter;
}

// Each column's heading, and the word before its cell where a row is a
// block of its own.
void add_heading_row(HtmlPage* page, std::initializer_list<const char*> headings)
{
    // The class "head" is what the style hides at a narrow width, where the cells' own labels take
    // over from the headings.
    begin_element(page, "tr", {{"class", "head"}});
    for (const char* heading : headings)
        add_element(page, "th", {}, heading);
    end_element(page);
}

void add_cell(HtmlPage* page, const char* label, const std::string& words)
{
    // The narrow layout prints this label before the cell's words, so it should say the same as
    // the column's heading. A row's first cell is written without one and shows in bold instead.
    add_element(page, "td", {{"data-label", label}}, words);
}

void add_place_cell(HtmlPage* page, const AtlasContents& contents, const Listed& listed)
{
    begin_element(page, "td", {{"data-label", "Place"}});
    // Leads to this person's row on the place's page, not to the page's top.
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
    add_heading_row(page, {"Name", "Place", "Job", "Description", "Day"});
    // index_letter cannot return this value, so the first row counts as the start of a letter.
    char letter = '\0';
    for (const Listed& listed : named) {
        const TownPerson& person = *listed.person;
        // The place's number is used as an index, so the places must stand in the vector in the
        // order of their numbers.
        const TownPlace& place = contents.towns->places[listed.place];
        const bool first_of_letter = index_letter(listed.name) != letter;
        letter = index_letter(listed.name);
        // The row that starts a new letter carries the id the letter links lead to; the rows after
        // it pass a null name in its stead.
        begin_element(page, "tr", {{first_of_letter ? "id" : nullptr, letter_anchor(letter)}});
        begin_element(page, "td");
        // A keeper the shops' tables name may have no words of their own.
        const Resident& resident = listed.person->resident;
        // A talk id is written only for people with a script, so the others' names lead to their
        // row among the place's people.
        add_element(page, "a",
                    {{"href", place_page_name(listed.place) + "#" +
                                  (listed.person->has_script ? person_talk_id(resident)
                                                             : person_row_id(resident))}},
                    listed.name);
        end_element(page);
        add_place_cell(page, contents, listed);
        add_cell(page, "Job", listed.job);
        add_cell(page, "Description", one_line(person.script.description));
        add_cell(page, "Day", capitalised(day_words(place, person.resident.day)));
        end_element(page);
    }
    end_element(page);
}

void add_keeper_table(HtmlPage* page, const AtlasContents& contents)
{
    const std::vector<Listed> keepers = listed_people(contents, false);
    // Unlike the named table, this one leaves nothing behind when it is empty, not even its
    // heading.
    if (keepers.empty())
        return;
    add_element(page, "h2", {{"id", "keepers"}}, "Shops and services");
    add_element(page, "p", {},
                "The keepers of shops and services without a name of their own, by place.");
    begin_element(page, "table", {{"class", "everyone"}});
    add_heading_row(page, {"Service", "Place", "Keeper", "Day"});
    for (const Listed& listed : keepers) {
        const TownPerson& person = *listed.person;
        begin_element(page, "tr");
        // The name cannot be null here, because listed_people took only roles that service_name
        // has words for; making a string from null would be undefined.
        const std::string service = service_name(person.resident.role);
        // A shop's title shows up here only where the tables give its keeper no name, since a name
        // there would have put the person in the other table.
        add_element(page, "td", {}, listed.shop.empty() ? service : service + ": " + listed.shop);
        add_place_cell(page, contents, listed);
        add_cell(page, "Keeper", figure_kind(person, &contents.names));
        add_cell(page, "Day", capitalised(day_words(contents.towns->places[listed.place],
                                                    person.resident.day)));
        end_element(page);
    }
    end_element(page);
}

// The page's short table of contents: the letters the names begin with,
// each leading to the first of them, and the places with people, each
// leading to the people on its own page.
void add_contents(HtmlPage* page, const AtlasContents& contents)
{
    const std::vector<Listed> named = listed_people(contents, true);
    begin_element(page, "nav", {{"class", "contents"}, {"aria-label", "Contents"}});
    if (!named.empty()) {
        begin_element(page, "p");
        add_text(page, "By letter: ");
        char letter = '\0';
        for (const Listed& listed : named) {
            // Names of one letter stand together after the sort, so a link is due only when the
            // letter changes: Abel, Anna and Brenna give two links, A and B.
            if (index_letter(listed.name) == letter)
                continue;
            letter = index_letter(listed.name);
            // The terminator makes the single capital a C string, so that it and "other" can be
            // the two arms of one choice.
            const char shown[] = {static_cast<char>(std::toupper(static_cast<unsigned char>(letter))),
                                  '\0'};
            add_element(page, "a", {{"href", "#" + letter_anchor(letter)}},
                        letter == '#' ? "other" : shown);
            add_text(page, " ");
        }
        end_element(page);
    }
    // One flag for each place number, which must lie below small_map_place_count for the writes
    // that follow.
    bool has_named[small_map_place_count] = {};
    for (const Listed& listed : named)
        has_named[listed.place] = true;
    begin_element(page, "p");
    add_text(page, "By place: ");
    // Going by number instead of through the list gives a place one link however many named people
    // it has. A place whose page was not written is passed over, so that no link leads nowhere.
    for (int place = 0; place < small_map_place_count; ++place)
        if (has_named[place] && town_page_written(contents, place)) {
            add_element(page, "a", {{"href", place_page_name(place) + "#people"}},
                        place_name(*contents.world, place));
            add_text(page, " ");
        }
    end_element(page);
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
    add_people_notes(&page, contents);
    // The links are written before the rows that carry their ids; a browser looks for a fragment
    // in the whole page, so this order does no harm.
    add_contents(&page, contents);
    add_named_table(&page, contents);
    add_keeper_table(&page, contents);
    return end_page(&page);
}
