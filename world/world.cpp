/*
 * Loads the parts of the world in the order their needs dictate: the overlay first, since its
 * chunk table is needed to build the surface, then the surface, the underworld and the signs. All
 * four files are tried before exhausted memory in one of them ends the load. With the overlay
 * ready, the places are read, moved below where the two maps say so, and then used to check the
 * entry maps and the signs. The short functions at the end answer questions about a level or a
 * place from the states and flags set here.
 */
#include "world/world.h"

#include "world/underworld_places.h"
#include "world/world_file.h"

namespace {

// Without the chunk table the surface is not read, only looked for, so that
// an absent BRIT.DAT is told apart from one that waits for DATA.OVL. The
// status is -1 where memory ran out.
PartState load_surface(Port port, const char* disk_image, World* world, int* status)
{
    const bool overlay_ready = world->overlay_state == PartState::ready;
    *status = load_world_file(
        port, disk_image, surface_file_name, &world->surface_faults,
        [world, overlay_ready](const std::uint8_t* bytes, std::size_t size) {
            if (!overlay_ready)
                return 0;
            return build_surface(world->overlay.chunk_index, bytes, size, &world->surface,
                                 &world->surface_faults);
        });
    // Status 0 means here that the file was found but not built into a map. part_state would call
    // that ready, so this case is taken out first; an absent or unreadable file keeps its own
    // state.
    if (*status == 0 && !overlay_ready)
        return PartState::needs_overlay;
    return part_state(*status);
}

// The places whose entry maps break the places' rule are DATA.OVL's faults.
void check_place_levels(World* world)
{
    // Only the fault is recorded and the place stays in the table. Whoever needs its levels calls
    // small_map_levels and has to heed its result, as check_sign_levels does.
    for (int p = 0; p < small_map_place_count; ++p) {
        SmallMapLevels levels;
        if (!small_map_levels(world->places, p, &levels))
            leave_out(&world->overlay_faults,
                      "entry map " + std::to_string(world->overlay.entry_map[p]) + " gives " +
                          world->places[p].name + " no maps of " +
                          small_map_file_stem(world->places[p].group) +
                          ".DAT (a place's maps run from its entry less its basements up to the "
                          "next place's lowest, within the file's 16)");
    }
}

// A small map's sign on a level its place has not cannot stand. Without
// the place's levels it stays: no page shows that place's maps.
void check_sign_levels(World* world)
{
    // The signs that stand are gathered in a new list and assigned back at the end, which keeps
    // their order.
    std::vector<Sign> kept;
    for (const Sign& sign : world->signs.signs) {
        SmallMapLevels levels;
        // Signs count places from 1 and the table counts from 0, so sign.place 5 is places[4]. The
        // index has no meaning for a world sign, which is why the condition below tests for
        // world_sign_place first; has_level comes last because it needs the levels that
        // small_map_levels fills in.
        const int place = sign.place - 1;
        if (sign.place == world_sign_place || !small_map_levels(world->places, place, &levels) ||
            has_level(levels, sign.z)) {
            kept.push_back(sign);
            continue;
        }
        leave_out(&world->signs_faults, sign_at(static_cast<std::size_t>(sign.offset)) + " of " +
                                            world->places[place].name + " is on level " +
                                            std::to_string(sign.z) + ", which it has not (" +
                                            levels_text(levels) + ")");
    }
    world->signs.signs = kept;
}

}  // namespace

PartState part_state(int reader_status)
{
    if (reader_status == 0)
        return PartState::ready;
    // Exhausted memory, -1, also comes out as failed, so callers test the status itself for it.
    return reader_status == file_absent ? PartState::absent : PartState::failed;
}

int load_world(Port port, const char* disk_image, World* world)
{
    *world = World{};
    const int overlay = load_world_file(
        port, disk_image, overlay_file_name, &world->overlay_faults,
        [world](const std::uint8_t* bytes, std::size_t size) {
            return read_overlay_tables(bytes, size, &world->overlay, &world->overlay_faults);
        });
    // Set before load_surface is called, which reads it to decide whether the chunk table can be
    // used.
    world->overlay_state = part_state(overlay);
    // load_surface returns a state, so its raw status comes back through this variable, to be
    // tested for exhausted memory with the others.
    int surface = 0;
    world->surface_state = load_surface(port, disk_image, world, &surface);
    const int underworld = load_world_file(
        port, disk_image, underworld_file_name, &world->underworld_faults,
        [world](const std::uint8_t* bytes, std::size_t size) {
            return build_underworld(bytes, size, &world->underworld, &world->underworld_faults);
        });
    world->underworld_state = part_state(underworld);
    const int signs = load_world_file(
        port, disk_image, signs_file_name, &world->signs_faults,
        [world](const std::uint8_t* bytes, std::size_t size) {
            return read_signs(bytes, size, &world->signs, &world->signs_faults);
        });
    world->signs_state = part_state(signs);
    if (overlay < 0 || surface < 0 || underworld < 0 || signs < 0)
        return -1;
    // Otherwise the places and shrines stay as World{} left them, and the signs are kept
    // unchecked.
    if (world->overlay_state == PartState::ready) {
        const bool surface_ready = world->surface_state == PartState::ready;
        read_places(world->overlay, surface_ready ? &world->surface : nullptr, world->places);
        // This follows read_places because it compares the surface tiles stored in the places, and
        // it needs the underworld built because it reads that map's tiles directly.
        if (surface_ready && world->underworld_state == PartState::ready)
            place_underworld_settlements(world->underworld, world->places);
        read_shrines(world->overlay, world->shrines);
        check_place_levels(world);
        if (world->signs_state == PartState::ready)
            check_sign_levels(world);
    }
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

const WorldMap& world_level_map(const World& world, WorldLevel level)
{
    return level == WorldLevel::surface ? world.surface : world.underworld;
}

bool place_on_level(const Place& place, WorldLevel level)
{
    return level == WorldLevel::surface ? place.on_surface : place.in_underworld;
}

WorldLevel place_home_level(const Place& place)
{
    // Where both flags are set, as for a dungeon that is reached from either map, the surface
    // wins.
    return place.on_surface ? WorldLevel::surface : WorldLevel::underworld;
}

WorldLevel dungeon_entrance_level(const Place& dungeon)
{
    return place_home_level(dungeon);
}

bool dungeon_comes_down_below(const Place& dungeon)
{
    // The group has to be tested as well, since towns on the surface have on_surface set too.
    return dungeon.group == PlaceGroup::dungeon && dungeon.on_surface;
}

std::vector<MapSpot> find_signposts(const WorldMap& map)
{
    return find_tile_spots(map, signpost_tile);
}
