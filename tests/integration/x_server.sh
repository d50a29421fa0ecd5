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

# A window manager (openbox) on the X server start_x_server started, stopped by the clean-up.
start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    extra_pids+=($!)
}
