#!/bin/bash
# Runs the MIDI exchange of midi_jack_editor and midi_jack_peer on a private JACK server with the
# dummy driver, and always stops the server at the end.
#   usage: midi_jack_test.sh <midi_jack_editor> <midi_jack_peer>

set -u
editor=$1
peer=$2
probe=$editor
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1

run_pair_allowing_one_xrun "$editor" "$peer"
echo "MIDI over JACK: passed"
