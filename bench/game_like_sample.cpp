// game_like_sample FOLDER: turns a copy of the sample set's game files into
// one whose pictures are as hard to compress as a real game's, for
// bench/atlas_bench.sh. The sample's own tiles are numbered templates of a
// few flat colours, which deflate far more easily than the game's art, and
// its maps are rows of a few ground tiles. This rewrites, in the folder:
// - TILES.16: 512 tiles, none like another, each dithered over the 16
//   colours as the game's art is (terrain in two to four colours with
//   specks, ripples or gradients; figures on black);
// - BRIT.DAT and UNDER.DAT: maps of coasts, seas, plains, forests and
//   mountains grown from smooth noise, with roads, shores and scattered
//   features, as varied as a real world map; BRIT.DAT keeps the chunks that
//   the folder's DATA.OVL lists;
// - the small maps' .DAT files: every level a walled town of rooms,
//   floors, furniture and grounds.
// The rest of the folder (the dungeons' levels and rooms, the tables, the
// people and their words) stays as it is. The same bytes on every run.
#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/file_bytes.h"
#include "fixtures/lzw_encoder.h"
#include "fixtures/world_files.h"
#include "gamedata/tiles_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int tile_size = tile_file_tile_size;
constexpr int tile_count = 512;
constexpr int figure_base = 256;  // tiles from here on are people and creatures
constexpr int world_side = 256;
constexpr int small_side = 32;
constexpr int small_levels = 16;
constexpr int chunk_side = 16;
constexpr std::size_t chunk_table_offset = 0x3886;
constexpr std::uint8_t open_sea_chunk = 0xFF;

struct Random {
    std::uint32_t state;
};

std::uint32_t next(Random* random)
{
    std::uint32_t x = random->state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    random->state = x;
    return x;
}

int below(Random* random, int bound)
{
    return static_cast<int>(next(random) % static_cast<std::uint32_t>(bound));
}

Random seeded(std::uint32_t seed)
{
    return Random{seed * 2654435761u + 0x9E3779B9u};
}

// The 4 x 4 ordered-dither thresholds, 0 to 15.
constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Chosen so that this sample's atlas shows the figures of a real copy of the
// game's: written with zlib at level 6, the world's maps at 8, it takes 1.5
// times the floor of bench/atlas_bench.sh, and its pictures 1.05 times
// optipng -o2's bytes; libdeflate at level 8 makes them smaller than
// optipng does. Six tiles in ten are plain dithers, the rest ripples,
// bricks or specks; a pixel in eight of a dither is a speck of one of its
// two colours; a mark of five pixels on each tile; a map's ground is the
// plain tile of its kind 70 times in 100, a feature on 25 tiles in 1,000.
constexpr int dither_tenths = 6;
constexpr int speck_sixteenths = 2;
constexpr int mark_pixels = 5;
constexpr int plain_percent = 70;
constexpr int feature_per_mille = 25;
constexpr int town_ground_variety = 10;  // one ground tile in this many is not the plain one

enum class Pattern { dither, ripples, bricks, specks, count };

// The colours of a kind of ground, as the game's art keeps its waters blue,
// its grass green and its rock grey: tiles of one kind share them, each
// in a mix of its own.
constexpr int family_count = 8;
constexpr int family_colours[family_count][3] = {
    {1, 9, 3},    // water
    {2, 10, 6},   // grass and brush
    {2, 0, 10},   // forest
    {6, 8, 2},    // hills
    {8, 7, 15},   // mountains and walls
    {6, 8, 7},    // floors and roads
    {4, 12, 14},  // fire and lava
    {5, 13, 1},   // swamp and magic
};

int tile_family(int tile, Random* random)
{
    if (tile < 4 || (tile >= 48 && tile < 64))
        return 0;
    if (tile < 13)
        return 1 + tile % 4;
    return below(random, family_count);
}

