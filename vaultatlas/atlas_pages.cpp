/*
 * Builds the atlas's style sheet and HTML pages as strings from an AtlasContents, without writing
 * any file. The index links to the dungeon pages, whose maps carry links to the combat rooms; a
 * room page links back to the levels with an entrance into it. Dungeons have two numberings, one
 * for the level map and one for the room file, and map_dungeon_of and room_dungeon_of convert
 * between them. Levels count from 0 and rooms from 1. Names and captions go into the markup as
 * they stand, so they must already be valid HTML.
 */
#include "vaultatlas/atlas_pages.h"

#include <cstdio>
#include <cstdlib>

#include "vaultatlas/atlas_names.h"
#include "vaultplan/level_plan.h"

namespace {

// Map bytes 0xF0 to 0xFF are combat room entrances: the low nibble n leads
// into room n + 1 of the dungeon.
constexpr int first_entrance_byte = 0xF0;
// Byte 0xF3 has low nibble 3 and so leads into room 4.
constexpr int entrance_room_mask = 0x0F;

// Width of one map cell as a share of the picture. The style sheet writes the size of a link out
// as 12.5%, which fits 8 cells a side, so the two must change together.
constexpr double cell_percent = 100.0 / level_cells;
constexpr int text_bytes = 512;

// Pictures scale by whole pixels: "pixelated" comes last so that browsers
// that know it take it over "crisp-edges".
const char* const style_sheet =
    "body { font-family: sans-serif; margin: 1.5rem; background: #f4f1ea; color: #222; }\n"
    "a { color: #1d4f91; }\n"
    "nav { margin-bottom: 1rem; }\n"
    "img { image-rendering: crisp-edges; image-rendering: pixelated; display: block; }\n"
    ".dungeons, .levels, .pictures { display: flex; flex-wrap: wrap; gap: 1.5rem; "
    "list-style: none; padding: 0; }\n"
    ".dungeons img { width: 8rem; height: auto; }\n"
    ".dungeons a { display: block; text-align: center; text-decoration: none; }\n"
    ".map { position: relative; width: 24rem; }\n"
    ".map img { width: 100%; height: auto; }\n"
    ".map a { position: absolute; width: 12.5%; height: 12.5%; "
    "outline: 2px dashed #ffd400; outline-offset: -2px; }\n"
    ".map a:hover, .map a:focus { outline: 3px solid #1d4f91; outline-offset: -3px; }\n"
    "figure { margin: 0; width: 22rem; }\n"
    "figure img { width: 100%; height: auto; }\n"
    "figcaption { margin-top: 0.4rem; font-size: 0.9rem; }\n"
    "code { background: #e4dfd3; padding: 0 0.2rem; }\n";

// Fills a pattern of up to four %s; arguments the pattern doesn't use are ignored. The result is
// cut at text_bytes - 1 characters, so this is for short titles and headings, not for whole page
// parts.
std::string format(const char* pattern, const char* a, const char* b = "", const char* c = "",
                   const char* d = "")
{
    char text[text_bytes];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

// Leaves the body element open; a page is complete only once page_end is appended.
std::string page_start(const std::string& title)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" + title + "</title>\n<link rel=\"stylesheet\" href=\"" + style_sheet_name +
           "\">\n</head>\n<body>\n";
}

constexpr const char* page_end = "</body>\n</html>\n";

// The path is relative, so the pages must lie beside the picture folder. The alt text stands in
// double quotes and must hold none itself. Width and height are the picture's own pixels; the
// style sheet may show it at another size.
std::string image(const std::string& name, const std::string& alt, int width, int height)
{
    return "<img src=\"" + std::string(picture_folder) + "/" + name + "\" alt=\"" + alt +
           "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\">";
}

std::string room_title(int room_dungeon, int room)
{
    return std::string(dungeon_names[map_dungeon_of(room_dungeon)]) + ", room " +
           std::to_string(room);
}

// A dungeon's levels lie one after another from its offset, row by row, one byte a cell: with 8
// cells a side, level 2 starts 128 bytes in. The result points into the caller's map, and neither
// index is checked.
const std::uint8_t* level_cells_of(const AtlasContents& contents, int map_dungeon, int level)
{
    return contents.map + dungeon_table[map_dungeon].map_offset +
           level * level_cells * level_cells;
}

// The links laid over the level map, one per room entrance cell; Despise's
// entrances lead into no room the room file holds.
std::string entrance_links(const AtlasContents& contents, int map_dungeon, int level)
{
    const int room_dungeon = room_dungeon_of(map_dungeon);
    if (room_dungeon == no_room_dungeon)
        return "";
    const std::uint8_t* cells = level_cells_of(contents, map_dungeon, level);
    std::string links;
    for (int y = 0; y < level_cells; ++y)
        for (int x = 0; x < level_cells; ++x) {
            const int byte = cells[y * level_cells + x];
            // Entrances are the top of the byte's range, so one comparison is enough.
            if (byte < first_entrance_byte)
                continue;
            const int room = (byte & entrance_room_mask) + 1;
            const std::string title = room_title(room_dungeon, room);
            char position[text_bytes];
            // Percentages keep the link on its cell at whatever size the map is shown: column 3 of
            // 8 gives "left: 37.5%". CSS wants a point as the decimal sign, and %g takes its sign
            // from the C locale.
            std::snprintf(position, sizeof position, "left: %g%%; top: %g%%", x * cell_percent,
                          y * cell_percent);
            // The link has no text, as it only frames the cell; the title shows on hovering and
            // the aria-label names it for screen readers.
            links += "<a href=\"" + room_page_name(room_dungeon, room) + "\" style=\"" +
                     position + "\" title=\"" + title + "\" aria-label=\"" + title + "\"></a>\n";
        }
    return links;
}

int entrances_on_level(const AtlasContents& contents, int map_dungeon, int level, int room)
{
    const std::uint8_t* cells = level_cells_of(contents, map_dungeon, level);
    int entrances = 0;
    // The reverse of the step in entrance_links: room 4 is looked for as 0xF0 + 4 - 1 = 0xF3.
    // Rooms must count from 1, since 0 would match 0xEF, which is no entrance.
    for (int i = 0; i < level_cells * level_cells; ++i)
        if (cells[i] == first_entrance_byte + room - 1)
            ++entrances;
    return entrances;
}

// The levels of the dungeon with an entrance into the room.
std::string level_links(const AtlasContents& contents, int room_dungeon, int room)
{
    const int map_dungeon = map_dungeon_of(room_dungeon);
    const std::string page = dungeon_page_name(map_dungeon);
    std::string links;
    for (int level = 0; level < dungeon_levels; ++level) {
        // The count serves only as a yes or no, so a level with several entrances into the room is
        // linked once.
        if (entrances_on_level(contents, map_dungeon, level, room) == 0)
            continue;
        links += " <a href=\"" + page + "#" + level_anchor(level) + "\">level " +
                 std::to_string(level + 1) + "</a>";
    }
    // Both results begin with a space because room_page puts them straight after "Entered from".
    return links.empty() ? " no level of the map" : links;
}

// Links to the dungeon's rooms that no map cell leads into, which the maps
// would otherwise leave out of reach; "" when every room has an entrance.
std::string unreached_room_links(const AtlasContents& contents, int map_dungeon)
{
    const int room_dungeon = room_dungeon_of(map_dungeon);
    if (room_dungeon == no_room_dungeon)
        return "";
    std::string links;
    for (int room = 1; room <= rooms_per_dungeon; ++room) {
        int entrances = 0;
        // Entrances are summed over the whole dungeon, as a room missing from one level may be
        // entered from another.
        for (int level = 0; level < dungeon_levels; ++level)
            entrances += entrances_on_level(contents, map_dungeon, level, room);
        if (entrances > 0)
            continue;
        // The first link gets a space and later ones a comma, so the list reads on from "No map
        // cell leads into" in dungeon_page.
        links += std::string(links.empty() ? " " : ", ") + "<a href=\"" +
                 room_page_name(room_dungeon, room) + "\">room " + std::to_string(room) + "</a>";
    }
    return links;
}

std::string picture_caption(const RoomViewKind& kind, const RoomEntry& entry)
{
    std::string caption = kind.caption;
    // The stage number follows the suffix's first character; atoi drops leading zeros, so digits
    // "03" give "Trick stage 3". A trick entry without a suffix keeps the caption of its kind.
    if (kind.view == RoomView::trick && entry.suffix != nullptr)
        caption = "Trick stage " + std::to_string(std::atoi(entry.suffix + 1)) + ": " +
                  "switch tiles bordered, change tiles meshed";
    // The space is added only when there are options, so the plain command shows as "vaultcell"
    // alone. The options must be a string, empty if there are none, not null.
    return caption + " &mdash; <code>vaultcell" + (kind.options[0] ? " " : "") + kind.options +
           "</code>";
}

std::string room_figure(const AtlasContents& contents, const RoomPicture& picture,
                        const std::string& title)
{
    const RoomViewKind& kind = room_views[picture.view];
    const RoomEntry& entry = room_catalogue[picture.entry];
    const std::string name =
        room_picture_name(entry, contents.view_settings[picture.view], kind);
    const std::string caption = picture_caption(kind, entry);
    // The alt text takes the caption only up to the dash, because the code element after it would
    // be markup inside an attribute. picture_caption puts that dash in, so its spelling there and
    // in this search must stay the same.
    return "<li><figure>" +
           image(name, title + ": " + caption.substr(0, caption.find(" &mdash;")),
                 contents.room_width, contents.room_height) +
           "<figcaption>" + caption + "</figcaption></figure></li>\n";
}

}  // namespace

