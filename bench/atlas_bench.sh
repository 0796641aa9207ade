#!/usr/bin/env bash
# Times the whole atlas of the sample set (64 level maps and every room
# picture as PNG files, and the pages) against vaultplan and vaultcell writing
# the same pictures as BMP files (one vaultplan run and seven vaultcell runs),
# alternating the two, and prints the ratio of the medians and the bytes of
# the pictures on both sides.
# usage: bench/atlas_bench.sh [ROUNDS]   (run from the project root)
set -euo pipefail
rounds=${1:-15}
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF -DVAULT_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target vaultatlas vaultplan vaultcell sample_data >/dev/null
vaultatlas=$(realpath "$build/vaultatlas")
vaultplan=$(realpath "$build/vaultplan")
vaultcell=$(realpath "$build/vaultcell")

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
  rm -rf "$work/atlas"
  (cd "$sample" && "$vaultatlas" "$work/atlas")
}

bmp_runs() {
  rm -rf "$work/bmp"
  mkdir -p "$work/bmp/plan"
  (cd "$work/bmp/plan" && "$vaultplan" --disk "$sample/u5-program.xdf" --x68k \
    "$sample/vaultplan.bmp")
  local i=0 options
  for options in "${room_runs[@]}"; do
    mkdir -p "$work/bmp/room$i"
    # shellcheck disable=SC2086  # the options split into words on purpose
    (cd "$work/bmp/room$i" && "$vaultcell" --disk "$sample/u5-program.xdf" --x68k $options \
      "$sample/vaultcell.bmp" "$sample/vaultcell-mask.bmp")
    i=$((i + 1))
  done
}

now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

atlas_run  # warm the caches once
bmp_runs
: >"$work/atlas.times"
: >"$work/bmp.times"
for _ in $(seq "$rounds"); do
  start=$(now); atlas_run; echo $(( $(now) - start )) >>"$work/atlas.times"
  start=$(now); bmp_runs; echo $(( $(now) - start )) >>"$work/bmp.times"
done

png_count=$(find "$work/atlas/pictures" -name '*.png' | wc -l)
bmp_count=$(find "$work/bmp" -name '*.bmp' | wc -l)
png_bytes=$(find "$work/atlas/pictures" -name '*.png' -printf '%s\n' | awk '{ s += $1 } END { print s }')
bmp_bytes=$(find "$work/bmp" -name '*.bmp' -printf '%s\n' | awk '{ s += $1 } END { print s }')
printf '%-6s %8s %12s %10s\n' side pictures bytes median_ms
awk -v n="$png_count" -v b="$png_bytes" -v t="$(median <"$work/atlas.times")" \
    'BEGIN { printf "%-6s %8d %12d %10.2f\n", "atlas", n, b, t / 1e6 }'
awk -v n="$bmp_count" -v b="$bmp_bytes" -v t="$(median <"$work/bmp.times")" \
    'BEGIN { printf "%-6s %8d %12d %10.2f\n", "bmp", n, b, t / 1e6 }'
awk -v a="$(median <"$work/atlas.times")" -v m="$(median <"$work/bmp.times")" \
    -v p="$png_bytes" -v q="$bmp_bytes" \
    'BEGIN { printf "time ratio atlas / bmp %.2f, bytes ratio png / bmp %.3f\n", a / m, p / q }'