// One terrain tile: two colours of its kind's in an ordered dither at one
// of a few levels, shaped by its pattern, and a small mark of the third
// colour at a spot of the tile's own, as the game's tiles of one kind
// share their dither and differ in their details.
void paint_terrain(int tile, std::uint8_t pixels[tile_size][tile_size])
{
    Random random = seeded(static_cast<std::uint32_t>(tile) + 1);
    const int* colours = family_colours[tile_family(tile, &random)];
    const int ground = colours[0];
    const int second = colours[1];
    const int third = colours[2];
    const int roll = below(&random, 10);
    const Pattern pattern = roll < dither_tenths
                                ? Pattern::dither
                                : static_cast<Pattern>(1 + roll % (static_cast<int>(Pattern::count) - 1));
    static constexpr int levels[] = {4, 8, 12};
    const int level = levels[below(&random, 3)];
    const int phase = below(&random, tile_size);
    for (int y = 0; y < tile_size; ++y)
        for (int x = 0; x < tile_size; ++x) {
            int shade = level;
            switch (pattern) {
            case Pattern::dither:
                break;
            case Pattern::ripples:
                shade = (x + phase + (y % 8 < 4 ? y % 4 : 3 - y % 4)) % 8 < 3 ? 15 : level / 2;
                break;
            case Pattern::bricks:
                shade = (y % 4 == 3 || (x + (y / 4 % 2) * 4 + phase) % 8 == 0) ? 15 : level;
                break;
            default:
                shade = below(&random, 16) < level / 2 ? 15 : 0;
                break;
            }
            int colour = shade > bayer[y % 4][x % 4] ? second : ground;
            if (below(&random, 16) < speck_sixteenths)
                colour = below(&random, 2) == 0 ? ground : second;
            pixels[y][x] = static_cast<std::uint8_t>(colour);
        }
    const int mark_x = below(&random, tile_size - 3);
    const int mark_y = below(&random, tile_size - 3);
    const int marks = mark_pixels;
    for (int m = 0; m < marks; ++m)
        pixels[mark_y + below(&random, 3)][mark_x + below(&random, 3)] = static_cast<std::uint8_t>(third);
}

// One figure: a body of dithered colours on black, its outline its own.
void paint_figure(int tile, std::uint8_t pixels[tile_size][tile_size])
{
    Random random = seeded(static_cast<std::uint32_t>(tile) * 7 + 3);
    const int body = 1 + below(&random, 15);
    const int shade = 1 + below(&random, 15);
    const int half_width = 3 + below(&random, 4);
    const int top = 1 + below(&random, 4);
    for (int y = 0; y < tile_size; ++y)
        for (int x = 0; x < tile_size; ++x) {
            const int reach = half_width - (y < top + 3 ? top + 3 - y : 0) + below(&random, 2);
            const bool inside = y >= top && y < tile_size - 1 && x >= 8 - reach && x < 8 + reach;
            int colour = 0;
            if (inside)
                colour = (x * 3 + y * 5 + tile) % 7 > bayer[y % 4][x % 4] / 3 ? body : shade;
            if (inside && below(&random, 24) == 0)
                colour = below(&random, 16);
            pixels[y][x] = static_cast<std::uint8_t>(colour);
        }
}

Bytes busy_tile_file()
{
    Bytes tiles;
    tiles.reserve(tile_file_bytes);
    std::uint8_t pixels[tile_size][tile_size];
    for (int tile = 0; tile < tile_count; ++tile) {
        if (tile < figure_base)
            paint_terrain(tile, pixels);
        else
            paint_figure(tile, pixels);
        for (int y = 0; y < tile_size; ++y)
            for (int x = 0; x < tile_size; x += 2)
                tiles.push_back(static_cast<std::uint8_t>(pixels[y][x] << 4 | pixels[y][x + 1]));
    }
    LzwEncodeOptions options;
    options.reset_when_full = true;
    return tile_file_image(tile_file_bytes, encode_lzw(tiles, options).bytes);
}

