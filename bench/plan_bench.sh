#!/usr/bin/env bash
# Times whole vaultplan runs (24-bit sheet of 64 x 64-pixel tiles) against
# copying their 64 output files with cp, alternating the two in one run, and
# prints the ratio of the medians.
# usage: bench/plan_bench.sh [ROUNDS]   (run from the project root)
set -euo pipefail
rounds=${1:-15}
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVAULT_TESTS=OFF -DVAULT_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target vaultplan plan_bench_data >/dev/null

# In memory where possible, so that the disk's writeback does not decide
# the figures; each round writes into emptied folders on both sides.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run" "$work/copy"
"$build/bench/plan_bench_data" "$work/run"
program=$(realpath "$build/vaultplan")

now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

(cd "$work/run" && "$program")  # warm the caches once
: >"$work/plan.times"
: >"$work/copy.times"
for _ in $(seq "$rounds"); do
  rm -f "$work"/run/u5.*.bmp
  start=$(now)
  (cd "$work/run" && "$program")
  echo $(( $(now) - start )) >>"$work/plan.times"
  rm -f "$work"/copy/*
  start=$(now)
  cp "$work"/run/u5.*.bmp "$work/copy/"
  echo $(( $(now) - start )) >>"$work/copy.times"
done

plan=$(median <"$work/plan.times")
copy=$(median <"$work/copy.times")
awk -v p="$plan" -v c="$copy" 'BEGIN {
  printf "vaultplan run: %.1f ms   cp of its 64 pictures: %.1f ms   ratio: %.2f\n", p / 1e6, c / 1e6, p / c
}'
