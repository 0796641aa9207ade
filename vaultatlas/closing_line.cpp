/*
 * Composes the sentence that closes a run from the tally of written files, the folder and the
 * parts left out. The folder appears twice: as given between single quotes, and as the path of the
 * index page, tidied and quoted where needed so that it can be pasted into a shell.
 */
#include "vaultatlas/closing_line.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "vaultatlas/atlas_names.h"

namespace {

constexpr double bytes_per_megabyte = 1e6;

// Beside letters and digits, the characters that a shell takes as part of
// a word; bytes of other scripts count as letters.
constexpr const char* plain_path_characters = "/._-+,:@%=~";

bool is_separator(char c)
{
#if defined(_WIN32)
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

bool typed_as_it_is(const std::string& path)
{
    for (char c : path) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // isalnum is defined only for values of an unsigned char, hence the cast. A backslash is
        // not among the plain characters, so a path with one gets quotes.
        if (byte < 0x80 && !std::isalnum(byte) && std::strchr(plain_path_characters, c) == nullptr)
            return false;
    }
    return true;
}

std::string index_path(const std::string& folder)
{
    std::string path = folder;
    // The size test keeps a root folder: "atlas//" becomes "atlas", but "/" stays and gives
    // "/index.html" if that is the page's name.
    while (path.size() > 1 && is_separator(path.back()))
        path.pop_back();
    if (path.empty() || !is_separator(path.back()))
        path += '/';
    path += index_page_name;
    return typed_as_it_is(path) ? path : "\"" + path + "\"";
}

std::string file_count(int files)
{
    return std::to_string(files) + (files == 1 ? " file" : " files");
}

std::string megabytes(std::uintmax_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / bytes_per_megabyte);
    return text;
}

std::string left_out_words(const std::vector<std::string>& left_out)
{
    if (left_out.empty())
        return "";
    std::string words = "; left out: ";
    // The comma goes before each part but the first.
    for (std::size_t i = 0; i < left_out.size(); ++i)
        words += (i > 0 ? ", " : "") + left_out[i];
    return words;
}

}  // namespace

std::string closing_line(const ReplacedFileTally& written, const std::string& folder,
                         const std::vector<std::string>& left_out)
{
    return "wrote " + file_count(written.files) + " (" + megabytes(written.bytes) + ") into '" +
           folder + "': open " + index_path(folder) + left_out_words(left_out);
}
