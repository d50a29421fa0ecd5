#!/bin/bash
# Runs the real application (main window offscreen) against the simulated instrument as two
# programs on a private JACK server with the dummy driver, and always stops the server at the end.
# timeout ends the editor should a wait of its own ever fail to. The server has jackd's default
# MIDI buffer, as a user's server does, where one cycle carries about 250 short messages: far fewer
# than a mixer file's load hands the output.
#   usage: mixer_jack_test.sh <mixer_jack_editor> <mixer_jack_instrument>

set -u
midi_events=""
source "$(dirname "$0")/jack_server.sh"
run_editor_pair_test "Mixer over JACK" "$1" "$2" QT_QPA_PLATFORM="$offscreen_desk" timeout 120
