#!/bin/bash
# Runs the real application against the simulated instrument as two programs on a private JACK
# server with the dummy driver: the instrument's program ends (the editor sends it MIDI Stop) and is
# started again under the same port names, while the editor waits for it to come back and checks
# that it is connected again. Each run of the instrument checks that it was asked who it is.
# timeout ends the editor should a wait of its own ever fail to.
#   usage: reconnect_jack_test.sh <reconnect_jack_editor> <midi_setup_jack_instrument>

set -u
editor=$1
instrument=$2
probe=$editor
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1
mkdir -p "$work/prefs"

"$instrument" >"$work/first.log" 2>&1 &
first_pid=$!
env XDG_CONFIG_HOME="$work/prefs" QT_QPA_PLATFORM=offscreen timeout 150 "$editor" >"$work/editor.log" 2>&1 &
editor_pid=$!
extra_pids=("$first_pid" "$editor_pid")

wait "$first_pid"
first_status=$?
echo "--- the instrument's first run"
cat "$work/first.log"
sleep 3  # the instrument is away for a while, as when it is unplugged and plugged in again
"$instrument" >"$work/second.log" 2>&1 &
second_pid=$!
extra_pids=("$editor_pid" "$second_pid")

wait "$editor_pid"
editor_status=$?
wait "$second_pid"
second_status=$?
extra_pids=()
echo "--- the instrument's second run"
cat "$work/second.log"
echo "--- the editor"
cat "$work/editor.log"
if [ "$first_status" -ne 0 ] || [ "$editor_status" -ne 0 ] || [ "$second_status" -ne 0 ]; then
    echo "FAILED: the instrument's runs exited with $first_status and $second_status, the editor with $editor_status" >&2
    grep -q xrun "$work/jackd.log" && { echo "--- jackd log (xruns)" >&2; cat "$work/jackd.log" >&2; }
    exit 1
fi
echo "Reconnection over JACK: passed"
