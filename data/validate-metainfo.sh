#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates an AppStream file as software centres read it: any error or
# warning fails, with one exception. url-homepage-missing is allowed while
# the project has no public home page to name (-DAPP_HOMEPAGE_URL).
# Usage: validate-metainfo.sh FILE
set -u
out=$(appstreamcli validate --pedantic --no-net "$1" 2>&1)
rc=$?
printf '%s\n' "$out"
allowed=': url-homepage-missing$'
bad=$(printf '%s\n' "$out" | grep -E '^[EW]: ' | grep -v -E "$allowed")
if [ -n "$bad" ]; then
    echo "metainfo: not allowed: $bad"
    exit 1
fi
# A failure that names no error or warning is a failure of the validator.
if [ "$rc" -ne 0 ] && ! printf '%s\n' "$out" | grep -q -E "^W: .*$allowed"; then
    echo "metainfo: appstreamcli failed with exit code $rc"
    exit 1
fi
echo "metainfo: valid"
