#!/usr/bin/env bash
# The layer check on small source trees: each case is one include in one file, and whether the
# check must accept it.
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -uo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file | included header | accepted
cases=(
  "editing/a.cpp|midi/ports/b.h|yes"
  "ui/a.cpp|editing/b.h|yes"
  "widgets/grid/a.cpp|editing/b.h|yes"
  "ui/a.cpp|midi/ports/b.h|no"
  "app/a.h|midi/transport.h|no"
  "editors/program/a.cpp|midi/protocol/b.h|no"
  "widgets/grid/a.cpp|midi/ports/b.h|no"
  "devtools/a.cpp|midi/b.h|no"
  "main.cpp|midi/b.h|no"
  "files/a.cpp|midi/b.h|no"
  "midi/a.cpp|editing/b.h|no"
  "editors/program/organ/a.cpp|../../../../tests/support/write_seam.h|no"
  "editing/a.cpp|tests/support/write_seam.h|no"
  "model/a.cpp|../codec/b.h|no"
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r file header accepted <<<"$row"
  rm -rf "$work/src" && mkdir -p "$work/src/$(dirname "$file")"
  printf '#include "%s"\n' "$header" >"$work/src/$file"
  if bash "$check" "$work/src" >/dev/null 2>&1; then got=yes; else got=no; fi
  if [[ "$got" != "$accepted" ]]; then
    echo "$file including $header: accepted=$got, expected $accepted"
    failures=$((failures + 1))
  fi
done
# A holder of a writers' key defined in its one file passes; defined again elsewhere, it fails.
holder_case() {  # <file that defines the holder> <accepted>
  rm -rf "$work/src" && mkdir -p "$work/src/model/core" "$work/src/$(dirname "$1")"
  printf '%s\n' 'namespace value_writers {' 'class LayerPage;  // editing/layer/page.cpp: a value shown' '}' \
    >"$work/src/model/core/value_write_keys.h"
  printf '%s\n' 'class value_writers::LayerPage {' '};' >"$work/src/$1"
  if bash "$check" "$work/src" >/dev/null 2>&1; then got=yes; else got=no; fi
  if [[ "$got" != "$2" ]]; then
    echo "holder defined in $1: accepted=$got, expected $2"
    failures=$((failures + 1))
  fi
}
holder_case editing/layer/page.cpp yes
holder_case editors/program/organ/window.cpp no

# A class a key befriends (the program in edit) defined again in a window file fails too.
rm -rf "$work/src" && mkdir -p "$work/src/model/core" "$work/src/model/objects" "$work/src/editors/program"
printf '%s\n' 'class ZR5ProgClass;  // model/objects/program.h: the program' 'namespace value_write_keys {' \
  'class Key { Key() = default; friend class ::ZR5ProgClass; };' '}' >"$work/src/model/core/value_write_keys.h"
printf '%s\n' 'class ZR5ProgClass {' '};' >"$work/src/model/objects/program.h"
printf '%s\n' 'class ZR5ProgClass {' '};' >"$work/src/editors/program/window.cpp"
if bash "$check" "$work/src" >/dev/null 2>&1; then
  echo "the program class defined again in a window file: accepted=yes, expected no"
  failures=$((failures + 1))
fi
rm "$work/src/editors/program/window.cpp"
if ! bash "$check" "$work/src" >/dev/null 2>&1; then
  echo "the program class defined in its own header: accepted=no, expected yes"
  failures=$((failures + 1))
fi

exit $((failures > 0))
