#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, or of a sibling folder of its
# layer, or when the core (codec to editing) opens a message box itself. The layers, from the bottom:
#   platform <- codec <- model <- params <- midi, files <- editing <- widgets <- windows <- app
# where the windows are editors/program, editors/setup, editors/effects, editors/master, editors/mixer,
# editors/patterns, library, loaders, ui, access and devtools; main.cpp sits above them all. Files of one folder
# include each other freely. Widgets, windows, app and main reach the instrument only through editing/:
# none of them includes a midi/ header, though midi/ lies below them.
#
# The subfolders of midi/, params/ and editing/ have an order of their own, from the bottom (a "."
# stands for the files directly in the folder; subfolders joined by "," are siblings):
#   midi:    ports <- protocol <- transfer <- .
#   params:  text <- control <- effects <- tables <- dsp <- labels <- .
#   editing: core <- preferences, files, effects <- setup <- layer <- program <- banks
# and so do the subfolders of midi/protocol/, of midi/protocol/exchange/ and of model/objects/, inside
# them (model/ itself has no order; its subfolders may only not include each other in a circle):
#   midi/protocol:          exchange <- inbound, requests, views <- receivers <- .
#   midi/protocol/exchange: windows, notices <- .
#   model/objects:          effect_names, programs_in_edit <- store <- chains_in_edit <- .
# Within these folders an include fails the same way: up that order, across to a sibling, or into a
# subfolder the order does not name; where two of them hold both files, the inner one's order
# decides. A circle between subfolders always holds such an include.
#
# Headers include no circle of each other, in one folder or across folders; and no two folders
# include each other in a circle, at any depth (a folder is the directory of a file: widgets/ and
# widgets/grid are two folders, so a file directly in widgets/ that includes a header of
# widgets/grid, while widgets/grid includes one of widgets/, fails).
#
# No folder of src/ holds more than 40 files directly (its README among them): a folder that grows
# past that is split into subfolders by what the files hold.
#
# Usage: check-layers.sh [SRC_DIR] [TOLERATED_FILE]
# TOLERATED_FILE lists "including-file -> included-header" lines that are accepted for now; a listed
# line that no longer occurs is reported too, so that the list can only shrink.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
tolerated="${2:-/dev/null}"

# The orders of the subfolders, from the bottom: "folder:step step ...;" where a step is one
# subfolder, "." (the files directly in the folder) or siblings joined by ",".
suborders="midi:ports protocol transfer .;"
suborders+="params:text control effects tables dsp labels .;"
suborders+="editing:core preferences,files,effects setup layer program banks arrangement;"
suborders+="midi/protocol:exchange inbound,requests,views receivers .;"
suborders+="midi/protocol/exchange:windows,notices .;"
suborders+="model/objects:effect_names,programs_in_edit store chains_in_edit .;"

