// A script read whole, written back as short text that a test compares in
// one piece: each item of a line in brackets where it is no text, each
// group, stray and label on a line of its own.
#pragma once

#include <string>

#include "world/talk/talk.h"

// A kind without a case falls through to "[?]"; with no default label, compilers can warn about
// the one left out.
inline std::string item_summary(const TalkItem& item)
{
    const std::string n = std::to_string(item.number);
    switch (item.kind) {
    case TalkItemKind::text: return item.text;
    case TalkItemKind::runes: return "[runes " + item.text + "]";
    case TalkItemKind::player_name: return "[name]";
    case TalkItemKind::line_break: return "[br]";
    case TalkItemKind::pause: return "[pause]";
    case TalkItemKind::wait_for_key: return "[key]";
    case TalkItemKind::pays_gold: return "[gold " + n + "]";
    case TalkItemKind::gives_item: return "[item " + n + "]";
    case TalkItemKind::karma_up: return "[karma +" + n + "]";
    case TalkItemKind::karma_down: return "[karma -" + n + "]";
    case TalkItemKind::calls_guards: return "[guards]";
    case TalkItemKind::joins_party: return "[joins]";
    case TalkItemKind::ends_talk: return "[ends]";
    case TalkItemKind::asks_name: return "[asks name]";
    case TalkItemKind::if_knows_name: return "[knows name: " + n + "]";
    // Holds two numbers, the karma asked for and then the label: 30 and 2 give "[karma 30: 2]".
    case TalkItemKind::karma_test: return "[karma " + std::to_string(item.karma) + ": " + n + "]";
    case TalkItemKind::jump: return "[jump " + n + "]";
    case TalkItemKind::nothing: return "[ff]";
    case TalkItemKind::unknown: return "[byte " + n + "]";
    }
    return "[?]";
}

// Joins the items with nothing between them, so the spaces seen in a summary are the text's own:
// "Ah," and the player's name give "Ah,[name]".
inline std::string line_summary(const TalkLine& line)
{
    std::string text;
    for (const TalkItem& item : line.items)
        text += item_summary(item);
    return text;
}

// The words bring their own leading space, because groups_summary puts them straight after the
// answer; a group without a fault adds nothing.
inline const char* group_fault_summary(TalkGroupFault fault)
{
    switch (fault) {
    case TalkGroupFault::none: return "";
    case TalkGroupFault::no_answer: return " (no answer)";
    case TalkGroupFault::answer_is_keyword: return " (answer is a keyword)";
    case TalkGroupFault::stray: return " (stray)";
    case TalkGroupFault::split_answer: return " (split answer)";
    case TalkGroupFault::lone_answer: return " (lone answer)";
    case TalkGroupFault::cut_by_or: return " (cut by an OR)";
    }
    return " (?)";
}

// "K job|work: answer" for a group, "S: line (stray)" for a stray.
inline std::string groups_summary(const std::vector<TalkGroup>& groups, const char* indent)
{
    std::string text;
    for (const TalkGroup& group : groups) {
        text += indent;
        // A stray is written without keywords, so the letter S is all that stands before its
        // colon.
        if (is_stray(group)) {
            text += "S";
        } else {
            text += "K ";
            for (std::size_t i = 0; i < group.keywords.size(); ++i)
                text += (i == 0 ? "" : "|") + group.keywords[i];
        }
        // An empty answer drops the space as well, so the line ends at the colon, as in "K job:",
        // unless a fault follows.
        const std::string answer = line_summary(group.answer);
        text += ":" + (answer.empty() ? "" : " " + answer) + group_fault_summary(group.fault) + "\n";
    }
    return text;
}

// Everything past the fixed lines: groups, then labels with their kind.
inline std::string script_summary(const TalkScript& script)
{
    // The script's own groups start at the margin, and those of a label are set in by two spaces
    // below it, which tells whose they are.
    std::string text = groups_summary(script.groups, "");
    for (const TalkLabel& label : script.labels) {
        text += "L" + std::to_string(label.number) +
                (label.kind == TalkLabelKind::question ? " Q: " : " S: ") +
                line_summary(label.text);
        // The reply is written for a question alone, as in "L1 Q: Wilt thou? / else: Pity."; a
        // statement's line ends with its text.
        if (label.kind == TalkLabelKind::question)
            text += " / else: " + line_summary(label.reply) +
                    (label.reply_unreachable ? " (unreachable)" : "");
        // Ends the label's line before its groups, each of which ends its own.
        text += "\n" + groups_summary(label.groups, "  ");
    }
    return text;
}
