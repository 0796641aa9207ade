// Where the world's tables lie in DATA.OVL, the game's data overlay (48,464
// bytes in the PC/AT release). Offsets are file offsets; numbers are
// little-endian; a name offset of a table is the offset of a NUL-terminated
// string at offset + overlay_string_base. Another release, or a patched
// game, may hold other bytes here: the reader takes what it finds.
#pragma once

constexpr int overlay_file_bytes = 48464;
constexpr int overlay_string_base = 0x10;

// Entries of the tables.
constexpr int place_count = 40;            // 8 towns, dwellings, castles, keeps, dungeons
constexpr int small_map_place_count = 32;  // all but the dungeons
constexpr int shrine_count = 8;            // in virtue order
constexpr int common_word_count = 129;     // codes 0 to 128
constexpr int shop_kind_count = 8;         // dialogue numbers 129 to 136, in their order
constexpr int shop_slot_count = 16;        // per kind; a place of 0 ends the kind's list
constexpr int equipment_count = 48;
constexpr int goods_list_count = 9;        // one per weapons-and-armour shop, in its order
constexpr int goods_list_bytes = 8;        // equipment numbers, then 0xFF
constexpr int meal_price_count = 9;        // one per tavern, in its order
constexpr int inn_count = 6;               // in the inns' order
constexpr int power_word_count = 8;        // in DUNGEON.DAT order

//                                         offset   entries x bytes
constexpr int overlay_equipment_names = 0x1806;  // 48 x 2  name offsets
constexpr int overlay_entry_maps = 0x1E2A;    // 32 x 1  map entered, per small-map place
constexpr int overlay_place_names = 0x1E4A;   // 40 x 2  name offsets; 0 = the game keeps none
constexpr int overlay_place_x = 0x1E9A;       // 40 x 1
constexpr int overlay_place_y = 0x1EC2;       // 40 x 1
constexpr int overlay_shrine_names = 0x1F5E;  // 16 x 2  name offsets: 8 virtues, then 8 mantras
constexpr int overlay_shrine_x = 0x1F7E;      //  8 x 1
constexpr int overlay_shrine_y = 0x1F86;      //  8 x 1
constexpr int overlay_shop_names = 0x21DA;    // 8 x 16 x 2  name offsets, kind by kind
constexpr int overlay_shop_keepers = 0x22DA;  // 8 x 16 x 2  name offsets of the keepers
constexpr int overlay_shop_places = 0x23DA;   // 8 x 16 x 1  places, 1-based; 0 ends a kind
constexpr int overlay_common_words = 0x24F8;  // 129 x 2 word offsets
constexpr int overlay_chunk_table = 0x3886;   // 256 x 1 BRIT.DAT chunk of each surface chunk
constexpr int overlay_equipment_prices = 0x3A92;  // 48 x 2  list prices; 0: never sold
constexpr int overlay_shop_goods = 0x3AF2;        //  9 x 8  equipment numbers of a shop
constexpr int overlay_power_words = 0x4512;       //  8 x 2  word offsets
constexpr int overlay_meal_prices = 0x4C46;       //  9 x 2
constexpr int overlay_inn_nights = 0x4D8E;        //  6 x 1  the price of a night
constexpr int overlay_inn_rooms = 0x4DD4;         //  6 x 1  the rooms
constexpr int overlay_sign = 0x743A;          // 0x68 bytes: the text of one sign, two
constexpr int overlay_sign_bytes = 0x68;      //  strings, the second where the first ends

// The one sign kept here stands in Serpent's Hold (small-map place 31), on
// KEEP.DAT's map 14, at (15, 19).
constexpr int overlay_sign_place = 31;
constexpr int overlay_sign_map = 14;
constexpr int overlay_sign_x = 15;
constexpr int overlay_sign_y = 19;

static_assert(overlay_entry_maps + small_map_place_count == overlay_place_names &&
              overlay_place_names + 2 * place_count == overlay_place_x &&
              overlay_place_x + place_count == overlay_place_y &&
              overlay_place_y + place_count <= overlay_shrine_names &&
              overlay_shrine_names + 4 * shrine_count == overlay_shrine_x &&
              overlay_shrine_x + shrine_count == overlay_shrine_y &&
              overlay_shrine_y + shrine_count <= overlay_common_words &&
              overlay_common_words + 2 * common_word_count <= overlay_chunk_table &&
              overlay_chunk_table + 256 <= overlay_sign &&
              overlay_sign + overlay_sign_bytes <= overlay_file_bytes,
              "the tables follow one another without overlapping, inside the file");

static_assert(overlay_equipment_names + 2 * equipment_count <= overlay_entry_maps &&
              overlay_shrine_y + shrine_count <= overlay_shop_names &&
              overlay_shop_names + 2 * shop_kind_count * shop_slot_count == overlay_shop_keepers &&
              overlay_shop_keepers + 2 * shop_kind_count * shop_slot_count == overlay_shop_places &&
              overlay_shop_places + shop_kind_count * shop_slot_count <= overlay_common_words &&
              overlay_chunk_table + 256 <= overlay_equipment_prices &&
              overlay_equipment_prices + 2 * equipment_count == overlay_shop_goods &&
              overlay_shop_goods + goods_list_count * goods_list_bytes <= overlay_power_words &&
              overlay_power_words + 2 * power_word_count <= overlay_meal_prices &&
              overlay_meal_prices + 2 * meal_price_count <= overlay_inn_nights &&
              overlay_inn_nights + inn_count <= overlay_inn_rooms &&
              overlay_inn_rooms + inn_count <= overlay_sign,
              "the shops' and the quest's tables lie between the others, apart");
