#include <string>

#include "dungeon/dungeons.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_parts.h"

std::string style_sheet_text()
{
    return std::string(shared_page_style) + dungeon_page_style + room_page_style;
}

std::string index_page(const AtlasContents& contents)
{
    HtmlPage page;
    begin_atlas_page(&page, "Dungeon atlas");
    add_element(&page, "h1", {}, "Dungeon atlas");
    begin_element(&page, "ul", {{"class", "dungeons"}});
    for (int d = 0; d < map_dungeons; ++d) {
        const std::string name = dungeons[d].name;
        begin_element(&page, "li");
        begin_element(&page, "a", {{"href", dungeon_page_name(d)}});
        add_picture(&page, level_picture_name(d, 0), name + ", level 1", contents.level_width,
                    contents.level_height);
        add_text(&page, name);
        end_element(&page);
        end_element(&page);
    }
    return end_page(&page);
}
