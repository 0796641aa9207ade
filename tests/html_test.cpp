// The typed pieces pages are written with: whatever text or attribute value
// goes in, the markup that comes out has exactly the elements written, in the
// order they were begun.
#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "vaultatlas/markup/html.h"

namespace {

struct EscapeCase {
    const char* label;
    const char* raw;
    const char* as_text;
    const char* as_attribute;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.label; }

const EscapeCase escape_cases[] = {
    {"plain words", "room 7: 3 orcs", "room 7: 3 orcs", "room 7: 3 orcs"},
    {"markup", "<script>x</script>", "&lt;script&gt;x&lt;/script&gt;",
     "&lt;script&gt;x&lt;/script&gt;"},
    {"ampersand before an entity", "&amp; &", "&amp;amp; &amp;", "&amp;amp; &amp;"},
    {"quotes", "say \"hi\" it's", "say \"hi\" it's", "say &quot;hi&quot; it&#39;s"},
    {"attribute breakout", "x\" onclick=\"y", "x\" onclick=\"y", "x&quot; onclick=&quot;y"},
    {"empty", "", "", ""},
    // Escaped characters at both ends and side by side, with runs between.
    {"specials at the ends", "'<a>&\"", "'&lt;a&gt;&amp;\"", "&#39;&lt;a&gt;&amp;&quot;"},
    {"a special alone", "&", "&amp;", "&amp;"},
};

class HtmlEscape : public testing::TestWithParam<EscapeCase> {};

TEST_P(HtmlEscape, TextAndAttributeValuesCannotBecomeMarkup)
{
    const EscapeCase& c = GetParam();
    HtmlPage page;
    add_element(&page, "p", {{"title", c.raw}}, c.raw);
    EXPECT_EQ(page.text,
              std::string("<p title=\"") + c.as_attribute + "\">" + c.as_text + "</p>\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlEscape, testing::ValuesIn(escape_cases), CaseName());

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(HtmlPage, EndPageEndsEveryOpenElementInnermostFirst)
{
    HtmlPage page;
    begin_page(&page, "Deceit <1>", "style.css");
    begin_element(&page, "ul", {{"class", "levels"}});
    begin_element(&page, "li");
    begin_element(&page, "a", {{"href", "deceit.html#level-1"}});
    add_text(&page, "level 1");
    const std::string text = end_page(&page);
    EXPECT_NE(text.find("<title>Deceit &lt;1&gt;</title>"), std::string::npos);
    EXPECT_NE(text.find("<a href=\"deceit.html#level-1\">level 1</a></li>\n</ul>\n</body>\n"
                        "</html>\n"),
              std::string::npos);
    EXPECT_EQ(text.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_TRUE(page.open.empty());
}

TEST(HtmlPage, EmptyElementsHaveNoEndTagAndEndElementStopsAtTheBody)
{
    HtmlPage page;
    begin_page(&page, "t", "style.css");
    add_empty_element(&page, "img", {{"src", "pictures/a.png"}, {"alt", ""}});
    add_empty_element(&page, "input", {{"type", "checkbox"}, {"checked", ""}});
    // More ends than begins: the extra ones end the body and the document,
    // and then nothing more.
    for (int i = 0; i < 5; ++i)
        end_element(&page);
    const std::string text = end_page(&page);
    EXPECT_EQ(count_of(text, "</img>"), 0u);
    EXPECT_EQ(count_of(text, "</input>"), 0u);
    EXPECT_NE(text.find("<img src=\"pictures/a.png\" alt=\"\"><input type=\"checkbox\" "
                        "checked=\"\">\n"),
              std::string::npos);
    EXPECT_EQ(count_of(text, "</body>"), 1u);
    EXPECT_EQ(count_of(text, "</html>"), 1u);
}

// An element whose attributes depend on its case is written from one list:
// the unnamed ones drop out, while a named one keeps its empty value.
TEST(HtmlPage, AttributesWithoutANameAreLeftOut)
{
    HtmlPage page;
    add_element(&page, "span",
                {{nullptr, "x"}, {"role", "img"}, {nullptr, ""}, {"title", ""}, {nullptr, "y"}},
                "");
    EXPECT_EQ(page.text, "<span role=\"img\" title=\"\"></span>");
}

TEST(HtmlPage, HostileWordsAddNoElements)
{
    const std::string hostile = "</title><script>alert(1)</script><a href='x'>";
    HtmlPage page;
    begin_page(&page, hostile, hostile);
    add_element(&page, "p", {{"class", hostile}}, hostile);
    const std::string text = end_page(&page);
    EXPECT_EQ(count_of(text, "<script"), 0u);
    EXPECT_EQ(count_of(text, "<a "), 0u);
    EXPECT_EQ(count_of(text, "</title>"), 1u);
    // Every '<' left is one of the tags written: the doctype, html, head,
    // two metas, title, link, body, p, and the five end tags.
    EXPECT_EQ(count_of(text, "<"), 14u);
}

}  // namespace
