#include "tools/sample_world.h"

#include <array>
#include <initializer_list>
#include <string>

#include "fixtures/world_files.h"
#include "tools/sample_random.h"
#include "tools/sample_shops.h"

namespace {

constexpr int side = 256;
constexpr int chunk = 16;
constexpr int chunks_a_side = side / chunk;

// Tiles of the surface and the underworld, as the notes number them.
namespace tile {
constexpr std::uint8_t deep_water = 1;
constexpr std::uint8_t hut = 16;
constexpr std::uint8_t codex = 17;
constexpr std::uint8_t keep = 18;
constexpr std::uint8_t village = 19;
constexpr std::uint8_t town = 20;
constexpr std::uint8_t great_keep = 21;
constexpr std::uint8_t cave = 22;
constexpr std::uint8_t mine = 23;
constexpr std::uint8_t dungeon = 24;
constexpr std::uint8_t shrine = 25;
constexpr std::uint8_t lighthouse = 27;
constexpr std::uint8_t castle_first = 57;  // to 63
constexpr std::uint8_t signpost = 164;
constexpr std::uint8_t forest = 8;  // no place's tile
}  // namespace tile

// Plain ground for the rest of the maps: none of the tiles above.
constexpr std::uint8_t surface_ground[] = {2, 3, 4, 5, 5, 5, 6, 6, 7, 8, 9, 10, 11, 12};
constexpr std::uint8_t underworld_ground[] = {13, 14, 15, 15, 15, 28, 29, 30};

struct SamplePlace {
    const char* name;  // in capitals; empty where the game keeps none
    std::uint8_t tile;  // on the surface; 0 for a great castle's block of tiles
    std::uint8_t entry_map;
};

constexpr std::uint8_t great_castle = 0;

// The places in the game's order. The entry maps give each place the maps
// the notes count: towns 2 (Yew a basement and level 0), lighthouses 3,
// huts 1, the great castles 5 (-1 to +3), the other castles 1, the keeps
// 2, 2, 1, 1, 1, 3, 3, 3 (Serpent's Hold -1 to +1).
constexpr SamplePlace sample_places[40] = {
    {"MOONGLOW", tile::town, 0},
    {"BRITAIN", tile::town, 2},
    {"JHELOM", tile::village, 4},
    {"YEW", tile::town, 7},
    {"MINOC", tile::town, 8},
    {"TRINSIC", tile::town, 10},
    {"SKARA BRAE", tile::village, 12},
    {"NEW MAGINCIA", tile::town, 14},
    {"FOGSBANE", tile::lighthouse, 0},
    {"STORMCROW", tile::lighthouse, 3},
    {"GREYHAVEN", tile::lighthouse, 6},
    {"WAVEGUIDE", tile::lighthouse, 9},
    {"IOLO'S HUT", tile::hut, 12},
    {"", tile::hut, 13},
    {"", tile::hut, 14},
    {"", tile::hut, 15},
    {"", great_castle, 1},
    {"", great_castle, 6},
    {"WEST BRITANNY", tile::village, 10},
    {"NORTH BRITANNY", tile::village, 11},
    {"EAST BRITANNY", tile::village, 12},
    {"PAWS", tile::village, 13},
    {"COVE", tile::town, 14},
    {"BUCCANEER'S DEN", tile::town, 15},
    {"ARARAT", tile::keep, 0},
    {"BORDERMARCH", tile::keep, 2},
    {"FARTHING", tile::keep, 4},
    {"WINDEMERE", tile::keep, 5},
    {"STONEGATE", tile::keep, 6},
    {"THE LYCAEUM", tile::great_keep, 7},
    {"EMPATH ABBEY", tile::great_keep, 10},
    {"SERPENT'S HOLD", tile::great_keep, 14},
    {"DECEIT", tile::dungeon, 0},
    {"DESPISE", tile::cave, 0},
    {"DESTARD", tile::cave, 0},
    {"WRONG", tile::dungeon, 0},
    {"COVETOUS", tile::mine, 0},
    {"SHAME", tile::cave, 0},
    {"HYTHLOTH", tile::mine, 0},
    {"DOOM", tile::dungeon, 0},
};

constexpr int first_dungeon = 32;
constexpr int doom = 39;
// A keep that lies in the underworld: forest at its spot on the surface,
// its keep tile there below.
constexpr int ararat = 24;
constexpr int doom_xy = 128;

// Places stand in five rows of eight, one row per group, on land chunks.
int place_x(int place)
{
    return place == doom ? doom_xy : 20 + place % 8 * 28;
}

int place_y(int place)
{
    return place == doom ? doom_xy : 30 + place / 8 * 45;
}

// The ring of chunks at the edge and four inside are open sea.
bool is_open_sea(int n)
{
    const int cx = n % chunks_a_side;
    const int cy = n / chunks_a_side;
    const bool edge = cx == 0 || cy == 0 || cx == chunks_a_side - 1 || cy == chunks_a_side - 1;
    const int inland_sea[][2] = {{3, 2}, {9, 5}, {12, 8}, {6, 11}};
    for (const auto& sea : inland_sea)
        if (cx == sea[0] && cy == sea[1])
            return true;
    return edge;
}

struct SampleShrine {
    const char* virtue;
    const char* mantra;
};

// In mixed case, as the game keeps its virtues and mantras; the shortest of
// two letters.
constexpr SampleShrine sample_shrines[8] = {
    {"Candour", "Lor"}, {"Mercy", "Mir"},    {"Nerve", "Bex"},    {"Fairness", "Ta"},
    {"Giving", "Quo"},  {"Honour", "Zen"},   {"Spirit", "Sol"},   {"Modesty", "Vay"},
};
constexpr int shrine_off_map = 6;

int shrine_x(int s)
{
    return s == shrine_off_map ? 0 : 30 + s * 28;
}

int shrine_y(int s)
{
    return s == shrine_off_map ? 0 : 52;
}

constexpr int codex_x = 140;
constexpr int codex_y = 100;

using Tiles = std::vector<std::uint8_t>;

void put(Tiles& tiles, int x, int y, std::uint8_t value)
{
    tiles.at(static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)) = value;
}

