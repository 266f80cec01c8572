#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program for 64-bit Windows, built on Debian from Debian's packages only:
# in a minimal trixie root of its own (build-windows/root, made with
# debootstrap from the mirror this machine uses and kept for the next run),
# Qt's base module from Debian's source package at the version pinned in
# cross-build.sh is cross-built once, statically, with MinGW-w64, and kept
# in the root; the painters are built for this machine and draw the same
# pictures; then the program is cross-built against that Qt by the preset
# "windows", which also puts together, in build-windows/:
#   addition10-VERSION-windows.zip    the portable folder
#   addition10-VERSION-setup.exe      the installer (NSIS)
#   addition10-VERSION.msi            the Windows Installer package (wixl)
# Run as root. Usage: windows-build.sh
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/windows-root.sh

# Qt keeps its support for tablets: the two Wintab headers Debian's source
# leaves out (their licence forbids changes) come from Wine's own free
# ones, with the shim of dist/windows/wintab.
QT_INPUTS=("$SRC"/dist/windows/wintab/*)
qt_prepare() {
    local wintab=source/src/3rdparty/wintab
    mkdir -p "$wintab"
    cp /usr/include/wine/wine/windows/wintab.h "$wintab/wintab-wine.h"
    cp /usr/include/wine/wine/windows/pktdef.h "$wintab/"
    cp "$SRC/dist/windows/wintab/wintab.h" "$wintab/"
    # Qt's bill of materials names every third-party part it builds in.
    sed "s/@WINE_VERSION@/$(dpkg-query -W -f '${Version}' libwine-dev)/" \
        "$SRC/dist/windows/wintab/qt_attribution.json.in" >"$wintab/qt_attribution.json"
}

# A few of Qt's messages name their source file; named from where the
# source lies, the program would differ with the folder it is built in.
QT_OPTIONS=("-DCMAKE_C_FLAGS=-ffile-prefix-map=$WORK/qt/source=qt"
    "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$WORK/qt/source=qt")

if [ "${1:-}" = --in-root ]; then
    build_program
    mkdir -p /out
    cp "$CROSS_BUILDS"/windows/addition10-*-windows.zip "$CROSS_BUILDS"/windows/addition10-*-setup.exe \
        "$CROSS_BUILDS"/windows/addition10-*.msi /out/
    exit
fi

build_in_root windows-build.sh
cp "$root"/out/* "$base/"
for result in "$root"/out/*; do
    echo "built: ${base#"$PWD"/}/$(basename "$result") ($(du -k "$result" | cut -f1) KiB)"
done
