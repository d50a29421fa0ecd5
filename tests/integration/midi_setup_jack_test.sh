#!/bin/bash
# Runs the real application, choosing the simulated instrument in the MIDI set-up window, as two
# programs on a private JACK server with the dummy driver, and always stops the server at the end.
#   usage: midi_setup_jack_test.sh <midi_setup_jack_editor> <midi_setup_jack_instrument>

set -u
editor=$1
instrument=$2
probe=$editor
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1

# The editor keeps its preferences, MIDI settings and data folder in a folder of its own; timeout
# ends it should a wait of its own ever fail to.
mkdir -p "$work/prefs"
MAIN_ENV="XDG_CONFIG_HOME=$work/prefs QT_QPA_PLATFORM=offscreen timeout 120" \
    run_pair_allowing_one_xrun "$editor" "$instrument"
echo "MIDI set-up window over JACK: passed"
