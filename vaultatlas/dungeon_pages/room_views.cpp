/*
 * Holds the table of views in which the atlas shows a room, and names the picture file of an entry
 * in a view. Each row ties the drawing options to the command words and the caption that describe
 * them, so a change to one of these has to be made in the others. Other code refers to a view by
 * its row number.
 */
#include "vaultatlas/dungeon_pages/room_views.h"

namespace {

// What vaultcell draws with the option words of the view: its defaults
// (figures change their pose, the party in its usual order) and the
// options' changes.
constexpr RoomDrawOptions view_options(bool occupied, EntryDirection direction,
                                       TrickMode trick_mode, int switch_marks, int change_marks)
{
    // Fields not set below stay zero.
    RoomDrawOptions options = {};
    options.draw_items = occupied;
    options.enemy_mode = occupied ? EnemyMode::drawn : EnemyMode::none;
    options.change_pose = true;
    options.trick_mode = trick_mode;
    options.switch_tile_marks = switch_marks;
    options.change_tile_marks = change_marks;
    options.entry_direction = direction;
    for (int m = 0; m < room_party_slots; ++m)
        options.party_order[m] = default_party_order[m];
    return options;
}

constexpr EntryDirection none = EntryDirection::none;
constexpr TrickMode off = TrickMode::off;

}  // namespace

// The order of rows matters, as pictures store a row number. The plain and occupied rows both have
// no direction and no trick mode, the only options make_room_picture_name is given, so ".Occupied"
// is what keeps their files apart.
const RoomViewKind room_views[room_view_count] = {
    // view, what to draw, vaultcell options, caption, name tag
    {RoomView::plain, view_options(false, none, off, 0, 0), "", "The room alone", ""},
    {RoomView::occupied, view_options(true, none, off, 0, 0), "--item --enemy",
     "With its monsters and items", ".Occupied"},
    {RoomView::entrance, view_options(true, EntryDirection::north, off, 0, 0),
     "--item --enemy --north", "The party entering from the north", ""},
    {RoomView::entrance, view_options(true, EntryDirection::east, off, 0, 0),
     "--item --enemy --east", "The party entering from the east", ""},
    {RoomView::entrance, view_options(true, EntryDirection::south, off, 0, 0),
     "--item --enemy --south", "The party entering from the south", ""},
    {RoomView::entrance, view_options(true, EntryDirection::west, off, 0, 0),
     "--item --enemy --west", "The party entering from the west", ""},
    {RoomView::trick, view_options(false, none, TrickMode::new_tiles, mark_border, mark_mesh),
     "--trick --switch-tile-border --change-tile-mesh",
     "Its plates framed in yellow, the cells they change meshed in pink", ""},
};

std::string room_picture_name(const RoomEntry& entry, const RoomViewKind& kind)
{
    char name[picture_name_bytes];
    make_room_picture_name(name, &entry, kind.options.entry_direction,
                           kind.options.trick_mode != TrickMode::off);
    std::string png(name);
    // Cuts the four characters of ".bmp": "ROOM.bmp" becomes "ROOM", then "ROOM.Occupied.png" in
    // the occupied view. The name must therefore be at least four characters long.
    return png.substr(0, png.size() - 4) + kind.name_tag + ".png";
}
