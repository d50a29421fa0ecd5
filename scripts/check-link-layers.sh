#!/usr/bin/env bash
# The layer check at link level: fails when an object file of a library uses a symbol that only a
# library above its own, or a sibling of its layer, defines; and, inside midi/, params/ and editing/,
# when an object file uses a symbol that only a subfolder above its own (or a sibling subfolder)
# defines. An include check cannot see such a call: a header declared low, its body defined high.
# The layers and the subfolders' orders are those of scripts/check-layers.sh:
#   platform <- codec <- model <- params <- midi, files <- editing <- widgets <- windows <- app
#   midi:    ports <- protocol <- transfer <- .
#   params:  text <- control <- effects <- tables <- dsp <- labels <- .
#   editing: core <- preferences, files, effects <- setup <- layer <- program <- banks <- arrangement
#   midi/protocol: exchange <- inbound, requests, views <- receivers <- .   (inside midi/protocol/)
# (the order inside midi/protocol/exchange/ is held by scripts/check-layers.sh, on includes, only).
# A library's objects (static or shared) are the inputs of its link step in the build tree's build.ninja, so they keep
# their source path (src/CMakeFiles/zr5_midi.dir/midi/protocol/x.cpp.o); symbols no library of the
# program defines (the standard library, Qt, the sanitizers' runtime) are left alone.
#
# Usage: check-link-layers.sh [--count] BUILD_DIR [TOLERATED_FILE]
#   --count         prints the number of climbing uses (object file, symbol), then how many of them
#                   use a tolerated symbol, and always succeeds
#   TOLERATED_FILE  symbols (as c++filt writes them, one a line) whose uses from below are accepted;
#                   a listed symbol that no longer climbs is reported too, so the list only shrinks
set -euo pipefail
count=0
if [[ "${1:-}" == "--count" ]]; then count=1; shift; fi
build="${1:?usage: check-link-layers.sh [--count] BUILD_DIR [TOLERATED_FILE]}"
tolerated="${2:-/dev/null}"
build="${build%/src}"
ninja_file="$build/build.ninja"
[[ -f "$ninja_file" ]] || { echo "link layers: no build.ninja in $build (a Ninja build tree is needed)"; exit 1; }

