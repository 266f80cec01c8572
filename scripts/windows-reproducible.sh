#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The same source gives the same bytes: the Windows build of
# windows-build.sh made twice, side by side, each in a fresh root of its own
# (build-reproducible/first and build-reproducible/second), Qt included.
# The second is made as another machine would make it (varied-build.sh:
# another user, folders, umask, locale, time zone and a clock 400 days
# ahead). Both installers, the portable zip and every file in the zip must
# be byte-identical; what differs is named, and shown by diffoscope when
# this machine has it (package diffoscope-minimal). Run as root, in a
# checkout.
# Usage: windows-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-root.sh

base=$(pwd)/build-reproducible
mkdir -p "$base"
builders=()
# Side by side, each with half of the machine: two builds of Qt with a
# compiler on every core each run out of memory.
jobs=$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))
for side in first second; do
    # Without the mark the root is made anew, safely (debian-root.sh).
    rm -f "$base/$side/root/.made" "$base/$side"/addition10-*
    varied=0
    [ "$side" = first ] || varied=1
    BUILD_JOBS=$jobs BUILD_VARIED=$varied WINDOWS_BUILD_DIR=$base/$side bash scripts/windows-build.sh \
        >"$base/$side.log" 2>&1 &
    builders+=($!)
done
failed=0
for builder in "${builders[@]}"; do
    wait "$builder" || failed=1
done
if ((failed)); then
    tail -n 20 "$base/first.log" "$base/second.log"
    echo "FAIL a build failed (logs: build-reproducible/first.log, second.log)"
    exit 1
fi

differ=()
compare() {
    cmp -s "$1" "$2" || differ+=("${1#"$base"/first/}")
}
for result in "$base"/first/addition10-*; do
    compare "$result" "$base/second/$(basename "$result")"
done
for side in first second; do
    rm -rf "$base/$side/unpacked"
    unzip -q "$base/$side"/addition10-*-windows.zip -d "$base/$side/unpacked"
done
while IFS= read -r file; do
    compare "$base/first/$file" "$base/second/$file"
done < <(cd "$base/first" && find unpacked -type f | LC_ALL=C sort)
if ((${#differ[@]} == 0)); then
    echo "PASS two builds in fresh roots are byte-identical:" \
        "$(cd "$base/first" && sha256sum addition10-* | tr -s ' ' | tr '\n' ';')"
    exit 0
fi
echo "FAIL the two builds differ in: ${differ[*]}"
if command -v diffoscope >/dev/null; then
    for file in "${differ[@]}"; do
        diffoscope "$base/first/$file" "$base/second/$file" | head -n 60 || true
    done
fi
exit 1
