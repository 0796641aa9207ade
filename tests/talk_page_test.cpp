// What people say, on the pages: every deed in plain words, jumps as links
// to their labels, the game's faults said, the switch that hides the
// answers, talking creatures among the people, a script two people share,
// the keyword page by the four letters the game compares; and every group,
// question and answer of the sample's scripts on its person's page.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/file_bytes.h"
#include "fixtures/room_builder.h"
#include "fixtures/town_files.h"
#include "fixtures/world_files.h"
#include "tests/support/case_name.h"
#include "tests/support/in_folder.h"
#include "tests/support/made_up_contents.h"
#include "tests/support/message_catcher.h"
#include "tests/support/page_markup.h"
#include "tests/support/process.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/town_pages/talk_words.h"
#include "world/towns/towns.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;

// A plain search, so it tells that the part occurs but not where or how often; an empty part is
// found in any text.
bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The words of code 1 and 2 in the made-up overlay.
const std::string* overlay_words()
{
    // Static, because the pointer given back leads into these contents and is used after the call.
    static const OverlayContents contents = made_up_overlay_contents();
    return contents.common_words.data();
}

// A script with question 1 and statement 2, for the links of its lines.
const TalkScript& labelled_script()
{
    // Built at the first call and kept, since the cases hand on its address.
    static const TalkScript script = [] {
        // The first five lines are the fixed ones: name, description, greeting, job and bye.
        // {144}{145} then opens label 1, with a reply, the keyword "y" and its answer, and
        // {144}{146} opens label 2, with nothing after it.
        const Bytes file = build_talk_file({talk_script(
            1, {"Ann", "", "", "", "", "{144}{145}Sure?", "Hm.", "y", "Ok.", "{144}{146}Done."})});
        TalkFile talk;
        FileFaults faults;
        EXPECT_EQ(read_talk(file.data(), file.size(), overlay_words(), &talk, &faults), 0);
        // at() throws if no script was read, where plain indexing would go past the end.
        return talk.scripts.at(0);
    }();
    return script;
}

// One line of talk and the exact markup it must give. A number in braces in the line stands for
// the byte of that value.
struct SaidCase {
    const char* label;
    const char* line;    // talk_text's form
    const char* markup;  // add_said's
};

// gtest finds this by the argument's type and prints the label in its messages, in place of the
// raw bytes of the struct.
void PrintTo(const SaidCase& c, std::ostream* out)
{
    *out << c.label;
}

// A macro, so that its pieces join the string literals beside it at compile time; the words must
// therefore be a literal too.
#define DEED(words) "<em class=\"deed\">(" words ")</em>"

// Gold reads the digits after {133}: 176, 177 and 181 are 0, 1 and 5, so 15, though the words say
// twenty; one digit alone gives no amount. Equal karma steps in a row merge into one deed, {137}
// three times being "up by 3", while two gifts in a row stay two. In {254}{30}{146} the 30 is the
// karma needed and 146 is label 2; {255} in a label's place means there is none to go on to. Deeds
// are set off by spaces that the line itself lacks.
const SaidCase said_cases[] = {
    {"plain words", "Hello there.", "Hello there."},
    {"the player's name", "Ah,{129}!", "Ah, <span class=\"you\">Avatar</span>!"},
    {"a line break", "one{141}two", "one<br>two"},
    {"runes", "See {142}THE ROAD{142}.",
     "See <span class=\"runes\" title=\"in runes\">THE ROAD</span><small> (in runes)</small>."},
    {"the conversation ends", "Go!{130}", "Go! " DEED("the conversation ends")},
    {"a pause", "Well{131}so.", "Well " DEED("a pause") " so."},
    {"joining the party", "Aye!{132}", "Aye! " DEED("joins the party")},
    {"gold by its digits, whatever the words say", "Twenty.{133}{176}{177}{181}",
     "Twenty. " DEED("the party pays 15 gold")},
    {"gold without its digits", "{133}{176}", DEED("the party pays gold, an amount the script "
                                                    "does not give")},
    {"food", "{134}{65}", DEED("gives the party food")},
    {"a key", "{134}{67}", DEED("gives the party a key")},
    {"a grapple", "{134}{70}", DEED("gives the party a grapple")},
    {"a spyglass", "{134}{73}", DEED("gives the party a spyglass")},
    {"a badge", "{134}{74}", DEED("gives the party a badge")},
    {"a skull key", "{134}{75}", DEED("gives the party a skull key")},
    {"weapons", "{134}{8}{134}{28}",
     DEED("gives the party a weapon") " " DEED("gives the party a weapon")},
    {"an item the notes do not name", "{134}{72}", DEED("gives the party an item")},
    {"asking the name", "Who?{136}", "Who? " DEED("asks your name")},
    {"karma up once", "{137}", DEED("karma up")},
    {"karma up thrice", "{137}{137}{137}", DEED("karma up by 3")},
    {"karma down twice", "{138}{138}", DEED("karma down by 2")},
    {"the guards", "{139}", DEED("calls the guards")},
    {"a key to wait for", "{143}", DEED("waits for a key")},
    {"if the name is known, a jump", "{140}{145}Who art thou?",
     DEED("if they already know your name, they go on to <a href=\"#talk-9-1\">question 1</a>; "
          "otherwise:") " Who art thou?"},
    {"if the name is known, no more", "{140}{255}Who?",
     DEED("if they already know your name, they say no more of this; otherwise:") " Who?"},
    {"a karma test", "{254}{30}{146}Not yet.",
     DEED("if the party's karma is at least 30, they go on to <a href=\"#talk-9-2\">statement "
          "2</a>; otherwise:") " Not yet."},
    {"a jump", "{145}", DEED("goes on to <a href=\"#talk-9-1\">question 1</a>")},
    {"a jump to a label the script lacks", "{147}",
     DEED("goes on to label 3, which the script lacks")},
    {"nothing and bytes the notes do not define show nothing", "a{255}b{155}c{251}d",
     "abcd"},
};

