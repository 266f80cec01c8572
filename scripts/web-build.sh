#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a web page, built on Debian from Debian's packages only: in
# a minimal trixie root of its own (build-web-root/root, made with
# debootstrap from the mirror this machine uses and kept for the next run),
# Qt's base module from Debian's source package at the pinned version is
# built once for WebAssembly with Debian's emscripten and kept in the root;
# the painters are built for this machine and draw the same pictures; then
# the program is built against that Qt. The folder to publish is build-web/.
# Run as root. Usage: web-build.sh
set -euo pipefail

cd "$(dirname "$0")/.."
source scripts/web-root.sh

in_root() {
    local src=/src/addition10 out=/out work=/work
    mkdir -p "$work" "$out"
    # Qt finds emscripten through an SDK's layout: Debian's emscripten is
    # shown to it in one, /opt/emsdk.
    mkdir -p /opt/emsdk/upstream
    ln -sfn /usr/share/emscripten /opt/emsdk/upstream/emscripten
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >/opt/emsdk/.emscripten
    export EMSDK=/opt/emsdk
    build_qt
    host_painters "$src" "$work"
    echo "== the program, for the browser"
    rm -rf "$work/web"
    "$QT_PREFIX/bin/qt-cmake" -S "$src" -B "$work/web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DBUILD_TESTING=OFF -DADDITION_HOST_TOOLS="$work/host/AdditionHostTools.cmake" \
        >"$work/web.log" 2>&1 || { tail -n 30 "$work/web.log"; return 1; }
    cmake --build "$work/web" >>"$work/web.log" 2>&1 || { tail -n 40 "$work/web.log"; return 1; }
    echo "== the folder to publish"
    assemble "$src" "$work" "$out/web"
}

# assemble SOURCE WORK FOLDER: the page, the program, its pictures, the
# licences and the source; each file also compressed, for servers that
# send it so.
assemble() {
    local src=$1 work=$2 folder=$3 version
    version=$(sed -n 's/^project(Addition10 VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
    rm -rf "$folder"
    mkdir -p "$folder/bilder" "$folder/Lizenzen/Qt" "$folder/Quelltext"
    cp "$work/web/addition10.js" "$work/web/addition10.wasm" "$work/web/qtloader.js" \
        "$src/dist/web/index.html" "$src/dist/web/seite.css" "$folder/"
    cp "$work/web/icon/icons/hicolor/64x64/apps/de.addition10.addition10.png" \
        "$folder/addition10.png"
    cp "$work"/web/bilder/*.bmp "$work"/web/bilder/*@[23]x.png "$folder/bilder/"
    # The page fetches exactly the pictures the program reads.
    local names
    names=$(cd "$folder/bilder" && printf '"%s",' * | sed 's/,$//')
    sed "s/@PICTURES@/[$names]/" "$src/dist/web/start.js" >"$folder/start.js"
    sed -e "s/@VERSION@/$version/g" -e "s/@QT_DEB_VERSION@/$QT_DEB_VERSION/g" -e 's/$/\r/' \
        "$src/dist/web/LIESMICH.txt" >"$folder/LIESMICH.txt"
    cp "$src/LICENSES/GPL-3.0-or-later.txt" "$folder/Lizenzen/"
    find /work/qt/source/LICENSES -name '*.txt' ! -name 'LicenseRef-Qt-Commercial.txt' \
        -exec cp {} "$folder/Lizenzen/Qt/" \;
    cp /usr/share/doc/emscripten/copyright "$folder/Lizenzen/Emscripten.txt"
    cp /usr/share/doc/fonts-dejavu-core/copyright "$folder/Lizenzen/DejaVu.txt"
    cp /usr/share/doc/fonts-sil-andika/copyright "$folder/Lizenzen/Andika.txt"
    tar -C "$(dirname "$src")" --sort=name --owner=0 --group=0 -cJf \
        "$folder/Quelltext/addition10-$version.tar.xz" "$(basename "$src")"
    local file
    while IFS= read -r file; do
        brotli -k -q 11 "$file"
        gzip -k -9 -n "$file"
    done < <(find "$folder" -type f \( -name '*.html' -o -name '*.css' -o -name '*.js' \
        -o -name '*.wasm' -o -name '*.bmp' -o -name '*.png' \))
}

# Qt, once, from Debian's source with Debian's patches. A build that was
# stopped, or whose steps or characters changed, goes on where it was; only
# another version starts again from its source.
build_qt() {
    local stamp=$QT_PREFIX/built-$QT_DEB_VERSION made
    made=$({ declare -f qt_steps; cat /src/addition10/dist/carried/characters.txt \
            /src/addition10/dist/carried/cut-font.py; } |
        sha256sum)
    [ "$(cat "$stamp" 2>/dev/null)" = "$made" ] && return 0
    echo "== Qt $QT_DEB_VERSION for WebAssembly (once; log: build-web-root/root/work/qt-build.log)"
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
    # The fonts Qt puts into every program are cut to the characters the
    # program's own fonts keep; kept whole, the fonts were two fifths of the
    # download.
    local fonts=source/src/3rdparty/wasm font
    for font in DejaVuSans DejaVuSansMono; do
        [ -e "$fonts/$font.ttf.whole" ] || cp "$fonts/$font.ttf" "$fonts/$font.ttf.whole"
        python3 /src/addition10/dist/carried/cut-font.py "$fonts/$font.ttf.whole" \
            "$fonts/$font.ttf" /src/addition10/dist/carried/characters.txt
    done
    # Only what the program needs: widgets on the browser's platform and
    # one thread, as a page served without special headers has; no
    # network, database, printing, image formats beyond PNG, BMP and XPM
    # (drag and drop draws its cursors from XPM), or
    # widgets and dialogs the program never shows: every part left out is
    # a part no child downloads. Qt itself throws no exceptions.
    cmake -S source -B build -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
        -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_ico=OFF -DFEATURE_pdf=OFF -DFEATURE_movie=OFF \
        -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF \
        -DFEATURE_imageformat_xpm=ON -DFEATURE_draganddrop=ON -DFEATURE_textodfwriter=OFF \
        -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
        -DFEATURE_filesystemmodel=OFF -DFEATURE_filedialog=OFF \
        -DFEATURE_fscompleter=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF \
        -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF -DFEATURE_graphicsview=OFF \
        -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_undoview=OFF \
        -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF \
        -DFEATURE_columnview=OFF -DFEATURE_sessionmanager=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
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
in_chroot bash /src/addition10/scripts/web-build.sh --in-root
rm -rf build-web
cp -r "$root/out/web" build-web
bash scripts/web-sizes.sh
