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

# Qt's source: Debian trixie's qt6-base, whose host tools (moc, rcc, ...)
# the root installs at the same version.
QT_DEB_VERSION=6.8.2+dfsg-9+deb13u2
QT_PREFIX=/opt/qt6-windows
ROOT_PACKAGES=(build-essential cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix
    "qt6-base-dev=$QT_DEB_VERSION" "qt6-base-dev-tools=$QT_DEB_VERSION" qt6-svg-dev
    qt6-translations-l10n libwine-dev nsis wine wine64 xvfb xauth xdotool xclip openbox
    imagemagick icoutils zip unzip fonts-dejavu-core fonts-sil-andika xz-utils locales
    ca-certificates procps)

source scripts/debian-root.sh
base=$(pwd)/build-windows
root=$base/root

in_chroot() { run_in_root "$root" "$@"; }

enter_root() {
    export DEBIAN_FRONTEND=noninteractive
    need_debootstrap
    mkdir -p "$base"
    umount_root "$root"
    trap 'umount_root "$root"' EXIT
    if [ ! -e "$root/.made" ]; then
        echo "== a fresh trixie root (build-windows/root)"
        make_root trixie "$root" "$base/debootstrap.log" ||
            { tail -n 20 "$base/debootstrap.log"; exit 1; }
        local mirror
        mirror=$(debian_mirror)
        printf 'deb %s trixie main\ndeb-src %s trixie main\n' "$mirror" "$mirror" \
            >"$root/etc/apt/sources.list"
        touch "$root/.made"
    fi
    mount_root "$root"
    local wanted
    wanted=$(printf '%s\n' "${ROOT_PACKAGES[@]}")
    if [ "$(cat "$root/.packages" 2>/dev/null)" != "$wanted" ]; then
        echo "== installing what the build and its test need"
        in_chroot bash -c 'apt-get update -qq &&
            apt-get install -y -qq --no-install-recommends "$@" &&
            localedef -i de_DE -f UTF-8 de_DE.UTF-8' - "${ROOT_PACKAGES[@]}" \
            >"$base/apt.log" 2>&1 || { tail -n 20 "$base/apt.log"; exit 1; }
        printf '%s\n' "$wanted" >"$root/.packages"
    fi
    copy_source "$root"
}
