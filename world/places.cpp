/*
 * Builds the 40 place records from a fixed line per place, the DATA.OVL tables and, when one is
 * given, the surface map. read_places fills the array in table order, so a place's index alone
 * decides its group, its slot in its file and whether it is a dungeon. The tile at a place's spot
 * may then refine its kind. small_map_levels works on the filled array, since a place's maps end
 * where the next place's begin, and its result feeds has_level and levels_text.
 */
#include "world/places.h"

#include <iterator>

#include "dungeon/dungeons.h"
#include "world/reader_case.h"

namespace {

// What the tables of DATA.OVL don't supply for a place. The lines are matched to the tables by
// index alone, so their order must not change.
struct PlaceLine {
    const char* built_in_name;  // null for the dungeons: dungeon/dungeons.h names them
    PlaceGroup group;
    PlaceKind kind;  // until the surface shows another kind of the group
    int basements;   // levels below the entry map
    bool on_surface;
};

using G = PlaceGroup;
using K = PlaceKind;

// Line by line the notes' list of places.
constexpr PlaceLine place_lines[place_count] = {
    // built-in name          group        kind           basements  on surface
    {"Moonglow",              G::town,     K::town,       0, true},
    {"Britain",               G::town,     K::town,       0, true},
    {"Jhelom",                G::town,     K::town,       0, true},
    {"Yew",                   G::town,     K::town,       1, true},
    {"Minoc",                 G::town,     K::town,       0, true},
    {"Trinsic",               G::town,     K::town,       0, true},
    {"Skara Brae",            G::town,     K::town,       0, true},
    {"New Magincia",          G::town,     K::town,       0, true},
    {"Fogsbane",              G::dwelling, K::lighthouse, 0, true},
    {"Stormcrow",             G::dwelling, K::lighthouse, 0, true},
    {"Greyhaven",             G::dwelling, K::lighthouse, 0, true},
    {"Waveguide",             G::dwelling, K::lighthouse, 0, true},
    {"Iolo's Hut",            G::dwelling, K::hut,        0, true},
    {"Sutek's Hut",           G::dwelling, K::hut,        0, true},
    {"Sin Vraal's Hut",       G::dwelling, K::hut,        0, true},
    {"Grendel's Hut",         G::dwelling, K::hut,        0, true},
    {"Lord British's Castle", G::castle,   K::castle,     1, true},
    {"Blackthorn's Palace",   G::castle,   K::castle,     1, true},
    {"West Britanny",         G::castle,   K::castle,     0, true},
    {"North Britanny",        G::castle,   K::castle,     0, true},
    {"East Britanny",         G::castle,   K::castle,     0, true},
    {"Paws",                  G::castle,   K::castle,     0, true},
    {"Cove",                  G::castle,   K::castle,     0, true},
    {"Buccaneer's Den",       G::castle,   K::castle,     0, true},
    {"Ararat",                G::keep,     K::keep,       0, true},
    {"Bordermarch",           G::keep,     K::keep,       0, true},
    {"Farthing",              G::keep,     K::keep,       0, true},
    {"Windemere",             G::keep,     K::keep,       0, true},
    {"Stonegate",             G::keep,     K::keep,       0, true},
    {"The Lycaeum",           G::keep,     K::keep,       0, true},
    {"Empath Abbey",          G::keep,     K::keep,       0, true},
    {"Serpent's Hold",        G::keep,     K::keep,       1, true},
    {nullptr,                 G::dungeon,  K::dungeon,    0, true},  // Deceit
    {nullptr,                 G::dungeon,  K::dungeon,    0, true},  // Despise
    {nullptr,                 G::dungeon,  K::dungeon,    0, true},  // Destard
    {nullptr,                 G::dungeon,  K::dungeon,    0, true},  // Wrong
    {nullptr,                 G::dungeon,  K::dungeon,    0, true},  // Covetous
    {nullptr,                 G::dungeon,  K::dungeon,    0, true},  // Shame
    {nullptr,                 G::dungeon,  K::dungeon,    0, true},  // Hythloth
    {nullptr,                 G::dungeon,  K::dungeon,    0, false}, // Doom
};

// Indexed by the value of PlaceGroup, whose first four groups must keep this order; dungeon has no
// entry.
constexpr const char* small_map_file_stems[] = {"TOWNE", "DWELLING", "CASTLE", "KEEP"};

// Indexed by the value of PlaceKind, so the words follow the enum's order.
constexpr const char* kind_words[] = {"town", "village", "castle", "keep", "lighthouse",
                                      "hut", "cave", "mine", "dungeon"};
// Holds the count to the enum as long as dungeon stays its last kind; two words swapped would
// still pass.
static_assert(std::size(kind_words) == static_cast<std::size_t>(PlaceKind::dungeon) + 1);

struct KindTile {
    int tile;
    PlaceKind kind;
};

// The surface's tiles of the places that have small maps, and of the
// dungeons' entrances.
constexpr KindTile settlement_tiles[] = {
    {16, K::hut},
    {18, K::keep},
    {19, K::village},
    {20, K::town},
    {21, K::keep},  // the Lycaeum, Empath Abbey and Serpent's Hold
    {27, K::lighthouse},
};
// The tiles of a great castle, which covers several around its spot.
constexpr int first_castle_tile = 57;
constexpr int last_castle_tile = 63;
constexpr KindTile entrance_tiles[] = {
    {22, K::cave},
    {23, K::mine},
    {24, K::dungeon},
};

// Writes *kind on a match and leaves it alone otherwise, which kind_on_surface relies on for its
// default.
bool find_kind(const KindTile* tiles, std::size_t count, int tile, PlaceKind* kind)
{
    for (std::size_t i = 0; i < count; ++i)
        if (tiles[i].tile == tile) {
            *kind = tiles[i].kind;
            return true;
        }
    return false;
}

// Starts from the line's kind and lets the tile replace it, so the returned bool isn't needed.
// Paws, a castle in its line, becomes a village on tile 19 and stays a castle on a tile of no
// place.
PlaceKind kind_on_surface(const PlaceLine& line, int tile)
{
    PlaceKind kind = line.kind;
    tile_shows_group(line.group, tile, &kind);
    return kind;
}

}  // namespace