// Ground in patches of 4 x 4 tiles, so that the maps read as land.
template <std::size_t N>
Tiles ground(const std::uint8_t (&kinds)[N], std::uint32_t seed)
{
    Tiles tiles(static_cast<std::size_t>(side) * side);
    SampleRandom random = sample_random(seed);
    std::array<std::uint8_t, (side / 4) * (side / 4)> patches{};
    for (std::uint8_t& patch : patches)
        patch = kinds[next_below(&random, static_cast<int>(N))];
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            put(tiles, x, y, patches[static_cast<std::size_t>(y / 4 * (side / 4) + x / 4)]);
    return tiles;
}

// Lord British's castle and Blackthorn's palace: a block of 57 to 63 around
// the spot.
void put_great_castle(Tiles& tiles, int x, int y)
{
    const int block[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
    for (int i = 0; i < 7; ++i)
        put(tiles, x + block[i][0], y + block[i][1],
            static_cast<std::uint8_t>(tile::castle_first + i));
}

// Signs of the world, on signposts: (x, y, underworld).
struct WorldSignSpot {
    int x;
    int y;
    bool below;
};

constexpr WorldSignSpot world_sign_spots[] = {
    {22, 30, false}, {50, 30, false}, {78, 30, false}, {106, 75, false},
    {134, 75, false}, {100, 200, true}, {60, 60, true},
};

Tiles make_surface_tiles()
{
    Tiles tiles = ground(surface_ground, 5);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (is_open_sea(y / chunk * chunks_a_side + x / chunk))
                put(tiles, x, y, tile::deep_water);
    for (int p = 0; p < 40; ++p) {
        if (p == doom)
            continue;
        if (sample_places[p].tile == great_castle)
            put_great_castle(tiles, place_x(p), place_y(p));
        else
            put(tiles, place_x(p), place_y(p), p == ararat ? tile::forest : sample_places[p].tile);
    }
    for (int s = 0; s < 8; ++s)
        if (s != shrine_off_map)
            put(tiles, shrine_x(s), shrine_y(s), tile::shrine);
    put(tiles, codex_x, codex_y, tile::codex);
    for (const WorldSignSpot& spot : world_sign_spots)
        if (!spot.below)
            put(tiles, spot.x, spot.y, tile::signpost);
    return tiles;
}

Tiles make_underworld_tiles()
{
    Tiles tiles = ground(underworld_ground, 11);
    for (int p = first_dungeon; p < 40; ++p)
        put(tiles, place_x(p), place_y(p), sample_places[p].tile);
    put(tiles, place_x(ararat), place_y(ararat), sample_places[ararat].tile);
    for (const WorldSignSpot& spot : world_sign_spots)
        if (spot.below)
            put(tiles, spot.x, spot.y, tile::signpost);
    return tiles;
}

// Words of our own for the codes of the people's talk; a few codes have none.
constexpr const char* word_list[] = {
    "the",  "and",   "you",    "of",    "to",     "is",    "a",     "in",   "that", "it",
    "for",  "with",  "have",   "this",  "be",     "not",   "are",   "but",  "what", "from",
    "they", "we",    "can",    "there", "will",   "would", "about", "know", "some", "time",
    "good", "Avatar", "Lord",  "sample", "keep",  "town",  "road",  "ship", "gold", "friend",
};
constexpr int empty_word_every = 41;

OverlayContents make_overlay_contents(const std::array<std::uint8_t, 256>& chunk_index)
{
    OverlayContents contents{};
    contents.chunk_index = chunk_index;
    for (int p = 0; p < 40; ++p) {
        const auto at = static_cast<std::size_t>(p);
        contents.place_x[at] = static_cast<std::uint8_t>(place_x(p));
        contents.place_y[at] = static_cast<std::uint8_t>(place_y(p));
        contents.place_names[at] = sample_places[p].name;
    }
    contents.entry_maps = sample_entry_maps();
    for (int s = 0; s < 8; ++s) {
        const auto at = static_cast<std::size_t>(s);
        contents.shrine_x[at] = static_cast<std::uint8_t>(shrine_x(s));
        contents.shrine_y[at] = static_cast<std::uint8_t>(shrine_y(s));
        contents.virtues[at] = sample_shrines[s].virtue;
        contents.mantras[at] = sample_shrines[s].mantra;
    }
    contents.common_words = sample_common_words();
    // Serpent's Hold's sign, in runes in a frame, its two strings meeting
    // inside the frame: "THE SAMPLE HOLD" / "OPEN TO ALL".
    contents.sign = rune_sign_text("abbbbbbbbbbbbbcggd[E@SAMPLE@HOLDe");
    contents.sign_second = rune_sign_text("ggdOPEN@TO@ALLeggfhhhhhhhhhhhhhi");
    add_sample_shops(&contents);
    return contents;
}

// The frame of a rune sign round one line of runes: a top and a bottom row
// and a side on each end, each row but the last ended by "gg".
std::string framed(const std::string& runes, const char* top, const char* sides, const char* bottom)
{
    return std::string(top) + "gg" + sides[0] + runes + sides[1] + "gg" + bottom;
}

WorldBytes joined(std::initializer_list<WorldBytes> parts)
{
    WorldBytes bytes;
    for (const WorldBytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Frame glyphs that are no ASCII rune: the game draws them in a few signs.
constexpr std::uint8_t frame_glyph_0d = 0x0D;
constexpr std::uint8_t frame_glyph_0e = 0x0E;

std::vector<SignRecord> make_signs()
{
    constexpr int world = 0;
    constexpr int moonglow = 1;  // sign places count the small-map places from 1
    constexpr int yew = 4;
    constexpr int fogsbane = 9;
    constexpr int lord_british = 17;
    constexpr int blackthorn = 18;
    constexpr int serpents_hold = 32;
    return {
        // Mixed as the game's signs are: a frame in runes with plain words
        // inside (begun by a plain space), a rune line break and rune spaces,
        // three lines in one frame, 0x0D and 0x0E among the frame, plain
        // digits and marks inside runes.
        {fogsbane, 0, 20, 20, rune_sign_text("g FOGSBANE g)g VISITORS gg WELCOME g")},
        {blackthorn, 0, 10, 5,
         joined({rune_sign_text("abbbbcggd"), plain_sign_text(" THE FIRST LAW:"),
                 WorldBytes{frame_glyph_0d}, rune_sign_text("eggd"),
                 plain_sign_text("obey the crown"), rune_sign_text("eggfhhhi")})},
        {blackthorn, 0, 12, 5,
         joined({WorldBytes{frame_glyph_0e}, rune_sign_text("BEWARE"), plain_sign_text("!"),
                 WorldBytes{frame_glyph_0e}})},
        {world, 0, 134, 75,
         joined({rune_sign_text("gFOUNDED@"), plain_sign_text("1/1/136"),
                 rune_sign_text("\nBY@[E@KI]g")})},
        // The surface: runes in two kinds of frame, every digraph among
        // them, and plain letters.
        {world, 0, 22, 30,
         rune_sign_text(framed("[E@LO]@ROAD", "abbbbbbbbbbbc", "de", "fhhhhhhhhhhhi"))},
        {world, 0, 50, 30,
         rune_sign_text(framed("^_@GR\\N@_ONE", "&''''''''''''(", ")*", "+,,,,,,,,,,,,-"))},
        {world, 0, 78, 30, plain_sign_text("Sample Road\nnorth to the keep")},
        {world, 0, 106, 75, rune_sign_text("./0189:;ggMORE@[AN@ONEgg./0189:;")},
        // The underworld.
        {world, -1, 100, 200, plain_sign_text("Deep below\n\nmind the drop")},
        {world, -1, 60, 60, rune_sign_text(framed("[E@DEEP", "abbbbbbc", "de", "fhhhhhhi"))},
        // Small maps: a two-tile sign and its blank half, a rune sign in a
        // basement (its last row of frame begins with a "g" of its own),
        // plain and rune signs upstairs.
        {moonglow, 0, 10, 5, plain_sign_text("The Sample Inn")},
        {moonglow, 0, 11, 5, WorldBytes{0x0A}},
        {yew, -1, 5, 26, rune_sign_text(framed("CELLAR", "jkkkkkkl", "mn", "gjkkkkl"))},
        {fogsbane, 2, 16, 5, plain_sign_text("Lamp room")},
        {lord_british, 3, 15, 5, rune_sign_text("[RONE@ROOM")},
        {serpents_hold, 1, 31, 0, plain_sign_text("Upper hall")},
    };
}

}  // namespace

std::array<std::uint8_t, 32> sample_entry_maps()
{
    std::array<std::uint8_t, 32> maps{};
    for (std::size_t p = 0; p < maps.size(); ++p)
        maps[p] = sample_places[p].entry_map;
    return maps;
}

std::array<std::string, 129> sample_common_words()
{
    std::array<std::string, 129> words;
    constexpr std::size_t word_count = std::size(word_list);
    for (std::size_t code = 0; code < words.size(); ++code)
        words[code] =
            code % empty_word_every == empty_word_every - 1 ? "" : word_list[code % word_count];
    return words;
}

SampleWorld make_sample_world()
{
    std::array<bool, 256> open_sea{};
    for (int n = 0; n < 256; ++n)
        open_sea[static_cast<std::size_t>(n)] = is_open_sea(n);
    SurfaceFiles surface = build_surface_files(make_surface_tiles(), open_sea);
    SampleWorld world;
    world.overlay = build_overlay(make_overlay_contents(surface.chunk_index));
    world.surface = std::move(surface.brit);
    world.underworld = build_underworld_file(make_underworld_tiles());
    world.signs = build_signs_file(make_signs(), 32);
    return world;
}
