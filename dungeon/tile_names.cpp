#include "dungeon/tile_names.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "base/byte_order.h"
#include "base/message.h"
#include "base/text_lines.h"
#include "bitmap/bitmap.h"

const char* const look_file_name = "LOOK2.DAT";

namespace {

struct KindLine {
    int first_tile;
    int tile_count;
    const char* name;
};

// The kinds of the item and monster tiles, as the notes on the room file
// list them. Items are drawn with their unit byte + 256; each monster kind
// has four tiles (its animation frames) from 320, so its first tile is
// 320 + 4 * kind. Tiles 492 to 495 also stand, in a room, for a small monster
// chosen when the room is entered; their picture is the whirlpool.
constexpr KindLine built_in_kinds[] = {
    {257, 1, "a chest"},          // unit byte 0x01
    {258, 1, "some gold"},
    {259, 1, "a potion"},
    {260, 1, "a scroll"},
    {261, 1, "a weapon"},
    {262, 1, "a shield"},
    {263, 1, "a key"},
    {264, 1, "a gem"},
    {265, 1, "a helm"},
    {266, 1, "a ring"},
    {267, 1, "some armour"},
    {268, 1, "an amulet"},
    {269, 1, "a torch"},
    {270, 1, "a sandalwood box"},
    {271, 1, "some food"},        // 0x0F
    {286, 1, "a corpse"},         // 0x1E
    {287, 1, "some blood"},       // 0x1F
    {316, 1, "the mark of Doom's final room"},  // 0x3C
    {320, 4, "a wizard"},         // 320 to 335: the party's figures
    {324, 4, "a minstrel"},
    {328, 4, "a fighter"},
    {332, 4, "the Avatar"},
    {336, 4, "a villager"},
    {340, 4, "a merchant"},
    {344, 4, "a jester"},
    {348, 4, "a minstrel"},
    {352, 8, "a prisoner"},
    {360, 4, "a child"},
    {364, 4, "a beggar"},
    {368, 4, "a guard"},          // 372 to 375 unused
    {376, 4, "Blackthorn"},       // 380 to 383 unused
    {384, 4, "a sea horse"},
    {388, 4, "a squid"},
    {392, 4, "a sea serpent"},
    {396, 4, "a shark"},
    {400, 4, "a giant rat"},
    {404, 4, "a bat"},
    {408, 4, "a giant spider"},
    {412, 4, "a ghost"},
    {416, 4, "a slime"},
    {420, 4, "a gremlin"},
    {424, 4, "a mimic"},
    {428, 4, "a reaper"},
    {432, 4, "a gazer"},
    {436, 1, "the Shard"},
    {437, 1, "the Crown"},
    {438, 1, "the Sceptre"},
    {439, 1, "the Amulet"},
    {440, 4, "a gargoyle"},
    {444, 4, "an insect swarm"},
    {448, 4, "an orc"},
    {452, 4, "a skeleton"},
    {456, 4, "a python"},
    {460, 4, "an ettin"},
    {464, 4, "a headless"},
    {468, 4, "a wisp"},
    {472, 4, "a daemon"},
    {476, 4, "a dragon"},
    {480, 4, "a sand trap"},
    {484, 4, "a troll"},
    {488, 1, "a poison field"},
    {489, 1, "a sleep field"},
    {490, 1, "a fire field"},
    {491, 1, "an electric field"},
    {492, 4, "a whirlpool"},
    {496, 4, "a mongbat"},
    {500, 4, "a corpser"},
    {504, 4, "a rot worm"},
    {508, 4, "a shadow lord"},
};

// The terrain and figure tiles whose picture the notes describe, the game
// naming several of them in no words of its own ("*" or "x"): the places of
// the world's maps, the small maps' ladders and stairs, and what stands in
// their towns. A sign's words come from SIGNS.DAT, a person's name from the
// people's files; the pages put those beside these names.
constexpr KindLine built_in_terrain[] = {
    {1, 1, "deep water"},
    {16, 1, "a hut"},
    {17, 1, "the Shrine of the Codex"},
    {18, 1, "a keep"},
    {19, 1, "a village"},
    {20, 1, "a town"},
    {21, 1, "a keep"},
    {22, 1, "a cave"},
    {23, 1, "a mine"},
    {24, 1, "a dungeon"},
    {25, 1, "a shrine"},
    {27, 1, "a lighthouse"},
    {57, 7, "a castle"},
    {89, 1, "a telescope"},
    {137, 1, "a grave"},
    {138, 1, "a tombstone"},
    {160, 1, "a signpost"},
    {164, 1, "a signpost"},
    {196, 4, "stairs"},
    {200, 1, "a ladder up"},
    {201, 1, "a ladder down"},
    {216, 4, "a fountain"},
    {248, 1, "a sign board"},
    {274, 2, "a rider on a horse"},
    {380, 4, "Lord British"},
};

// For a tile that neither the notes nor the game describe: a plain word
// for its kind of cell.
const char* const unknown_terrain_name = "scenery";
const char* const unknown_figure_name = "a figure";

constexpr int terrain_tile_count = 256;
constexpr std::size_t look_table_bytes = 2 * game_tile_count;

void name_kinds(TileNames* names, const KindLine* kinds, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        const int end = kinds[k].first_tile + kinds[k].tile_count;
        for (int tile = kinds[k].first_tile; tile < end; ++tile)
            std::snprintf(names->text[tile], tile_name_bytes, "%s", kinds[k].name);
    }
}

