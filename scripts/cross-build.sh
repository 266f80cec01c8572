#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the builds for Windows and for the browser share, sourced by their
# scripts. In the trixie root, the program is built with CMake's presets
# (CMakePresets.json) into /src/addition10/build-cross/<preset>, which
# stays from one entry into the root to the next. The script that sources
# this one sets PLATFORM (windows or web), QT_PREFIX, and defines
# qt_prepare (what Qt's source needs before its configure) with QT_INPUTS
# (the files qt_prepare reads), and may set QT_OPTIONS (more of Qt's
# configure options).

# Qt's source: Debian trixie's qt6-base, whose host tools (moc, rcc, ...)
# the roots install at the same version.
QT_DEB_VERSION=6.8.2+dfsg-9+deb13u2
# A varied build (varied-build.sh) has the source and the work elsewhere.
SRC=${ADDITION_SRC:-/src/addition10}
WORK=${BUILD_WORK:-/work}
CROSS_BUILDS=$SRC/build-cross
QT_OPTIONS=()

# qt_source: Debian's source of that version, with Debian's patches
# applied, in ./source.
qt_source() {
    apt-get source -qq -o APT::Sandbox::User=root --download-only "qt6-base=$QT_DEB_VERSION" &&
        dpkg-source -x qt6-base_*.dsc source
}

# quietly LOG COMMAND...: COMMAND with its output in LOG, shown in part
# only when it fails.
quietly() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 40 "$log"; return 1; }
}

# build_qt: Qt, once, from Debian's source with Debian's patches, with the
# features of dist/qt-features.cmake and dist/$PLATFORM/qt-features.cmake,
# into QT_PREFIX, beside it Qt's licences and its Debian version for the
# program's build. A build that was stopped, or whose features, steps or
# inputs changed, is configured anew and goes on where it was; only another
# version starts again from its source.
build_qt() {
    local stamp=$QT_PREFIX/built-$QT_DEB_VERSION made log=$WORK/qt-build.log
    made=$({ declare -f build_qt qt_steps qt_prepare; echo "${QT_OPTIONS[*]}"
        cat "$SRC/dist/qt-features.cmake" "$SRC/dist/$PLATFORM/qt-features.cmake" \
            "${QT_INPUTS[@]}"; } | sha256sum)
    [ "$(cat "$stamp" 2>/dev/null)" = "$made" ] && return 0
    echo "== Qt $QT_DEB_VERSION for $PLATFORM (once; log: $WORK/qt-build.log in the root)"
    if [ ! -e "$WORK/qt/source-$QT_DEB_VERSION" ]; then
        rm -rf "$WORK/qt" "$QT_PREFIX"
        mkdir -p "$WORK/qt"
        (cd "$WORK/qt" && quietly "$log" qt_source) || return 1
        touch "$WORK/qt/source-$QT_DEB_VERSION"
    fi
    (cd "$WORK/qt" && qt_prepare) >"$log" 2>&1 || { tail -n 40 "$log"; return 1; }
    # A feature taken out of a file must not stay in the cache.
    rm -f "$WORK/qt/build/CMakeCache.txt"
    # Qt's own resources carry its source's date, whichever day it is built.
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$WORK/qt/source/debian/changelog" -S Timestamp) \
        qt_steps >>"$log" 2>&1 || { tail -n 40 "$log"; return 1; }
    rm -rf "$QT_PREFIX/LICENSES"
    cp -r "$WORK/qt/source/LICENSES" "$QT_PREFIX/LICENSES"
    echo "$QT_DEB_VERSION" >"$QT_PREFIX/debian-version"
    echo "$made" >"$stamp"
}

qt_steps() {
    cmake -S "$WORK/qt/source" -B "$WORK/qt/build" -G Ninja -C "$SRC/dist/qt-features.cmake" \
        -C "$SRC/dist/$PLATFORM/qt-features.cmake" -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${QT_OPTIONS[@]}" &&
        cmake --build "$WORK/qt/build" --parallel "${BUILD_JOBS:-$(nproc)}" &&
        cmake --install "$WORK/qt/build"
}

# build_program: Qt, the painters for this machine (so the cross build
# draws the same pictures), then the program through the platform's
# workflow preset, which also puts its folder together.
build_program() {
    build_qt
    echo "== the painters, for this machine"
    # CMake finds the presets in the folder it is started in.
    (cd "$SRC" && quietly "$WORK/painters.log" cmake --workflow --preset painters) || return 1
    echo "== the program, for $PLATFORM, and what is shipped"
    rm -rf "${CROSS_BUILDS:?}/$PLATFORM"
    (cd "$SRC" && quietly "$WORK/$PLATFORM.log" cmake --workflow --preset "$PLATFORM")
}

# source_date: the source's own date, for SOURCE_DATE_EPOCH: its last
# commit's, or, outside a checkout, its changelog's.
source_date() {
    git log -1 --format=%ct 2>/dev/null ||
        date -d "$(sed -n 's/^ -- .*>  //p' debian/changelog | head -n 1)" +%s
}

# build_in_root SCRIPT: SCRIPT --in-root, which builds, run in the root
# entered anew, with the source's date; what it put into /out is the
# caller's to take. With BUILD_VARIED=1, the build is varied as
# varied-build.sh describes; BUILD_JOBS, if set, is how many of Qt's
# compilers run at once (all cores by default).
build_in_root() {
    local date
    date=$(source_date)
    enter_root
    rm -rf "${root:?}/out"
    local build=("$SRC/scripts/$1" --in-root)
    [ "${BUILD_VARIED:-}" != 1 ] || build=("$SRC/scripts/varied-build.sh" "$1")
    in_chroot env SOURCE_DATE_EPOCH="$date" BUILD_JOBS="${BUILD_JOBS:-}" bash "${build[@]}"
}
