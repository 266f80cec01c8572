#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package check's reading of the build log, on logs as ctest writes them.
# Usage: test-summary-check.sh TEST-SUMMARY-SCRIPT
set -u
summary=$1
failed=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# expect CASE EXPECTED-OUTPUT(empty: must fail) LOG
expect() {
    printf '%s\n' "$3" >"$log"
    got=$(sh "$summary" "$log" 2>/dev/null)
    rc=$?
    if [ -z "$2" ] && [ "$rc" -ne 0 ]; then
        echo "PASS $1: refused"
    elif [ -n "$2" ] && [ "$rc" -eq 0 ] && [ "$got" = "$2" ]; then
        echo "PASS $1: $got"
    else
        echo "FAIL $1: exit $rc, said \"$got\", expected ${2:-a refusal}"
        failed=1
    fi
}

ran="1/3 Test #1: Launcher .........................   Passed    0.04 sec
2/3 Test #2: AppStream ........................   Passed    0.50 sec"
expect "all passed" "3 tests, 0 failed, 0 skipped" "$ran
3/3 Test #3: LaunchTest .......................   Passed    0.17 sec

100% tests passed, 0 tests failed out of 3

Total Test time (real) =   0.71 sec"
expect "one skipped" "" "$ran
3/3 Test #3: PictureTestUnreadable ............***Skipped   0.15 sec

100% tests passed, 0 tests failed out of 3

Total Test time (real) =   0.80 sec

The following tests did not run:
	  3 - PictureTestUnreadable (Skipped)"
expect "one skipped, only in the closing list" "" "$ran

100% tests passed, 0 tests failed out of 3

The following tests did not run:
	  3 - PictureTestUnreadable (Skipped)"
expect "one not run" "" "$ran
3/3 Test #3: ScreenReader .....................***Not Run   0.00 sec

67% tests passed, 1 tests failed out of 3"
expect "one disabled" "" "$ran

100% tests passed, 0 tests failed out of 2

The following tests did not run:
	  3 - ScreenReader (Disabled)"
expect "one failed" "" "$ran
3/3 Test #3: LaunchTest .......................***Failed    0.17 sec

67% tests passed, 1 tests failed out of 3"
expect "no test ran" "" "dh_auto_test: nothing to do"
expect "a single test" "1 tests, 0 failed, 0 skipped" "100% tests passed, 0 tests failed out of 1"
exit $failed
