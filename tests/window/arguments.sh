#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the program does with its arguments: --help and --version answer in
# German without a display, anything else (Qt's own options among them) is
# refused with exit status 2 before a window could open.
# Usage: arguments.sh PROGRAM VERSION
set -u
program=$1
version=$2
failed=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# expect STATUS STDOUT-TEXT STDERR-TEXT ARGUMENT...: an empty text means
# nothing may be printed there.
expect() {
    status=$1
    said=$2
    complaint=$3
    shift 3
    # No display: an argument that reached the window would end with status 1.
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" >"$out" 2>"$err"
    rc=$?
    name="addition10 $*"
    bad=""
    [ "$rc" -eq "$status" ] || bad="exit status $rc, expected $status"
    for pair in "out:$said" "err:$complaint"; do
        file=${pair%%:*}
        text=${pair#*:}
        [ "$file" = out ] && path=$out || path=$err
        if [ -z "$text" ]; then
            [ -s "$path" ] && bad="$bad; std$file not empty: $(cat "$path")"
        elif ! grep -qF -- "$text" "$path"; then
            bad="$bad; no \"$text\" on std$file: $(cat "$path")"
        fi
    done
    if [ -n "$bad" ]; then
        echo "FAIL $name: $bad"
        failed=1
    else
        echo "PASS $name"
    fi
}

expect 0 "Aufruf: addition10 [OPTION]" "" --help
expect 0 "  --zerlegen[=an|aus]  nach einer falschen Antwort zeigen" "" --help
expect 0 "  --vorlesen[=an|aus]  die Frage, die Aufgaben und was nach einer Antwort" "" --help
expect 0 "Optionen:" "" -h
expect 0 "addition10 (Addition 10-er Übergang) $version" "" --version
expect 0 "Lizenz: GPL-3.0-or-later" "" -V
expect 2 "" "addition10: unbekannte Option „-reverse“" -reverse
expect 2 "" "unbekannte Option „-qwindowgeometry“" -qwindowgeometry 200x150
expect 2 "" "unbekannte Option „-style“" -style windows
expect 2 "" "unbekannte Option „-platform“" -platform offscreen
expect 2 "" "unbekannte Option „--verbose“" --verbose
expect 2 "" "„addition10 --help“ zeigt, was das Programm annimmt." --hilfe
expect 2 "" "unerwartetes Argument „aufgabe.txt“" aufgabe.txt
# A lone "-" names standard input, an argument and no option, before "--" too.
expect 2 "" "unerwartetes Argument „-“" -
expect 2 "" "unerwartetes Argument „-“" -- -
# After "--" every word is an argument, an option's name too.
expect 2 "" "unerwartetes Argument „-h“" -- -h
expect 2 "" "unerwartetes Argument „--zahlenfeld“" -- --zahlenfeld
expect 2 "" "unerwartetes Argument „--“" -- --
expect 2 "" "unbekannter Wert (immer, nie oder auto) in „--zahlenfeld=ja“" --zahlenfeld=ja
expect 2 "" "unbekannter Wert (immer, nie oder auto) in „--zahlenfeld=“" --zahlenfeld=
expect 2 "" "unbekannte Option „--zahlenfeld-immer“" --zahlenfeld-immer
expect 2 "" "unbekannter Wert (an oder aus) in „--zerlegen=ja“" --zerlegen=ja
expect 2 "" "unbekannter Wert (an oder aus) in „--vorlesen=laut“" --vorlesen=laut
# "--hilfe" is no option: a German user may type it for the usage text.
expect 2 "" "unbekannte Option „--hilfe“" --hilfe
# Taken: the program goes on to its window, which has no display here.
for option in --zahlenfeld --zahlenfeld=immer --zahlenfeld=nie --zahlenfeld=auto --zerlegen \
    --zerlegen=an --zerlegen=aus --vorlesen --vorlesen=an --vorlesen=aus --; do
    expect 1 "" "keine grafische Anzeige" "$option"
done

# The help into a device that is full fails, and says so by its status.
if [ -w /dev/full ]; then
    "$program" --help >/dev/full 2>"$err"
    rc=$?
    if [ "$rc" -eq 1 ]; then
        echo "PASS addition10 --help >/dev/full"
    else
        echo "FAIL addition10 --help >/dev/full: exit status $rc, expected 1"
        failed=1
    fi
fi

# The help into a pipe whose reader has gone: the program must live to
# tell by its status, not die of SIGPIPE (which a shell shows as 141). The
# pipe's reading end is closed before the program starts.
if command -v python3 >/dev/null; then
    rc=$(python3 -c '
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
print(subprocess.run([sys.argv[1], "--help"], stdout=write, stderr=subprocess.DEVNULL).returncode)
' "$program")
    if [ "$rc" = 1 ]; then
        echo "PASS addition10 --help into a pipe nobody reads"
    else
        echo "FAIL addition10 --help into a pipe nobody reads: status $rc, expected 1"
        failed=1
    fi
fi
exit $failed