std::string style_sheet_text()
{
    return style_sheet;
}

std::string index_page(const AtlasContents& contents)
{
    std::string page = page_start("Dungeon atlas");
    page += "<h1>Dungeon atlas</h1>\n<ul class=\"dungeons\">\n";
    // The picture of level 0 stands for the whole dungeon.
    for (int d = 0; d < map_dungeons; ++d)
        page += "<li><a href=\"" + dungeon_page_name(d) + "\">" +
                image(level_picture_name(d, 0), format("%s, level 1", dungeon_names[d]),
                      contents.level_width, contents.level_height) +
                dungeon_names[d] + "</a></li>\n";
    return page + "</ul>\n" + page_end;
}

std::string dungeon_page(const AtlasContents& contents, int map_dungeon)
{
    const char* name = dungeon_names[map_dungeon];
    std::string page = page_start(name);
    page += "<nav><a href=\"" + std::string(index_page_name) + "\">All dungeons</a></nav>\n";
    page += format("<h1>%s</h1>\n", name);
    // The same test makes entrance_links and unreached_room_links return nothing, so a dungeon
    // without rooms gets this sentence, bare maps and no list of unreached rooms.
    if (room_dungeon_of(map_dungeon) == no_room_dungeon)
        page += "<p>The room file holds no combat rooms of this dungeon.</p>\n";
    else
        page += "<p>Each room entrance on a map leads to its room.</p>\n";
    page += "<ul class=\"levels\">\n";
    for (int level = 0; level < dungeon_levels; ++level) {
        const std::string number = std::to_string(level + 1);
        // This id is the target of the links that level_links puts on the room pages; both take it
        // from level_anchor. The div around picture and links is what the links' percentages are
        // measured against.
        page += "<li id=\"" + level_anchor(level) + "\"><h2>Level " + number +
                "</h2>\n<div class=\"map\">" +
                image(level_picture_name(map_dungeon, level),
                      format("%s, level %s", name, number.c_str()), contents.level_width,
                      contents.level_height) +
                "\n" + entrance_links(contents, map_dungeon, level) + "</div></li>\n";
    }
    page += "</ul>\n";
    const std::string unreached = unreached_room_links(contents, map_dungeon);
    // An empty list means that the rooms all have an entrance or that the room file has none for
    // this dungeon; either way the sentence would have no end.
    if (!unreached.empty())
        page += "<p>No map cell leads into" + unreached + ".</p>\n";
    return page + page_end;
}

std::string room_page(const AtlasContents& contents, int room_dungeon, int room)
{
    const int map_dungeon = map_dungeon_of(room_dungeon);
    const std::string title = room_title(room_dungeon, room);
    std::string page = page_start(title);
    page += "<nav><a href=\"" + std::string(index_page_name) + "\">All dungeons</a> | <a href=\"" +
            dungeon_page_name(map_dungeon) + "\">" + dungeon_names[map_dungeon] +
            "</a></nav>\n<h1>" + title + "</h1>\n<p>Entered from" +
            level_links(contents, room_dungeon, room) +
            ". Each caption names the vaultcell options that draw the same picture from the same "
            "data and sheets.</p>\n<ul class=\"pictures\">\n";
    // Room records run dungeon by dungeon in the room file's numbering, and the - 1 takes the room
    // back to counting from 0: with 16 rooms a dungeon, room 5 of dungeon 2 is record 36. Only the
    // first count entries of the list are read.
    const RoomPictures& pictures = contents.rooms[room_dungeon * rooms_per_dungeon + room - 1];
    for (int i = 0; i < pictures.count; ++i)
        page += room_figure(contents, pictures.list[i], title);
    return page + "</ul>\n" + page_end;
}
