#!/usr/bin/env bash
# Installs what is missing, builds every test with the sanitizers, compiles the program with clang
# too, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset test >/dev/null
cmake --build --preset test
# Every source of the program compiled with clang as well, warnings as errors: a change only gcc
# accepts does not pass.
cmake --preset clang >/dev/null
cmake --build --preset clang
# The libraries clang made keep to the layers at link level too.
scripts/check-link-layers.sh build/clang scripts/link-layers-tolerated.txt
ctest --preset test -j "$(nproc 2>/dev/null || sysctl -n hw.ncpu)"