found=$(cd "$src" && grep -rE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' --include='*.h' --include='*.cpp' . |
  awk -v orders="$suborders" '
    BEGIN {
      # sublevel[top, unit]: the place of a subfolder (or "." for the files directly in top) in the
      # order of top; units of one step share a place.
      n = split(orders, lines, ";")
      for (i = 1; i <= n; i++) {
        if (split(lines[i], kv, ":") != 2) continue
        ordered[kv[1]] = 1
        steps = split(kv[2], step, " ")
        for (j = 1; j <= steps; j++) {
          units = split(step[j], member, ",")
          for (k = 1; k <= units; k++) sublevel[kv[1], member[k]] = j
        }
      }
    }
    function unit(p,  parts, n) {
      n = split(p, parts, "/")
      return n == 2 ? "." : parts[2]
    }
    function sublevelOf(top, u) { return ((top, u) in sublevel) ? sublevel[top, u] : -1 }
    # The innermost ordered folder inside a top folder that holds both paths ("" for none), and the
    # subfolder of a path inside it ("." for a file directly in it).
    function innerScope(f, h,  s, found) {
      found = ""
      for (s in ordered)
        if (index(s, "/") && index(f, s "/") == 1 && index(h, s "/") == 1 && length(s) > length(found)) found = s
      return found
    }
    function innerUnit(p, s,  parts) { return split(substr(p, length(s) + 2), parts, "/") == 1 ? "." : parts[1] }
    function folder(p,  parts, n) {
      n = split(p, parts, "/")
      if (n == 1) return "main"
      if (parts[1] == "editors") return parts[1] "/" parts[2]
      return parts[1]
    }
    function level(f) {
      if (f == "platform") return 0; if (f == "codec") return 1; if (f == "model") return 2
      if (f == "params") return 3; if (f == "midi" || f == "files") return 4
      if (f == "editing") return 5; if (f == "widgets") return 6
      if (f ~ /^editors\// || f == "library" || f == "loaders" || f == "ui" || f == "access" || f == "devtools") return 7
      if (f == "app") return 8; if (f == "main") return 9
      return -1
    }
    {
      file = $0; sub(/:.*/, "", file); sub(/^\.\//, "", file)
      header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
      from = folder(file); to = folder(header)
      inner = innerScope(file, header)
      if (inner != "") {
        a = innerUnit(file, inner); b = innerUnit(header, inner)
        if (a != b && (sublevelOf(inner, a) < 0 || sublevelOf(inner, b) < 0 || sublevelOf(inner, b) >= sublevelOf(inner, a)))
          print file " -> " header
        next
      }
      if (from == to && (from in ordered)) {
        a = unit(file); b = unit(header)
        if (a == b) next
        if (sublevelOf(from, a) < 0 || sublevelOf(from, b) < 0 || sublevelOf(from, b) >= sublevelOf(from, a))
          print file " -> " header
        next
      }
      if (from == to || level(to) < 0) next
      if (level(from) < 0 || level(to) >= level(from)) print file " -> " header
      else if (to == "midi" && level(from) > level("editing")) print file " -> " header
    }' | LC_ALL=C sort -u || true)

listed=$(grep -v '^#' "$tolerated" | sed '/^[[:space:]]*$/d' | LC_ALL=C sort -u || true)
new=$(LC_ALL=C comm -23 <(printf '%s\n' "$found" | sed '/^$/d') <(printf '%s\n' "$listed" | sed '/^$/d'))
gone=$(LC_ALL=C comm -13 <(printf '%s\n' "$found" | sed '/^$/d') <(printf '%s\n' "$listed" | sed '/^$/d'))
status=0
if [[ -n "$new" ]]; then
  echo "Includes that go up a layer, across to a sibling folder (or subfolder), or from a window to midi/:"; echo "$new"; status=1
fi
if [[ -n "$gone" ]]; then
  echo "Tolerated includes that no longer occur (take them off $tolerated):"; echo "$gone"; status=1
fi
# The core tells a problem by answering it; the boundary shows it. A message box opened in the core
# would show it deep in the work, and again where the caller tells it.
boxes=$(cd "$src" && grep -rsnE 'dialogs\(\)\.message|platform::show\(' codec model params midi files editing || true)
if [[ -n "$boxes" ]]; then
  echo "Message boxes opened in the core (answer the problem instead):"; echo "$boxes"; status=1
fi
# Include circles between headers: tsort names the headers of a circle when it finds one.
circles=$(cd "$src" && grep -rE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' --include='*.h' . |
  sed -E 's|^\./([^:]*):[^"]*"([^"]*)".*|\1 \2|' |
  while read -r file header; do [[ -f "$header" ]] && echo "$file $header"; echo "$file $file"; done |
  tsort 2>&1 >/dev/null || true)
if [[ -n "$circles" ]]; then
  echo "Headers that include each other in a circle:"; echo "$circles"; status=1
fi
# Include circles between folders: an edge from the folder of each file to the folder of each
# header of src/ it includes; tsort names the folders of each circle it finds.
folder_circles=$(cd "$src" && grep -rE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./([^:]*):[^"]*"([^"]*)".*|\1 \2|' |
  while read -r file header; do [[ -f "$header" ]] && echo "$file $header"; done |
  awk 'function dir(p) { return sub(/\/[^\/]*$/, "", p) ? p : "." }
       { from = dir($1); to = dir($2); print from, from; if (from != to) print from, to }' |
  LC_ALL=C sort -u | tsort 2>&1 >/dev/null |
  sed -E 's/^tsort: //; s/^-: input contains a loop:$/circle:/' | awk '
    /^circle:$/ { if (line != "") print line; line = ""; next }
    { line = line == "" ? $0 : line ", " $0 }
    END { if (line != "") print line }' || true)
if [[ -n "$folder_circles" ]]; then
  echo "Folders that include each other in a circle (each line: the folders of one circle):"; echo "$folder_circles"; status=1
fi
# Folders of src/ that hold more than 40 files directly.
crowded=$(cd "$src" && find . -type f | sed -E 's|/[^/]*$||; s|^\./?||; s|^$|.|' | LC_ALL=C sort | uniq -c |
  awk '$1 > 40 { print $2 " holds " $1 " files" }' || true)
if [[ -n "$crowded" ]]; then
  echo "Folders holding more than 40 files (split them into subfolders by what the files hold):"; echo "$crowded"; status=1
fi
# Windows reach the instrument through editing/ only: no window-level file names a name that a midi/
# header declares in a namespace (midi-names.awk lists them), nor opens such a namespace whole.
scripts=$(cd "$(dirname "$0")" && pwd)
midinames=$(cd "$src" && find midi -name '*.h' 2>/dev/null | LC_ALL=C sort | xargs -r awk -f "$scripts/midi-names.awk" | LC_ALL=C sort -u || true)
named=""
windows=(widgets editors library loaders ui access devtools app main.cpp)
if [[ -n "$midinames" ]]; then
  spaces=$(printf '%s\n' "$midinames" | sed 's/::.*//' | LC_ALL=C sort -u | paste -sd'|' -)
  named=$(cd "$src" && { grep -rsnwF -f <(printf '%s\n' "$midinames") "${windows[@]}";
    grep -rsnE "using namespace ($spaces)[[:space:]]*;" "${windows[@]}"; } || true)
fi
if [[ -n "$named" ]]; then
  echo "Window-level files that name midi/ (call an editing/ function instead):"; echo "$named"; status=1
fi
# Nor do they reach midi/ through an editing/ header: the editing headers that include a midi/
# header, directly or through other editing headers, are carriers, and no window includes one.
carriers=$(cd "$src" && grep -rlsE '^#include "midi/' --include='*.h' editing | LC_ALL=C sort -u || true)
while [[ -n "$carriers" ]]; do
  more=$(cd "$src" && grep -rlsF -f <(sed 's/.*/#include "&"/' <<<"$carriers") --include='*.h' editing || true)
  grown=$(printf '%s\n%s\n' "$carriers" "$more" | sed '/^$/d' | LC_ALL=C sort -u)
  [[ "$grown" == "$carriers" ]] && break
  carriers=$grown
done
carried=""
if [[ -n "$carriers" ]]; then
  carried=$(cd "$src" && grep -rsnF -f <(sed 's/.*/#include "&"/' <<<"$carriers") "${windows[@]}" || true)
fi
if [[ -n "$carried" ]]; then
  echo "Window-level files that include an editing/ header carrying midi/:"; echo "$carried"; status=1
fi
# No source of src/ includes a file of the tests' folders: the fixtures, the fakes and the tests' seam
# to the writers beside the store (tests/support/write_seam.h) are the tests' own. An include that
# climbs out of its folder ("../") is how a source would reach them, and is refused as well.
into_tests=$(cd "$src" && grep -rsnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?(\.\.|tests)/' \
  --include='*.h' --include='*.cpp' . || true)
if [[ -n "$into_tests" ]]; then
  echo "Sources that include a file of the tests' folders or climb out of their own (../):"; echo "$into_tests"; status=1
fi
# Each holder of a writers' key is defined in the one file model/core/value_write_keys.h names for it.
# A second definition elsewhere (a window that defines a holder again to make itself a key) breaks the
# one-definition rule, which neither the compiler nor the linker sees: it is refused here, and so is a
# namespace value_writers opened anywhere but in that list, and a second definition of a class outside
# it that a key befriends.
keys_list="$src/model/core/value_write_keys.h"
if [[ -f "$keys_list" ]]; then
  root=$(cd "$src/.." && pwd)
  homes=$(sed -nE 's|^class ([A-Za-z0-9_]+);[[:space:]]*// ([^: ]+):.*|\1 \2|p' "$keys_list" |
    awk '{ print $1 " " ($2 ~ /^(tools|tests|bench)\// ? $2 : "src/" $2) }')
  defined=$(cd "$root" && grep -rsnE \
    '(class|struct)[[:space:]]+value_writers::[A-Za-z0-9_]+[[:space:]]*(final[[:space:]]*)?[{:]|namespace[[:space:]]+value_writers([^A-Za-z0-9_]|$)' \
    --include='*.h' --include='*.cpp' src tools tests bench || true)
  # A class outside value_writers that a key befriends (friend class ::X, the program in edit) is
  # guarded the same way: defined again, it makes keys too.
  globals=$(sed -nE 's/.*friend class ::([A-Za-z0-9_]+);.*/\1/p' "$keys_list" | LC_ALL=C sort -u | paste -sd'|' -)
  if [[ -n "$globals" ]]; then
    defined+=$'\n'$(cd "$root" && grep -rsnwE "(class|struct)[[:space:]]+($globals)[[:space:]]*(final[[:space:]]*)?(\{|:[^:])" \
      --include='*.h' --include='*.cpp' src tools tests bench || true)
  fi
  stray=$(awk -v list="$homes" '
    BEGIN { n = split(list, rows, "\n"); for (i = 1; i <= n; i++) { split(rows[i], kv, " "); home[kv[1]] = kv[2] } }
    $0 == "" { next }
    {
      file = $0; sub(/:.*/, "", file)
      if ($0 ~ /namespace[[:space:]]+value_writers/) { if (file != "src/model/core/value_write_keys.h") print; next }
      name = $0; sub(/^[^:]*:[0-9]+:/, "", name); sub(/.*(class|struct)[[:space:]]+(value_writers::)?/, "", name)
      sub(/[^A-Za-z0-9_].*/, "", name)
      if (!(name in home) || home[name] != file) print
    }' <<<"$defined")
  if [[ -n "$stray" ]]; then
    echo "Holders of a writers' key defined outside the one file value_write_keys.h names for them:"; echo "$stray"; status=1
  fi
fi
if (( status == 0 )); then
  echo "layers: no include goes up a layer beyond the $(printf '%s\n' "$listed" | sed '/^$/d' | wc -l) tolerated"
fi
exit $status
