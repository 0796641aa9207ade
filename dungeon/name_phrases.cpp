#include <cctype>
#include <cstring>
#include <string>

#include "dungeon/tile_names.h"

namespace {

struct Article {
    const char* word;  // with the blank after it
    bool counted;      // a name with it takes a count and a plural
};

constexpr Article articles[] = {
    {"a ", true},
    {"an ", true},
    {"the ", false},
    {"some ", false},
};

struct IrregularPlural {
    const char* singular;
    const char* plural;
};

// "headless" is the game's word for a creature; "headlesses" reads worse
// than the word unchanged.
constexpr IrregularPlural irregular_plurals[] = {
    {"child", "children"},
    {"headless", "headless"},
};

// U+00D7 MULTIPLICATION SIGN, between a count and a name that takes no plural.
constexpr const char* times_sign = "\xC3\x97";

// The article the name starts with, in any letter case of its first letter,
// or null.
const Article* article_of(const char* name)
{
    for (const Article& article : articles) {
        const std::size_t length = std::strlen(article.word);
        if (std::tolower(static_cast<unsigned char>(name[0])) == article.word[0] &&
            std::strncmp(name + 1, article.word + 1, length - 1) == 0)
            return &article;
    }
    return nullptr;
}

bool ends_with(const std::string& word, const char* ending)
{
    const std::size_t length = std::strlen(ending);
    return word.size() >= length && word.compare(word.size() - length, length, ending) == 0;
}

bool is_vowel(char c)
{
    return std::strchr("aeiouAEIOU", c) != nullptr;
}

std::string plural_letters(const std::string& word)
{
    for (const IrregularPlural& irregular : irregular_plurals)
        if (word == irregular.singular)
            return irregular.plural;
    if (ends_with(word, "s") || ends_with(word, "x") || ends_with(word, "z") ||
        ends_with(word, "ch") || ends_with(word, "sh"))
        return word + "es";
    if (word.size() >= 2 && word.back() == 'y' && !is_vowel(word[word.size() - 2]))
        return word.substr(0, word.size() - 1) + "ies";
    return word + "s";
}

// The plural of a word that may end in marks ("chest...?"): its letters made
// plural, the marks after them kept ("chests...?").
std::string plural_word(const std::string& word)
{
    std::size_t letters = word.size();
    while (letters > 0 && !std::isalpha(static_cast<unsigned char>(word[letters - 1])))
        --letters;
    if (letters == 0)
        return word;
    return plural_letters(word.substr(0, letters)) + word.substr(letters);
}

// The noun with its head word, the last before " of " or the last of all,
// made plural.
std::string plural_noun(const std::string& noun)
{
    std::size_t head_end = noun.find(" of ");
    if (head_end == std::string::npos)
        head_end = noun.size();
    const std::size_t blank = head_end == 0 ? std::string::npos : noun.rfind(' ', head_end - 1);
    const std::size_t head_start = blank == std::string::npos ? 0 : blank + 1;
    return noun.substr(0, head_start) + plural_word(noun.substr(head_start, head_end - head_start)) +
           noun.substr(head_end);
}

}  // namespace

std::string bare_noun(const char* name)
{
    const Article* article = article_of(name);
    return article == nullptr ? name : name + std::strlen(article->word);
}

std::string counted_name(const char* name, int count)
{
    if (count == 1)
        return name;
    const Article* article = article_of(name);
    const std::string noun = bare_noun(name);
    if (article == nullptr || !article->counted)
        return std::to_string(count) + " " + times_sign + " " + noun;
    return std::to_string(count) + " " + plural_noun(noun);
}
