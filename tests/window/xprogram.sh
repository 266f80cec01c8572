#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program, started as its own process on an X server of its own,
# with no window manager (a kiosk, a bare X session) or with one (WM);
# SCRIPT (held-enter.py, split-help.py) starts and plays it and judges it
# from outside. Run in a folder that holds the pictures.
# Usage: xprogram.sh PROGRAM PYTHON SCRIPT [OPENBOX]
set -u
unset XDG_RUNTIME_DIR WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

. "$(dirname "$0")/xserver.sh"

start_server 24
DISPLAY=$display "$2" "$3" "$1" ${4:+"$4"}
result=$?
stop_server
exit $result
