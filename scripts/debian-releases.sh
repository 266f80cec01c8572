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

for tool in debootstrap; do
    command -v "$tool" >/dev/null || { apt-get update -qq && apt-get install -y -qq "$tool"; }
done

# The machine's own Debian mirror, as apt knows it.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 2>/dev/null |
    grep -m 1 -E '/debian/?$' || true)
mirror=${mirror:-http://deb.debian.org/debian}

base=$(pwd)/build-releases
mkdir -p "$base"

# check RELEASE: the whole check in a fresh root; its last line says how it went.
check() {
    local release=$1
    local root=$base/$release$suffix
    local log=$base/$release$suffix.log
    umount_all "$root"
    # Never remove a root while anything is still mounted in it.
    if grep -q " $root/" /proc/mounts; then
        echo "still mounted in $root" >"$log"
        return 1
    fi
    rm -rf "$root"
    debootstrap --variant=minbase "$release" "$root" "$mirror" >"$log" 2>&1 || return 1
    # An unstable mirror's index may be older than its Valid-Until.
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99addition10-check"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    mount -t proc proc "$root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mkdir -p "$root/src/addition10"
    tar -c --exclude='./build*' --exclude='./obj-*' --exclude='./.git' . |
        tar -x -C "$root/src/addition10"
    local rc=0
    # A run that is stopped still leaves nothing mounted.
    trap "umount_all $(printf %q "$root")" EXIT
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        bash "/src/addition10/scripts/$script" >>"$log" 2>&1 || rc=$?
    umount_all "$root"
    return $rc
}

umount_all() {
    local m
    for m in dev/shm dev/pts proc; do
        mountpoint -q "$1/$m" 2>/dev/null && umount -l "$1/$m"
    done
    return 0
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
