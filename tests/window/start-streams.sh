#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started as some launchers start it: with standard error (or all
# three standard streams) closed, or with standard error a pipe whose reader
# has gone. Its window must open and the program must go on running. Run on
# an X server with no window manager, in a folder that holds the pictures.
# Usage: start-streams.sh PROGRAM
set -u
program=$1
failed=0
# Without it Qt warns at once on standard error.
unset XDG_RUNTIME_DIR

# started CASE PID EXPECTED-STDERR
started() {
    name=$1
    pid=$2
    if ! timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1; then
        echo "FAIL $name: no window appeared"; failed=1
    elif sleep 1 && ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: the program ended"; failed=1
    elif [ -n "$3" ] && [ "$(readlink "/proc/$pid/fd/2")" != "$3" ]; then
        echo "FAIL $name: standard error is $(readlink "/proc/$pid/fd/2"), not $3"; failed=1
    else
        echo "PASS $name"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

"$program" 2>&- &
started "standard error closed" $! /dev/null
"$program" <&- >&- 2>&- &
started "all three closed" $! /dev/null
# The pipe's reading end is closed before the program starts.
perl -e 'pipe(my $r, my $w) or die; close $r; open(STDERR, ">&", $w) or die; exec @ARGV or die' \
    "$program" &
started "standard error a pipe nobody reads" $! ""
exit $failed
