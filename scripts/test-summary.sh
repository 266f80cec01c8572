#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads a build log for ctest's account of the tests: they must have run,
# none failed, and none skipped, not run or disabled. Prints the count on
# success; names what is wrong and fails otherwise.
# Usage: test-summary.sh BUILD-LOG
set -u
log=$1
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
if [ -z "$summary" ]; then
    echo "the tests did not run during the build" >&2
    exit 1
fi
total=${summary##* }
failed=$(echo "$summary" | sed -n 's/.* \([0-9][0-9]*\) tests\{0,1\} failed.*/\1/p')
if [ "$failed" != 0 ]; then
    echo "$failed of $total tests failed during the build" >&2
    exit 1
fi
# ctest marks each test that did not run on its own line, and lists them
# again at the end.
missed=$(grep -E '\*\*\*(Skipped|Not Run|Disabled)|\((Skipped|Not Run|Disabled)\)$' "$log")
if [ -n "$missed" ]; then
    printf '%s\n' "$missed" >&2
    echo "tests were skipped during the build" >&2
    exit 1
fi
echo "$total tests, 0 failed, 0 skipped"
