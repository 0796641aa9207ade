/*
 * Turns the scripts around, from what each person answers to who answers each keyword, and writes
 * the result as one table. keyword_rows walks the places and their people once and gathers a
 * sorted map from comparison key to the spellings met and the people who answer; keyword_page then
 * writes one row for each entry through add_spellings and add_answerers. The rows hold pointers
 * into the contents, which therefore must outlive them.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/town_pages/talk_section.h"
#include "vaultatlas/town_pages/town_sections.h"
#include "vaultatlas/town_pages/talk_words.h"
#include "vaultatlas/town_pages/town_words.h"

// One plain table, a row for each four letters the game compares, so that
// the browser's find answers "who knows about shards?" in one search.
const char keyword_page_style[] =
    ".keywords { border-collapse: collapse; margin: 1rem 0; }\n"
    ".keywords th, .keywords td { border: 1px solid #c9c1ae; padding: 0.2rem 0.5rem; "
    "text-align: left; vertical-align: top; overflow-wrap: anywhere; }\n";

namespace {

// Somebody as they appear in a row. The pointer is borrowed from the contents and also serves as
// the person's identity when a row is checked for duplicates.
struct Answerer {
    int place;
    const TownPerson* person;
    std::string name;
};

// The spellings of one key as the scripts write them, and who answers it.
struct KeywordRow {
    std::vector<std::string> spellings;
    std::vector<Answerer> people;
};

void add_spelling(KeywordRow* row, const std::string& keyword)
{
    // The match is exact, so spellings that differ only in case or after the fourth letter are
    // kept side by side, in the order they were first met.
    if (std::find(row->spellings.begin(), row->spellings.end(), keyword) == row->spellings.end())
        row->spellings.push_back(keyword);
}

bool is_listed(const KeywordRow& row, const Answerer& answerer)
{
    // Compares addresses rather than names, since two people may share a name, or the words for a
    // figure, and both must be listed.
    for (const Answerer& listed : row.people)
        if (listed.person == answerer.person)
            return true;
    return false;
}

// The keyword sections of every script spoken, by key; the answers to the
// people's own questions stay on their pages.
std::map<std::string, KeywordRow> keyword_rows(const AtlasContents& contents)
{
    // A std::map keeps its keys in order, which gives the page its alphabetical rows without a
    // sort of its own.
    std::map<std::string, KeywordRow> rows;
    for (const TownPlace& place : contents.towns->places)
        for (const TownPerson& person : place.people) {
            if (!person.has_script)
                continue;
            const std::string name = person_name(person);
            const Answerer answerer{place.place, &person,
                                    name.empty() ? figure_kind(person, &contents.names) : name};
            for (const TalkGroup& group : person.script.groups)
                for (const std::string& keyword : group.keywords) {
                    // The first use of a key makes an empty row. A script with both "shard" and
                    // "shards" comes to the row of "shar" twice: both spellings are added, the
                    // person once.
                    KeywordRow& row = rows[keyword_key(keyword)];
                    add_spelling(&row, keyword);
                    if (!is_listed(row, answerer))
                        row.people.push_back(answerer);
                }
        }
    return rows;
}

void add_spellings(HtmlPage* page, const KeywordRow& row)
{
    begin_element(page, "td");
    for (std::size_t i = 0; i < row.spellings.size(); ++i) {
        if (i > 0)
            add_text(page, ", ");
        add_keyword(page, row.spellings[i]);
    }
    end_element(page);
}

void add_answerers(HtmlPage* page, const AtlasContents& contents, const KeywordRow& row)
{
    begin_element(page, "td");
    for (std::size_t i = 0; i < row.people.size(); ++i) {
        const Answerer& answerer = row.people[i];
        if (i > 0)
            add_text(page, "; ");
        // The link needs the talk id that add_talk_section writes for people with a script;
        // keyword_rows lists nobody without one.
        add_element(page, "a",
                    {{"href", place_page_name(answerer.place) + "#" +
                                  person_talk_id(answerer.person->resident)}},
                    answerer.name);
        add_text(page, ", " + place_name(*contents.world, answerer.place));
    }
    end_element(page);
}

}  // namespace

std::string keyword_page(const AtlasContents& contents)
{
    HtmlPage page;
    begin_atlas_page(&page, "Who to ask about what");
    add_navigation(&page, {{index_page_name + std::string("#people"), "Atlas"},
                           {people_page_name, "People"}});
    add_element(&page, "h1", {}, "Who to ask about what");
    add_element(&page, "p", {},
                "Every keyword the people of the towns, dwellings, castles and keeps answer, "
                "alphabetically, with who answers it and where: each name leads to their words. "
                "The game reads only the first four letters of what you type, without regard to "
                "case (in bold), so the keywords that share them are one. Everybody answers "
                "name, job and bye; the answers to their own questions are on their pages.");
    add_people_notes(&page, contents);
    // The rows are gathered before the table is begun, so that an empty result can be told in a
    // sentence instead of a table of headings alone.
    const std::map<std::string, KeywordRow> rows = keyword_rows(contents);
    if (rows.empty()) {
        add_element(&page, "p", {},
                    "Nobody of the towns' files answers a keyword the atlas can read.");
        return end_page(&page);
    }
    begin_element(&page, "table", {{"class", "keywords"}});
    begin_element(&page, "tr");
    for (const char* heading : {"Keyword", "Who answers it"})
        add_element(&page, "th", {}, heading);
    end_element(&page);
    // The key itself is not printed: the first cell shows the spellings as the scripts write them,
    // and the key only decides the order.
    for (const auto& entry : rows) {
        begin_element(&page, "tr");
        add_spellings(&page, entry.second);
        add_answerers(&page, contents, entry.second);
        end_element(&page);
    }
    end_element(&page);
    return end_page(&page);
}
