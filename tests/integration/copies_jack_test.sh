#!/bin/bash
# Runs the copies part of the range transfers against the simulated instrument as two programs on
# a private JACK server with the dummy driver: a receive of 64 slots over a clean route and over
# one that passes every message twice 50 ms apart, and a send over doubled acknowledgements whose
# last save is refused.
#   usage: copies_jack_test.sh <range_jack_editor> <range_jack_instrument>
set -u
# A user's server: jackd's default cycle of 256 frames and its default MIDI buffer, so that an
# answer comes within a few milliseconds and a copy 50 ms behind comes after the next answers.
period=256
midi_events=""
source "$(dirname "$0")/jack_server.sh"
run_editor_pair_test "Copies over JACK" "$1" "$2" RANGE_JACK_PART=copies
