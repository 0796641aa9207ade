/*
 * Decides from the load states which pages and marks exist, and builds links on those answers. An
 * empty string stands for no link, and callers test for it. places_known and world_page_written
 * both check for a null world, so code that asks them first may read through contents.world
 * afterwards.
 */
#include "vaultatlas/world_pages/world_links.h"

#include "vaultatlas/atlas_names.h"
#include "vaultatlas/world_pages/world_words.h"
#include "world/towns/towns.h"

bool places_known(const AtlasContents& contents)
{
    return contents.world != nullptr && contents.world->overlay_state == PartState::ready;
}

bool world_page_written(const AtlasContents& contents, WorldLevel level)
{
    return contents.world != nullptr &&
           world_level_state(*contents.world, level) == PartState::ready;
}

bool town_page_written(const AtlasContents& contents, int place)
{
    if (!places_known(contents) || contents.towns == nullptr)
        return false;
    // One group's files serve several places, so all places of a group have their pages or lack
    // them together.
    const TownGroup& group = contents.towns->groups[place / places_per_group];
    return group.maps_state == PartState::ready || group.people_state == PartState::ready ||
           group.talk_state == PartState::ready;
}

bool people_page_written(const AtlasContents& contents)
{
    for (int place = 0; place < small_map_place_count; ++place)
        if (town_page_written(contents, place))
            return true;
    return false;
}

bool keyword_page_written(const AtlasContents& contents)
{
    if (!places_known(contents) || contents.towns == nullptr)
        return false;
    // Both states must be ready in the same group: people from one and words from another do not
    // count.
    for (const TownGroup& group : contents.towns->groups)
        if (group.people_state == PartState::ready && group.talk_state == PartState::ready)
            return true;
    return false;
}

std::string place_page_link(const AtlasContents& contents, int place)
{
    // Dungeon pages are linked whatever was read of the world. Place 34 gives map dungeon 2, as
    // the dungeons start at 32.
    if (place >= first_dungeon_place)
        return dungeon_page_name(place - first_dungeon_place);
    return town_page_written(contents, place) ? place_page_name(place) : "";
}

std::string place_mark_link(const AtlasContents& contents, int place, WorldLevel level)
{
    // The order matters: places_known has to pass before the place is read from the table.
    if (!places_known(contents) || !world_page_written(contents, level) ||
        !place_on_level(contents.world->places[place], level))
        return "";
    return world_page_name(level) + "#" + place_anchor(place);
}

std::string ladder_out_link(const AtlasContents& contents, int map_dungeon, LadderOut way)
{
    const int place = dungeon_place(map_dungeon);
    if (!places_known(contents))
        return "";
    const Place& dungeon = contents.world->places[place];
    // The entrance level is asked for, not assumed to be the surface, since a dungeon may be
    // entered from the underworld.
    if (way == LadderOut::up)
        return place_mark_link(contents, place, dungeon_entrance_level(dungeon));
    if (!dungeon_comes_down_below(dungeon))
        return "";
    return place_mark_link(contents, place, WorldLevel::underworld);
}

void add_dungeon_entrance(HtmlPage* page, const AtlasContents& contents, int map_dungeon)
{
    if (!places_known(contents))
        return;
    const Place& dungeon = contents.world->places[dungeon_place(map_dungeon)];
    const WorldLevel level = dungeon_entrance_level(dungeon);
    begin_element(page, "p", {{"class", "entrance"}});
    add_text(page, "Entrance: " + position_words(dungeon.x, dungeon.y) + ", in ");
    const std::string up = ladder_out_link(contents, map_dungeon, LadderOut::up);
    const std::string where = world_level_name(level);
    // The level is still named when its page is not written, only without a link.
    if (up.empty())
        add_text(page, where);
    else
        add_element(page, "a", {{"href", up}}, where);
    add_text(page, ".");
    const std::string down = ladder_out_link(contents, map_dungeon, LadderOut::down);
    // Empty also when the underworld's page is not written, and then the whole sentence is
    // dropped, not just its link.
    if (!down.empty()) {
        add_text(page, " The ladder down from level 8 comes out at the same spot in ");
        add_element(page, "a", {{"href", down}}, "the underworld");
        add_text(page, ".");
    }
    end_element(page);
}
