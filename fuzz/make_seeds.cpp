// Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/,
// built with the test fixture builders: small well-formed inputs that reach
// every branch the fuzzer should start from. Run it again after a change of
// an input layout: make_seeds FOLDER (the corpus folder).
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "fixtures/bmp_fixture.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "fixtures/look_file.h"
#include "fixtures/lzw_encoder.h"
#include "fixtures/room_builder.h"
#include "fixtures/room_sample.h"
#include "fixtures/town_files.h"
#include "fixtures/world_files.h"
#include "fuzz/overlay_contents.h"
#include "gamedata/tiles_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path corpus_folder;

void save(const std::string& target, const std::string& name, const Bytes& bytes)
{
    std::filesystem::path folder = corpus_folder / target;
    std::filesystem::create_directories(folder);
    write_file((folder / name).string(), bytes);
}

void append_le24(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 3; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Each BMP seed ends in the target's mode byte: palette 0 skipped, 1
// allocated, 2 the caller's; 4 header read first; 8 the caller's pixels.
void bmp_seeds()
{
    const int bit_counts[] = {1, 4, 8, 16, 24, 32};
    for (int bits : bit_counts) {
        Bytes seed = build_bmp(5, 3, bits, full_test_palette(bits), test_pixels(5, 3, bits, 7));
        seed.push_back(1);
        save("bmp_read", std::to_string(bits) + "bit", seed);
    }
    struct Variant {
        const char* name;
        int mode;
        int bits;
        int width;
    };
    const Variant variants[] = {
        {"1bit-wide-skipped-palette", 0, 1, 10},
        {"4bit-odd-given-palette", 2, 4, 3},
        {"8bit-header-first", 1 | 4, 8, 6},
        {"8bit-given-pixels", 2 | 4 | 8, 8, 6},
        {"24bit-given-pixels", 4 | 8, 24, 1},
    };
    for (const Variant& v : variants) {
        Bytes seed = build_bmp(v.width, 2, v.bits, full_test_palette(v.bits),
                               test_pixels(v.width, 2, v.bits, 3));
        seed.push_back(static_cast<std::uint8_t>(v.mode));
        save("bmp_read", v.name, seed);
    }
    Bytes warned = build_bmp(4, 2, 24, {}, test_pixels(4, 2, 24, 5));
    patch_le32(warned, bmp_field::data_size, 0);
    patch_le32(warned, bmp_field::file_size, peek_le32(warned, bmp_field::file_size) + 16);
    warned.push_back(1);
    save("bmp_read", "24bit-both-warnings", warned);
}

// The disk image target's control bytes, then the disk with its trailing
// zero bytes left out (the target fills them in up to the image size).
Bytes disk_seed(int offset_kind, int name_kind, std::uint32_t length, int flags, const Bytes& image)
{
    Bytes seed{static_cast<std::uint8_t>(offset_kind), static_cast<std::uint8_t>(name_kind)};
    append_le24(seed, length);
    seed.push_back(static_cast<std::uint8_t>(flags));
    append_le24(seed, static_cast<std::uint32_t>(image.size()));
    std::size_t used = image.size();
    while (used > 0 && image[used - 1] == 0)
        --used;
    seed.insert(seed.end(), image.begin(), image.begin() + static_cast<std::ptrdiff_t>(used));
    return seed;
}

constexpr int offset_zero = 0;
constexpr int offset_fdi = 1;
constexpr int name_dat = 0;
constexpr int name_cbt = 1;
constexpr int name_lower_dat = 2;
constexpr int name_dotted = 3;
constexpr int flag_exact_case = 0;
constexpr int flag_ignore_case = 1;
constexpr int flag_step_by_step = 2;

void disk_seeds()
{
    // File contents are zeros, so that the seeds stay small.
    Fat12Disk plain(16);
    plain.add_file("DUNGEON.DAT", Bytes(4096));
    save("disk_image", "xdf-dat", disk_seed(offset_zero, name_dat, 4096, 0, plain.disk()));
    save("disk_image", "fdi-dat", disk_seed(offset_fdi, name_dat, 4096, 0, plain.fdi()));
    save("disk_image", "xdf-dat-by-steps",
         disk_seed(offset_zero, name_dat, 4096, flag_step_by_step | flag_ignore_case, plain.disk()));

    Fat12Disk rooms(52);
    rooms.add_file("DUNGEON.CBT", Bytes(39424));
    save("disk_image", "xdf-cbt", disk_seed(offset_zero, name_cbt, 39424, 0, rooms.disk()));

    Fat12Disk scattered(20);
    scattered.add_file("dungeon.dat", Bytes(4096), {7, 3, 9, 2});
    save("disk_image", "lower-case-scattered",
         disk_seed(offset_zero, name_dat, 4096, flag_step_by_step | flag_ignore_case, scattered.disk()));
    save("disk_image", "lower-case-exact",
         disk_seed(offset_zero, name_lower_dat, 4096, flag_step_by_step | flag_exact_case,
                   scattered.disk()));

    Fat12Disk looping(16);
    int entry = looping.add_file("AB.X.Y", Bytes(2048));
    looping.set_fat_entry(3, 2);
    looping.set_size(entry, 5000);
    save("disk_image", "looping-chain-longer-size",
         disk_seed(offset_zero, name_dotted, 4500, 0, looping.disk()));

    Fat12Disk early_end(16);
    early_end.add_file("DUNGEON.DAT", Bytes(1024));
    early_end.set_size(0, 4096);
    save("disk_image", "chain-ends-early", disk_seed(offset_zero, name_dat, 4096, 0, early_end.disk()));
}

Bytes arguments(const std::vector<std::string>& list)
{
    Bytes bytes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            bytes.push_back(0);
        bytes.insert(bytes.end(), list[i].begin(), list[i].end());
    }
    return bytes;
}

