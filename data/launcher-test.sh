#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command "addition10" starts the program in a folder that has its own
# "bilder", and in the installed data folder from any other folder. The
# program is stood in for by one that prints where it was started.
# Usage: launcher-test.sh LAUNCHER-TEMPLATE
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/bilder" "$work/own/bilder" "$work/plain" "$work/with file"
touch "$work/with file/bilder"
sed -e "s|@APP_DATA_DIR_FULL@|$work/share|" -e "s|@APP_PROGRAM_FULL@|/bin/pwd|" "$1" \
    >"$work/addition10"
failed=0
# expect FOLDER STARTED-IN
expect() {
    got=$(cd "$1" && sh "$work/addition10")
    if [ "$got" = "$2" ]; then
        echo "PASS started in $1: $got"
    else
        echo "FAIL started in $1: program started in $got, expected $2"
        failed=1
    fi
}
expect "$work/own" "$work/own"
expect "$work/plain" "$work/share"
expect "$work/with file" "$work/share"
exit $failed
