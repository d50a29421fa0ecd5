#!/bin/bash
# Runs the spoken window's menu test (vims_menus_x) on an X server of its own (Xvfb) with a window
# manager (openbox), on Qt's X platform: whether a menu is mapped on the screen is the X server's
# to say, which the offscreen platform cannot tell.
#   usage: vims_menus_x_test.sh <vims_menus_x>
# Needs Xvfb, openbox, xdotool and xprop (Debian: xvfb, openbox, xdotool, x11-utils), and fails
# when one is missing.

set -u
program=$1
source "$(dirname "$0")/jack_server.sh"  # the work folder and the clean-up; no JACK server is started
source "$(dirname "$0")/x_server.sh"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

missing=$(require_window_tools) || fail "$missing"
start_x_server || fail "Xvfb did not start"
start_window_manager || fail "the window manager did not manage the screen"

# The D-Bus library that Qt's xcb platform loads leaks a block in every run.
env QT_QPA_PLATFORM=xcb LSAN_OPTIONS="suppressions=$(dirname "$0")/x_session_leaks.supp" "$program" ||
    fail "the spoken window's menus on X"
echo "The spoken window's menus on X: passed"
