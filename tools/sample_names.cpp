/*
 * Builds the sample's look file from a list of strings and a table that holds, for each tile, the
 * index of its string. A first pass gives every tile a generated name by its range, then single
 * tiles are pointed at the marks, the quest names and the special endings. Those overrides must
 * come after the pass, which writes every entry. build_look_file turns both into bytes.
 */
#include "tools/sample_names.h"

#include <string>

#include "fixtures/look_file.h"

namespace {

constexpr int terrain_tiles = 256;
constexpr int first_monster_tile = 320;
constexpr int tiles_per_row = 16;
constexpr int tiles_per_kind = 4;
constexpr int no_name_tile = 0;     // "x"
constexpr int other_name_tile = 255;  // "*"
constexpr int appended_tile = 256;  // ends in a space
constexpr int lead_in_tile = 250;   // ends in a colon, before words of its own

// The tiles the game's own file leaves without plain words, "*" below 256
// and "x" from 256 on, as the notes list them.
constexpr int unnamed_tiles[] = {89,  137, 138, 160, 164, 192, 193, 194, 195, 204, 205,
                                 206, 207, 208, 209, 210, 211, 216, 217, 218, 219, 248,
                                 274, 275, 276, 277, 278, 284, 285, 372, 373, 374, 375,
                                 380, 381, 382, 383};

// The things of the quest, which the atlas finds by their names.
struct QuestName {
    int tile;
    const char* name;
};
constexpr QuestName quest_names[] = {
    {270, "a sandalwood box of samples"},
    {437, "the Sample Crown"},
    {438, "the Sample Sceptre"},
};

}  // namespace

std::vector<std::uint8_t> make_sample_look_file()
{
    // The order matters: the overrides below refer to these three by index 0, 1 and 2.
    std::vector<std::string> strings = {"x", "*", "a sample of nothing "};
    std::vector<int> string_of_tile(look_tiles);
    auto add = [&strings](const std::string& text) {
        strings.push_back(text);
        return static_cast<int>(strings.size()) - 1;
    };
    for (int tile = 0; tile < look_tiles; ++tile) {
        const auto at = static_cast<std::size_t>(tile);
        if (tile < terrain_tiles && tile % tiles_per_row == 0)
            add("a terrain sample of row " + std::to_string(tile / tiles_per_row));
        else if (tile >= terrain_tiles && tile < first_monster_tile)
            add("a sample item of kind " + std::to_string(tile - terrain_tiles));
        else if (tile >= first_monster_tile && (tile - first_monster_tile) % tiles_per_kind == 0)
            add("a sample figure of kind " +
                std::to_string((tile - first_monster_tile) / tiles_per_kind));
        // A tile that added nothing shares the latest string: tile 16 adds index 4, "row 1", and
        // tiles 17 to 31 reuse it.
        string_of_tile[at] = static_cast<int>(strings.size()) - 1;
    }
    for (int tile : unnamed_tiles)
        string_of_tile[static_cast<std::size_t>(tile)] = tile < terrain_tiles ? 1 : 0;
    string_of_tile[no_name_tile] = 0;
    string_of_tile[other_name_tile] = 1;
    string_of_tile[appended_tile] = 2;
    // Only the one tile is renamed: 437 and 438 leave their group of four, while 436 and 439 keep
    // "kind 29".
    for (const QuestName& quest : quest_names)
        string_of_tile[static_cast<std::size_t>(quest.tile)] = add(quest.name);
    string_of_tile[lead_in_tile] = add("a sample clock, showing:");
    return build_look_file(strings, string_of_tile);
}
