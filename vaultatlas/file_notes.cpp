/*
 * Turns the load states and faults of the world's, the tiles' and the towns' files into one flat
 * list of FileNote, and answers the questions asked of that list. file_notes passes one vector
 * through three builders, so the order of pushing is the order in which notes are printed and
 * shown. The builders choose file, group and wording; add_file_note mostly decides whether a state
 * deserves a note at all. place_notes, print_file_notes and any_warning then read the finished
 * list by group, printed flag and kind, and change nothing in it.
 */
#include "vaultatlas/file_notes.h"

#include <iterator>

#include "base/message.h"
#include "dungeon/tile_names.h"
#include "world/overlay_tables.h"
#include "world/signs.h"

namespace {

// The state and faults are pointers to members, so one loop can read them for each row out of the
// World it is given.
struct WorldFilePart {
    const char* file;
    PartState World::*state;
    FileFaults World::*faults;
    const char* left_out;
};

// DATA.OVL's chunk table cuts BRIT.DAT: without it Britannia is left out
// too, which its own line says where BRIT.DAT is there.
const WorldFilePart world_file_parts[] = {
    {"DATA.OVL", &World::overlay_state, &World::overlay_faults,
     "the places, their maps and people, and the shrines"},
    {"BRIT.DAT", &World::surface_state, &World::surface_faults, "Britannia"},
    {"UNDER.DAT", &World::underworld_state, &World::underworld_faults, "the underworld"},
    {"SIGNS.DAT", &World::signs_state, &World::signs_faults, "the words of the signs"},
};

// The group's places as owners: "the towns'".
constexpr const char* group_owners[small_map_groups] = {"the towns'", "the dwellings'",
                                                        "the castles'", "the keeps'"};

// The same scheme for one group of places. The file's name is not stored whole: the group's stem
// goes before the extension, so these rows serve every group.
struct TownFilePart {
    PartState TownGroup::*state;
    FileFaults TownGroup::*faults;
    const char* extension;
    const char* left_out;  // what the atlas lacks without the file, after the group's owners
};

// The order of the rows is the order of the notes within a group.
constexpr TownFilePart town_file_parts[] = {
    {&TownGroup::maps_state, &TownGroup::maps_faults, ".DAT", "maps"},
    {&TownGroup::people_state, &TownGroup::people_faults, ".NPC", "people"},
    {&TownGroup::talk_state, &TownGroup::talk_faults, ".TLK", "people's names and words"},
};

// Goes on the places' own pages, so it says less than the DATA.OVL row above, which also speaks of
// the shrines.
constexpr const char* towns_of_overlay =
    "the maps and people of the towns, dwellings, castles and keeps";

// The note of a file in one of its states: absent, failed (the whole left
// out) or read with records left out; nothing for a file used whole or one
// that waits for another.
void add_file_note(std::vector<FileNote>* notes, int group, const std::string& file,
                   PartState state, const FileFaults& faults, const std::string& left_out,
                   bool printed)
{
    // An absent file gives a plain note with an empty left_out, while a failed one gives a warning
    // that carries it. A file that was read with 2 bad records gives a warning whose left_out is
    // "2 records of 'TOWNE.NPC'". The state needs_overlay matches no branch and adds nothing.
    const std::string named = "'" + file + "'";
    if (state == PartState::absent)
        notes->push_back(
            {NoteKind::note, group, "no " + named + ": the atlas leaves out " + left_out, printed, ""});
    else if (state == PartState::failed)
        notes->push_back({NoteKind::warning, group,
                          named + ": " + fault_words(faults) + ": the atlas leaves out " + left_out,
                          printed, left_out});
    else if (state == PartState::ready && faults.left_out > 0)
        notes->push_back({NoteKind::warning, group, named + ": " + fault_words(faults), printed,
                          std::to_string(faults.left_out) +
                              (faults.left_out == 1 ? " record of " : " records of ") + named});
}

// Pushes either one note that stands for all the world's files, or what each file has to say for
// itself.
void add_world_notes(std::vector<FileNote>* notes, const World& world, const std::string& prefix)
{
    std::string files;
    int absent = 0;
    for (const WorldFilePart& part : world_file_parts) {
        files += std::string(files.empty() ? "" : ", ") + part.file;
        // The member pointer binds before the comparison, whose true adds 1.
        absent += world.*part.state == PartState::absent;
    }
    // One file that is there, even an unreadable one, makes this false, and its own warning is
    // then told below.
    if (absent == static_cast<int>(std::size(world_file_parts))) {
        notes->push_back({NoteKind::note, index_only,
                          "none of the world's files (" + files +
                              ") is there: the atlas holds the dungeons alone",
                          true, ""});
        // Going on would repeat the same news once for each file.
        return;
    }
    for (const WorldFilePart& part : world_file_parts) {
        std::string left_out = part.left_out;
        // Comparing the member pointers finds the DATA.OVL row. A BRIT.DAT that waits for the
        // table gets no line of its own, so its loss has to be told in this one.
        if (part.state == &World::overlay_state && world.surface_state == PartState::needs_overlay)
            left_out = "the places, their maps and people, the shrines and Britannia, whose "
                       "chunks its table names";
        add_file_note(notes, index_only, prefix + part.file, world.*part.state,
                      world.*part.faults, left_out, true);
    }
}

// The reader of this file gives a status number and no PartState, so the status is translated
// first and then takes the common path.
void add_look_note(std::vector<FileNote>* notes, const LookFileRead& look,
                   const std::string& prefix)
{
    // Any status but file_unreadable and 0 counts as absent, and so stays silent.
    const PartState state = look.status == file_unreadable ? PartState::failed
                            : look.status == 0             ? PartState::ready
                                                           : PartState::absent;
    // The built-in names stand in without a word where the game has none.
    if (state != PartState::absent)
        add_file_note(notes, index_only, prefix + look_file_name, state, look.faults,
                      "the game's names of the tiles", true);
}

// A file in any other state, failed ones included, gives false, and the files are then told of one
// by one.
bool every_town_file_absent(const Towns& towns)
{
    for (const TownGroup& group : towns.groups)
        for (const TownFilePart& part : town_file_parts)
            if (group.*part.state != PartState::absent)
                return false;
    return true;
}

// While DATA.OVL is not ready, one line for every group takes the place of the towns' files' own
// lines, whose states are not looked at. The lines added with printed false go on the places'
// pages only, since add_world_notes has already pushed one for the same file.
void add_town_notes(std::vector<FileNote>* notes, const World& world, const Towns& towns,
                    const std::string& prefix)
{
    // The world's own lines say what DATA.OVL and SIGNS.DAT leave out, when
    // they leave out all of it.
    if (world.overlay_state != PartState::ready)
        add_file_note(notes, every_group, prefix + overlay_file_name, world.overlay_state,
                      world.overlay_faults, towns_of_overlay, false);
    // This note is printed, because no line of the world's files says it.
    if (world.overlay_state == PartState::ready && every_town_file_absent(towns))
        notes->push_back({NoteKind::note, every_group,
                          "none of the files of the towns, dwellings, castles and keeps (TOWNE, "
                          "DWELLING, CASTLE and KEEP .DAT, .NPC and .TLK) is there: the atlas "
                          "leaves out their maps and people",
                          true, ""});
    else if (world.overlay_state == PartState::ready)
        for (int group = 0; group < small_map_groups; ++group)
            for (const TownFilePart& part : town_file_parts)
                add_file_note(notes, group,
                              prefix + small_map_file_stem(static_cast<PlaceGroup>(group)) +
                                  part.extension,
                              towns.groups[group].*part.state, towns.groups[group].*part.faults,
                              std::string(group_owners[group]) + " " + part.left_out, true);
    // A SIGNS.DAT that was read with bad records is passed over here, so that warning stays on the
    // index page alone.
    if (world.signs_state != PartState::ready)
        add_file_note(notes, every_group, prefix + signs_file_name, world.signs_state,
                      world.signs_faults, "the words of the signs", false);
}

}  // namespace

