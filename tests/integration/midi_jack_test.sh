#!/bin/bash
# Runs the MIDI exchange of midi_jack_editor and midi_jack_peer on a private JACK server with the
# dummy driver, and always stops the server at the end.
#   usage: midi_jack_test.sh <midi_jack_editor> <midi_jack_peer>
# A missing jackd is a failure, not a skip: the test needs the Debian package jackd1.

set -u
editor=$1
peer=$2

if ! command -v jackd >/dev/null 2>&1; then
    echo "FAILED: jackd is not installed (install the package jackd1)" >&2
    exit 1
fi

work=$(mktemp -d)
jack_pid=""
peer_pid=""

stop() {
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    # timeout leads a process group of its own with jackd: take both.
    kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    local status=$?
    [ -n "$peer_pid" ] && stop "$peer_pid"
    if [ -n "$jack_pid" ]; then
        stop "$jack_pid"
        # A server stopped hard leaves its folder behind.
        rm -rf "/dev/shm/jack-$(id -u)/$JACK_DEFAULT_SERVER"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

answers() {
    "$editor" --probe >/dev/null 2>&1
}

# Starts jackd as server $JACK_DEFAULT_SERVER; true once it answers.
# The name reaches jackd through the environment, not -n: jackd1 keeps its metadata database in
# the folder of the server JACK_DEFAULT_SERVER names, and without one it crashes when a client
# leaves. -M 8192 gives MIDI port buffers of 64 KiB per cycle; jackd1's default of 2 KiB carries
# no SysEx message longer than about 2,000 bytes, and RtMidi drops what does not fit.
# timeout ends the server even if this script is killed before its clean-up runs.
start_jackd() {
    timeout 280 jackd -r -t 5000 -M 8192 -d dummy -p 2048 >"$work/jackd.log" 2>&1 &
    jack_pid=$!
    for _ in $(seq 100); do
        kill -0 "$jack_pid" 2>/dev/null || break
        # Our own server must be the one that answers, not another of the same name.
        if answers && kill -0 "$jack_pid" 2>/dev/null; then return 0; fi
        sleep 0.1
    done
    stop "$jack_pid"
    jack_pid=""
    return 1
}

# jackd1 has room for 8 servers on a machine, and a server that dies hard keeps its place until a
# server of the same name starts again: so the test uses a few fixed names, not a new one per run.
for name in zr5-midi-test-1 zr5-midi-test-2 zr5-midi-test-3 zr5-midi-test-4; do
    export JACK_DEFAULT_SERVER=$name
    answers && continue  # in use by another run
    start_jackd && break
    echo "jackd did not start as $name:" >&2
    cat "$work/jackd.log" >&2
done
if [ -z "$jack_pid" ]; then
    echo "FAILED: no JACK server could be started" >&2
    exit 1
fi

# One exchange between the two programs; true when both pass.
exchange() {
    "$peer" >"$work/peer.log" 2>&1 &
    peer_pid=$!
    "$editor"
    local editor_status=$?
    wait "$peer_pid"
    local peer_status=$?
    peer_pid=""
    cat "$work/peer.log"
    if [ "$editor_status" -ne 0 ] || [ "$peer_status" -ne 0 ]; then
        echo "FAILED: editor exited with $editor_status, peer with $peer_status" >&2
        return 1
    fi
}

# A server that misses its deadline on a busy machine (an xrun) may drop MIDI: only then is the
# exchange run a second time.
if ! exchange; then
    if ! grep -q xrun "$work/jackd.log"; then
        echo "--- jackd log" >&2
        cat "$work/jackd.log" >&2
        exit 1
    fi
    echo "The JACK server missed its deadline (xrun) during the exchange; once more:" >&2
    if ! exchange; then
        echo "--- jackd log" >&2
        cat "$work/jackd.log" >&2
        exit 1
    fi
fi
echo "MIDI over JACK: passed"
