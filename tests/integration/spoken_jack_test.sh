#!/bin/bash
# Runs the real application (main window offscreen) against the simulated instrument as two
# programs on a private JACK server with the dummy driver, and always stops the server at the end.
# timeout ends the editor should a wait of its own ever fail to.
#   usage: spoken_jack_test.sh <spoken_jack_editor> <spoken_jack_instrument>

set -u
source "$(dirname "$0")/jack_server.sh"
run_editor_pair_test "Spoken interface over JACK" "$1" "$2" QT_QPA_PLATFORM="$offscreen_desk" timeout 120
