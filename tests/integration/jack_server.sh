# A private JACK server (dummy driver) for the JACK tests, sourced by their scripts.
#   probe=<program>   a program that exits 0 when given --probe and a JACK server answers
#   source jack_server.sh; start_private_server || exit 1
# On exit the server is stopped, the pids listed in extra_pids are stopped first, and the work
# folder $work is removed. A missing jackd is a failure, not a skip: the tests need the Debian
# package jackd1.

work=$(mktemp -d)
# The offscreen platform with the unit tests' 1600 x 1000 screen, where the windows fit at their
# design sizes.
offscreen_desk="offscreen:configfile=$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)/screen_1600x1000.json"
jack_pid=""
extra_pids=()
# A server killed hard keeps its place among jackd1's 8 until a server of its name starts again:
# a script that kills one sets server_killed, and the clean-up starts and stops one of that name
# unless the script did.
server_killed=""
# The name of this run's server: the script's pid makes it its own, so that runs side by side
# never take each other's server.
server_name="zr5-midi-test-$$"

# Ends the process, asking first; false when it had to be killed.
stop() {
    local pid=$1 asked=0
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || { asked=1; break; }
        sleep 0.1
    done
    # timeout leads a process group of its own: take what it started there too.
    kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ "$asked" -eq 1 ]
}

# Ends this run's server (jack_pid); one that had to be killed sets server_killed.
stop_server() {
    local server
    server=$(pgrep -P "$jack_pid" -x jackd)
    stop "$jack_pid" || server_killed=yes
    # jackd leads a process group of its own: one that outlived its timeout is killed by its pid.
    [ -n "$server" ] && kill -KILL "$server" 2>/dev/null && server_killed=yes
    jack_pid=""
    # A server stopped hard leaves its folder behind.
    rm -rf "/dev/shm/jack-$(id -u)/$JACK_DEFAULT_SERVER"
}

# A server killed hard keeps its place until one of its name starts again: start and stop one.
free_killed_place() {
    local server_killed=""
    rm -rf "/dev/shm/jack-$(id -u)/$JACK_DEFAULT_SERVER"
    start_jackd && stop_server
}

cleanup() {
    local status=$?
    local pid
    for pid in ${extra_pids[@]+"${extra_pids[@]}"}; do
        [ -n "$pid" ] && stop "$pid"
    done
    [ -n "$jack_pid" ] && stop_server
    if [ -n "$server_killed" ]; then
        server_killed=""
        free_killed_place
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

answers() {
    "$probe" --probe >/dev/null 2>&1
}

# Starts jackd as server $JACK_DEFAULT_SERVER; true once it answers.
# The name reaches jackd through the environment, not -n: jackd1 keeps its metadata database in
# the folder of the server JACK_DEFAULT_SERVER names, and without one it crashes when a client
# leaves. -M 8192 gives MIDI port buffers of 64 KiB per cycle; jackd1's default of 2 KiB carries
# no SysEx message longer than about 2,000 bytes, and RtMidi drops what does not fit. A test that
# sets midi_events empty before it starts the server runs on that default, as a user's server does.
# timeout ends the server even if the script is killed before its clean-up runs.
midi_events=${midi_events-8192}
# The frames of a cycle: 2048 (43 ms) leaves a busy machine time for each cycle; a test of timing as
# a user's server has it sets period=256 (jackd's default, 5 ms) before it starts the server.
period=${period-2048}
start_jackd() {
    timeout 280 jackd -r -t 5000 ${midi_events:+-M "$midi_events"} -d dummy -p "$period" >"$work/jackd.log" 2>&1 &
    jack_pid=$!
    for _ in $(seq 100); do
        kill -0 "$jack_pid" 2>/dev/null || break
        # Our own server must be the one that answers, not another of the same name.
        if answers && kill -0 "$jack_pid" 2>/dev/null; then return 0; fi
        sleep 0.1
    done
    stop "$jack_pid" || server_killed=yes
    jack_pid=""
    return 1
}

# jackd1 has room for 8 servers on a machine. A run killed whole (its server with it) leaves its
# server's folder behind, named with the run's pid: starting and stopping a server of each such
# name whose run has ended frees the places those runs took.
free_places_of_ended_runs() {
    local folder name
    for folder in "/dev/shm/jack-$(id -u)"/zr5-*-[0-9]*; do
        [ -d "$folder" ] || continue
        name=${folder##*/}
        kill -0 "${name##*-}" 2>/dev/null && continue
        JACK_DEFAULT_SERVER=$name answers && continue  # its server outlived the run, and ends by itself
        JACK_DEFAULT_SERVER=$name free_killed_place
    done
}

start_private_server() {
    if ! command -v jackd >/dev/null 2>&1; then
        echo "FAILED: jackd is not installed (install the package jackd1)" >&2
        return 1
    fi
    free_places_of_ended_runs
    export JACK_DEFAULT_SERVER=$server_name
    start_jackd && return 0
    echo "jackd did not start as $server_name:" >&2
    cat "$work/jackd.log" >&2
    echo "FAILED: no JACK server could be started" >&2
    return 1
}

# Runs <partner> in the background and <main> in the foreground (with the environment given in
# MAIN_ENV, if any), and is true when both exit 0. Their outputs go to the test log.
run_pair() {
    local main=$1 partner=$2
    "$partner" >"$work/partner.log" 2>&1 &
    extra_pids=($!)
    env ${MAIN_ENV-} "$main"
    local main_status=$?
    wait "${extra_pids[0]}"
    local partner_status=$?
    extra_pids=()
    cat "$work/partner.log"
    if [ "$main_status" -ne 0 ] || [ "$partner_status" -ne 0 ]; then
        echo "FAILED: $(basename "$main") exited with $main_status, $(basename "$partner") with $partner_status" >&2
        return 1
    fi
}

# run_pair, once more only when the server missed its deadline (an xrun), which may drop MIDI on
# a busy machine. Exits the script on failure.
run_pair_allowing_one_xrun() {
    if run_pair "$@"; then return 0; fi
    if grep -q xrun "$work/jackd.log"; then
        echo "The JACK server missed its deadline (xrun); once more:" >&2
        if run_pair "$@"; then return 0; fi
    fi
    echo "--- jackd log" >&2
    cat "$work/jackd.log" >&2
    exit 1
}

# The whole of a test of an editor program against the simulated instrument's program:
#   run_editor_pair_test <label> <editor> <instrument> [what runs the editor...]
# starts the server (probing with the editor), runs the pair with the editor's preferences, MIDI
# settings and data folder in a folder of its own, and prints "<label>: passed". The words after
# the instrument come before the editor on its command line (an environment, a timeout).
run_editor_pair_test() {
    local label=$1 editor=$2 instrument=$3
    shift 3
    probe=$editor
    start_private_server || exit 1
    mkdir -p "$work/prefs"
    MAIN_ENV="XDG_CONFIG_HOME=$work/prefs $*" run_pair_allowing_one_xrun "$editor" "$instrument"
    echo "$label: passed"
}
