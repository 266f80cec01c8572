#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package check (scripts/package-test.sh) on each Debian release, each in
# a fresh minimal root of its own made with debootstrap from the Debian
# mirror this machine uses: build as an unprivileged user with every test,
# lintian, install, autopkgtest, purge. Prints one line per release; fails if
# any release fails. The releases are checked side by side; each build runs
# without a network, so their X servers never meet. Run as root. The roots
# and their logs are left in build-releases/. With --checked, the checked
# build (scripts/check.sh: sanitizers and fuzz targets) runs there instead,
# as root, into roots and logs named RELEASE-checked.
# Usage: debian-releases.sh [--checked] [RELEASE...]   (default: bookworm trixie sid)
set -euo pipefail
cd "$(dirname "$0")/.."
script=package-test.sh
passed='^package test passed'
suffix=
if [ "${1:-}" = --checked ]; then
    shift
    script=check.sh
    passed='tests passed, 0 tests failed'
    suffix=-checked
fi
releases=("$@")
((${#releases[@]})) || releases=(bookworm trixie sid)
export DEBIAN_FRONTEND=noninteractive

source scripts/debian-root.sh
need_debootstrap

base=$(pwd)/build-releases
mkdir -p "$base"

# check RELEASE: the whole check in a fresh root; its last line says how it went.
check() {
    local release=$1
    local root=$base/$release$suffix
    local log=$base/$release$suffix.log
    make_root "$release" "$root" "$log" || return 1
    mount_root "$root"
    copy_source "$root"
    local rc=0
    # A run that is stopped still leaves nothing mounted: the trap names
    # this root, as it is now.
    # shellcheck disable=SC2064
    trap "umount_root $(printf %q "$root")" EXIT
    run_in_root "$root" bash "/src/addition10/scripts/$script" >>"$log" 2>&1 || rc=$?
    umount_root "$root"
    return $rc
}

for release in "${releases[@]}"; do
    name=$release$suffix
    echo "== $name: checking in a fresh root (log: build-releases/$name.log)"
    (
        if check "$release"; then
            echo "$name: PASS: $(grep -E "$passed" "$base/$name.log" | tail -n 1)"
        else
            echo "$name: FAIL: $(grep -E 'package test:|FAIL|failed' "$base/$name.log" |
                tail -n 1)"
        fi >"$base/$name.result"
    ) &
done
wait
failed=0
for release in "${releases[@]}"; do
    cat "$base/$release$suffix.result"
    grep -q "^$release$suffix: PASS" "$base/$release$suffix.result" || failed=1
done
exit $failed