void argument_seeds()
{
    const std::vector<std::vector<std::string>> level_lines = {
        {""},
        {"--help"},
        {"--version"},
        {"--pc98", "--disk", "my.fdi", "tiles.bmp"},
        {"--disk", "my.fdi", "--pc", "--x68k"},
        {"--disk"},
        {"a.bmp", "b.bmp"},
        {"-", "--bogus"},
    };
    for (std::size_t i = 0; i < level_lines.size(); ++i)
        save("level_arguments", "line" + std::to_string(i), arguments(level_lines[i]));

    const std::vector<std::vector<std::string>> room_lines = {
        {""},
        {"--help"},
        {"--pc98", "--item", "--enemy", "--west", "shapes.bmp", "mask.bmp"},
        {"--shape-size", "0x10", "020", "--srand", "7", "--order", "3210"},
        {"--trick", "--switch-tile-bg", "--switch-tile-bg-mesh", "--change-tile-border",
         "--change-tile-color", "1", "2", "3", "--half-tone"},
        {"--switch-tile-mesh-color", "255", "0x0", "", "--doom", "--dastard", "--north"},
        {"--srand", "abc", "--show-hidden-enemy", "--show-hidden-item", "--mimic"},
        {"--order", "0123012", "--no-change-pose", "--hide-item-under-enemy",
         "--hide-enemy-on-change-tile"},
        {"--shape-size", "65", "1"},
        {"--change-tile-bg-color", "1", "2"},
        {"a", "b", "c"},
    };
    for (std::size_t i = 0; i < room_lines.size(); ++i)
        save("room_arguments", "line" + std::to_string(i), arguments(room_lines[i]));
}

// The compose target's control bytes (see read_settings and read_entry
// there), then a room record and a few pixel values.
void compose_seeds()
{
    Bytes room_file = make_sample_room_file();
    struct Seed {
        const char* name;
        Bytes control;
        int record;
    };
    const Bytes plain = {
        3, 3, 0x47, 1, 1, 0, 0,                          // tile size, flags, modes, marks
        255, 255, 0, 255, 255, 0, 255, 255, 0,           // switch colours
        255, 0, 255, 255, 0, 255, 255, 0, 255,           // change colours
        4, 5, 0, 1, 2, 3, 1, 2,                          // west, six slots
        0,                                               // catalogue entry 0
        0, 1, 2, 5, 1, 0};                               // draws, mask, extra rows
    Bytes trick = plain;
    trick[4] = 2;                     // trick pictures with new tiles
    trick[5] = 1 | 2 | 4;             // switch border, mesh, bg
    trick[6] = 1 | 8;                 // change border, bg-mesh
    trick[33] = 120;                  // a trick stage of the catalogue
    Bytes made_up = plain;
    made_up[0] = 0;
    made_up[1] = 7;                   // one-pixel-wide, eight-pixel-high tiles
    made_up[2] = 0xFF;
    made_up[33] = 200;                // an entry made up from the bytes that follow
    made_up.insert(made_up.begin() + 34, {3, 9, 1, 2, 3, 4, 5, 6, 8, 0x81, 15});
    const Seed seeds[] = {
        {"plain-room", plain, 0},
        {"trick-stage", trick, 17},
        {"made-up-entry", made_up, 60},
    };
    for (const Seed& s : seeds) {
        Bytes seed = s.control;
        const std::uint8_t* record = room_file.data() + s.record * room_record_size;
        seed.insert(seed.end(), record, record + room_record_size);
        for (int i = 0; i < 64; ++i)
            seed.push_back(static_cast<std::uint8_t>(i * 37));
        save("compose_room", s.name, seed);
    }
}

