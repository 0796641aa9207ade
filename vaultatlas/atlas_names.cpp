#include "vaultatlas/atlas_names.h"

#include <cctype>
#include <cstdio>

const char* const dungeon_names[map_dungeons] = {
    "Deceit", "Despise", "Destard", "Wrong", "Covetous", "Shame", "Hythloth", "Doom",
};

const char* const picture_folder = "pictures";
const char* const style_sheet_name = "style.css";
const char* const index_page_name = "index.html";

namespace {

// Despise, map dungeon 1, is left out of the room file; the others keep
// their order.
constexpr int despise = 1;

constexpr int name_bytes = 256;

std::string lower_case(const char* text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

int room_dungeon_of(int map_dungeon)
{
    if (map_dungeon == despise)
        return no_room_dungeon;
    return map_dungeon < despise ? map_dungeon : map_dungeon - 1;
}

int map_dungeon_of(int room_dungeon)
{
    return room_dungeon < despise ? room_dungeon : room_dungeon + 1;
}

std::string dungeon_page_name(int map_dungeon)
{
    return lower_case(dungeon_names[map_dungeon]) + ".html";
}

std::string room_page_name(int room_dungeon, int room)
{
    char name[name_bytes];
    std::snprintf(name, sizeof name, "%s-r%02d.html",
                  lower_case(dungeon_names[map_dungeon_of(room_dungeon)]).c_str(), room);
    return name;
}

std::string level_anchor(int level)
{
    return "level-" + std::to_string(level + 1);
}

// The programs' names end in ".bmp"; the atlas swaps the extension only.
std::string level_picture_name(int map_dungeon, int level)
{
    char name[name_bytes];
    std::snprintf(name, sizeof name, dungeon_table[map_dungeon].name_format, level + 1);
    std::string png(name);
    return png.substr(0, png.size() - 4) + ".png";
}
