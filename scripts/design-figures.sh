#!/usr/bin/env bash
# Prints the design's figures, one line each: the facts defined again, how the core reaches windows,
# how windows reach the core, the copies of one logic, the folders and the design document.
# Run from the repository root. Usage: scripts/design-figures.sh [--list] [BUILD_DIR]
#   --list      prints the facts defined again (count, name=value, files) and nothing else
#   BUILD_DIR   a built tree (default build/lean) for the link-level climbs
set -euo pipefail
here=$(dirname "$0")
if [[ "${1:-}" == "--list" ]]; then exec python3 "$here/design_figures/facts.py" src --list; fi
build="${1:-build/lean}"
core=(codec model params midi files editing)
windows=(widgets editors library loaders ui access devtools app)
figure() { printf '%-58s %s\n' "$1" "$2"; }

# A definition: a static/const/constexpr variable or an enumerator named k..., whose value is a
# literal or a simple expression (no call, no bare name); pairs of name and value text defined twice
# or more, and how many definitions they have (scripts/design_figures/facts.py says more).
read -r pairs defs < <(python3 "$here/design_figures/facts.py" src)
figure "facts defined again: pairs / definitions" "$pairs / $defs"
listed=$(python3 "$here/design_figures/facts.py" src --list)
for pair in kNameLength=20 kEditBuffer=0 kChannels=16 kAux1Chain=3162 kLastId=2560; do
  figure "  $pair defined" "$(awk -F'\t' -v p="$pair" '$2 == p {print $1; f=1} END {if (!f) print 0}' <<<"$listed")"
done

# Distinct types T in view<T>, isOpen<T>, forEach<T>, attach<T>, detach<T> called from a core file,
# and in callEach(&T::...) and takenByOne(&T::...) (model/core/each_view.h, which reach every view of T),
# the namespace dropped (the change hub's own header and the template parameter of each_view.h
# left out).
figure "view kinds the core asks the change hub for" "$(cd src && {
  grep -rhoE '\b(view|isOpen|forEach|attach|detach)<[A-Za-z_:]+>' "${core[@]}" --exclude=change_hub.h --exclude=each_view.h |
    sed -E 's/.*<//; s/>//'
  grep -rhoE '\b(callEach|takenByOne)\(&[A-Za-z_:]+::[A-Za-z_]+' "${core[@]}" | sed -E 's/.*\(&//; s/::[A-Za-z_]+$//'
} | sed -E 's/.*:://' | sort -u | wc -l)"
# Distinct Subject::X named by a core file (Subject::Any, the wildcard, left out).
figure "subjects the core notifies" "$(cd src && grep -rhoE '\bSubject::[A-Za-z_]+' "${core[@]}" | grep -v 'Subject::Any$' | sort -u | wc -l)"
# Folders (directory of the file) in which a file calls attach<T>, the change hub's own left out.
figure "folders attaching views" "$(cd src && grep -rlE '\battach<' . --exclude=change_hub.h | xargs -n1 dirname | sort -u | wc -l)"

# The namespaces declared in midi/ and nowhere else (Write_Module and a few more are opened in
# editing/ too and are left out); window-level files naming one of them with X::.
midi_ns=$(comm -23 \
  <(cd src && grep -rhoE '^\s*namespace\s+[A-Za-z_]\w*\s*(\{|$)' midi | awk '{print $2}' | tr -d '{' | sort -u) \
  <(cd src && grep -rhoE '^\s*namespace\s+[A-Za-z_]\w*\s*(\{|$)' --exclude-dir=midi . | awk '{print $2}' | tr -d '{' | sort -u) | paste -sd'|')
