// The pictures the atlas shows of a combat room, each made with the settings
// of a vaultcell command line, so that a caption can name the options that
// draw the same picture.
#pragma once

#include <string>

#include "dungeon/catalogue.h"
#include "vaultcell/settings.h"

enum class RoomView { plain, occupied, entrance, trick };

struct RoomViewKind {
    RoomView view;
    const char* options;   // vaultcell options, separated by single spaces
    const char* caption;
    const char* name_tag;  // added to vaultcell's picture name to keep it apart
};

constexpr int room_view_count = 7;
extern const RoomViewKind room_views[room_view_count];

// The settings of "vaultcell OPTIONS" for the view. 0, or -1 when the options
// are refused (they never are).
int room_view_settings(const RoomViewKind& kind, RoomSettings* settings);

// vaultcell's name for the entry's picture with these settings, with the
// view's tag and ".png" in place of ".bmp".
std::string room_picture_name(const RoomEntry& entry, const RoomSettings& settings,
                              const RoomViewKind& kind);
