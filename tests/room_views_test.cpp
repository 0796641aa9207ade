// The atlas's room views are data; each must draw what vaultcell draws with
// the option words its caption names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "render/room_options.h"
#include "render/room_style.h"
#include "vaultatlas/dungeon_pages/room_views.h"
#include "vaultcell/room_run.h"
#include "vaultcell/settings.h"

namespace {

RoomSettings settings_of(const char* option_words)
{
    std::string text = option_words;
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    RoomSettings settings = {};
    EXPECT_EQ(parse_room_arguments(static_cast<int>(args.size()), args.data(), &settings,
                                   nullptr),
              0)
        << option_words;
    return settings;
}

TEST(RoomViews, EachViewDrawsWhatItsOptionWordsDraw)
{
    for (const RoomViewKind& kind : room_views) {
        SCOPED_TRACE(kind.option_words);
        const RoomSettings settings = settings_of(kind.option_words);
        // The views' tile size is the room sheet's, as vaultcell's without
        // --shape-size, and no view draws monsters at random.
        EXPECT_TRUE(kind.options == settings.draw);
        EXPECT_EQ(settings.dungeon_mask, 255) << "every dungeon";
    }
}

// The atlas draws every view in the default style: no view's options may
// ask for other mark colours.
TEST(RoomViews, EveryViewUsesTheDefaultMarkColours)
{
    RoomStyle atlas_style;
    make_default_room_style(&atlas_style);
    for (const RoomViewKind& kind : room_views) {
        const RoomSettings settings = settings_of(kind.option_words);
        RoomStyle style;
        make_room_style(&style, settings.switch_tile_colours, settings.change_tile_colours);
        EXPECT_EQ(std::memcmp(&style, &atlas_style, sizeof style), 0) << kind.option_words;
    }
}

TEST(RoomViews, PictureNamesFollowTheView)
{
    const RoomEntry& plain = room_catalogue[room_record_index(0, 16)];
    EXPECT_EQ(room_picture_name(plain, room_views[0]), "u5.Deceit.R16.png");
    EXPECT_EQ(room_picture_name(plain, room_views[1]), "u5.Deceit.R16.Occupied.png");
    EXPECT_EQ(room_picture_name(plain, room_views[5]), "u5.Deceit.R16.West.png");
    EXPECT_EQ(room_picture_name(room_catalogue[120], room_views[6]),
              "u5.Deceit.R16.Trick-02.png");
}

}  // namespace
