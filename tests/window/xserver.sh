# shellcheck shell=sh
# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the start tests, to be sourced: X servers of their own, and
# waiting for a program's window.

# start_server DEPTH: an X server with a 1280 x 1024 screen of DEPTH bits and
# no window manager; sets $display and $server. It never resets: a reset
# when a short client such as xdotool leaves would drop the program's
# connection while it is still being set up.
start_server() {
    number=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "1280x1024x$1" 3>"$number" 2>/dev/null &
    server=$!
    # The server writes its display number once it accepts clients.
    while [ ! -s "$number" ] && kill -0 "$server" 2>/dev/null; do
        sleep 0.1
    done
    display=:$(cat "$number")
    rm -f "$number"
}

stop_server() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
}

# window_shown PID: waits until the program shows a window on $display
# (status 0) or ends first (status 1). A search that meets a window going
# away under it fails (xdotool ends on Xlib's BadWindow) and is simply made
# again. Only a hung start takes long: a minute and a half is a safety net,
# not a time the test expects.
window_shown() {
    deadline=$(( $(date +%s) + 90 ))
    until DISPLAY=$display xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; do
        kill -0 "$1" 2>/dev/null || return 1
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
