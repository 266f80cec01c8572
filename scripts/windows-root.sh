#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The trixie root the Windows build, its test and its benchmark run in,
# sourced by windows-build.sh, windows-test.sh and windows-bench.sh from the
# project's folder, as root. The root is made with debootstrap from the
# Debian mirror this machine uses and kept in build-windows/root for the
# next run; what it needs is installed again when the list below changes.
# enter_root mounts what the root needs (unmounted when the calling script
# ends) and copies the project's source into it; in_chroot runs a command
# there.

source scripts/debian-root.sh
source scripts/cross-build.sh
# For the scripts that source this one.
PLATFORM=windows
export QT_PREFIX=/opt/qt6-windows
ROOT_PACKAGES=(build-essential cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix
    "qt6-base-dev=$QT_DEB_VERSION" "qt6-base-dev-tools=$QT_DEB_VERSION" qt6-svg-dev
    qt6-translations-l10n libwine-dev nsis wixl python3-gi gir1.2-libmsi-1.0 python3-olefile
    wine wine64 xvfb xauth xdotool xclip openbox imagemagick icoutils zip unzip
    fonts-dejavu-core fonts-sil-andika xz-utils locales ca-certificates procps faketime)
# Russian as well: a Windows whose code page for non-Unicode programs is
# not the Western one, in which the packages' names are read.
ROOT_LOCALES=(de_DE ru_RU)

# Another folder for the root and the results: WINDOWS_BUILD_DIR.
base=${WINDOWS_BUILD_DIR:-$(pwd)/build-windows}
root=$base/root

in_chroot() { run_in_root "$root" "$@"; }

enter_root() { enter_kept_root trixie; }

# In the root: start_x_server LOG [XVFB-OPTION…] starts an X server on a
# display that nothing else on this machine uses (the server picks it) and
# waits until it takes clients; sets DISPLAY, and x_server to its process
# id, by which alone it is ended. The root has no process namespace of its
# own: an X server ended by name would be any of the machine's.
start_x_server() {
    local log=$1 number
    shift
    number=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$number" >"$log" 2>&1 &
    x_server=$!
    until [ -s "$number" ]; do
        kill -0 "$x_server" 2>/dev/null || { cat "$log" >&2; rm -f "$number"; return 1; }
        sleep 0.05
    done
    DISPLAY=:$(cat "$number")
    export DISPLAY
    rm -f "$number"
}

# In the root: built KIND: the path of windows-build.sh's result of that
# kind (setup.exe, windows.zip, .msi), whatever the version.
built() {
    local found=(/out/addition10-*"$1")
    echo "${found[0]}"
}
