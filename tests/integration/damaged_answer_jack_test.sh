#!/bin/bash
# Runs the receive of a program whose data piece comes damaged, and of one never answered, against
# the simulated instrument as two programs on a private JACK server with the dummy driver, and
# always stops the server at the end.
#   usage: damaged_answer_jack_test.sh <damaged_answer_jack_editor> <damaged_answer_jack_instrument>

set -u
source "$(dirname "$0")/jack_server.sh"
run_editor_pair_test "A damaged answer over JACK" "$1" "$2" timeout 120