class SaidLines : public testing::TestWithParam<SaidCase> {};

// Takes the line through talk_text and decode_talk_items before add_said, so a failing case can
// come from the decoding as well as from the words.
TEST_P(SaidLines, SayEveryDeedInPlainWords)
{
    const Bytes bytes = talk_text(GetParam().line);
    const TalkLine line = decode_talk_items(bytes.data(), bytes.size(), overlay_words());
    HtmlPage page;
    // The script tells whether a label is a question, a statement or not there, and "talk-9"
    // begins the link's target: label 1 becomes #talk-9-1.
    add_said(&page, line, {&labelled_script(), "talk-9"});
    EXPECT_EQ(page.text, GetParam().markup);
}

// Makes a test of each row, so a new row in the table needs no other change; gtest requires the
// names that CaseName gives to differ.
INSTANTIATE_TEST_SUITE_P(Cases, SaidLines, testing::ValuesIn(said_cases), CaseName());

// The first four characters are bold and the rest is plain. A space counts as one, so "an ylem" is
// bold up to its y; a shorter word is bold throughout, and capitals stay as written.
TEST(TalkWords, SetTheComparedLettersInBold)
{
    for (const auto& [keyword, markup] :
         std::vector<std::pair<const char*, const char*>>{{"Shards", "<b>Shar</b>ds"},
                                                          {"shar", "<b>shar</b>"},
                                                          {"y", "<b>y</b>"},
                                                          {"an ylem", "<b>an y</b>lem"}}) {
        HtmlPage page;
        add_keyword(&page, keyword);
        EXPECT_EQ(page.text, markup);
    }
}

// Moonglow of the made-up overlay, with a weaver whose script holds every
// fault, a talking rat, two prisoners on one script and a silent merchant.
constexpr int moonglow = 0;

// The three positions share x and differ in the next number, 6, 7 and 8. With a different x for
// each person, no two of them stand on one spot.
NpcEntry entry(int type, int dialogue, int x)
{
    return {type, dialogue, {{{x, 6, 0, 0}, {x, 7, 0, 0}, {x, 8, 0, 0}}}, {21, 7, 12, 18}};
}

