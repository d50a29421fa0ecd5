#!/bin/bash
# Runs the real program on an X server of its own (Xvfb) with a window manager (openbox) and a
# private JACK server, against the simulated instrument holding program 1 only, once for each of
# three ways the instrument answers, each run with fresh preferences: reads of objects it does not
# hold refused (the algorithms of program 1 among them), every object read refused, and every
# answer sent twice. In each run, as a user would, with the mouse and the keys, windows that start
# a transfer with the instrument are opened and closed while the transfer waits or runs, or after
# the instrument refused it: the INFO window, the Program loader (File > Program Object Loader,
# which reads the program in edit and its algorithms), MIDI > Transmit Data > Programs and MIDI >
# Receive Data > Programs started, the Program Librarian after "Add Current Program", and the
# Multi loader (SETUP, File > Save Setup Arrangement As...). Then the program is quit, by File >
# Exit with the question answered "Quit", or by SIGTERM. It must end with status 0, no sanitizer
# report and everything saved: the preferences, the data folder and the MIDI settings naming the
# instrument's port. A failed run is told with the program's status and the first lines of its
# sanitizer report, and the next run goes on.
#   usage: quit_after_transfer_windows_test.sh <zr5n-editor> <try_instrument> <jack_ports_tool>
# Needs Xvfb, openbox, xdotool and xprop (Debian: xvfb, openbox, xdotool, x11-utils) besides
# jackd, and fails when one is missing.

set -u
program=$1
instrument=$2
tool=$3
probe=$tool
source "$(dirname "$0")/jack_server.sh"
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/try_instrument_ports.sh"
suppressions="$(cd "$(dirname "$0")" && pwd)/x_session_leaks.supp"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

