// Reading the atlas's pages in tests: the element with an id, the values of
// an attribute as a reader gets them, and counts of a piece of text.
#pragma once

#include <string>
#include <vector>

// The markup of the element that starts before id="ID", to its end tag (or
// its start tag alone, for an element without one such as img or input).
inline std::string element_with_id(const std::string& page, const std::string& id)
{
    const std::size_t at = page.find(" id=\"" + id + "\"");
    if (at == std::string::npos)
        return "";
    const std::size_t start = page.rfind('<', at);
    int depth = 0;
    for (std::size_t tag = start; tag != std::string::npos; tag = page.find('<', tag + 1)) {
        depth += page[tag + 1] == '/' ? -1 : 1;
        if (depth == 0)
            return page.substr(start, page.find('>', tag) + 1 - start);
    }
    return "";
}

// The text of an attribute value with the page's escapes undone.
inline std::string unescaped(const std::string& value)
{
    const std::pair<const char*, char> escapes[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string text;
    for (std::size_t i = 0; i < value.size();) {
        bool replaced = false;
        for (const auto& [escape, c] : escapes)
            if (value.compare(i, std::string(escape).size(), escape) == 0) {
                text += c;
                i += std::string(escape).size();
                replaced = true;
                break;
            }
        if (!replaced)
            text += value[i++];
    }
    return text;
}

// Every value of the attribute in the markup, in order, unescaped.
inline std::vector<std::string> attribute_values(const std::string& markup,
                                                 const std::string& attribute)
{
    std::vector<std::string> values;
    const std::string key = " " + attribute + "=\"";
    for (std::size_t at = markup.find(key); at != std::string::npos;
         at = markup.find(key, at + 1)) {
        const std::size_t begin = at + key.size();
        values.push_back(unescaped(markup.substr(begin, markup.find('"', begin) - begin)));
    }
    return values;
}

// The first value of the attribute in the markup; empty where it has none.
inline std::string attribute_value(const std::string& markup, const std::string& attribute)
{
    const std::vector<std::string> values = attribute_values(markup, attribute);
    return values.empty() ? "" : values[0];
}

inline std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
