#!/usr/bin/env bash
# A window file reaches no writer of a value beside the store. Each snippet in routes/ is compiled as
# a file of the organ editor's folder would be, with the window layer's include paths and flags:
# without ZR5_ROUTE it must compile (the snippet itself is sound), and with ZR5_ROUTE=n, each of
# its writes (an "#if ZR5_ROUTE == n" or "#elif ZR5_ROUTE == n" block), it must not. The control snippet, which only reads values, must compile.
#
# check_write_routes.sh <compile_commands.json> <window target> <window source folder> <snippets folder>
# The compiler and flags are those the build gives the window target's own sources.
set -u
commands=$1 target=$2 window_folder=$3 snippets=$4
mapfile -t flags < <(python3 - "$commands" "$target" <<'PY'
import json, shlex, sys
entries, target = json.load(open(sys.argv[1])), sys.argv[2]
for entry in entries:
    words = shlex.split(entry["command"])
    if "-o" in words and f"/{target}.dir/" in words[words.index("-o") + 1]:
        kept, skip = [], False
        for word in words:
            if skip:
                skip = False
            elif word in ("-o", "-c"):
                skip = True
            else:
                kept.append(word)
        print("\n".join(kept))
        break
PY
)
if [ ${#flags[@]} -eq 0 ]; then
    echo "FAIL no compile command of $target in $commands"
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compiles() {  # <snippet> [definition]: succeeds when the snippet compiles
    local out="$work/$(basename "$1").${2:-plain}.log"
    "${flags[@]}" -iquote "$window_folder" ${2:+"-D$2"} -fsyntax-only -x c++ "$1" > "$out" 2>&1
}

# Every compile runs at once, a few at a time; the answers are read afterwards.
jobs=$(nproc 2>/dev/null || echo 4)
launch() {  # <snippet> [definition]: its answer lands in <log>.ok or <log>.no
    local log="$work/$(basename "$1").${2:-plain}"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    ( if compiles "$@"; then touch "$log.ok"; else touch "$log.no"; fi ) &
}
compiled() { [ -e "$work/$(basename "$1").${2:-plain}.ok" ]; }

launch "$snippets/control_reads.cpp"
for snippet in "$snippets"/route_*.cpp; do
    launch "$snippet"
    for attempt in $(sed -n 's/^#\(el\)\{0,1\}if ZR5_ROUTE == \([0-9]*\).*/\2/p' "$snippet"); do
        launch "$snippet" "ZR5_ROUTE=$attempt"
    done
done
wait

failed=0
if ! compiled "$snippets/control_reads.cpp"; then
    echo "FAIL control_reads.cpp: a snippet that only reads values does not compile"
    cat "$work/control_reads.cpp.plain.log"
    failed=1
fi
for snippet in "$snippets"/route_*.cpp; do
    name=$(basename "$snippet")
    mapfile -t attempts < <(sed -n 's/^#\(el\)\{0,1\}if ZR5_ROUTE == \([0-9]*\).*/\2/p' "$snippet")
    if [ ${#attempts[@]} -eq 0 ]; then
        echo "FAIL $name: no attempt (#if ZR5_ROUTE == n)"
        failed=1
    elif ! compiled "$snippet"; then
        echo "FAIL $name: does not compile even without its writes"
        head -20 "$work/$name.plain.log"
        failed=1
    else
        open=()
        for attempt in "${attempts[@]}"; do
            compiled "$snippet" "ZR5_ROUTE=$attempt" && open+=("$attempt")
        done
        if [ ${#open[@]} -eq 0 ]; then
            echo "ok   $name: all ${#attempts[@]} writes refused"
        else
            echo "FAIL $name: a window file writes through it (attempt ${open[*]} compiles)"
            failed=1
        fi
    fi
done
exit $failed