missing=$(require_window_tools) || fail "$missing"
start_private_server || exit 1
start_x_server || fail "Xvfb did not start"
start_window_manager || fail "the window manager did not manage the screen"
# The processes of the whole test; a run adds its instrument and program after them.
session_pids=${#extra_pids[@]}

# --- one run's state and its failure ---------------------------------------------------------

run_label="" program_pid="" instrument_pid="" prefs="" log=""

# What the program wrote that tells a fault: the first lines of the first sanitizer report, else
# the end of its output.
program_report() {
    if grep -q -E 'Sanitizer|runtime error' "$log"; then
        grep -m1 -B2 -A14 -E 'ERROR: [A-Za-z]*Sanitizer|runtime error' "$log"
    else
        tail -n 25 "$log"
    fi
}

# Ends the run with its failure told: what went wrong, the program's status if it ended, and its
# report.
run_failed() {
    echo "FAILED ($run_label): $*" >&2
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
        wait "$program_pid"
        echo "  the program had ended with status $?" >&2
        program_pid=""
    fi
    echo "--- program output ($run_label)" >&2
    program_report | sed 's/^/  /' >&2
    end_run
    return 1
}

end_run() {
    [ -n "$program_pid" ] && stop "$program_pid"
    [ -n "$instrument_pid" ] && stop "$instrument_pid"
    program_pid="" instrument_pid=""
    extra_pids=("${extra_pids[@]:0:session_pids}")
    # The next instrument must not find the ports of this one still listed.
    for _ in $(seq 50); do
        "$tool" list | grep -q 'virtual out:' || break
        sleep 0.1
    done
}

alive() { kill -0 "$program_pid" 2>/dev/null; }

# --- windows ----------------------------------------------------------------------------------

# Microseconds since the epoch, for the waits' deadlines.
now() { echo "${EPOCHREALTIME//[.,]/}"; }

# The program's visible windows, with their titles: "<id><tab><title>" a line. The main window's
# title starts with a space; its boxes are titled "ZR5N Editor".
program_windows() {
    local window
    for window in $(xdotool search --onlyvisible --classname '^zr5n-editor$' 2>/dev/null); do
        printf '%s\t%s\n' "$window" "$(xdotool getwindowname "$window" 2>/dev/null)"
    done
}

# The first visible window of the program whose title matches the extended regular expression
# $1, within $2 tenths of a second; nothing, and false, when none shows or the program ends.
await_window() {
    local pattern=$1 end=$(($(now) + $2 * 100000)) window title
    while [ "$(now)" -lt "$end" ]; do
        alive || return 1
        while IFS=$'\t' read -r window title; do
            [[ "$title" =~ $pattern ]] && { echo "$window"; return 0; }
        done < <(program_windows)
        sleep 0.1
    done
    return 1
}

# True once window $1 is no longer shown, within $2 tenths of a second.
await_closed() {
    local window=$1 end=$(($(now) + $2 * 100000))
    while xdotool search --onlyvisible --classname '^zr5n-editor$' 2>/dev/null | grep -q -x "$window"; do
        [ "$(now)" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# The program's message boxes and questions: dialogs with a frame, not its frameless transfer
# windows, which are titled as the boxes are, nor its pop-up menus.
framed_boxes() {
    local window types
    for window in $(xdotool search --onlyvisible --classname '^zr5n-editor$' 2>/dev/null); do
        types=$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null)
        [[ "$types" == *_NET_WM_WINDOW_TYPE_DIALOG* && "$types" != *_KDE_NET_WM_WINDOW_TYPE_OVERRIDE* ]] &&
            echo "$window"
    done
}

# Answers with its default button (OK) each message box that comes until $1 tenths of a second
# have passed without one, as a user who reads it and goes on.
answer_boxes() {
    local end=$(($(now) + $1 * 100000)) box
    while [ "$(now)" -lt "$end" ]; do
        alive || return 0
        box=$(framed_boxes | head -n 1)
        if [ -n "$box" ]; then
            focus "$box"
            xdotool key --clearmodifiers Return
            await_closed "$box" 30
            end=$(($(now) + $1 * 100000))
        fi
        sleep 0.1
    done
}

# Window $1 made the active window, within 2 s; false when it is not (a window under a modal box
# does not become active: the box does).
focus() {
    local end=$(($(now) + 2000000))
    xdotool windowactivate "$1" 2>/dev/null
    while [ "$(now)" -lt "$end" ]; do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

# True once a menu of the program shows (a window the window manager does not frame), within 2 s.
await_menu() {
    local end=$(($(now) + 2000000)) window
    while [ "$(now)" -lt "$end" ]; do
        for window in $(xdotool search --onlyvisible --classname '^zr5n-editor$' 2>/dev/null); do
            xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
        done
        sleep 0.05
    done
    return 1
}

keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.3
    done
}

# A click at $2,$3 inside window $1, brought to the front first.
click() {
    focus "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.5
}

# --- the windows that start a transfer ----------------------------------------------------------

# The main window's places, from its top left corner (its design size is 1009 x 750): the menu
# bar's File and MIDI, the mode bar's PROGRAM and SETUP, the function bar's File and INFO under the
# name display (File is further left on the SETUP side), and the LIBRARIAN button of the bank
# list's view box. The menus are opened with the mouse: a click reaches a window that a standing
# transfer window keeps from becoming the active one. A menu opened so has no item chosen: the
# first Down chooses its first item, Up its last.
main_file_menu=(20 8)
main_midi_menu=(142 8)
main_program_tab=(45 31)
main_setup_tab=(140 31)
main_file_button=(180 141)
main_setup_file_button=(112 140)
main_info_button=(370 141)
main_librarian_button=(613 218)
# A loader's File menu, at the left end of its menu bar.
loader_file_menu=(20 8)

# A menu opened with a click at $2,$3 in window $1 and its item chosen with the keys after the
# menu's name for the failure ($4).
menu_click() {
    local window=$1 x=$2 y=$3 what=$4
    shift 4
    click "$window" "$x" "$y"
    await_menu || { run_failed "$what: no menu opened"; return 1; }
    keys "$@"
}

# INFO: the program in edit is read and its parameter table window shows; closed by Escape.
info_window() {
    click "$main_window" "${main_info_button[@]}"
    local info
    info=$(await_window '^V[a-z]* Parameter Table' 80) || { run_failed "INFO opened no parameter table window"; return 1; }
    sleep 1
    answer_boxes 5
    focus "$info"
    keys Escape
    await_closed "$info" 30 || { run_failed "Escape did not close the parameter table window"; return 1; }
}

# File > Program Object Loader: the loader reads the program in edit and its algorithms, which
# the instrument refuses where it does not hold them. Its boxes answered, it is closed by its File
# menu's last item, Close, whether the transfer's window still waits or not.
program_loader() {
    menu_click "$main_window" "${main_file_button[@]}" "the File button" Down Down Down Return || return 1
    local loader
    loader=$(await_window '^Program Loader$' 80) || { run_failed "File > Program Object Loader opened no Program Loader"; return 1; }
    sleep 1.5
    answer_boxes 10
    menu_click "$loader" "${loader_file_menu[@]}" "the Program Loader's File menu" Up Return || return 1
    await_closed "$loader" 30 || { run_failed "File > Close did not close the Program Loader"; return 1; }
}

# Closes transfer window $1 (titled $2) by Escape while its transfer runs; one that has closed
# itself, its transfer done, is left so.
close_while_running() {
    local window=$1 title=$2
    await_closed "$window" 0 && return 0
    focus "$window" && keys Escape
    await_closed "$window" 30 || { run_failed "Escape did not close the $title window"; return 1; }
}

# MIDI > Transmit Data > Programs from 1 to 4097 (the bank list's programs; the window proposes
# 1024 to 2047, which hold none), started, and closed while it sends.
transmit_programs() {
    menu_click "$main_window" "${main_midi_menu[@]}" "the MIDI menu" Down Down Down Right Return || return 1
    local transmit
    transmit=$(await_window '^Transmit$' 50) || { run_failed "MIDI > Transmit Data > Programs opened no Transmit window"; return 1; }
    sleep 0.5
    # From, To and Start, from the window's top left corner.
    click "$transmit" 70 75
    keys ctrl+a
    xdotool type 1
    click "$transmit" 132 75
    keys ctrl+a
    xdotool type 4097
    click "$transmit" 370 73
    close_while_running "$transmit" Transmit || return 1
    answer_boxes 5
}

# MIDI > Receive Data > Programs, started with its default button, and closed while it runs.
receive_programs() {
    menu_click "$main_window" "${main_midi_menu[@]}" "the MIDI menu" Down Down Right Return || return 1
    local receive
    receive=$(await_window '^Receive$' 50) || { run_failed "MIDI > Receive Data > Programs opened no Receive window"; return 1; }
    focus "$receive"
    keys Return
    sleep 1
    close_while_running "$receive" Receive || return 1
    answer_boxes 5
}

# LIBRARIAN, then "Add Current Program", which reads the program in edit afresh; closed by Ctrl+W.
program_librarian() {
    click "$main_window" "${main_librarian_button[@]}"
    local librarian
    librarian=$(await_window '^ZR5N Programs Manager$' 80) || { run_failed "LIBRARIAN opened no Programs Manager"; return 1; }
    sleep 0.5
    click "$librarian" 483 30  # "Add Current Program", from the window's top left corner
    sleep 1
    answer_boxes 10
    focus "$librarian"
    keys ctrl+w
    await_closed "$librarian" 30 || { run_failed "Ctrl+W did not close the Programs Manager"; return 1; }
}

# SETUP, File > Save Setup Arrangement As...: the Multi loader gathers the Multi in edit and what
# it names from the instrument, then asks where to save, unless a box says it cannot; the boxes
# are answered, the file dialog cancelled, and the loader closed by its File menu's Close. Back to
# PROGRAM.
multi_loader() {
    click "$main_window" "${main_setup_tab[@]}"
    menu_click "$main_window" "${main_setup_file_button[@]}" "the SETUP side's File button" Down Down Return || return 1
    local loader dialog
    loader=$(await_window '^Multi Loader$' 80) || { run_failed "File > Save Setup Arrangement As... opened no Multi Loader"; return 1; }
    sleep 1.5
    answer_boxes 10
    if dialog=$(await_window '^Save' 10); then
        focus "$dialog"
        keys Escape
        await_closed "$dialog" 30 || { run_failed "Escape did not cancel the save dialog"; return 1; }
        answer_boxes 5
    fi
    # With nothing gathered there is nothing to save, and the loader has closed itself.
    if ! await_closed "$loader" 0; then
        menu_click "$loader" "${loader_file_menu[@]}" "the Multi Loader's File menu" Up Return || return 1
        await_closed "$loader" 30 || { run_failed "File > Close did not close the Multi Loader"; return 1; }
    fi
    click "$main_window" "${main_program_tab[@]}"
}

# --- quitting ---------------------------------------------------------------------------------

# File > Exit (Exit is the menu's last item) and "Quit the ZR5N Editor?" answered with its
# default button, Quit.
quit_by_menu() {
    local before question=""
    before=$(framed_boxes)
    menu_click "$main_window" "${main_file_menu[@]}" "the File menu" Up Return || return 1
    local end=$(($(now) + 5000000))
    while [ -z "$question" ] && [ "$(now)" -lt "$end" ]; do
        alive || { run_failed "the program ended at File > Exit before asking"; return 1; }
        question=$(framed_boxes | grep -v -x -F "${before:-none}" | head -n 1)
        sleep 0.1
    done
    [ -n "$question" ] || { run_failed "File > Exit asked no question"; return 1; }
    focus "$question"
    keys Return
}

quit_by_signal() {
    kill -TERM "$program_pid"
}

# --- one run ----------------------------------------------------------------------------------

# run <label> <menu|signal> <try_instrument's arguments...>
run() {
    run_label=$1
    local quit=$2
    shift 2
    start_try_instrument "$instrument" "$@" || fail "$run_label: the instrument's ports did not appear"

    # Fresh preferences, with the MIDI settings a user chose earlier: the instrument for output
    # and input.
    prefs="$work/prefs-$run_label"
    log="$work/program-$run_label.log"
    write_instrument_settings "$prefs"
    # The D-Bus library that Qt's xcb platform loads leaks a block in every run.
    env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$prefs" LSAN_OPTIONS="suppressions=$suppressions" \
        "$program" >"$log" 2>&1 &
    program_pid=$!
    extra_pids+=("$program_pid")
    main_window=$(await_window '^ ZR5N Editor$' 300) || { run_failed "the main window did not show"; return 1; }
    # The splash has loaded the data folder and the instrument has answered who it is.
    sleep 3

    local step last="the start"
    for step in info_window program_loader transmit_programs receive_programs program_librarian multi_loader; do
        alive || { run_failed "the program ended after $last"; return 1; }
        "$step" || return 1
        last=$step
    done
    alive || { run_failed "the program ended after $last"; return 1; }

    "quit_by_$quit" || return 1
    local end=$(($(now) + 20000000))
    while alive && [ "$(now)" -lt "$end" ]; do sleep 0.1; done
    alive && { run_failed "the program did not end within 20 s of the quit ($quit)"; return 1; }
    wait "$program_pid"
    local status=$? faults=()
    program_pid=""
    [ "$status" -eq 0 ] || faults+=("exit status $status")
    grep -q -E 'Sanitizer|runtime error' "$log" && faults+=("a sanitizer report")
    grep -q "could not be saved" "$log" && faults+=("a saving step failed")
    [ -f "$prefs/vzr5nmc.ini" ] || faults+=("the preferences not saved")
    [ -f "$prefs/ZR5N Data/Program Data.dat" ] || faults+=("the data folder not saved")
    [ "$(sed -n 4p "$prefs/vzr5med.ini")" = "$instrument_out" ] || faults+=("the MIDI settings without the instrument's port")
    if [ "${#faults[@]}" -gt 0 ]; then
        local joined
        joined=$(printf '; %s' "${faults[@]}")
        run_failed "quit ($quit): ${joined:2}"
        return 1
    fi
    end_run
    echo "$run_label: passed"
}

failed=0
run refusing-what-it-lacks menu --programs 1 || failed=1
run refusing-every-read signal --programs 1 --refuse-reads 8 || failed=1
run answering-twice menu --programs 1 --twice || failed=1
[ "$failed" -eq 0 ] || exit 1
echo "Quit after transfer windows were closed while waiting or refused: passed"