// Tile file seeds: a whole file, then bare streams (mode 0, the output size
// in two bytes) with resets, codes equal to the next free code, and a
// dictionary that fills up.
void tile_file_seeds()
{
    Bytes tiles(tile_file_bytes);
    // Each tile one colour with a white row that moves from tile to tile:
    // small enough packed for the fuzzer's longest input.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i] = i / 8 % 16 == i / 128 % 16 ? 0xFF
                                              : static_cast<std::uint8_t>(i / 128 % 16 * 0x11);
    LzwEncodeOptions resets;
    resets.reset_every = 400;
    Bytes whole = tile_file_image(tile_file_bytes, encode_lzw(tiles, resets).bytes);
    whole.insert(whole.begin(), 1);
    save("tile_file", "whole-file", whole);

    auto bare = [](const std::string& name, const Bytes& data, const LzwEncodeOptions& options) {
        Bytes seed = {0, static_cast<std::uint8_t>(data.size()),
                      static_cast<std::uint8_t>(data.size() >> 8)};
        Bytes stream = encode_lzw(data, options).bytes;
        seed.insert(seed.end(), stream.begin(), stream.end());
        save("tile_file", name, seed);
    };
    bare("run-of-one-byte", Bytes(3000, 0x11), {});
    Bytes varied(9000);
    for (std::size_t i = 0; i < varied.size(); ++i)
        varied[i] = static_cast<std::uint8_t>(i * i * 2654435761u >> 13);
    bare("full-dictionary", varied, {});
    bare("resets", Bytes(varied.begin(), varied.begin() + 3000), resets);
}

// Tile name seeds: the control bytes (mode, tile, count), then a small
// LOOK2.DAT with shared strings, "x", "*" and a trailing space, or one line
// of a names file.
void tile_name_seeds()
{
    auto seed = [](const std::string& name, std::uint8_t mode, const Bytes& payload) {
        Bytes bytes = {mode, 0xC0, 0x01, 3};  // tile 448, count 3
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        save("tile_names", name, bytes);
    };
    std::vector<int> string_of_tile(look_tiles, 0);
    string_of_tile[1] = 1;
    string_of_tile[2] = 2;
    for (int tile = 448; tile < 452; ++tile)
        string_of_tile[static_cast<std::size_t>(tile)] = 3;
    seed("look-file", 0,
         build_look_file({"a stone", "x", "*", "an orc of the hills  "}, string_of_tile));
    const char* const lines[] = {
        "448-0x1C3 a green orc   # a comment",
        "7 some food",
        "\t0x10\tthe Crown\r\n",
        "5-3 backwards",
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const std::string text = lines[i];
        seed("names-line" + std::to_string(i), 1, Bytes(text.begin(), text.end()));
    }
}

// Surface seeds: a mode byte, the 256 bytes of a chunk table, BRIT.DAT.
// The made-up chunks are small patterns, so that a few of them fit the
// fuzzer's longest input.
void world_surface_seeds()
{
    auto seed = [](const std::string& name, std::uint8_t mode, const Bytes& table, int chunks) {
        Bytes bytes = {mode};
        bytes.insert(bytes.end(), table.begin(), table.end());
        for (int i = 0; i < chunks * 256; ++i)
            bytes.push_back(static_cast<std::uint8_t>(i / 16 % 16 + i / 256 * 16));
        save("world_surface", name, bytes);
    };
    Bytes counted(256, 0xFF);
    const int land[] = {0, 17, 34, 200, 255};
    for (std::size_t i = 0; i < std::size(land); ++i)
        counted[static_cast<std::size_t>(land[i])] = static_cast<std::uint8_t>(i);
    seed("five-chunks", 1, counted, 5);
    seed("five-chunks-one-short", 1, counted, 4);
    Bytes gap = counted;
    gap[34] = 3;
    seed("gap", 1, gap, 5);
    seed("all-sea", 1, Bytes(256, 0xFF), 0);
    Bytes flags(256, 1);
    flags[3] = flags[40] = flags[77] = 0;
    seed("sea-flags", 0, flags, 3);
}

