#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates an AppStream file as software centres read it: any error or
# warning fails, with one exception. url-homepage-missing (appstream 1.0 and
# later) is allowed while the project has no public home page to name
# (-DAPP_HOMEPAGE_URL). The issue lines are read with or without indentation,
# and the validator's own count must not exceed the allowed lines.
# Usage: validate-metainfo.sh FILE
set -u
out=$(appstreamcli validate --pedantic --no-net "$1" 2>&1)
rc=$?
printf '%s\n' "$out"
allowed=': url-homepage-missing[[:space:]]*$'
issues=$(printf '%s\n' "$out" | grep -E '^[[:space:]]*[EW]: ')
bad=$(printf '%s\n' "$issues" | grep -v -E "$allowed" | grep -v '^$')
if [ -n "$bad" ]; then
    echo "metainfo: not allowed: $bad"
    exit 1
fi
allowed_lines=$(printf '%s\n' "$issues" | grep -c -E "$allowed")
# count WORD: the number the validator's last line gives for WORD, or 0.
count() {
    n=$(printf '%s\n' "$out" | grep -E 'Validation (failed|was successful)' | tail -n 1 |
        sed -n "s/.*$1: *\([0-9][0-9]*\).*/\1/p")
    echo "${n:-0}"
}
counted=$(( $(count errors) + $(count warnings) ))
if [ "$counted" -gt "$allowed_lines" ]; then
    echo "metainfo: the validator counts $counted errors and warnings, $allowed_lines allowed"
    exit 1
fi
# A failure that names no error or warning is a failure of the validator.
if [ "$rc" -ne 0 ] && [ "$allowed_lines" -eq 0 ]; then
    echo "metainfo: appstreamcli failed with exit code $rc"
    exit 1
fi
echo "metainfo: valid"
