#!/usr/bin/env bash
# The layer check on a small source tree: a window-level file that names what a midi/ header
# declares in a namespace, or includes an editing/ header that carries a midi/ header, fails it;
# names of the same namespace declared elsewhere, forward declarations and the files below the
# windows pass.
# Usage: check_layers_midi_names_test.sh CHECK_LAYERS_SCRIPT
set -uo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src/midi/ports" "$work/src/editing"
cat >"$work/src/midi/ports/send.h" <<'HEADER'
#pragma once
class Outside;
namespace Send_Module {
// Send_Module::Commented is no declaration.
class Ahead;
bool OnLine();
inline constexpr int kFirst = 1;
enum Kind { kNote, kController = 3 };
class Door {
public:
    virtual ~Door() = default;
    virtual void Knock(int times) = 0;
};
using Bytes = int;
namespace {
int hidden();
}
}  // namespace Send_Module
HEADER
printf 'namespace Send_Module {\nint Local();\n}\n' >"$work/src/editing/local.h"
printf '#include "midi/ports/send.h"\n' >"$work/src/editing/carrier.h"
printf '#include "editing/carrier.h"\n' >"$work/src/editing/outer.h"

# file | text | accepted
cases=(
  "ui/a.cpp|bool on = Send_Module::OnLine();|no"
  "app/a.h|class A : public Send_Module::Door {};|no"
  "editors/setup/a.cpp|int k = Send_Module::kController;|no"
  "widgets/a.cpp|int f = Send_Module::kFirst;|no"
  "main.cpp|Send_Module::Bytes b = 0;|no"
  "devtools/a.cpp|// calls Send_Module::OnLine()|no"
  "loaders/a.cpp|using namespace Send_Module;|no"
  "ui/a.cpp|int n = Send_Module::Local();|yes"
  "ui/a.cpp|Send_Module::Ahead* a = nullptr;|yes"
  "ui/a.cpp|int h = Send_Module::hidden();|yes"
  "ui/a.cpp|bool on = Other_Module::OnLine();|yes"
  "ui/a.cpp|bool on = Send_Module::OnLineNow();|yes"
  "editing/a.cpp|bool on = Send_Module::OnLine();|yes"
  "ui/a.cpp|#include \"editing/local.h\"|yes"
  "ui/a.cpp|#include \"editing/carrier.h\"|no"
  "app/a.cpp|#include \"editing/outer.h\"|no"
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r file text accepted <<<"$row"
  rm -rf "$work/src/ui" "$work/src/app" "$work/src/editors" "$work/src/widgets" "$work/src/devtools" \
    "$work/src/loaders" "$work/src/main.cpp" "$work/src/editing/a.cpp"
  mkdir -p "$work/src/$(dirname "$file")"
  printf '%s\n' "$text" >"$work/src/$file"
  if bash "$check" "$work/src" >/dev/null 2>&1; then got=yes; else got=no; fi
  if [[ "$got" != "$accepted" ]]; then
    echo "$file with \"$text\": accepted=$got, expected $accepted"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
