#!/bin/bash
# Runs the real program on an X server of its own (Xvfb) with a window manager (openbox) and a
# private JACK server, against the simulated instrument that answers no object read. Program 2 is
# chosen in the bank list and File > Program Object Loader opens the Program Loader on it; the read
# goes unanswered until "Request object ID# 2 again?" stands, and No ends it with a notice. The
# Program Loader was there before the notice: the Notices window must end above it, and the loader
# must keep the keyboard. Once more with the Notices window already shown and looked at, the loader
# closed and opened again above it: the new line brings Notices above the loader again; and the
# loader activated again while that line is unseen leaves Notices above it.
#   usage: notice_above_earlier_window_test.sh <zr5n-editor> <try_instrument> <jack_ports_tool>
# Needs Xvfb, openbox, xdotool and xprop (Debian: xvfb, openbox, xdotool, x11-utils) besides jackd,
# and fails when one is missing.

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

missing=$(require_window_tools) || fail "$missing"
start_private_server || exit 1
start_x_server || fail "Xvfb did not start"
start_window_manager || fail "the window manager did not manage the screen"
start_try_instrument "$instrument" --silent-reads || fail "the instrument's ports did not appear"
prefs="$work/prefs"
write_instrument_settings "$prefs"

# The visible window of the program whose title matches $1, within $2 tenths of a second.
await_window() {
    local window
    for _ in $(seq "$2"); do
        for window in $(xdotool search --onlyvisible --classname '^zr5n-editor$' 2>/dev/null); do
            [[ "$(xdotool getwindowname "$window" 2>/dev/null)" =~ $1 ]] && { echo "$window"; return 0; }
        done
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    return 1
}

# The question that stands: a dialog the window manager frames (the transfer box has no frame),
# within 30 s (the read's two time-outs come first).
await_question() {
    local window types frame
    for _ in $(seq 300); do
        for window in $(xdotool search --onlyvisible --classname '^zr5n-editor$' 2>/dev/null); do
            types=$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null)
            frame=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null)
            [[ "$types" == *_NET_WM_WINDOW_TYPE_DIALOG* && "$frame" == *=* && "$frame" != *"0, 0, 0, 0"* ]] &&
                { echo "$window"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

hex() { printf '0x%x' "$1"; }

# The main window's File button under the name display, then its menu's third item.
open_loader() {
    xdotool windowactivate --sync "$main_window"
    sleep 0.3
    xdotool mousemove --window "$main_window" 180 141 click 1
    sleep 0.7
    for key in Down Down Down Return; do
        xdotool key --clearmodifiers "$key"
        sleep 0.3
    done
    await_window '^Program Loader$' 80 || fail "File > Program Object Loader opened no Program Loader"
}

# "Request object ID# 2 again?" answered No with the mouse, as the user turns the read down.
answer_no() {
    local question width height
    question=$(await_question) || fail "no question stood after 30 s of a silent instrument"
    eval "$(xdotool getwindowgeometry --shell "$question" | grep -E '^(WIDTH|HEIGHT)=')"
    xdotool mousemove --window "$question" $((WIDTH - 45)) $((HEIGHT - 18)) click 1
}

# The Notices window is the topmost window and the loader, the window in use, the active one.
expect_notices_above() {
    local loader=$1 what=$2 notices stacking top active
    notices=$(await_window '^Notices$' 50) || fail "$what: no notice came"
    sleep 1.5
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')
    top=$(echo "$stacking" | tail -n 1)
    active=$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n 1)
    [ "$top" = "$(hex "$notices")" ] ||
        fail "$what: the Notices window is not in front (from the bottom: $(echo $stacking); Notices $(hex "$notices"), loader $(hex "$loader"))"
    [ "$active" = "$(hex "$loader")" ] || fail "$what: the Program Loader is not the active window any more (active: $active)"
}

# The D-Bus library that Qt's xcb platform loads leaks a block in every run.
env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$prefs" LSAN_OPTIONS="suppressions=$(dirname "$0")/x_session_leaks.supp" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
extra_pids+=("$program_pid")
main_window=$(await_window '^ ZR5N Editor' 300) || fail "the main window did not show"
sleep 3  # the splash loads the data folder and the instrument answers who it is
xdotool windowactivate --sync "$main_window"
xdotool mousemove --window "$main_window" 100 227 click 1  # program 2, the bank list's second row
sleep 1

loader=$(open_loader)
answer_no
expect_notices_above "$loader" "the loader's read of ID# 2 turned down"

notices=$(await_window '^Notices$' 10)
xdotool windowactivate --sync "$notices"  # the user reads the line
sleep 0.5
xdotool windowactivate --sync "$loader"
xdotool mousemove --window "$loader" 20 8 click 1  # File > Close, the menu's last item
sleep 0.5
xdotool key --clearmodifiers Up Return
sleep 1
loader=$(open_loader)
answer_no
expect_notices_above "$loader" "the read turned down again in a loader opened above Notices"

# The main window and then the loader, both there before the line came, activated in turn while
# the line is still unseen (as the window system activates the loader again when a question it ran
# goes, or the user clicks it): the window manager raises each, and Notices must come back above.
xdotool windowactivate --sync "$main_window"
sleep 0.5
xdotool windowactivate --sync "$loader"
expect_notices_above "$loader" "the loader activated again while the line was unseen"

kill -TERM "$program_pid"
wait "$program_pid"
grep -q "Sanitizer" "$work/program.log" && fail "the sanitizers reported a fault"
echo "A notice shows in front of a window that was there before it, without taking the keyboard: passed"
