# The simulated instrument of try_instrument on the private JACK server, and the MIDI settings a
# user chose earlier that name its ports; sourced after jack_server.sh, with $tool the
# jack_ports_tool.
#   start_try_instrument <try_instrument> [its flags...] || fail "the instrument's ports did not appear"
#   write_instrument_settings <preferences folder>
# start_try_instrument sets instrument_pid (also added to extra_pids), instrument_out and
# instrument_in (the ports the instrument sends from and receives on).

start_try_instrument() {
    local program=$1
    shift
    "$program" "$@" >"$work/instrument.log" 2>&1 &
    instrument_pid=$!
    extra_pids+=("$instrument_pid")
    instrument_out="" instrument_in=""
    for _ in $(seq 100); do
        instrument_out=$("$tool" list | grep -m1 'virtual out:')
        instrument_in=$("$tool" list | grep -m1 'virtual in:')
        [ -n "$instrument_out" ] && [ -n "$instrument_in" ] && return 0
        sleep 0.1
    done
    return 1
}

# The instrument for output and input, every switch off.
write_instrument_settings() {
    mkdir -p "$1"
    { printf '0\n0\n-1\n%s\n\n%s\n' "$instrument_out" "$instrument_in"; for _ in $(seq 18); do echo off; done; } \
        >"$1/vzr5med.ini"
}
