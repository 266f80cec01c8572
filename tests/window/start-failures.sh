#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program without a display, with an unknown window system, without Qt's
# module for Wayland, on a screen of palette colours, losing its display
# while it runs, and meeting a fatal Qt message: each ends with a German
# message and exit code 1, never with an abort or Qt's English words.
# Screens of 15, 16 and 24 bits open the window, and so does X11 where
# Wayland's module is missing. The window's class is the menu entry's.
# Usage: start-failures.sh PROGRAM FATAL_PROBE QT_PLATFORMS_DIR MENU_ENTRY
set -u
program=$1
probe=$2
platforms=$3
entry=$4
failed=0
err=$(mktemp)
# The program beside a Qt that has its module for X11 and none for Wayland,
# as a system without Qt's Wayland package; under a name of its own, as a
# wrapper or a renamed copy starts it.
bare=$(mktemp -d)
trap 'rm -rf "$err" "$bare"' EXIT
cp "$program" "$bare/rechnen"
mkdir -p "$bare/plugins/platforms"
cp "$platforms/libqxcb.so" "$bare/plugins/platforms/"
printf '[Paths]\nPlugins=%s/plugins\n' "$bare" >"$bare/qt.conf"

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
# A Wayland session without XWayland, where Qt lacks its module for Wayland:
# the message names what is missing, not a display that is alive.
expect "no module for Wayland, no X11" \
    "Das Anzeige-Modul „wayland“ von Qt fehlt (gesucht in „$bare/plugins/platforms“), das die Wayland-Anzeige WAYLAND_DISPLAY=„wayland-1“ bräuchte; bei Debian und Ubuntu bringt es das Paket qt6-wayland. Über X11 geht es auch nicht, denn DISPLAY ist nicht gesetzt" \
    "antwortet nicht" \
    env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-1 XDG_SESSION_TYPE=wayland \
    "$bare/rechnen"
expect "no module for Wayland, X11 not answering" \
    "Über X11 geht es auch nicht: DISPLAY=„$free“ antwortet nicht." "WAYLAND_DISPLAY=„wayland-1“ antwortet" \
    env -u QT_QPA_PLATFORM DISPLAY="$free" WAYLAND_DISPLAY=wayland-1 XDG_SESSION_TYPE=wayland \
    "$bare/rechnen"

# Qt's styles cannot paint on 256 palette colours; the program used to crash
# at its first paint.
start_server 8
expect "8-bit screen" "nur 256 Farben (8 Bit Farbtiefe)" "" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program"
stop_server

# Where Qt lacks its module for Wayland, XWayland is the way back: the
# window opens on X11. Its class there is the one the menu entry names, by
# which a dock on X11 puts the window with its entry.
start_server 24
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
env -u QT_QPA_PLATFORM DISPLAY="$display" WAYLAND_DISPLAY=wayland-1 XDG_SESSION_TYPE=wayland \
    "$bare/rechnen" 2>"$err" >/dev/null &
pid=$!
if ! window_shown "$pid"; then
    fail "no module for Wayland: no window on X11: $(cat "$err")"
elif [ -z "$class" ]; then
    fail "the menu entry names no StartupWMClass"
elif ! DISPLAY=$display xdotool search --onlyvisible --class "^$class\$" | grep -qx "$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" | head -n 1)"; then
    fail "the window's class is not the menu entry's $class: $(DISPLAY=$display xprop -id "$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" | head -n 1)" WM_CLASS 2>&1)"
else
    echo "PASS no module for Wayland: the window opens on X11, of the entry's class $class"
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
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
