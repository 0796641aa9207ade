/*
 * Gathers a place's signs from two parts of the world, each consulted only when ready.
 */
#include "world/towns/place_signs.h"

std::vector<PlaceSign> place_signs(const World& world, int place)
{
    std::vector<PlaceSign> signs;
    if (world.signs_state == PartState::ready)
        for (const Sign& sign : world.signs.signs)
            if (sign.place == place + 1)
                signs.push_back({sign.z, sign.x, sign.y, false, sign.text});
    // The map number less the entry map's gives the level: an entry map of 13 would make it 1.
    if (world.overlay_state == PartState::ready && world.overlay.sign_read &&
        place == overlay_sign_place)
        signs.push_back({overlay_sign_map - world.overlay.entry_map[place], overlay_sign_x,
                         overlay_sign_y, true, world.overlay.sign});
    return signs;
}
