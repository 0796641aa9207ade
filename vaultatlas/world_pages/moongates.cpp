/*
 * Holds the fixed table of gates and makes the ids and words of their marks. A label joins the
 * gate's position to the midnight sentence, whose shrine is looked up in the world when its
 * overlay was read. Ids follow table order, so moving a row changes the links.
 */
#include "vaultatlas/world_pages/moongates.h"

#include "vaultatlas/world_pages/world_words.h"

const Moongate moongates[moongate_count] = {
    {"Moonglow", 224, 133}, {"Britain", 96, 102}, {"Jhelom", 38, 224},
    {"Yew", 50, 37},        {"Minoc", 166, 19},   {"Trinsic", 104, 194},
    {"Skara Brae", 23, 126}, {"Magincia", 187, 167},
};

namespace {

// The virtue of the shrine the game keeps off the map, where it was read.
std::string midnight_shrine(const World& world)
{
    // The first shrine off the map with a virtue wins; an unread overlay or no such shrine falls
    // through to the fixed name.
    if (world.overlay_state == PartState::ready)
        for (const Shrine& shrine : world.shrines)
            if (!shrine.on_map && !shrine.virtue.empty())
                return "Shrine of " + shrine.virtue;
    return "Shrine of Spirituality";
}

}  // namespace

std::string moongate_anchor(int gate)
{
    return "moongate-" + std::to_string(gate + 1);
}

std::string midnight_words(const World& world)
{
    return "At midnight any gate leads to the " + midnight_shrine(world) +
           ", the shrine at (0, 0).";
}

std::string moongate_label(const World& world, const Moongate& gate)
{
    return std::string("Moongate by ") + gate.by + ": " + position_words(gate.x, gate.y) + ". " +
           midnight_words(world);
}
