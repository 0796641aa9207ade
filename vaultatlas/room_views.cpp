/*
 * Holds the table of room views and turns a row of it into drawing settings and a file name.
 * room_view_settings comes first, since the name depends on the entry direction and trick mode it
 * finds.
 */
#include "vaultatlas/room_views.h"

#include <cstdio>
#include <cstring>

const RoomViewKind room_views[room_view_count] = {
    // view, vaultcell options, caption, name tag
    {RoomView::plain, "", "The room", ""},
    {RoomView::occupied, "--item --enemy", "With items and enemies", ".Occupied"},
    {RoomView::entrance, "--item --enemy --north", "The party entering from the north", ""},
    {RoomView::entrance, "--item --enemy --east", "The party entering from the east", ""},
    {RoomView::entrance, "--item --enemy --south", "The party entering from the south", ""},
    {RoomView::entrance, "--item --enemy --west", "The party entering from the west", ""},
    {RoomView::trick, "--trick --switch-tile-border --change-tile-mesh",
     "Trick: switch tiles bordered, change tiles meshed", ""},
};

namespace {

constexpr int max_options = 8;
constexpr int options_bytes = 128;

}  // namespace

int room_view_settings(const RoomViewKind& kind, RoomSettings* settings)
{
    // strtok writes into the text it splits, so the constant options are copied first; "--item
    // --enemy" becomes two arguments.
    char text[options_bytes];
    std::snprintf(text, sizeof text, "%s", kind.options);
    char* args[max_options];
    int count = 0;
    for (char* word = std::strtok(text, " "); word != nullptr && count < max_options;
         word = std::strtok(nullptr, " "))
        args[count++] = word;
    return parse_room_arguments(count, args, settings, nullptr) == 0 ? 0 : -1;
}

std::string room_picture_name(const RoomEntry& entry, const RoomSettings& settings,
                              const RoomViewKind& kind)
{
    char name[picture_name_bytes];
    make_room_picture_name(name, &entry, settings.entry_direction,
                           settings.trick_mode != TrickMode::off);
    std::string png(name);
    // The plain and the occupied view have the same direction and trick mode, so only the tag
    // ".Occupied" keeps their names apart. It goes in where the four characters of the old ending
    // are cut off.
    return png.substr(0, png.size() - 4) + kind.name_tag + ".png";
}