const char* built_in_place_name(int place)
{
    // Place must be 0 to 39, as nothing checks it here. Place 39 gives dungeons[7].
    if (place >= first_dungeon_place)
        return dungeons[place - first_dungeon_place].name;
    return place_lines[place].built_in_name;
}

bool tile_shows_group(PlaceGroup group, int tile, PlaceKind* kind)
{
    // Entrance tiles count for dungeons alone, and settlement tiles never do. Among the four
    // small-map groups no difference is made: a keep on tile 16 reads as a hut.
    if (group == G::dungeon)
        return find_kind(entrance_tiles, std::size(entrance_tiles), tile, kind);
    // Both ends belong to the range, so seven tiles show a castle.
    if (tile >= first_castle_tile && tile <= last_castle_tile) {
        *kind = K::castle;
        return true;
    }
    return find_kind(settlement_tiles, std::size(settlement_tiles), tile, kind);
}

const char* small_map_file_stem(PlaceGroup group)
{
    // Must come before the lookup: the dungeon group's value, 4, lies past the end of the stems.
    if (group == G::dungeon)
        return nullptr;
    return small_map_file_stems[static_cast<int>(group)];
}

const char* place_kind_word(PlaceKind kind)
{
    return kind_words[static_cast<int>(kind)];
}

// Fills all 40 entries. The surface may be null, and then each place keeps the kind of its line.
void read_places(const OverlayTables& tables, const WorldMap* surface, Place places[place_count])
{
    for (int p = 0; p < place_count; ++p) {
        const PlaceLine& line = place_lines[p];
        const bool small_map = p < first_dungeon_place;
        Place& place = places[p];
        // Clears whatever the caller's array held before, so it can be filled again.
        place = Place{};
        place.group = line.group;
        // Place 17, for example, is number 1 in CASTLE, and place 34 is map dungeon 2. The field
        // that doesn't apply is -1.
        place.file_place = small_map ? p % places_per_group : -1;
        place.map_dungeon = small_map ? -1 : p - first_dungeon_place;
        place.entry_map = small_map ? tables.entry_map[p] : -1;
        place.x = tables.place_x[p];
        place.y = tables.place_y[p];
        place.on_surface = line.on_surface;
        place.in_underworld = !small_map;
        place.game_name = tables.place_names[p];
        // An empty game name stands both for a place the game leaves unnamed and for a name that
        // couldn't be read, so either gets the built-in one.
        place.name =
            place.game_name.empty() ? built_in_place_name(p) : reader_case(place.game_name);
        // Doom has coordinates too, but the surface tile there says nothing about it, so it is
        // treated as if no surface were given.
        const bool seen = surface != nullptr && line.on_surface;
        place.surface_tile = seen ? tile_at(*surface, place.x, place.y) : -1;
        place.kind = seen ? kind_on_surface(line, place.surface_tile) : line.kind;
    }
}

// Works out the run of maps from this place's lowest to just before the next one's. If Yew's entry
// map were 6 and Minoc's 7, Yew's basement would make first_map 5 and end 7: two maps, levels -1
// and 0.
bool small_map_levels(const Place places[place_count], int place, SmallMapLevels* levels)
{
    *levels = SmallMapLevels{};
    if (place < 0 || place >= first_dungeon_place)
        return false;
    // Counts basements below the entry map, so a neighbour's basement ends this place's run one
    // map sooner.
    auto lowest_map = [places](int p) { return places[p].entry_map - place_lines[p].basements; };
    // Places 7, 15, 23 and 31 close their files. The place after them belongs to another file with
    // its own map numbers, or is a dungeon with entry map -1, so the file's size is the end
    // instead.
    const bool last_of_file = place % places_per_group == places_per_group - 1;
    const int end = last_of_file ? small_file_maps : lowest_map(place + 1);
    levels->first_map = lowest_map(place);
    levels->map_count = end - levels->first_map;
    levels->lowest_level = -place_lines[place].basements;
    // The entry map must lie before the end, which also makes the map count at least 1, as
    // first_map is never above the entry map. Two neighbours without basements that share an entry
    // map fail here, as do maps out of order. The last test catches a next place whose lowest map
    // is past the file.
    const bool follows_rule = levels->first_map >= 0 && places[place].entry_map < end &&
                              end <= small_file_maps;
    // A refused place keeps no half-worked numbers: its map count is 0, for which has_level is
    // false at every level.
    if (!follows_rule)
        *levels = SmallMapLevels{};
    return follows_rule;
}

bool has_level(const SmallMapLevels& levels, int level)
{
    // The upper bound is exclusive: lowest level -1 with two maps has levels -1 and 0, not 1.
    return level >= levels.lowest_level && level < levels.lowest_level + levels.map_count;
}

std::string levels_text(const SmallMapLevels& levels)
{
    // With lowest level -1 and five maps the highest is 3. Expects a map count of at least 1, as
    // small_map_levels gives when it returns true.
    const int highest = levels.lowest_level + levels.map_count - 1;
    if (highest == levels.lowest_level)
        return "only level " + std::to_string(highest);
    return "levels " + std::to_string(levels.lowest_level) + " to " + std::to_string(highest);
}
