#!/bin/bash
# Runs the range transfers against the simulated instrument as two programs on a private JACK
# server with the dummy driver, and always stops the server at the end.
#   usage: range_jack_test.sh <range_jack_editor> <range_jack_instrument>

set -u
editor=$1
instrument=$2
probe=$editor
source "$(dirname "$0")/jack_server.sh"
start_private_server || exit 1

# The editor keeps its settings and data folder in a preferences folder of its own.
mkdir -p "$work/prefs"
MAIN_ENV="XDG_CONFIG_HOME=$work/prefs" run_pair_allowing_one_xrun "$editor" "$instrument"
echo "Range transfers over JACK: passed"
