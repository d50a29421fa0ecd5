#!/usr/bin/env bash
# The layer check on small source trees: within midi/, params/, editing/ and model/objects/ an
# include that goes up the subfolders' order, across to a sibling subfolder, or into a subfolder the
# order does not name fails; includes down the order, and from the state object on top, pass.
#
# Usage: check_layers_subfolders_test.sh CHECK_SCRIPT
set -uo pipefail
check="$1"
failures=0

# expect PASS|FAIL "file -> header" ...: a tree holding only these includes passes or fails the check.
# make_tree "file -> header" ...: a new tree in which each file includes its header; prints its path.
make_tree() {
  local tree; tree=$(mktemp -d)
  local pair file header
  for pair in "$@"; do
    file="${pair%% -> *}"; header="${pair##* -> }"
    mkdir -p "$tree/$(dirname "$file")" "$tree/$(dirname "$header")"
    touch "$tree/$header"
    printf '#include "%s"\n' "$header" >> "$tree/$file"
  done
  echo "$tree"
}

expect() {
  local want="$1"; shift
  local tree; tree=$(make_tree "$@")
  local out got
  out=$(bash "$check" "$tree" /dev/null 2>&1); got=$([[ $? -eq 0 ]] && echo PASS || echo FAIL)
  if [[ "$got" != "$want" ]]; then
    echo "expected $want, got $got for: $*"; echo "$out"; failures=$((failures + 1))
  elif [[ "$want" == FAIL && "$out" != *"${@: -1}"* ]]; then
    echo "the failure does not name the include: ${*: -1}"; echo "$out"; failures=$((failures + 1))
  fi
  rm -rf "$tree"
}

# Down the order, within a subfolder, and from the state objects on top.
expect PASS "midi/transfer/a.cpp -> midi/protocol/b.h" "midi/protocol/b.cpp -> midi/ports/c.h" \
            "midi/transport.h -> midi/transfer/d.h" "midi/ports/e.cpp -> midi/ports/c.h" \
            "params/parameter_state.h -> params/tables/f.h" "params/labels/g.cpp -> params/text/h.h" \
            "editing/banks/i.cpp -> editing/program/j.h" "editing/setup/k.cpp -> editing/core/l.h"
# Up the order, or a circle between two subfolders (the upward half is named).
expect FAIL "midi/ports/a.cpp -> midi/protocol/b.h"
expect FAIL "midi/protocol/b.cpp -> midi/ports/c.h" "midi/ports/c.cpp -> midi/protocol/b.h"
expect FAIL "params/tables/a.cpp -> params/dsp/b.h"
expect FAIL "editing/core/a.h -> editing/layer/b.h"
# A subfolder reaching the state object on top.
expect FAIL "midi/transfer/a.cpp -> midi/transport.h"
expect FAIL "params/control/a.cpp -> params/parameter_state.h"
# Across to a sibling subfolder of the same step.
expect FAIL "editing/files/a.cpp -> editing/effects/b.h"
# Inside midi/protocol/: down its own order passes; up it, or across, fails.
expect PASS "midi/protocol/receivers/a.cpp -> midi/protocol/exchange/b.h" \
            "midi/protocol/views/c.cpp -> midi/protocol/exchange/b.h" "midi/protocol/d.cpp -> midi/protocol/receivers/e.h"
expect FAIL "midi/protocol/exchange/a.cpp -> midi/protocol/receivers/b.h"
expect FAIL "midi/protocol/requests/a.cpp -> midi/protocol/views/b.h"
expect FAIL "midi/protocol/exchange/a.cpp -> midi/protocol/c.h"
# Inside midi/protocol/exchange/, its own order holds beside midi/protocol/'s: its files include its
# subfolders; a subfolder includes neither them nor its sibling.
expect PASS "midi/protocol/exchange/a.cpp -> midi/protocol/exchange/windows/b.h" \
            "midi/protocol/exchange/c.h -> midi/protocol/exchange/notices/d.h" \
            "midi/protocol/receivers/e.cpp -> midi/protocol/exchange/windows/b.h"
