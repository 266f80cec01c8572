#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program for 64-bit Windows, built on Debian from Debian's packages only:
# in a minimal trixie root of its own (build-windows/root, made with
# debootstrap from the mirror this machine uses and kept for the next run),
# Qt's base module from Debian's source package at the version pinned below
# is cross-built once, statically, with MinGW-w64, and kept in the root;
# the painters are built for this machine and draw the same pictures; then
# the program is cross-built against that Qt. Results in build-windows/:
#   addition10-VERSION-windows.zip    the portable folder
#   addition10-VERSION-setup.exe      the installer (NSIS)
# Run as root. Usage: windows-build.sh
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/windows-root.sh

in_root() {
    local src=/src/addition10 out=/out work=/work
    local version
    version=$(sed -n 's/^project(Addition10 VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
    mkdir -p "$work" "$out"
    build_qt
    host_painters "$src" "$work"
    echo "== the program, for Windows"
    rm -rf "$work/win"
    "$QT_PREFIX/bin/qt-cmake" -S "$src" -B "$work/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DADDITION_HOST_TOOLS="$work/host/AdditionHostTools.cmake" \
        >"$work/win.log" 2>&1 || { tail -n 30 "$work/win.log"; return 1; }
    cmake --build "$work/win" >>"$work/win.log" 2>&1 || { tail -n 40 "$work/win.log"; return 1; }
    echo "== the portable folder and the installer"
    assemble "$src" "$work" "$out" "$version"
}

# assemble SOURCE WORK OUT VERSION: the portable folder, zipped, and the
# installer that installs the same folder.
assemble() {
    local src=$1 work=$2 out=$3 version=$4
    local folder=$work/Addition10 licences=$work/Addition10/Lizenzen
    rm -rf "$folder"
    mkdir -p "$folder/bilder" "$licences/Qt" "$folder/Quelltext"
    x86_64-w64-mingw32-strip -o "$folder/addition10.exe" "$work/win/addition10.exe"
    cp "$work"/win/bilder/*.bmp "$work"/win/bilder/*@[23]x.png "$folder/bilder/"
    cp "$src/LICENSES/GPL-3.0-or-later.txt" "$licences/"
    # Qt's licence and those of the parts it carries, as its source has them.
    find /work/qt/source/LICENSES -name '*.txt' ! -name 'LicenseRef-Qt-Commercial.txt' \
        -exec cp {} "$licences/Qt/" \;
    cp /usr/share/common-licenses/LGPL-2.1 "$licences/Wine-LGPL-2.1.txt"
    cp /usr/share/doc/fonts-dejavu-core/copyright "$licences/DejaVu.txt"
    cp /usr/share/doc/fonts-sil-andika/copyright "$licences/Andika.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$licences/MinGW-w64.txt"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/GCC-Laufzeit.txt"
    tar -C "$(dirname "$src")" --sort=name --owner=0 --group=0 -cJf \
        "$folder/Quelltext/addition10-$version.tar.xz" "$(basename "$src")"
    # Windows' editor wants CR LF.
    sed -e "s/@VERSION@/$version/g" -e "s/@QT_VERSION@/${QT_DEB_VERSION%%+*}/g" \
        -e "s/@QT_DEB_VERSION@/$QT_DEB_VERSION/g" \
        -e "s/@QT_DEB_VERSION_URL@/${QT_DEB_VERSION//+/%2B}/g" -e 's/$/\r/' \
        "$src/dist/windows/LIESMICH.txt" >"$folder/LIESMICH.txt"
    rm -f "$out/addition10-$version-windows.zip"
    (cd "$work" && zip -q -r -X "$out/addition10-$version-windows.zip" Addition10)
    # The uninstaller removes exactly what was installed, deepest first.
    local list=$work/uninstall.nsh entry
    : >"$list"
    # $INSTDIR is the installer's own variable, written as it stands.
    # shellcheck disable=SC2016
    while IFS= read -r entry; do
        entry=${entry#./}
        if [ -d "$folder/$entry" ]; then
            printf 'RMDir "$INSTDIR\\%s"\n' "${entry//\//\\}" >>"$list"
        else
            printf 'Delete "$INSTDIR\\%s"\n' "${entry//\//\\}" >>"$list"
        fi
    done < <(cd "$folder" && find . -mindepth 1 -depth)
    makensis -INPUTCHARSET UTF8 -V2 -DVERSION="$version" -DFOLDER="$folder" \
        -DUNINSTALL_LIST="$list" -DICON="$work/win/dist/windows/addition10.ico" \
        -DOUTFILE="$out/addition10-$version-setup.exe" "$src/dist/windows/installer.nsi" \
        >"$work/nsis.log" 2>&1 || { tail -n 30 "$work/nsis.log"; return 1; }
}

# Qt, once: from Debian's source with Debian's patches, and the two Wintab
# headers Debian's source leaves out (their licence forbids changes) taken
# from Wine's own free ones, so Qt keeps its support for tablets. A build
# that was stopped, or whose steps, toolchain or headers changed, goes on
# where it was; only another version starts again from its source.
build_qt() {
    local stamp=$QT_PREFIX/built-$QT_DEB_VERSION made
    made=$({ declare -f qt_steps; cat /src/addition10/dist/windows/mingw-w64.cmake \
            /src/addition10/dist/windows/wintab/*; } | sha256sum)
    [ "$(cat "$stamp" 2>/dev/null)" = "$made" ] && return 0
    echo "== Qt $QT_DEB_VERSION for Windows (once; about an hour; log: build-windows/root/work/qt-build.log)"
    if [ ! -e "/work/qt/source-$QT_DEB_VERSION" ]; then
        rm -rf /work/qt "$QT_PREFIX"
        mkdir -p /work/qt
        (cd /work/qt && qt_source) >/work/qt-build.log 2>&1 || { tail -n 40 /work/qt-build.log; return 1; }
        touch "/work/qt/source-$QT_DEB_VERSION"
    fi
    qt_steps >>/work/qt-build.log 2>&1 || { tail -n 40 /work/qt-build.log; return 1; }
    echo "$made" >"$stamp"
}

# In a subshell of its own, as it changes the folder.
qt_steps() (
    cd /work/qt
    local wintab=source/src/3rdparty/wintab
    mkdir -p "$wintab"
    cp /usr/include/wine/wine/windows/wintab.h "$wintab/wintab-wine.h"
    cp /usr/include/wine/wine/windows/pktdef.h "$wintab/"
    cp /src/addition10/dist/windows/wintab/wintab.h "$wintab/"
    # Qt's bill of materials names every third-party part it builds in.
    sed "s/@WINE_VERSION@/$(dpkg-query -W -f '${Version}' libwine-dev)/" \
        /src/addition10/dist/windows/wintab/qt_attribution.json.in >"$wintab/qt_attribution.json"
    # Only what the program needs: widgets on Windows' own platform
    # plugin, drawn without OpenGL; no network, database, printing or
    # D-Bus. The C++ runtime is linked in, so the program stands alone.
    cmake -S source -B build -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE=/src/addition10/dist/windows/mingw-w64.cmake \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
        -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_ico=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF &&
        cmake --build build --parallel "$(nproc)" &&
        cmake --install build
)

if [ "${1:-}" = --in-root ]; then
    in_root
    exit
fi

enter_root
rm -rf "$root/out"
in_chroot bash /src/addition10/scripts/windows-build.sh --in-root
cp "$root"/out/* "$base/"
for result in "$root"/out/*; do
    echo "built: build-windows/$(basename "$result") ($(du -k "$result" | cut -f1) KiB)"
done
