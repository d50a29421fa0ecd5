#!/usr/bin/env bash
# The link-level layer check on small build trees: each case compiles a few one-function sources
# into the libraries' object folders and writes the link steps into build.ninja, as CMake does.
# Usage: check_link_layers_test.sh CHECK_SCRIPT CXX
set -uo pipefail
check="$1"
cxx="$2"
failures=0

# expect PASS|FAIL TOLERATED "source: defines [uses]" ...: `defines` and `uses` are function names;
# the source's library is its top folder (editors/x for the editors).
expect() {
  local want="$1" tolerated="$2"; shift 2
  local tree; tree=$(mktemp -d)
  local row source defines uses lib object
  declare -A objects=()
  for row in "$@"; do
    source="${row%%:*}"; read -r defines uses <<<"${row#*:}"
    lib=$(awk -F/ '{print ($1 == "editors" ? $1 "_" $2 : $1)}' <<<"$source")
    object="src/CMakeFiles/zr5_$lib.dir/$source.o"
    mkdir -p "$tree/$(dirname "$object")"
    { [[ -n "$uses" ]] && echo "void $uses();"
      echo "void $defines() { ${uses:+$uses();} }"; } >"$tree/source.cpp"
    "$cxx" -c -x c++ "$tree/source.cpp" -o "$tree/$object"
    objects[$lib]+=" $object"
  done
  for lib in "${!objects[@]}"; do
    echo "build src/libzr5_$lib.a: CXX_STATIC_LIBRARY_LINKER__zr5_${lib}_Debug${objects[$lib]} || cmake_object_order_depends"
  done >"$tree/build.ninja"
  printf '%s\n' "$tolerated" | tr ',' '\n' >"$tree/tolerated.txt"
  local out got
  out=$(bash "$check" "$tree" "$tree/tolerated.txt" 2>&1); got=$([[ $? -eq 0 ]] && echo PASS || echo FAIL)
  if [[ "$got" != "$want" ]]; then
    echo "expected $want, got $got for: $*"; echo "$out"; failures=$((failures + 1))
  fi
  rm -rf "$tree"
}

# Down the layers and down the subfolders' orders, and within one subfolder.
expect PASS "" "codec/a.cpp: low" "model/b.cpp: mid low" "midi/protocol/c.cpp: proto mid" \
               "midi/transfer/d.cpp: spool proto" "midi/transport.cpp: top spool" \
               "params/control/e.cpp: shown" "params/control/f.cpp: edit shown" "app/g.cpp: run top"
# A layer that uses what only a layer above it, or a sibling of its layer, defines.
expect FAIL "" "codec/a.cpp: low mid" "model/b.cpp: mid"
expect FAIL "" "files/a.cpp: save spool" "midi/transfer/b.cpp: spool"
expect FAIL "" "editors/setup/a.cpp: page chooser" "library/b.cpp: chooser"
# A subfolder that uses what only a higher subfolder, or the state object on top, defines.
expect FAIL "" "midi/protocol/a.cpp: receive load" "midi/transfer/b.cpp: load"
expect FAIL "" "midi/ports/a.cpp: open state" "midi/transport.cpp: state"
expect FAIL "" "params/control/a.cpp: shown texts" "params/tables/b.cpp: texts"
expect FAIL "" "editing/files/a.cpp: save steps" "editing/effects/b.cpp: steps"
# Inside midi/protocol/: down its own order passes; the dispatcher calling what only its
# receivers define, or a request calling a view beside it, fails.
expect PASS "" "midi/protocol/exchange/a.cpp: route" "midi/protocol/receivers/b.cpp: take route" \
               "midi/protocol/views/c.cpp: show route" "midi/protocol/d.cpp: load take"
expect FAIL "" "midi/protocol/exchange/a.cpp: route take" "midi/protocol/receivers/b.cpp: take"
expect FAIL "" "midi/protocol/requests/a.cpp: ask show" "midi/protocol/views/b.cpp: show"
expect FAIL "" "midi/protocol/exchange/a.cpp: route load" "midi/protocol/d.cpp: load"
# A tolerated symbol passes; a tolerated symbol that no longer climbs fails, so the list only shrinks.
expect PASS "state()" "midi/ports/a.cpp: open state" "midi/transport.cpp: state"
expect FAIL "state()" "midi/ports/a.cpp: open" "midi/transport.cpp: state"

exit $(( failures > 0 ))
