#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a web page, built on Debian from Debian's packages only: in
# a minimal trixie root of its own (build-web-root/root, made with
# debootstrap from the mirror this machine uses and kept for the next run),
# Qt's base module from Debian's source package at the version pinned in
# cross-build.sh is built once for WebAssembly with Debian's emscripten and
# kept in the root; the painters are built for this machine and draw the
# same pictures; then the program is built against that Qt by the preset
# "web", which also puts together the folder to publish, build-web/.
# Run as root. Usage: web-build.sh
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/web-root.sh

# The fonts Qt puts into every program are cut to the characters the
# program's own fonts keep; kept whole, the fonts were two fifths of the
# download. What a screen reader finds in the page, and the canvas the
# window is drawn into, are mended in Qt's browser platform
# (dist/web/qt-*.patch), on its source as Debian ships it.
QT_PATCHES=("$SRC/dist/web/qt-accessibility.patch" "$SRC/dist/web/qt-canvas.patch")
QT_INPUTS=("$SRC/dist/carried/characters.txt" "$SRC/dist/carried/cut-font.py" "${QT_PATCHES[@]}")
qt_prepare() {
    local fonts=source/src/3rdparty/wasm font file patch
    for font in DejaVuSans DejaVuSansMono; do
        [ -e "$fonts/$font.ttf.whole" ] || cp "$fonts/$font.ttf" "$fonts/$font.ttf.whole"
        python3 "$SRC/dist/carried/cut-font.py" "$fonts/$font.ttf.whole" "$fonts/$font.ttf" \
            "$SRC/dist/carried/characters.txt"
    done
    # Each file a patch changes, as Debian ships it, then every patch.
    for file in source/src/plugins/platforms/wasm/{qwasmaccessibility.cpp,qwasmaccessibility.h,qwasmwindow.cpp}; do
        [ -e "$file.debian" ] || cp "$file" "$file.debian"
        cp "$file.debian" "$file"
    done
    for patch in "${QT_PATCHES[@]}"; do
        patch -d source -p1 <"$patch"
    done
}

if [ "${1:-}" = --in-root ]; then
    mkdir -p /opt/emsdk/upstream
    ln -sfn /usr/share/emscripten /opt/emsdk/upstream/emscripten
    cp "$SRC/dist/web/emsdk-config.py" /opt/emsdk/.emscripten
    export EMSDK=/opt/emsdk
    build_program
    mkdir -p /out
    cp -r "$CROSS_BUILDS/web/site" /out/web
    cp -r "$CROSS_BUILDS/web/site-bare" /out/web-bare
    exit
fi

build_in_root web-build.sh
rm -rf build-web build-web-bare
cp -r "$root/out/web" build-web
# The bare Qt window's page, for scripts/web-bench.sh; not to publish.
cp -r "$root/out/web-bare" build-web-bare
bash scripts/web-sizes.sh
