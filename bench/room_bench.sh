#!/usr/bin/env bash
# Times whole vaultcell runs against copying their output pictures with cp,
# alternating the two, and prints the ratio of the medians for each case:
# the default run and a trick run with every mark on an 8-bit sheet (with a
# 1-bit mask), and runs with items and enemies on 24-bit sheets whose pixels
# are nearly all of different colours (in order through the colour cube, or
# random) or all of the sixteen EGA colours.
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
items_and_enemies=(--item --enemy)

# tile size, sheet (see bench/room_sample.cpp), name of the argument array
cases=(
  "16 indexed none"
  "16 indexed every_mark"
  "64 indexed none"
  "64 indexed every_mark"
  "16 distinct items_and_enemies"
  "16 random items_and_enemies"
  "64 distinct items_and_enemies"
  "64 ega items_and_enemies"
)

now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-6s %-9s %-18s %8s %10s %10s %7s\n' tiles sheet run pictures run_ms copy_ms ratio
for line in "${cases[@]}"; do
  read -r tile sheet kind <<<"$line"
  run=$work/$tile-$sheet-$kind
  mkdir -p "$run" "$run.copy"
  "$build/bench/room_sample" "$run" "$tile" "$sheet"
  args=()
  if [[ $kind != none ]]; then
    declare -n chosen=$kind
    args=("${chosen[@]}")
    unset -n chosen
  fi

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
  rm -rf "$run" "$run.copy"
  awk -v t="$tile" -v s="$sheet" -v k="$kind" -v n="$count" \
      -v r="$(median <"$run.times")" -v c="$(median <"$run.copy.times")" \
      'BEGIN { printf "%-6s %-9s %-18s %8d %10.2f %10.2f %7.2f\n", t, s, k, n, r / 1e6, c / 1e6, r / c }'
done
