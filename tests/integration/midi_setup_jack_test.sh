#!/bin/bash
# Runs the real application, choosing the simulated instrument in the MIDI set-up window, as two
# programs on a private JACK server with the dummy driver, and always stops the server at the end.
# timeout ends the editor should a wait of its own ever fail to.
#   usage: midi_setup_jack_test.sh <midi_setup_jack_editor> <midi_setup_jack_instrument>

set -u
source "$(dirname "$0")/jack_server.sh"
run_editor_pair_test "MIDI set-up window over JACK" "$1" "$2" QT_QPA_PLATFORM="$offscreen_desk" timeout 120
