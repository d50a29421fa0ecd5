#!/bin/bash
# Runs the Write Program dialog's logic against the simulated instrument as two programs on a
# private JACK server with the dummy driver, and always stops the server at the end.
#   usage: write_program_jack_test.sh <write_program_jack_editor> <write_program_jack_instrument>

set -u
source "$(dirname "$0")/jack_server.sh"
run_editor_pair_test "Write Program over JACK" "$1" "$2" timeout 120
