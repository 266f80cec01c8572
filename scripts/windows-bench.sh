#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How fast the Windows build starts under Wine: from the command to its
# window mapped on the X server, for the program (in its portable folder)
# and for a bare Qt window built the same way, each started RUNS times in
# turn with a Wine server kept running; prints the medians, their ratio
# (target: at most 1.5) and the sizes of the results. A benchmark, not a
# test: it prints figures and fails only if something does not start.
# Run as root, after windows-build.sh. Usage: windows-bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-root.sh
# Wine as the Windows test has it, and the program's name.
source scripts/windows/wine.sh
export TEST_NAME="windows bench"

in_root() {
    local runs=$1
    use_wine /work/wine-bench
    rm -rf "$WINEPREFIX" /work/bench
    mkdir -p /work/bench
    unzip -q "$(built windows.zip)" -d /work/bench
    cp "$CROSS_BUILDS/windows/windows_bare_window.exe" /work/bench/Addition10/
    start_x_server /work/xvfb-bench.log -screen 0 1280x1024x24 || { echo "no X server" >&2; return 1; }
    # The X server ends with the benchmark, whichever way it ends.
    trap end_all EXIT
    # Kept running, so each start measures the program, not the server's.
    mkdir -p "$WINEPREFIX"
    wineserver -p
    wineboot --init >/dev/null 2>&1
    cd /work/bench/Addition10
    # One start of each first, so that both find Wine's files in the cache.
    local program=() bare=() run
    time_start addition10.exe "$NAME" >/dev/null
    time_start windows_bare_window.exe 'Leeres Fenster' >/dev/null
    for ((run = 1; run <= runs; run += 1)); do
        program+=("$(time_start addition10.exe "$NAME")")
        bare+=("$(time_start windows_bare_window.exe 'Leeres Fenster')")
    done
    local p b
    p=$(median "${program[@]}")
    b=$(median "${bare[@]}")
    echo "start to mapped window under Wine, median of $runs:"
    echo "  program $p ms, bare Qt window $b ms, ratio $(LC_ALL=C awk -v p="$p" -v b="$b" \
        'BEGIN { printf "%.2f", p / b }') (target <= 1.5)"
    echo "sizes: installer $(du -k "$(built setup.exe)" | cut -f1) KiB," \
        "Windows Installer package $(du -k "$(built .msi)" | cut -f1) KiB," \
        "portable zip $(du -k "$(built windows.zip)" | cut -f1) KiB," \
        "addition10.exe $(du -k addition10.exe | cut -f1) KiB"
    wineserver -k || true
}

# time_start EXE TITLE: milliseconds from starting EXE to its window mapped.
time_start() {
    local started ended pid deadline=$((SECONDS + 60))
    started=$(date +%s%N)
    wine "$1" >/dev/null 2>&1 &
    pid=$!
    until has_window "$2"; do
        ((SECONDS < deadline)) || { echo "$1 shows no window" >&2; return 1; }
    done
    ended=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # The next start begins with no window of the last one left.
    deadline=$((SECONDS + 60))
    while [ -n "$(xdotool search --name "$2" 2>/dev/null)" ]; do
        ((SECONDS < deadline)) || { echo "$1 does not end" >&2; return 1; }
        sleep 0.05
    done
    echo $(((ended - started) / 1000000))
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

if [ "${1:-}" = --in-root ]; then
    in_root "${2:-11}"
    exit
fi

enter_root
in_chroot bash /src/addition10/scripts/windows-bench.sh --in-root "${1:-11}"
