#!/usr/bin/env bash
# Runs every cell of the copies table's sweep (tests/protocol/copies_at_a_distance_test.cpp), in
# shards over the machine's cores, and lists the cells that fail. The test command runs a seeded
# sample of it. With an argument, runs that test binary instead of building the test tree's.
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-}"
if [ -z "$binary" ]; then
  scripts/install-deps.sh
  cmake --preset test >/dev/null
  cmake --build --preset test --target test_protocol
  binary=build/test/bin/test_protocol
fi
shards="$(nproc 2>/dev/null || sysctl -n hw.ncpu)"
# ZR5_COPIES_SWEEP_LOGS names a folder to keep the shards' logs in.
logs="${ZR5_COPIES_SWEEP_LOGS:-}"
if [ -z "$logs" ]; then
  logs="$(mktemp -d)"
  trap 'rm -rf "$logs"' EXIT
fi
mkdir -p "$logs"
for ((shard = 0; shard < shards; ++shard)); do
  ZR5_COPIES_SWEEP=all GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$shard" QT_QPA_PLATFORM=offscreen \
    "$binary" --gtest_filter='Sweep/*' >"$logs/$shard.log" 2>&1 &
done
wait || true
ran="$(cat "$logs"/*.log | grep -c '^\[       OK \]\|^\[  FAILED  \] Sweep.* ms)$' || true)"
failed="$(cat "$logs"/*.log | grep '^\[  FAILED  \] Sweep.* ms)$' | sed 's/^\[  FAILED  \] Sweep\/CopiesAtADistanceTest\.[A-Za-z]*\///; s/, where.*//' | sort -u)"
echo "$failed"
echo "cells run: $ran; failed: $(printf '%s' "$failed" | grep -c . || true)"
# How many cells failed each way.
kinds='a refused save told as a success|a send told as failed|did not say the instrument refused|said of the route|the bottom bar|the notices did not say|slower than clean|waited an answer time-out|did not reach the instrument whole|did not arrive with its bytes|is empty on the instrument but kept|was sent after the refusal|though it refused it|asked again of an instrument|did not say what it took|which it took, was not read|still running'
cat "$logs"/*.log | awk -v kinds="$kinds" '
  /^\[ RUN/ { cell = $4 }
  match($0, kinds) { seen[substr($0, RSTART, RLENGTH) SUBSEP cell] = 1 }
  END {
    for (key in seen) { split(key, part, SUBSEP); count[part[1]]++ }
    for (what in count) printf "  %6d cells: %s\n", count[what], what
  }'
echo "cells whose route words are still open (reported, not checked): $(cat "$logs"/*.log | grep '^\[ open     \]' | sed 's/: .*//' | sort -u | grep -c . || true)"
[ -z "$failed" ]
