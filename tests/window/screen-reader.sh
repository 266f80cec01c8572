#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program on the accessibility bus of a session of its own and lets
# screen-reader.py read it. Usage (under xvfb-run and dbus-run-session):
# screen-reader.sh PROGRAM PYTHON SCRIPT
set -u
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
# The program asks for the accessibility bus as it starts: wait until the
# launcher owns its name (a minute at most, for a checked build on a loaded
# machine; then the reader below reports what is missing).
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || break
    sleep 0.1
done
log=$(mktemp)
"$1" >"$log" 2>&1 &
program=$!
"$2" "$3"
result=$?
kill "$program" "$bus" 2>/dev/null
if [ "$result" -ne 0 ]; then
    echo "--- what the program printed:"
    cat "$log"
fi
rm -f "$log"
exit $result
