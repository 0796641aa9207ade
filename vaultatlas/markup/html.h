// Pages are written through a few typed pieces: an element with its
// attributes, text, and the end of the innermost open element. Text and
// attribute values are escaped as they go in and elements end in the order
// they began, so no name or word the atlas shows can break a page.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// An attribute without a name is left out, so that one list can write an
// element whose attributes depend on the case.
struct HtmlAttribute {
    const char* name;
    std::string_view value;
};

using HtmlAttributes = std::initializer_list<HtmlAttribute>;

struct HtmlPage {
    std::string text;
    std::vector<const char*> open;  // elements begun and not yet ended, innermost last
};

// The document up to the start of its body: the title and one style sheet.
void begin_page(HtmlPage* page, std::string_view title, std::string_view style_sheet);
// Ends every element still open, then the body and the document.
std::string end_page(HtmlPage* page);

void begin_element(HtmlPage* page, const char* tag, HtmlAttributes attributes = {});
void end_element(HtmlPage* page);
void add_text(HtmlPage* page, std::string_view text);
// <tag ...>text</tag>
void add_element(HtmlPage* page, const char* tag, HtmlAttributes attributes,
                 std::string_view text);
// An element that holds nothing and has no end tag, such as img or input.
void add_empty_element(HtmlPage* page, const char* tag, HtmlAttributes attributes);
