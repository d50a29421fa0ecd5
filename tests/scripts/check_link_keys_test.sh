#!/usr/bin/env bash
# The link check of the writers' keys on small build trees: a window file that defines a key's holder
# again, in each spelling a text search could miss, makes a key from an object the check refuses; the
# same holder in its home passes, and so does a window file that makes no key.
# Usage: check_link_keys_test.sh CHECK_SCRIPT SRC_DIR CXX
set -uo pipefail
check="$1"
src="$2"
cxx="$3"
failures=0

# A key made by the holder, so that its object refers to the key's constructor.
use='void keep(value_write_keys::ProgramValues); void forge() { keep(HOLDER::key()); }'
body='{ public: static value_write_keys::ProgramValues key() { return {}; } };'
forms=(
  "class value_writers::LayerPage $body"
  "namespace vw = value_writers; class vw::LayerPage $body"
  "#define KEYS_OF(name) value_writers::name
class KEYS_OF(LayerPage) $body"
  "class
value_writers::LayerPage $body"
  "class value_writers :: LayerPage $body"
  "class [[maybe_unused]] value_writers::LayerPage $body"
  "class /* a page */ value_writers::LayerPage $body"
  "class value_writers::LayerPage
$body"
  "class alignas(8) value_writers::LayerPage $body"
)

# expect PASS|FAIL <source path under src/> <source text>
expect() {
  local want=$1 path=$2 text=$3
  local tree; tree=$(mktemp -d)
  local lib; lib=$(awk -F/ '{print ($1 == "editors" ? $1 "_" $2 : $1)}' <<<"$path")
  local object="src/CMakeFiles/zr5_$lib.dir/$path.o"
  mkdir -p "$tree/$(dirname "$object")"
  { echo '#include "model/core/value_write_keys.h"'; echo "$text"; echo "#define HOLDER value_writers::LayerPage"
    echo "$use"; } >"$tree/source.cpp"
  if ! "$cxx" -std=c++20 -I"$src" -c -x c++ "$tree/source.cpp" -o "$tree/$object" 2>"$tree/compile.log"; then
    echo "does not compile: $path: $text"; cat "$tree/compile.log"; failures=$((failures + 1)); rm -rf "$tree"; return
  fi
  echo "build src/libzr5_$lib.so: CXX_SHARED_LIBRARY_LINKER__zr5_${lib}_Debug $object || cmake_object_order_depends" \
    >"$tree/build.ninja"
  local out got
  out=$(bash "$check" "$tree" "$src" 2>&1); got=$([[ $? -eq 0 ]] && echo PASS || echo FAIL)
  if [[ "$got" != "$want" ]]; then
    echo "expected $want, got $got for $path:"; echo "$text"; echo "$out"; failures=$((failures + 1))
  fi
  rm -rf "$tree"
}

for form in "${forms[@]}"; do
  expect FAIL editors/program/organ/forged_keys.cpp "$form"
done
expect PASS editing/layer/layer_value_handlers.cpp "${forms[0]}"
# A window file that makes no key passes (the check names makers, not readers of the list).
use='void forge() {}'
expect PASS editors/program/organ/forged_keys.cpp ""

if (( failures == 0 )); then echo "link keys rules: ${#forms[@]} spellings of a second holder refused, the home accepted"; fi
exit $(( failures > 0 ))
