/*
 * Turns the states of the world's files into lines for the reader, walking a table that pairs each
 * file with a pointer to the World member holding its state.
 */
#include "vaultatlas/world_pages/world_notes.h"

#include <iterator>

namespace {

struct WorldFilePart {
    const char* file;
    PartState World::*state;
    const char* left_out;
};

// DATA.OVL's chunk table cuts BRIT.DAT: without it Britannia is left out
// too, which its own line says where BRIT.DAT is absent as well.
const WorldFilePart world_file_parts[] = {
    {"DATA.OVL", &World::overlay_state, "the places, their maps and people, and the shrines"},
    {"BRIT.DAT", &World::surface_state, "Britannia"},
    {"UNDER.DAT", &World::underworld_state, "the underworld"},
    {"SIGNS.DAT", &World::signs_state, "the words of the signs"},
};

std::string left_out(const World& world, const WorldFilePart& part)
{
    // With the overlay absent, a surface in needs_overlay gets no line of its own below, so this
    // line speaks for both.
    if (part.state == &World::overlay_state && world.surface_state == PartState::needs_overlay)
        return "the places, their maps and people, the shrines and Britannia, whose chunks its "
               "table names";
    return part.left_out;
}

}  // namespace

std::vector<std::string> world_absence_notes(const World& world, const std::string& source_prefix)
{
    std::vector<std::string> notes;
    std::string files;
    for (const WorldFilePart& part : world_file_parts) {
        // Every file's name is gathered, present or not, because the list is used only when all
        // are absent.
        files += std::string(files.empty() ? "" : ", ") + part.file;
        if (world.*part.state == PartState::absent)
            notes.push_back("no '" + source_prefix + part.file + "': the atlas leaves out " +
                            left_out(world, part));
    }
    // As many notes as table rows means every file is absent, and one line replaces them all.
    if (notes.size() == std::size(world_file_parts))
        return {"none of the world's files (" + files + ") is there: the atlas holds the "
                "dungeons alone"};
    return notes;
}
