#!/bin/bash
# Starts the real program offscreen with no MIDI service, as a user would see it: it opens the box
# "Couldn't create a MIDI Client..." during its start-up, before its main event loop runs. A
# SIGTERM sent while the box is open ends the program promptly, with status 0, through the normal
# shut-down, which saves the preferences and the MIDI settings.
#   usage: quit_from_box_test.sh <zr5n-editor>

set -u
program=$1
work=$(mktemp -d)
program_pid=""

cleanup() {
    local status=$?
    [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/program.log" ] && { echo "--- program output" >&2; cat "$work/program.log" >&2; }
    exit 1
}

# No MIDI service: no JACK server of this name, and an ALSA configuration without a sequencer.
: >"$work/no-alsa.conf"
prefs="$work/prefs"
mkdir -p "$prefs"
env JACK_DEFAULT_SERVER="zr5-no-server-$$" ALSA_CONFIG_PATH="$work/no-alsa.conf" \
    XDG_CONFIG_HOME="$prefs" QT_QPA_PLATFORM=offscreen \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The box opens during the start-up, which takes a few seconds in a sanitizer build.
sleep "${ZR5_BOX_WAIT_S:-6}"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended before the signal"
kill -TERM "$program_pid"
timeout 10 tail --pid="$program_pid" -f /dev/null
kill -0 "$program_pid" 2>/dev/null && fail "SIGTERM sent while the box was open did not end the program within 10 s"
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "after SIGTERM the program exited with $status"
[ -f "$prefs/vzr5nmc.ini" ] || fail "the preferences were not saved"
[ -f "$prefs/vzr5med.ini" ] || fail "the MIDI settings were not saved"
echo "Quit signal while the start-up's box is open: passed"
