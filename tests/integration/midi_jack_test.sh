#!/bin/bash
# Runs the MIDI exchange of midi_jack_editor and midi_jack_peer on a private JACK server with the
# dummy driver, and always stops the server at the end. The server has jackd's default MIDI
# buffer, where one cycle carries about 250 short messages or one SysEx piece of 2,000 bytes: what
# the platform layer hands its ports must fit that.
#   usage: midi_jack_test.sh <midi_jack_editor> <midi_jack_peer>

set -u
editor=$1
peer=$2
probe=$editor
midi_events=""
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1

run_pair_allowing_one_xrun "$editor" "$peer"
echo "MIDI over JACK: passed"
