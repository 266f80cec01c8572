#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program without a display, with an unknown window system, on a screen of
# palette colours, losing its display while it runs, and meeting a fatal Qt
# message: each ends with a German message and exit code 1, never with an
# abort or Qt's English words. Screens of 15, 16 and 24 bits open the window.
# Usage: start-failures.sh PROGRAM FATAL_PROBE
set -u
program=$1
probe=$2
failed=0
err=$(mktemp)
trap 'rm -f "$err"' EXIT

fail() { echo "FAIL $*"; failed=1; }

# expect CASE EXPECTED-TEXT UNWANTED-TEXT COMMAND...
expect() {
    name=$1
    text=$2
    unwanted=$3
    shift 3
    "$@" 2>"$err" >/dev/null
    check "$name" $? "$text" "$unwanted" start
}

# check CASE STATUS EXPECTED-TEXT UNWANTED-TEXT [start]: judges what the
# program said on stderr ($err) and the status it ended with.
check() {
    said=$(cat "$err")
    before=$failed
    # Qt's own start-up words are held back until the window system answers.
    if [ "${5:-}" = start ]; then
        case $said in
        *qt.qpa*) fail "$1: Qt's own start-up text shown: $said" ;;
        esac
    fi
    [ "$2" -eq 1 ] || fail "$1: exit code $2, expected 1"
    case $said in
    *"$3"*) ;;
    *) fail "$1: no \"$3\" in: $said" ;;
    esac
    case $said in
    *Reinstalling* | *"connection broke"*)
        fail "$1: Qt's own text shown: $said" ;;
    esac
    if [ -n "$4" ]; then
        case $said in
        *"$4"*) fail "$1: \"$4\" in: $said" ;;
        esac
    fi
    [ "$failed" -eq "$before" ] && echo "PASS $1"
}

. "$(dirname "$0")/xserver.sh"

# A display number that no server answers on.
free=:$(( 9000 + $$ % 1000 ))
expect "no display set" "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt" "" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
# Asked for by name, a window system whose display is missing is no unknown one.
expect "wayland asked for, no display set" "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt" \
    "Anzeige-Schnittstelle" \
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland "$program"
expect "display not answering" "DISPLAY=„$free“ antwortet nicht" "" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$free" "$program"
expect "unknown window system" "Anzeige-Schnittstelle „keins“ aus QT_QPA_PLATFORM" "" \
    env QT_QPA_PLATFORM=keins "$program"

# Qt's styles cannot paint on 256 palette colours; the program used to crash
# at its first paint.
start_server 8
expect "8-bit screen" "nur 256 Farben (8 Bit Farbtiefe)" "" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program"
stop_server

# Thin clients and old remote sessions run at 15 or 16 bits: the window opens
# there as on 24. Then the server goes away under the running program.
for depth in 15 16 24; do
    start_server "$depth"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>"$err" >/dev/null &
    pid=$!
    if window_shown "$pid"; then
        echo "PASS $depth-bit screen: the window opened"
        stop_server
        wait "$pid"
        # A paint under way when the server goes may first have Qt warn of
        # a request that failed; the loss itself is said in German.
        check "$depth-bit screen gone" $? "Die Verbindung zur grafischen Anzeige (DISPLAY=„$display“) ist abgebrochen." ""
    else
        fail "$depth-bit screen: no window appeared: $(cat "$err")"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        stop_server
    fi
done

expect "fatal message while running" \
    "wegen eines schweren Fehlers beendet: probe of a fatal message" "" \
    env QT_QPA_PLATFORM=offscreen "$probe"
exit $failed
