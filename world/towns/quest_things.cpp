/*
 * Finds the quest's things by searching tile names for each thing's word. The results point into
 * the Towns passed in, so they hold only while its lists of people stay unchanged.
 */
#include "world/towns/quest_things.h"

#include <cctype>
#include <string>

namespace {

std::string lower_case(std::string words)
{
    // tolower is undefined for most negative values, which a plain char above 127 may be, hence
    // the cast to unsigned char.
    for (char& c : words)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return words;
}

bool names_thing(const char* name, QuestThing thing)
{
    return lower_case(name).find(lower_case(quest_thing_word(thing))) != std::string::npos;
}

}  // namespace

const char* quest_thing_word(QuestThing thing)
{
    switch (thing) {
    case QuestThing::crown: return "Crown";
    case QuestThing::sceptre: return "Sceptre";
    case QuestThing::box: return "sandalwood box";
    }
    return "";
}

std::vector<FoundThing> find_quest_things(const Towns& towns, const TileNames& names)
{
    std::vector<FoundThing> found;
    for (QuestThing thing : quest_things)
        for (const TownPlace& place : towns.places)
            for (const TownPerson& slot : place.people)
                if (slot.resident.figure != FigureClass::person &&
                    names_thing(tile_name(&names, slot.resident.tile), thing))
                    found.push_back({thing, place.place, &slot});
    return found;
}
