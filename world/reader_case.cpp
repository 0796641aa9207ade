/*
 * Recases a name word by word, splitting at single spaces, unless a small letter shows that it
 * already has its case.
 */
#include "world/reader_case.h"

#include <cctype>

namespace {

constexpr std::string_view small_words[] = {"of", "the"};

bool is_small_word(std::string_view word)
{
    for (std::string_view small : small_words)
        if (word == small)
            return true;
    return false;
}

std::string in_lower_case(std::string_view word)
{
    std::string lower;
    for (char c : word)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::string reader_case(std::string_view capitals)
{
    // One small letter anywhere keeps the whole name as it is.
    for (char c : capitals)
        if (std::islower(static_cast<unsigned char>(c)))
            return std::string(capitals);
    std::string text;
    std::size_t start = 0;
    // Runs once more when start equals the size, so a trailing space survives as an empty last
    // word.
    while (start <= capitals.size()) {
        std::size_t end = capitals.find(' ', start);
        if (end == std::string_view::npos)
            end = capitals.size();
        std::string word = in_lower_case(capitals.substr(start, end - start));
        // Doubled spaces give empty words, which have no first letter to raise.
        if (!word.empty() && (start == 0 || !is_small_word(word)))
            word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        text += (start == 0 ? "" : " ") + word;
        start = end + 1;
    }
    return text;
}
