#!/usr/bin/env bash
# Times whole vaultcell runs on a sample data set (8-bit shape sheet, 1-bit
# mask, 112 rooms with triggers, objects and party starts) against copying
# their output pictures with cp, alternating the two, and prints the ratio of
# the medians for the default run and for a trick run with every mark on, at
# 16- and 64-pixel tiles. The run should cost at most about 1.5 times the copy.
# usage: bench/room_bench.sh [ROUNDS]   (run from the project root)
set -euo pipefail
rounds=${1:-15}
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF -DVAULT_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target vaultcell room_sample >/dev/null
program=$(realpath "$build/vaultcell")

# In memory where possible, so that the disk's writeback does not decide
# the figures; each round writes into emptied folders on both sides.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT

every_mark=(--trick --item --enemy --half-tone
            --switch-tile-border --switch-tile-mesh --switch-tile-bg
            --change-tile-border --change-tile-mesh --change-tile-bg-mesh
            vaultcell.bmp mask.bmp)

now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-6s %-8s %8s %10s %10s %7s\n' tiles run pictures run_ms copy_ms ratio
for tile in 16 64; do
  for kind in default trick; do
    run=$work/$tile-$kind
    mkdir -p "$run" "$run.copy"
    "$build/bench/room_sample" "$run" "$tile"
    args=()
    if [[ $kind == trick ]]; then args=("${every_mark[@]}"); fi

    (cd "$run" && "$program" "${args[@]}")  # warm the caches once
    : >"$run.times"
    : >"$run.copy.times"
    for _ in $(seq "$rounds"); do
      rm -f "$run"/u5.*.bmp
      start=$(now)
      (cd "$run" && "$program" "${args[@]}")
      echo $(( $(now) - start )) >>"$run.times"
      rm -f "$run.copy"/*
      start=$(now)
      cp "$run"/u5.*.bmp "$run.copy/"
      echo $(( $(now) - start )) >>"$run.copy.times"
    done

    count=$(find "$run" -name 'u5.*.bmp' | wc -l)
    rm -rf "$run.copy"
    awk -v t="$tile" -v k="$kind" -v n="$count" \
        -v r="$(median <"$run.times")" -v c="$(median <"$run.copy.times")" \
        'BEGIN { printf "%-6s %-8s %8d %10.2f %10.2f %7.2f\n", t, k, n, r / 1e6, c / 1e6, r / c }'
  done
done
