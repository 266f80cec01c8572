#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program on Wayland, with the number pad, started as its own
# process on a compositor of its own: weston, whose one output is a window
# on an X server of its own with no screen, so that keys come as a
# keyboard's do, through the server and the compositor. The program is
# given no X11 display: it runs on Wayland or not at all. weston's own
# on-screen keyboard is there, as on a tablet; wayland.py plays a task and
# judges from outside, by the screen reader's view and by what the
# compositor was asked for (its protocol log). Run in a folder that holds
# the pictures; under dbus-run-session, for the screen reader's bus.
# Usage: wayland.sh PROGRAM PYTHON SCRIPT
set -u
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

. "$(dirname "$0")/xserver.sh"

work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR="$work"
# What the test started, by process id, the program first.
started=""
trap 'kill $started 2>/dev/null; wait; rm -rf "$work"' EXIT

# Names changed with weston 12: "x11" for "x11-backend.so", and a renderer
# option for --use-pixman.
help=$(weston --help 2>&1)
case $help in
*x11-backend.so*) backend=x11-backend.so ;;
*) backend=x11 ;;
esac
case $help in
*--renderer*) renderer=--renderer=pixman ;;
*) renderer=--use-pixman ;;
esac

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
"$launcher" --launch-immediately >/dev/null 2>&1 &
started="$started $!"

start_server 24
started="$started $server"
# No panel, and a background of one colour, so that a screenshot shows the
# window and whatever else comes up. WAYLAND_DEBUG=server logs every request
# of every client, the program's among them.
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff3a6ea5
EOF
DISPLAY=$display WAYLAND_DEBUG=server weston --backend="$backend" "$renderer" \
    --width=1024 --height=768 --socket=wayland-test --config="$work/weston.ini" \
    >"$work/weston.log" 2>&1 &
weston=$!
started="$started $weston"
# The compositor takes clients once its socket is there; a minute and a
# half ends a hung start only.
tries=0
until [ -S "$work/wayland-test" ]; do
    kill -0 "$weston" 2>/dev/null || { echo "FAIL weston ended:"; tail -n 20 "$work/weston.log"; exit 1; }
    tries=$((tries + 1))
    [ "$tries" -lt 900 ] || { echo "FAIL weston never took clients"; exit 1; }
    sleep 0.1
done

env -u DISPLAY WAYLAND_DISPLAY=wayland-test XDG_SESSION_TYPE=wayland "$1" --zahlenfeld=immer \
    >"$work/program.log" 2>&1 &
program=$!
started="$program $started"
DISPLAY=$display "$2" "$3" "$program" "$work/weston.log" "$work/shot.png"
result=$?
if [ "$result" -ne 0 ]; then
    echo "--- what the program printed:"
    cat "$work/program.log"
    if [ -n "${WAYLAND_TEST_KEEP:-}" ]; then
        cp "$work/weston.log" "$work/shot.png" "$WAYLAND_TEST_KEEP/" 2>/dev/null
    fi
fi
exit $result
