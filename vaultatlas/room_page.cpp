#include <string>

#include "dungeon/dungeons.h"
#include "dungeon/map_cell.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_parts.h"

const char* const room_page_style =
    "figure { margin: 0; width: 22rem; }\n"
    "figure img { width: 100%; height: auto; }\n"
    "figcaption { margin-top: 0.4rem; font-size: 0.9rem; }\n";

namespace {

// The levels of the dungeon with an entrance into the room.
void add_level_links(HtmlPage* page, const AtlasContents& contents, int room_dungeon, int room)
{
    const int map_dungeon = map_dungeon_of(room_dungeon);
    bool any = false;
    for (int level = 0; level < dungeon_levels; ++level) {
        const std::uint8_t* cells = level_cells_of(contents.map, map_dungeon, level);
        int entrances = 0;
        for (int i = 0; i < level_bytes; ++i)
            if (cells[i] == entrance_byte(room - 1))
                ++entrances;
        if (entrances == 0)
            continue;
        add_text(page, " ");
        add_element(page, "a",
                    {{"href", dungeon_page_name(map_dungeon) + "#" + level_anchor(level)}},
                    "level " + std::to_string(level + 1));
        any = true;
    }
    if (!any)
        add_text(page, " no level of the map");
}

std::string picture_caption(const RoomViewKind& kind, const RoomEntry& entry)
{
    if (kind.view == RoomView::trick && entry.suffix != nullptr)
        return "Trick stage " + std::to_string(trick_stage_number(&entry)) +
               ": switch tiles bordered, change tiles meshed";
    return kind.caption;
}

void add_room_figure(HtmlPage* page, const AtlasContents& contents, const RoomPicture& picture,
                     const std::string& title)
{
    const RoomViewKind& kind = room_views[picture.view];
    const RoomEntry& entry = room_catalogue[picture.entry];
    const std::string caption = picture_caption(kind, entry);
    begin_element(page, "li");
    begin_element(page, "figure");
    add_picture(page, room_picture_name(entry, kind),
                title + ": " + caption, contents.room_width, contents.room_height);
    begin_element(page, "figcaption");
    add_text(page, caption + " \u2014 ");
    add_element(page, "code", {},
                std::string("vaultcell") + (kind.option_words[0] ? " " : "") +
                    kind.option_words);
    end_element(page);
    end_element(page);
    end_element(page);
}

}  // namespace

std::string room_page(const AtlasContents& contents, int room_dungeon, int room)
{
    const std::string title = room_title(room_dungeon, room);
    HtmlPage page;
    begin_atlas_page(&page, title);
    add_navigation(&page, map_dungeon_of(room_dungeon));
    add_element(&page, "h1", {}, title);
    begin_element(&page, "p");
    add_text(&page, "Entered from");
    add_level_links(&page, contents, room_dungeon, room);
    add_text(&page, ". Each caption names the vaultcell options that draw the same picture from "
                    "the same data and sheets.");
    end_element(&page);
    begin_element(&page, "ul", {{"class", "pictures"}});
    const RoomPictures& pictures = contents.rooms[room_record_index(room_dungeon, room)];
    for (int i = 0; i < pictures.count; ++i)
        add_room_figure(&page, contents, pictures.list[i], title);
    return end_page(&page);
}