// Sign seeds: a whole SIGNS.DAT of every kind of sign (mode 0), and single
// texts (mode 1).
void world_signs_seeds()
{
    const std::vector<SignRecord> signs = {
        {0, 0, 22, 30, rune_sign_text("abbbbcggd[E@LO]@ROADeggfhhhhi")},
        {0, -1, 100, 200, plain_sign_text("Deep below\n\nmind the drop")},
        {1, 0, 10, 5, plain_sign_text("The Inn")},
        {1, 0, 11, 5, Bytes{0x0A}},
        {32, 1, 31, 0, rune_sign_text("&''(gg)^_@GR\\N@_ONE*gg+,-./0189:;")},
    };
    Bytes file = build_signs_file(signs, 8);
    file.insert(file.begin(), 0);
    save("world_signs", "file", file);
    const char* const texts[] = {"[E@LO]@ROAD", "AgggB@@C", "abcdefghijklmn&'()*+,-./0189:;X"};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        Bytes text = rune_sign_text(texts[i]);
        text.insert(text.begin(), 1);
        save("world_signs", "runes" + std::to_string(i), text);
    }
    Bytes plain = plain_sign_text("Sample Road\nnorth");
    plain.insert(plain.begin(), 1);
    save("world_signs", "plain", plain);
    save("world_signs", "blank-half", Bytes{1, 0x0A});
}

// Overlay seeds: a region byte, then the made-up overlay's own bytes of
// that region (which read well), or a length.
void world_overlay_seeds()
{
    const Bytes overlay = build_overlay(overlay_fuzz_contents());
    struct Region {
        const char* name;
        int at;
        int bytes;
    };
    const Region regions[] = {
        {"chunk-table", overlay_at::chunk_table, 256},
        {"places", overlay_at::entry_maps, overlay_at::place_y + 40 - overlay_at::entry_maps},
        {"shrines", overlay_at::shrine_names, overlay_at::shrine_y + 8 - overlay_at::shrine_names},
        {"common-words", overlay_at::common_words, 2 * 129},
        {"strings", overlay_at::strings, 1024},
        {"sign", overlay_at::sign, overlay_at::sign_bytes + 1},
        {"shops", overlay_at::shop_names, overlay_at::shop_places + 128 - overlay_at::shop_names},
        {"goods", overlay_at::equipment_prices,
         overlay_at::shop_goods + 72 - overlay_at::equipment_prices},
    };
    for (std::size_t i = 0; i < std::size(regions); ++i) {
        Bytes seed = {static_cast<std::uint8_t>(i)};
        const auto first = overlay.begin() + regions[i].at;
        seed.insert(seed.end(), first, first + regions[i].bytes);
        save("world_overlay", regions[i].name, seed);
    }
    const std::size_t length = overlay_at::file_bytes;
    save("world_overlay", "length",
         Bytes{static_cast<std::uint8_t>(std::size(regions)), static_cast<std::uint8_t>(length),
               static_cast<std::uint8_t>(length >> 8)});
}

