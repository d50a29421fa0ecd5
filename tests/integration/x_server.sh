# An X server of the test's own (Xvfb) on the first free display, with the unit tests' 1600 x 1000
# screen, sourced after jack_server.sh (it keeps its log in $work and its pid in extra_pids, so that
# the clean-up stops it). It needs xdpyinfo (Debian: x11-utils) to see that the server serves.
#   source x_server.sh; start_x_server || fail "Xvfb did not start"
# DISPLAY names it afterwards.

start_x_server() {
    local attempt pid display
    # The display Xvfb reports is taken only once a client is served there; a server that reports a
    # display it does not serve (seen once in a full parallel run: the program then could not
    # connect) is stopped, and another one started.
    for attempt in 1 2 3; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
        pid=$!
        extra_pids+=("$pid")
        for _ in $(seq 100); do
            [ -s "$work/display" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        display=":$(head -n 1 "$work/display" 2>/dev/null)"
        if [ "$display" != ":" ]; then
            for _ in $(seq 50); do
                if xdpyinfo -display "$display" >/dev/null 2>&1; then
                    export DISPLAY=$display
                    return 0
                fi
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
        fi
        echo "Xvfb (attempt $attempt) reported display \"$display\" but served no client there:" >&2
        cat "$work/xvfb.log" >&2
        stop "$pid"
    done
    return 1
}

# The commands the scripts that drive the program's windows need besides jackd: true when all are
# there, else it says which package is missing.
#   require_window_tools || fail "..."
require_window_tools() {
    local needed
    for needed in Xvfb openbox xdotool xprop; do
        if ! command -v "$needed" >/dev/null 2>&1; then
            echo "$needed is not installed (install the packages xvfb, openbox, xdotool and x11-utils)"
            return 1
        fi
    done
}

# A window manager (openbox) on the X server start_x_server started, stopped by the clean-up; true
# once it manages the screen, else it says why on the standard error. A window mapped before then
# is never framed: the window manager has taken the screen once the root names its check window
# (_NET_SUPPORTING_WM_CHECK) and that window names itself and the window manager, which openbox
# does after it has taken the root's window management and before it takes the windows already
# there. An openbox that ends at once (seen: "Failed to open the display" from a server that
# serves xdpyinfo) is started again, three times at most.
#   start_window_manager || fail "..."
start_window_manager() {
    local attempt pid check
    for attempt in 1 2 3; do
        openbox >"$work/openbox.log" 2>&1 &
        pid=$!
        extra_pids+=("$pid")
        for _ in $(seq 300); do
            check=$(supporting_wm_check root)
            if [ -n "$check" ] && [ "$(supporting_wm_check "$check")" = "$check" ] &&
                xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '= "'; then
                return 0
            fi
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null; then
            echo "the window manager (openbox) did not manage the screen within 30 s (no check window named on the root):" >&2
            cat "$work/openbox.log" >&2
            return 1
        fi
        echo "the window manager (openbox, attempt $attempt) ended before it managed the screen:" >&2
        cat "$work/openbox.log" >&2
    done
    return 1
}

# The window that window $1 (or "root") names as _NET_SUPPORTING_WM_CHECK, none while it names none.
supporting_wm_check() {
    local where=(-root)
    [ "$1" = root ] || where=(-id "$1")
    xprop "${where[@]}" _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/^.*window id # \(0x[0-9a-f]*\).*$/\1/p'
}