Files place_files()
{
    SmallMapSet maps{};
    Files files;
    files["DATA.OVL"] = build_overlay(made_up_overlay_contents());
    files["TOWNE.DAT"] = build_small_map_file(maps);
    std::array<NpcBlock, 8> blocks{};
    // The index in the block is the slot that the page's ids carry, as in who-2 and talk-2, and
    // the second argument picks the script. Slots 3 and 4 both pick script 3, and slot 5 has 0, no
    // script.
    blocks[moonglow][1] = entry(80, 1, 4);
    blocks[moonglow][2] = entry(144, 2, 6);
    blocks[moonglow][3] = entry(96, 3, 8);
    blocks[moonglow][4] = entry(96, 3, 10);
    blocks[moonglow][5] = entry(84, 0, 12);
    files["TOWNE.NPC"] = build_people_file(blocks);
    // In Marta's script {135} between "shar" and "Shards" joins two keywords for one answer. The
    // {135} after "band" makes that answer a keyword as well and leaves "It shines" alone. "A
    // coin," is split from "more?", and "coin" comes a second time. In question 1 "Pity." is the
    // reply to other answers, and "Go then." has no keyword before it; in statement 2 a line
    // follows that no answer reaches. The tests below look for the page's words on each of these,
    // so a changed line here needs its expectation changed too.
    files["TOWNE.TLK"] = build_talk_file({
        talk_script(1, {"Marta.", "a weaver{141}{141}Hello!", "Hi", "{145}", "Bye{146}",
                        "shar", "{135}", "Shards", "They glow.", "ring", "band", "{135}",
                        "It shines{1}bright.", "coin", "A coin,", "{1}more?", "coin", "Again?",
                        "{144}{145}Wilt thou?", "Pity.", "Go{1}then.", "y", "Good.{132}",
                        "{144}{146}Farewell.{130}", "Never{1}mind."}),
        talk_script(2, {"Squeak", "a rat", "", "I nibble.", "", "chee", "Cheese!"}),
        talk_script(3, {"Grin", "a prisoner", "Out!", "I wait.", "", "shard", "Mine!"}),
    });
    return files;
}

// The caller has to keep the pointer for as long as it uses the fixture's contents.
std::unique_ptr<MadeUpPlaces> fixture_of(const Files& files)
{
    return std::make_unique<MadeUpPlaces>(files);
}

// Every link of the page to a part of itself lands on an element there.
void expect_inner_links_land(const std::string& page)
{
    for (const std::string& href : attribute_values(page, "href")) {
        // Links to other pages are passed over. An empty href is harmless here, as index 0 of an
        // empty string gives the NUL.
        if (href[0] == '#') {
            EXPECT_TRUE(has(page, " id=\"" + href.substr(1) + "\"")) << href;
        }
    }
}

// The words of the script that the element of the id begins or lies in,
// up to the next script's.
std::string talk_markup(const std::string& page, const std::string& id)
{
    // The id may stand on the section's own tag or on an element inside it. In the made-up place
    // talk-4 is a span within the section of talk-3, so both ids give the same text.
    const std::size_t at = page.find(" id=\"" + id + "\"");
    if (at == std::string::npos)
        return "";
    const std::size_t start = page.rfind("<section", at);
    // Searched from the id onward, which lies past this section's own opening, so the match is the
    // next script; the last one runs to the end of the page.
    const std::size_t next = page.find("<section class=\"talk\"", at);
    return page.substr(start, (next == std::string::npos ? page.size() : next) - start);
}

