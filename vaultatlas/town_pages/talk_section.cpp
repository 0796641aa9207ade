/*
 * Writes what the people of a place say, one block for each script and not for each person.
 * place_speakers groups the people by dialogue number, and add_script writes a group's block in a
 * fixed order: speakers, opening, keywords, labels. The anchors made there carry the script and
 * the first speaker's id down to whatever writes a line or a label, so that ids and references
 * share one prefix. Answers go into spans of the class "said", which the checkbox hides; text
 * written outside them stays in view.
 */
#include "vaultatlas/town_pages/talk_section.h"

#include <set>
#include <vector>

#include "vaultatlas/dungeon_pages/room_words.h"
#include "vaultatlas/town_pages/talk_words.h"
#include "vaultatlas/town_pages/town_sections.h"
#include "vaultatlas/town_pages/town_words.h"

namespace {

// The checkbox's id and its label's "for" both use this, and must agree for a click on the words
// to work the box.
constexpr const char* hide_switch_id = "hide-answers";

// The people of a place who speak one script: those of one dialogue number.
struct Speakers {
    // Borrowed from the first person of the group; the others' scripts are taken to be the same
    // because they share the dialogue number. The people are never empty once place_speakers
    // returns, and later code reads the first without a test.
    const TalkScript* script;
    std::vector<const TownPerson*> people;
};

std::vector<Speakers> place_speakers(const TownPlace& place)
{
    std::vector<Speakers> speakers;
    for (const TownPerson& person : place.people) {
        if (!person.has_script)
            continue;
        // Points into the vector, and push_back may move its entries. It is therefore used only
        // when nothing was pushed, and a new group is reached through back().
        Speakers* same = nullptr;
        for (Speakers& listed : speakers)
            if (listed.people[0]->resident.dialogue == person.resident.dialogue)
                same = &listed;
        if (same == nullptr)
            speakers.push_back({&person.script, {}});
        (same == nullptr ? speakers.back() : *same).people.push_back(&person);
    }
    return speakers;
}

std::string speaker_name(const TownPerson& person, const TileNames* names)
{
    const std::string name = person_name(person);
    // The words for a figure get a capital because they stand as a heading in place of a name.
    return name.empty() ? capitalised(figure_kind(person, names)) : name;
}

bool ends_in_stop(const std::string& words)
{
    // The test for emptiness has to come first, since back() on an empty string is undefined.
    return !words.empty() && std::string(".!?").find(words.back()) != std::string::npos;
}

// What is said, which the switch hides.
void add_hidden_said(HtmlPage* page, const TalkLine& line, const TalkAnchors& anchors)
{
    begin_element(page, "span", {{"class", "said"}});
    add_said(page, line, anchors);
    end_element(page);
}

void add_fault(HtmlPage* page, const char* words)
{
    // An empty string means no fault, so add_answer can pass on a group's words without a test.
    // The pointer itself must not be null.
    if (*words == '\0')
        return;
    add_text(page, " ");
    add_element(page, "span", {{"class", "fault"}}, std::string("(") + words + ")");
}

void add_speaker_rows(HtmlPage* page, const Speakers& speakers, const TileNames* names)
{
    begin_element(page, "p");
    const std::size_t count = speakers.people.size();
    add_text(page, count == 1 ? "Their row among the people: "
                              : "Said by each of " + std::to_string(count) +
                                    " people here, one script for all: ");
    for (std::size_t i = 0; i < count; ++i) {
        const TownPerson& person = *speakers.people[i];
        if (i > 0)
            add_text(page, ", ");
        add_element(page, "a", {{"href", "#" + person_row_id(person.resident)}},
                    speaker_name(person, names) + ", " + figure_kind(person, names));
    }
    add_text(page, ".");
    end_element(page);
}

// The look, what the person says at once, the greeting.
void add_opening(HtmlPage* page, const TalkScript& script, const TalkAnchors& anchors)
{
    // The look is made a sentence: "a tall smith" gives "You see a tall smith.", while a look that
    // ends in its own stop, '!' or '?' gets no second one.
    if (!script.description.empty())
        add_element(page, "p", {},
                    "You see " + script.description +
                        (ends_in_stop(script.description) ? "" : "."));
    if (shows_anything(script.first_words)) {
        begin_element(page, "p");
        add_text(page, "At once: ");
        add_hidden_said(page, script.first_words, anchors);
        end_element(page);
    }
    begin_element(page, "p");
    // The greeting is written without the hiding span, so it stays in view when the answers are
    // hidden, unlike the words said at once.
    const TalkLine& greeting = fixed_line(script, TalkFixed::greeting);
    if (!shows_anything(greeting)) {
        add_text(page, "No greeting.");
    } else {
        add_text(page, "Greeting: ");
        add_said(page, greeting, anchors);
    }
    end_element(page);
}

// The name line's commands after the name come first: the person asks the
// player's name before giving theirs.
void add_name_answer(HtmlPage* page, const TalkScript& script, const TalkAnchors& anchors)
{
    const TalkLine& line = fixed_line(script, TalkFixed::name);
    TalkLine rest;
    // Drops the text at the start of the line, for which the script's name is printed below, and
    // keeps everything from the first item of another kind. The flag never turns true again, so
    // later text is kept too: text, command, text leaves command, text.
    bool in_name = true;
    for (const TalkItem& item : line.items) {
        in_name = in_name && item.kind == TalkItemKind::text;
        if (!in_name)
            rest.items.push_back(item);
    }
    begin_element(page, "span", {{"class", "said"}});
    add_said(page, rest, anchors);
    // The space parts what was kept from the name that follows; with nothing kept, the answer
    // starts with the name.
    if (!rest.items.empty())
        add_text(page, " ");
    add_text(page, script.name.empty() ? "(gives no name)" : "My name is " + script.name + ".");
    end_element(page);
}

void add_fixed_answer(HtmlPage* page, const char* keyword, const TalkLine& line,
                      const TalkAnchors& anchors)
{
    begin_element(page, "dt");
    add_keyword(page, keyword);
    end_element(page);
    begin_element(page, "dd");
    // Silence is spelled out, and within the same span as an answer, so that with the answers
    // hidden it does not give itself away.
    if (!shows_anything(line))
        add_element(page, "span", {{"class", "said"}}, "(says nothing)");
    else
        add_hidden_said(page, line, anchors);
    end_element(page);
}

void add_keywords(HtmlPage* page, const TalkGroup& group)
{
    // A group without keywords to show still needs a term for its answer to stand under.
    if (is_stray(group)) {
        add_element(page, "i", {}, "a line alone");
        return;
    }
    for (std::size_t i = 0; i < group.keywords.size(); ++i) {
        if (i > 0)
            add_text(page, ", ");
        add_keyword(page, group.keywords[i]);
    }
}

// A keyword that stood in an earlier group of the same section: which
// answer the game gives is not known.
bool repeats_keyword(const TalkGroup& group, std::set<std::string>* keys)
{
    // All the group's keywords are tested before any is stored, so that "shard" and "shards" in
    // one group, which share a key, do not count as a repeat. The keys are stored whether or not a
    // repeat was found.
    bool repeated = false;
    for (const std::string& keyword : group.keywords)
        repeated = repeated || keys->count(keyword_key(keyword)) != 0;
    for (const std::string& keyword : group.keywords)
        keys->insert(keyword_key(keyword));
    return repeated;
}

void add_answer(HtmlPage* page, const TalkGroup& group, const TalkAnchors& anchors,
                std::set<std::string>* keys)
{
    add_hidden_said(page, group.answer, anchors);
    add_fault(page, group_fault_words(group.fault));
    // Has to be called for each group in file order, even one without a fault, because it also
    // records the keys that later groups are tested against.
    if (repeats_keyword(group, keys))
        add_fault(page, "a keyword that stands before too: which of its answers the game gives "
                        "is not known");
}

void add_word_list(HtmlPage* page, const TalkScript& script, const TalkAnchors& anchors)
{
    begin_element(page, "dl", {{"class", "words"}});
    begin_element(page, "dt");
    add_keyword(page, "name");
    end_element(page);
    begin_element(page, "dd");
    add_name_answer(page, script, anchors);
    end_element(page);
    add_fixed_answer(page, "job", fixed_line(script, TalkFixed::job), anchors);
    add_fixed_answer(page, "bye", fixed_line(script, TalkFixed::bye), anchors);
    // One set for the whole list, while each question below has its own: a keyword counts as
    // repeated only within its section.
    std::set<std::string> keys;
    for (const TalkGroup& group : script.groups) {
        begin_element(page, "dt");
        add_keywords(page, group);
        end_element(page);
        begin_element(page, "dd");
        add_answer(page, group, anchors, &keys);
        end_element(page);
    }
    end_element(page);
}

void add_label(HtmlPage* page, const TalkLabel& label, const TalkAnchors& anchors)
{
    // The number 0 marks a label without one, which gets no id to link to and the bare title "A
    // label:".
    const std::string id = label.number != 0 ? talk_label_id(anchors, label.number) : "";
    begin_element(page, "div", {{"class", "label"}, {id.empty() ? nullptr : "id", id}});
    begin_element(page, "p");
    add_element(page, "b", {}, label.number != 0 ? talk_label_title(label) + ":" : "A label:");
    add_text(page, " ");
    // A question stays in view when the answers are hidden, so that the reader can still think
    // about it; the text of other labels is hidden like an answer.
    if (asks(label))
        add_said(page, label.text, anchors);
    else
        add_hidden_said(page, label.text, anchors);
    end_element(page);
    // The reply has two possible places. Where nothing reaches it, it is shown here on its own;
    // otherwise it ends the question's list as the answer to whatever is not listed. The flag
    // keeps it from appearing in both.
    if (label.reply_unreachable) {
        begin_element(page, "p");
        add_text(page, "One more line follows in the file, which no answer reaches: ");
        add_hidden_said(page, label.reply, anchors);
        end_element(page);
    }
    // The second condition keeps out an empty list: a question with no groups and an unreachable
    // reply would have no entry to put in it.
    if (label.kind == TalkLabelKind::question &&
        (!label.groups.empty() || !label.reply_unreachable)) {
        begin_element(page, "ul", {{"class", "answers"}});
        std::set<std::string> keys;
        for (const TalkGroup& group : label.groups) {
            begin_element(page, "li");
            add_keywords(page, group);
            add_text(page, ": ");
            add_answer(page, group, anchors, &keys);
            end_element(page);
        }
        if (!label.reply_unreachable) {
            begin_element(page, "li");
            add_text(page, "Any other answer: ");
            add_hidden_said(page, label.reply, anchors);
            end_element(page);
        }
        end_element(page);
    }
    end_element(page);
}

void add_script(HtmlPage* page, const Speakers& speakers, const TileNames* names)
{
    const TalkScript& script = *speakers.script;
    const TownPerson& first = *speakers.people[0];
    // The block is written once for all its speakers, so the ids within it are built on the first
    // one's alone.
    const TalkAnchors anchors{&script, person_talk_id(first.resident)};
    begin_element(page, "section", {{"class", "talk"}, {"id", anchors.prefix}});
    // The other speakers' ids go on empty spans, so that a link to any of them arrives at the
    // shared block. With slots 3 and 5, the section is "talk-3" and holds a span "talk-5"; the
    // loop starts at 1 because the first id is already used.
    for (std::size_t i = 1; i < speakers.people.size(); ++i)
        add_element(page, "span", {{"id", person_talk_id(speakers.people[i]->resident)}}, "");
    add_element(page, "h3", {}, speaker_name(first, names));
    add_speaker_rows(page, speakers, names);
    add_opening(page, script, anchors);
    add_word_list(page, script, anchors);
    for (const TalkLabel& label : script.labels)
        add_label(page, label, anchors);
    end_element(page);
}

void add_talk_help(HtmlPage* page)
{
    add_element(page, "p", {},
                "Each person's words as the game says them. Ask about a keyword by typing it: "
                "the game reads only the letters in bold, the first four, so more may follow. "
                "Avatar stands for the name you give; what happens as they speak is in "
                "brackets, and a question's answers follow it.");
    add_empty_element(page, "input", {{"type", "checkbox"}, {"id", hide_switch_id}});
    add_element(page, "label", {{"for", hide_switch_id}},
                "Hide the answers, to find them out in play");
}

}  // namespace

std::string person_talk_id(const Resident& resident)
{
    // The slot tells people apart within one place only, so links from other pages must put the
    // place's page name before this id.
    return "talk-" + std::to_string(resident.slot);
}

void add_talk_section(HtmlPage* page, const AtlasContents& contents, const TownPlace& place)
{
    const std::vector<Speakers> speakers = place_speakers(place);
    // Where nobody has a script the whole section is left out, with its heading and checkbox.
    if (speakers.empty())
        return;
    begin_element(page, "section", {{"id", "talk"}});
    add_element(page, "h2", {}, "What people say");
    // Called once, ahead of the scripts: the checkbox has a fixed id, which may stand only once on
    // a page, and one box serves all the blocks.
    add_talk_help(page);
    for (const Speakers& speaking : speakers)
        add_script(page, speaking, &contents.names);
    end_element(page);
}
