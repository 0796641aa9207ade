#include "vaultatlas/page_kinds.h"

#include "dungeon/dungeons.h"
#include "dungeon/room_of_record.h"
#include "vaultatlas/atlas_names.h"
#include "vaultatlas/atlas_pages.h"
#include "vaultatlas/page_parts.h"

namespace {

// Room pages are counted through the room file's records.
std::string room_page_file(int record)
{
    const RoomNumber room = room_of_record(record);
    return room_page_name(room.room_dungeon, room.room);
}

std::string room_page_of_record(const AtlasContents& contents, int record)
{
    const RoomNumber room = room_of_record(record);
    return room_page(contents, room.room_dungeon, room.room);
}

std::string people_file_name(int)
{
    return people_page_name;
}

std::string people_page_alone(const AtlasContents& contents, int)
{
    return people_page(contents);
}

std::string index_file_name(int)
{
    return index_page_name;
}

std::string index_page_alone(const AtlasContents& contents, int)
{
    return index_page(contents);
}

}  // namespace

// The index comes last: by the time it is written, every page it links to
// is in place.
const PageKind page_kinds[page_kind_count] = {
    // style             pages                  file name          writer
    {dungeon_page_style, map_dungeons,          dungeon_page_name, dungeon_page},
    {room_page_style,    room_records,          room_page_file,    room_page_of_record},
    {town_page_style,    small_map_place_count, place_page_name,   town_page},
    {people_page_style,  1,                     people_file_name,  people_page_alone},
    {index_page_style,   1,                     index_file_name,   index_page_alone},
};

std::string style_sheet_text()
{
    std::string text = shared_page_style;
    for (const PageKind& kind : page_kinds)
        text += kind.style;
    return text;
}