TEST(TalkSection, ShowsEveryScriptOnceWithItsFaultsAndLinks)
{
    const auto f = fixture_of(place_files());
    const std::string page = town_page(f->contents, moonglow);
    expect_inner_links_land(page);
    // Four people talk, but the two prisoners share a script, so there are three sections.
    EXPECT_EQ(count_of(page, "<section class=\"talk\""), 3u);
    const std::string marta = talk_markup(page, "talk-1");
    // The script's name is "Marta." with a full stop, which the heading drops.
    EXPECT_TRUE(has(marta, "<h3>Marta</h3>"));
    // The description ends at the first line break; what follows the breaks, "Hello!", is what she
    // says at once.
    EXPECT_TRUE(has(marta, "<p>You see a weaver.</p>"));
    EXPECT_TRUE(has(marta, "<p>At once: <span class=\"said\">Hello!</span></p>"));
    EXPECT_TRUE(has(marta, "<dd><span class=\"said\">My name is Marta.</span></dd>"));
    // Her job line is nothing but {145}, so the whole answer is a link, made of the script's id
    // and the label's number.
    EXPECT_TRUE(has(marta, "<dt><b>job</b></dt>\n<dd><span class=\"said\"><em class=\"deed\">"
                           "(goes on to <a href=\"#talk-1-1\">question 1</a>)</em></span></dd>"));
    EXPECT_TRUE(has(marta, "<dt><b>shar</b>, <b>Shar</b>ds</dt>\n<dd><span class=\"said\">They "
                           "glow.</span></dd>"));
    // The expected text stops inside the brackets, so the rest of the explanation is free to
    // change.
    EXPECT_TRUE(has(marta, "<dt><b>ring</b></dt>\n<dd><span class=\"said\">band</span> <span "
                           "class=\"fault\">(this answer is a keyword: an OR out of place"));
    // The {1} comes out as word1, the made-up overlay's word for that code, with the spaces that
    // the script does not hold.
    EXPECT_TRUE(has(marta, "<dt><i>a line alone</i></dt>\n<dd><span class=\"said\">It shines "
                           "word1 bright.</span> <span class=\"fault\">(this answer stands alone "
                           "in the file: an OR out of place cut it off"));
    EXPECT_TRUE(has(marta, "word1 more?</span> <span class=\"fault\">(this line stands alone in "
                           "the file: it is the rest of the answer above, split from it by an "
                           "extra NUL"));
    // Said of the second "coin" group, whose keyword already has an answer above it.
    EXPECT_TRUE(has(marta, "Again?</span> <span class=\"fault\">(a keyword that stands before "
                           "too: which of its answers the game gives is not known)"));
    // Cut out first, so that the same words elsewhere on the page cannot satisfy the checks on the
    // question.
    const std::string question = element_with_id(page, "talk-1-1");
    EXPECT_TRUE(has(question, "<p><b>Question 1:</b> Wilt thou?</p>"));
    // A lone line too, but no misplaced OR comes before it here, so the page gives another cause
    // than it did for "It shines".
    EXPECT_TRUE(has(question, "<li><i>a line alone</i>: <span class=\"said\">Go word1 "
                              "then.</span> <span class=\"fault\">(this answer stands alone in "
                              "the file: the keyword line before it is missing"));
    EXPECT_TRUE(has(question, "<li><b>y</b>: <span class=\"said\">Good. <em class=\"deed\">(joins "
                              "the party)</em></span></li>"));
    EXPECT_TRUE(has(question, "<li>Any other answer: <span class=\"said\">Pity.</span></li>"));
    const std::string statement = element_with_id(page, "talk-1-2");
    EXPECT_TRUE(has(statement, "<b>Statement 2:</b> <span class=\"said\">Farewell. <em "
                               "class=\"deed\">(the conversation ends)</em></span>"));
    EXPECT_TRUE(has(statement, "One more line follows in the file, which no answer reaches: "
                               "<span class=\"said\">Never word1 mind.</span>"));
    // Guards against the unreached line being shown as a reply, which belongs to questions.
    EXPECT_FALSE(has(statement, "Any other answer"));
}

TEST(TalkSection, HidesTheAnswersBehindASwitchBeforeThem)
{
    const auto f = fixture_of(place_files());
    const std::string page = town_page(f->contents, moonglow);
    const std::size_t box = page.find("<input type=\"checkbox\" id=\"hide-answers\">");
    ASSERT_NE(box, std::string::npos);
    // The ~ in the style rule reaches later siblings alone, so scripts placed before the box would
    // stay in sight.
    EXPECT_LT(box, page.find("<section class=\"talk\""));
    EXPECT_TRUE(has(page, "<label for=\"hide-answers\">"));
    EXPECT_TRUE(has(town_page_style, "#hide-answers:checked ~ .talk .said { display: none; }"));
    // Keywords and questions stay in sight; what is said is in the switch's reach.
    EXPECT_FALSE(has(page, "<span class=\"said\"><b>"));
    // Equal counts mean that each dd opens with a said span; an answer without one would stay
    // visible when the box is ticked.
    EXPECT_EQ(count_of(page, "<dd><span class=\"said\">"), count_of(page, "<dd>"));
    EXPECT_EQ(count_of(page, "<li>Any other answer: <span class=\"said\">"),
              count_of(page, "<li>Any other answer: "));
}

