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

base=$(pwd)/build-windows
root=$base/root

umount_all() {
    local m
    for m in dev/shm dev/pts proc; do
        if mountpoint -q "$root/$m" 2>/dev/null; then umount -l "$root/$m"; fi
    done
    return 0
}

in_chroot() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root \
        DEBIAN_FRONTEND=noninteractive "$@"
}

enter_root() {
    export DEBIAN_FRONTEND=noninteractive
    command -v debootstrap >/dev/null ||
        { apt-get update -qq && apt-get install -y -qq debootstrap; }
    local mirror
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 2>/dev/null |
        grep -m 1 -E '/debian/?$' || true)
    mirror=${mirror:-http://deb.debian.org/debian}
    mkdir -p "$base"
    umount_all
    trap umount_all EXIT
    if [ ! -e "$root/.made" ]; then
        echo "== a fresh trixie root (build-windows/root)"
        if grep -q " $root/" /proc/mounts; then
            echo "still mounted in $root" >&2
            exit 1
        fi
        rm -rf "$root"
        debootstrap --variant=minbase trixie "$root" "$mirror" >"$base/debootstrap.log" 2>&1 ||
            { tail -n 20 "$base/debootstrap.log"; exit 1; }
        printf 'deb %s trixie main\ndeb-src %s trixie main\n' "$mirror" "$mirror" \
            >"$root/etc/apt/sources.list"
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99addition10"
        touch "$root/.made"
    fi
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    mount -t proc proc "$root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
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
    rm -rf "$root/src/addition10"
    mkdir -p "$root/src/addition10"
    tar -c --exclude='./build*' --exclude='./obj-*' --exclude='./.git' . |
        tar -x -C "$root/src/addition10"
}