void set_name(TileNames* names, int tile, const char* text, std::size_t length)
{
    std::memcpy(names->text[tile], text, length);
    names->text[tile][length] = '\0';
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The length of text without its trailing blanks.
std::size_t trimmed_length(const char* text, std::size_t length)
{
    while (length > 0 && is_blank(text[length - 1]))
        --length;
    return length;
}

// A name that ends in a colon leads in to words the game adds in play ("a
// clock, showing:" and the time): without them it ends before its last
// clause, or before the colon where it has one clause.
std::size_t without_lead_in(const char* text, std::size_t length)
{
    if (length == 0 || text[length - 1] != ':')
        return length;
    const std::size_t colon = length - 1;
    for (std::size_t at = colon; at > 0; --at)
        if (text[at - 1] == ',')
            return trimmed_length(text, at - 1);
    return trimmed_length(text, colon);
}

// A name of LOOK2.DAT over the tile's name: its printable ASCII characters
// without their outer blanks (a byte of any other kind is passed over),
// then cut to fit and trimmed again where the cut falls on blanks. Nothing
// left, or a name the game gives no plain words, leaves the tile's name as
// it was.
void take_look_name(TileNames* names, int tile, const char* bytes, std::size_t count)
{
    char text[tile_name_bytes];
    std::size_t length = 0;
    for (std::size_t i = 0; i < count && length < tile_name_bytes - 1; ++i)
        if (bytes[i] >= ' ' && bytes[i] <= '~' && (length > 0 || !is_blank(bytes[i])))
            text[length++] = bytes[i];
    length = trimmed_length(text, length);
    if (length == 0 || (length == 1 && (text[0] == 'x' || text[0] == '*')))
        return;
    length = without_lead_in(text, length);
    if (length == 0)
        return;
    set_name(names, tile, text, length);
}

// Why a tile's string cannot be read, or null when it can (its bytes and
// their count stored).
const char* find_look_string(const std::uint8_t* bytes, std::size_t size, int tile,
                             const char** text, std::size_t* length)
{
    const std::size_t offset = get_le16(bytes + 2 * tile);
    if (offset < look_table_bytes)
        return "its offset points into the offset table";
    if (offset >= size)
        return "its offset lies past the end of the file";
    const void* end = std::memchr(bytes + offset, 0, size - offset);
    if (end == nullptr)
        return "its name has no NUL before the end of the file";
    *text = reinterpret_cast<const char*>(bytes + offset);
    *length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - (bytes + offset));
    return nullptr;
}