// The rat talks: a person with a name, in the people's table and leading
// to its words; the prisoners share one script, shown once.
TEST(TalkSection, GivesTalkingCreaturesTheirNamesAndSharedScriptsOnePlace)
{
    const auto f = fixture_of(place_files());
    const std::string page = town_page(f->contents, moonglow);
    const std::string people = element_with_id(page, "people");
    EXPECT_TRUE(has(people, "<tr id=\"who-2\">"));
    EXPECT_TRUE(has(people, "<a href=\"#talk-2\">Squeak</a>"));
    // element_with_id gives an empty string for an id that is not there, so this says that the
    // page has no table of creatures.
    EXPECT_TRUE(element_with_id(page, "creatures").empty());
    EXPECT_EQ(count_of(page, "href=\"#talk-2\" style="), 3u);  // its figures, one a time of day
    // The name, description and job come from the script, and "a giant rat" from the person's
    // type, 144.
    EXPECT_TRUE(has(page, "title=\"Squeak, a rat (a giant rat). Job: I nibble. From"));
    // Her job line only jumps, so the title takes the words of question 1, where the jump leads.
    EXPECT_TRUE(has(page, "title=\"Marta, a weaver (a villager). Job: Wilt thou? From"));
    const std::string grin = talk_markup(page, "talk-3");
    // The second prisoner's id is kept as an empty span, so links to talk-4 land on the shared
    // script.
    EXPECT_TRUE(has(grin, "<span id=\"talk-4\"></span><h3>Grin</h3>"));
    EXPECT_TRUE(has(grin, "Said by each of 2 people here, one script for all: <a "
                          "href=\"#who-3\">Grin, "));
    EXPECT_TRUE(has(grin, "<a href=\"#who-4\">Grin, "));
    EXPECT_EQ(count_of(page, "<h3>Grin</h3>"), 1u);
    // The silent merchant has no words and no link to any.
    EXPECT_TRUE(talk_markup(page, "talk-5").empty());
    // With no words to lead to, his figure links to his row in the people's table.
    EXPECT_TRUE(has(page, "href=\"#who-5\" style="));
}

TEST(KeywordPage, ListsEveryKeywordByItsFourLettersWithWhoAnswersIt)
{
    const auto f = fixture_of(place_files());
    const std::string page = keyword_page(f->contents);
    const std::string table = page.substr(page.find("<table class=\"keywords\">"));
    // The rows stand in the order of their four letters. "shar", "Shards" and "shard" agree in
    // those, so they share one row with all who answer; both prisoners are named there, each with
    // a link by his own slot.
    const std::vector<std::string> rows = {
        "<tr><td><b>chee</b></td><td><a href=\"moonglow.html#talk-2\">Squeak</a>, Place A</td>",
        "<tr><td><b>coin</b></td><td><a href=\"moonglow.html#talk-1\">Marta</a>, Place A</td>",
        "<tr><td><b>ring</b></td>",
        "<tr><td><b>shar</b>, <b>Shar</b>ds, <b>shar</b>d</td><td><a "
        "href=\"moonglow.html#talk-1\">Marta</a>, Place A; <a href=\"moonglow.html#talk-3\">Grin</a>"
        ", Place A; <a href=\"moonglow.html#talk-4\">Grin</a>, Place A</td>",
    };
    // Zero will do as the start, since the table's own tag comes before the first row and puts it
    // past 0.
    std::size_t last = 0;
    for (const std::string& row : rows) {
        const std::size_t at = table.find(row);
        // Stops the test here, as a missing row's npos would pass the order check and spoil the
        // next one.
        ASSERT_NE(at, std::string::npos) << row << "\n" << table;
        EXPECT_GT(at, last) << row;
        last = at;
    }
    // The answers to a question are no keywords to ask about.
    EXPECT_FALSE(has(table, "<b>y</b>"));
    // The heading and the rows for chee, coin, ring and shar. "band", an answer that became a
    // keyword by mistake, gets no row.
    EXPECT_EQ(count_of(table, "<tr>"), 1u + 4u);
}

