#include "world/world.h"

namespace {

PartState state_of(int status)
{
    if (status == 0)
        return PartState::ready;
    return status == file_absent ? PartState::absent : PartState::failed;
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
                      : PartState::needs_overlay;
    world->underworld_state = state_of(load_underworld(port, disk_image, &world->underworld));
    world->signs_state = state_of(load_signs(port, disk_image, &world->signs));
    if (overlay_ready) {
        const bool surface_ready = world->surface_state == PartState::ready;
        read_places(world->overlay, surface_ready ? &world->surface : nullptr, world->places);
        read_shrines(world->overlay, world->shrines);
    }
    const PartState states[] = {world->overlay_state, world->surface_state,
                                world->underworld_state, world->signs_state};
    for (PartState state : states)
        if (state == PartState::failed)
            return -1;
    return 0;
}
