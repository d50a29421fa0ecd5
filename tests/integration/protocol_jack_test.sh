#!/bin/bash
# Runs the editor's protocol code against the simulated instrument as two programs on a private
# JACK server with the dummy driver, and always stops the server at the end.
#   usage: protocol_jack_test.sh <protocol_jack_editor> <protocol_jack_instrument>

set -u
source "$(dirname "$0")/jack_server.sh"
run_editor_pair_test "Protocol over JACK" "$1" "$2"
