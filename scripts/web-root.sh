#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Addition 10 authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The trixie root the web build, its test and its benchmark run in, sourced
# by web-build.sh, web-test.sh and web-bench.sh from the project's folder,
# as root. Made once with debootstrap from the Debian mirror this machine
# uses and kept in build-web-root/root; what it needs is installed again when
# the list below changes. enter_root mounts what the root needs (unmounted
# when the calling script ends) and copies the project's source into it;
# in_chroot runs a command there.

source scripts/debian-root.sh
source scripts/cross-build.sh
QT_PREFIX=/opt/qt6-wasm
ROOT_PACKAGES=(build-essential cmake ninja-build dpkg-dev emscripten
    "qt6-base-dev=$QT_DEB_VERSION" "qt6-base-dev-tools=$QT_DEB_VERSION" qt6-svg-dev
    qt6-translations-l10n chromium nodejs npm brotli python3 fonts-dejavu-core
    fonts-sil-andika python3-fonttools locales ca-certificates procps)

base=$(pwd)/build-web-root
root=$base/root

in_chroot() { run_in_root "$root" "$@"; }

enter_root() { enter_kept_root trixie; }
