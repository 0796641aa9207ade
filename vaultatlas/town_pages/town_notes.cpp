/*
 * Works out which notes to give from the states of the world's and the towns' files. town_notes
 * builds the list once, going from the widest gap to the narrowest, so that one broad note
 * replaces many small ones. The two other functions only filter that list: place_notes by group,
 * print_town_notes by the printed flag.
 */
#include "vaultatlas/town_pages/town_notes.h"

#include "base/message.h"
#include "world/overlay_tables.h"
#include "world/signs.h"

namespace {

// The group's places as owners: "the towns'".
constexpr const char* group_owners[small_map_groups] = {"the towns'", "the dwellings'",
                                                        "the castles'", "the keeps'"};

struct FilePart {
    // A pointer to member, so that one loop can read all three states of any group.
    PartState TownGroup::*state;
    const char* extension;
    const char* left_out;  // what the atlas lacks without the file, after the group's owners
};

// The order here is the order of the notes within a group.
constexpr FilePart file_parts[] = {
    {&TownGroup::maps_state, ".DAT", "maps"},
    {&TownGroup::people_state, ".NPC", "people"},
    {&TownGroup::talk_state, ".TLK", "people's names and words"},
};

// A file in any state but absent makes this false, even if nothing else is there.
bool every_file_absent(const Towns& towns)
{
    for (const TownGroup& group : towns.groups)
        for (const FilePart& part : file_parts)
            if (group.*part.state != PartState::absent)
                return false;
    return true;
}

std::string file_name(int group, const FilePart& part)
{
    return std::string(small_map_file_stem(static_cast<PlaceGroup>(group))) + part.extension;
}

}  // namespace

std::vector<TownNote> town_notes(const World& world, const Towns& towns,
                                 const std::string& source_prefix)
{
    std::vector<TownNote> notes;
    // Ends in an open phrase that the caller completes: with the prefix "IMAGE/" and "TOWNE.NPC",
    // the people's row gives "no 'IMAGE/TOWNE.NPC': the atlas leaves out the towns' people".
    const auto missing = [&source_prefix](const std::string& file) {
        return "no '" + source_prefix + file + "': the atlas leaves out ";
    };
    // The world's own lines say what DATA.OVL and SIGNS.DAT leave out.
    if (world.overlay_state == PartState::absent)
        notes.push_back({every_group,
                         missing(overlay_file_name) +
                             "the maps and people of the towns, dwellings, castles and keeps",
                         false});
    else if (every_file_absent(towns))
        notes.push_back({every_group,
                         "none of the files of the towns, dwellings, castles and keeps (TOWNE, "
                         "DWELLING, CASTLE and KEEP .DAT, .NPC and .TLK) is there: the atlas "
                         "leaves out their maps and people",
                         true});
    else
        for (int group = 0; group < small_map_groups; ++group)
            for (const FilePart& part : file_parts)
                if (towns.groups[group].*part.state == PartState::absent)
                    notes.push_back({group,
                                     missing(file_name(group, part)) + group_owners[group] +
                                         " " + part.left_out,
                                     true});
    // Outside the chain above, so this note can join any of its outcomes.
    if (world.signs_state == PartState::absent)
        notes.push_back({every_group, missing(signs_file_name) + "the words of the signs", false});
    return notes;
}
std::vector<std::string> place_notes(const std::vector<TownNote>& notes, int place)
{
    std::vector<std::string> words;
    // Dividing gives the group: with 32 places in 4 groups, place 9 falls in group 1.
    for (const TownNote& note : notes)
        if (note.group == every_group || note.group == place / places_per_group)
            words.push_back(note.words);
    return words;
}

void print_town_notes(const std::vector<TownNote>& notes)
{
    // The words are passed as an argument, not as the format, so a percent sign in a file's prefix
    // prints as it is.
    for (const TownNote& note : notes)
        if (note.printed)
            print_message("note: %s\n", note.words.c_str());
}
