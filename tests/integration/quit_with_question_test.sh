#!/bin/bash
# Runs the real program on an X server of its own (Xvfb) and a private JACK server, connected to
# the simulated instrument, which answers who it is but no object request. MIDI > Receive Data >
# Programs, chosen with the keys as a user would, goes unanswered until the question "Request object
# ID# 1 again?" stands. A SIGTERM then ends the program through the normal shut-down, with status 0
# (it crashed after main had returned), no sanitizer report, and everything saved.
#   usage: quit_with_question_test.sh <zr5n-editor> <try_instrument> <jack_ports_tool>
# Needs Xvfb and xdotool (Debian: xvfb, xdotool) besides jackd, and fails when one is missing.

set -u
program=$1
instrument=$2
tool=$3
probe=$tool
source "$(dirname "$0")/jack_server.sh"
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/try_instrument_ports.sh"

fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/program.log" ] && { echo "--- program output (first 60 lines)" >&2; head -n 60 "$work/program.log" >&2; }
    exit 1
}

for needed in Xvfb xdotool; do
    command -v "$needed" >/dev/null 2>&1 || fail "$needed is not installed (install the packages xvfb and xdotool)"
done
start_private_server || exit 1

# An X server on the first free display, with the unit tests' screen size; no window manager, so
# the keys go to the window given the focus.
start_x_server || fail "Xvfb did not start"

start_try_instrument "$instrument" --silent-reads || fail "the instrument's ports did not appear"

# The MIDI settings a user chose earlier: the instrument for output and input.
prefs="$work/prefs"
write_instrument_settings "$prefs"

# The visible windows titled as the program is: the main window (its title starts with a space)
# and the program's boxes. Their names are compared here: a box's title is not in the property
# that xdotool's name search reads.
program_windows() {
    local window name
    for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        name=$(xdotool getwindowname "$window" 2>/dev/null)
        [ "$name" = "ZR5N Editor" ] || [ "$name" = " ZR5N Editor" ] && echo "$window"
    done
}

# True once `count` windows of the program show, within `tenths` tenths of a second.
await_windows() {
    local count=$1 tenths=$2
    for _ in $(seq "$tenths"); do
        [ "$(program_windows | wc -l)" -ge "$count" ] && return 0
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    return 1
}

keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.4
    done
}

# The D-Bus library that Qt's xcb platform loads leaks a block in every run.
env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$prefs" LSAN_OPTIONS="suppressions=$(dirname "$0")/x_session_leaks.supp" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
extra_pids+=("$program_pid")
await_windows 1 300 || fail "the main window did not show"
# The splash has loaded the data folder and the instrument has answered who it is.
sleep 3
main_window=$(program_windows | head -n 1)
xdotool windowfocus --sync "$main_window"
keys alt+i Down Right Return
receive=""
for _ in $(seq 50); do
    receive=$(xdotool search --onlyvisible --name '^Receive$' 2>/dev/null | head -n 1)
    [ -n "$receive" ] && break
    sleep 0.1
done
[ -n "$receive" ] || fail "MIDI > Receive Data > Programs opened no window"
# Start, the default button; the question comes after the request's second time-out.
sleep 1
xdotool windowfocus --sync "$receive"
keys Return
await_windows 2 100 || fail "no question stood after 10 s of a silent instrument"

kill -TERM "$program_pid"
for _ in $(seq 150); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "SIGTERM sent while the question stood did not end the program within 15 s"
wait "$program_pid"
status=$?
[ "$status" -eq 0 ] || fail "after SIGTERM sent while the question stood the program exited with $status"
grep -q "Sanitizer" "$work/program.log" && fail "the sanitizers reported a fault"
grep -q "could not be saved" "$work/program.log" && fail "a saving step failed"
[ -f "$prefs/vzr5nmc.ini" ] || fail "the preferences were not saved"
[ -f "$prefs/ZR5N Data/Program Data.dat" ] || fail "the data folder was not saved"
[ "$(sed -n 4p "$prefs/vzr5med.ini")" = "$instrument_out" ] || fail "the MIDI settings lost the input port"
echo "Quit signal while the question about an unanswered request stands: passed"
