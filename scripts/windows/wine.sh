# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034,SC2153,SC2154
# (Its variables are shared with the script that sources it.)
# Sourced in the Windows root by windows-test.sh and windows-bench.sh: Wine
# as a German Windows in a prefix of its own, and the program's windows on
# the X server. A caller sets TEST_NAME for its messages and may set out,
# the folder for a picture of the screen at a failure.

NAME="Addition 10-er Übergang"

# use_wine PREFIX: Wine in that prefix, German, 64-bit, without the parts a
# test has no use for (.NET, the browser, the desktop's menus).
use_wine() {
    export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 WINEDEBUG=-all WINEARCH=win64
    export WINEPREFIX=$1 WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
}

fail() {
    echo "${TEST_NAME:-windows}: FAILED: $*" >&2
    [ -z "${DISPLAY:-}" ] || import -window root "${out:-/tmp}/failed.png" 2>/dev/null || true
    exit 1
}

# until DEADLINE CMD...: CMD again and again until it holds; the deadline
# only ends a test that hangs.
until_holds() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

window_of() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1
}

has_window() { [ -n "$(window_of "$1")" ]; }

# wait_window NAME: waits for the window of that title; its id in $window.
wait_window() {
    until_holds 60 has_window "$1" || fail "no window \"$1\""
    window=$(window_of "$1")
}

# What the test started, each by what it is: Wine's server of this
# WINEPREFIX, and the window manager and the X server by their ids.
end_all() {
    wineserver -k 2>/dev/null || true
    local started
    for started in "${window_manager:-}" "${x_server:-}"; do
        if [ -n "$started" ]; then
            kill "$started" 2>/dev/null || true
            wait "$started" 2>/dev/null || true
        fi
    done
}
