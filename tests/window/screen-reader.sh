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
launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher 2>/dev/null | head -n 1)
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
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