// Every keyword group, question and answer of the sample's scripts is on
// its person's page in the game's words, with every deed said; each place
// page of the sample stays under a megabyte.
std::string escaped(const std::string& text)
{
    // Goes letter by letter, so the & of an escape just written is not escaped again: "a<b"
    // becomes "a&lt;b".
    std::string out;
    for (char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

// Checks that the words and deeds of one line occur somewhere in the script's markup; their order
// and place are left to the tests above.
void expect_line_shown(const std::string& markup, const TalkLine& line, const TalkScript& script,
                       const std::string& where)
{
    for (const TalkItem& item : line.items) {
        if (item.kind == TalkItemKind::text || item.kind == TalkItemKind::runes) {
            EXPECT_TRUE(has(markup, escaped(item.text))) << where << ": " << item.text;
        }
        // The page puts a link inside the words of these deeds, so their plain text cannot be
        // found in one piece; the link is looked for instead.
        const bool leads = item.kind == TalkItemKind::jump ||
                           item.kind == TalkItemKind::if_knows_name ||
                           item.kind == TalkItemKind::karma_test;
        const std::string deed = deed_words(item, script);
        if (!deed.empty() && !leads) {
            EXPECT_TRUE(has(markup, "(" + escaped(deed) + ")")) << where << ": " << deed;
        }
        // With number 0 there is no label to go on to, and so no link to expect.
        if (leads && item.number != 0) {
            // The first id in the markup is the section's own. For a shared script that is the
            // first person's, which the links use even when the markup was found by another's id.
            EXPECT_TRUE(has(markup, "href=\"#" + attribute_value(markup, "id") + "-" +
                                        std::to_string(item.number) + "\""))
                << where;
        }
    }
}

// Uses the page's own function, so the checks with it tell that a keyword is present; TalkWords
// tests the bold letters themselves.
std::string bold_keyword(const std::string& keyword)
{
    HtmlPage page;
    add_keyword(&page, keyword);
    return page.text;
}

void expect_groups_shown(const std::string& markup, const std::vector<TalkGroup>& groups,
                         const TalkScript& script, const std::string& where)
{
    for (const TalkGroup& group : groups) {
        // Does nothing for a group without keywords, whose answer is still checked below.
        for (const std::string& keyword : group.keywords)
            EXPECT_TRUE(has(markup, bold_keyword(escaped(keyword)))) << where << ": " << keyword;
        expect_line_shown(markup, group.answer, script, where);
        // Where the fault has no words this holds by itself, as has() finds an empty part in any
        // text.
        EXPECT_TRUE(has(markup, group_fault_words(group.fault))) << where;
    }
}

TEST(TalkSection, ShowsEveryWordAndDeedOfTheSampleScripts)
{
    TempFolder folder;
    // Fills the folder that all the checks below read, so a failure ends the test at once.
    ASSERT_EQ(run_program(SAMPLE_DATA_PATH, {folder.path()}, folder.path()).status, 0);
    const MadeUpPlaces f(folder.path());
    const std::string keywords = keyword_page(f.contents);
    // Counts people with a script, so one that two people share counts twice.
    int scripts = 0;
    for (const TownPlace& place : f.towns->places) {
        const std::string page = town_page(f.contents, place.place);
        EXPECT_LT(page.size(), 1000000u) << place.place;
        expect_inner_links_land(page);
        for (const TownPerson& person : place.people) {
            if (!person.has_script)
                continue;
            // Built from the slot, which also finds a shared script from any of its speakers.
            const std::string id = "talk-" + std::to_string(person.resident.slot);
            // Serves both as the place named in failure messages and, further down, as the exact
            // link that the keyword page must hold.
            const std::string where = place_page_name(place.place) + "#" + id;
            const std::string markup = talk_markup(page, id);
            ASSERT_FALSE(markup.empty()) << where;
            ++scripts;
            const TalkScript& script = person.script;
            EXPECT_TRUE(has(markup, "My name is " + escaped(script.name))) << where;
            EXPECT_TRUE(has(markup, "You see " + escaped(script.description))) << where;
            expect_line_shown(markup, script.first_words, script, where);
            for (TalkFixed line : {TalkFixed::greeting, TalkFixed::job, TalkFixed::bye})
                expect_line_shown(markup, fixed_line(script, line), script, where);
            expect_groups_shown(markup, script.groups, script, where);
            // The text, the reply and the groups are checked alike for questions and statements,
            // so lines that no answer reaches have to be shown too.
            for (const TalkLabel& label : script.labels) {
                expect_line_shown(markup, label.text, script, where);
                expect_line_shown(markup, label.reply, script, where);
                expect_groups_shown(markup, label.groups, script, where);
            }
            // Takes the script's own groups alone, since the answers to a question are not listed
            // on the keyword page.
            for (const TalkGroup& group : script.groups)
                for (const std::string& keyword : group.keywords)
                    EXPECT_TRUE(has(keywords, bold_keyword(escaped(keyword)))) << keyword;
            EXPECT_TRUE(has(keywords, "href=\"" + where + "\"")) << where;
        }
    }
    // Without this count the test would pass with no checks made if no person had a script; a
    // change to the sample's talking people has to change it.
    EXPECT_EQ(scripts, 17);
}

}  // namespace