figure "window-level files naming a midi/ namespace" "$(cd src && grep -rlE "\b($midi_ns)::" "${windows[@]}" | wc -l)"
# The same with every namespace opened in midi/ (platform left out), shared ones too.
all_ns=$(cd src && grep -rhoE '^\s*namespace\s+[A-Za-z_]\w*\s*(\{|$)' midi | awk '{print $2}' | tr -d '{' | sort -u | grep -vx platform | paste -sd'|')
figure "  ... with the namespaces midi/ shares with editing/" "$(cd src && grep -rlE "\b($all_ns)::" "${windows[@]}" | wc -l)"
# Assignments (=, op=) to a member, element or member of a member of a core state object reached by
# its accessor (editState(), tablesState(), ...: every xxxState() a core header declares), in
# window-level files; the composition root (app/composition/composition_root.cpp), which makes the run's
# objects and gives the core state its start values, is the one place allowed to and is left out.
states=$(cd src && grep -rhoE '&\s*[a-z][A-Za-z]*State\(\)' "${core[@]}" --include='*.h' | grep -oE '[a-z][A-Za-z]*State' | sort -u | paste -sd'|')
figure "window-level writes of core state" "$(cd src && grep -rhE "\b($states)\(\)\s*(\.|->)\s*[A-Za-z_]\w*(\[[^]]*\]|\.[A-Za-z_]\w*)*\s*([-+*/|&^]|<<|>>)?=[^=]" "${windows[@]}" --exclude=composition_root.cpp | wc -l)"
# The same through a non-const reference bound to core state (auto& x = editState().Y; x = ...),
# which the count above cannot see (scripts/design_figures/state_writes.py says more).
figure "  ... through a reference to core state" "$(python3 "$here/design_figures/state_writes.py" src "$states" "${windows[@]}")"
# Members of struct EditState (declarators in its body); files naming EditState or editState().
read -r members users < <(python3 "$here/design_figures/folders.py" src editstate)
figure "EditState members / files using it" "$members / $users"

# Definitions of SetMinMax: a line declaring SetMinMax( that opens a body (not a call, not a mere
# declaration), one that only hands the call on to another SetMinMax left out.
figure "definitions of SetMinMax" "$(cd src && grep -rhE '^\s*(void|bool|int)\s+([A-Za-z_]\w*::)?SetMinMax\s*\(' . |
  grep -vE ';\s*$' | grep -vE 'SetMinMax\(.*SetMinMax\(' | wc -l)"
# Hand-made single-window accessors: a static QPointer<T> or static T* (nullptr) variable in a
# window-level file, each holding the one window of its kind (widgets/windows/single_window.h, the idiom
# itself, and QPointer<QWidget>, which follows whichever window is current, left out).
figure "hand-made single-window accessors" "$(cd src && grep -rhE '^\s+static\s+(QPointer<[A-Za-z_:]+>|[A-Za-z_:]+\s*\*)\s*[A-Za-z_]\w*\s*(=\s*nullptr\s*)?;' "${windows[@]}" --exclude=single_window.h |
  grep -v 'QPointer<QWidget>' | wc -l)"

# The one route of a value (scripts/design_figures/value_route.py says how each is counted): domain
# adapters written by hand, domain binds made elsewhere than the composition root, switches over a
# control's DomainType, value redraw subjects still declared, window-level writes of a core value array.
route() { python3 "$here/design_figures/value_route.py" src "$1"; }
figure "domain adapters written by hand" "$(route adapters)"
figure "domain binds outside the composition root" "$(route lazybinds)"
figure "switches over DomainType" "$(route switches)"
figure "value redraw subjects declared" "$(route subjects)"
figure "window-level writes of a core value array" "$(route arraywrites)"

# Folders of src/ holding more than 40 files directly.
crowded=$(python3 "$here/design_figures/folders.py" src crowded)
figure "folders with more than 40 files directly" "$(printf '%s\n' "$crowded" | sed '/^$/d' | wc -l)$(printf '%s\n' "$crowded" | awk 'NF {printf "%s%s %s", sep ? sep : ": ", $2, $1; sep=", "}')"
# Include circles between folders (the directory of each file), found as strongly connected parts.
circles=$(python3 "$here/design_figures/folders.py" src circles)
figure "include circles between folders" "$(printf '%s\n' "$circles" | sed '/^$/d' | wc -l)$(printf '%s\n' "$circles" | sed '/^$/d' | awk '{printf "; %s", $0}')"
# Undefined symbols of an object file defined only in a library (or subfolder) above it or beside it.
if compgen -G "$build/src/libzr5_*.a" >/dev/null; then
  read -r climbs tolerated < <("$here/check-link-layers.sh" --count "$build" "$here/link-layers-tolerated.txt")
  figure "link-level climbs ($build): uses / of tolerated symbols" "$climbs / $tolerated"
else
  figure "link-level climbs" "no built libraries in $build"
fi

# docs/architecture.md: its lines, its longest paragraph (lines joined) and table cell in characters.
read -r lines paragraph cell < <(python3 "$here/design_figures/folders.py" docs/architecture.md document)
figure "docs/architecture.md: lines / longest paragraph / cell" "$lines / $paragraph / $cell"
