/*
 * Builds the strings by which the atlas's pages, pictures and link targets are named. Each
 * function works from its arguments and fixed name tables alone, so whoever writes a target and
 * whoever links to it get the same string by calling the same function. Names made from words are
 * reduced to lower-case letters, digits and hyphens, or only put in lower case for dungeons; the
 * others are put together from numbers.
 */
#include "vaultatlas/atlas_names.h"

#include <cctype>
#include <cstdio>

#include "world/places.h"
#include "world/towns/small_maps.h"

// These constants would be local to this file by default; the extern declarations in the header
// give them external linkage.
const char* const picture_folder = "pictures";
const char* const style_sheet_name = "style.css";
const char* const index_page_name = "index.html";
const char* const people_page_name = "people.html";
const char* const keyword_page_name = "keywords.html";
const char* const room_sheet_picture_name = "room-sheet.png";

namespace {

constexpr int name_bytes = 256;

std::string lower_case(const char* text)
{
    std::string lower(text);
    // The cast to unsigned char matters: tolower is undefined for a negative char other than EOF.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Letters and digits in lower case, a hyphen for each run of anything else
// between them, apostrophes left out: "Lord British's Castle" is
// "lord-britishs-castle".
std::string name_in_file(const std::string& words)
{
    std::string name;
    bool gap = false;
    for (char c : words) {
        const unsigned char letter = static_cast<unsigned char>(c);
        if (c == '\'')
            continue;
        if (!std::isalnum(letter)) {
            // The hyphen is held back until another letter or digit follows, so neither end of the
            // name gets one: " A - b!" gives "a-b".
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '-';
        gap = false;
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

}  // namespace

std::string dungeon_page_name(int map_dungeon)
{
    return lower_case(dungeons[map_dungeon].name) + ".html";
}

std::string room_page_name(int room_dungeon, int room)
{
    char name[name_bytes];
    // Rooms are numbered by room dungeon but names are listed by map dungeon, hence the
    // conversion. Room 5 ends in "-r05.html".
    std::snprintf(name, sizeof name, "%s-r%02d.html",
                  lower_case(dungeons[map_dungeon_of(room_dungeon)].name).c_str(), room);
    return name;
}

std::string level_anchor(int level)
{
    return "level-" + std::to_string(level + 1);
}

std::string level_cell_anchor(int level, int x, int y)
{
    // Only the level is shifted to count from 1; x and y stay as given.
    return "l" + std::to_string(level + 1) + "-" + std::to_string(x) + "-" + std::to_string(y);
}

std::string world_page_name(WorldLevel level)
{
    return level == WorldLevel::surface ? "britannia.html" : "underworld.html";
}

std::string world_picture_name(WorldLevel level)
{
    return level == WorldLevel::surface ? "britannia.png" : "underworld.png";
}

std::string world_view_picture_name(WorldLevel level)
{
    return level == WorldLevel::surface ? "britannia-view.png" : "underworld-view.png";
}

std::string place_anchor(int place)
{
    std::string anchor;
    for (const char* c = built_in_place_name(place); *c != '\0'; ++c) {
        const unsigned char letter = static_cast<unsigned char>(*c);
        // Looking at the last character written keeps a run of separators down to one hyphen.
        if (std::isalnum(letter))
            anchor += static_cast<char>(std::tolower(letter));
        else if (letter == '\'')
            continue;
        else if (!anchor.empty() && anchor.back() != '-')
            anchor += '-';
    }
    return anchor;
}

std::string shrine_anchor(int shrine)
{
    return "shrine-" + std::to_string(shrine + 1);
}

// The kind goes in unchanged, and two marks of one kind on the same spot would share an id.
std::string spot_anchor(const char* kind, int x, int y)
{
    return std::string(kind) + "-" + std::to_string(x) + "-" + std::to_string(y);
}

// The programs' names end in ".bmp"; the atlas swaps the extension only.
std::string level_picture_name(int map_dungeon, int level)
{
    char name[picture_name_bytes];
    make_level_picture_name(name, map_dungeon, level);
    std::string png(name);
    // Dropping four characters relies on the name having at least that many, since size() is
    // unsigned.
    return png.substr(0, png.size() - 4) + ".png";
}

std::string place_page_name(int place)
{
    return name_in_file(built_in_place_name(place)) + ".html";
}

std::string place_level_anchor(int level)
{
    return name_in_file(level_name(level));
}

std::string small_map_picture_name(int place, int level)
{
    return name_in_file(built_in_place_name(place)) + "-" + place_level_anchor(level) + ".png";
}
