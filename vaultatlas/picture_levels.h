// How hard libdeflate works at each kind of the atlas's pictures
// (png/png_stream.h), measured on the pictures of bench/atlas_bench.sh's
// game-like sample, which compress as a real game's do. Against optipng -o2's
// bytes of the same pictures, each level saves the most bytes for its time:
// - the world's maps: level 7 takes 45 % of level 8's time for 2 % more
//   bytes, and one map at level 8 would alone outlast all the other pictures
//   on four cores;
// - the rooms: levels 8 and 9 save 3.5 % and 5 % of level 7's bytes, for
//   1.5 and 2 times its time;
// - the towns' levels: level 8 saves 3 % of level 7's bytes for twice its
//   time, level 9 only 1.5 % more for another half of it;
// - the dungeons' level maps and the sheets: a tenth of the bytes, where
//   level 7 is as small as 9 within half a percent.
// Levels 10 and up are left out: each of their compressors takes 9 MiB, one
// for every writer thread.
#pragma once

constexpr int world_map_level = 7;
constexpr int town_map_level = 8;
constexpr int room_picture_level = 9;
constexpr int level_map_level = 7;
constexpr int sheet_picture_level = 7;
