// The things of the quest among the people's files: the Crown, the Sceptre
// and the sandalwood box stand in the .NPC files as slots whose tile is no
// person. Nothing in the files says which tile is which but the tiles'
// names (LOOK2.DAT, or ours), so a thing is found by its name: a slot whose
// tile's name holds the thing's word, in any case ("the Crown").
#pragma once

#include <vector>

#include "dungeon/tile_names.h"
#include "world/towns/towns.h"

enum class QuestThing { crown, sceptre, box };
constexpr QuestThing quest_things[] = {QuestThing::crown, QuestThing::sceptre, QuestThing::box};

// The word its tile's name holds: "Crown", "Sceptre", "sandalwood box".
const char* quest_thing_word(QuestThing thing);

struct FoundThing {
    QuestThing thing;
    int place;  // 0..31
    const TownPerson* slot;
};

// Every slot of the towns' people that holds a thing of the quest, thing by
// thing, each in the order of the places and their slots.
std::vector<FoundThing> find_quest_things(const Towns& towns, const TileNames& names);
