#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started as some launchers start it: with standard error (or all
# three standard streams) closed, or with standard error a pipe whose reader
# has gone. Its window must open, and the program must run until its display
# goes away and then end as it should: with status 1, after its message,
# which a closed pipe must not turn into a death by SIGPIPE. Each case has an
# X server of its own, with no window manager. Run in a folder that holds the
# pictures.
# Usage: start-streams.sh PROGRAM
set -u
program=$1
failed=0
# Without it Qt warns at once on standard error.
unset XDG_RUNTIME_DIR WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

. "$(dirname "$0")/xserver.sh"

# started CASE EXPECTED-STDERR: judges the program started last ($!).
started() {
    name=$1
    pid=$!
    if ! window_shown "$pid"; then
        if kill -0 "$pid" 2>/dev/null; then
            echo "FAIL $name: no window appeared"
            kill "$pid"
            wait "$pid"
        else
            wait "$pid"
            echo "FAIL $name: the program ended with status $? before its window appeared"
        fi
        failed=1
    elif [ -n "$2" ] && [ "$(readlink "/proc/$pid/fd/2")" != "$2" ]; then
        echo "FAIL $name: standard error is $(readlink "/proc/$pid/fd/2"), not $2"; failed=1
        kill "$pid"
        wait "$pid"
    else
        kill "$server"
        wait "$pid"
        status=$?
        if [ "$status" -eq 1 ]; then
            echo "PASS $name"
        else
            echo "FAIL $name: ended with status $status when its display went, not 1"; failed=1
        fi
    fi
    stop_server
}

start_server 24
DISPLAY=$display "$program" 2>&- &
started "standard error closed" /dev/null
start_server 24
DISPLAY=$display "$program" <&- >&- 2>&- &
started "all three closed" /dev/null
# The pipe's reading end is closed before the program starts.
start_server 24
DISPLAY=$display perl -e \
    'pipe(my $r, my $w) or die; close $r; open(STDERR, ">&", $w) or die; exec @ARGV or die' \
    "$program" &
started "standard error a pipe nobody reads" ""
exit $failed