char* skip_blanks(char* text)
{
    while (is_blank(*text))
        ++text;
    return text;
}

// The longest name a names file may give, in the message that refuses more.
static_assert(tile_name_bytes == 48, "the message below names the longest name");
constexpr const char* name_too_long = "name is longer than 47 bytes";

const char* take_name_line(char* line, void* names)
{
    return apply_name_line(line, static_cast<TileNames*>(names));
}

}  // namespace

void load_built_in_names(TileNames* names)
{
    for (int tile = 0; tile < game_tile_count; ++tile)
        std::snprintf(names->text[tile], tile_name_bytes, "%s",
                      tile < terrain_tile_count ? unknown_terrain_name : unknown_figure_name);
    name_kinds(names, built_in_terrain, std::size(built_in_terrain));
    name_kinds(names, built_in_kinds, std::size(built_in_kinds));
}

const char* tile_name(const TileNames* names, int tile)
{
    if (tile < 0 || tile >= game_tile_count)
        return "an unknown tile";
    return names->text[tile];
}

int apply_look_file(const std::uint8_t* bytes, std::size_t size, TileNames* names,
                    FileFaults* faults)
{
    if (size < look_table_bytes) {
        faults->unreadable = std::to_string(size) + " bytes, shorter than its table of " +
                             std::to_string(game_tile_count) + " offsets";
        return file_unreadable;
    }
    for (int tile = 0; tile < game_tile_count; ++tile) {
        const char* text = nullptr;
        std::size_t length = 0;
        const char* problem = find_look_string(bytes, size, tile, &text, &length);
        if (problem != nullptr)
            leave_out(faults, "the name of tile " + std::to_string(tile) + ": " + problem);
        else
            take_look_name(names, tile, text, length);
    }
    return 0;
}

int load_game_names(Port port, const char* disk_image, TileNames* names, FileFaults* faults)
{
    load_built_in_names(names);
    WholeFile file{};
    const int status =
        read_whole_port_file(port, disk_image, look_file_name, look_file_max_bytes, &file);
    if (status == file_absent)
        return status;
    if (status == file_memory_exhausted)
        return -1;
    if (status != 0) {
        faults->unreadable = "cannot be read";
        return file_unreadable;
    }
    return apply_look_file(file.bytes.get(), static_cast<std::size_t>(file.length), names, faults);
}

const char* apply_name_line(char* line, TileNames* names)
{
    char* comment = std::strchr(line, '#');
    if (comment != nullptr)
        *comment = '\0';
    char* range = skip_blanks(line);
    if (*range == '\0')
        return nullptr;
    char* name = range;
    while (*name != '\0' && !is_blank(*name))
        ++name;
    if (*name != '\0')
        *name++ = '\0';
    int first = 0;
    int last = 0;
    if (!parse_range(range, game_tile_count - 1, &first, &last))
        return "tiles are not FIRST or FIRST-LAST from 0 to 511";
    name = skip_blanks(name);
    const std::size_t length = trimmed_length(name, std::strlen(name));
    if (length == 0)
        return "no name after the tiles";
    if (length >= tile_name_bytes)
        return name_too_long;
    for (std::size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(name[i]) < ' ' || name[i] == '\x7F')
            return "name holds a control character";
    for (int tile = first; tile <= last; ++tile)
        set_name(names, tile, name, length);
    return nullptr;
}

int read_name_overrides(const char* path, TileNames* names)
{
    TileNames changed = *names;
    if (read_text_lines(path, "names", take_name_line, &changed) < 0)
        return -1;
    *names = changed;
    return 0;
}

int load_tile_names(Port port, const char* disk_image, const char* overrides, TileNames* names,
                    int* look_status, FileFaults* look_faults)
{
    *look_status = load_game_names(port, disk_image, names, look_faults);
    if (*look_status < 0)
        return -1;
    return overrides == nullptr ? 0 : read_name_overrides(overrides, names);
}
