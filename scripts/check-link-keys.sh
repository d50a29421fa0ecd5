#!/usr/bin/env bash
# The writers' keys checked in the built objects, where no spelling of a source hides them. A key of
# model/core/value_write_keys.h is made only by its constructor, defined out of line in
# model/core/value_write_keys.cpp, so every object file that makes a key keeps a reference to it,
# however the source spelled the class that made it. Fails when an object file of a library of the
# program refers to a key's constructor and was compiled from none of the files the list names as
# the homes of that key's holders, or defines a key's constructor itself (an inline one of its own).
# A holder defined again in a window file, by any spelling, makes a key from the window's object.
#
# An object of a batched (unity) compile holds several sources: it passes when one of them is a home
# of one of the key's holders (a second definition of that holder in the batch does not compile, but
# one of another holder of the key would pass), so the tree of one object per source, the clang tree
# of scripts/test.sh, is the exact check.
#
# Usage: check-link-keys.sh BUILD_DIR SRC_DIR
set -euo pipefail
build="${1:?usage: check-link-keys.sh BUILD_DIR SRC_DIR}"
src="${2:?usage: check-link-keys.sh BUILD_DIR SRC_DIR}"
build="${build%/src}"
ninja_file="$build/build.ninja"
keys_list="$src/model/core/value_write_keys.h"
[[ -f "$ninja_file" ]] || { echo "link keys: no build.ninja in $build (a Ninja build tree is needed)"; exit 1; }
[[ -f "$keys_list" ]] || { echo "link keys: no $keys_list"; exit 1; }
root=$(cd "$src/.." && pwd)

# "key holder" for each friend of each key, and "holder home" for each holder's line of the list
# (a home ending in / is a folder: the files in it and below).
friends=$(awk '
  /^class [A-Za-z0-9_]+ \{/ { key = $2 }
  /^};/ { key = "" }
  key != "" && /friend class/ { name = $3; sub(/;.*/, "", name); sub(/^(::|value_writers::)/, "", name); print key, name }
' "$keys_list")
homes=$(sed -nE 's|^class ([A-Za-z0-9_]+);[[:space:]]*// ([^: ]+):.*|\1 \2|p' "$keys_list" |
  awk '{ print $1, ($2 ~ /^(tools|tests|bench)\// ? $2 : "src/" $2) }')
# A holder whose methods lie in several files names their folders in brackets on the next line.
homes+=$'\n'$(awk '/^class [A-Za-z0-9_]+;/ { name = $2; sub(/;/, "", name); next }
  name != "" { line = $0; while (match(line, /\([a-z0-9_\/]+\/\)/)) {
      print name, "src/" substr(line, RSTART + 1, RLENGTH - 2); line = substr(line, RSTART + RLENGTH) } }
  { name = "" }' "$keys_list")

objects=$(awk '
  /^build src\/libzr5_[a-z_]+\.(a|so):/ {
    lib = $2; sub(/^src\/lib/, "", lib); sub(/\.(a|so):$/, "", lib)
    if (lib == "zr5_test_main" || lib ~ /^zr5_fuzz/) next
    for (i = 4; i <= NF && $i != "|" && $i != "||"; i++) if ($i ~ /\.o$/) print $i
  }' "$ninja_file")
[[ -n "$objects" ]] || { echo "link keys: no library of the program in $ninja_file"; exit 1; }

# The sources an object was compiled from, relative to the repository: the files a unity source
# includes, or the object's own path (src/CMakeFiles/zr5_x.dir/<path>.o is src/<path>).
sources_of() {
  local object=$1
  if [[ "$object" == */Unity/*.cxx.o ]]; then
    sed -nE 's|^#include "(.*)"$|\1|p' "$build/${object%.o}" | sed "s|^$root/||"
  else
    sed -E 's|^src/CMakeFiles/[^/]*\.dir/|src/|; s|\.o$||' <<<"$object"
  fi
}

failed=0
while read -r object; do
  [[ "$object" == *_autogen/* ]] && continue
  [[ -f "$build/$object" ]] || { echo "link keys: $object is not built (build the libraries first)"; exit 1; }
  symbols=$(nm -C "$build/$object" | sed -nE 's/^[0-9a-f ]* ([UTWtw]) value_write_keys::([A-Za-z0-9_]+)::\2\(\)$/\1 \2/p' | sort -u)
  [[ -z "$symbols" ]] && continue
  mapfile -t sources < <(sources_of "$object")
  if [[ " ${sources[*]} " == *" src/model/core/value_write_keys.cpp "* ]]; then continue; fi
  while read -r kind key; do
    if [[ "$kind" != U ]]; then
      echo "link keys: $object defines the constructor of key $key, which only model/core/value_write_keys.cpp defines"
      failed=1
      continue
    fi
    home_found=0
    for holder in $(awk -v key="$key" '$1 == key { print $2 }' <<<"$friends"); do
      for home in $(awk -v holder="$holder" '$1 == holder { print $2 }' <<<"$homes"); do
        for source in "${sources[@]}"; do
          if [[ "$source" == "$home" || ( "$home" == */ && "$source" == "$home"* ) ]]; then home_found=1; fi
        done
      done
    done
    if (( ! home_found )); then
      echo "link keys: $object ($(printf '%s ' "${sources[@]}" | cut -c1-200)) makes key $key but holds no home of its holders"
      failed=1
    fi
  done <<<"$symbols"
done <<<"$objects"
if (( failed == 0 )); then echo "link keys: every key is made in a home of one of its holders"; fi
exit $failed
