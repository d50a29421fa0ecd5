#!/bin/bash
# Runs the real application against the simulated instrument as two programs on a private JACK
# server with the dummy driver: the instrument's program ends (the editor sends it MIDI Stop) and is
# started again under the same port names, while the editor waits for it to come back and checks
# that it is connected again. Then the instrument ends again and is started again at once, as soon
# as it has exited, under the same names: the editor checks that it links its ports to the new ones.
# Each run of the instrument checks that it was asked who it is. Then the instrument ends again and
# the JACK server is killed under the editor, which checks that a
# receive started then says at once that MIDI is off line and asks nothing. Last the server is
# started again under the same name, and the instrument on it: the editor checks that it finds the
# server, connects the saved ports again, says so in its bar and receives a program.
# timeout ends the editor should a wait of its own ever fail to.
#   usage: reconnect_jack_test.sh <reconnect_jack_editor> <reconnect_jack_instrument>

set -u
editor=$1
instrument=$2
probe=$editor
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1
mkdir -p "$work/prefs"

"$instrument" >"$work/first.log" 2>&1 &
first_pid=$!
# In the sanitizer build, what the JACK client library keeps of the clients of the killed server is
# not counted as the program's leak.
env XDG_CONFIG_HOME="$work/prefs" QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$(dirname "$0")/jack_client_leaks.supp" \
    timeout 240 "$editor" >"$work/editor.log" 2>&1 &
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

wait "$second_pid"
second_status=$?
"$instrument" >"$work/again.log" 2>&1 &  # at once, under the same names
again_pid=$!
extra_pids=("$editor_pid" "$again_pid")
wait "$again_pid"
again_status=$?
extra_pids=("$editor_pid")
# The editor says when the server may die: it is killed (SIGKILL, as a crash ends it).
for _ in $(seq 600); do
    grep -q "the JACK server may stop now" "$work/editor.log" && break
    kill -0 "$editor_pid" 2>/dev/null || break
    sleep 0.1
done
server_killed=yes
kill -KILL "$(pgrep -P "$jack_pid" -x jackd)"
wait "$jack_pid" 2>/dev/null
jack_pid=""
rm -rf "/dev/shm/jack-$(id -u)/$JACK_DEFAULT_SERVER"

# The editor says when the server may start again: under the same name, then the instrument on it.
third_status=1
for _ in $(seq 600); do
    grep -q "the JACK server may start again now" "$work/editor.log" && break
    kill -0 "$editor_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$editor_pid" 2>/dev/null && start_jackd; then
    server_killed=""
    "$instrument" >"$work/third.log" 2>&1 &
    third_pid=$!
    extra_pids=("$editor_pid" "$third_pid")
    wait "$third_pid"
    third_status=$?
fi

wait "$editor_pid"
editor_status=$?
extra_pids=()
echo "--- the instrument's second run"
cat "$work/second.log"
echo "--- the instrument's run started again at once"
cat "$work/again.log"
echo "--- the instrument's third run, on the server started again"
cat "$work/third.log" 2>/dev/null
echo "--- the editor"
cat "$work/editor.log"
if [ "$first_status" -ne 0 ] || [ "$editor_status" -ne 0 ] || [ "$second_status" -ne 0 ] || [ "$again_status" -ne 0 ] ||
    [ "$third_status" -ne 0 ]; then
    echo "FAILED: the instrument's runs exited with $first_status, $second_status, $again_status and $third_status, the editor with $editor_status" >&2
    grep -q xrun "$work/jackd.log" && { echo "--- jackd log (xruns)" >&2; cat "$work/jackd.log" >&2; }
    exit 1
fi
echo "Reconnection over JACK: passed"