std::vector<FileNote> file_notes(const World& world, const Towns& towns, const LookFileRead& look,
                                 const std::string& source_prefix)
{
    std::vector<FileNote> notes;
    add_world_notes(&notes, world, source_prefix);
    add_look_note(&notes, look, source_prefix);
    add_town_notes(&notes, world, towns, source_prefix);
    return notes;
}

// The division gives the place's group: 32 places in four groups are 8 to a group, so place 13
// belongs to group 13 / 8 = 1. No place from 0 up gives -2, so the notes for the index only drop
// out by themselves.
std::vector<std::string> place_notes(const std::vector<FileNote>& notes, int place)
{
    std::vector<std::string> words;
    for (const FileNote& note : notes)
        if (note.group == every_group || note.group == place / places_per_group)
            words.push_back(note.words);
    return words;
}

void print_file_notes(const std::vector<FileNote>& notes, bool quiet)
{
    // The words go in as an argument and not as the format, so a percent sign in a file's prefix
    // is printed as it is.
    for (const FileNote& note : notes)
        if (note.printed && !(quiet && note.kind == NoteKind::note))
            print_message("%s: %s\n", note.kind == NoteKind::note ? "note" : "warning",
                          note.words.c_str());
}

// Absent files do not count, as they give notes. A failed DATA.OVL stands in the list twice, for
// the index and for the places, which makes no difference to a yes or no.
bool any_warning(const std::vector<FileNote>& notes)
{
    for (const FileNote& note : notes)
        if (note.kind == NoteKind::warning)
            return true;
    return false;
}
