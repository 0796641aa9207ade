// How hard libdeflate works at each kind of the atlas's pictures
// (png/png_stream.h), measured with bench/atlas_bench.sh on its game-like
// sample (levels 10 and up are left out: each of their compressors takes
// 9 MiB, one for every writer thread).
#pragma once

constexpr int world_map_level = 8;
constexpr int town_map_level = 8;
constexpr int room_picture_level = 7;
constexpr int level_map_level = 8;
constexpr int sheet_picture_level = 8;
