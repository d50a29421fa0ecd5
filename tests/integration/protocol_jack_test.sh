#!/bin/bash
# Runs the editor's protocol code against the simulated instrument as two programs on a private
# JACK server with the dummy driver, and always stops the server at the end.
#   usage: protocol_jack_test.sh <protocol_jack_editor> <protocol_jack_instrument>

set -u
editor=$1
instrument=$2
probe=$editor
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1

# One session of the two programs; true when both pass. The editor keeps its settings in a
# preferences folder of its own.
session() {
    "$instrument" >"$work/instrument.log" 2>&1 &
    extra_pids=($!)
    mkdir -p "$work/prefs"
    XDG_CONFIG_HOME="$work/prefs" "$editor"
    local editor_status=$?
    wait "${extra_pids[0]}"
    local instrument_status=$?
    extra_pids=()
    cat "$work/instrument.log"
    if [ "$editor_status" -ne 0 ] || [ "$instrument_status" -ne 0 ]; then
        echo "FAILED: editor exited with $editor_status, instrument with $instrument_status" >&2
        return 1
    fi
}

# Only a server that missed its deadline (an xrun) may have lost MIDI: then once more.
if ! session; then
    if ! grep -q xrun "$work/jackd.log"; then
        echo "--- jackd log" >&2
        cat "$work/jackd.log" >&2
        exit 1
    fi
    echo "The JACK server missed its deadline (xrun) during the session; once more:" >&2
    if ! session; then
        echo "--- jackd log" >&2
        cat "$work/jackd.log" >&2
        exit 1
    fi
fi
echo "Protocol over JACK: passed"
