#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program without a display, with an unknown window system, on a screen of
# palette colours, and meeting a fatal Qt message: each ends with a German
# message and exit code 1, never with an abort.
# Usage: start-failures.sh PROGRAM FATAL_PROBE
set -u
program=$1
probe=$2
failed=0

# expect CASE EXPECTED-TEXT COMMAND...
expect() {
    name=$1
    text=$2
    shift 2
    err=$("$@" 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" -ne 1 ]; then
        echo "FAIL $name: exit code $rc, expected 1"; failed=1
    fi
    case $err in
    *"$text"*) ;;
    *) echo "FAIL $name: no \"$text\" in: $err"; failed=1 ;;
    esac
    case $err in
    *Reinstalling* | *qt.qpa*)
        echo "FAIL $name: Qt's own start-up text shown: $err"; failed=1 ;;
    esac
    [ "$failed" -eq 0 ] && echo "PASS $name"
}

# A display number that no server answers on.
free=:$(( 9000 + $$ % 1000 ))
expect "no display set" "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
expect "display not answering" "DISPLAY=„$free“ antwortet nicht" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$free" "$program"
expect "unknown window system" "Anzeige-Schnittstelle „keins“ aus QT_QPA_PLATFORM" \
    env QT_QPA_PLATFORM=keins "$program"
# on_8bit_screen COMMAND...: runs COMMAND on an X server of its own whose
# screen has 256 palette colours.
on_8bit_screen() {
    number=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x8 3>"$number" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        [ -s "$number" ] && break
        sleep 0.1
    done
    DISPLAY=:$(cat "$number") "$@"
    status=$?
    kill "$server"
    wait "$server" 2>/dev/null
    rm -f "$number"
    return $status
}
# Qt's styles cannot paint there; the program used to crash at its first paint.
expect "8-bit screen" "nur 256 Farben (8 Bit Farbtiefe)" \
    on_8bit_screen env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
expect "fatal message while running" \
    "wegen eines schweren Fehlers beendet: probe of a fatal message" \
    env QT_QPA_PLATFORM=offscreen "$probe"
exit $failed
