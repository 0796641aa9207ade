/*
 * Turns the items of a talk script into page markup and into plain words. deed_parts is the one
 * place that maps an item's kind to a deed's wording, and both add_said (through add_deed) and
 * deed_words draw on it, so the page and the plain text agree. An empty first part means "no
 * deed", and that alone decides whether an item is shown as one. Label names go through
 * label_reference, which follows asks() by way of talk_label_title, so a link and a title built
 * from the same label use the same name.
 */
#include "vaultatlas/town_pages/talk_words.h"

#include <cstring>

namespace {

// A deed in words, its label (if any) between two parts, so that a page can
// make the label's words a link.
struct DeedParts {
    // Empty marks an item that is no deed; the callers test this part alone, so a deed must have
    // words here.
    std::string before;
    int label = 0;  // 1 to 10, or 0: no label named
    std::string after;
};

// A count of 1 or less adds nothing: 1 gives "karma up", 2 gives "karma up by 2".
std::string times(const char* what, int count)
{
    return std::string(what) + (count > 1 ? " by " + std::to_string(count) : "");
}

// Words for a test that jumps when it holds. They end in "otherwise:" because what follows in the
// line is said only when the test fails. Label 0 keeps the whole sentence in the first part, so
// that no link is tried.
DeedParts leading_on(const std::string& condition, int label)
{
    if (label == 0)
        return {condition + ", they go on to a label the script lacks; otherwise:", 0, ""};
    return {condition + ", they go on to ", label, "; otherwise:"};
}

DeedParts deed_parts(const TalkItem& item)
{
    switch (item.kind) {
    case TalkItemKind::pause: return {"a pause", 0, ""};
    case TalkItemKind::wait_for_key: return {"waits for a key", 0, ""};
    case TalkItemKind::pays_gold:
        if (item.number < 0)
            return {"the party pays gold, an amount the script does not give", 0, ""};
        return {"the party pays " + std::to_string(item.number) + " gold", 0, ""};
    case TalkItemKind::gives_item:
        return {std::string("gives the party ") + given_item_name(item.number), 0, ""};
    case TalkItemKind::karma_up: return {times("karma up", item.number), 0, ""};
    case TalkItemKind::karma_down: return {times("karma down", item.number), 0, ""};
    case TalkItemKind::calls_guards: return {"calls the guards", 0, ""};
    case TalkItemKind::joins_party: return {"joins the party", 0, ""};
    case TalkItemKind::ends_talk: return {"the conversation ends", 0, ""};
    case TalkItemKind::asks_name: return {"asks your name", 0, ""};
    case TalkItemKind::if_knows_name:
        // Here 0 is an outcome of its own, saying no more, so it must be caught before leading_on,
        // which words 0 as a missing label.
        if (item.number == 0)
            return {"if they already know your name, they say no more of this; otherwise:", 0,
                    ""};
        return leading_on("if they already know your name", item.number);
    case TalkItemKind::karma_test:
        return leading_on("if the party's karma is at least " + std::to_string(item.karma),
                          item.number);
    case TalkItemKind::jump: return {"goes on to ", item.number, ""};
    // These kinds are listed instead of a default, so that a compiler that warns of unhandled
    // values can point out a new kind. They leave the switch for the empty parts below.
    case TalkItemKind::text:
    case TalkItemKind::runes:
    case TalkItemKind::player_name:
    case TalkItemKind::line_break:
    case TalkItemKind::nothing:
    case TalkItemKind::unknown: break;
    }
    return {};
}

std::string lower_first(std::string words)
{
    // Changes ASCII capitals only, whatever the locale.
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z')
        words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return words;
}

// "question 2"; "label 3, which the script lacks".
std::string label_reference(const TalkScript& script, int number)
{
    const TalkLabel* label = find_label(script, number);
    if (label == nullptr)
        return "label " + std::to_string(number) + ", which the script lacks";
    return lower_first(talk_label_title(*label));
}

// Writes nothing for an item without a deed. The brackets are added here, around all three parts,
// which is why deed_words can give the same words without them.
void add_deed(HtmlPage* page, const TalkItem& item, const TalkAnchors& anchors)
{
    const DeedParts parts = deed_parts(item);
    if (parts.before.empty())
        return;
    begin_element(page, "em", {{"class", "deed"}});
    add_text(page, "(" + parts.before);
    if (parts.label != 0) {
        const std::string words = label_reference(*anchors.script, parts.label);
        // A label the script lacks has no place to link to, so its words stay plain text.
        if (find_label(*anchors.script, parts.label) != nullptr)
            add_element(page, "a", {{"href", "#" + talk_label_id(anchors, parts.label)}}, words);
        else
            add_text(page, words);
    }
    add_text(page, parts.after + ")");
    end_element(page);
}

bool shows_deed(const TalkItem& item)
{
    return !deed_parts(item).before.empty();
}

// The space is in the list so that words bringing their own space before them get no second one.
constexpr const char* closing = " .,;:!?'\")";

bool begins_apart(const TalkItem& item)
{
    return item.kind == TalkItemKind::text && std::strchr(closing, item.text[0]) != nullptr;
}

bool ends_apart(const TalkItem& item)
{
    return item.kind == TalkItemKind::text && item.text.back() == ' ';
}

// Line breaks are not counted as spoken; the callers test for them separately.
bool is_spoken(TalkItemKind kind)
{
    return kind == TalkItemKind::text || kind == TalkItemKind::runes ||
           kind == TalkItemKind::player_name;
}

}  // namespace

