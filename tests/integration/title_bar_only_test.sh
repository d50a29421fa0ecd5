#!/bin/bash
# Runs the two load-mode choosers ("Select Load Mode", "Select Loading Mode") on an X server of
# the test's own (Xvfb) under a window manager (openbox) and reads what each window asks for: the
# Motif hints name the function "move" only (no close, minimise, maximise or resize) and the
# decorations "border" and "title" only, the window is a dialog, transient for the program's
# windows, and the window manager took it so: its frame has a title bar.
#   usage: title_bar_only_test.sh <title_bar_only_windows>
# Needs Xvfb, openbox, xdotool and xprop (Debian: xvfb, openbox, xdotool, x11-utils), and fails
# when one is missing.

set -u
program=$1
source "$(dirname "$0")/jack_server.sh"  # the work folder and the clean-up; no JACK server is started
source "$(dirname "$0")/x_server.sh"

fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/program.log" ] && { echo "--- program output" >&2; head -n 40 "$work/program.log" >&2; }
    exit 1
}

missing=$(require_window_tools) || fail "$missing"
start_x_server || fail "Xvfb did not start"
start_window_manager || fail "the window manager did not manage the screen"

# The D-Bus library that Qt's xcb platform loads leaks a block in every run.
env QT_QPA_PLATFORM=xcb LSAN_OPTIONS="suppressions=$(dirname "$0")/x_session_leaks.supp" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
extra_pids+=("$program_pid")

# The visible window whose title is exactly $1, once the window manager has framed it; within
# 30 s, the limit of a loaded machine (a sanitizer build, tests side by side).
framed_window() {
    local window
    for _ in $(seq 300); do
        for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] || continue
            xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && { echo "$window"; return 0; }
        done
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    return 1
}

# flags (functions and decorations given), functions (move), decorations (border, title), input
# mode, status.
title_bar_only="0x3, 0x4, 0xa, 0x0, 0x0"

for title in "Select Load Mode" "Select Loading Mode"; do
    window=$(framed_window "$title") || fail "\"$title\" did not show"
    hints=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p')
    [ "$hints" = "$title_bar_only" ] ||
        fail "\"$title\" asks with the Motif hints \"$hints\", not for a title bar only (\"$title_bar_only\")"
    xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
        fail "\"$title\" is no dialog: $(xprop -id "$window" _NET_WM_WINDOW_TYPE)"
    xprop -id "$window" WM_TRANSIENT_FOR | grep -q 'window id #' ||
        fail "\"$title\" is transient for no window: $(xprop -id "$window" WM_TRANSIENT_FOR)"
    # left, right, top, bottom: a title bar is taller than a border.
    read -r _ _ top _ <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/^.*= //p' | tr -d ,)"
    [ "${top:-0}" -gt 2 ] || fail "\"$title\" got no title bar (frame extents $(xprop -id "$window" _NET_FRAME_EXTENTS))"
done
echo "The load-mode choosers ask the window manager for a title bar only: passed"