// People seeds: a mode byte (the group; 4 keeps the length as given), then
// a .NPC with people in every place of the towns' or the keeps' layouts,
// days in and out of order, every kind of figure and dialogue.
void town_people_seeds()
{
    auto entry = [](int type, int dialogue, NpcStop bed, NpcStop work, NpcStop rest,
                    std::array<int, 4> hours) {
        return NpcEntry{type, dialogue, {bed, work, rest}, hours};
    };
    std::array<NpcBlock, 8> blocks{};
    for (int p = 0; p < 8; ++p) {
        auto& block = blocks[static_cast<std::size_t>(p)];
        block[1] = entry(80, 1, {6, 6, 1, 0}, {10, 12, 0, 1}, {12, 14, 0, 2}, {21, 7, 12, 18});
        block[2] = entry(112, 255, {31, 0, 0, 0}, {0, 31, 0, 0}, {31, 31, 0, 0}, {22, 14, 6, 14});
        block[5] = entry(144 + 4 * p, 129 + p, {1, 2, 0, 0}, {3, 4, 1, 0}, {5, 6, 0, 0}, {0, 0, 0, 0});
        block[31] = entry(1 + 30 * p, 0, {7, 7, 0, 0}, {7, 8, 0, 0}, {8, 8, 0, 0}, {24, 3, 99, 255});
    }
    blocks[3][3] = entry(108, 2, {6, 24, -1, 0}, {15, 20, 0, 0}, {16, 20, 0, 0}, {21, 7, 12, 18});
    Bytes towns = build_people_file(blocks);
    towns.insert(towns.begin(), 0);
    save("town_people", "towns", towns);
    blocks[3][3] = {};
    for (std::size_t one_level : {2, 3, 4})  // Farthing, Windemere, Stonegate
        blocks[one_level] = {};
    blocks[7][3] = entry(72, 1, {6, 6, 1, 0}, {10, 20, -1, 0}, {15, 18, 0, 0}, {21, 7, 12, 18});
    Bytes keeps = build_people_file(blocks);
    keeps.insert(keeps.begin(), 3);
    save("town_people", "keeps", keeps);
    Bytes off_map = keeps;
    off_map[1 + npc_schedule_at(7, 3) + 3] = 32;
    save("town_people", "off-map", off_map);
    Bytes short_file(keeps.begin(), keeps.begin() + 1 + 576);
    short_file[0] = 3 | 4;
    save("town_people", "short", short_file);
}

// Talk seeds: whole .TLK files (mode 0) and single lines (mode 1) with
// words, quotes, line breaks, the player's name, every command with its
// operands, OR lines, labels reached each way, strays and the faults the
// game's own scripts hold; one script shared, one cut short.
void town_talk_seeds()
{
    TlkScript unended = talk_script(3, {"Again", "", "", "", "", "{144}{145}So.{255}"});
    unended.last_line_unended = true;
    Bytes file = build_talk_file({
        talk_script(1, {"Marta{1}Weaver", "a tall{2}with a cane.\"", "Good day,{129}!",
                        "I weave{141}cloth{3}.", "Bye{146}", "JOB", "{5}{100}later", "shar",
                        "{135}", "gem", "See{142}SHARD{142}.{133}{176}{177}{181}", "gift",
                        "{134}{8}{134}{65}Take it.{137}{137}", "vow", "{254}{72}{147}Not yet.",
                        "who", "{140}{145}Who art thou?{136}", "ring", "band", "{135}",
                        "It shines{2}gold.", "hat", "Red", "{3}and blue.", "{144}{145}Ah,{129}!",
                        "{144}{146}Join me?", "Pity.", "y", "Aye!{132}", "Mind{1}way.", "n",
                        "Go!{130}", "{144}{147}Guards!{139}{138}{130}", "Never seen.",
                        "{144}{154}{155}{251}{143}{131}"}),
        talk_script(2, {"Pip", "a child{141}{141}\"Hi!\"{145}", "", "{146}", "",
                        "{144}{145}Lost?", "Oh.", "{144}{146}I play{130}."}),
        unended,
    });
    Bytes shared = file;
    put_le16(shared.data() + 8, get_le16(shared.data() + 4));
    file.insert(file.begin(), 0);
    save("town_talk", "file", file);
    shared.insert(shared.begin(), 0);
    save("town_talk", "shared", shared);
    Bytes cut(file.begin(), file.end() - 4);
    save("town_talk", "cut", cut);
    const char* const lines[] = {"Marta{1}Weaver", "a{2}. Yes{2}, no{2}!", "one{141}{3}two{251}",
                                 "  a {5} b  \"quoted\"", "{133}{176}{134}", "{254}", "{140}"};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        Bytes line = talk_text(lines[i]);
        line.insert(line.begin(), 1);
        save("town_talk", "line" + std::to_string(i), line);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::printf("usage: make_seeds CORPUS-FOLDER\n");
        return 1;
    }
    corpus_folder = argv[1];
    bmp_seeds();
    disk_seeds();
    argument_seeds();
    compose_seeds();
    tile_file_seeds();
    tile_name_seeds();
    world_surface_seeds();
    world_signs_seeds();
    world_overlay_seeds();
    town_people_seeds();
    town_talk_seeds();
    return 0;
}
