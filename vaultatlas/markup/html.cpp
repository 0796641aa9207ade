/*
 * Writes HTML straight into the page's text as the calls come, with a stack of open tags so that
 * end_element needs no name. begin_page resets the page and leaves html and body open, the other
 * calls append, and end_page closes the rest and hands the text over. Text and attribute values
 * are escaped on the way in; tags and attribute names are written as they stand.
 */
#include "vaultatlas/markup/html.h"

#include <cstring>
#include <utility>

namespace {

// Lines end after the start tags of these, which hold lines of their own,
// and after the end tags (or lone tags) of the others below, so that a page
// reads as text too.
constexpr const char* line_holding_tags[] = {"html", "head", "body", "ul", "ol", "dl", "table"};
// Inline tags such as a and span are not listed: a line break after them would show as a space in
// the middle of a sentence.
constexpr const char* line_ending_tags[] = {
    "html", "head", "body", "title", "meta", "link", "nav", "main", "section", "header",
    "h1", "h2", "h3", "p", "ul", "ol", "li", "dl", "dt", "dd", "div", "figure", "table",
    "tr", "details", "summary", "input", "label", "style",
};

// The first letters settle most tags without a whole comparison.
template <std::size_t count>
bool is_one_of(const char* tag, const char* const (&tags)[count])
{
    for (const char* listed : tags)
        if (listed[0] == tag[0] && std::strcmp(tag, listed) == 0)
            return true;
    return false;
}

// Attribute values are written between quotes, so a quote inside one would end it early; in
// running text quotes do no harm.
bool needs_escape(char c, bool in_attribute)
{
    return c == '&' || c == '<' || c == '>' || (in_attribute && (c == '"' || c == '\''));
}

// The characters between the ones escaped go in as whole runs: the towns'
// pages write megabytes of words, mostly plain.
void append_escaped(std::string* out, std::string_view text, bool in_attribute)
{
    // The start of the text not yet copied. For "a<b" the loop copies "a", writes the escape and
    // sets run to 2, and the last append adds "b".
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!needs_escape(c, in_attribute))
            continue;
        out->append(text.data() + run, at - run);
        switch (c) {
        case '&': *out += "&amp;"; break;
        case '<': *out += "&lt;"; break;
        case '>': *out += "&gt;"; break;
        case '"': *out += "&quot;"; break;
        // Only the single quote gets here, as needs_escape lets no other character through to the
        // switch.
        default: *out += "&#39;"; break;
        }
        run = at + 1;
    }
    out->append(text.data() + run, text.size() - run);
}

void append_start_tag(HtmlPage* page, const char* tag, HtmlAttributes attributes)
{
    page->text += '<';
    page->text += tag;
    for (const HtmlAttribute& attribute : attributes) {
        // A null name drops the attribute, so a caller can leave one out by a condition within its
        // list.
        if (attribute.name == nullptr)
            continue;
        page->text += ' ';
        page->text += attribute.name;
        page->text += "=\"";
        append_escaped(&page->text, attribute.value, true);
        page->text += '"';
    }
    page->text += '>';
}

void end_line_after(HtmlPage* page, const char* tag)
{
    if (is_one_of(tag, line_holding_tags) || is_one_of(tag, line_ending_tags))
        page->text += '\n';
}

}  // namespace

void begin_page(HtmlPage* page, std::string_view title, std::string_view style_sheet)
{
    // Assigning the text and clearing the stack lets a used page be started afresh.
    page->text = "<!DOCTYPE html>\n";
    page->open.clear();
    begin_element(page, "html", {{"lang", "en"}});
    begin_element(page, "head");
    add_empty_element(page, "meta", {{"charset", "utf-8"}});
    add_empty_element(page, "meta",
                      {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
    add_element(page, "title", {}, title);
    add_empty_element(page, "link", {{"rel", "stylesheet"}, {"href", style_sheet}});
    end_element(page);
    begin_element(page, "body");
}

std::string end_page(HtmlPage* page)
{
    // Each call takes one tag off the stack, innermost first, so the end tags nest rightly and the
    // loop ends.
    while (!page->open.empty())
        end_element(page);
    return std::move(page->text);
}

void begin_element(HtmlPage* page, const char* tag, HtmlAttributes attributes)
{
    append_start_tag(page, tag, attributes);
    // The pointer itself is kept, so the tag's characters must last until the element is closed,
    // as a string literal's do.
    page->open.push_back(tag);
    if (is_one_of(tag, line_holding_tags))
        page->text += '\n';
}

void end_element(HtmlPage* page)
{
    // An end with nothing open is ignored, since back() on an empty stack is undefined.
    if (page->open.empty())
        return;
    const char* tag = page->open.back();
    page->open.pop_back();
    page->text += "</";
    page->text += tag;
    page->text += '>';
    end_line_after(page, tag);
}

void add_text(HtmlPage* page, std::string_view text)
{
    append_escaped(&page->text, text, false);
}

void add_element(HtmlPage* page, const char* tag, HtmlAttributes attributes,
                 std::string_view text)
{
    begin_element(page, tag, attributes);
    add_text(page, text);
    end_element(page);
}

// For tags without an end tag, such as meta and link. They are not put on the stack, or
// end_element would close them.
void add_empty_element(HtmlPage* page, const char* tag, HtmlAttributes attributes)
{
    append_start_tag(page, tag, attributes);
    end_line_after(page, tag);
}
