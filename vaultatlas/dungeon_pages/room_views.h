// The pictures the atlas shows of a combat room: each view is what to draw,
// with the vaultcell options that draw the same picture for its caption.
#pragma once

#include <string>

#include "dungeon/catalogue.h"
#include "render/room_options.h"

enum class RoomView { plain, occupied, entrance, trick };

struct RoomViewKind {
    RoomView view;
    RoomDrawOptions options;   // the tile size is the room sheet's
    const char* option_words;  // vaultcell options, separated by single spaces
    const char* caption;
    const char* name_tag;      // added to vaultcell's picture name to keep it apart
};

constexpr int room_view_count = 7;
extern const RoomViewKind room_views[room_view_count];

// vaultcell's name for the entry's picture in the view, with the view's tag
// and ".png" in place of ".bmp".
std::string room_picture_name(const RoomEntry& entry, const RoomViewKind& kind);
