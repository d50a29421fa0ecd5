#!/bin/bash
# Runs the MIDI exchange of midi_jack_editor and midi_jack_peer on a private JACK server with the
# dummy driver, and always stops the server at the end.
#   usage: midi_jack_test.sh <midi_jack_editor> <midi_jack_peer>

set -u
editor=$1
peer=$2
probe=$editor
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1

# One exchange between the two programs; true when both pass.
exchange() {
    "$peer" >"$work/peer.log" 2>&1 &
    extra_pids=($!)
    "$editor"
    local editor_status=$?
    wait "${extra_pids[0]}"
    local peer_status=$?
    extra_pids=()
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
