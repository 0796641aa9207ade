/*
 * Loads the parts of the world in the order their data depends on each other, and answers
 * questions about its two levels. DATA.OVL comes first, because its chunk table cuts the surface;
 * the places come after the surface, which they consult when it is ready. The underworld and the
 * signs depend on neither. The functions on WorldLevel below choose between the surface's and the
 * underworld's fields, so callers can treat both alike.
 */
#include "world/world.h"

#include "world/world_file.h"

namespace {

PartState state_of(int status)
{
    if (status == 0)
        return PartState::ready;
    return status == file_absent ? PartState::absent : PartState::failed;
}

// Without the chunk table the surface is not read, only looked for, so that
// an absent BRIT.DAT is told apart from one that waits for DATA.OVL.
PartState surface_without_overlay(Port port, const char* disk_image)
{
    WorldFile file;
    const int status = read_world_file(port, disk_image, surface_file_name, &file);
    // A file that was read gives needs_overlay and its bytes are dropped; an absent or refused one
    // keeps its own state.
    return status == 0 ? PartState::needs_overlay : state_of(status);
}

}  // namespace

int load_world(Port port, const char* disk_image, World* world)
{
    *world = World{};
    world->overlay_state = state_of(load_overlay_tables(port, disk_image, &world->overlay));
    const bool overlay_ready = world->overlay_state == PartState::ready;
    world->surface_state =
        overlay_ready ? state_of(load_surface(port, disk_image, world->overlay.chunk_index,
                                              &world->surface))
                      : surface_without_overlay(port, disk_image);
    world->underworld_state = state_of(load_underworld(port, disk_image, &world->underworld));
    world->signs_state = state_of(load_signs(port, disk_image, &world->signs));
    if (overlay_ready) {
        const bool surface_ready = world->surface_state == PartState::ready;
        // A null surface tells read_places that there is no map to consult. With DATA.OVL not
        // ready, the places and shrines stay as World{} left them.
        read_places(world->overlay, surface_ready ? &world->surface : nullptr, world->places);
        read_shrines(world->overlay, world->shrines);
    }
    // The states are looked at only after every part has been tried, so one failure does not keep
    // the others from loading.
    const PartState states[] = {world->overlay_state, world->surface_state,
                                world->underworld_state, world->signs_state};
    for (PartState state : states)
        if (state == PartState::failed)
            return -1;
    return 0;
}

const char* world_level_name(WorldLevel level)
{
    return level == WorldLevel::surface ? "Britannia" : "the underworld";
}

const char* world_level_file(WorldLevel level)
{
    return level == WorldLevel::surface ? surface_file_name : underworld_file_name;
}

int world_sign_level(WorldLevel level)
{
    return level == WorldLevel::surface ? surface_level : underworld_level;
}

PartState world_level_state(const World& world, WorldLevel level)
{
    return level == WorldLevel::surface ? world.surface_state : world.underworld_state;
}

// The reference points into world and lives no longer than it. The map has tiles only when
// world_level_state says ready, so ask that first.
const WorldMap& world_level_map(const World& world, WorldLevel level)
{
    return level == WorldLevel::surface ? world.surface : world.underworld;
}

bool place_on_level(const Place& place, WorldLevel level)
{
    return level == WorldLevel::surface ? place.on_surface : place.in_underworld;
}

WorldLevel dungeon_entrance_level(const Place& dungeon)
{
    return dungeon.on_surface ? WorldLevel::surface : WorldLevel::underworld;
}

bool dungeon_comes_down_below(const Place& dungeon)
{
    return dungeon.group == PlaceGroup::dungeon && dungeon.on_surface;
}

std::vector<MapSpot> find_signposts(const WorldMap& map)
{
    // Reads every tile, so the map must be a loaded one.
    return find_tile_spots(map, signpost_tile);
}