// Smooth noise from 0 to 1 over the map: lattice values every `cell`
// tiles, blended between, for a few octaves.
struct Noise {
    std::vector<float> lattice;
    int cells;
};

Noise make_noise(std::uint32_t seed, int cells)
{
    Random random = seeded(seed);
    Noise noise{std::vector<float>(static_cast<std::size_t>((cells + 1) * (cells + 1))), cells};
    for (float& value : noise.lattice)
        value = static_cast<float>(below(&random, 10000)) / 10000.0f;
    return noise;
}

float noise_at(const Noise& noise, int x, int y, int side)
{
    const float fx = static_cast<float>(x) * static_cast<float>(noise.cells) / side;
    const float fy = static_cast<float>(y) * static_cast<float>(noise.cells) / side;
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = fx - static_cast<float>(ix);
    const float ty = fy - static_cast<float>(iy);
    auto at = [&](int cx, int cy) {
        return noise.lattice[static_cast<std::size_t>(cy * (noise.cells + 1) + cx)];
    };
    const float top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
    const float bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

float octaves(const std::array<Noise, 4>& layers, int x, int y, int side)
{
    float sum = 0;
    float weight = 1;
    float total = 0;
    for (const Noise& layer : layers) {
        sum += weight * noise_at(layer, x, y, side);
        total += weight;
        weight /= 2;
    }
    return sum / total;
}

std::array<Noise, 4> noise_layers(std::uint32_t seed)
{
    return {make_noise(seed, 4), make_noise(seed + 1, 9), make_noise(seed + 2, 21),
            make_noise(seed + 3, 53)};
}

// The kinds of ground by height, each a few tiles of its own: the first
// is the plain one, the others its variants.
struct Ground {
    float below_height;
    std::array<std::uint8_t, 4> tiles;
};

// Shores take the tiles 48 to 63 by which of their four sides face water.
constexpr std::uint8_t shore_base = 48;
// Roads take 96 to 111 by which of their four sides lead on.
constexpr std::uint8_t road_base = 96;

std::uint8_t pick_ground(const Ground* grounds, int count, float height, float moisture,
                         Random* random)
{
    int kind = 0;
    while (kind + 1 < count && height >= grounds[kind].below_height)
        ++kind;
    const std::array<std::uint8_t, 4>& tiles = grounds[kind].tiles;
    // Mostly the plain tile; moist ground and chance give the variants.
    const int roll = below(random, 100);
    if (roll < plain_percent)
        return tiles[moisture > 0.55f ? 1 : 0];
    return tiles[static_cast<std::size_t>(1 + roll % 3)];
}

bool is_water(std::uint8_t tile)
{
    return tile >= 1 && tile <= 3;
}

// Land beside water becomes a shore tile facing it.
void add_shores(std::vector<std::uint8_t>* map, int side)
{
    std::vector<std::uint8_t> before = *map;
    for (int y = 1; y + 1 < side; ++y)
        for (int x = 1; x + 1 < side; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * side + x);
            if (is_water(before[i]))
                continue;
            const int sides = (is_water(before[i - side]) ? 1 : 0) |
                              (is_water(before[i + 1]) ? 2 : 0) |
                              (is_water(before[i + side]) ? 4 : 0) |
                              (is_water(before[i - 1]) ? 8 : 0);
            if (sides != 0)
                (*map)[i] = static_cast<std::uint8_t>(shore_base + sides);
        }
}

// Roads wander from one spot to another across the land.
void add_roads(std::vector<std::uint8_t>* map, int side, int roads, Random* random)
{
    for (int r = 0; r < roads; ++r) {
        int x = 16 + below(random, side - 32);
        int y = 16 + below(random, side - 32);
        const int steps = 40 + below(random, 120);
        int last_direction = -1;
        for (int s = 0; s < steps; ++s) {
            const int direction = below(random, 3) == 0 ? below(random, 4) : last_direction;
            const int d = direction < 0 ? 0 : direction;
            const int dx[] = {0, 1, 0, -1};
            const int dy[] = {-1, 0, 1, 0};
            const int nx = x + dx[d];
            const int ny = y + dy[d];
            if (nx < 1 || ny < 1 || nx >= side - 1 || ny >= side - 1)
                break;
            std::uint8_t& tile = (*map)[static_cast<std::size_t>(ny * side + nx)];
            if (is_water(tile))
                break;
            tile = static_cast<std::uint8_t>(road_base + (1 << d) + (d % 2 == 0 ? 5 : 10) % 16);
            x = nx;
            y = ny;
            last_direction = d;
        }
    }
}

