// What people say, as markup: a line of a script in the game's words, its
// deeds in plain words in brackets where they happen ("(the party pays 15
// gold)", "(goes on to question 2)", a link), the player's name as
// "Avatar", rune spans transliterated and marked, line breaks kept. No
// command shows as a byte.
#pragma once

#include <string>

#include "vaultatlas/markup/html.h"
#include "world/talk/talk.h"

// Where a script's labels are on the page: "talk-3" gives "talk-3-2" for
// label 2.
struct TalkAnchors {
    const TalkScript* script;
    std::string prefix;
};

std::string talk_label_id(const TalkAnchors& anchors, int number);

// Whether the label asks its text as a question: one that ends the
// conversation or moves on is a statement, whatever follows it.
bool asks(const TalkLabel& label);

// "Question 2", "Statement 4", as asks() tells them.
std::string talk_label_title(const TalkLabel& label);

// The keyword with the letters the game compares in bold: "<b>shar</b>ds".
void add_keyword(HtmlPage* page, const std::string& keyword);

// Whether the line shows anything: words, a line break or a deed.
bool shows_anything(const TalkLine& line);

// The line's items, in the game's words.
void add_said(HtmlPage* page, const TalkLine& line, const TalkAnchors& anchors);

// The deed of one item in plain words, without its brackets: "the party
// pays 15 gold", "gives the party a key", "karma up by 2"; empty for text
// and for what nothing shows. Jumps and tests name their label as
// talk_label_title does, in lower case.
std::string deed_words(const TalkItem& item, const TalkScript& script);

// What a group's fault means for a reader: "this answer stands alone in the
// file: ..."; empty for none.
const char* group_fault_words(TalkGroupFault fault);