# "library object" for every object of every program library (zr5_<folder>, the test and fuzz
# helpers left out).
objects=$(awk '
  /^build src\/libzr5_[a-z_]+\.(a|so):/ {
    lib = $2; sub(/^src\/lib/, "", lib); sub(/\.(a|so):$/, "", lib)
    if (lib == "zr5_test_main" || lib ~ /^zr5_fuzz/) next
    for (i = 4; i <= NF && $i != "|" && $i != "||"; i++) print lib, $i
  }' "$ninja_file")
[[ -n "$objects" ]] || { echo "link layers: no library of the program in $ninja_file"; exit 1; }
missing=$(cd "$build" && printf '%s\n' "$objects" | while read -r _ object; do [[ -f "$object" ]] || echo "$object"; done)
if [[ -n "$missing" ]]; then
  echo "link layers: the libraries are not built (build them first); missing for instance:"
  printf '%s\n' "$missing" | head -3
  exit 1
fi

suborders="midi:ports protocol transfer .;"
suborders+="params:text control effects tables dsp labels .;"
suborders+="editing:core preferences,files,effects setup layer program banks arrangement;"
suborders+="midi/protocol:exchange inbound,requests,views receivers .;"

climbs=$( (cd "$build" && printf '%s\n' "$objects" && echo "--" &&
           printf '%s\n' "$objects" | awk '{print $2}' | xargs nm -A) |
  awk -v orders="$suborders" '
    BEGIN {
      n = split(orders, lines, ";")
      for (i = 1; i <= n; i++) {
        if (split(lines[i], kv, ":") != 2) continue
        steps = split(kv[2], step, " ")
        for (j = 1; j <= steps; j++) {
          units = split(step[j], member, ",")
          for (k = 1; k <= units; k++) sublevel[kv[1], member[k]] = j
        }
        ordered[kv[1]] = 1
      }
    }
    function level(lib) {
      if (lib == "zr5_platform") return 0; if (lib == "zr5_codec") return 1; if (lib == "zr5_model") return 2
      if (lib == "zr5_params") return 3; if (lib == "zr5_midi" || lib == "zr5_files") return 4
      if (lib == "zr5_editing") return 5; if (lib == "zr5_widgets") return 6; if (lib == "zr5_app") return 8
      return 7
    }
    # The subfolder of an object inside its library ("." for the files directly in the folder), or
    # "" for the code CMake generates (moc), which has no place in the order.
    function unitOf(object,  rest, parts, n) {
      rest = object; sub(/^src\/CMakeFiles\/[^\/]*\.dir\//, "", rest)
      if (rest ~ /_autogen\//) return ""
      n = split(rest, parts, "/")
      if (parts[1] == "editors") return n == 3 ? "." : parts[3]
      return n == 2 ? "." : parts[2]
    }
    # The subfolder of an object inside an ordered subfolder of its library ("midi/protocol"), "."
    # for a file directly in it, or "" when the object lies in no such subfolder.
    function innerOf(object,  rest, scope, parts) {
      rest = object; sub(/^src\/CMakeFiles\/[^\/]*\.dir\//, "", rest)
      for (scope in ordered) {
        if (!index(scope, "/") || index(rest, scope "/") != 1) continue
        return split(substr(rest, length(scope) + 2), parts, "/") == 1 ? "." : parts[1]
      }
      return ""
    }
    function topOf(lib,  t) { t = lib; sub(/^zr5_/, "", t); return t }
    # Whether an object may use a symbol defined in its own subfolder of the library: always, unless
    # that subfolder has an order of its own, which the definitions of the symbol inside it must not climb.
    function innerOk(object, s, lib,  scope, mine, n, defining, k, here, there) {
      scope = topOf(lib) "/" unit[object]
      if (!(scope in ordered)) return 1
      mine = inner[object]; here = ((scope, mine) in sublevel) ? sublevel[scope, mine] : -1
      n = split(innerDefining[s, lib], defining, " ")
      for (k = 1; k <= n; k++) {
        there = ((scope, defining[k]) in sublevel) ? sublevel[scope, defining[k]] : -1
        if (defining[k] == mine || (here >= 0 && there >= 0 && there < here)) return 1
      }
      return n == 0
    }
    function subplace(lib, u) { return ((topOf(lib), u) in sublevel) ? sublevel[topOf(lib), u] : -1 }
    phase == 0 && $0 == "--" { phase = 1; next }
    phase == 0 { libOf[$2] = $1; unit[$2] = unitOf($2); inner[$2] = innerOf($2); next }
    {
      colon = index($0, ":"); object = substr($0, 1, colon - 1); rest = substr($0, colon + 1)
      nf = split(rest, f, " ")
      if (nf == 2 && f[1] == "U") { uses[++used] = object SUBSEP f[2]; next }
      if (nf != 3 || f[2] !~ /^[TDBRVWuiCGS]$/) next
      lib = libOf[object]; s = f[3]
      if (!(s in low) || level(lib) < low[s]) low[s] = level(lib)
      definedIn[s, lib] = 1
      if (unit[object] != "") unitsDefining[s, lib] = unitsDefining[s, lib] " " unit[object]
      if (inner[object] != "") innerDefining[s, lib] = innerDefining[s, lib] " " inner[object]
      where[s] = where[s] " " (unit[object] == "." || unit[object] == "" ? topOf(lib) : topOf(lib) "/" unit[object])
    }
    END {
      for (i = 1; i <= used; i++) {
        split(uses[i], pair, SUBSEP); object = pair[1]; s = pair[2]
        if (!(s in low)) continue
        lib = libOf[object]
        if (low[s] < level(lib)) continue
        if ((s, lib) in definedIn) {
          if (!(topOf(lib) in ordered) || unit[object] == "") continue
          here = subplace(lib, unit[object]); ok = 0
          n = split(unitsDefining[s, lib], defining, " ")
          for (k = 1; k <= n && !ok; k++) {
            there = subplace(lib, defining[k])
            if (defining[k] == unit[object]) ok = innerOk(object, s, lib)
            else if (here >= 0 && there >= 0 && there < here) ok = 1
          }
          if (n == 0 || ok) continue
        }
        print object "\t" s "\t" where[s]
      }
    }' | c++filt | LC_ALL=C sort -u)

# "object<TAB>symbol<TAB>defining folders" with the folders once each, the build path cut off.
climbs=$(printf '%s\n' "$climbs" | sed '/^$/d' | awk -F'\t' '{
    n = split($3, where, " "); list = ""; delete seen
    for (i = 1; i <= n; i++) if (!(where[i] in seen)) { seen[where[i]] = 1; list = list " " where[i] }
    object = $1; sub(/^src\/CMakeFiles\/[^\/]*\.dir\//, "", object)
    print object "\t" $2 "\t" substr(list, 2)
  }')
listed=$(grep -v '^#' "$tolerated" | sed '/^[[:space:]]*$/d' | LC_ALL=C sort -u || true)
if (( count )); then
  printf '%s\n' "$climbs" | awk -F'\t' 'NR == FNR { if ($0 != "") ok[$0] = 1; next }
    $0 != "" { all++; if ($2 in ok) listed++ } END { print all + 0, listed + 0 }' <(printf '%s\n' "$listed") -
  exit 0
fi
new=$(printf '%s\n' "$climbs" | awk -F'\t' 'NR == FNR { if ($0 != "") ok[$0] = 1; next } $0 != "" && !($2 in ok)' \
  <(printf '%s\n' "$listed") -)
gone=$(LC_ALL=C comm -23 <(printf '%s\n' "$listed" | sed '/^$/d') \
  <(printf '%s\n' "$climbs" | cut -f2 | sed '/^$/d' | LC_ALL=C sort -u))
status=0
if [[ -n "$new" ]]; then
  echo "Object files using a symbol defined only in a layer (or subfolder) above them or beside them:"
  printf '%s\n' "$new" | awk -F'\t' '{print $1 " -> " $2 " (defined in " $3 ")"}'
  status=1
fi
if [[ -n "$gone" ]]; then
  echo "Tolerated symbols that no longer climb (take them off $tolerated):"; echo "$gone"; status=1
fi
if (( status == 0 )); then
  echo "link layers: no object file uses a symbol defined only above it or beside it, beyond the $(printf '%s\n' "$listed" | sed '/^$/d' | wc -l) tolerated"
fi
exit $status
