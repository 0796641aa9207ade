#!/usr/bin/env bash
# The atlas of a game-like sample (bench/game_like_sample.cpp: the sample
# set's game files with busy tiles and varied maps, which compress as a real
# game's do; its 64 level maps, every room picture, both sheets, the world's
# two maps of 4096 x 4096 pixels and the towns' levels, and the pages), each
# figure as a ratio to its floor or bound in the same run:
# - processor time (user and system) of a run with one job, against the
#   floor: zlib's default level deflating all its pictures at a byte a pixel
#   (bench/deflate_floor.cpp), what a plain PNG writer spends on compression
#   alone: at most 0.9;
# - wall time of a run with N jobs, N the machine's cores up to 4, against
#   the floor (at most 0.35) and against the one-job run's processor time over
#   N (at most 1.25);
# - the bytes of its pictures against what `optipng -o2` makes of copies of
#   them saved at zlib's level 1 first (optipng keeps a file it cannot
#   better, which would report ours): at most 1.0;
# - peak memory, the maximum resident set size (GNU time's %M) of a run with
#   as many jobs as the machine has cores, against 64 MiB: under 1.
# Each round runs every side once, and the figures are the medians of the
# rounds. Ends with status 1 when a figure passes its bound.
# usage: bench/atlas_bench.sh [ROUNDS]   (run from the project root)
set -euo pipefail
rounds=${1:-9}
cpu_bound=0.9
wall_floor_bound=0.35
wall_share_bound=1.25
size_bound=1.0
memory_bound_kib=65536

scripts/install-deps optipng time python3
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF -DVAULT_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" \
  --target vaultatlas sample_data deflate_floor game_like_sample >/dev/null
vaultatlas=$(realpath "$build/vaultatlas")
deflate_floor=$(realpath "$build/bench/deflate_floor")
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4

# In memory where possible, so that the disk's writeback does not decide
# the figures.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/sample_data" "$work/sample" >/dev/null
game=$work/game
mkdir -p "$game"
(cd "$work/sample" && cp DUNGEON.DAT DUNGEON.CBT LOOK2.DAT DATA.OVL SIGNS.DAT TILES.16 \
  TOWNE.* DWELLING.* CASTLE.* KEEP.* "$game/")
"$build/bench/game_like_sample" "$game"

# atlas_run JOBS: one run in the game folder, the atlas emptied first.
atlas_run() {
  rm -rf "$work/atlas"
  (cd "$game" && "$vaultatlas" -q --jobs "$1" "$work/atlas")
}

# timed JOBS: "PROCESSOR-NS WALL-NS" of one atlas run.
timed() {
  local TIMEFORMAT='%3U %3S %3R'
  { time atlas_run "$1" >/dev/null; } 2>"$work/time"
  awk '{ printf "%.0f %.0f\n", ($1 + $2) * 1e9, $3 * 1e9 }' "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bytes_of() { find "$1" -name '*.png' -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }'; }

# Once to warm the caches.
atlas_run 1 >/dev/null
: >"$work/one.times"
: >"$work/many.times"
: >"$work/floor.times"
for _ in $(seq "$rounds"); do
  timed 1 >>"$work/one.times"
  timed "$jobs" >>"$work/many.times"
  "$deflate_floor" "$work/atlas/pictures" | awk '{ print $1 }' >>"$work/floor.times"
done
cpu_ns=$(awk '{ print $1 }' "$work/one.times" | median)
one_wall_ns=$(awk '{ print $2 }' "$work/one.times" | median)
many_cpu_ns=$(awk '{ print $1 }' "$work/many.times" | median)
wall_ns=$(awk '{ print $2 }' "$work/many.times" | median)
floor_ns=$(median <"$work/floor.times")

# The peak of a run of its own with every core's writer.
rm -rf "$work/atlas"
/usr/bin/time -f %M -o "$work/memory" bash -c "cd '$game' && '$vaultatlas' -q '$work/atlas'"
peak_kib=$(tail -n 1 "$work/memory")

# The copies for optipng, their streams made again at zlib's level 1.
cp -r "$work/atlas/pictures" "$work/optipng"
python3 - "$work/optipng" <<'EOF'
import os, struct, sys, zlib

def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

for name in os.listdir(sys.argv[1]):
    path = os.path.join(sys.argv[1], name)
    data = open(path, "rb").read()
    chunks, stream, at = [], b"", 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IDAT":
            if not stream:
                chunks.append(None)
            stream += body
        elif kind != b"IEND":
            chunks.append(chunk(kind, body))
    stored = chunk(b"IDAT", zlib.compress(zlib.decompress(stream), 1))
    with open(path, "wb") as out:
        out.write(data[:8] + b"".join(stored if c is None else c for c in chunks)
                  + chunk(b"IEND", b""))
EOF
find "$work/optipng" -name '*.png' -print0 | xargs -0 -n 16 -P "$(nproc)" optipng -quiet -o2

png_count=$(find "$work/atlas/pictures" -name '*.png' | wc -l)
png_bytes=$(bytes_of "$work/atlas/pictures")
optipng_bytes=$(bytes_of "$work/optipng")
awk -v n="$png_count" -v b="$png_bytes" -v o="$optipng_bytes" \
    'BEGIN { printf "%d pictures, %d bytes; optipng -o2: %d bytes\n", n, b, o }'
awk -v f="$floor_ns" -v c="$cpu_ns" -v w1="$one_wall_ns" -v cn="$many_cpu_ns" -v w="$wall_ns" \
    -v j="$jobs" 'BEGIN {
      printf "floor %.1f ms; one job: processor %.1f ms, wall %.1f ms; ", f / 1e6, c / 1e6, w1 / 1e6
      printf "%d jobs: processor %.1f ms, wall %.1f ms\n", j, cn / 1e6, w / 1e6 }'
awk -v c="$cpu_ns" -v f="$floor_ns" -v bound="$cpu_bound" \
    'BEGIN { printf "processor time / floor %.3f (at most %s)\n", c / f, bound }'
awk -v w="$wall_ns" -v f="$floor_ns" -v j="$jobs" -v bound="$wall_floor_bound" \
    'BEGIN { printf "wall time / floor, %d jobs %.3f (at most %s)\n", j, w / f, bound }'
awk -v w="$wall_ns" -v c="$cpu_ns" -v j="$jobs" -v bound="$wall_share_bound" \
    'BEGIN { printf "wall time / (processor time / %d), %d jobs %.3f (at most %s)\n", j, j, w * j / c, bound }'
awk -v p="$png_bytes" -v o="$optipng_bytes" -v bound="$size_bound" \
    'BEGIN { printf "bytes / optipng -o2 %.4f (at most %s)\n", p / o, bound }'
awk -v m="$peak_kib" -v bound="$memory_bound_kib" \
    'BEGIN { printf "peak memory / 64 MiB %.3f (%.1f MiB, under 1)\n", m / bound, m / 1024 }'
awk -v c="$cpu_ns" -v f="$floor_ns" -v w="$wall_ns" -v j="$jobs" -v p="$png_bytes" \
    -v o="$optipng_bytes" -v m="$peak_kib" -v cb="$cpu_bound" -v wf="$wall_floor_bound" \
    -v ws="$wall_share_bound" -v sb="$size_bound" -v mb="$memory_bound_kib" \
    'BEGIN { exit !(c / f <= cb && w / f <= wf && w * j / c <= ws && p / o <= sb && m < mb) }' || {
  echo "a figure passes its bound"
  exit 1
}