std::string talk_label_id(const TalkAnchors& anchors, int number)
{
    return anchors.prefix + "-" + std::to_string(number);
}

bool asks(const TalkLabel& label)
{
    // A question whose reply can't be reached counts as a statement, which also changes the title
    // the label gets.
    return label.kind == TalkLabelKind::question && !label.reply_unreachable;
}

std::string talk_label_title(const TalkLabel& label)
{
    return std::string(asks(label) ? "Question " : "Statement ") + std::to_string(label.number);
}

void add_keyword(HtmlPage* page, const std::string& keyword)
{
    // substr stops at the end of a short keyword, which is then bold in full; the test below keeps
    // an empty rest from being written.
    add_element(page, "b", {}, keyword.substr(0, keyword_letters_compared));
    if (keyword.size() > keyword_letters_compared)
        add_text(page, keyword.substr(keyword_letters_compared));
}

bool shows_anything(const TalkLine& line)
{
    // The same test by which add_said skips items: change the two together, or a line may be
    // announced as showing something and come out blank.
    for (const TalkItem& item : line.items)
        if (is_spoken(item.kind) || item.kind == TalkItemKind::line_break || shows_deed(item))
            return true;
    return false;
}

void add_said(HtmlPage* page, const TalkLine& line, const TalkAnchors& anchors)
{
    // The last item shown, not the last in the line: skipped items leave it alone, so spacing is
    // judged between neighbours on the page.
    const TalkItem* previous = nullptr;
    for (const TalkItem& item : line.items) {
        const bool deed = shows_deed(item);
        if (!deed && !is_spoken(item.kind) && item.kind != TalkItemKind::line_break)
            continue;
        // A deed stands apart from the words on either side, but for their
        // own spaces and punctuation.
        const bool apart = previous != nullptr && previous->kind != TalkItemKind::line_break &&
                           item.kind != TalkItemKind::line_break &&
                           (deed || shows_deed(*previous)) && !ends_apart(*previous) &&
                           !begins_apart(item);
        // "Thanks", a payment of 15 and ". Bye" become "Thanks (the party pays 15 gold). Bye": a
        // space goes before the deed, none before the full stop. Two deeds in a row are also
        // parted by a space, and it is written outside their elements.
        if (apart)
            add_text(page, " ");
        // Only deeds can reach the default, since the test at the top of the loop has dropped the
        // other kinds that show nothing.
        switch (item.kind) {
        case TalkItemKind::text: add_text(page, item.text); break;
        case TalkItemKind::runes:
            add_element(page, "span", {{"class", "runes"}, {"title", "in runes"}}, item.text);
            add_element(page, "small", {}, " (in runes)");
            break;
        case TalkItemKind::player_name:
            add_element(page, "span", {{"class", "you"}}, player_name_stand_in);
            break;
        case TalkItemKind::line_break: add_empty_element(page, "br", {}); break;
        default: add_deed(page, item, anchors); break;
        }
        previous = &item;
    }
}

std::string deed_words(const TalkItem& item, const TalkScript& script)
{
    const DeedParts parts = deed_parts(item);
    if (parts.before.empty())
        return "";
    // Without a label the middle is empty, and the first part alone usually holds the whole deed.
    return parts.before + (parts.label != 0 ? label_reference(script, parts.label) : "") +
           parts.after;
}

const char* group_fault_words(TalkGroupFault fault)
{
    // No default, so each fault has its own case; the return after the switch serves a value
    // outside the enum.
    switch (fault) {
    case TalkGroupFault::none: return "";
    case TalkGroupFault::no_answer: return "these keywords have no answer in the file";
    case TalkGroupFault::answer_is_keyword:
        return "this answer is a keyword: an OR out of place follows it in the file, so the "
               "keyword above takes the next keyword as its answer";
    case TalkGroupFault::stray:
        return "this line stands alone in the file, where a keyword should be";
    case TalkGroupFault::split_answer:
        return "this line stands alone in the file: it is the rest of the answer above, split "
               "from it by an extra NUL, and the game never says it";
    case TalkGroupFault::lone_answer:
        return "this answer stands alone in the file: the keyword line before it is missing, so "
               "no answer reaches it";
    case TalkGroupFault::cut_by_or:
        return "this answer stands alone in the file: an OR out of place cut it off from its "
               "keywords, so no answer reaches it";
    }
    return "";
}
