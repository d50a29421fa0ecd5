#!/bin/bash
# Runs the real program (offscreen) on a private JACK server beside a stand-in for an outside
# instrument, and checks that:
#   - its JACK ports have the same fixed names at every start, and it connects to the saved ports;
#   - SIGTERM, SIGINT and SIGHUP each end it through the normal shut-down, which saves the
#     preferences, the MIDI settings and the data folder;
#   - when the JACK server stops under it (killed, or told to stop), it keeps running, says so once
#     in a few lines and still saves everything at quit, and the platform's MIDI client (in
#     midi_jack_loss, run meanwhile) goes off line.
#   usage: program_jack_test.sh <zr5n-editor> <jack_ports_tool> <midi_jack_loss>

set -u
program=$1
tool=$2
loss=$3
probe=$tool
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1

device=zr5-outside
expected_ports="ZR5N Editor inport:inport
ZR5N Editor outport:outport
ZR5N Editor virtual in:Velmarin ZR5 LX Virtual-Input Port
ZR5N Editor virtual out:Velmarin ZR5 LX Virtual-Output Port"

fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/program.log" ] && { echo "--- program output (first 60 lines)" >&2; head -n 60 "$work/program.log" >&2; }
    exit 1
}

# The outside instrument, first of the pids stopped at the end; its output goes to a file of its own.
start_device() {
    [ "${#extra_pids[@]}" -gt 0 ] && stop "${extra_pids[0]}"
    "$tool" device "$device" >"$work/device.log" 2>&1 &
    extra_pids=($!)
    for _ in $(seq 100); do
        "$tool" list | grep -q "^$device:" && return 0
        sleep 0.1
    done
    fail "the outside instrument's ports did not appear"
}
start_device

# The MIDI settings a user chose earlier: the outside instrument for output and input.
write_midi_settings() {
    local prefs=$1
    mkdir -p "$prefs"
    { printf '0\n0\n-1\n%s:out\n\n%s:in\n' "$device" "$device"; for _ in $(seq 18); do echo off; done; } \
        >"$prefs/vzr5med.ini"
}

program_ports() {
    "$tool" list | grep '^ZR5N Editor' | sort
}

# Starts the program with its own preferences folder; true once its ports are there and the
# splash has had time to load the data folder. The quit timer only makes the run unattended: the
# test ends the program long before it fires.
start_program() {
    local prefs=$1
    write_midi_settings "$prefs"
    env ${PROGRAM_ENV-} XDG_CONFIG_HOME="$prefs" QT_QPA_PLATFORM=offscreen ZR5_QUIT_AFTER_MS=50000 \
        timeout 60 "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    extra_pids+=("$program_pid")
    for _ in $(seq 200); do
        if program_ports | grep -q ':outport$'; then
            sleep 2
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended at start"
        sleep 0.1
    done
    fail "the program's ports did not appear"
}

# Sends the signal and waits for the program to end by itself, with status 0.
end_program() {
    local signal=$1
    kill "-$signal" "$program_pid"
    for _ in $(seq 150); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "SIG$signal did not end the program"
    wait "$program_pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "after SIG$signal the program exited with $status"
    extra_pids=("${extra_pids[0]}")
}

check_saved() {
    local prefs=$1 what=$2
    [ -f "$prefs/vzr5nmc.ini" ] || fail "$what: the preferences were not saved"
    [ -f "$prefs/ZR5N Data/Program Data.dat" ] || fail "$what: the data folder was not saved"
    [ "$(sed -n 4p "$prefs/vzr5med.ini")" = "$device:out" ] || fail "$what: the MIDI settings lost the input port"
    [ "$(sed -n 6p "$prefs/vzr5med.ini")" = "$device:in" ] || fail "$what: the MIDI settings lost the output port"
    grep -q "could not be saved" "$work/program.log" && fail "$what: a saving step failed"
    return 0
}

for signal in TERM INT HUP; do
    prefs="$work/prefs-$signal"
    start_program "$prefs"
    ports=$(program_ports)
    [ "$ports" = "$expected_ports" ] || fail "the program's JACK ports are:
$ports
expected:
$expected_ports"
    "$tool" connected "ZR5N Editor outport:outport" "$device:in" || fail "the saved output port was not connected"
    "$tool" connected "ZR5N Editor inport:inport" "$device:out" || fail "the saved input port was not connected"
    end_program "$signal"
    check_saved "$prefs" "SIG$signal"
    echo "SIG$signal: saved everything"
done

# The JACK server stops under the program: killed (SIGKILL, as a crash ends it, when the clients
# hear nothing for seconds) or told to stop (SIGTERM). The program keeps running, says once that
# the server stopped and stops reading from it (under a killed server it printed "cannot read
# server event" hundreds of thousands of times), and still saves everything at quit; the
# platform's MIDI client in midi_jack_loss, run meanwhile, goes off line, in a few lines too.
# In the sanitizer build, what the JACK client library keeps of its dead clients is not counted
# as the program's leak.
suppressions="LSAN_OPTIONS=suppressions=$(dirname "$0")/jack_client_leaks.supp"
most_lines=12

server_stops_under_the_program() {
    local signal=$1
    local prefs="$work/prefs-server-$signal"
    PROGRAM_ENV=$suppressions start_program "$prefs"
    env "$suppressions" "$loss" >"$work/loss.log" 2>&1 &
    loss_pid=$!
    for _ in $(seq 100); do
        grep -q ready "$work/loss.log" && break
        sleep 0.1
    done
    local before
    before=$(wc -l <"$work/program.log")
    if [ "$signal" = KILL ]; then
        server_killed=yes
        kill -KILL "$(pgrep -P "$jack_pid" -x jackd)"
        wait "$jack_pid" 2>/dev/null
    else
        stop_server
    fi
    jack_pid=""
    rm -rf "/dev/shm/jack-$(id -u)/$JACK_DEFAULT_SERVER"
    # Longer than the clients' time-out (jackd -t 5000), after which a client gives up by itself.
    sleep 7
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended when the JACK server stopped (SIG$signal)"
    local written=$(($(wc -l <"$work/program.log") - before))
    [ "$written" -le "$most_lines" ] ||
        fail "after the JACK server stopped (SIG$signal) the program wrote $written lines, most often:
$(sort "$work/program.log" | uniq -c | sort -rn | head -3)"
    [ "$(grep -c '^The JACK server has stopped' "$work/program.log")" -eq 1 ] ||
        fail "the program did not say once that the JACK server stopped (SIG$signal)"
    end_program TERM
    check_saved "$prefs" "after the JACK server stopped (SIG$signal)"
    wait "$loss_pid" || { cat "$work/loss.log" >&2; fail "the MIDI client did not go off line (SIG$signal)"; }
    [ "$(wc -l <"$work/loss.log")" -le "$most_lines" ] ||
        fail "the MIDI client wrote $(wc -l <"$work/loss.log") lines when the JACK server stopped (SIG$signal)"
    grep '^loss:' "$work/loss.log"
    echo "The JACK server stopped (SIG$signal): the program said so once and saved everything"
}

server_stops_under_the_program KILL
# Under the same name, which frees the killed server's place.
start_jackd || fail "the JACK server did not start again"
server_killed=""
start_device
server_stops_under_the_program TERM
echo "Program on JACK: passed"
