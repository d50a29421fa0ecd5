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
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
for ((shard = 0; shard < shards; ++shard)); do
  ZR5_COPIES_SWEEP=all GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$shard" QT_QPA_PLATFORM=offscreen \
    "$binary" --gtest_filter='Sweep/*' >"$logs/$shard.log" 2>&1 &
done
wait || true
ran="$(cat "$logs"/*.log | grep -c '^\[       OK \]\|^\[  FAILED  \] Sweep.*(' || true)"
failed="$(cat "$logs"/*.log | grep '^\[  FAILED  \] Sweep.*(' | sed 's/^\[  FAILED  \] Sweep\/CopiesAtADistanceTest\.[A-Za-z]*\///; s/, where.*//' | sort -u)"
echo "$failed"
echo "cells run: $ran; failed: $(printf '%s' "$failed" | grep -c . || true)"
[ -z "$failed" ]
