#!/bin/bash
# Runs a program-common edit against the simulated instrument as two programs on a private JACK
# server with the dummy driver, and always stops the server at the end.
#   usage: common_jack_test.sh <common_jack_editor> <common_jack_instrument>

set -u
source "$(dirname "$0")/jack_server.sh"
run_editor_pair_test "Program-common edit over JACK" "$1" "$2"
