#!/usr/bin/env bash
# Installs what is missing, builds every test with the sanitizers and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j "$(nproc 2>/dev/null || sysctl -n hw.ncpu)"