expect FAIL "midi/protocol/exchange/windows/a.cpp -> midi/protocol/exchange/b.h"
expect FAIL "midi/protocol/exchange/notices/a.cpp -> midi/protocol/exchange/windows/b.h"
expect FAIL "midi/protocol/exchange/windows/a.cpp -> midi/protocol/receivers/b.h"
# Inside model/objects/, though model/ has no order: down its order, and from the edit state on top,
# passes (and so does a folder of model/ above it); up it, across, or to the edit state fails.
expect PASS "model/objects/chains_in_edit/a.cpp -> model/objects/store/b.h" \
            "model/objects/store/c.cpp -> model/objects/programs_in_edit/d.h" \
            "model/objects/edit_state.h -> model/objects/chains_in_edit/e.h" "model/program/f.cpp -> model/objects/store/b.h"
expect FAIL "model/objects/store/a.cpp -> model/objects/chains_in_edit/b.h"
expect FAIL "model/objects/effect_names/a.cpp -> model/objects/programs_in_edit/b.h"
expect FAIL "model/objects/programs_in_edit/a.cpp -> model/objects/edit_state.h"
# A subfolder the order does not name, or a file directly in editing/.
expect FAIL "editing/misc/a.cpp -> editing/core/b.h"
expect FAIL "editing/a.cpp -> editing/core/b.h"

# Headers of one folder that include each other in a circle, directly or through a third; a chain passes.
circle() {
  local want="$1"; shift
  local tree; tree=$(mktemp -d)
  mkdir -p "$tree/model"
  local pair
  for pair in "$@"; do
    touch "$tree/model/${pair##*>}"
    printf '#include "model/%s"\n' "${pair##*>}" >> "$tree/model/${pair%%>*}"
  done
  local out got
  out=$(bash "$check" "$tree" /dev/null 2>&1); got=$([[ $? -eq 0 ]] && echo PASS || echo FAIL)
  if [[ "$got" != "$want" || ( "$want" == FAIL && "$out" != *"model/a.h"* ) ]]; then
    echo "expected $want for the includes $*, got $got:"; echo "$out"; failures=$((failures + 1))
  fi
  rm -rf "$tree"
}
circle FAIL "a.h>b.h" "b.h>a.h"
circle FAIL "a.h>b.h" "b.h>c.h" "c.h>a.h"
circle PASS "a.h>b.h" "b.h>c.h" "a.h>c.h"

# Folders, at any depth, that include each other in a circle: the failure names them. A chain of
# folders passes.
folders() {
  local want="$1" named="$2"; shift 2
  local tree; tree=$(make_tree "$@")
  local out got
  out=$(bash "$check" "$tree" /dev/null 2>&1); got=$([[ $? -eq 0 ]] && echo PASS || echo FAIL)
  if [[ "$got" != "$want" || ( "$want" == FAIL && "$out" != *"$named"* ) ]]; then
    echo "expected $want naming '$named' for $*, got $got:"; echo "$out"; failures=$((failures + 1))
  fi
  rm -rf "$tree"
}
folders FAIL "widgets/grid" "widgets/a.cpp -> widgets/grid/b.h" "widgets/grid/c.cpp -> widgets/d.h"
folders FAIL "ui/play" "ui/a.cpp -> ui/play/b.h" "ui/play/c.cpp -> ui/kit/d.h" "ui/kit/e.cpp -> ui/f.h"
folders FAIL "model/parts" "model/parts/a.h -> model/b.h" "model/b.h -> model/parts/c.h"
folders PASS "" "widgets/grid/a.cpp -> widgets/b.h" "widgets/edit/c.cpp -> widgets/grid/d.h" \
                "ui/play/e.cpp -> ui/f.h"

# A folder of more than 40 files directly fails, named with its count; 40, or more spread over its
# subfolders, pass.
crowd() {
  local want="$1" folder="$2" count="$3" below="${4:-0}"
  local tree; tree=$(mktemp -d)
  mkdir -p "$tree/$folder/sub"
  local i
  for ((i = 0; i < count; i++)); do touch "$tree/$folder/f$i.h"; done
  for ((i = 0; i < below; i++)); do touch "$tree/$folder/sub/g$i.h"; done
  local out got
  out=$(bash "$check" "$tree" /dev/null 2>&1); got=$([[ $? -eq 0 ]] && echo PASS || echo FAIL)
  if [[ "$got" != "$want" || ( "$want" == FAIL && "$out" != *"$folder holds $count files"* ) ]]; then
    echo "expected $want for $count files in $folder and $below below it, got $got:"; echo "$out"
    failures=$((failures + 1))
  fi
  rm -rf "$tree"
}
crowd FAIL "midi/protocol/exchange" 41
crowd FAIL "widgets" 46 40
crowd PASS "midi/protocol/exchange" 40 40

exit $(( failures > 0 ))
