#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the builds for Windows and for the browser share, sourced in their
# trixie roots.

# Qt's source: Debian trixie's qt6-base, whose host tools (moc, rcc, ...)
# the roots install at the same version.
QT_DEB_VERSION=6.8.2+dfsg-9+deb13u2

# qt_source: Debian's source of that version, with Debian's patches
# applied, in ./source.
qt_source() {
    apt-get source -qq -o APT::Sandbox::User=root --download-only "qt6-base=$QT_DEB_VERSION" &&
        dpkg-source -x qt6-base_*.dsc source
}

# host_painters SOURCE WORK: the painters built for this machine in
# WORK/host, so the cross build draws the same pictures; it takes them from
# WORK/host/AdditionHostTools.cmake.
host_painters() {
    local src=$1 work=$2
    echo "== the painters, for this machine"
    cmake -S "$src" -B "$work/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        >"$work/host.log" 2>&1 || { tail -n 30 "$work/host.log"; return 1; }
    cmake --build "$work/host" --target picture_painter icon_painter >>"$work/host.log" 2>&1 ||
        { tail -n 30 "$work/host.log"; return 1; }
}