// Features scattered over the land: rocks, flowers, stumps, huts, signs.
void scatter_features(std::vector<std::uint8_t>* map, int side, int per_mille, Random* random)
{
    static constexpr std::uint8_t features[] = {64, 65, 66, 67, 70, 72, 75, 76, 80, 81, 88, 89};
    for (std::uint8_t& tile : *map)
        if (!is_water(tile) && below(random, 1000) < per_mille)
            tile = features[below(random, static_cast<int>(sizeof features))];
    (void)side;
}

std::vector<std::uint8_t> grow_map(std::uint32_t seed, const Ground* grounds, int ground_count)
{
    const std::array<Noise, 4> height = noise_layers(seed);
    const std::array<Noise, 4> moisture = noise_layers(seed + 100);
    Random random = seeded(seed + 200);
    std::vector<std::uint8_t> map(static_cast<std::size_t>(world_side) * world_side);
    for (int y = 0; y < world_side; ++y)
        for (int x = 0; x < world_side; ++x)
            map[static_cast<std::size_t>(y * world_side + x)] =
                pick_ground(grounds, ground_count, octaves(height, x, y, world_side),
                            octaves(moisture, x, y, world_side), &random);
    add_shores(&map, world_side);
    add_roads(&map, world_side, 40, &random);
    scatter_features(&map, world_side, feature_per_mille, &random);
    return map;
}

// Britannia: seas, marsh, grass, brush, forest, hills and mountains.
constexpr Ground surface_grounds[] = {
    {0.36f, {1, 1, 1, 1}},       {0.42f, {2, 2, 2, 2}},       {0.46f, {3, 3, 3, 3}},
    {0.49f, {4, 31, 32, 33}},    {0.56f, {5, 34, 35, 36}},    {0.61f, {6, 37, 38, 39}},
    {0.66f, {7, 40, 41, 42}},    {0.70f, {8, 43, 44, 45}},    {0.74f, {9, 46, 47, 68}},
    {2.00f, {10, 11, 12, 69}},
};

// The underworld: its own waters, cave floors, rubble, lava and walls.
constexpr Ground underworld_grounds[] = {
    {0.38f, {1, 1, 1, 1}},       {0.44f, {2, 2, 2, 2}},       {0.47f, {3, 3, 3, 3}},
    {0.55f, {13, 112, 113, 114}}, {0.62f, {14, 115, 116, 117}}, {0.68f, {15, 118, 119, 120}},
    {0.72f, {28, 121, 122, 123}}, {0.76f, {29, 124, 125, 126}}, {2.00f, {30, 127, 71, 73}},
};

// BRIT.DAT: the map's chunks that DATA.OVL's chunk table keeps, in order;
// the rest are open sea.
Bytes surface_file(const std::vector<std::uint8_t>& map, const Bytes& overlay)
{
    Bytes brit;
    for (int n = 0; n < 256; ++n) {
        if (overlay[chunk_table_offset + static_cast<std::size_t>(n)] == open_sea_chunk)
            continue;
        const int cx = n % chunk_side;
        const int cy = n / chunk_side;
        for (int y = 0; y < chunk_side; ++y)
            for (int x = 0; x < chunk_side; ++x)
                brit.push_back(map[static_cast<std::size_t>((cy * chunk_side + y) * world_side +
                                                            cx * chunk_side + x)]);
    }
    return brit;
}

