#!/usr/bin/env bash
# The atlas of the sample set (64 level maps, every room picture, the level
# sheet, the room sheet, the world's two maps of 4096 x 4096 pixels and the 64
# levels of the towns as PNG files, and the pages, the towns' among them), in
# one run:
# - its time against vaultplan and vaultcell writing the same pictures as BMP
#   files (one vaultplan run and seven vaultcell runs), and the bytes of both;
# - the bytes of its pictures against what `optipng -o2` makes of copies of
#   them: at most 1.1 times;
# - its time against the floor, zlib's default level (6) deflating all its
#   pictures at one byte a pixel, what a plain PNG writer spends on
#   compression alone (bench/deflate_floor.cpp): at most 1.5 times, as the
#   world's maps are deflated harder than the floor deflates them (see
#   vaultatlas/png_file.cpp), and drawn and packed besides, and the towns'
#   pages add megabytes of words that the floor does not write;
# - its peak memory, the maximum resident set size of the run (GNU time's
#   %M): under 64 MiB.
# Times are processor time (user and system) of whole program runs, and of the
# floor's deflating inside its program, so that other work on the machine
# does not decide them; each round runs every side once, and the figures are
# the medians of the rounds. The floor reads back whatever pictures the atlas
# wrote. Ends with status 1 when a figure passes its bound.
# usage: bench/atlas_bench.sh [ROUNDS]   (run from the project root)
set -euo pipefail
rounds=${1:-15}
size_bound=1.1
time_bound=1.5
memory_bound_kib=65536

scripts/install-deps optipng time
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF -DVAULT_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" \
  --target vaultatlas vaultplan vaultcell sample_data deflate_floor >/dev/null
vaultatlas=$(realpath "$build/vaultatlas")
vaultplan=$(realpath "$build/vaultplan")
vaultcell=$(realpath "$build/vaultcell")
deflate_floor=$(realpath "$build/bench/deflate_floor")

# In memory where possible, so that the disk's writeback does not decide
# the figures; each round writes into emptied folders on both sides.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
sample=$work/sample
mkdir -p "$sample"
"$build/tools/sample_data" "$sample"

# The vaultcell option sets whose pictures the atlas shows.
room_runs=("" "--item --enemy" "--item --enemy --north" "--item --enemy --east"
           "--item --enemy --south" "--item --enemy --west"
           "--trick --switch-tile-border --change-tile-mesh")

atlas_run() {
  (cd "$sample" && "$vaultatlas" -q "$work/atlas")
}

bmp_runs() {
  (cd "$work/bmp/plan" && "$vaultplan" --disk "$sample/u5-program.xdf" --x68k \
    "$sample/vaultplan.bmp")
  local i=0 options
  for options in "${room_runs[@]}"; do
    # shellcheck disable=SC2086  # the options split into words on purpose
    (cd "$work/bmp/room$i" && "$vaultcell" --disk "$sample/u5-program.xdf" --x68k $options \
      "$sample/vaultcell.bmp" "$sample/vaultcell-mask.bmp")
    i=$((i + 1))
  done
}

empty_bmp_folders() {
  rm -rf "$work/bmp"
  mkdir -p "$work/bmp/plan"
  local i
  for i in "${!room_runs[@]}"; do
    mkdir -p "$work/bmp/room$i"
  done
}

# processor_ns COMMAND...: the user and system time of the command and its
# children, in nanoseconds.
processor_ns() {
  local TIMEFORMAT='%3U %3S'
  { time "$@" >/dev/null; } 2>"$work/time"
  awk '{ printf "%.0f\n", ($1 + $2) * 1e9 }' "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bytes_of() { find "$1" -name '*.png' -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }'; }

# Once to warm the caches.
rm -rf "$work/atlas"
atlas_run
empty_bmp_folders
bmp_runs
: >"$work/atlas.times"
: >"$work/bmp.times"
: >"$work/floor.times"
for _ in $(seq "$rounds"); do
  rm -rf "$work/atlas"
  processor_ns atlas_run >>"$work/atlas.times"
  empty_bmp_folders
  processor_ns bmp_runs >>"$work/bmp.times"
  "$deflate_floor" "$work/atlas/pictures" | awk '{ print $1 }' >>"$work/floor.times"
done
# The peak of a run of its own, once the rounds are done: GNU time's largest
# resident set, in KiB.
rm -rf "$work/atlas"
/usr/bin/time -f %M -o "$work/memory" bash -c "cd '$sample' && '$vaultatlas' -q '$work/atlas'"
peak_kib=$(tail -n 1 "$work/memory")
atlas_ns=$(median <"$work/atlas.times")
bmp_ns=$(median <"$work/bmp.times")
floor_ns=$(median <"$work/floor.times")

# optipng rewrites the copies in place, trying its filters and zlib settings.
cp -r "$work/atlas/pictures" "$work/optipng"
find "$work/optipng" -name '*.png' -exec optipng -quiet -o2 {} +

png_count=$(find "$work/atlas/pictures" -name '*.png' | wc -l)
bmp_count=$(find "$work/bmp" -name '*.bmp' | wc -l)
png_bytes=$(bytes_of "$work/atlas/pictures")
bmp_bytes=$(find "$work/bmp" -name '*.bmp' -printf '%s\n' | awk '{ s += $1 } END { print s }')
optipng_bytes=$(bytes_of "$work/optipng")
printf '%-6s %8s %12s %10s\n' side pictures bytes median_ms
awk -v n="$png_count" -v b="$png_bytes" -v t="$atlas_ns" \
    'BEGIN { printf "%-6s %8d %12d %10.2f\n", "atlas", n, b, t / 1e6 }'
awk -v n="$bmp_count" -v b="$bmp_bytes" -v t="$bmp_ns" \
    'BEGIN { printf "%-6s %8d %12d %10.2f\n", "bmp", n, b, t / 1e6 }'
awk -v a="$atlas_ns" -v m="$bmp_ns" -v p="$png_bytes" -v q="$bmp_bytes" \
    'BEGIN { printf "time ratio atlas / bmp %.2f, bytes ratio png / bmp %.3f\n", a / m, p / q }'
echo "optipng -o2 bytes of the same pictures: $optipng_bytes"
awk -v f="$floor_ns" 'BEGIN { printf "floor, zlib level 6 at a byte a pixel: %.2f ms\n", f / 1e6 }'
awk -v p="$png_bytes" -v o="$optipng_bytes" -v bound="$size_bound" \
    'BEGIN { printf "bytes ratio png / optipng -o2 %.3f (at most %s)\n", p / o, bound }'
awk -v a="$atlas_ns" -v f="$floor_ns" -v bound="$time_bound" \
    'BEGIN { printf "time ratio atlas / floor %.2f (at most %s)\n", a / f, bound }'
awk -v m="$peak_kib" -v bound="$memory_bound_kib" \
    'BEGIN { printf "peak memory %.1f MiB (under %.0f MiB)\n", m / 1024, bound / 1024 }'
awk -v p="$png_bytes" -v o="$optipng_bytes" -v a="$atlas_ns" -v f="$floor_ns" \
    -v size="$size_bound" -v time="$time_bound" -v m="$peak_kib" -v memory="$memory_bound_kib" \
    'BEGIN { exit !(p / o <= size && a / f <= time && m < memory) }' || {
  echo "a figure passes its bound"
  exit 1
}
