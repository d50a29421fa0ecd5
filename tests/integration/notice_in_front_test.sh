#!/bin/bash
# Runs the real program on an X server of its own (Xvfb) with a window manager (openbox), a private
# JACK server and no audio output, speech switched on. A double click on the first program of the
# bank list opens Program Common, and selecting the program speaks its name, which fails for want
# of an audio device: the notice telling so comes while Program Common opens. The Notices window
# must end above Program Common, and Program Common, the window in use, must keep the keyboard. The
# same once more for a notice that comes while Program Common is in use and no window opens, and
# for Master Settings, opened a moment later while the notice is still new.
#   usage: notice_in_front_test.sh <zr5n-editor> <jack_ports_tool>
# Needs Xvfb, openbox, xdotool and xprop (Debian: xvfb, openbox, xdotool, x11-utils) besides jackd,
# and fails when one is missing.

set -u
program=$1
probe=$2
source "$(dirname "$0")/jack_server.sh"
source "$(dirname "$0")/x_server.sh"

fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/program.log" ] && { echo "--- program output (first 60 lines)" >&2; head -n 60 "$work/program.log" >&2; }
    exit 1
}

missing=$(require_window_tools) || fail "$missing"
start_private_server || exit 1

start_x_server || fail "Xvfb did not start"
start_window_manager || fail "the window manager did not manage the screen"

# Preferences with speech on (line 42) and the rest as at a first start; no audio device: the sound
# service is one that is not there, and ALSA has no configuration.
prefs="$work/prefs"
mkdir -p "$prefs"
{ for _ in $(seq 41); do echo; done; echo 1; } >"$prefs/vzr5nmc.ini"
: >"$work/no-alsa.conf"

# The visible window whose title is exactly $1, none while there is none.
window_named() {
    local window
    for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && { echo "$window"; return; }
    done
}

await_window() {
    local title=$1 tenths=$2 found
    for _ in $(seq "$tenths"); do
        found=$(window_named "$title")
        [ -n "$found" ] && { echo "$found"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    return 1
}

# Starts the program and waits for its main window, with the bank list loaded.
start_program() {
    # The D-Bus library that Qt's xcb platform loads leaks a block in every run.
    env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$prefs" PULSE_SERVER="unix:$work/no-sound-service" \
        ALSA_CONFIG_PATH="$work/no-alsa.conf" LSAN_OPTIONS="suppressions=$(dirname "$0")/x_session_leaks.supp" \
        "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    extra_pids+=("$program_pid")
    main_window=$(await_window " ZR5N Editor" 300) || fail "the main window did not show"
    sleep 1.5  # the splash loads the data folder into the bank list
    [ -z "$(window_named Notices)" ] || fail "a notice came at the start"
}

stop_program() {
    kill -TERM "$program_pid"
    wait "$program_pid"
    grep -q "Sanitizer" "$work/program.log" && fail "the sanitizers reported a fault"
}

hex() { printf '0x%x' "$1"; }

# True once window $1 is the active window and has the keyboard, within $2 tenths of a second: the
# window manager activates a window some time after it maps it.
await_active() {
    local window=$1 active
    for _ in $(seq "$2"); do
        active=$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n 1)
        [ "$active" = "$(hex "$window")" ] && [ "$(hex "$(xdotool getwindowfocus)")" = "$(hex "$window")" ] && return 0
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    return 1
}

# The Notices window is the topmost window, and the window in use is the active one and has the
# keyboard; once the window manager has finished opening them.
expect_notices_in_front_of() {
    local in_use=$1 what=$2 notices stacking top active focus
    notices=$(await_window Notices 50) || fail "$what: no notice came"
    sleep 1
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')
    top=$(echo "$stacking" | tail -n 1)
    active=$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n 1)
    focus=$(hex "$(xdotool getwindowfocus)")
    [ "$top" = "$(hex "$notices")" ] ||
        fail "$what: the Notices window is not in front (from the bottom: $(echo $stacking); Notices $(hex "$notices"), in use $(hex "$in_use"))"
    [ "$active" = "$(hex "$in_use")" ] || fail "$what: the window in use is not the active window any more (active: $active)"
    [ "$focus" = "$(hex "$in_use")" ] || fail "$what: the keyboard left the window in use (focus: $focus)"
}

# A double click on the first row of the bank list, below the main window's bars, selects the
# program, which speaks its name, and opens Program Common.
start_program
xdotool mousemove --window "$main_window" 100 207 click --repeat 2 --delay 80 1
common=$(await_window "Program Common" 50) || fail "a double click on a program opened no Program Common"
expect_notices_in_front_of "$common" "a notice while Program Common opens"
stop_program

# In Program Common opened by its key, the Tab key moves the focus to a control, which speaks: a
# notice while no window opens.
start_program
xdotool key --window "$main_window" ctrl+F5
common=$(await_window "Program Common" 50) || fail "Mode > Program Edit > Common opened no Program Common"
await_active "$common" 100 || fail "Program Common, opened by its key, did not become the active window with the keyboard"
[ -z "$(window_named Notices)" ] || fail "a notice came as Program Common opened by its key"
xdotool key Tab
expect_notices_in_front_of "$common" "a notice while the user moves the focus in Program Common"

# A second and a half after that notice, before the user has turned to the Notices window, the user
# opens Master Settings by its key: it opens centred, where Notices lies, and must not cover it.
sleep 0.5
xdotool key F7
master=$(await_window "Master Settings" 50) || fail "F7 opened no Master Settings"
expect_notices_in_front_of "$master" "Master Settings opened while Notices shows a new line"
stop_program
echo "A notice shows in front of the window in use and of a window opening with it or while the notice is new, without taking the keyboard: passed"
