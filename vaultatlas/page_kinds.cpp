#include "vaultatlas/page_kinds.h"

#include <iterator>

#include "dungeon/dungeons.h"
#include "dungeon/room_of_record.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/markup/page_parts.h"
#include "vaultatlas/town_pages/goods_page.h"
#include "vaultatlas/world_pages/world_links.h"

namespace {

// Room pages are counted through the room file's records.
std::string room_page_file(int record)
{
    const RoomNumber room = room_of_record(record);
    return room_page_name(room.room_dungeon, room.room);
}

std::string room_page_of_record(const AtlasContents& contents, int record)
{
    // Splits the record just as room_page_file does, which keeps a room's text and its file name
    // together.
    const RoomNumber room = room_of_record(record);
    return room_page(contents, room.room_dungeon, room.room);
}

// A kind of a single page: its name, writer and test, called with the page
// number every row of the table is called with.
template <const char* const* name>
std::string single_file_name(int)
{
    return *name;
}

template <std::string (*write)(const AtlasContents&)>
std::string single_page(const AtlasContents& contents, int)
{
    return write(contents);
}

template <bool (*written)(const AtlasContents&)>
bool single_page_written(const AtlasContents& contents, int)
{
    return written(contents);
}

// World pages are counted through world_levels: 0 Britannia, 1 the
// underworld.
std::string world_page_file(int page)
{
    // The number is not checked, so it must stay below world_page_count.
    return world_page_name(world_levels[page]);
}

std::string world_page_of_level(const AtlasContents& contents, int page)
{
    return world_page(contents, world_levels[page]);
}

bool world_page_of_level_written(const AtlasContents& contents, int page)
{
    return world_page_written(contents, world_levels[page]);
}

// Taken from the array, so a level added there gets its page without a change to the table.
constexpr int world_page_count = static_cast<int>(std::size(world_levels));

}  // namespace

// The index comes last: by the time it is written, every page it links to
// is in place.
const PageKind page_kinds[page_kind_count] = {
    // style             pages                  file name          writer               written
    {dungeon_page_style, map_dungeons,          dungeon_page_name, dungeon_page,        nullptr},
    {room_page_style,    room_records,          room_page_file,    room_page_of_record, nullptr},
    {world_page_style,   world_page_count,      world_page_file,   world_page_of_level,
     world_page_of_level_written},
    {town_page_style,    small_map_place_count, place_page_name,   town_page,
     town_page_written},
    {people_page_style,  1,                     single_file_name<&people_page_name>,
     single_page<people_page>, single_page_written<people_page_written>},
    {keyword_page_style, 1,                     single_file_name<&keyword_page_name>,
     single_page<keyword_page>, single_page_written<keyword_page_written>},
    {goods_page_style,   1,                     single_file_name<&goods_page_name>,
     single_page<goods_page>, single_page_written<goods_page_written>},
    {index_page_style,   1,                     single_file_name<&index_page_name>,
     single_page<index_page>, nullptr},
};

bool page_written(const PageKind& kind, const AtlasContents& contents, int page)
{
    // The null test has to come first: || then skips the call through a null pointer.
    return kind.written == nullptr || kind.written(contents, page);
}

std::string style_sheet_text()
{
    // In CSS the later of two equally specific rules wins, so a kind's rules can override the
    // shared ones, and moving a row of the table can change how pages look.
    std::string text = shared_page_style;
    for (const PageKind& kind : page_kinds)
        text += kind.style;
    return text;
}