// A small map: grounds, a wall around the town, buildings of floor with
// their walls and doors, furniture and wares inside, people's things about.
void paint_town_level(int file, int level, std::uint8_t* tiles)
{
    Random random = seeded(static_cast<std::uint32_t>(file * 100 + level) + 7);
    static constexpr std::uint8_t grounds[] = {5, 6, 34, 35, 7, 130};
    static constexpr std::uint8_t floors[] = {68, 69, 128, 129, 131, 132, 133, 134};
    static constexpr std::uint8_t walls[] = {77, 78, 79, 140, 141, 142};
    static constexpr std::uint8_t furniture[] = {144, 145, 146, 147, 148, 150, 152, 154,
                                                 156, 158, 170, 171, 172, 174, 176, 178};
    for (int i = 0; i < small_side * small_side; ++i)
        tiles[i] = grounds[below(&random, town_ground_variety) == 0 ? below(&random, 6) : 0];
    const std::uint8_t wall = walls[below(&random, 6)];
    for (int i = 0; i < small_side; ++i) {
        tiles[i] = tiles[(small_side - 1) * small_side + i] = wall;
        tiles[i * small_side] = tiles[i * small_side + small_side - 1] = wall;
    }
    const int buildings = 4 + below(&random, 6);
    for (int b = 0; b < buildings; ++b) {
        const int w = 4 + below(&random, 8);
        const int h = 4 + below(&random, 7);
        const int left = 1 + below(&random, small_side - w - 2);
        const int top = 1 + below(&random, small_side - h - 2);
        const std::uint8_t floor = floors[below(&random, 8)];
        const std::uint8_t building_wall = walls[below(&random, 6)];
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x) {
                const bool edge = y == top || x == left || y == top + h - 1 || x == left + w - 1;
                std::uint8_t tile = edge ? building_wall : floor;
                if (!edge && below(&random, 6) == 0)
                    tile = furniture[below(&random, 16)];
                tiles[y * small_side + x] = tile;
            }
        tiles[(top + h - 1) * small_side + left + w / 2] = 184;  // a door
    }
    tiles[below(&random, small_side * small_side)] = 200;  // ladders
    tiles[below(&random, small_side * small_side)] = 201;
}

Bytes small_map_file(int file)
{
    Bytes maps(static_cast<std::size_t>(small_levels) * small_side * small_side);
    for (int level = 0; level < small_levels; ++level)
        paint_town_level(file, level,
                         maps.data() + static_cast<std::size_t>(level) * small_side * small_side);
    return maps;
}

void rewrite(const std::string& folder, const char* name, const Bytes& bytes)
{
    write_file(folder + "/" + name, bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: game_like_sample FOLDER\n");
        return 1;
    }
    const std::string folder = argv[1];
    Bytes overlay;
    try {
        overlay = read_file(folder + "/DATA.OVL");
    } catch (const std::exception&) {
    }
    if (overlay.size() < chunk_table_offset + 256) {
        std::fprintf(stderr, "error: read '%s/DATA.OVL'\n", folder.c_str());
        return 1;
    }
    const std::vector<std::uint8_t> surface =
        grow_map(11, surface_grounds, static_cast<int>(std::size(surface_grounds)));
    const std::vector<std::uint8_t> underworld =
        grow_map(23, underworld_grounds, static_cast<int>(std::size(underworld_grounds)));
    const char* const small_maps[] = {"TOWNE.DAT", "DWELLING.DAT", "CASTLE.DAT", "KEEP.DAT"};
    // The fixture builders throw when a file cannot be written.
    try {
        rewrite(folder, "TILES.16", busy_tile_file());
        rewrite(folder, "BRIT.DAT", surface_file(surface, overlay));
        rewrite(folder, "UNDER.DAT", build_underworld_file(underworld));
        for (int f = 0; f < 4; ++f)
            rewrite(folder, small_maps[f], small_map_file(f));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "error: %s\n", failure.what());
        return 1;
    }
    return 0;
}
